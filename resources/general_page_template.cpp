/*
 * Describes the General page, from the data source down to the export buttons, as one constant
 * table that becomes a template and is registered at load. The rows of the different sources lie
 * on top of each other: the file name, URL and MySQL server edits all start at 80, 33, and the
 * separator, table and database controls at 80, 50. The page therefore has to hide the rows of the
 * sources not chosen. For instance, the URL edit reaches 80 + 256 = 336 and would run under the
 * Browse button at 316, while the file name edit stops at 310. File name and URL have just one
 * label row between them.
 */
#include "resources/general_page_template.h"

#include "platform/ui/window_types.h"

namespace {

using K = ControlKind;
// For combo boxes with a fixed choice. The URL target does without it and uses CBS_DROPDOWN, whose
// field also accepts typed text, so that a target outside the list can be entered. The heights of
// 100 are for the opened list, which is why they may reach across the rows below.
constexpr unsigned kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
// ES_AUTOHSCROLL lets a text grow longer than its field, as paths and field lists may. The
// password row adds ES_PASSWORD to mask what is typed.
constexpr unsigned kField = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// UDS_AUTOBUDDY pairs the arrows with the control created just before them, so the Spin row must
// directly follow the page length edit; a row put between them would become the buddy instead.
// UDS_SETBUDDYINT writes the number into that edit, and UDS_NOTHOUSANDS keeps 1000 from becoming
// "1,000". The arrows lie inside the edit: both end at 316 + 50 = 356 + 10 = 366. They have no tab
// stop, since UDS_ARROWKEYS lets the up and down keys work from the edit.
constexpr unsigned kSpin = UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS;

// The controls of all the sources share the "Data source" group; the page shows one set.
constexpr DialogControl kControls[] = {
    {K::GroupBox, IDC_GENERAL_SOURCE_GROUP, u"Data source", 6, 3, 368, 133},
    {K::Label, IDC_DATA_SOURCE_LABEL, u"&Data source:", 12, 18, 66, 8},
    {K::ComboBox, IDC_DATA_SOURCE, u"", 80, 16, 150, 100, kList, "m_nDataSource"},
    {K::ComboBox, IDC_LINE_ENDING, u"", 286, 16, 80, 100, kList, "m_nLineEnding"},
    {K::Label, IDC_SOURCE_LABEL, u"Filename:", 12, 35, 66, 8},
    {K::Edit, IDC_FILENAME, u"", 80, 33, 230, 14, kField, "m_strFileName"},
    {K::Edit, IDC_URL, u"", 80, 33, 256, 14, kField, "m_strUrl"},
    {K::PushButton, IDC_BROWSE, u"&Browse...", 316, 33, 50, 14, WS_TABSTOP},
    {K::Label, IDC_MYSQL_SERVER_LABEL, u"MySQL Server:", 12, 35, 66, 8},
    {K::Edit, IDC_MYSQL_SERVER, u"", 80, 33, 286, 14, kField, "m_strMySqlServer"},
    {K::Label, IDC_SEPARATOR_LABEL, u"Separator:", 12, 52, 66, 8},
    {K::Edit, IDC_SEPARATOR, u"", 80, 50, 40, 14, kField, "m_strSeparator"},
    {K::Label, IDC_TABLE_LABEL, u"Table:", 12, 52, 66, 8},
    {K::ComboBox, IDC_TABLE, u"", 80, 50, 150, 100, kList, "m_strDbTable"},
    {K::Label, IDC_MYSQL_DATABASE_LABEL, u"MySQL Database:", 12, 52, 66, 8},
    {K::Edit, IDC_MYSQL_DATABASE, u"", 80, 50, 286, 14, kField, "m_strMySqlDatabase"},
    {K::Label, IDC_MYSQL_USER_LABEL, u"MySQL Username:", 12, 69, 66, 8},
    {K::Edit, IDC_MYSQL_USER, u"", 80, 67, 84, 14, kField, "m_strMySqlUser"},
    {K::Label, IDC_MYSQL_PASSWORD_LABEL, u"MySQL Password:", 222, 69, 62, 8},
    {K::Edit, IDC_MYSQL_PASSWORD, u"", 286, 67, 80, 14, kField | ES_PASSWORD, "m_strMySqlPassword"},
    {K::Label, IDC_MYSQL_TABLE_LABEL, u"MySQL Table:", 12, 86, 66, 8},
    {K::Edit, IDC_MYSQL_TABLE, u"", 80, 84, 286, 14, kField, "m_strMySqlTable"},
    {K::Label, IDC_MYSQL_FIELDS_LABEL, u"MySQL Fields:", 12, 103, 66, 8},
    {K::Edit, IDC_MYSQL_FIELDS, u"", 80, 101, 286, 14, kField, "m_strMySqlFields"},
    {K::Label, IDC_MYSQL_FILTER_LABEL, u"MySQL Filter:", 12, 120, 66, 8},
    {K::Edit, IDC_MYSQL_FILTER, u"", 80, 118, 230, 14, kField, "m_strMySqlFilter"},
    {K::PushButton, IDC_SQL, u"SQL...", 316, 118, 50, 14, WS_TABSTOP},

    {K::GroupBox, IDC_COLUMNS_GROUP, u"Columns", 6, 139, 368, 108},
    {K::ListView, IDC_COLUMNS, u"", 12, 152, 298, 86,
     LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, "m_arrColumns"},
    {K::PushButton, IDC_COLUMN_ADD, u"Add...", 316, 152, 50, 14, WS_TABSTOP},
    {K::PushButton, IDC_COLUMN_EDIT, u"Edit...", 316, 170, 50, 14, WS_TABSTOP},
    {K::PushButton, IDC_COLUMN_DELETE, u"Delete", 316, 188, 50, 14, WS_TABSTOP},
    {K::PushButton, IDC_COLUMN_UP, u"Move Up", 316, 206, 50, 14, WS_TABSTOP},
    {K::PushButton, IDC_COLUMN_DOWN, u"Move Down", 316, 224, 50, 14, WS_TABSTOP},

    {K::GroupBox, IDC_OPTIONS_GROUP, u"Options", 6, 251, 368, 82},
    {K::Label, IDC_PAGING_TYPE_LABEL, u"Paging type:", 12, 266, 66, 8},
    {K::ComboBox, IDC_PAGING_TYPE, u"", 80, 264, 85, 100, kList, "m_nPagingType"},
    {K::Label, IDC_PAGE_LENGTH_LABEL, u"Items per page:", 243, 266, 70, 8},
    {K::Edit, IDC_PAGE_LENGTH, u"", 316, 264, 50, 14, kField, "m_nPageLength"},
    {K::Spin, IDC_PAGE_LENGTH_SPIN, u"", 356, 264, 10, 14, kSpin},
    {K::CheckBox, IDC_DETECT_URLS, u"Detect URLs", 12, 284, 100, 10, WS_TABSTOP, "m_bDetectUrls"},
    {K::CheckBox, IDC_SELECTABLE_ROWS, u"Selectable rows", 123, 284, 100, 10, WS_TABSTOP, "m_bSelectableRows"},
    {K::Label, IDC_URL_TARGET_LABEL, u"URL target:", 243, 286, 70, 8},
    {K::ComboBox, IDC_URL_TARGET, u"", 316, 282, 50, 100, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP, "m_strUrlTarget"},
    {K::CheckBox, IDC_SEARCHING, u"Show Search", 12, 299, 100, 10, WS_TABSTOP, "m_bSearching"},
    {K::CheckBox, IDC_SHOW_INFO, u"Show information", 123, 299, 100, 10, WS_TABSTOP, "m_bShowInfo"},
    {K::CheckBox, IDC_NO_WRAP, u"No wrap", 243, 299, 100, 10, WS_TABSTOP, "m_bNoWrap"},
    {K::CheckBox, IDC_ORDERING, u"Sortable columns", 12, 314, 100, 10, WS_TABSTOP, "m_bOrdering"},
    {K::CheckBox, IDC_LENGTH_CHANGE, u"Length change", 123, 314, 100, 10, WS_TABSTOP, "m_bLengthChange"},
    {K::CheckBox, IDC_STATE_SAVE, u"State save", 243, 314, 100, 10, WS_TABSTOP, "m_bStateSave"},

    {K::GroupBox, IDC_BUTTONS_GROUP, u"Buttons", 6, 336, 368, 50},
    {K::CheckBox, IDC_BUTTON_PRINT, u"Print", 12, 351, 100, 10, WS_TABSTOP, "m_bButtonPrint"},
    {K::CheckBox, IDC_BUTTON_COPY, u"Copy to clipboard", 123, 351, 100, 10, WS_TABSTOP, "m_bButtonCopy"},
    {K::CheckBox, IDC_BUTTON_CSV, u"Export CSV", 243, 351, 100, 10, WS_TABSTOP, "m_bButtonCsv"},
    {K::CheckBox, IDC_BUTTON_COLVIS, u"Column Visibility", 12, 366, 100, 10, WS_TABSTOP, "m_bButtonColVis"},
    {K::CheckBox, IDC_BUTTON_PDF, u"Export PDF", 123, 366, 100, 10, WS_TABSTOP, "m_bButtonPdf"},
    {K::CheckBox, IDC_BUTTON_EXCEL, u"Export Excel", 243, 366, 100, 10, WS_TABSTOP, "m_bButtonExcel"},
};

}  // namespace

// The last group ends at 336 + 50 = 386 of 391 units. Groups are placed by absolute numbers, so
// making one taller means moving each row below it and raising this height.
const DialogTemplate kGeneralPageTemplate{u"General", u"General", 380, 391, kControls};
// Nothing refers to this object by name; it exists for its constructor, which runs at load after
// the template above is set up.
const DialogTemplateRegistration kGeneralPageRegistration(kGeneralPageTemplate);
