// Slots whose real bodies have not landed yet. Whoever builds one moves it to its own
// file and deletes it here; this file goes away when it is empty.
#include "core/extension.h"

void CCorvaneExtension::Draw(CDC*, Rect*) {}
