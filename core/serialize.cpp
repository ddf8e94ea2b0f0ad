/*
 * Stores or loads this object's settings, as the archive's direction says.
 */
#include "core/extension.h"
#include "core/stored_codec.h"

void CCorvaneExtension::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        StoreSettings(ar, *this);
    } else {
        LoadSettings(ar, *this);
    }
}
