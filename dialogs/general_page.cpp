/*
 * Edits the data source, the columns and the table options in the settings value that the sheet's
 * pages share. Plain controls move through the table of controls and the base page's exchange; the
 * column list, the table list and the SQL statement are moved by handlers that write m_settings
 * directly. A change of source exchanges the controls first, then shows controls by bit mask and
 * refills the table list. After each column edit the list is read back into m_settings, and the
 * two are compared again when the page comes to the front or OK is pressed.
 */
#include "dialogs/general_page.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QTreeWidget>
#include <optional>

#include "core/data_sources.h"
#include "core/folder_paths.h"
#include "core/stored_values.h"
#include "dialogs/column_list.h"
#include "dialogs/custom_sql_dlg.h"
#include "dialogs/edit_field_dlg.h"
#include "dialogs/prefix_search.h"
#include "dialogs/sheet_list.h"
#include "dialogs/tables.h"
#include "platform/message_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/spin_button.h"
#include "resources/general_page_template.h"

namespace {

// Only suggestions: the combo box exchanges its text, so a target outside this list is kept as
// well.
constexpr const char* kUrlTargets[] = {"_blank", "_parent", "_self", "_top"};

// Packs source numbers into a mask, one bit each: Sources({0, 2}) is 1 | 4 = 5. A number must be
// from 0 to 31; in a constexpr variable a larger or negative one stops the build.
constexpr unsigned Sources(std::initializer_list<int> sources) {
    unsigned mask = 0;
    for (int source : sources) mask |= 1u << source;
    return mask;
}

struct SourceControl {
    int id;
    unsigned shownFor;  // bit n: shown for data source n
};

// Which data-source controls each source shows, in the order they are switched.
constexpr unsigned kFileSources = Sources({kCsvLocal, kAccessLocal, kSpreadsheetLocal});
// The union of the file and URL sources, because both kinds share this one label;
// ShowSourceControls sets its text.
constexpr unsigned kLabelSources = Sources({kCsvLocal, kCsvOnline, kAccessLocal, kAjaxJson, kSpreadsheetLocal});
constexpr unsigned kUrlSources = Sources({kCsvOnline, kAjaxJson});
constexpr unsigned kCsvSources = Sources({kCsvLocal, kCsvOnline});
constexpr unsigned kMySqlSources = Sources({kMySql});
constexpr unsigned kTableListSources = Sources({kAccessLocal, kSpreadsheetLocal});
// ShowSourceControls walks every row on each change, so a control missing here is neither shown
// nor hidden by it. A new source needs its bit in each mask whose controls it uses.
constexpr SourceControl kSourceControls[] = {
    {IDC_FILENAME, kFileSources},
    {IDC_BROWSE, kFileSources},
    {IDC_SOURCE_LABEL, kLabelSources},
    {IDC_URL, kUrlSources},
    {IDC_LINE_ENDING, Sources({kCsvOnline})},
    {IDC_SEPARATOR, kCsvSources},
    {IDC_SEPARATOR_LABEL, kCsvSources},
    {IDC_MYSQL_SERVER, kMySqlSources},
    {IDC_MYSQL_DATABASE, kMySqlSources},
    {IDC_MYSQL_USER, kMySqlSources},
    {IDC_MYSQL_PASSWORD, kMySqlSources},
    {IDC_MYSQL_TABLE, kMySqlSources},
    {IDC_MYSQL_FIELDS, kMySqlSources},
    {IDC_MYSQL_FILTER, kMySqlSources},
    {IDC_SQL, kMySqlSources},
    {IDC_MYSQL_SERVER_LABEL, kMySqlSources},
    {IDC_MYSQL_DATABASE_LABEL, kMySqlSources},
    {IDC_MYSQL_USER_LABEL, kMySqlSources},
    {IDC_MYSQL_PASSWORD_LABEL, kMySqlSources},
    {IDC_MYSQL_TABLE_LABEL, kMySqlSources},
    {IDC_MYSQL_FIELDS_LABEL, kMySqlSources},
    {IDC_MYSQL_FILTER_LABEL, kMySqlSources},
    {IDC_TABLE, kTableListSources},
    {IDC_TABLE_LABEL, kTableListSources},
};

// The files Browse offers for each file source; the first for any other.
struct BrowsedFile {
    int source;
    const char16_t* extension;
    const char16_t* pattern;
    const char16_t* filter;
};
constexpr BrowsedFile kBrowsedFiles[] = {
    {kCsvLocal, u"csv", u"*.csv", u"CSV (*.csv)|*.csv|All files (*.*)|*.*||"},
    {kAccessLocal, u"mdb", u"*.mdb", u"MS Access Database (*.mdb)|*.mdb|All files (*.*)|*.*||"},
    {kSpreadsheetLocal, u"xlsx", u"*.xlsx;*.ods", u"Spreadsheet (*.xlsx;*.ods)|*.xlsx;*.ods|All files (*.*)|*.*||"},
};

// The reference points into the constant table and so stays valid.
const BrowsedFile& BrowsedFileOf(int source) {
    for (const BrowsedFile& file : kBrowsedFiles)
        if (file.source == source) return file;
    return kBrowsedFiles[0];
}

// The sources whose file holds several tables: how the list is labelled, filled (each
// lister shows its own errors) and preselected from the stored name. A stored name the
// file does not hold shows the first item, or says so in a box when the table would
// publish nothing by it.
struct TableListing {
    int source;
    const char16_t* label;
    TextList (*list)(const Text& fileName);
    // Gives an index into names, or a negative number when nothing matches; FillTableList then
    // decides between the first item and the box.
    int (*preselect)(const TextList& names, const Text& stored);
    Text (*missing)(const Text& fileName, const Text& stored);  // the box's text, or null
};
constexpr TableListing kTableListings[] = {
    {kAccessLocal, u"Table:", ListAccessTables, FindPrefixWrapped, nullptr},
    {kSpreadsheetLocal, u"Sheet:", ListSheetNames, FindSheet, MissingSheetText},
};

// Null means that the source has no list of tables, which callers must test for.
const TableListing* TableListingOf(int source) {
    for (const TableListing& listing : kTableListings)
        if (listing.source == source) return &listing;
    return nullptr;
}

// The order of rows is the order of exchange. A ListIndex row stores the item's position, so its
// labels must stay in the order of their numbers; StoredLabels checks this at build time. A row
// whose exchange does not fit the member's type stops the build too.
constexpr PageControl<CGeneralPage> kControls[] = {
    // Moved by the page's own code: the column list, the table list and the "SQL..." dialog.
    {IDC_COLUMNS, Exchange::None, &TableSettings::m_arrColumns},
    {IDC_TABLE, Exchange::None, &TableSettings::m_strDbTable},
    {IDC_SQL, Exchange::None, &TableSettings::m_strCustomSql},
    {IDC_DATA_SOURCE, Exchange::ListIndex, &TableSettings::m_nDataSource, StoredLabels<kDataSources>},
    {IDC_FILENAME, Exchange::Text, &TableSettings::m_strFileName},
    {IDC_MYSQL_DATABASE, Exchange::Text, &TableSettings::m_strMySqlDatabase},
    {IDC_MYSQL_PASSWORD, Exchange::Text, &TableSettings::m_strMySqlPassword},
    {IDC_MYSQL_SERVER, Exchange::Text, &TableSettings::m_strMySqlServer},
    {IDC_MYSQL_TABLE, Exchange::Text, &TableSettings::m_strMySqlTable},
    {IDC_MYSQL_USER, Exchange::Text, &TableSettings::m_strMySqlUser},
    {IDC_URL, Exchange::Text, &TableSettings::m_strUrl},
    {IDC_SEPARATOR, Exchange::Text, &TableSettings::m_strSeparator},
    {IDC_MYSQL_FIELDS, Exchange::Text, &TableSettings::m_strMySqlFields},
    {IDC_MYSQL_FILTER, Exchange::Text, &TableSettings::m_strMySqlFilter},
    {IDC_LINE_ENDING, Exchange::ListIndex, &TableSettings::m_nLineEnding, StoredLabels<kLineEndingLabels>},
    {IDC_DETECT_URLS, Exchange::Check, &TableSettings::m_bDetectUrls},
    {IDC_URL_TARGET, Exchange::ComboText, &TableSettings::m_strUrlTarget, SuggestedTexts<kUrlTargets>},
    {IDC_PAGE_LENGTH, Exchange::Number, &TableSettings::m_nPageLength},
    {IDC_ORDERING, Exchange::Check, &TableSettings::m_bOrdering},
    {IDC_SHOW_INFO, Exchange::Check, &TableSettings::m_bShowInfo},
    {IDC_PAGING_TYPE, Exchange::ListIndex, &TableSettings::m_nPagingType, StoredLabels<kPagingTypeLabels>},
    {IDC_LENGTH_CHANGE, Exchange::Check, &TableSettings::m_bLengthChange},
    {IDC_SEARCHING, Exchange::Check, &TableSettings::m_bSearching},
    {IDC_STATE_SAVE, Exchange::Check, &TableSettings::m_bStateSave},
    {IDC_SELECTABLE_ROWS, Exchange::Check, &TableSettings::m_bSelectableRows},
    {IDC_BUTTON_COLVIS, Exchange::Check, &TableSettings::m_bButtonColVis},
    {IDC_BUTTON_PRINT, Exchange::Check, &TableSettings::m_bButtonPrint},
    {IDC_BUTTON_COPY, Exchange::Check, &TableSettings::m_bButtonCopy},
    {IDC_BUTTON_EXCEL, Exchange::Check, &TableSettings::m_bButtonExcel},
    {IDC_BUTTON_PDF, Exchange::Check, &TableSettings::m_bButtonPdf},
    {IDC_BUTTON_CSV, Exchange::Check, &TableSettings::m_bButtonCsv},
    {IDC_NO_WRAP, Exchange::Check, &TableSettings::m_bNoWrap},
};

// These limits are given to the spin button alone; the Number exchange of the edit does not refer
// to them.
constexpr int kPageLengthMin = 0;
constexpr int kPageLengthMax = 99;

// A cue text that shows only while the edit is empty and does not have the focus.
class CueBanner : public QObject {
public:
    // The edit is the parent, so it deletes the banner with itself. Focus is tested here because
    // an edit that already has it sends no FocusIn, and the cue would otherwise stay visible until
    // the next change of focus.
    CueBanner(QLineEdit* edit, const QString& text) : QObject(edit), m_text(text) {
        edit->setPlaceholderText(edit->hasFocus() ? QString() : m_text);
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* edit = static_cast<QLineEdit*>(watched);
        if (event->type() == QEvent::FocusIn) edit->setPlaceholderText(QString());
        if (event->type() == QEvent::FocusOut) edit->setPlaceholderText(m_text);
        // False passes the event on, so the edit still handles its own focus change.
        return false;
    }

private:
    QString m_text;
};

// The Edit Field dialog over values; the edited column's cells, or none when the designer cancels.
std::optional<ColumnCells> EditInDialog(const EditFieldValues& values, QWidget* parent) {
    CEditFieldDlg dialog(parent);
    // The cast assigns only the EditFieldValues part, leaving the dialog part of the object alone.
    // The values must be in place before DoModal, whose first exchange shows them.
    static_cast<EditFieldValues&>(dialog) = values;
    if (dialog.DoModal() != IDOK) return std::nullopt;
    return CellsOf(EditedDefinition(dialog));
}

}  // namespace

