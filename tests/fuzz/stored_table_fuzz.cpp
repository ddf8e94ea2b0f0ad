// A table file in, loaded into a table object through the archive codec, stored again.
// What loads must store to bytes that load and store to the very same bytes, and that the
// host's reading of a table file (the same stored codec, over plain settings) reads and
// writes back byte for byte. The first
// store may differ from the input, as it writes the normal form: the version 100, every
// text 16-bit with the shortest length form, every count in its shortest form, the map
// in key order with one entry per key and the entries a new table holds added, and no
// bytes after the last setting.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "core/extension.h"
#include "core/stored_codec.h"
#include "platform/archive_codec.h"

namespace {

// Loading succeeds when Serialize does; the host also refuses bytes left after it, which
// this still loads, so that the stored form is checked for them too.
std::optional<Bytes> LoadAndStore(const Bytes& bytes, bool wholeInput) {
    CCorvaneExtension table;
    LoadingArchive in(bytes);
    try {
        table.Serialize(in);
    } catch (const ArchiveError&) {
        return std::nullopt;
    }
    if (wholeInput && in.Remaining() != 0) {
        std::fprintf(stderr, "%zu bytes of a stored table are left after loading it\n", in.Remaining());
        std::abort();
    }
    Bytes stored;
    StoringArchive out(stored);
    table.Serialize(out);
    return stored;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A copy of the exact size, so that a read past the end is a finding.
    const std::optional<Bytes> first = LoadAndStore(Bytes(data, data + size), false);
    if (!first) return 0;
    const std::optional<Bytes> second = LoadAndStore(*first, true);
    if (!second) {
        std::fprintf(stderr, "a stored table does not load again\n");
        std::abort();
    }
    if (*second != *first) {
        std::fprintf(stderr, "storing a loaded table changed its %zu bytes into %zu\n", first->size(), second->size());
        std::abort();
    }
    try {
        if (EncodeStoredTable(DecodeStoredTable(*first).settings) != *first) {
            std::fprintf(stderr, "the host's reading and writing of a stored table changed it\n");
            std::abort();
        }
    } catch (const ArchiveError& error) {
        std::fprintf(stderr, "the host cannot read a stored table: %s\n", error.what());
        std::abort();
    }
    return 0;
}
