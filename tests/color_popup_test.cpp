/*
 * Tests the colour popup at two levels: the grid's layout and painting as plain calculations, and
 * the live popup driven by keys, mouse and application switches. Open creates a button, clicks it
 * and records the messages of the popup that appears, so a test can compare both the messages and
 * the colour the button ends up with. The colour dialog is replaced by a scripted answer, which
 * keeps the tests from blocking. Closed popups are deleted later, so the pending deletions have to
 * be run by hand before checking that one is gone.
 */
#include "controls/color_popup.h"

#include <memory>
#include <vector>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/color_messages.h"
#include "controls/color_picker.h"
#include "controls/system_colors.h"
#include "platform/ui/color_dialog.h"

namespace {

// Unlike the notices a dialog gets from the button, these come straight from the popup's signal
// and carry no control id.
struct Message {
    unsigned message;
    COLORREF color;
    bool operator==(const Message&) const = default;
};

void PrintTo(const Message& m, std::ostream* os) {
    *os << "{" << m.message << ", 0x" << std::hex << m.color << "}";
}

// Labels of the popup under test; null leaves the entry out.
struct Labels {
    const char16_t* defaultLabel;
    const char16_t* customLabel;
};

// The three label sets decide which entries exist besides the cells, and with them the layout, the
// initially chosen cell and where the arrow keys wrap.
constexpr Labels kBoth{u"transparent", u"More Colors..."};
constexpr Labels kCustomOnly{nullptr, u"More Colors..."};
constexpr Labels kNeither{nullptr, nullptr};

// Scripted answer of the colour dialog.
struct DialogScript {
    // By default the dialog is cancelled, so a test that wants a colour must say so.
    bool accept = false;
    COLORREF color = 0;
    ColorDialogRequest seen{0xDEADBEEF, 0, nullptr};
    int runs = 0;
    CColorPopup* cancelMeanwhile = nullptr;  // the application is switched away while open
};

class ColorPopupTest : public testing::Test {
protected:
    void SetUp() override {
        // The replacement captures the fixture, so TearDown has to restore the previous one before
        // the fixture is destroyed.
        previousSeam = SetColorDialogSeam([this](const ColorDialogRequest& request) -> std::optional<COLORREF> {
            ++script.runs;
            script.seen = request;
            // Runs before the answer is returned, so the popup is cancelled while its own call to
            // the dialog is still in progress.
            if (script.cancelMeanwhile) script.cancelMeanwhile->OnActivateApp(false);
            if (!script.accept) return std::nullopt;
            return script.color;
        });
        parent = std::make_unique<QWidget>();
        parent->setGeometry(20, 20, 300, 100);
        parent->show();
    }
    void TearDown() override {
        SetColorDialogSeam(previousSeam);
        // Deletes the buttons too, as they are children of this widget.
        parent.reset();
        // No event loop runs between tests, so objects marked with deleteLater would otherwise
        // outlive the test that made them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A button at (x, y) of the screen with the given colour, clicked open.
    CColorPopup* Open(COLORREF color, Labels labels, QPoint at = QPoint(10, 10)) {
        // The parent widget owns the button. Opening again makes a new one and leaves the earlier
        // ones in place until TearDown.
        picker = new CColorPicker(parent.get());
        // The position is given in screen coordinates, while setGeometry counts from the parent's
        // corner. With the parent at (20, 20), the default (10, 10) becomes (-10, -10).
        picker->setGeometry(at.x() - parent->x(), at.y() - parent->y(), 120, 21);
        picker->SetWindowSize();
        picker->SetColor(color);
        picker->SetDefaultLabel(labels.defaultLabel);
        picker->show();
        picker->OnClicked();
        CColorPopup* popup = picker->findChild<CColorPopup*>();
        if (popup && !labels.customLabel) {
            // The button always offers "More Colors..."; a popup without it is made directly.
            popup->close();
            // Removes the first popup completely before its replacement is made, so that the
            // button never has two popup children.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            popup = new CColorPopup(picker->mapToGlobal(QPoint(0, picker->height())), color, picker,
                                    labels.defaultLabel, nullptr);
        }
        if (popup) {
            // Connected only after the popup is open, so messages sent while opening are not
            // recorded. The list is not emptied here; tests that open several popups or move first
            // clear it themselves.
            QObject::connect(popup, &CColorPopup::ColorMessage, [this](unsigned m, COLORREF c) {
                messages.push_back({m, c});
            });
        }
        return popup;
    }

