/*
 * Gives a new CCorvaneExtension its defaults. SetDefaults expands both settings lists into one
 * SetDefault call per entry, and the types of the member and its default pick the overload.
 */
#include "core/extension.h"

#include <iterator>
#include <string_view>

#include "core/stored_layout.h"

namespace {

using Ext = CCorvaneExtension;

void SetDefault(Ext&, int& member, int value) { member = value; }
void SetDefault(Ext&, COLORREF& member, COLORREF value) { member = value; }
void SetDefault(Ext&, Text& member, const char16_t* value) { member = value; }
// A KeptDefault entry leaves the text as it stands.
void SetDefault(Ext&, Text&, KeptDefault) {}
void SetDefault(Ext&, TextList& member, const char16_t* const (&columns)[std::size(kDefaultColumns)]) {
    for (const char16_t* column : columns) member.push_back(column);
}
// The default is not a value of its own: it files m_nFontSize under m_nBreakpoint, so both must be
// set by then.
void SetDefault(Ext& table, TextMap&, FontSizeAtBreakpoint) { table.StoreBreakpointData(); }

#define FOLDGRID_STORED_NAME(kind, member, value) std::string_view(#member),
constexpr std::string_view kStoredNames[] = {FOLDGRID_STORED_SETTINGS(FOLDGRID_STORED_NAME)};
#undef FOLDGRID_STORED_NAME

// An absent name yields the number of names, so the assertion below also fails if m_nFontSize
// leaves the list.
constexpr std::size_t StoredIndex(std::string_view name) {
    std::size_t i = 0;
    while (i < std::size(kStoredNames) && kStoredNames[i] != name) ++i;
    return i;
}
static_assert(StoredIndex("m_nFontSize") < StoredIndex("m_mapBreakpointData"),
              "the map's default files the default font size, so that must be set first");

}  // namespace

CCorvaneExtension::CCorvaneExtension() {
    // The breakpoint must be set first: SetDefaults files the font size under it.
    m_nBreakpoint = -1;
    SetDefaults();
}

CCorvaneExtension::~CCorvaneExtension() = default;

void CCorvaneExtension::SetDefaults() {
#define FOLDGRID_SET_DEFAULT(kind, member, value) SetDefault(*this, member, value);
    FOLDGRID_STORED_SETTINGS(FOLDGRID_SET_DEFAULT)
    FOLDGRID_EXTENSION_SETTINGS(FOLDGRID_SET_DEFAULT)
#undef FOLDGRID_SET_DEFAULT
}
