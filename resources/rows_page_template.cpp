/*
 * Describes the "Rows" page as a constant table of controls, wraps it with its title and size in a
 * template, and registers that template during static initialization.
 */
#include "resources/rows_page_template.h"

#include "platform/ui/window_types.h"

namespace {

using K = ControlKind;
// Win32's conventional id for controls that no code looks up, so several may share it.
constexpr int IDC_STATIC = -1;

// The rule list and its buttons as the General page's column list; labels 2 units below the
// top of the control they name.
constexpr DialogControl kControls[] = {
    {K::GroupBox, IDC_STATIC, u"Color rules", 6, 3, 369, 124},
    {K::ListView, IDC_RULES, u"", 12, 16, 298, 104,
     LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, "m_arrColorRules"},
    {K::PushButton, IDC_RULE_ADD, u"Add...", 316, 16, 50, 14, WS_TABSTOP},
    {K::PushButton, IDC_RULE_EDIT, u"Edit...", 316, 34, 50, 14, WS_TABSTOP},
    {K::PushButton, IDC_RULE_DELETE, u"Delete", 316, 52, 50, 14, WS_TABSTOP},
    {K::PushButton, IDC_RULE_UP, u"Move Up", 316, 70, 50, 14, WS_TABSTOP},
    {K::PushButton, IDC_RULE_DOWN, u"Move Down", 316, 88, 50, 14, WS_TABSTOP},
    {K::GroupBox, IDC_STATIC, u"Grouped rows", 6, 130, 369, 50},
    {K::Label, IDC_GROUP_COLUMN_LABEL, u"Group by:", 12, 146, 66, 8},
    {K::ComboBox, IDC_GROUP_COLUMN, u"", 80, 144, 150, 100, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP,
     "m_nGroupColumn"},
    {K::CheckBox, IDC_GROUP_COUNT, u"Show the number of rows in each group's heading", 12, 162, 350, 10, WS_TABSTOP,
     "m_bGroupCount"},
};

}  // namespace

// Group boxes end at 6 + 369 = 375 across and 130 + 50 = 180 down, inside the 380 by 186 page.
const DialogTemplate kRowsPageTemplate{u"Rows", u"Rows", 380, 186, kControls};

namespace {
// Must stay below the template: within one source file, dynamic initialization runs from top to
// bottom.
const DialogTemplateRegistration kRegistration(kRowsPageTemplate);
}  // namespace
