/*
 * Describes the Language page, where the user words the texts of the published table, as one
 * constant table of label and edit pairs that is registered at load. Each edit names the string
 * member it belongs to, while the labels are plain text. In the Text group the edits follow every
 * 17 units, from 15 down to 253; in the two groups below the step is 18. Short texts stand two to
 * a line, at 80 to 180 and 266 to 366, so their right edge meets that of the long edits, 80 + 286
 * = 366. Some id names, such as IDC_BUTTON_CSV, also occur on the General page: there it is a
 * check box for m_bButtonCsv, here an edit for m_strButtonCsv.
 */
#include "resources/language_page_template.h"

#include "platform/ui/window_types.h"

namespace {

// Used by the labels as well as the group boxes here, so code cannot find a single label by id to
// hide or reword it. A label that needs this must first get an id of its own, as the labels of the
// Advanced page have.
constexpr int IDC_STATIC = -1;
// The style of every edit on the page. Without ES_AUTOHSCROLL a text could be no longer than what
// fits the field, which matters most for the 100-unit ones.
constexpr unsigned kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

// Labels sit 2 units below the top of the 14-unit edit they name.
constexpr DialogControl kControls[] = {
    {ControlKind::GroupBox, IDC_STATIC, u"Text", 6, 3, 369, 269},
    {ControlKind::Label, IDC_STATIC, u"Empty table:", 12, 17, 66, 8},
    {ControlKind::Edit, IDC_LANG_EMPTY_TABLE, u"", 80, 15, 286, 14, kEdit, "m_strLangEmptyTable"},
    {ControlKind::Label, IDC_STATIC, u"Info:", 12, 34, 66, 8},
    {ControlKind::Edit, IDC_LANG_INFO, u"", 80, 32, 286, 14, kEdit, "m_strLangInfo"},
    {ControlKind::Label, IDC_STATIC, u"Info empty:", 12, 51, 66, 8},
    {ControlKind::Edit, IDC_LANG_INFO_EMPTY, u"", 80, 49, 286, 14, kEdit, "m_strLangInfoEmpty"},
    {ControlKind::Label, IDC_STATIC, u"Info filtered:", 12, 68, 66, 8},
    {ControlKind::Edit, IDC_LANG_INFO_FILTERED, u"", 80, 66, 286, 14, kEdit, "m_strLangInfoFiltered"},
    {ControlKind::Label, IDC_STATIC, u"Length menu:", 12, 85, 66, 8},
    {ControlKind::Edit, IDC_LANG_LENGTH_MENU, u"", 80, 83, 286, 14, kEdit, "m_strLangLengthMenu"},
    {ControlKind::Label, IDC_STATIC, u"Loading:", 12, 102, 66, 8},
    {ControlKind::Edit, IDC_LANG_LOADING_RECORDS, u"", 80, 100, 286, 14, kEdit, "m_strLangLoadingRecords"},
    {ControlKind::Label, IDC_STATIC, u"Search: ", 12, 119, 66, 8},
    {ControlKind::Edit, IDC_LANG_SEARCH, u"", 80, 117, 286, 14, kEdit, "m_strLangSearch"},
    {ControlKind::Label, IDC_STATIC, u"Zero records:", 12, 136, 66, 8},
    {ControlKind::Edit, IDC_LANG_ZERO_RECORDS, u"", 80, 134, 286, 14, kEdit, "m_strLangZeroRecords"},
    {ControlKind::Label, IDC_STATIC, u"Processing:", 12, 153, 66, 8},
    {ControlKind::Edit, IDC_LANG_PROCESSING, u"", 80, 151, 286, 14, kEdit, "m_strLangProcessing"},
    {ControlKind::Label, IDC_STATIC, u"Sort ascending:", 12, 170, 66, 8},
    {ControlKind::Edit, IDC_LANG_SORT_ASCENDING, u"", 80, 168, 286, 14, kEdit, "m_strLangSortAscending"},
    {ControlKind::Label, IDC_STATIC, u"Sort descending:", 12, 187, 66, 8},
    {ControlKind::Edit, IDC_LANG_SORT_DESCENDING, u"", 80, 185, 286, 14, kEdit, "m_strLangSortDescending"},
    {ControlKind::Label, IDC_STATIC, u"Thousands:", 12, 204, 66, 8},
    {ControlKind::Edit, IDC_LANG_THOUSANDS, u"", 80, 202, 100, 14, kEdit, "m_strLangThousands"},
    {ControlKind::Label, IDC_STATIC, u"Decimal:", 200, 204, 64, 8},
    {ControlKind::Edit, IDC_LANG_DECIMAL, u"", 266, 202, 100, 14, kEdit, "m_strLangDecimal"},
    {ControlKind::Label, IDC_STATIC, u"Column filter:", 12, 221, 66, 8},
    {ControlKind::Edit, IDC_LANG_COLUMN_FILTER, u"", 80, 219, 286, 14, kEdit, "m_strLangColumnFilter"},
    {ControlKind::Label, IDC_STATIC, u"List, all:", 12, 238, 66, 8},
    {ControlKind::Edit, IDC_LANG_FILTER_ALL, u"", 80, 236, 100, 14, kEdit, "m_strLangFilterAll"},
    {ControlKind::Label, IDC_STATIC, u"Range, from:", 12, 255, 66, 8},
    {ControlKind::Edit, IDC_LANG_FILTER_FROM, u"", 80, 253, 100, 14, kEdit, "m_strLangFilterFrom"},
    {ControlKind::Label, IDC_STATIC, u"To:", 200, 255, 64, 8},
    {ControlKind::Edit, IDC_LANG_FILTER_TO, u"", 266, 253, 100, 14, kEdit, "m_strLangFilterTo"},
    {ControlKind::GroupBox, IDC_STATIC, u"Paginate", 6, 275, 369, 50},
    {ControlKind::Label, IDC_STATIC, u"First:", 12, 289, 66, 8},
    {ControlKind::Edit, IDC_LANG_FIRST, u"", 80, 287, 100, 14, kEdit, "m_strLangFirst"},
    {ControlKind::Label, IDC_STATIC, u"Last:", 200, 289, 64, 8},
    {ControlKind::Edit, IDC_LANG_LAST, u"", 266, 287, 100, 14, kEdit, "m_strLangLast"},
    {ControlKind::Label, IDC_STATIC, u"Previous:", 12, 307, 66, 8},
    {ControlKind::Edit, IDC_LANG_PREVIOUS, u"", 80, 305, 100, 14, kEdit, "m_strLangPrevious"},
    {ControlKind::Label, IDC_STATIC, u"Next:", 200, 307, 64, 8},
    {ControlKind::Edit, IDC_LANG_NEXT, u"", 266, 305, 100, 14, kEdit, "m_strLangNext"},
    {ControlKind::GroupBox, IDC_STATIC, u"Buttons", 6, 328, 369, 86},
    {ControlKind::Label, IDC_STATIC, u"Columns:", 12, 342, 66, 8},
    {ControlKind::Edit, IDC_BUTTON_COLVIS, u"", 80, 340, 100, 14, kEdit, "m_strButtonColVis"},
    {ControlKind::Label, IDC_STATIC, u"CSV:", 200, 342, 64, 8},
    {ControlKind::Edit, IDC_BUTTON_CSV, u"", 266, 340, 100, 14, kEdit, "m_strButtonCsv"},
    {ControlKind::Label, IDC_STATIC, u"Copy:", 12, 360, 66, 8},
    {ControlKind::Edit, IDC_BUTTON_COPY, u"", 80, 358, 100, 14, kEdit, "m_strButtonCopy"},
    {ControlKind::Label, IDC_STATIC, u"Excel:", 200, 360, 64, 8},
    {ControlKind::Edit, IDC_BUTTON_EXCEL, u"", 266, 358, 100, 14, kEdit, "m_strButtonExcel"},
    {ControlKind::Label, IDC_STATIC, u"Print:", 12, 378, 66, 8},
    {ControlKind::Edit, IDC_BUTTON_PRINT, u"", 80, 376, 100, 14, kEdit, "m_strButtonPrint"},
    {ControlKind::Label, IDC_STATIC, u"PDF:", 200, 378, 64, 8},
    {ControlKind::Edit, IDC_BUTTON_PDF, u"", 266, 376, 100, 14, kEdit, "m_strButtonPdf"},
    {ControlKind::Label, IDC_STATIC, u"Too many rows:", 12, 396, 66, 8},
    {ControlKind::Edit, IDC_LANG_EXPORT_TOO_LARGE, u"", 80, 394, 286, 14, kEdit, "m_strLangExportTooLarge"},
};

}  // namespace

// The header's extern declaration is what makes this constant visible to other files; a const at
// namespace scope would otherwise be local to this one, so the include must stay. The Buttons
// group ends at 328 + 86 = 414 of the 421 units.
const DialogTemplate kLanguagePageTemplate{u"Language", u"Language", 380, 421, kControls};

namespace {
// The Advanced page has an object of the same name; the unnamed namespace keeps the two apart. It
// has to follow the template, which it takes as its argument during static set-up.
const DialogTemplateRegistration kRegistration(kLanguagePageTemplate);
}  // namespace
