/*
 * Describes the Advanced page as a constant table of controls and registers it while the module's
 * static objects are set up. A row gives a control's kind, id, text, position and size, then
 * styles and a member name where it has them. Rows that hold a setting end with that name; labels,
 * group boxes and the button go without.
 */
#include "resources/advanced_page_template.h"

#include "platform/ui/window_types.h"

namespace {

using K = ControlKind;
// Shared by the group boxes, so none of them can be looked up by id; a control that code must
// reach needs its own.
constexpr int IDC_STATIC = -1;
// The user picks from the list and cannot type. The height of 100 in the combo rows covers the
// opened list, not the closed field.
constexpr unsigned kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;

// Labels sit 2 units below the top of the control they name, as on the other pages.
constexpr DialogControl kControls[] = {
    {K::GroupBox, IDC_STATIC, u"CSV files", 6, 3, 369, 62},
    {K::CheckBox, IDC_HEADER_ROW, u"The first line holds the column titles", 12, 17, 350, 10, WS_TABSTOP,
     "m_bHeaderRow"},
    {K::CheckBox, IDC_QUOTED_FIELDS, u"Quoted fields: a separator between double quotes belongs to the field", 12,
     32, 350, 10, WS_TABSTOP, "m_bQuotedFields"},
    {K::CheckBox, IDC_CELLS_AS_TEXT, u"Cells are text: markup in a local file shows as written", 12, 47, 350, 10,
     WS_TABSTOP, "m_bCellsAsText"},
    {K::GroupBox, IDC_STATIC, u"Large tables", 6, 68, 369, 34},
    {K::Label, IDC_LARGE_TABLES_LABEL, u"Rows:", 12, 84, 66, 8},
    {K::ComboBox, IDC_LARGE_TABLES, u"", 80, 82, 150, 100, kList, "m_nLargeTables"},
    {K::GroupBox, IDC_STATIC, u"Columns", 6, 105, 369, 70},
    {K::CheckBox, IDC_COLUMN_FILTERS, u"Column filters: a search field, a list or a range, as each column says", 12,
     119, 350, 10, WS_TABSTOP, "m_bColumnFilters"},
    {K::Label, IDC_COLUMN_FILTER_PLACE_LABEL, u"Filters:", 24, 136, 54, 8},
    {K::ComboBox, IDC_COLUMN_FILTER_PLACE, u"", 80, 134, 150, 100, kList, "m_nColumnFilterPlace"},
    {K::PushButton, IDC_READ_COLUMNS, u"Read columns from the data", 12, 153, 110, 14, WS_TABSTOP},
    {K::Label, IDC_READ_COLUMNS_NOTE, u"From the local CSV file or Access table of the General page", 128, 156,
     240, 8},
    {K::GroupBox, IDC_STATIC, u"Header", 6, 178, 369, 50},
    {K::CheckBox, IDC_FIXED_HEADER, u"Keep the titles and the filters under them on screen while the page scrolls",
     12, 192, 350, 10, WS_TABSTOP, "m_bFixedHeader"},
    {K::Label, IDC_FIXED_HEADER_OFFSET_LABEL, u"Offset:", 24, 210, 54, 8},
    {K::Edit, IDC_FIXED_HEADER_OFFSET, u"", 80, 208, 40, 14, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,
     "m_nFixedHeaderOffset"},
    {K::Label, IDC_FIXED_HEADER_OFFSET_NOTE, u"pixels from the top, below a menu bar of the site that stays there",
     126, 210, 240, 8},
};

}  // namespace

// The lowest group ends at 178 + 50 = 228 of the 234 units, so another row there needs both made
// taller.
const DialogTemplate kAdvancedPageTemplate{u"Advanced", u"Advanced", 380, 234, kControls};

namespace {
// Must stay below the template: static objects within a file are set up in the order written.
const DialogTemplateRegistration kRegistration(kAdvancedPageTemplate);
}  // namespace
