#pragma once
// The stored format of TableSettings, the one codec that the module's Serialize and
// SetDefaults and the host program's table files all use: a table of the settings
// generated from the stored layout, the defaults, and storing and loading through an
// archive or as a table file's bytes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

#include "core/stored_layout.h"
#include "core/table_settings.h"
#include "platform/archive.h"
#include "platform/archive_codec.h"

// The breakpoint a new table object shows; SetDefaults files the font size under it.
inline constexpr int kDefaultBreakpoint = -1;

using SettingMember = std::variant<int TableSettings::*, COLORREF TableSettings::*, Text TableSettings::*,
                                   TextList TableSettings::*, TextMap TableSettings::*>;
// A number for an int, flag or colour; a text; or one of the defaults of stored_layout.h
// that are not one value (kKept, kDefaultColumns, kNoEntries, kFontSizeAtBreakpoint).
using SettingDefault = std::variant<std::int32_t, const char16_t*, KeptDefault, std::span<const DefaultColumn>,
                                    NoEntries, FontSizeAtBreakpoint>;

// Where a setting is stored: in the sequence of values that every build reads, or in the
// extension block of key/value texts after it.
enum class StoredPlace { kSequence, kBlock };

struct StoredField {
    StoredKind kind;
    std::string_view name;  // the member's name, which get, set and the block use
    SettingMember member;
    SettingDefault value;
    StoredPlace place;
};

// Every setting: the stored sequence in stored order (value #1 to #100; #0 is the
// version), then the extension block's settings in block order.
inline constexpr StoredField kStoredFields[] = {
#define FOLDGRID_SEQUENCE_FIELD(kind, name, value) \
    {StoredKind::kind, #name, &TableSettings::name, value, StoredPlace::kSequence},
#define FOLDGRID_BLOCK_FIELD(kind, name, value) {StoredKind::kind, #name, &TableSettings::name, value, StoredPlace::kBlock},
    FOLDGRID_STORED_SETTINGS(FOLDGRID_SEQUENCE_FIELD) FOLDGRID_EXTENSION_SETTINGS(FOLDGRID_BLOCK_FIELD)
#undef FOLDGRID_BLOCK_FIELD
#undef FOLDGRID_SEQUENCE_FIELD
};
inline constexpr std::span<const StoredField> kSequenceFields = std::span(kStoredFields).first(kStoredValueCount - 1);
inline constexpr std::span<const StoredField> kBlockFields = std::span(kStoredFields).subspan(kStoredValueCount - 1);

// Calls visit with the member of settings that field names: an int, COLORREF, Text,
// TextList or TextMap, by reference (const when settings is).
template <class Settings, class Visit>
decltype(auto) VisitSetting(Settings& settings, const StoredField& field, Visit&& visit) {
    return std::visit([&](auto member) -> decltype(auto) { return visit(settings.*member); }, field.member);
}

// The name a table file's first value goes by in get and in the error messages.
inline constexpr std::string_view kVersionName = "version";

// The setting of that member name, or null for a name that is no setting here (the
// version and extension-block keys this build does not know included).
const StoredField* FindStoredField(std::string_view name);

// Every default of the stored layout. Texts marked kKept stay as they are, the default
// columns are appended after those there are, and the last step files the font size
// under breakpoint in the breakpoint map, whose other entries stay.
void SetDefaults(TableSettings& settings, int breakpoint = kDefaultBreakpoint);
// Files the font size under breakpoint, creating the entry or replacing its value.
void StoreFontSizeAtBreakpoint(TableSettings& settings, int breakpoint);

// Version 100 and the stored sequence, or, when an extension setting differs from its
// default or unknown keys are kept, version 101 with the block after the sequence.
void StoreSettings(CArchive& ar, const TableSettings& settings);
// Reads the sequence over the settings (a stored column list replaces the columns, stored
// map entries join the map's), then the block from version 101 up; an extension setting
// the block leaves out gets its default. The archive's own ArchiveError passes through
// untouched, the values read before it keeping their new values. Returns the version read.
std::int32_t LoadSettings(CArchive& ar, TableSettings& settings);

// A table file's content: the version it was written with and the settings it holds.
struct StoredTable {
    std::int32_t version = kStoredVersion;
    TableSettings settings;
};

// The bytes as StoreSettings writes them.
Bytes EncodeStoredTable(const TableSettings& settings);
// The settings of a table file, loaded over empty settings; ArchiveError naming what was
// being read ("reading m_strUrl (#11): ...", "reading the extension block: ...") or the
// bytes that follow the last setting.
StoredTable DecodeStoredTable(const Bytes& bytes);
