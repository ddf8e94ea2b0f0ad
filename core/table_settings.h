#pragma once
// TableSettings: every setting a table file stores, as one plain value, generated from
// the stored layout so that a layout line is the whole declaration of a setting. The
// table object derives from it; the host program and the property sheet copy it whole.
#include "core/stored_layout.h"
#include "platform/text.h"

// The member type each stored kind is held in.
template <StoredKind kind>
struct StoredTypeOf;
template <>
struct StoredTypeOf<StoredKind::kInt> {
    using Type = int;
};
template <>
struct StoredTypeOf<StoredKind::kFlag> {
    using Type = int;
};
template <>
struct StoredTypeOf<StoredKind::kColor> {
    using Type = COLORREF;
};
template <>
struct StoredTypeOf<StoredKind::kText> {
    using Type = Text;
};
template <>
struct StoredTypeOf<StoredKind::kTextList> {
    using Type = TextList;
};
template <>
struct StoredTypeOf<StoredKind::kTextMap> {
    using Type = TextMap;
};
template <StoredKind kind>
using StoredType = typename StoredTypeOf<kind>::Type;

// Members in stored order, then the extension block's; all empty or zero until
// SetDefaults (core/stored_codec.h) or a load fills them.
struct TableSettings {
#define FOLDGRID_SETTING_MEMBER(kind, name, value) StoredType<StoredKind::kind> name{};
    FOLDGRID_STORED_SETTINGS(FOLDGRID_SETTING_MEMBER)
    FOLDGRID_EXTENSION_SETTINGS(FOLDGRID_SETTING_MEMBER)
#undef FOLDGRID_SETTING_MEMBER
    // Extension-block entries this build does not know: stored back as they were read.
    TextPairs m_unknownSettings;

    bool operator==(const TableSettings&) const = default;
};
