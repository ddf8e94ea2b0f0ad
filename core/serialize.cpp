/*
 * Saves and loads a table object through an archive, with both directions driven by the setting
 * lists in the stored layout. The stream is a version number, then a fixed run of settings in list
 * order, then, from the extended version up, a block of name and value texts. The lists become
 * tables of member pointers at compile time; Serialize loops over them, and std::visit picks the
 * read or write that suits each member's type. Loading must consume values in the order storing
 * wrote them.
 */
#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>
#include <variant>

#include "core/extension.h"
#include "core/stored_layout.h"
#include "platform/int_text.h"
#include "platform/setting_pairs.h"

namespace {

using Member = std::variant<int CCorvaneExtension::*, COLORREF CCorvaneExtension::*,
                            Text CCorvaneExtension::*, TextList CCorvaneExtension::*,
                            TextMap CCorvaneExtension::*>;

// The kind serves only the compile-time check below; at run time the member pointer's type picks
// the archive call.
struct StoredMember {
    StoredKind kind;
    Member member;
};

// The default is dropped here, as these settings are written whatever they hold.
#define FOLDGRID_STORED_MEMBER(kind, name, value) StoredMember{StoredKind::kind, &CCorvaneExtension::name},
constexpr StoredMember kStoredMembers[] = {FOLDGRID_STORED_SETTINGS(FOLDGRID_STORED_MEMBER)};
#undef FOLDGRID_STORED_MEMBER
// The extra one is the version, which Serialize handles itself.
static_assert(std::size(kStoredMembers) + 1 == kStoredValueCount);

// The block holds flags and ints as decimal texts and texts as they are; a member of
// another type stops the build here.
using ExtensionMemberPointer = std::variant<int CCorvaneExtension::*, Text CCorvaneExtension::*>;

// Unlike StoredMember it keeps the default, since the block leaves out settings that equal it.
struct ExtensionMember {
    StoredKind kind;
    ExtensionMemberPointer member;
    ExtensionDefault value;
};

#define FOLDGRID_EXTENSION_MEMBER(kind, name, value) \
    ExtensionMember{StoredKind::kind, &CCorvaneExtension::name, value},
constexpr ExtensionMember kExtensionMembers[] = {FOLDGRID_EXTENSION_SETTINGS(FOLDGRID_EXTENSION_MEMBER)};
#undef FOLDGRID_EXTENSION_MEMBER

#define FOLDGRID_EXTENSION_NAME(kind, name, value) std::string_view(#name),
// Expanded from the same list as kExtensionMembers, so one index serves both. The key is the
// member's own name, so renaming a member changes what is on disk.
constexpr std::string_view kExtensionNames[] = {FOLDGRID_EXTENSION_SETTINGS(FOLDGRID_EXTENSION_NAME)};
#undef FOLDGRID_EXTENSION_NAME

// The kinds each member type is stored as.
constexpr bool StoredAs(StoredKind kind, int CCorvaneExtension::*) {
    return kind == StoredKind::kInt || kind == StoredKind::kFlag;
}
constexpr bool StoredAs(StoredKind kind, COLORREF CCorvaneExtension::*) { return kind == StoredKind::kColor; }
constexpr bool StoredAs(StoredKind kind, Text CCorvaneExtension::*) { return kind == StoredKind::kText; }
constexpr bool StoredAs(StoredKind kind, TextList CCorvaneExtension::*) { return kind == StoredKind::kTextList; }
constexpr bool StoredAs(StoredKind kind, TextMap CCorvaneExtension::*) { return kind == StoredKind::kTextMap; }

template <class Setting>
constexpr bool KindMatchesMember(const Setting& setting) {
    // Overload resolution on the pointer's type picks the StoredAs to ask, so a member type
    // without one does not compile.
    return std::visit([&](auto member) { return StoredAs(setting.kind, member); }, setting.member);
}
static_assert(std::all_of(std::begin(kStoredMembers), std::end(kStoredMembers), KindMatchesMember<StoredMember>),
              "a stored kind disagrees with its member's type");
static_assert(std::all_of(std::begin(kExtensionMembers), std::end(kExtensionMembers),
                          KindMatchesMember<ExtensionMember>),
              "an extension setting's kind disagrees with its member's type");

template <class... F>
struct Overload : F... {
    using F::operator()...;
};
// Spelled out for clang 14, which deduces no aggregate's arguments by itself.
template <class... F>
Overload(F...) -> Overload<F...>;

// Colours are unsigned but are written as signed ints; Load casts them back.
void Store(CArchive& ar, const CCorvaneExtension& object, const Member& member) {
    std::visit(Overload{
                   [&](int CCorvaneExtension::*p) { ar.WriteInt(object.*p); },
                   [&](COLORREF CCorvaneExtension::*p) { ar.WriteInt(static_cast<std::int32_t>(object.*p)); },
                   [&](Text CCorvaneExtension::*p) { ar.WriteText(object.*p); },
                   [&](TextList CCorvaneExtension::*p) { ar.WriteTextList(object.*p); },
                   [&](TextMap CCorvaneExtension::*p) { ar.WriteTextMap(object.*p); },
               },
               member);
}

// Must mirror Store type for type, or later values are read from the wrong place.
void Load(CArchive& ar, CCorvaneExtension& object, const Member& member) {
    std::visit(Overload{
                   [&](int CCorvaneExtension::*p) { object.*p = ar.ReadInt(); },
                   [&](COLORREF CCorvaneExtension::*p) { object.*p = static_cast<COLORREF>(ar.ReadInt()); },
                   [&](Text CCorvaneExtension::*p) { object.*p = ar.ReadText(); },
                   [&](TextList CCorvaneExtension::*p) { object.*p = ar.ReadTextList(); },
                   // Entries the stored map lacks stay.
                   [&](TextMap CCorvaneExtension::*p) { ar.ReadTextMap(object.*p); },
               },
               member);
}

// The setting's value text, or nothing while it holds its default.
std::optional<Text> BlockValue(const CCorvaneExtension& object, const ExtensionMember& setting) {
    return std::visit(Overload{
                          [&](int CCorvaneExtension::*p) -> std::optional<Text> {
                              // The default's number serves int members and its text serves Text
                              // members, so only the matching half is compared.
                              if (object.*p == setting.value.number) return std::nullopt;
                              return IntToStr(object.*p);
                          },
                          [&](Text CCorvaneExtension::*p) -> std::optional<Text> {
                              if (object.*p == setting.value.text) return std::nullopt;
                              return object.*p;
                          },
                      },
                      setting.member);
}

// The known settings that differ from their defaults, in block order, then the unknown ones.
TextPairs ExtensionBlock(const CCorvaneExtension& object) {
    TextPairs block;
    for (std::size_t i = 0; i < std::size(kExtensionMembers); ++i) {
        if (std::optional<Text> value = BlockValue(object, kExtensionMembers[i])) {
            block.emplace_back(Text(kExtensionNames[i].begin(), kExtensionNames[i].end()), std::move(*value));
        }
    }
    // Unknown settings go back out after the known ones, so saving does not lose them; even one
    // makes the block non-empty and forces the extended version.
    block.insert(block.end(), object.m_unknownSettings.begin(), object.m_unknownSettings.end());
    return block;
}

void SetExtensionDefault(CCorvaneExtension& object, const ExtensionMember& setting) {
    std::visit(Overload{
                   [&](int CCorvaneExtension::*p) { object.*p = setting.value.number; },
                   [&](Text CCorvaneExtension::*p) { object.*p = setting.value.text; },
               },
               setting.member);
}

void LoadExtensionValue(CCorvaneExtension& object, const ExtensionMember& setting, std::string_view name,
                        const Text& value) {
    std::visit(Overload{
                   [&](int CCorvaneExtension::*p) {
                       // Flags and ints are both int members, so the kind decides which parser
                       // runs.
                       object.*p = setting.kind == StoredKind::kFlag ? ParseStoredFlag(name, value)
                                                                     : ParseStoredInt(name, value);
                   },
                   [&](Text CCorvaneExtension::*p) { object.*p = value; },
               },
               setting.member);
}

// A setting the block leaves out holds its default, whatever the object held before.
void LoadExtensionBlock(CCorvaneExtension& object, const TextPairs& block) {
    SortedSettingPairs sorted = SortSettingPairs(block, kExtensionNames);
    // Defaults go in first, so a setting with no entry in the block needs no handling in the loop
    // below.
    for (const ExtensionMember& setting : kExtensionMembers) SetExtensionDefault(object, setting);
    for (std::size_t i = 0; i < std::size(kExtensionMembers); ++i) {
        if (sorted.known[i]) LoadExtensionValue(object, kExtensionMembers[i], kExtensionNames[i], *sorted.known[i]);
    }
    // Replaces the old list, so unknown settings from an earlier load do not linger.
    object.m_unknownSettings = std::move(sorted.unknown);
}

}  // namespace

void CCorvaneExtension::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        // The block is built first because its emptiness decides the version. With m_bHeaderRow at
        // 1, the other extension settings at their defaults and no unknown ones, it holds the
        // single pair m_bHeaderRow and 1, so 101 is written and the pair follows the fixed
        // settings.
        const TextPairs block = ExtensionBlock(*this);
        // A table that needs no block stays readable by every earlier build.
        ar.WriteInt(block.empty() ? kStoredVersion : kExtendedVersion);
        for (const StoredMember& value : kStoredMembers) Store(ar, *this, value.member);
        if (!block.empty()) ar.WriteTextPairs(block);
        return;
    }
    const std::int32_t version = ar.ReadInt();
    for (const StoredMember& value : kStoredMembers) Load(ar, *this, value.member);
    // Version 100 has no block, so an empty one is passed: it resets the extension settings and
    // clears the unknown ones.
    LoadExtensionBlock(*this, version >= kExtendedVersion ? ar.ReadTextPairs() : TextPairs{});
}
