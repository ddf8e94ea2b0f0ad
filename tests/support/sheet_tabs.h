#pragma once
// Brings a page of the property sheet to the front by clicking its tab, as a person does.
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

inline void ShowPage(QWidget* sheet, const QString& caption) {
    auto* tabs = sheet->findChild<QTabBar*>(QStringLiteral("tabs"));
    ASSERT_NE(tabs, nullptr);
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->tabText(i) == caption) {
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
            return;
        }
    }
    FAIL() << "no page " << caption.toStdString();
}
