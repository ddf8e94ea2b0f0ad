#include "dialogs/general_page.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QTreeWidget>

#include "core/folder_paths.h"
#include "core/stored_values.h"
#include "dialogs/column_list.h"
#include "dialogs/custom_sql_dlg.h"
#include "dialogs/edit_field_dlg.h"
#include "dialogs/prefix_search.h"
#include "dialogs/tables.h"
#include "platform/ui/combo_box.h"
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
constexpr unsigned kFileSources = Sources({kCsvLocal, kAccessLocal});
constexpr unsigned kLabelSources = Sources({kCsvLocal, kCsvOnline, kAccessLocal, kAjaxJson});
constexpr unsigned kUrlSources = Sources({kCsvOnline, kAjaxJson});
constexpr unsigned kCsvSources = Sources({kCsvLocal, kCsvOnline});
constexpr unsigned kMySqlSources = Sources({kMySql});
constexpr unsigned kAccessSources = Sources({kAccessLocal});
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
    {IDC_TABLE, kAccessSources},
    {IDC_TABLE_LABEL, kAccessSources},
};

constexpr PageControl<CGeneralPage> kControls[] = {
    // Moved by the page's own code: the column list, the table list and the "SQL..." dialog.
    {IDC_COLUMNS, Exchange::None, &CCorvaneExtension::m_arrColumns, &CGeneralPage::m_arrColumns},
    {IDC_TABLE, Exchange::None, &CCorvaneExtension::m_strDbTable, &CGeneralPage::m_strDbTable},
    {IDC_SQL, Exchange::None, &CCorvaneExtension::m_strCustomSql, &CGeneralPage::m_strCustomSql},
    {IDC_DATA_SOURCE, Exchange::ListIndex, &CCorvaneExtension::m_nDataSource, &CGeneralPage::m_nDataSource},
    {IDC_FILENAME, Exchange::Text, &CCorvaneExtension::m_strFileName, &CGeneralPage::m_strFileName},
    {IDC_MYSQL_DATABASE, Exchange::Text, &CCorvaneExtension::m_strMySqlDatabase, &CGeneralPage::m_strMySqlDatabase},
    {IDC_MYSQL_PASSWORD, Exchange::Text, &CCorvaneExtension::m_strMySqlPassword, &CGeneralPage::m_strMySqlPassword},
    {IDC_MYSQL_SERVER, Exchange::Text, &CCorvaneExtension::m_strMySqlServer, &CGeneralPage::m_strMySqlServer},
    {IDC_MYSQL_TABLE, Exchange::Text, &CCorvaneExtension::m_strMySqlTable, &CGeneralPage::m_strMySqlTable},
    {IDC_MYSQL_USER, Exchange::Text, &CCorvaneExtension::m_strMySqlUser, &CGeneralPage::m_strMySqlUser},
    {IDC_URL, Exchange::Text, &CCorvaneExtension::m_strUrl, &CGeneralPage::m_strUrl},
    {IDC_SEPARATOR, Exchange::Text, &CCorvaneExtension::m_strSeparator, &CGeneralPage::m_strSeparator},
    {IDC_MYSQL_FIELDS, Exchange::Text, &CCorvaneExtension::m_strMySqlFields, &CGeneralPage::m_strMySqlFields},
    {IDC_MYSQL_FILTER, Exchange::Text, &CCorvaneExtension::m_strMySqlFilter, &CGeneralPage::m_strMySqlFilter},
    {IDC_LINE_ENDING, Exchange::ListIndex, &CCorvaneExtension::m_nLineEnding, &CGeneralPage::m_nLineEnding},
    {IDC_DETECT_URLS, Exchange::Check, &CCorvaneExtension::m_bDetectUrls, &CGeneralPage::m_bDetectUrls},
    {IDC_URL_TARGET, Exchange::ComboText, &CCorvaneExtension::m_strUrlTarget, &CGeneralPage::m_strUrlTarget},
    {IDC_PAGE_LENGTH, Exchange::Number, &CCorvaneExtension::m_nPageLength, &CGeneralPage::m_nPageLength},
    {IDC_ORDERING, Exchange::Check, &CCorvaneExtension::m_bOrdering, &CGeneralPage::m_bOrdering},
    {IDC_SHOW_INFO, Exchange::Check, &CCorvaneExtension::m_bShowInfo, &CGeneralPage::m_bShowInfo},
    {IDC_PAGING_TYPE, Exchange::ListIndex, &CCorvaneExtension::m_nPagingType, &CGeneralPage::m_nPagingType},
    {IDC_LENGTH_CHANGE, Exchange::Check, &CCorvaneExtension::m_bLengthChange, &CGeneralPage::m_bLengthChange},
    {IDC_SEARCHING, Exchange::Check, &CCorvaneExtension::m_bSearching, &CGeneralPage::m_bSearching},
    {IDC_STATE_SAVE, Exchange::Check, &CCorvaneExtension::m_bStateSave, &CGeneralPage::m_bStateSave},
    {IDC_SELECTABLE_ROWS, Exchange::Check, &CCorvaneExtension::m_bSelectableRows, &CGeneralPage::m_bSelectableRows},
    {IDC_BUTTON_COLVIS, Exchange::Check, &CCorvaneExtension::m_bButtonColVis, &CGeneralPage::m_bButtonColVis},
    {IDC_BUTTON_PRINT, Exchange::Check, &CCorvaneExtension::m_bButtonPrint, &CGeneralPage::m_bButtonPrint},
    {IDC_BUTTON_COPY, Exchange::Check, &CCorvaneExtension::m_bButtonCopy, &CGeneralPage::m_bButtonCopy},
    {IDC_BUTTON_EXCEL, Exchange::Check, &CCorvaneExtension::m_bButtonExcel, &CGeneralPage::m_bButtonExcel},
    {IDC_BUTTON_PDF, Exchange::Check, &CCorvaneExtension::m_bButtonPdf, &CGeneralPage::m_bButtonPdf},
    {IDC_BUTTON_CSV, Exchange::Check, &CCorvaneExtension::m_bButtonCsv, &CGeneralPage::m_bButtonCsv},
    {IDC_NO_WRAP, Exchange::Check, &CCorvaneExtension::m_bNoWrap, &CGeneralPage::m_bNoWrap},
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

CGeneralPage::CGeneralPage() : CTablePage(kGeneralPageTemplate) {}

PageControls<CGeneralPage> CGeneralPage::Controls() { return kControls; }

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
    // The controls with code of their own are the template's; finding them is all they need.
    m_listColumns = GetDlgItemAs<QTreeWidget>(IDC_COLUMNS);
    m_comboTables = GetDlgItemAs<QComboBox>(IDC_TABLE);
    m_spinPageLength = GetDlgItemAs<CSpinButtonCtrl>(IDC_PAGE_LENGTH_SPIN);
    CTablePage::DoDataExchange(pDX);
}