    // Runs the pending deletions first; the QPointer becomes null only when the popup is really
    // destroyed.
    static bool Gone(QPointer<CColorPopup>& popup) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return popup.isNull();
    }

    DialogScript script;
    ColorDialogSeam previousSeam;
    std::unique_ptr<QWidget> parent;
    CColorPicker* picker = nullptr;
    std::vector<Message> messages;
};

// Compares every pair once. A colour is looked up to find its cell, so two equal entries would
// make the chosen cell ambiguous.
TEST(ColorTable, HoldsOneHundredFortyDistinctColours) {
    for (int i = 0; i < kNamedColorCount; ++i)
        for (int j = i + 1; j < kNamedColorCount; ++j)
            ASSERT_NE(NamedColors[i].color, NamedColors[j].color) << i << " and " << j;
    EXPECT_EQ(NamedColors[0].color, 0x00000000u);
    EXPECT_EQ(Text(NamedColors[139].name), u"Sea Shell");
    EXPECT_EQ(NamedColors[139].color, 0x00EEF5FFu);
}

TEST(CellSize, FollowsThePixelsPerInch) {
    struct Case {
        int dpi;
        int margin;
        int size;
    };
    // The size is 18 pixels at 96 dpi, scaled and rounded down: 120 dpi gives 22.5 and thus 22. It
    // does not fall below twice the margin plus 7, so at 24 dpi margins of 2 and 5 give 11 and 17
    // instead of 4.
    const Case cases[] = {{96, 2, 18}, {120, 2, 22}, {144, 2, 27}, {72, 2, 13}, {24, 2, 11}, {24, 5, 17}};
    for (const Case& c : cases) EXPECT_EQ(CellSizeForDpi(c.dpi, c.margin), c.size) << c.dpi;
}

TEST(PopupLayout, EntriesStackAroundTheGrid) {
    ColorGrid grid(18, 2, u"transparent", u"More Colors...");
    // The arguments are the wished position, the size of the widest text, the screen and the
    // height of the button.
    grid.SetWindowSize(100, 200, QSize(80, 13), Rect{0, 0, 4000, 4000}, 21);
    // Text box: 13 + 4 * 2 + 2 high; grid 14 * 18 + 4 wide.
    EXPECT_EQ(grid.m_rcDefaultBox.left, 2);
    EXPECT_EQ(grid.m_rcDefaultBox.top, 2);
    EXPECT_EQ(grid.m_rcDefaultBox.right, 2 + 252);
    EXPECT_EQ(grid.m_rcDefaultBox.bottom, 23 + 4);
    // Ten rows of 18 and two margins make 184; the default entry above adds 25 and the gap before
    // the next box 4, giving 213.
    const int gridBottom = 10 * 18 + 4 + 25 + 4;
    EXPECT_EQ(grid.m_rcCustomBox.top, gridBottom);
    EXPECT_EQ(grid.m_rcCustomBox.bottom, gridBottom + 2 + 23);
    EXPECT_EQ(grid.m_rcCustomBox.right, 256 - 2);
    EXPECT_EQ(grid.m_rcWindow.left, 100);
    EXPECT_EQ(grid.m_rcWindow.top, 200);
    EXPECT_EQ(grid.Width(), 256);
    EXPECT_EQ(grid.Height(), gridBottom + 25 + 4);

    Rect cell;
    // Cell 15 is row 1, column 1, as a row holds 14 cells. Its top of 47 includes the 25 pixels of
    // the default entry and an extra margin.
    ASSERT_TRUE(grid.GetCellRect(15, &cell));
    EXPECT_EQ(cell.left, 18 + 2);
    EXPECT_EQ(cell.top, 18 + 2 + 25 + 2);
    // Valid cells run from 0 to 139, so 140 is the first index to be refused.
    EXPECT_FALSE(grid.GetCellRect(140, &cell));

    ColorGrid wide(18, 2, u"transparent", Text());
    // The text needs 400 + 2 * 2 = 404 pixels, more than the 256 of the cells.
    wide.SetWindowSize(0, 0, QSize(400, 13), Rect{0, 0, 4000, 4000}, 21);
    EXPECT_EQ(wide.Width(), 404) << "a long label widens the window";
    EXPECT_EQ(wide.m_rcDefaultBox.right, 402);
}

