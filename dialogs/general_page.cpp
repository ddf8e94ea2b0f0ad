#include "dialogs/general_page.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QTreeWidget>

#include "core/helpers.h"
#include "dialogs/column_list.h"
#include "dialogs/custom_sql_dlg.h"
#include "dialogs/edit_field_dlg.h"
#include "dialogs/help_document.h"
#include "dialogs/prefix_search.h"
#include "dialogs/tables.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/spin_button.h"
#include "resources/general_page_template.h"

namespace {

constexpr const char16_t* kDataSources[] = {u"CSV (local)", u"CSV (online)", u"MySQL (online)",
                                            u"MS Access Database (local)", u"Ajax / JSON"};
constexpr const char16_t* kLineEndings[] = {u"End of Line", u"Carriage Return", u"Line Feed"};
constexpr const char16_t* kPagingTypes[] = {u"none", u"numbers", u"simple", u"simple numbers", u"full",
                                            u"full numbers", u"first last numbers"};
constexpr const char16_t* kUrlTargets[] = {u"_blank", u"_parent", u"_self", u"_top"};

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
constexpr unsigned kFileSources = Sources({kSourceCsvLocal, kSourceAccess});
constexpr unsigned kLabelSources = Sources({kSourceCsvLocal, kSourceCsvOnline, kSourceAccess, kSourceAjax});
constexpr unsigned kUrlSources = Sources({kSourceCsvOnline, kSourceAjax});
constexpr unsigned kCsvSources = Sources({kSourceCsvLocal, kSourceCsvOnline});
constexpr unsigned kMySqlSources = Sources({kSourceMySql});
constexpr unsigned kAccessSources = Sources({kSourceAccess});
constexpr SourceControl kSourceControls[] = {
    {IDC_FILENAME, kFileSources},
    {IDC_BROWSE, kFileSources},
    {IDC_SOURCE_LABEL, kLabelSources},
    {IDC_URL, kUrlSources},
    {IDC_LINE_ENDING, Sources({kSourceCsvOnline})},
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
    {IDC_TABLE, kAccessSources},
    {IDC_TABLE_LABEL, kAccessSources},
};

constexpr int kPageLengthMin = 0;
constexpr int kPageLengthMax = 99;

template <std::size_t N>
void FillCombo(QComboBox* combo, const char16_t* const (&items)[N]) {
    for (const char16_t* item : items) ComboAddString(combo, item);
}

// A cue text that shows only while the edit is empty and does not have the focus.
class CueBanner : public QObject {
public:
    CueBanner(QLineEdit* edit, const QString& text) : QObject(edit), m_text(text) {
        edit->setPlaceholderText(edit->hasFocus() ? QString() : m_text);
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* edit = static_cast<QLineEdit*>(watched);
        if (event->type() == QEvent::FocusIn) edit->setPlaceholderText(QString());
        if (event->type() == QEvent::FocusOut) edit->setPlaceholderText(m_text);
        return false;
    }

private:
    QString m_text;
};

}  // namespace

CGeneralPage::CGeneralPage() : CPropertyPage(kGeneralPageTemplate) {}

std::span<const MessageEntry> CGeneralPage::GetMessageMap() const {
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
    CPropertyPage::DoDataExchange(pDX);
    m_listColumns = GetDlgItemAs<QTreeWidget>(IDC_COLUMNS);
    m_comboTables = GetDlgItemAs<QComboBox>(IDC_TABLE);
    DDX_CBIndex(pDX, IDC_DATA_SOURCE, m_nDataSource);
    DDX_Text(pDX, IDC_FILENAME, m_strFileName);
    DDX_Text(pDX, IDC_MYSQL_DATABASE, m_strMySqlDatabase);
    DDX_Text(pDX, IDC_MYSQL_PASSWORD, m_strMySqlPassword);
    DDX_Text(pDX, IDC_MYSQL_SERVER, m_strMySqlServer);
    DDX_Text(pDX, IDC_MYSQL_TABLE, m_strMySqlTable);
    DDX_Text(pDX, IDC_MYSQL_USER, m_strMySqlUser);
    DDX_Text(pDX, IDC_URL, m_strUrl);
    DDX_Text(pDX, IDC_SEPARATOR, m_strSeparator);
    DDX_Text(pDX, IDC_MYSQL_FIELDS, m_strMySqlFields);
    DDX_Text(pDX, IDC_MYSQL_FILTER, m_strMySqlFilter);
    DDX_CBIndex(pDX, IDC_LINE_ENDING, m_nLineEnding);
    DDX_Check(pDX, IDC_DETECT_URLS, m_bDetectUrls);
    DDX_CBString(pDX, IDC_URL_TARGET, m_strUrlTarget);
    DDX_Text(pDX, IDC_PAGE_LENGTH, m_nPageLength);
    m_spinPageLength = GetDlgItemAs<CSpinButtonCtrl>(IDC_PAGE_LENGTH_SPIN);
    DDX_Check(pDX, IDC_ORDERING, m_bOrdering);
    DDX_Check(pDX, IDC_SHOW_INFO, m_bShowInfo);
    DDX_CBIndex(pDX, IDC_PAGING_TYPE, m_nPagingType);
    DDX_Check(pDX, IDC_LENGTH_CHANGE, m_bLengthChange);
    DDX_Check(pDX, IDC_SEARCHING, m_bSearching);
    DDX_Check(pDX, IDC_STATE_SAVE, m_bStateSave);
    DDX_Check(pDX, IDC_SELECTABLE_ROWS, m_bSelectableRows);
    DDX_Check(pDX, IDC_BUTTON_COLVIS, m_bButtonColVis);
    DDX_Check(pDX, IDC_BUTTON_PRINT, m_bButtonPrint);
    DDX_Check(pDX, IDC_BUTTON_COPY, m_bButtonCopy);
    DDX_Check(pDX, IDC_BUTTON_EXCEL, m_bButtonExcel);
    DDX_Check(pDX, IDC_BUTTON_PDF, m_bButtonPdf);
    DDX_Check(pDX, IDC_BUTTON_CSV, m_bButtonCsv);
    DDX_Check(pDX, IDC_NO_WRAP, m_bNoWrap);
}