CGeneralPage::CGeneralPage(TableSettings& settings) : CTablePage(kGeneralPageTemplate, settings) {}

PageControls<CGeneralPage> CGeneralPage::Controls() { return kControls; }

std::span<const MessageEntry> CGeneralPage::GetMessageMap() const {
    // The Edit button and a double click in the list share one handler, so both follow the same
    // path.
    static const MessageEntry kMap[] = {
        OnEvent(IDC_DATA_SOURCE, ControlEvent::SelChange, &CGeneralPage::OnSelchangeDataSource),
        OnEvent(IDC_BROWSE, ControlEvent::Clicked, &CGeneralPage::OnBrowse),
        OnEvent(IDC_TABLE, ControlEvent::SelChange, &CGeneralPage::OnSelchangeTable),
        OnEvent(IDC_SQL, ControlEvent::Clicked, &CGeneralPage::OnCustomSql),
        OnEvent(IDC_COLUMN_ADD, ControlEvent::Clicked, &CGeneralPage::OnAddColumn),
        OnEvent(IDC_COLUMN_EDIT, ControlEvent::Clicked, &CGeneralPage::OnEditColumn),
        OnEvent(IDC_COLUMNS, ControlEvent::DoubleClicked, &CGeneralPage::OnEditColumn),
        OnEvent(IDC_COLUMN_DELETE, ControlEvent::Clicked, &CGeneralPage::OnDeleteColumn),
        OnEvent(IDC_COLUMN_UP, ControlEvent::Clicked, &CGeneralPage::OnMoveColumnUp),
        OnEvent(IDC_COLUMN_DOWN, ControlEvent::Clicked, &CGeneralPage::OnMoveColumnDown),
    };
    return kMap;
}