TEST(PopupLayout, StaysOnTheScreen) {
    struct Case {
        int x, y;
        int left, top;
    };
    // Grid without entries: 256 by 184; screen 800 by 600; button 21 high.
    const Case cases[] = {
        {100, 100, 100, 100},
        {700, 100, 800 - 256, 100},          // moved left to fit
        {-30, 100, 0, 100},                  // moved right to the edge
        {100, 500, 100, 500 - 184 - 21},     // opens above the button
        {700, 500, 800 - 256, 500 - 184 - 21},
    };
    for (const Case& c : cases) {
        ColorGrid grid(18, 2, Text(), Text());
        grid.SetWindowSize(c.x, c.y, QSize(), Rect{0, 0, 800, 600}, 21);
        EXPECT_EQ(grid.m_rcWindow.left, c.left) << c.x << "," << c.y;
        EXPECT_EQ(grid.m_rcWindow.top, c.top) << c.x << "," << c.y;
        EXPECT_EQ(grid.Width(), 256);
        EXPECT_EQ(grid.Height(), 184);
    }
}

TEST_F(ColorPopupTest, OpensNearTheScreenEdgesOnScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The button's lower edge lies close to the bottom of the screen and its right part beyond the
    // side, so the popup must move in both directions.
    CColorPopup* popup = Open(0, kBoth, QPoint(screen.right() - 30, screen.bottom() - 30));
    ASSERT_NE(popup, nullptr);
    // QRect's right and bottom are the last pixels inside, hence equality at the screen edge and
    // the - 1 above the button.
    EXPECT_EQ(popup->geometry().right(), screen.right());
    EXPECT_EQ(popup->geometry().bottom(), picker->mapToGlobal(QPoint(0, 0)).y() - 1)
        << "just above the button";
}

TEST_F(ColorPopupTest, ChoosesTheCellOfTheButtonsColour) {
    struct Case {
        COLORREF color;
        Labels labels;
        int chosen;
    };
    // A cell's index is its row times 14 plus its column, so Magenta is 54. Magenta and Fuchsia
    // differ by one step per channel, which keeps them apart in the lookup. A colour without a
    // cell chooses the custom entry if there is one, otherwise nothing; CLR_DEFAULT does the same
    // when the default entry is missing.
    const Case cases[] = {
        {0x00FF00FF, kBoth, 3 * 14 + 12},        // Magenta
        {0x00FE00FE, kBoth, 2 * 14 + 12},        // Fuchsia
        {0x00FFFF00, kBoth, 9 * 14 + 11},        // Cyan
        {0x00FEFE00, kBoth, 8 * 14 + 11},        // Aqua
        {0x00123456, kBoth, CELL_CUSTOM},
        {0x00123456, kNeither, CELL_NONE},
        {CLR_DEFAULT, kBoth, CELL_DEFAULT},
        {CLR_DEFAULT, kCustomOnly, CELL_CUSTOM},
    };
    for (const Case& c : cases) {
        CColorPopup* popup = Open(c.color, c.labels);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->ChosenIndex(), c.chosen) << std::hex << c.color;
        // Opening marks the current colour as chosen but makes nothing hot until a key or the
        // mouse moves.
        EXPECT_EQ(popup->HotIndex(), CELL_NONE);
        popup->close();
    }
}

// One step of the keyboard: with the given entries and starting cell, the key must lead to the
// target cell.
struct KeyCase {
    Labels labels;
    int key;
    int from;  // CELL_NONE: a fresh popup
    int to;
};

