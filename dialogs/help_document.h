#pragma once
// The help document: Foldgrid.pdf beside the module, opened with the desktop's viewer.
#include <functional>

#include "platform/text.h"

// Opens the document; reports nothing, whether or not it exists or a viewer is there.
void ShowHelpDocument();

// The module's path with ".crv64", then ".crv", then ".ucrv" replaced by ".pdf" everywhere.
Text HelpDocumentPath(const Text& modulePath);
// The full path of the file this code was loaded from, or the path set by OverrideModuleFilePath.
Text ModuleFilePath();
// For tests, whose code is not loaded from the module; empty goes back to the real path.
void OverrideModuleFilePath(const Text& path);

// A test sees the path that would be opened instead of a viewer opening it.
using DocumentOpener = std::function<void(const Text& path)>;
DocumentOpener SetDocumentOpener(DocumentOpener opener);
