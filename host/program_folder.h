#pragma once
// Where the running program lies, to find the files installed beside it.
#include <string>

// The folder of the program's own file (a symbolic link to it is followed); "." when the
// system does not say.
std::string ProgramFolder();