// The fixture is already a googletest Test, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class KeyTableTest : public ColorPopupTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(KeyTableTest, ArrowKeyMovesTheHotCell) {
    const KeyCase& c = GetParam();
    // This colour has no cell, so a fresh popup starts from the custom entry or from nothing,
    // never from a named colour.
    CColorPopup* popup = Open(0x00123456, c.labels);
    ASSERT_NE(popup, nullptr);
    if (c.from != CELL_NONE) popup->ChangeSelection(c.from);
    // Drops the message caused by moving to the starting cell, so that the single message counted
    // below belongs to the key.
    messages.clear();
    QTest::keyClick(popup, static_cast<Qt::Key>(c.key));
    EXPECT_EQ(popup->HotIndex(), c.to);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].message, WM_COLOR_SELCHANGE);
}

constexpr int kLast = 139;

// Default entry, cells and custom entry form a ring. Left and Right step by one across row ends,
// as from 28 to 27; Up and Down step by 14. Leaving the grid leads to the nearest entry: Up from 5
// gives the default entry, and Down from 130 would be 144, past 139, so it gives the custom one.
// With nothing hot, Left and Up start at the default entry, Right and Down at the custom entry.
INSTANTIATE_TEST_SUITE_P(
    WithDefault, KeyTableTest,
    testing::Values(KeyCase{kBoth, Qt::Key_Left, CELL_DEFAULT, CELL_CUSTOM},
                    KeyCase{kBoth, Qt::Key_Left, CELL_CUSTOM, kLast},
                    KeyCase{kBoth, Qt::Key_Left, 20, 19},
                    KeyCase{kBoth, Qt::Key_Left, 28, 27},
                    KeyCase{kBoth, Qt::Key_Left, 0, CELL_DEFAULT},
                    KeyCase{kBoth, Qt::Key_Left, CELL_NONE, CELL_DEFAULT},
                    KeyCase{kBoth, Qt::Key_Up, CELL_DEFAULT, CELL_CUSTOM},
                    KeyCase{kBoth, Qt::Key_Up, CELL_CUSTOM, kLast},
                    KeyCase{kBoth, Qt::Key_Up, 20, 6},
                    KeyCase{kBoth, Qt::Key_Up, 5, CELL_DEFAULT},
                    KeyCase{kBoth, Qt::Key_Up, CELL_NONE, CELL_DEFAULT},
                    KeyCase{kBoth, Qt::Key_Right, CELL_DEFAULT, 0},
                    KeyCase{kBoth, Qt::Key_Right, CELL_CUSTOM, CELL_DEFAULT},
                    KeyCase{kBoth, Qt::Key_Right, 20, 21},
                    KeyCase{kBoth, Qt::Key_Right, 13, 14},
                    KeyCase{kBoth, Qt::Key_Right, kLast, CELL_CUSTOM},
                    KeyCase{kBoth, Qt::Key_Right, CELL_NONE, CELL_CUSTOM},
                    KeyCase{kBoth, Qt::Key_Down, CELL_DEFAULT, 0},
                    KeyCase{kBoth, Qt::Key_Down, CELL_CUSTOM, CELL_DEFAULT},
                    KeyCase{kBoth, Qt::Key_Down, 20, 34},
                    KeyCase{kBoth, Qt::Key_Down, 130, CELL_CUSTOM},
                    KeyCase{kBoth, Qt::Key_Down, CELL_NONE, CELL_CUSTOM}));

