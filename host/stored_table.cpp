/*
 * Translates between a table's stored byte sequence and a StoredTable, with kStoredSettings as the
 * one list that drives both directions. Decoding reads the positional values in list order, then,
 * if the version announces it, a block of name and text pairs that is split into known settings
 * and unknown leftovers. Encoding builds that block first, because whether it is empty decides the
 * version written at the front. A value's kind comes from the list and not from the bytes, so
 * changing the list's order or kinds changes the format.
 */
#include "host/stored_table.h"

#include <optional>
#include <string>

#include "platform/int_text.h"
#include "platform/setting_pairs.h"

// A stored value leaves the third member at 0, while an extension setting carries the default that
// BlockText and FromBlockText use.
#define FOLDGRID_STORED_NAME(kind, name, value) StoredSetting{StoredKind::kind, #name},
#define FOLDGRID_EXTENSION_NAME(kind, name, value) StoredSetting{StoredKind::kind, #name, value},
// The version must stay at index 0: DecodeStoredTable tests table[0], and EncodeStoredTable writes
// it separately and starts its loop at 1.
const StoredSetting kStoredSettings[kNamedSettingCount] = {
    {StoredKind::kVersion, "version"},
    FOLDGRID_STORED_SETTINGS(FOLDGRID_STORED_NAME)
    FOLDGRID_EXTENSION_SETTINGS(FOLDGRID_EXTENSION_NAME)
};
#undef FOLDGRID_EXTENSION_NAME
#undef FOLDGRID_STORED_NAME

namespace {

#define FOLDGRID_EXTENSION_KEY(kind, name, value) std::string_view(#name),
// Expanded from the same list as the tail of kStoredSettings, so key k belongs to setting
// kStoredValueCount + k.
constexpr std::string_view kExtensionKeys[] = {FOLDGRID_EXTENSION_SETTINGS(FOLDGRID_EXTENSION_KEY)};
#undef FOLDGRID_EXTENSION_KEY

void DecodeValue(ByteReader& in, StoredKind kind, StoredValue& value) {
    switch (kind) {
        case StoredKind::kVersion:
        case StoredKind::kInt:
        case StoredKind::kFlag:
        case StoredKind::kColor: value.number = GetInt32(in); return;
        case StoredKind::kText: value.text = GetText(in); return;
        case StoredKind::kTextList: value.list = GetTextList(in); return;
        case StoredKind::kTextMap: GetTextMap(in, value.map); return;
    }
}

void EncodeValue(Bytes& out, StoredKind kind, const StoredValue& value) {
    switch (kind) {
        case StoredKind::kVersion:
        case StoredKind::kInt:
        case StoredKind::kFlag:
        case StoredKind::kColor: PutInt32(out, value.number); return;
        case StoredKind::kText: PutText(out, value.text); return;
        case StoredKind::kTextList: PutTextList(out, value.list); return;
        case StoredKind::kTextMap: PutTextMap(out, value.map); return;
    }
}

// The extension setting's value as the block holds it, or nothing at its default.
std::optional<Text> BlockText(const StoredSetting& setting, const StoredValue& value) {
    if (setting.kind == StoredKind::kText) {
        if (value.text == setting.value.text) return std::nullopt;
        return value.text;
    }
    if (value.number == setting.value.number) return std::nullopt;
    return IntToStr(value.number);
}

// The reverse of BlockText: an absent entry means the default, whereas an entry holding an empty
// text is a value of its own and does not fall back to it.
StoredValue FromBlockText(const StoredSetting& setting, const std::optional<Text>& text) {
    StoredValue value;
    if (setting.kind == StoredKind::kText) {
        value.text = text ? *text : Text(setting.value.text);
    } else if (!text) {
        value.number = setting.value.number;
    } else {
        value.number = setting.kind == StoredKind::kFlag ? ParseStoredFlag(setting.name, *text)
                                                         : ParseStoredInt(setting.name, *text);
    }
    return value;
}

// Expects table.values to hold exactly the kStoredValueCount positional values, since push_back
// alone gives each extension setting its index.
void DecodeExtensionBlock(const TextPairs& block, StoredTable& table) {
    SortedSettingPairs sorted = SortSettingPairs(block, kExtensionKeys);
    for (std::size_t k = 0; k < kExtensionSettingCount; ++k) {
        table.values.push_back(FromBlockText(kStoredSettings[kStoredValueCount + k], sorted.known[k]));
    }
    table.unknownSettings = std::move(sorted.unknown);
}

// Settings at their default are dropped even if the block that was read spelled them out. Unknown
// entries follow the known ones, so they survive a rewrite though their place in the block may
// change.
TextPairs EncodeExtensionBlock(const StoredTable& table) {
    TextPairs block;
    for (std::size_t i = kStoredValueCount; i < kNamedSettingCount; ++i) {
        if (std::optional<Text> text = BlockText(kStoredSettings[i], table[i])) {
            const std::string_view name = kStoredSettings[i].name;
            block.emplace_back(Text(name.begin(), name.end()), std::move(*text));
        }
    }
    block.insert(block.end(), table.unknownSettings.begin(), table.unknownSettings.end());
    return block;
}

}  // namespace

int FindStoredSetting(std::string_view name) {
    for (std::size_t i = 0; i < kNamedSettingCount; ++i) {
        if (name == kStoredSettings[i].name) return static_cast<int>(i);
    }
    return -1;
}

StoredTable DecodeStoredTable(const Bytes& bytes) {
    StoredTable table;
    table.values.resize(kStoredValueCount);
    ByteReader in(bytes);
    for (std::size_t i = 0; i < kStoredValueCount; ++i) {
        try {
            DecodeValue(in, kStoredSettings[i].kind, table[i]);
        } catch (const ArchiveError& error) {
            throw ArchiveError("reading " + std::string(kStoredSettings[i].name) + " (#" + std::to_string(i) +
                               "): " + error.what());
        }
    }
    try {
        // An older table still passes through here with an empty block, so that its extension
        // settings exist and hold their defaults.
        DecodeExtensionBlock(table[0].number >= kExtendedVersion ? GetTextPairs(in) : TextPairs{}, table);
    } catch (const ArchiveError& error) {
        throw ArchiveError(std::string("reading the extension block: ") + error.what());
    }
    if (in.Remaining() != 0) {
        ThrowArchiveError("end of the table", in.Offset(),
                          std::to_string(in.Remaining()) + " bytes follow the last setting");
    }
    return table;
}

Bytes EncodeStoredTable(const StoredTable& table) {
    const TextPairs block = EncodeExtensionBlock(table);
    Bytes out;
    // The version in table[0] is not consulted: a table read as kExtendedVersion whose block comes
    // out empty is written as kStoredVersion.
    PutInt32(out, block.empty() ? kStoredVersion : kExtendedVersion);
    for (std::size_t i = 1; i < kStoredValueCount; ++i) EncodeValue(out, kStoredSettings[i].kind, table[i]);
    if (!block.empty()) PutTextPairs(out, block);
    return out;
}
