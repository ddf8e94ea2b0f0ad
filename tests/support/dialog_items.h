#pragma once
// A dialog's or page's controls found by their template ids and worked as a person works them.
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/ui/dialog.h"

// Null when the window is no dialog or holds no such control of that kind.
template <class Widget>
Widget* Find(QWidget* dialog, int id) {
    auto* owner = qobject_cast<CDialog*>(dialog);
    return owner ? qobject_cast<Widget*>(owner->GetDlgItem(id)) : nullptr;
}

// Picks an item as the user does: the selection moves and the list reports it, which is
// what the page reacts to.
inline void PickItem(QWidget* dialog, int id, int index) {
    auto* combo = Find<QComboBox>(dialog, id);
    ASSERT_NE(combo, nullptr) << id;
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// Clicks one of the sheet's own buttons, named as the sheet names them ("IDOK", "IDCANCEL").
inline void Press(QWidget* sheet, const char* button) {
    QTest::mouseClick(sheet->findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
}
