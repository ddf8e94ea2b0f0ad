#include "resources/advanced_page_template.h"

#include "platform/ui/window_types.h"

namespace {

using K = ControlKind;
constexpr int IDC_STATIC = -1;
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
    {K::GroupBox, IDC_STATIC, u"Columns", 6, 105, 369, 52},
    {K::CheckBox, IDC_COLUMN_FILTERS, u"Column filters: a search field for each column", 12, 119, 350, 10,
     WS_TABSTOP, "m_bColumnFilters"},
    {K::PushButton, IDC_READ_COLUMNS, u"Read columns from the data", 12, 135, 110, 14, WS_TABSTOP},
    {K::Label, IDC_READ_COLUMNS_NOTE, u"From the local CSV file or Access table of the General page", 128, 138,
     240, 8},
};

}  // namespace

const DialogTemplate kAdvancedPageTemplate{u"Advanced", u"Advanced", 380, 163, kControls};

namespace {
const DialogTemplateRegistration kRegistration(kAdvancedPageTemplate);
}  // namespace
