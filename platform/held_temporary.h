#pragma once
// Our temporary files and folders: named PREFIX followed by six letters or digits,
// marked as ours with an extended attribute that only these writers set, and locked by
// their writer for as long as the name exists, so that a later writer can tell one left
// behind by a killed process from one still being written, and both from a user's file
// or folder that happens to have such a name.
#include <string>

// The prefix of the temporary names this system makes where the writer names no other.
inline constexpr const char* kTemporaryPrefix = ".foldgrid-";

// Creates a new file (or folder) folder/PREFIXxxxxxx, marks it, takes its lock and returns
// its open descriptor with path set to its name; -1 with errno set when it cannot. A file
// gets its name only once marked and locked where the file system can make unnamed files;
// on one without extended attributes it stays unmarked, and so is never removed as stale.
int CreateHeldTemporary(const std::string& folder, const std::string& prefix, bool isFolder, std::string& path);

// Takes the mark off a temporary file that has become the file it was written for.
void UnmarkTemporary(int fd);

// Removes the regular files and folders of folder named PREFIX and six letters or digits
// that carry our mark and that no live writer holds; where the file system has no locks,
// those untouched for a minute. Anything else stays, whatever its name.
void RemoveStaleTemporaries(const std::string& folder, const std::string& prefix);
