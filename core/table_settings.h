#pragma once
// TableSettings: every setting a table file stores, as one plain value, generated from
// the stored layout so that a layout line is the whole declaration of a setting. The
// table object derives from it, the host program holds one per table file, and the
// property sheet can copy it in and out of the object with one assignment each way.
#include <cstddef>
#include <tuple>

#include "core/stored_layout.h"
#include "platform/text.h"

// The member type each stored kind is held in, in the order of StoredKind (the codec's
// checks of every setting's kind against its member catch a mismatch).
template <StoredKind kind>
using StoredType =
    std::tuple_element_t<static_cast<std::size_t>(kind), std::tuple<int, int, COLORREF, Text, TextList, TextMap>>;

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