// The custom entry now stands at both ends of the cells, so leaving the grid in either direction
// lands on it, and a fresh popup goes there with any arrow key.
INSTANTIATE_TEST_SUITE_P(
    WithoutDefault, KeyTableTest,
    testing::Values(KeyCase{kCustomOnly, Qt::Key_Left, CELL_CUSTOM, kLast},
                    KeyCase{kCustomOnly, Qt::Key_Left, 20, 19},
                    KeyCase{kCustomOnly, Qt::Key_Left, 28, 27},
                    KeyCase{kCustomOnly, Qt::Key_Left, 0, CELL_CUSTOM},
                    KeyCase{kCustomOnly, Qt::Key_Left, CELL_NONE, CELL_CUSTOM},
                    KeyCase{kCustomOnly, Qt::Key_Up, CELL_CUSTOM, kLast},
                    KeyCase{kCustomOnly, Qt::Key_Up, 20, 6},
                    KeyCase{kCustomOnly, Qt::Key_Up, 5, CELL_CUSTOM},
                    KeyCase{kCustomOnly, Qt::Key_Up, CELL_NONE, CELL_CUSTOM},
                    KeyCase{kCustomOnly, Qt::Key_Right, CELL_CUSTOM, 0},
                    KeyCase{kCustomOnly, Qt::Key_Right, 13, 14},
                    KeyCase{kCustomOnly, Qt::Key_Right, kLast, CELL_CUSTOM},
                    KeyCase{kCustomOnly, Qt::Key_Right, CELL_NONE, CELL_CUSTOM},
                    KeyCase{kCustomOnly, Qt::Key_Down, CELL_CUSTOM, 0},
                    KeyCase{kCustomOnly, Qt::Key_Down, 20, 34},
                    KeyCase{kCustomOnly, Qt::Key_Down, 130, CELL_CUSTOM},
                    KeyCase{kCustomOnly, Qt::Key_Down, CELL_NONE, CELL_CUSTOM}));

// Only the cells remain, so the ring closes on itself. Leaving it upwards gives the last cell and
// downwards the first, whatever the column: Up from 5 gives 139, Down from 130 gives 0.
INSTANTIATE_TEST_SUITE_P(
    WithoutEntries, KeyTableTest,
    testing::Values(KeyCase{kNeither, Qt::Key_Left, 0, kLast},
                    KeyCase{kNeither, Qt::Key_Left, CELL_NONE, kLast},
                    KeyCase{kNeither, Qt::Key_Up, 5, kLast},
                    KeyCase{kNeither, Qt::Key_Right, kLast, 0},
                    KeyCase{kNeither, Qt::Key_Right, CELL_NONE, 0},
                    KeyCase{kNeither, Qt::Key_Down, 130, 0},
                    KeyCase{kNeither, Qt::Key_Down, CELL_NONE, 0}));

// For the custom entry the reported colour and Color() differ: the message goes back to the
// initial colour while the popup still holds that of cell 4.
TEST_F(ColorPopupTest, SelectionChangesReportTheirColour) {
    CColorPopup* popup = Open(0x00123456, kBoth);
    ASSERT_NE(popup, nullptr);
    popup->ChangeSelection(CELL_DEFAULT);
    popup->ChangeSelection(4);
    popup->ChangeSelection(CELL_CUSTOM);
    const std::vector<Message> expected = {
        {WM_COLOR_SELCHANGE, CLR_DEFAULT},
        {WM_COLOR_SELCHANGE, 0x00000080},
        {WM_COLOR_SELCHANGE, 0x00123456},  // the custom entry reports the initial colour
    };
    EXPECT_EQ(messages, expected);
    EXPECT_EQ(popup->Color(), 0x00000080u) << "the custom entry leaves the colour alone";
}

