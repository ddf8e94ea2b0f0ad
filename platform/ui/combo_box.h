#pragma once
// The list operations of the platform's combo box over QComboBox.
#include <QComboBox>

#include "platform/text.h"

// Appends, or inserts in alphabetical order (ignoring case) when the template made the list
// sorted. Returns the index of the new item.
int ComboAddString(QComboBox* combo, const Text& text);
// First item after startAfter that begins with text, ignoring case, wrapping round to the
// top; -1 searches from the top. -1 when none matches.
int ComboFindString(const QComboBox* combo, int startAfter, const Text& text);
// Same, for an item that equals text ignoring case.
int ComboFindStringExact(const QComboBox* combo, int startAfter, const Text& text);
// Text of the item at index, or empty.
Text ComboGetLBText(const QComboBox* combo, int index);
