#pragma once
#include "platform/text.h"

// folder and a sub-folder below it, with a separator between them when the folder
// lacks one, so that a publish folder given with or without it names the same place.
Text JoinFolder(const Text& folder, const Text& subFolder);
