/*
 * Drives a CCustomSqlDlg as a live Qt window and checks the text it hands back, its focus and how
 * its controls follow a resize. The layout tests share one path: Open shows the fixture's dialog
 * and records the starting rectangles and size, the test changes the window, and a fresh Measure
 * is compared with that start through ExpectGrownBy. Those recorded values mean nothing until Open
 * has run. The text test runs dialogs of its own modally, and the last test inspects the layout
 * entries built from a map.
 */
#include "dialogs/custom_sql_dlg.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "resources/custom_sql_template.h"
#include "support/modal.h"

namespace {

// The id must belong to a control of the dialog, as the pointer is dereferenced at once. Qt gives
// the rectangle relative to the parent widget, so moving the window does not change it.
QRect Geometry(const CDialog& dialog, int id) { return dialog.GetDlgItem(id)->geometry(); }

struct Layout {
    QRect edit, ok, cancel, grip;
};

Layout Measure(const CCustomSqlDlg& dialog) {
    return {Geometry(dialog, IDC_CUSTOM_SQL), Geometry(dialog, IDOK), Geometry(dialog, IDCANCEL),
            dialog.SizeGrip()->geometry()};
}

// Edit grows with the dialog; buttons and grip keep their distance to the lower right corner.
void ExpectGrownBy(const Layout& initial, const Layout& now, int dx, int dy) {
    // adjusted moves only the right and bottom edges, so the edit must keep its top left corner,
    // while translated demands an unchanged size. Growth of 120 by 45 makes the edit 120 wider and
    // 45 taller and shifts OK by the same amounts.
    EXPECT_EQ(now.edit, initial.edit.adjusted(0, 0, dx, dy));
    EXPECT_EQ(now.ok, initial.ok.translated(dx, dy));
    EXPECT_EQ(now.cancel, initial.cancel.translated(dx, dy));
    EXPECT_EQ(now.grip, initial.grip.translated(dx, dy));
}

class CustomSqlDlgTest : public ::testing::Test {
protected:
    void Open() {
        m_dialog.CreateAndInit();
        m_dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_dialog));
        m_initial = Measure(m_dialog);
        m_initialSize = m_dialog.size();
    }
    CCustomSqlDlg m_dialog;
    Layout m_initial;
    QSize m_initialSize;
};

TEST_F(CustomSqlDlgTest, OkReturnsTheTextWithItsLineBreaksAndCancelKeepsIt) {
    struct Case {
        const char* typed;
        bool ok;
        Text expected;
    };
    const Case cases[] = {
        {"SELECT *\nFROM t\nWHERE a = 1", true, u"SELECT *\r\nFROM t\r\nWHERE a = 1"},
        {"", true, u""},
        {"SELECT 2", false, u"SELECT 1"},
    };
    for (const Case& c : cases) {
        CCustomSqlDlg dialog;
        dialog.m_strSql = u"SELECT 1";
        // The handler is registered before DoModal, because DoModal returns only once the click in
        // the handler has ended the dialog.
        WhenModalShown([&](QWidget* modal) {
            auto* edit = modal->findChild<QPlainTextEdit*>(QStringLiteral("ctl%1").arg(IDC_CUSTOM_SQL));
            ASSERT_NE(edit, nullptr);
            EXPECT_EQ(edit->toPlainText(), QStringLiteral("SELECT 1"));
            edit->setPlainText(QString::fromUtf8(c.typed));
            modal->findChild<QPushButton*>(QStringLiteral("ctl%1").arg(c.ok ? IDOK : IDCANCEL))->click();
        });
        EXPECT_EQ(dialog.DoModal(), c.ok ? IDOK : IDCANCEL) << c.typed;
        EXPECT_EQ(dialog.m_strSql, c.expected) << c.typed;
    }
}

