#include "dialogs/custom_sql_dlg.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "resources/custom_sql_template.h"
#include "support/modal.h"

namespace {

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
    EXPECT_EQ(now.edit, initial.edit.adjusted(0, 0, dx, dy));
    EXPECT_EQ(now.ok, initial.ok.translated(dx, dy));
    EXPECT_EQ(now.cancel, initial.cancel.translated(dx, dy));
    EXPECT_EQ(now.grip, initial.grip.translated(dx, dy));
}

class CustomSqlDlgTest : public ::testing::Test {
protected:
    void Open() {
        dialog_.CreateAndInit();
        dialog_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog_));
        initial_ = Measure(dialog_);
        initialSize_ = dialog_.size();
    }
    CCustomSqlDlg dialog_;
    Layout initial_;
    QSize initialSize_;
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
    dialog_.activateWindow();
    QTRY_COMPARE(QApplication::focusWidget(), dialog_.GetDlgItem(IDOK));
    auto* edit = qobject_cast<QPlainTextEdit*>(dialog_.GetDlgItem(IDC_CUSTOM_SQL));
    EXPECT_EQ(edit->lineWrapMode(), QPlainTextEdit::NoWrap);
}

TEST_F(CustomSqlDlgTest, CannotShrinkBelowItsOpeningSize) {
    Open();
    EXPECT_EQ(dialog_.minimumSize(), initialSize_);
    dialog_.resize(initialSize_.width() - 100, initialSize_.height() - 80);
    EXPECT_EQ(dialog_.size(), initialSize_);
}

TEST_F(CustomSqlDlgTest, ControlsFollowTheLowerRightCorner) {
    Open();
    dialog_.resize(initialSize_.width() + 120, initialSize_.height() + 45);
    ExpectGrownBy(initial_, Measure(dialog_), 120, 45);
    dialog_.resize(initialSize_);
    ExpectGrownBy(initial_, Measure(dialog_), 0, 0);
}

TEST_F(CustomSqlDlgTest, MaximizeHidesTheGripAndRestoreBringsItBack) {
    Open();
    EXPECT_TRUE(dialog_.windowFlags() & Qt::WindowMaximizeButtonHint);
    dialog_.showMaximized();
    QTRY_VERIFY(dialog_.size() != initialSize_);
    EXPECT_TRUE(dialog_.SizeGrip()->isHidden());
    ExpectGrownBy(initial_, Measure(dialog_), dialog_.width() - initialSize_.width(),
                  dialog_.height() - initialSize_.height());

    dialog_.showNormal();
    QTRY_COMPARE(dialog_.size(), initialSize_);
    EXPECT_FALSE(dialog_.SizeGrip()->isHidden());
    ExpectGrownBy(initial_, Measure(dialog_), 0, 0);
}

TEST_F(CustomSqlDlgTest, MinimizeAndRestoreLeaveTheControlsInPlace) {
    Open();
    dialog_.showMinimized();
    QApplication::processEvents();
    dialog_.showNormal();
    QApplication::processEvents();
    ExpectGrownBy(initial_, Measure(dialog_), 0, 0);
    EXPECT_FALSE(dialog_.SizeGrip()->isHidden());
}

// A map naming a control the dialog lacks.
class MissingControlDlg : public CCustomSqlDlg {
protected:
    const LayoutMapEntry* GetLayoutMap() const override {
        static constexpr LayoutMapEntry kMap[] = {{4242, LAYOUT_SIZE_X}, {IDOK, LAYOUT_MOVE_X}, {-1, 0}};
        return kMap;
    }
};

TEST(ResizableDlg, MapPairsForMissingControlsAreSkipped) {
    MissingControlDlg dialog;
    dialog.CreateAndInit();
    const std::vector<LayoutEntry>& entries = dialog.LayoutEntries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].id, kSizeGripId);
    EXPECT_EQ(entries[0].flags, LAYOUT_MOVE_X | LAYOUT_MOVE_Y | LAYOUT_REPAINT);
    EXPECT_EQ(entries[1].id, IDOK);
    const QRect ok = dialog.GetDlgItem(IDOK)->geometry();
    EXPECT_EQ(entries[1].left, ok.left());
    EXPECT_EQ(entries[1].right, ok.right() + 1);
}

}  // namespace
