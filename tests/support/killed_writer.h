#pragma once
// What a writer killed before it renamed its temporary file (or folder) leaves: one of ours,
// marked and no longer locked, which the next writer into that folder removes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/held_temporary.h"

// Makes one in folder, named prefix and six letters or digits; returns its path.
inline std::string KilledWritersTemporary(const std::string& folder, const std::string& prefix, bool isFolder = false) {
    std::string path;
    const int fd = CreateHeldTemporary(folder, prefix, isFolder, path);
    EXPECT_GE(fd, 0) << folder << ": " << std::strerror(errno);
    if (fd >= 0) ::close(fd);
    return path;
}
