/*
 * Moves whole table files between disk, decoded settings and live module objects, and turns system
 * and archive errors into a HostError that names the file. Reading checks the path, opens it,
 * checks what was opened and gathers the bytes up to a limit; they then go through
 * DecodeStoredTable, through a module object's Serialize, or through both in OpenTable. Storing
 * runs the other way, from StoreObject into WriteFileAtomically, which fills a replacement file
 * and commits it. Two helpers at the end take options out of a command's arguments.
 */
#include "host/table_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <new>

#include "host/host_error.h"
#include "platform/replacement_file.h"

namespace {

namespace fs = std::filesystem;

// Far beyond any real table (the defaults take 1290 bytes), far below what memory holds.
constexpr std::size_t kMaxTableFileSize = 16u << 20;
constexpr std::size_t kReadPiece = 64u << 10;
// Bounds the walk in FollowLinks, so that links naming each other end in an error instead of an
// endless loop.
constexpr int kMaxLinkHops = 40;

// The default argument is evaluated at each call, so it reads errno as it stands at that moment; a
// caller that holds its own code passes it.
std::string SystemReason(int error = errno) { return std::strerror(error); }

struct FileKind {
    mode_t type;
    const char* name;
};

constexpr FileKind kNotTableFiles[] = {
    {S_IFDIR, "a folder"},
    {S_IFIFO, "a FIFO"},
    {S_IFCHR, "a character device"},
    {S_IFBLK, "a block device"},
    {S_IFSOCK, "a socket"},
};

// A FIFO would block the read for ever and a device never end it: only regular files.
void RequireRegularFile(const std::string& path, const struct stat& info) {
    if (S_ISREG(info.st_mode)) return;
    std::string kind = "not a regular file";
    for (const FileKind& candidate : kNotTableFiles) {
        // The mode also carries permission bits; S_IFMT leaves only the type to compare.
        if ((info.st_mode & S_IFMT) == candidate.type) kind = candidate.name;
    }
    throw HostError(path + " is not a table file: it is " + kind);
}

[[noreturn]] void RefuseSize(const std::string& path) {
    // The shift turns the limit back into MiB: 16u << 20 bytes is printed as 16.
    throw HostError(path + " is not a table file: it is larger than the " + std::to_string(kMaxTableFileSize >> 20) +
                    " MiB a table file may hold");
}

// Owns the descriptor and closes it on every way out of the scope, a throw included; the -1 of a
// failed open is left alone. A copy would close the same descriptor twice.
struct OpenFile {
    int fd;
    ~OpenFile() {
        if (fd >= 0) ::close(fd);
    }
};

Bytes ReadOpenFile(const std::string& path, int fd, std::size_t expected) {
    Bytes bytes;
    // The expected size only saves reallocations. The loop reads to the end of the file, whatever
    // size was reported.
    bytes.reserve(std::min(expected, kMaxTableFileSize));
    unsigned char piece[kReadPiece];
    for (;;) {
        const ssize_t got = ::read(fd, piece, sizeof piece);
        // A signal came before any byte was read, so nothing is lost by asking again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw HostError("cannot read " + path + ": " + SystemReason());
        if (got == 0) return bytes;
        // The file may have grown since its size was checked.
        if (bytes.size() + static_cast<std::size_t>(got) > kMaxTableFileSize) RefuseSize(path);
        bytes.insert(bytes.end(), piece, piece + got);
    }
}

// Where a write to path lands: through a symbolic link to the file it names, so that
// the link stays and the table it points at changes.
std::string FollowLinks(const std::string& path) {
    fs::path current = path;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat info;
        // A path that does not exist ends the walk too, so a link to a missing file yields that
        // file's path and the write can create it there.
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current.string();
        std::error_code error;
        const fs::path target = fs::read_symlink(current, error);
        if (error) throw HostError("cannot write " + path + ": " + error.message());
        // A relative target counts from the link's own folder: a/link naming b.tbl leads to
        // a/b.tbl.
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    throw HostError("cannot write " + path + ": " + SystemReason(ELOOP));
}

constexpr std::string_view kFolderOption = "--folder";

}  // namespace