// Each way of ending sends exactly one message, sets the button's colour and destroys the popup.
// Confirming with nothing hot returns the initial colour; cancelling returns it even after a move.
TEST_F(ColorPopupTest, EndingTheSelection) {
    struct Case {
        const char* what;
        int hot;  // CELL_NONE: nothing hot yet
        int key;  // 0: click instead
        QPoint clickOffset;  // from the popup's top-left corner
        Message expected;
    };
    const Case cases[] = {
        {"Enter at once", CELL_NONE, Qt::Key_Return, {}, {WM_COLOR_SELENDOK, 0x00123456}},
        {"Space on a cell", 5, Qt::Key_Space, {}, {WM_COLOR_SELENDOK, 0x002A2AA5}},
        {"Escape after a move", 5, Qt::Key_Escape, {}, {WM_COLOR_SELENDCANCEL, 0x00123456}},
        {"click outside", 5, 0, {-5, -5}, {WM_COLOR_SELENDCANCEL, 0x00123456}},
        {"click on the margin", 5, 0, {1, 1}, {WM_COLOR_SELENDOK, 0x002A2AA5}},
        {"default entry", CELL_DEFAULT, Qt::Key_Enter, {}, {WM_COLOR_SELENDOK, CLR_DEFAULT}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QPointer<CColorPopup> popup = Open(0x00123456, kBoth);
        ASSERT_FALSE(popup.isNull());
        if (c.hot != CELL_NONE) popup->ChangeSelection(c.hot);
        messages.clear();
        // A mouse release without a press is enough, as the popup ends the selection on the
        // release.
        if (c.key) QTest::keyClick(popup, static_cast<Qt::Key>(c.key));
        else QTest::mouseRelease(popup, Qt::LeftButton, {}, c.clickOffset);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], c.expected);
        EXPECT_EQ(picker->GetColor(), c.expected.color);
        EXPECT_TRUE(Gone(popup));
    }
}

TEST_F(ColorPopupTest, MouseMovesPickCellsAndEntries) {
    CColorPopup* popup = Open(0x00123456, kBoth);
    ASSERT_NE(popup, nullptr);
    const ColorGrid& grid = popup->Grid();
    Rect cell;
    // Positions are taken from the popup's own grid, so the test holds for whatever cell size the
    // screen's resolution gives.
    ASSERT_TRUE(grid.GetCellRect(17, &cell));
    QTest::mouseMove(popup, QPoint(cell.left + 5, cell.top + 9));
    EXPECT_EQ(popup->HotIndex(), 17);
    QTest::mouseMove(popup, QPoint(grid.m_rcCustomBox.left + 20, grid.m_rcCustomBox.top + 10));
    EXPECT_EQ(popup->HotIndex(), CELL_CUSTOM);
    QTest::mouseMove(popup, QPoint(grid.m_rcDefaultBox.left + 20, grid.m_rcDefaultBox.top + 10));
    EXPECT_EQ(popup->HotIndex(), CELL_DEFAULT);
    ASSERT_EQ(messages.size(), 3u);
    // The custom entry reports the initial colour even though cell 17 was hot just before.
    EXPECT_EQ(messages[1], (Message{WM_COLOR_SELCHANGE, 0x00123456}));
    // The tip depends only on the position asked about: the default entry is hot at this point,
    // yet the cell's name is returned.
    EXPECT_EQ(popup->ToolTipAt(QPoint(cell.left + 5, cell.top + 5)), u"Dark Magenta");
    EXPECT_TRUE(popup->ToolTipAt(QPoint(grid.m_rcCustomBox.left + 20, grid.m_rcCustomBox.top + 10)).empty());
}

TEST_F(ColorPopupTest, CustomEntryAsksTheColourDialog) {
    struct Case {
        bool accept;
        Message expected;
    };
    const Case cases[] = {
        {true, {WM_COLOR_SELENDOK, 0x00ABCDEF}},
        {false, {WM_COLOR_SELENDCANCEL, 0x00123456}},
    };
    for (const Case& c : cases) {
        // A fresh script also sets the run count back to 0, so each case can expect exactly one
        // dialog.
        script = DialogScript{c.accept, 0x00ABCDEF};
        QPointer<CColorPopup> popup = Open(0x00123456, kBoth);
        ASSERT_FALSE(popup.isNull());
        popup->ChangeSelection(CELL_CUSTOM);
        messages.clear();
        QTest::keyClick(popup, Qt::Key_Return);
        EXPECT_EQ(script.runs, 1);
        EXPECT_EQ(script.seen.initial, 0x00123456u);
        // Masking checks that these three flags are present and tolerates others.
        EXPECT_EQ(script.seen.flags & (CC_FULLOPEN | CC_ANYCOLOR | CC_RGBINIT),
                  CC_FULLOPEN | CC_ANYCOLOR | CC_RGBINIT);
        EXPECT_EQ(script.seen.owner, popup.data());
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], c.expected);
        EXPECT_EQ(picker->GetColor(), c.expected.color);
        EXPECT_TRUE(Gone(popup));
    }
}

