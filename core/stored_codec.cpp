/*
 * Stores, loads and defaults a table's settings by walking one compile-time list of fields, so the
 * three share the same order and kinds. Storing builds the extension block first, because whether
 * it is empty decides the version number that leads the output. Loading takes the values in the
 * same order, then resets the block's settings and lays the pairs it read over them. Static
 * assertions check the list at compile time, and the std::get calls and empty visitor cases
 * further down rely on them.
 */
#include "core/stored_codec.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <type_traits>

#include "core/column_definition.h"
#include "platform/int_text.h"
#include "platform/overload.h"
#include "platform/setting_pairs.h"

namespace {

using S = TableSettings;

// The kinds each member type is stored as.
constexpr bool StoredAs(StoredKind kind, int S::*) { return kind == StoredKind::kInt || kind == StoredKind::kFlag; }
constexpr bool StoredAs(StoredKind kind, COLORREF S::*) { return kind == StoredKind::kColor; }
constexpr bool StoredAs(StoredKind kind, Text S::*) { return kind == StoredKind::kText; }
constexpr bool StoredAs(StoredKind kind, TextList S::*) { return kind == StoredKind::kTextList; }
constexpr bool StoredAs(StoredKind kind, TextMap S::*) { return kind == StoredKind::kTextMap; }

// Assigns a default; one overload per default a member of that type can have.
struct DefaultSetter {
    S& settings;
    int breakpoint;