bool CGeneralPage::OnInitDialog() {
    // The template carries no list items; they must be there before the controls load.
    FillCombo(GetDlgItemAs<QComboBox>(IDC_DATA_SOURCE), kDataSources);
    FillCombo(GetDlgItemAs<QComboBox>(IDC_LINE_ENDING), kLineEndings);
    FillCombo(GetDlgItemAs<QComboBox>(IDC_PAGING_TYPE), kPagingTypes);
    FillCombo(GetDlgItemAs<QComboBox>(IDC_URL_TARGET), kUrlTargets);
    CPropertyPage::OnInitDialog();

    ShowSourceControls();
    if (m_nDataSource == kAccessLocal) FillTableList();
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

TextList CGeneralPage::Columns() const { return m_listColumns ? ReadColumnList(m_listColumns) : m_arrColumns; }

void CGeneralPage::ReplaceColumns(const TextList& columns) {
    m_arrColumns = columns;
    if (m_listColumns) SetUpColumnList(m_listColumns, columns);
}

void CGeneralPage::ShowSourceControls() {
    const unsigned source = m_nDataSource >= 0 && m_nDataSource < 32 ? 1u << m_nDataSource : 0;
    for (const SourceControl& control : kSourceControls) ShowDlgItem(control.id, control.shownFor & source);
    const bool url = m_nDataSource == kCsvOnline || m_nDataSource == kAjaxJson;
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
    if (m_nDataSource == kAccessLocal) FillTableList();
}

void CGeneralPage::OnBrowse() {
    const bool access = m_nDataSource == kAccessLocal;
    CFileDialog dialog(true, access ? u"mdb" : u"csv", access ? u"*.mdb" : u"*.csv",
                       OFN_HIDEREADONLY | OFN_NOVALIDATE,
                       access ? u"MS Access Database (*.mdb)|*.mdb|All files (*.*)|*.*||"
                              : u"CSV (*.csv)|*.csv|All files (*.*)|*.*||",
                       this);
    if (dialog.DoModal() != IDOK) return;
    UpdateData(true);
    m_strFileName = dialog.GetPathName();
    UpdateData(false);
    if (m_nDataSource == kAccessLocal) FillTableList();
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
    InsertRow(m_listColumns, m_listColumns->topLevelItemCount(), CellsOf(EditedDefinition(dialog)));
}

void CGeneralPage::OnEditColumn() {
    const int row = SelectedRow(m_listColumns);
    if (row < 0) return;
    CEditFieldDlg dialog(this);
    static_cast<EditFieldValues&>(dialog) = ValuesOf(DefinitionOf(RowCells(m_listColumns, row)));
    if (dialog.DoModal() == IDOK) SetRowCells(m_listColumns, row, CellsOf(EditedDefinition(dialog)));
}

void CGeneralPage::OnDeleteColumn() { DeleteSelectedRow(m_listColumns); }

void CGeneralPage::OnMoveColumnUp() { MoveSelectedRowUp(m_listColumns); }

void CGeneralPage::OnMoveColumnDown() { MoveSelectedRowDown(m_listColumns); }
