/*
 * Defines the Custom SQL dialog, a multi-line edit above OK and Cancel, and registers it during
 * static initialization.
 */
#include "resources/custom_sql_template.h"

#include "platform/ui/window_types.h"

namespace {

using K = ControlKind;

// Ids 1 and 2 equal IDOK and IDCANCEL. ES_WANTRETURN lets Enter start a new line in the edit
// instead of pressing the default button.
constexpr DialogControl kControls[] = {
    {K::PushButton, 1, u"OK", 210, 180, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
    {K::PushButton, 2, u"Cancel", 264, 180, 50, 14, WS_TABSTOP},
    {K::Edit, IDC_CUSTOM_SQL, u"", 6, 6, 310, 168,
     ES_MULTILINE | ES_AUTOHSCROLL | ES_WANTRETURN | WS_BORDER | WS_VSCROLL | WS_TABSTOP},
};

}  // namespace

// The digits in the name must match IDD_CUSTOM_SQL.
const DialogTemplate kCustomSqlTemplate{u"#32520", u"Custom SQL", 321, 200, kControls,
                                        WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX};
const DialogTemplateRegistration kCustomSqlRegistration(kCustomSqlTemplate);