void CGeneralPage::DoDataExchange(CDataExchange* pDX) {
    // The controls with code of their own are the template's; finding them is all they need.
    m_listColumns = GetDlgItemAs<QTreeWidget>(IDC_COLUMNS);
    // Looked up on each exchange, in either direction, before the base class moves the plain
    // controls.
    m_comboTables = GetDlgItemAs<QComboBox>(IDC_TABLE);
    m_spinPageLength = GetDlgItemAs<CSpinButtonCtrl>(IDC_PAGE_LENGTH_SPIN);
    CTablePage::DoDataExchange(pDX);
}

bool CGeneralPage::OnInitDialog() {
    // Must come first: the steps below use the control pointers set in DoDataExchange and the
    // source number, and FillTableList and the column helpers take their pointers without a null
    // test.
    CTablePage::OnInitDialog();

    ShowSourceControls();
    FillTableList();
    if (m_spinPageLength) m_spinPageLength->SetRange(kPageLengthMin, kPageLengthMax);
    for (int id : {IDC_MYSQL_FIELDS, IDC_MYSQL_FILTER})
        if (auto* edit = GetDlgItemAs<QLineEdit>(id)) new CueBanner(edit, QStringLiteral("(Optional)"));
    SetUpColumnList(m_listColumns, m_settings.m_arrColumns);
    // Writes the columns back in the list's own form at once, so a mere difference in form does
    // not look like a change made by another page.
    StoreColumns();
    return true;
}