bool CGeneralPage::OnInitDialog() {
    // The template carries no list items; they must be there before the controls load.
    FillCombo(GetDlgItemAs<QComboBox>(IDC_DATA_SOURCE), kDataSources);
    FillCombo(GetDlgItemAs<QComboBox>(IDC_LINE_ENDING), kLineEndings);
    FillCombo(GetDlgItemAs<QComboBox>(IDC_PAGING_TYPE), kPagingTypes);
    FillCombo(GetDlgItemAs<QComboBox>(IDC_URL_TARGET), kUrlTargets);
    CPropertyPage::OnInitDialog();

    ShowSourceControls();
    if (m_nDataSource == kSourceAccess) FillTableList();
    if (m_spinPageLength) m_spinPageLength->SetRange(kPageLengthMin, kPageLengthMax);
    for (int id : {IDC_MYSQL_FIELDS, IDC_MYSQL_FILTER})
        if (auto* edit = GetDlgItemAs<QLineEdit>(id)) new CueBanner(edit, QStringLiteral("(Optional)"));
    SetUpColumnList(m_listColumns, m_arrColumns);
    return true;
}

void CGeneralPage::OnOK() {
    m_arrColumns = ReadColumnList(m_listColumns);
    CPropertyPage::OnOK();
}

bool CGeneralPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header && header->code == PSN_HELP) ShowHelpDocument();
    return CPropertyPage::OnNotify(wParam, lParam, pResult);
}

void CGeneralPage::ShowSourceControls() {
    const unsigned source = m_nDataSource >= 0 && m_nDataSource < 32 ? 1u << m_nDataSource : 0;
    for (const SourceControl& control : kSourceControls) ShowDlgItem(control.id, control.shownFor & source);
    const bool url = m_nDataSource == kSourceCsvOnline || m_nDataSource == kSourceAjax;
    SetDlgItemText(IDC_SOURCE_LABEL, url ? u"URL:" : u"Filename:");
}

void CGeneralPage::FillTableList() {
    m_comboTables->clear();
    if (m_strFileName.empty() || !PathExists(m_strFileName, 0)) return;
    const TextList names = ListAccessTables(m_strFileName);
    for (const Text& name : names) ComboAddString(m_comboTables, name);
    int selected = FindPrefixWrapped(names, m_strDbTable);
    if (selected < 0 && !names.empty()) selected = 0;
    m_comboTables->setCurrentIndex(selected);
}

void CGeneralPage::OnSelchangeDataSource() {
    UpdateData(true);
    ShowSourceControls();
    if (m_nDataSource == kSourceAccess) FillTableList();
}

void CGeneralPage::OnBrowse() {
    const bool access = m_nDataSource == kSourceAccess;
    CFileDialog dialog(true, access ? u"mdb" : u"csv", access ? u"*.mdb" : u"*.csv",
                       OFN_HIDEREADONLY | OFN_NOVALIDATE,
                       access ? u"MS Access Database (*.mdb)|*.mdb|All files (*.*)|*.*||"
                              : u"CSV (*.csv)|*.csv|All files (*.*)|*.*||",
                       this);
    if (dialog.DoModal() != IDOK) return;
    UpdateData(true);
    m_strFileName = dialog.GetPathName();
    UpdateData(false);
    if (m_nDataSource == kSourceAccess) FillTableList();
}

void CGeneralPage::OnSelchangeTable() {
    if (m_comboTables->currentIndex() >= 0) m_strDbTable = ComboGetLBText(m_comboTables, m_comboTables->currentIndex());
}

void CGeneralPage::OnCustomSql() {
    CCustomSqlDlg dialog;
    dialog.m_strSql = m_strCustomSql;
    if (dialog.DoModal() == IDOK) m_strCustomSql = dialog.m_strSql;
}

void CGeneralPage::OnAddColumn() {
    CEditFieldDlg dialog(this);
    if (dialog.DoModal() != IDOK) return;
    InsertRow(m_listColumns, m_listColumns->topLevelItemCount(), FieldToCells(dialog));
}

void CGeneralPage::OnEditColumn() {
    const int row = SelectedRow(m_listColumns);
    if (row < 0) return;
    CEditFieldDlg dialog(this);
    static_cast<ColumnField&>(dialog) = CellsToField(RowCells(m_listColumns, row));
    if (dialog.DoModal() == IDOK) SetRowCells(m_listColumns, row, FieldToCells(dialog));
}

void CGeneralPage::OnDeleteColumn() { DeleteSelectedRow(m_listColumns); }

void CGeneralPage::OnMoveColumnUp() { MoveSelectedRowUp(m_listColumns); }

void CGeneralPage::OnMoveColumnDown() { MoveSelectedRowDown(m_listColumns); }