Bytes ReadFileBytes(const std::string& path) {
    struct stat info;
    // Checked before opening, because merely opening a device can have effects.
    if (::stat(path.c_str(), &info) != 0) throw HostError("cannot read " + path + ": " + SystemReason());
    RequireRegularFile(path, info);
    if (static_cast<std::uintmax_t>(info.st_size) > kMaxTableFileSize) RefuseSize(path);
    // Non-blocking, in case a FIFO took the file's place since the check.
    const OpenFile file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    // Asks the descriptor, not the path, so the type and size are those of the file that will be
    // read even if the path was replaced meanwhile.
    if (file.fd < 0 || ::fstat(file.fd, &info) != 0) throw HostError("cannot read " + path + ": " + SystemReason());
    RequireRegularFile(path, info);
    try {
        return ReadOpenFile(path, file.fd, static_cast<std::size_t>(info.st_size));
    } catch (const std::bad_alloc&) {
        throw HostError("cannot read " + path + ": out of memory");
    }
}

void WriteFileAtomically(const std::string& path, const void* data, std::size_t size, Existing existing) {
    const std::string target = existing == Existing::kReplace ? FollowLinks(path) : path;
    // Uses the folder of the resolved target, where the replacement is made, and runs before this
    // write has a temporary file of its own.
    RemoveStaleTemporaries(FolderOf(target), kTemporaryPrefix);
    ReplacementFile file(target);
    // Commit runs only after a complete Write, so a partial file does not take the target's place.
    if (file.Write(data, size) && file.Commit(existing == Existing::kKeep)) return;
    if (existing == Existing::kKeep && file.Error() == EEXIST) {
        throw HostError(path + " already exists (--force replaces it)");
    }
    // Names the path as the caller gave it, not the file a link led to.
    throw HostError("cannot write " + path + ": " + SystemReason(file.Error()));
}

void WriteFileAtomically(const std::string& path, const Bytes& bytes, Existing existing) {
    WriteFileAtomically(path, bytes.data(), bytes.size(), existing);
}

StoredTable DecodeTableFile(const Bytes& bytes, const std::string& origin) {
    try {
        return DecodeStoredTable(bytes);
    } catch (const ArchiveError& error) {
        throw HostError("damaged table file " + origin + ": " + error.what());
    }
}

StoredTable ReadStoredTable(const std::string& path) { return DecodeTableFile(ReadFileBytes(path), path); }

TableObject LoadTableObject(const Module& module, const Bytes& bytes, const std::string& origin) {
    TableObject object = module.CreateObject();
    LoadingArchive archive(bytes);
    try {
        object->Serialize(archive);
    } catch (const ArchiveError& error) {
        throw HostError("damaged table file " + origin + ": " + error.what());
    }
    // Serialize stops after the last setting it reads, so only this check notices a file that goes
    // on beyond one table.
    if (archive.Remaining() != 0) {
        throw HostError("damaged table file " + origin + ": " + std::to_string(archive.Remaining()) +
                        " bytes follow the last setting");
    }
    return object;
}

TableObject OpenTable(const Module& module, const std::string& path) {
    const Bytes bytes = ReadFileBytes(path);
    // Decoding by name first gives the clearer message for a damaged file.
    DecodeTableFile(bytes, path);
    return LoadTableObject(module, bytes, path);
}

Bytes StoreObject(CCorvaneExtension& object) {
    Bytes bytes;
    StoringArchive archive(bytes);
    object.Serialize(archive);
    return bytes;
}

void StoreTable(CCorvaneExtension& object, const std::string& path) { WriteFileAtomically(path, StoreObject(object)); }

// Sorts the arguments into folders and the rest, and replaces args only at the end, so a missing
// entry throws with args unchanged.
TextList TakeFolderOptions(CommandArgs& args) {
    TextList folders;
    CommandArgs rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == kFolderOption) {
            if (i + 1 == args.size()) throw HostError("--folder needs an entry such as js|scripts");
            // Stepping i past the entry keeps it out of the rest, even when it looks like an
            // option itself.
            folders.push_back(FromUtf8(args[++i]));
        } else if (arg.rfind(std::string(kFolderOption) + "=", 0) == 0) {
            // Drops the eight characters of the option and the equals sign, so --folder=js|scripts
            // gives js|scripts. Nothing after the sign gives an empty entry.
            folders.push_back(FromUtf8(arg.substr(kFolderOption.size() + 1)));
        } else {
            rest.push_back(arg);
        }
    }
    args = std::move(rest);
    return folders;
}

// Removes repeated flags in one go; the number erased tells whether there was one.
bool TakeFlagOption(CommandArgs& args, std::string_view name) { return std::erase(args, name) > 0; }
