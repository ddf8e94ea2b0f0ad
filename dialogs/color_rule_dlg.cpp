/*
 * Lets the user edit one colour rule through the value members inherited from RuleDialogValues,
 * which the data exchange moves to and from the controls. The column, test and scope travel as
 * list positions, so each combo box must be filled in the same order as the table that later turns
 * the position back into a value. The chosen test decides which value boxes are enabled and which
 * characters they may hold.
 */
#include "dialogs/color_rule_dlg.h"

#include <QComboBox>
#include <iterator>

#include "platform/message_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/message_box_window.h"
#include "resources/color_rule_template.h"

namespace {

// What the two colour buttons' popups offer for no colour.
constexpr char16_t kNoColor[] = u"none";

// The assertion below compares the counts only, so a reordering of kRuleScopes has to be repeated
// here by hand.
constexpr const char16_t* kScopeLabels[] = {u"the cell", u"the whole row"};  // in kRuleScopes' order
static_assert(std::size(kScopeLabels) == std::size(kRuleScopes));

// A value is one field of the stored rule, and a range's low end is cut at its first ";".
void CheckValue(CDataExchange* pDX, int id, const Text& value, std::u16string_view refused) {
    // Each character of refused counts by itself: u"|;" refuses a value holding either one.
    if (value.find_first_of(refused) == Text::npos) return;
    pDX->PrepareEditCtrl(id);
    AfxMessageBox(u"A value cannot hold " + Text(refused.size() > 1 ? u"\"|\" or \";\"" : u"\"|\"") + u".",
                  MB_OK | unsigned(MB_ICONEXCLAMATION));
    pDX->Fail();
}

}  // namespace

CColorRuleDlg::CColorRuleDlg(TextList choices, QWidget* parent)
    : CDialog(kColorRuleTemplate, parent), m_choices(std::move(choices)) {}

std::span<const MessageEntry> CColorRuleDlg::GetMessageMap() const {
    static const MessageEntry kMap[] = {
        OnEvent(IDC_RULE_TEST, ControlEvent::SelChange, &CColorRuleDlg::OnSelChangeTest),
    };
    return kMap;
}

// The lists are filled before the base call, since its exchange selects by position and an empty
// list has nothing to select. The "none" labels wait until that exchange has attached the pickers,
// and EnableValues needs the final m_nTest.
bool CColorRuleDlg::OnInitDialog() {
    for (const Text& label : ColumnChoiceLabels(m_choices)) ComboAddString(GetDlgItemAs<QComboBox>(IDC_RULE_COLUMN), label);
    for (const FieldName<RuleTest>& test : kRuleTests) ComboAddString(GetDlgItemAs<QComboBox>(IDC_RULE_TEST), TestLabel(test.value));
    for (const char16_t* label : kScopeLabels) ComboAddString(GetDlgItemAs<QComboBox>(IDC_RULE_SCOPE), label);
    const bool result = CDialog::OnInitDialog();
    m_textColor.SetDefaultLabel(kNoColor);
    m_backgroundColor.SetDefaultLabel(kNoColor);
    EnableValues();
    return result;
}

void CColorRuleDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_RULE_TEXT, m_textColor);
    DDX_Control(pDX, IDC_RULE_BACKGROUND, m_backgroundColor);
    DDX_CBIndex(pDX, IDC_RULE_COLUMN, m_nColumn);
    DDX_CBIndex(pDX, IDC_RULE_TEST, m_nTest);
    DDX_Text(pDX, IDC_RULE_VALUE, m_strValue);
    DDX_Text(pDX, IDC_RULE_HIGH, m_strHigh);
    // Checks run only on the way out, after m_nTest has been read, because the test sets the rule:
    // "5;6" is accepted for equals but refused as the low end of a range.
    if (pDX->m_bSaveAndValidate) {
        const bool range = TestAtIndex(m_nTest) == RuleTest::kBetween;
        CheckValue(pDX, IDC_RULE_VALUE, m_strValue, range ? u"|;" : u"|");
        if (range) CheckValue(pDX, IDC_RULE_HIGH, m_strHigh, u"|");
    }
    DDX_PickerColor(pDX, IDC_RULE_TEXT, m_clrText);
    DDX_PickerColor(pDX, IDC_RULE_BACKGROUND, m_clrBackground);
    DDX_Check(pDX, IDC_RULE_BOLD, m_bBold);
    DDX_CBIndex(pDX, IDC_RULE_SCOPE, m_nScope);
}

void CColorRuleDlg::OnSelChangeTest() {
    // Fetches the test alone; a full exchange would run the value checks while the user is still
    // choosing.
    m_nTest = GetDlgItemAs<QComboBox>(IDC_RULE_TEST)->currentIndex();
    EnableValues();
}

// The emptiness tests take no value; only a range takes its high end.
void CColorRuleDlg::EnableValues() {
    const RuleTest test = TestAtIndex(m_nTest);
    for (int id : {IDC_RULE_VALUE_LABEL, IDC_RULE_VALUE}) EnableDlgItem(id, TakesValue(test));
    for (int id : {IDC_RULE_HIGH_LABEL, IDC_RULE_HIGH}) EnableDlgItem(id, test == RuleTest::kBetween);
}