    void operator()(int S::*p, std::int32_t value) const { settings.*p = value; }
    void operator()(COLORREF S::*p, std::int32_t value) const { settings.*p = static_cast<COLORREF>(value); }
    void operator()(Text S::*p, const char16_t* value) const { settings.*p = value; }
    void operator()(Text S::*, KeptDefault) const {}
    void operator()(TextList S::*p, std::span<const DefaultColumn> columns) const {
        // Nothing is cleared first, so a second SetDefaults on the same settings turns the three
        // default columns into six.
        for (const DefaultColumn& column : columns)
            (settings.*p).push_back(ColumnDefinition(column.title, column.type).Format());
    }
    void operator()(TextList S::*p, NoEntries) const { (settings.*p).clear(); }
    // Uses the font size the settings hold at this moment: with the layout's 10 and breakpoint -1,
    // the map files 10 under -1.
    void operator()(TextMap S::*, FontSizeAtBreakpoint) const { StoreFontSizeAtBreakpoint(settings, breakpoint); }
};

// True when DefaultSetter has an overload for the pair. SetDefault repeats this test to decide
// which calls are compiled at all.
template <class Member, class Default>
constexpr bool kDefaultFits = std::is_invocable_v<const DefaultSetter&, Member, Default>;

constexpr bool KindMatchesMember(const StoredField& field) {
    return std::visit([&](auto member) { return StoredAs(field.kind, member); }, field.member);
}

// The lambda is compiled for all 30 pairs of five member types and six default types; the
// alternatives the field holds pick whose answer is returned.
constexpr bool DefaultMatchesMember(const StoredField& field) {
    return std::visit([](auto member, auto value) { return kDefaultFits<decltype(member), decltype(value)>; },
                      field.member, field.value);
}

// The block holds flags, ints and colours as decimal texts, texts as they are and lists as
// one pair an entry, each with one default value to leave out (a list's: no entry).
constexpr bool FitsItsPlace(const StoredField& field) {
    // Sequence values are written even when they equal their default, so nothing compares them and
    // any kind of default will do.
    if (field.place == StoredPlace::kSequence) return true;
    const bool number =
        field.kind == StoredKind::kFlag || field.kind == StoredKind::kInt || field.kind == StoredKind::kColor;
    // BlockValues fetches the default with std::get, which throws if the variant holds another
    // type. A kept text or a map in the block therefore has to fail here, at compile time.
    return (number && std::holds_alternative<std::int32_t>(field.value)) ||
           (field.kind == StoredKind::kText && std::holds_alternative<const char16_t*>(field.value)) ||
           (field.kind == StoredKind::kTextList && std::holds_alternative<NoEntries>(field.value));
}

constexpr bool InSequence(const StoredField& field) { return field.place == StoredPlace::kSequence; }
constexpr bool InBlock(const StoredField& field) { return field.place == StoredPlace::kBlock; }

// The sequence span takes the first 100 fields, the 101 stored values less the version, so the
// list must be at least that long.
static_assert(std::size(kStoredFields) >= kStoredValueCount - 1);
// A line added to the sequence would push its last field into the block's span, and a line removed
// would pull a block field into the sequence; either stops the build here.
static_assert(std::all_of(kSequenceFields.begin(), kSequenceFields.end(), InSequence) &&
                  std::all_of(kBlockFields.begin(), kBlockFields.end(), InBlock),
              "the stored layout's hundred values come first, the extension block after them");
static_assert(std::all_of(std::begin(kStoredFields), std::end(kStoredFields), KindMatchesMember),
              "a stored kind disagrees with its member's type");
static_assert(std::all_of(std::begin(kStoredFields), std::end(kStoredFields), DefaultMatchesMember),
              "a default does not fit its member's type");
static_assert(std::all_of(std::begin(kStoredFields), std::end(kStoredFields), FitsItsPlace),
              "the extension block holds flags, ints, colours, texts and lists only, each with a plain default");

// Gives the list's length when no name matches, so callers must test the result before indexing
// with it.
constexpr std::size_t FieldIndex(std::string_view name) {
    std::size_t i = 0;
    while (i < std::size(kStoredFields) && kStoredFields[i].name != name) ++i;
    return i;
}
static_assert(FieldIndex("m_nFontSize") < FieldIndex("m_mapBreakpointData"),
              "the map's default files the default font size, so that must be set first");

// Entry i describes kBlockFields[i], and LoadExtensionBlock relies on that when it pairs
// sorted.known[i] with the same field. The second value is true for lists, whose entries come as
// several pairs under one key.
constexpr auto kBlockKeys = [] {
    std::array<KnownSettingKey, kBlockFields.size()> keys{};
    for (std::size_t i = 0; i < keys.size(); ++i)
        keys[i] = {kBlockFields[i].name, kBlockFields[i].kind == StoredKind::kTextList};
    return keys;
}();

void SetDefault(S& settings, const StoredField& field, int breakpoint) {
    const DefaultSetter setter{settings, breakpoint};
    // Visiting both variants together compiles the lambda for pairs that no field has, and without
    // the test inside it those would not build.
    std::visit(
        [&](auto member, auto value) {
            // Every other pair is ruled out above.
            if constexpr (kDefaultFits<decltype(member), decltype(value)>) setter(member, value);
        },
        field.member, field.value);
}

// Flags need no case of their own, as their members are ints. The order and kinds written here
// must match what LoadValue reads, because a sequence value carries no key.
void StoreValue(CArchive& ar, const S& settings, const StoredField& field) {
    VisitSetting(settings, field,
                 Overload{
                     [&](int value) { ar.WriteInt(value); },
                     [&](COLORREF value) { ar.WriteInt(static_cast<std::int32_t>(value)); },
                     [&](const Text& value) { ar.WriteText(value); },
                     [&](const TextList& value) { ar.WriteTextList(value); },
                     [&](const TextMap& value) { ar.WriteTextMap(value); },
                 });
}

// If a read throws, an int, colour, text or list keeps its old value, since the assignment comes
// after the read. The map is handed to the archive by reference instead.
void LoadValue(CArchive& ar, S& settings, const StoredField& field) {
    VisitSetting(settings, field,
                 Overload{
                     [&](int& value) { value = ar.ReadInt(); },
                     [&](COLORREF& value) { value = static_cast<COLORREF>(ar.ReadInt()); },
                     [&](Text& value) { value = ar.ReadText(); },
                     [&](TextList& value) { value = ar.ReadTextList(); },
                     // Entries the stored map lacks stay.
                     [&](TextMap& value) { ar.ReadTextMap(value); },
                 });
}

// The setting's values as the block holds them: none while it holds its default, one for a
// single value, one for each entry of a list.
TextList BlockValues(const S& settings, const StoredField& field) {
    return VisitSetting(settings, field,
                        Overload{
                            [&](int value) -> TextList {
                                // With a default of 1, m_bGroupCount gives no text while it is 1
                                // and the single text 0 once it is turned off.
                                if (value == std::get<std::int32_t>(field.value)) return {};
                                return {IntToStr(value)};
                            },
                            [&](COLORREF value) -> TextList {
                                // The default is held as a signed number, so the colour is cast
                                // before comparing: CLR_DEFAULT, 0xFF000000, is compared as
                                // -16777216.
                                const auto number = static_cast<std::int32_t>(value);
                                if (number == std::get<std::int32_t>(field.value)) return {};
                                return {IntToStr(number)};
                            },
                            [&](const Text& value) -> TextList {
                                // An emptied text is not the same as no text: where the default is
                                // Search, it gives a list of one empty text, so the change is
                                // stored.
                                if (value == std::get<const char16_t*>(field.value)) return {};
                                return {value};
                            },
                            [](const TextList& value) { return value; },
                            [](const TextMap&) { return TextList{}; },  // ruled out above
                        });
}

// values holds one text for a single value, the entries in order for a list.
void LoadBlockValues(S& settings, const StoredField& field, const TextList& values) {
    // values must not be empty, because the single-value cases take its front; LoadExtensionBlock
    // skips the fields that have none.
    VisitSetting(settings, field,
                 Overload{
                     [&](int& value) {
                         // Flags and ints share the member type int, so only the field's kind can
                         // tell which parser applies.
                         value = field.kind == StoredKind::kFlag ? ParseStoredFlag(field.name, values.front())
                                                                 : ParseStoredInt(field.name, values.front());
                     },
                     [&](COLORREF& value) { value = static_cast<COLORREF>(ParseStoredInt(field.name, values.front())); },
                     [&](Text& value) { value = values.front(); },
                     [&](TextList& value) { value = values; },
                     [](TextMap&) {},  // ruled out above
                 });
}

// The known settings that differ from their defaults, in block order, then the unknown ones.
TextPairs ExtensionBlock(const S& settings) {
    TextPairs block;
    for (const StoredField& field : kBlockFields) {
        const Text key(field.name.begin(), field.name.end());
        // A list of three entries adds three pairs under the same key, in list order; a setting at
        // its default adds none.
        for (Text& value : BlockValues(settings, field)) block.emplace_back(key, std::move(value));
    }
    // Unknown pairs go back out with every save, and even one of them alone makes the block
    // non-empty and the version 101.
    block.insert(block.end(), settings.m_unknownSettings.begin(), settings.m_unknownSettings.end());
    return block;
}

// A setting the block leaves out holds its default, whatever the settings held before.
void LoadExtensionBlock(S& settings, const TextPairs& block) {
    // Sorted before any setting is touched, so a failure at this step leaves the settings as they
    // were.
    SortedSettingPairs sorted = SortSettingPairs(block, kBlockKeys);
    // All fields are reset before the first one is parsed, so a parse error leaves later ones at
    // their defaults, not at old values. The breakpoint has no effect here, since no block field
    // may have the map default that uses it.
    for (const StoredField& field : kBlockFields) SetDefault(settings, field, kDefaultBreakpoint);
    for (std::size_t i = 0; i < kBlockFields.size(); ++i) {
        if (!sorted.known[i].empty()) LoadBlockValues(settings, kBlockFields[i], sorted.known[i]);
    }
    // Replaces the pairs held before, so loading twice into the same settings does not pile them
    // up.
    settings.m_unknownSettings = std::move(sorted.unknown);
}

// Whether an error while loading names what was being read: a table file's reader wants
// to know, the module's Serialize passes the archive's own error on as it came.
enum class Naming { kBare, kNamed };

// Runs read; with kNamed an ArchiveError it raises begins "reading WHAT: ".
template <class Read>
auto Reading(Naming naming, Read read, auto what) {
    // The name is passed as a callable and built only in the catch below, so a load that succeeds
    // makes no name texts.
    if (naming == Naming::kBare) return read();
    try {
        return read();
    } catch (const ArchiveError& error) {
        throw ArchiveError("reading " + what() + ": " + error.what());
    }
}

std::string ValueName(std::string_view name, std::size_t number) {
    return std::string(name) + " (#" + std::to_string(number) + ")";
}

std::int32_t Load(CArchive& ar, S& settings, Naming naming) {
    const std::int32_t version = Reading(naming, [&] { return ar.ReadInt(); }, [] { return ValueName(kVersionName, 0); });
    for (std::size_t i = 0; i < kSequenceFields.size(); ++i) {
        const StoredField& field = kSequenceFields[i];
        // The version took #0, so index 0, m_nID, is reported as #1 and the last field as #100.
        Reading(naming, [&] { LoadValue(ar, settings, field); }, [&] { return ValueName(field.name, i + 1); });
    }
    // An older version still loads an empty block instead of skipping the step; otherwise reused
    // settings would keep their previous block values and unknown pairs.
    Reading(
        naming,
        [&] { LoadExtensionBlock(settings, version >= kExtendedVersion ? ar.ReadTextPairs() : TextPairs{}); },
        [] { return std::string("the extension block"); });
    return version;
}

}  // namespace

