#include <algorithm>
#include <iterator>
#include <variant>

#include "core/extension.h"
#include "core/stored_layout.h"

namespace {

using Member = std::variant<int CCorvaneExtension::*, COLORREF CCorvaneExtension::*,
                            Text CCorvaneExtension::*, TextList CCorvaneExtension::*,
                            TextMap CCorvaneExtension::*>;

struct StoredMember {
    StoredKind kind;
    Member member;
};

#define FOLDGRID_STORED_MEMBER(kind, name, value) StoredMember{StoredKind::kind, &CCorvaneExtension::name},
constexpr StoredMember kStoredMembers[] = {FOLDGRID_STORED_SETTINGS(FOLDGRID_STORED_MEMBER)};
#undef FOLDGRID_STORED_MEMBER
static_assert(std::size(kStoredMembers) + 1 == kStoredValueCount);

constexpr bool KindMatchesMember(const StoredMember& value) {
    switch (value.kind) {
        case StoredKind::kInt:
        case StoredKind::kFlag: return std::holds_alternative<int CCorvaneExtension::*>(value.member);
        case StoredKind::kColor: return std::holds_alternative<COLORREF CCorvaneExtension::*>(value.member);
        case StoredKind::kText: return std::holds_alternative<Text CCorvaneExtension::*>(value.member);
        case StoredKind::kTextList: return std::holds_alternative<TextList CCorvaneExtension::*>(value.member);
        case StoredKind::kTextMap: return std::holds_alternative<TextMap CCorvaneExtension::*>(value.member);
        case StoredKind::kVersion: return false;
    }
    return false;
}
static_assert(std::all_of(std::begin(kStoredMembers), std::end(kStoredMembers), KindMatchesMember),
              "a stored kind disagrees with its member's type");

template <class... F>
struct Overload : F... {
    using F::operator()...;
};
// Spelled out for clang 14, which deduces no aggregate's arguments by itself.
template <class... F>
Overload(F...) -> Overload<F...>;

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

}  // namespace

void CCorvaneExtension::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar.WriteInt(kStoredVersion);
        for (const StoredMember& value : kStoredMembers) Store(ar, *this, value.member);
        return;
    }
    ar.ReadInt();  // the version: one layout whatever it says
    for (const StoredMember& value : kStoredMembers) Load(ar, *this, value.member);
}
