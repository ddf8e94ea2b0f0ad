#pragma once
// A table file's content as the host reads it without the module: the 101 stored
// values and the extension block's settings by name, decoded from and encoded to the
// stored byte sequence.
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
    // What the extension block leaves out; unused by the 101 values.
    ExtensionDefault value = 0;
};

#define FOLDGRID_COUNT_SETTING(kind, name, value) +1
constexpr std::size_t kExtensionSettingCount = 0 FOLDGRID_EXTENSION_SETTINGS(FOLDGRID_COUNT_SETTING);
#undef FOLDGRID_COUNT_SETTING
// The stored values, then the extension block's settings.
constexpr std::size_t kNamedSettingCount = kStoredValueCount + kExtensionSettingCount;

// In stored order, the version first, then the extension settings in block order.
extern const StoredSetting kStoredSettings[kNamedSettingCount];

// Index into kStoredSettings, or -1 for a name that is not stored.
int FindStoredSetting(std::string_view name);

// One value; the field its setting's kind names is the one in use.
struct StoredValue {
    std::int32_t number = 0;
    Text text;
    TextList list;
    TextMap map;
};

struct StoredTable {
    std::vector<StoredValue> values;  // parallel to kStoredSettings
    TextPairs unknownSettings;        // extension-block entries this build does not know, as read

    StoredValue& operator[](std::size_t i) { return values[i]; }
    const StoredValue& operator[](std::size_t i) const { return values[i]; }
};

// ArchiveError naming the setting being read, or trailing bytes after the last one.
StoredTable DecodeStoredTable(const Bytes& bytes);
// As the module stores: the block, and the version that announces it, only when needed.
Bytes EncodeStoredTable(const StoredTable& table);
