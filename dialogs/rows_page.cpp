/*
 * Edits the table's colour rules and its grouping column. The rule list is the working copy: a
 * command changes its rows, then StoreRules writes the whole list back into the shared settings,
 * so later readers of the settings see the change at once. The group column is stored as a column
 * position, one less than its index in the combo box, because "(none)" takes index 0.
 * DoDataExchange has to run before the handlers, since it fetches the two widget pointers they
 * use.
 */
#include "dialogs/rows_page.h"

#include <QComboBox>
#include <QTreeWidget>
#include <optional>

#include "core/stored_values.h"
#include "dialogs/color_rule_dlg.h"
#include "dialogs/column_list.h"
#include "platform/int_text.h"
#include "platform/ui/combo_box.h"
#include "resources/rows_page_template.h"

namespace {

constexpr PageControl<CRowsPage> kControls[] = {
    // Moved by the page's own code: the rule list and the group column's list of columns.
    {IDC_RULES, Exchange::None, &TableSettings::m_arrColorRules},
    {IDC_GROUP_COLUMN, Exchange::None, &TableSettings::m_nGroupColumn},
    {IDC_GROUP_COUNT, Exchange::Check, &TableSettings::m_bGroupCount},
};

constexpr char16_t kNoGroup[] = u"(none)";

// The Color Rule dialog over rule; the edited rule's text, or none when the designer cancels.
std::optional<Text> EditInDialog(const TextList& columns, const ColorRule& rule, QWidget* parent) {
    // The same list of choices goes to the dialog, to ValuesOf and to EditedRule, so that what is
    // put in and what is read back refer to the same items.
    const TextList choices = ColumnChoices(columns, rule);
    CColorRuleDlg dialog(choices, parent);
    // Assigns only the RuleDialogValues part of the dialog, which has to be filled before DoModal
    // shows it.
    static_cast<RuleDialogValues&>(dialog) = ValuesOf(rule, choices);
    if (dialog.DoModal() != IDOK) return std::nullopt;
    return EditedRule(dialog, choices, rule).Format();
}

}  // namespace

CRowsPage::CRowsPage(TableSettings& settings) : CTablePage(kRowsPageTemplate, settings) {}

PageControls<CRowsPage> CRowsPage::Controls() { return kControls; }

std::span<const MessageEntry> CRowsPage::GetMessageMap() const {
    // Built inside the member function, where the private handlers can be named, and static
    // because the returned span only points at the array.
    static const MessageEntry kMap[] = {
        OnEvent(IDC_RULE_ADD, ControlEvent::Clicked, &CRowsPage::OnAddRule),
        OnEvent(IDC_RULE_EDIT, ControlEvent::Clicked, &CRowsPage::OnEditRule),
        OnEvent(IDC_RULES, ControlEvent::DoubleClicked, &CRowsPage::OnEditRule),
        OnEvent(IDC_RULE_DELETE, ControlEvent::Clicked, &CRowsPage::OnDeleteRule),
        OnEvent(IDC_RULE_UP, ControlEvent::Clicked, &CRowsPage::OnMoveRuleUp),
        OnEvent(IDC_RULE_DOWN, ControlEvent::Clicked, &CRowsPage::OnMoveRuleDown),
        OnEvent(IDC_GROUP_COLUMN, ControlEvent::SelChange, &CRowsPage::OnSelChangeGroupColumn),
    };
    return kMap;
}

void CRowsPage::DoDataExchange(CDataExchange* pDX) {
    // OnInitDialog relies on both pointers being set by the time its base call returns.
    m_listRules = GetDlgItemAs<QTreeWidget>(IDC_RULES);
    m_comboGroupColumn = GetDlgItemAs<QComboBox>(IDC_GROUP_COLUMN);
    CTablePage::DoDataExchange(pDX);
}

bool CRowsPage::OnInitDialog() {
    CTablePage::OnInitDialog();
    SetUpRuleList(m_listRules, m_settings.m_arrColorRules);
    ShowGroupColumns();
    return true;
}

bool CRowsPage::OnSetActive() {
    ShowGroupColumns();
    return CPropertyPage::OnSetActive();
}

// Replaces the whole array from the list, so the callers need not track which entry was added,
// changed, moved or removed.
void CRowsPage::StoreRules() { m_settings.m_arrColorRules = ReadRuleList(m_listRules); }

// "(none)", then the columns by position; a stored position beyond them stays, as an item of its own.
void CRowsPage::ShowGroupColumns() {
    // The page refills this list on each activation; without clearing it first the items would
    // pile up.
    m_comboGroupColumn->clear();
    ComboAddString(m_comboGroupColumn, kNoGroup);
    for (const Text& column : m_settings.m_arrColumns) ComboAddString(m_comboGroupColumn, ColumnDefinition::Parse(column).Title());
    const int column = m_settings.m_nGroupColumn;
    const int count = int(m_settings.m_arrColumns.size());
    if (column >= count) ComboAddString(m_comboGroupColumn, u"Column " + IntToStr(column + 1) + u", which the list does not hold");
    // With 3 columns, -1 selects item 0, position 0 selects item 1 and position 2 selects item 3.
    // Position 5 has added "Column 6, ..." as item 4, which is count + 1, and selects that.
    m_comboGroupColumn->setCurrentIndex(column < 0 ? 0 : column < count ? column + 1 : count + 1);
}

void CRowsPage::OnSelChangeGroupColumn() {
    const int index = m_comboGroupColumn->currentIndex();
    const int count = int(m_settings.m_arrColumns.size());
    // No selection (-1) and the extra item for a missing column match neither branch, so the
    // stored position survives. With 3 columns, index 3 stores 2 and index 4 changes nothing.
    if (index == 0) m_settings.m_nGroupColumn = kNoGroupColumn;
    else if (index > 0 && index <= count) m_settings.m_nGroupColumn = index - 1;
}

void CRowsPage::OnAddRule() {
    const std::optional<Text> rule = EditInDialog(m_settings.m_arrColumns, ColorRule(), this);
    if (!rule) return;
    // Inserting at the current item count puts the new rule at the end.
    InsertRule(m_listRules, m_listRules->topLevelItemCount(), *rule);
    StoreRules();
}

void CRowsPage::OnEditRule() {
    const int row = SelectedRow(m_listRules);
    if (row < 0) return;
    // Parsed from the list's own row, so the row number need not be matched to the settings array.
    // The dialog is modal, so the row is still the right one when the edited text is set.
    const ColorRule stored = ColorRule::Parse(RuleAt(m_listRules, row));
    const std::optional<Text> rule = EditInDialog(m_settings.m_arrColumns, stored, this);
    if (!rule) return;
    SetRule(m_listRules, row, *rule);
    StoreRules();
}

void CRowsPage::OnDeleteRule() {
    DeleteSelectedRow(m_listRules);
    // Runs whether or not a row was selected, since it just copies what the list now holds.
    StoreRules();
}

void CRowsPage::OnMoveRuleUp() {
    MoveSelectedRowUp(m_listRules);
    // Has to follow the move; stored earlier, the settings would keep the old order.
    StoreRules();
}

void CRowsPage::OnMoveRuleDown() {
    MoveSelectedRowDown(m_listRules);
    StoreRules();
}
