/*
 * Lays out the Edit Field dialog as a constant table and registers its template at load, with
 * labels in a left column and their controls from x = 68.
 */
#include "resources/edit_field_template.h"

#include "platform/ui/window_types.h"

namespace {

using K = ControlKind;
// Only for the hint about ranges, which has no id of its own.
constexpr int IDC_STATIC = -1;
constexpr unsigned kField = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

// OK and Cancel carry 1 and 2, the standard Win32 IDOK and IDCANCEL, which Enter and Esc stand for
// in a dialog; other numbers would lose that.
constexpr DialogControl kControls[] = {
    {K::Label, IDC_FIELD_TITLE_LABEL, u"Title:", 6, 9, 60, 8},
    {K::Edit, IDC_FIELD_TITLE, u"", 68, 7, 175, 14, kField},
    {K::Label, IDC_FIELD_TYPE_LABEL, u"Type:", 6, 28, 60, 8},
    {K::ComboBox, IDC_FIELD_TYPE, u"", 68, 26, 175, 100, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
    {K::CheckBox, IDC_FIELD_ORDERABLE, u"Orderable", 68, 46, 100, 10, WS_TABSTOP},
    {K::CheckBox, IDC_FIELD_SEARCHABLE, u"Searchable", 68, 61, 100, 10, WS_TABSTOP},
    {K::CheckBox, IDC_FIELD_VISIBLE, u"Visible", 68, 76, 100, 10, WS_TABSTOP},
    {K::Label, IDC_FIELD_PRIORITY_LABEL, u"Column priority:", 6, 95, 60, 8},
    {K::Edit, IDC_FIELD_PRIORITY, u"", 68, 93, 175, 14, kField},
    {K::Label, IDC_FIELD_FILTER_LABEL, u"Filter:", 6, 114, 60, 8},
    {K::ComboBox, IDC_FIELD_FILTER, u"", 68, 112, 175, 100, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
    {K::Label, IDC_STATIC, u"A range is for num, num-fmt and date columns.", 68, 129, 175, 8},
    {K::PushButton, 1, u"OK", 139, 145, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
    {K::PushButton, 2, u"Cancel", 193, 145, 50, 14, WS_TABSTOP},
};

}  // namespace

// The buttons end at 145 + 14 = 159 and 193 + 50 = 243, which leaves 7 units free below and to the
// right.
const DialogTemplate kEditFieldTemplate{u"Edit Field", u"Edit Field", 250, 166, kControls,
                                        WS_POPUP | WS_CAPTION | WS_SYSMENU};
const DialogTemplateRegistration kEditFieldRegistration(kEditFieldTemplate);