TEST_F(ColorPopupTest, CancelWhileTheColourDialogIsOpenSendsTwoEnds) {
    QPointer<CColorPopup> popup = Open(0x00123456, kBoth);
    ASSERT_FALSE(popup.isNull());
    script = DialogScript{true, 0x00ABCDEF};
    // Needs the popup's address, so it can only be set after opening.
    script.cancelMeanwhile = popup;
    popup->ChangeSelection(CELL_CUSTOM);
    messages.clear();
    QTest::keyClick(popup, Qt::Key_Space);
    // The switch away cancels first, then the dialog returns a colour and the popup confirms it.
    // The popup must therefore outlive its own cancel; deletion being deferred makes that
    // possible.
    const std::vector<Message> expected = {
        {WM_COLOR_SELENDCANCEL, 0x00123456},
        {WM_COLOR_SELENDOK, 0x00ABCDEF},
    };
    EXPECT_EQ(messages, expected);
    EXPECT_EQ(picker->GetColor(), 0x00ABCDEFu) << "the last end counts";
    EXPECT_TRUE(Gone(popup));
}

TEST_F(ColorPopupTest, SwitchingAwayCancels) {
    QPointer<CColorPopup> popup = Open(0x00123456, kBoth);
    ASSERT_FALSE(popup.isNull());
    popup->ChangeSelection(7);
    messages.clear();
    // Called directly with false, as if another application had become active. The hot cell 7 is
    // dropped in favour of the initial colour.
    popup->OnActivateApp(false);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], (Message{WM_COLOR_SELENDCANCEL, 0x00123456}));
    EXPECT_TRUE(Gone(popup));
}

TEST_F(ColorPopupTest, PaintsHotAndChosenCellsHighlighted) {
    CColorPopup* popup = Open(0x00FF00FF, kBoth);  // Magenta chosen
    ASSERT_NE(popup, nullptr);
    popup->ChangeSelection(0);
    const ColorGrid& grid = popup->Grid();
    QImage image(grid.Width(), grid.Height(), QImage::Format_RGB32);
    {
        // The inner scope ends the painter before the image is read.
        QPainter painter(&image);
        grid.paint(&painter, popup->HotIndex(), popup->ChosenIndex(), popup->font());
    }
    // Reads a pixel at an offset from the cell's corner: 0 is the highlight frame, 1 its fill, 3
    // the swatch outline and 9 the colour itself.
    auto cellPixel = [&](int index, int dx, int dy) {
        Rect cell;
        grid.GetCellRect(index, &cell);
        return image.pixel(cell.left + dx, cell.top + dy);
    };
    const QRgb window = GetSysColor(SysColor::Window).rgb();
    const QRgb fill = ColorFromColorRef(kHighlightFill).rgb();
    const QRgb frame = ColorFromColorRef(kHighlightFrame).rgb();
    const QRgb shadow = GetSysColor(SysColor::ButtonShadow).rgb();
    EXPECT_EQ(cellPixel(0, 0, 0), frame) << "hot";
    EXPECT_EQ(cellPixel(0, 1, 1), fill);
    EXPECT_EQ(cellPixel(0, 9, 9), qRgb(0, 0, 0)) << "the colour itself";
    // A chosen cell is highlighted like a hot one, although the hot cell is elsewhere.
    EXPECT_EQ(cellPixel(3 * 14 + 12, 0, 0), frame) << "chosen";
    EXPECT_EQ(cellPixel(3 * 14 + 12, 3, 3), shadow) << "swatch outline";
    EXPECT_EQ(cellPixel(3 * 14 + 12, 9, 9), qRgb(255, 0, 255));
    EXPECT_EQ(cellPixel(1, 0, 0), window) << "neither";
    EXPECT_EQ(cellPixel(1, 9, 9), qRgb(0x19, 0x19, 0x70));
    EXPECT_EQ(image.pixel(0, 0), shadow) << "outer frame";
    EXPECT_EQ(image.pixel(grid.Width() - 1, grid.Height() - 1), shadow);
}

}  // namespace
