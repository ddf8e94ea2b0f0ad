#pragma once
// CColorRuleDlg: the values of one colour rule, for adding or changing it in the Rows page's
// rule list: the column, the test and its value, the two colours (each may be none), bold,
// and whether the rule colours the cell or its whole row.
#include "controls/color_picker.h"
#include "dialogs/color_rule_list.h"
#include "platform/ui/dialog.h"

class CColorRuleDlg : public CDialog, public RuleDialogValues {
    Q_OBJECT

public:
    // choices: the columns the dialog offers, as ColumnChoices gives them.
    CColorRuleDlg(TextList choices, QWidget* parent = nullptr);

    CColorPicker& TextPicker() { return m_textColor; }
    CColorPicker& BackgroundPicker() { return m_backgroundColor; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    std::span<const MessageEntry> GetMessageMap() const override;

private:
    void OnSelChangeTest();
    void EnableValues();

    TextList m_choices;
    CColorPicker m_textColor;
    CColorPicker m_backgroundColor;
};