bool CGeneralPage::OnSetActive() {
    ShowColumns();
    return CPropertyPage::OnSetActive();
}

void CGeneralPage::OnOK() {
    // Covers OK pressed on another page that replaced the columns while this one was behind it:
    // the list catches up, and the settings end in the form the list writes.
    ShowColumns();
    CPropertyPage::OnOK();
}

// The settings hold the columns as the list writes them, so that they differ only when
// another page has replaced them.
void CGeneralPage::StoreColumns() { m_settings.m_arrColumns = ReadColumnList(m_listColumns); }

void CGeneralPage::ShowColumns() {
    // The list is rebuilt only when it differs from the settings. The settings win here, which is
    // why every handler that changes the list must call StoreColumns; without that, the next
    // activation would undo the change.
    if (ReadColumnList(m_listColumns) != m_settings.m_arrColumns)
        SetUpColumnList(m_listColumns, m_settings.m_arrColumns);
    StoreColumns();
}

void CGeneralPage::ShowSourceControls() {
    const int dataSource = m_settings.m_nDataSource;
    // Source 3 gives 1 << 3 = 8. A shift by a negative number or by 32 and more is undefined, so
    // such a number gives the mask 0, which hides every control in the table.
    const unsigned source = dataSource >= 0 && dataSource < 32 ? 1u << dataSource : 0;
    for (const SourceControl& control : kSourceControls) ShowDlgItem(control.id, control.shownFor & source);
    SetDlgItemText(IDC_SOURCE_LABEL, kUrlSources & source ? u"URL:" : u"Filename:");
    if (const TableListing* listing = TableListingOf(dataSource)) SetDlgItemText(IDC_TABLE_LABEL, listing->label);
}