const StoredField* FindStoredField(std::string_view name) {
    const std::size_t i = FieldIndex(name);
    // The pointer leads into the constant list, so it stays valid for the whole run and is not to
    // be freed.
    return i < std::size(kStoredFields) ? &kStoredFields[i] : nullptr;
}

void SetDefaults(TableSettings& settings, int breakpoint) {
    for (const StoredField& field : kStoredFields) SetDefault(settings, field, breakpoint);
}

void StoreFontSizeAtBreakpoint(TableSettings& settings, int breakpoint) {
    settings.m_mapBreakpointData[IntToStr(breakpoint)] = IntToStr(settings.m_nFontSize);
}

void StoreSettings(CArchive& ar, const TableSettings& settings) {
    const TextPairs block = ExtensionBlock(settings);
    // A table that needs no block stays readable by every earlier build.
    ar.WriteInt(block.empty() ? kStoredVersion : kExtendedVersion);
    // Defaults are written too: loading finds these values by position alone, so one left out
    // would shift all that follow.
    for (const StoredField& field : kSequenceFields) StoreValue(ar, settings, field);
    // An empty block is left out entirely. Below version 101 the loader reads no block, so even an
    // empty one would count as leftover bytes in DecodeStoredTable.
    if (!block.empty()) ar.WriteTextPairs(block);
}

std::int32_t LoadSettings(CArchive& ar, TableSettings& settings) { return Load(ar, settings, Naming::kBare); }

Bytes EncodeStoredTable(const TableSettings& settings) {
    Bytes bytes;
    StoringArchive archive(bytes);
    StoreSettings(archive, settings);
    return bytes;
}

StoredTable DecodeStoredTable(const Bytes& bytes) {
    StoredTable table;
    LoadingArchive archive(bytes);
    table.version = Load(archive, table.settings, Naming::kNamed);
    // LoadSettings makes no such check; only here must the settings fill the bytes exactly.
    if (archive.Remaining() != 0) {
        // The position is that of the first unread byte: 500 bytes with 4 remaining gives 496.
        ThrowArchiveError("end of the table", bytes.size() - archive.Remaining(),
                          std::to_string(archive.Remaining()) + " bytes follow the last setting");
    }
    return table;
}