TEST_F(CustomSqlDlgTest, OpensWithTheFocusOnOkAndLongLinesScrollInsteadOfWrapping) {
    Open();
    m_dialog.activateWindow();
    // Activation reaches the window through the event loop, so the focus is polled rather than
    // read once.
    QTRY_COMPARE(QApplication::focusWidget(), m_dialog.GetDlgItem(IDOK));
    auto* edit = qobject_cast<QPlainTextEdit*>(m_dialog.GetDlgItem(IDC_CUSTOM_SQL));
    EXPECT_EQ(edit->lineWrapMode(), QPlainTextEdit::NoWrap);
}

TEST_F(CustomSqlDlgTest, CannotShrinkBelowItsOpeningSize) {
    Open();
    EXPECT_EQ(m_dialog.minimumSize(), m_initialSize);
    m_dialog.resize(m_initialSize.width() - 100, m_initialSize.height() - 80);
    EXPECT_EQ(m_dialog.size(), m_initialSize);
}

TEST_F(CustomSqlDlgTest, ControlsFollowTheLowerRightCorner) {
    Open();
    m_dialog.resize(m_initialSize.width() + 120, m_initialSize.height() + 45);
    ExpectGrownBy(m_initial, Measure(m_dialog), 120, 45);
    m_dialog.resize(m_initialSize);
    ExpectGrownBy(m_initial, Measure(m_dialog), 0, 0);
}

TEST_F(CustomSqlDlgTest, MaximizeHidesTheGripAndRestoreBringsItBack) {
    Open();
    EXPECT_TRUE(m_dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
    m_dialog.showMaximized();
    QTRY_VERIFY(m_dialog.size() != m_initialSize);
    EXPECT_TRUE(m_dialog.SizeGrip()->isHidden());
    // The maximized size depends on the screen, so the expected growth is taken from the size
    // actually reached.
    ExpectGrownBy(m_initial, Measure(m_dialog), m_dialog.width() - m_initialSize.width(),
                  m_dialog.height() - m_initialSize.height());

    m_dialog.showNormal();
    QTRY_COMPARE(m_dialog.size(), m_initialSize);
    EXPECT_FALSE(m_dialog.SizeGrip()->isHidden());
    ExpectGrownBy(m_initial, Measure(m_dialog), 0, 0);
}

TEST_F(CustomSqlDlgTest, MinimizeAndRestoreLeaveTheControlsInPlace) {
    Open();
    m_dialog.showMinimized();
    QApplication::processEvents();
    m_dialog.showNormal();
    QApplication::processEvents();
    ExpectGrownBy(m_initial, Measure(m_dialog), 0, 0);
    EXPECT_FALSE(m_dialog.SizeGrip()->isHidden());
}

// A map naming a control the dialog lacks.
class MissingControlDlg : public CCustomSqlDlg {
protected:
    const LayoutMapEntry* GetLayoutMap() const override {
        // The array is static because the caller receives a pointer to it that must outlive the
        // call.
        static constexpr LayoutMapEntry kMap[] = {{4242, LAYOUT_SIZE_X}, {IDOK, LAYOUT_MOVE_X}, {-1, 0}};
        return kMap;
    }
};

TEST(ResizableDlg, MapPairsForMissingControlsAreSkipped) {
    MissingControlDlg dialog;
    dialog.CreateAndInit();
    const std::vector<LayoutEntry>& entries = dialog.LayoutEntries();
    ASSERT_EQ(entries.size(), 2u);
    // The size grip is not in the map, yet has an entry of its own ahead of the mapped controls.
    EXPECT_EQ(entries[0].id, kSizeGripId);
    EXPECT_EQ(entries[0].flags, LAYOUT_MOVE_X | LAYOUT_MOVE_Y | LAYOUT_REPAINT);
    EXPECT_EQ(entries[1].id, IDOK);
    const QRect ok = dialog.GetDlgItem(IDOK)->geometry();
    EXPECT_EQ(entries[1].left, ok.left());
    // QRect::right() is the last column inside, while the entry holds the edge just past it: left
    // 10 and width 75 give 84 and 85.
    EXPECT_EQ(entries[1].right, ok.right() + 1);
}

}  // namespace
