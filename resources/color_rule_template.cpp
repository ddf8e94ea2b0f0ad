/*
 * Lays out the Color Rule dialog as a constant table and registers its template at load. Unlike
 * the rows of the property pages, these name no member, so the table alone ties no control to a
 * setting. The two value fields share one line: 68 to 148, then "and:", then 172 to 243, where the
 * combo boxes end too.
 */
#include "resources/color_rule_template.h"

#include "platform/ui/window_types.h"

namespace {

using K = ControlKind;
constexpr unsigned kField = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr unsigned kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
// An owner-drawn button gets no face from the system; the dialog has to paint it, and the captions
// are empty.
constexpr unsigned kColor = BS_OWNERDRAW | WS_TABSTOP;

// As the Edit Field dialog: labels at x = 6, 2 units below the top of their control at x = 68.
constexpr DialogControl kControls[] = {
    {K::Label, IDC_RULE_COLUMN_LABEL, u"Column:", 6, 9, 60, 8},
    {K::ComboBox, IDC_RULE_COLUMN, u"", 68, 7, 175, 100, kList},
    {K::Label, IDC_RULE_TEST_LABEL, u"Test:", 6, 28, 60, 8},
    {K::ComboBox, IDC_RULE_TEST, u"", 68, 26, 175, 150, kList},
    {K::Label, IDC_RULE_VALUE_LABEL, u"Value:", 6, 47, 60, 8},
    {K::Edit, IDC_RULE_VALUE, u"", 68, 45, 80, 14, kField},
    {K::Label, IDC_RULE_HIGH_LABEL, u"and:", 154, 47, 16, 8},
    {K::Edit, IDC_RULE_HIGH, u"", 172, 45, 71, 14, kField},
    {K::Label, IDC_RULE_TEXT_LABEL, u"Text:", 6, 68, 60, 8},
    {K::PushButton, IDC_RULE_TEXT, u"", 68, 66, 100, 12, kColor},
    {K::Label, IDC_RULE_BACKGROUND_LABEL, u"Background:", 6, 85, 60, 8},
    {K::PushButton, IDC_RULE_BACKGROUND, u"", 68, 83, 100, 12, kColor},
    {K::CheckBox, IDC_RULE_BOLD, u"Bold", 68, 100, 100, 10, WS_TABSTOP},
    {K::Label, IDC_RULE_SCOPE_LABEL, u"Apply to:", 6, 119, 60, 8},
    {K::ComboBox, IDC_RULE_SCOPE, u"", 68, 117, 175, 60, kList},
    {K::PushButton, 1, u"OK", 139, 141, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
    {K::PushButton, 2, u"Cancel", 193, 141, 50, 14, WS_TABSTOP},
};

}  // namespace

// A captioned popup with a close box, whereas the pages pass no window style and take the default.
const DialogTemplate kColorRuleTemplate{u"Color Rule", u"Color Rule", 250, 162, kControls,
                                        WS_POPUP | WS_CAPTION | WS_SYSMENU};
const DialogTemplateRegistration kColorRuleRegistration(kColorRuleTemplate);
