/*
 * Takes the program's path from Linux's /proc/self/exe link and cuts it at the last slash.
 */
#include "host/program_folder.h"

#include <unistd.h>

#include <vector>

std::string ProgramFolder() {
    std::vector<char> buffer(4096);
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (length <= 0) return ".";
    // readlink adds no terminating null, so length bounds the text.
    const std::string program(buffer.data(), static_cast<std::size_t>(length));
    const std::size_t slash = program.rfind('/');
    return slash == std::string::npos ? "." : program.substr(0, slash);
}
