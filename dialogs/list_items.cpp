/*
 * Appends one item to a list, converted from UTF-8.
 */
#include "dialogs/list_items.h"

#include "platform/ui/combo_box.h"

void AddListItem(QComboBox* list, const char* text) { ComboAddString(list, FromUtf8(text)); }
