#include "host/table_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "host/host_error.h"

namespace {

std::string SystemReason() { return std::strerror(errno); }

// Writes all of data or fails; a short write is retried.
bool WriteAll(int fd, const unsigned char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// The temporary file was made 0600: keep the replaced file's permissions, or give a
// new one the usual ones.
mode_t PermissionsFor(const std::string& path) {
    struct stat existing;
    if (::stat(path.c_str(), &existing) == 0) return existing.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

constexpr std::string_view kFolderOption = "--folder";

}  // namespace

Bytes ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw HostError("cannot read " + path + ": " + SystemReason());
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw HostError("cannot read " + path + ": " + SystemReason());
    return bytes;
}

void WriteFileAtomically(const std::string& path, const void* data, std::size_t size) {
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
    std::string temp = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + ".foldgrid-XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) throw HostError("cannot write into " + folder + ": " + SystemReason());
    const bool written = WriteAll(fd, static_cast<const unsigned char*>(data), size) && ::fsync(fd) == 0;
    const std::string reason = written ? std::string() : SystemReason();
    ::fchmod(fd, PermissionsFor(path));
    if (::close(fd) != 0 || !written) {
        ::unlink(temp.c_str());
        throw HostError("cannot write " + path + ": " + (reason.empty() ? SystemReason() : reason));
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const std::string renameReason = SystemReason();
        ::unlink(temp.c_str());
        throw HostError("cannot write " + path + ": " + renameReason);
    }
}

void WriteFileAtomically(const std::string& path, const Bytes& bytes) {
    WriteFileAtomically(path, bytes.data(), bytes.size());
}

StoredTable ReadStoredTable(const std::string& path) {
    const Bytes bytes = ReadFileBytes(path);
    try {
        return DecodeStoredTable(bytes);
    } catch (const ArchiveError& error) {
        throw HostError("damaged table file " + path + ": " + error.what());
    }
}

TableObject LoadTableObject(const Module& module, const Bytes& bytes, const std::string& origin) {
    TableObject object = module.CreateObject();
    LoadingArchive archive(bytes);
    try {
        object->Serialize(archive);
    } catch (const ArchiveError& error) {
        throw HostError("damaged table file " + origin + ": " + error.what());
    }
    if (archive.Remaining() != 0) {
        throw HostError("damaged table file " + origin + ": " + std::to_string(archive.Remaining()) +
                        " bytes follow the last setting");
    }
    return object;
}

TableObject OpenTable(const Module& module, const std::string& path) {
    const Bytes bytes = ReadFileBytes(path);
    // Decoding by name first gives the clearer message for a damaged file.
    try {
        DecodeStoredTable(bytes);
    } catch (const ArchiveError& error) {
        throw HostError("damaged table file " + path + ": " + error.what());
    }
    return LoadTableObject(module, bytes, path);
}

Bytes StoreObject(CCorvaneExtension& object) {
    Bytes bytes;
    StoringArchive archive(bytes);
    object.Serialize(archive);
    return bytes;
}

void StoreTable(CCorvaneExtension& object, const std::string& path) { WriteFileAtomically(path, StoreObject(object)); }

TextMap ReadBreakpointMap(const std::string& path) {
    return ReadStoredTable(path)[FindStoredSetting("m_mapBreakpointData")].map;
}

TextList TakeFolderOptions(CommandArgs& args) {
    TextList folders;
    CommandArgs rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == kFolderOption) {
            if (i + 1 == args.size()) throw HostError("--folder needs an entry such as js|scripts");
            folders.push_back(FromUtf8(args[++i]));
        } else if (arg.rfind(std::string(kFolderOption) + "=", 0) == 0) {
            folders.push_back(FromUtf8(arg.substr(kFolderOption.size() + 1)));
        } else {
            rest.push_back(arg);
        }
    }
    args = std::move(rest);
    return folders;
}
