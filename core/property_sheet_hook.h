#pragma once
// Properties stays free of the window layer: the module's window layer registers the
// runner that shows the property sheet when the module is loaded.
#include "platform/text.h"

class CCorvaneExtension;

// Runs the sheet modally over parent and, on OK, copies the edited settings back.
using PropertySheetRunner = void (*)(CCorvaneExtension& object, HWND parent);

// Returns the runner registered before; null removes it, and Properties then does nothing.
PropertySheetRunner SetPropertySheetRunner(PropertySheetRunner runner);
