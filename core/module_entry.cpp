// The module's exported functions, found by name by the host.
#include <new>

#include "core/extension.h"
#include "platform/bitmap.h"

extern "C" {

FOLDGRID_EXPORT HBITMAP GetToolbarBitmap() { return nullptr; }

FOLDGRID_EXPORT CCorvaneExtension* CreateExtensionObject() {
    return new (std::nothrow) CCorvaneExtension();
}

FOLDGRID_EXPORT void DeleteExtensionObject(CCorvaneExtension* object) { delete object; }

}  // extern "C"
