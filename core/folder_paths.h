#pragma once
// Folders of the publish tree, made and tested by path.
#include "platform/text.h"

bool CreateFolderPath(const Text& path);
bool PathExists(const Text& path, int wantFolder);