// For a source without a list of tables, nothing.
void CGeneralPage::FillTableList() {
    const TableListing* listing = TableListingOf(m_settings.m_nDataSource);
    if (!listing) return;
    // Cleared before the file is tested, so that names from an earlier file do not remain when the
    // new name is empty or its path does not exist. The stored table name is left as it is.
    m_comboTables->clear();
    if (m_settings.m_strFileName.empty() || !PathExists(m_settings.m_strFileName, 0)) return;
    const TextList names = listing->list(m_settings.m_strFileName);
    for (const Text& name : names) ComboAddString(m_comboTables, name);
    int selected = listing->preselect(names, m_settings.m_strDbTable);
    // With items A and B and stored name C, a source without a missing function selects A, index
    // 0. One with it shows the box and keeps the negative index. An empty stored name selects the
    // first item in both cases, and an empty list selects nothing.
    if (selected < 0 && !names.empty()) {
        if (m_settings.m_strDbTable.empty() || !listing->missing) selected = 0;
        else ShowMessageBox(listing->missing(m_settings.m_strFileName, m_settings.m_strDbTable), MB_ICONEXCLAMATION);
    }
    // Needed even for -1: Qt makes the first item added to an empty drop-down list current, so
    // without this call a missing name would appear as the first item.
    m_comboTables->setCurrentIndex(selected);
}

void CGeneralPage::OnSelchangeDataSource() {
    // Brings the newly selected index into m_nDataSource, which both calls below read.
    UpdateData(true);
    ShowSourceControls();
    FillTableList();
}

void CGeneralPage::OnBrowse() {
    const BrowsedFile& file = BrowsedFileOf(m_settings.m_nDataSource);
    CFileDialog dialog(true, file.extension, file.pattern, OFN_HIDEREADONLY | OFN_NOVALIDATE, file.filter, this);
    if (dialog.DoModal() != IDOK) return;
    // Stores what the user has typed in the other controls, since UpdateData(false) below would
    // overwrite it with older settings. The chosen path is assigned after this call, or the old
    // text of the filename edit would replace it.
    UpdateData(true);
    m_settings.m_strFileName = dialog.GetPathName();
    UpdateData(false);
    FillTableList();
}

void CGeneralPage::OnSelchangeTable() {
    const int index = m_comboTables->currentIndex();
    // An index of -1, no selection, keeps the stored name.
    if (index >= 0) m_settings.m_strDbTable = ComboGetLBText(m_comboTables, index);
}

void CGeneralPage::OnCustomSql() {
    CCustomSqlDlg dialog;
    // The dialog works on its own copy, so Cancel leaves the statement unchanged.
    dialog.m_strSql = m_settings.m_strCustomSql;
    if (dialog.DoModal() == IDOK) m_settings.m_strCustomSql = dialog.m_strSql;
}

void CGeneralPage::OnAddColumn() {
    const std::optional<ColumnCells> cells = EditInDialog(EditFieldValues(), this);
    if (!cells) return;
    // The item count is the index past the last row: with three rows the new one goes in at 3, the
    // end.
    InsertRow(m_listColumns, m_listColumns->topLevelItemCount(), *cells);
    StoreColumns();
}

void CGeneralPage::OnEditColumn() {
    const int row = SelectedRow(m_listColumns);
    if (row < 0) return;
    // The row's cells become a definition and then dialog values; EditInDialog turns the result
    // back into cells for the same row. The dialog is modal, so the row number still holds when it
    // closes.
    const std::optional<ColumnCells> cells = EditInDialog(ValuesOf(DefinitionOf(RowCells(m_listColumns, row))), this);
    if (!cells) return;
    SetRowCells(m_listColumns, row, *cells);
    StoreColumns();
}

void CGeneralPage::OnDeleteColumn() {
    DeleteSelectedRow(m_listColumns);
    // Runs whether or not a row was deleted; rereading an unchanged list stores the same columns
    // again.
    StoreColumns();
}

void CGeneralPage::OnMoveColumnUp() {
    // The row moves in the list first, and StoreColumns then takes the new order from it.
    MoveSelectedRowUp(m_listColumns);
    StoreColumns();
}

void CGeneralPage::OnMoveColumnDown() {
    MoveSelectedRowDown(m_listColumns);
    StoreColumns();
}
