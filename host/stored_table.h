#pragma once
// A table file's content as the host reads it without the module: the 101 stored
// values by name, decoded from and encoded to the stored byte sequence.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/stored_layout.h"
#include "platform/archive_codec.h"
#include "platform/text.h"

struct StoredSetting {
    StoredKind kind;
    const char* name;
};

// In stored order, the version first.
extern const StoredSetting kStoredSettings[kStoredValueCount];

// Index into kStoredSettings, or -1 for a name that is not stored.
int FindStoredSetting(std::string_view name);

// One value; the field its setting's kind names is the one in use.
struct StoredValue {
    std::int32_t number = 0;
    Text text;
    TextList list;
    TextMap map;
};
using StoredTable = std::vector<StoredValue>;  // parallel to kStoredSettings

// ArchiveError naming the setting being read, or trailing bytes after the last one.
StoredTable DecodeStoredTable(const Bytes& bytes);
Bytes EncodeStoredTable(const StoredTable& table);
