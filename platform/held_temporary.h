#pragma once
// Our temporary files and folders: named PREFIX followed by six letters or digits, and
// locked by their writer for as long as the name exists, so that a later writer can
// tell one left behind by a killed process from one still being written.
#include <string>

// The prefix of the temporary names this system makes where the writer names no other.
inline constexpr const char* kTemporaryPrefix = ".foldgrid-";

// Creates a new file (or folder) folder/PREFIXxxxxxx, takes its lock and returns its
// open descriptor with path set to its name; -1 with errno set when it cannot.
int CreateHeldTemporary(const std::string& folder, const std::string& prefix, bool isFolder, std::string& path);

// Removes the files and folders of folder named PREFIX and six letters or digits that no
// live writer holds; where the file system has no locks, those older than a minute.
void RemoveStaleTemporaries(const std::string& folder, const std::string& prefix);
