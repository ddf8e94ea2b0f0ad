/*
 * Exercises the colour button in three ways: the geometry it takes from system metrics, the pixels
 * it paints, and the notices it sends its dialog while a popup opens and closes. The fixture
 * creates a dialog from a template, attaches the picker to the template's push button and keeps
 * both alive for one test. Painting tests call the draw routine directly on an off-screen image,
 * so they choose the item state themselves, though an open popup still affects the result.
 * Interaction tests click the button, drive the popup found among its children, and then compare
 * the dialog's recorded notices with the picker's colour.
 */
#include "controls/color_picker.h"

#include <memory>
#include <vector>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/color_messages.h"
#include "controls/color_popup.h"
#include "controls/system_colors.h"
#include "platform/ui/dialog.h"
#include "platform/ui/window_text.h"

namespace {

struct Notice {
    unsigned message;
    COLORREF color;
    int id;
    bool operator==(const Notice&) const = default;
};

// GoogleTest finds this by argument lookup and uses it in failure messages. The colour prints in
// hex, and the stream goes back to decimal so that the id stays readable.
void PrintTo(const Notice& n, std::ostream* os) {
    *os << "{" << n.message << ", 0x" << std::hex << n.color << std::dec << ", " << n.id << "}";
}

// A COLORREF holds red in its low byte, so 0x00123456 becomes red 0x56, green 0x34, blue 0x12.
QRgb Rgb(COLORREF color) { return ColorFromColorRef(color).rgb(); }

constexpr int kPickerId = 1042;
constexpr DialogControl kHostControls[] = {
    {ControlKind::PushButton, kPickerId, u"Colour", 10, 10, 100, 12},
};
constexpr DialogTemplate kHostTemplate{u"PickerHost", u"", 200, 100, kHostControls};

// The dialog around the button: records what the button tells it.
class Host : public CDialog {
public:
    Host() : CDialog(kHostTemplate) {}
    // The button passes its colour in wParam and its control id in lParam. Notices are kept in
    // order of arrival, which the click tests rely on.
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        notices.push_back({message, static_cast<COLORREF>(wParam), static_cast<int>(lParam)});
        return 0;
    }
    std::vector<Notice> notices;
};

class ColorPickerTest : public testing::Test {
protected:
    void SetUp() override { MakePicker(true); }
    // The host goes before the picker attached to it, and the theme path is cleared so that a
    // classic-arrow test does not affect the next one.
    void TearDown() override {
        host.reset();
        picker.reset();
        SetThemeLibraryPath("");
    }

    // themed false binds a library that is not there, so the arrow is classic.
    void MakePicker(bool themed) {
        // On a second call within a test the old host must be gone before the assignment below
        // destroys the old picker.
        host.reset();
        SetThemeLibraryPath(themed ? "" : "/nonexistent/libfoldgrid_theme.so");
        picker = std::make_unique<CColorPicker>();
        host = std::make_unique<Host>();
        host->CreateAndInit();
        // Read before attaching, because attaching changes the height; this is the only record of
        // the template's own size.
        templateRect = host->GetDlgItem(kPickerId)->geometry();
        host->AttachControl(kPickerId, picker.get());
        host->show();
    }

    // Paints the whole button in the given ODS_ state. The magenta fill marks what DrawItem leaves
    // alone: such pixels still read as qRgb(255, 0, 255).
    QImage Render(unsigned state) {
        QImage image(picker->size(), QImage::Format_RGB32);
        image.fill(Qt::magenta);
        QPainter painter(&image);
        picker->DrawItem(&painter, Rect{0, 0, picker->width(), picker->height()}, state);
        return image;
    }

    // The right and bottom of the arrow rectangle are exclusive: on a button 150 wide it spans 131
    // to 148 and 2 to 19, which gives a 17 by 17 image.
    QImage ArrowOf(const QImage& image) const {
        const Rect& a = picker->ArrowRect();
        return image.copy(a.left, a.top, a.right - a.left, a.bottom - a.top);
    }

    // Null when the picker has no popup child, so callers assert on it before use.
    CColorPopup* Popup() const { return picker->findChild<CColorPopup*>(); }
    std::vector<Notice>& notices() { return host->notices; }

    std::unique_ptr<CColorPicker> picker;
    std::unique_ptr<Host> host;
    QRect templateRect;
};

TEST_F(ColorPickerTest, AttachingSizesTheButtonFromTheSystemMetrics) {
    // 38 is the least width the button takes. A narrower template would be widened, and the check
    // for an unchanged width below could not hold.
    ASSERT_GT(templateRect.width(), 38);
    EXPECT_EQ(picker->geometry(), QRect(templateRect.topLeft(), QSize(templateRect.width(), 21)))
        << "metric height, template width";
    EXPECT_EQ(GetDlgCtrlID(picker.get()), kPickerId);
}

TEST_F(ColorPickerTest, SizeComesFromTheSystemMetrics) {
    picker->setGeometry(10, 10, 150, 20);
    picker->SetWindowSize();
    EXPECT_EQ(picker->geometry(), QRect(10, 10, 150, 21));
    const Rect& arrow = picker->ArrowRect();
    // The arrow ends 2 short of the right edge, at 148, and is 17 wide, so it starts at 131.
    EXPECT_EQ(arrow.left, 150 - 17 - 2);
    EXPECT_EQ(arrow.top, 2);
    EXPECT_EQ(arrow.right, 148);
    EXPECT_EQ(arrow.bottom, 19);

    // Width is only raised to the minimum, here from 20 to 38, while height is set to 21 whether
    // it was smaller (20 above) or larger (30 here).
    picker->setGeometry(40, 50, 20, 30);
    picker->SetWindowSize();
    EXPECT_EQ(picker->geometry(), QRect(40, 50, 38, 21)) << "widened to two edges and an arrow";
}

TEST_F(ColorPickerTest, SwatchShowsTheColourOrTheButtonFace) {
    picker->setGeometry(10, 10, 150, 21);
    picker->SetWindowSize();
    const QRgb face = GetSysColor(SysColor::ButtonFace).rgb();
    const QRgb shadow = GetSysColor(SysColor::ButtonShadow).rgb();
    struct Case {
        COLORREF color;
        unsigned state;
        QRgb expected;
    };
    // A disabled button shows the face colour even when it holds a real colour.
    const Case cases[] = {
        {0x00123456, 0, Rgb(0x00123456)},
        {0x000000FF, 0, qRgb(255, 0, 0)},
        {CLR_DEFAULT, 0, face},
        {0x00123456, ODS_DISABLED, face},
        {CLR_DEFAULT, ODS_DISABLED, face},
    };
    for (const Case& c : cases) {
        picker->SetColor(c.color);
        const QImage image = Render(c.state);
        SCOPED_TRACE(testing::Message() << std::hex << c.color << " state " << c.state);
        // Swatch: inset 3, right edge short by the arrow, last row and column unpainted.
        EXPECT_EQ(image.pixel(3, 3), c.expected);
        EXPECT_EQ(image.pixel(60, 10), c.expected);
        // The last painted pixel is (128, 17); column 129 and row 18 must still be magenta.
        EXPECT_EQ(image.pixel(150 - 3 - 17 - 2, 21 - 3 - 1), c.expected);
        EXPECT_EQ(image.pixel(150 - 3 - 17 - 1, 10), qRgb(255, 0, 255)) << "last column left alone";
        EXPECT_EQ(image.pixel(60, 21 - 3), qRgb(255, 0, 255)) << "last row left alone";
        EXPECT_EQ(image.pixel(0, 0), shadow) << "frame";
        EXPECT_EQ(image.pixel(149, 20), shadow) << "frame";
    }
}

TEST_F(ColorPickerTest, FocusDrawsADottedRectangleInsideTheSwatch) {
    picker->setGeometry(10, 10, 150, 21);
    picker->SetWindowSize();
    // White makes the inverted dots pure black, so a dot and a gap can be told apart exactly.
    // Pixel (4, 4) lies one in from the swatch corner at (3, 3).
    picker->SetColor(0x00FFFFFF);
    const QImage plain = Render(0);
    const QImage focused = Render(ODS_FOCUS);
    EXPECT_EQ(plain.pixel(4, 4), qRgb(255, 255, 255));
    EXPECT_EQ(focused.pixel(4, 4), qRgb(0, 0, 0)) << "inverted dot";
    EXPECT_EQ(focused.pixel(5, 4), qRgb(255, 255, 255)) << "gap between dots";
    EXPECT_EQ(focused.pixel(60, 10), qRgb(255, 255, 255));
}

TEST_F(ColorPickerTest, ClassicArrowIsGreyedWhenDisabledAndPushedWhileOpen) {
    // SetUp has already built a themed picker, so the fixture is rebuilt here with the classic
    // arrow.
    MakePicker(false);
    const QRgb text = GetSysColor(SysColor::ButtonText).rgb();
    const QRgb shadow = GetSysColor(SysColor::ButtonShadow).rgb();
    auto countOf = [](const QImage& image, QRgb color) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == color;
        return n;
    };
    const QImage normal = ArrowOf(Render(0));
    const QImage disabled = ArrowOf(Render(ODS_DISABLED));
    EXPECT_GT(countOf(normal, text), 0);
    EXPECT_EQ(countOf(disabled, text), 0);
    // Compared with the normal arrow rather than with zero, since its raised edge may hold shadow
    // pixels of its own.
    EXPECT_GT(countOf(disabled, shadow), countOf(normal, shadow));

    EXPECT_NE(normal.pixel(0, 0), shadow) << "raised edge";
    QTest::mouseClick(picker.get(), Qt::LeftButton);
    ASSERT_TRUE(picker->IsPopupOpen());
    // State 0 carries no selected flag, so the pushed look can only come from the open popup.
    const QImage open = ArrowOf(Render(0));
    EXPECT_EQ(open.pixel(0, 0), shadow) << "pushed: a flat shadow frame";
    EXPECT_EQ(open, ArrowOf(Render(ODS_SELECTED)));
}

TEST_F(ColorPickerTest, ThemedArrowIsDrawnPressedWhileThePopupIsOpen) {
    const QImage closed = ArrowOf(Render(0));
    const QImage pressed = ArrowOf(Render(ODS_SELECTED));
    // If both states looked alike, the last comparison would pass without proving anything.
    ASSERT_NE(closed, pressed);
    QTest::mouseClick(picker.get(), Qt::LeftButton);
    ASSERT_TRUE(picker->IsPopupOpen());
    EXPECT_EQ(ArrowOf(Render(0)), pressed) << "mouse up, yet pressed";
}

TEST_F(ColorPickerTest, ClickOpensThePopupBelowAndReportsTheWholeRound) {
    picker->SetColor(0x00FF00FF);
    QTest::mouseClick(picker.get(), Qt::LeftButton);
    CColorPopup* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->pos(), picker->mapToGlobal(QPoint(0, picker->height())));
    EXPECT_EQ(popup->Color(), 0x00FF00FFu);

    popup->ChangeSelection(5);  // Brown
    EXPECT_EQ(picker->GetColor(), 0x00FF00FFu) << "moving through the popup changes nothing yet";
    QTest::keyClick(popup, Qt::Key_Return);
    // The close notice already carries the new colour and comes before the one that confirms the
    // choice. Brown, 0x002A2AA5, is red 0xA5, green 0x2A, blue 0x2A.
    const std::vector<Notice> expected = {
        {WM_COLOR_DROPDOWN, 0x00FF00FF, kPickerId},
        {WM_COLOR_SELCHANGE, 0x002A2AA5, kPickerId},
        {WM_COLOR_CLOSEUP, 0x002A2AA5, kPickerId},
        {WM_COLOR_SELENDOK, 0x002A2AA5, kPickerId},
    };
    EXPECT_EQ(notices(), expected);
    EXPECT_EQ(picker->GetColor(), 0x002A2AA5u);
    EXPECT_FALSE(picker->IsPopupOpen());
}

TEST_F(ColorPickerTest, CancelKeepsTheColourTheButtonHadWhenItOpened) {
    picker->SetColor(0x00123456);
    QTest::mouseClick(picker.get(), Qt::LeftButton);
    CColorPopup* popup = Popup();
    ASSERT_NE(popup, nullptr);
    popup->ChangeSelection(0);
    QTest::keyClick(popup, Qt::Key_Escape);
    EXPECT_EQ(picker->GetColor(), 0x00123456u);
    // Stops the test before the indexing below could run past the end. The last two notices carry
    // the old colour, although another entry was selected in between.
    ASSERT_EQ(notices().size(), 4u);
    EXPECT_EQ(notices()[2], (Notice{WM_COLOR_CLOSEUP, 0x00123456, kPickerId}));
    EXPECT_EQ(notices()[3], (Notice{WM_COLOR_SELENDCANCEL, 0x00123456, kPickerId}));
    EXPECT_FALSE(picker->IsPopupOpen());
}

TEST_F(ColorPickerTest, WithoutAParentNothingIsSent) {
    CColorPicker lone;
    lone.resize(100, 21);
    // The handlers are called directly here. With no parent to notify they still return 1, and
    // accepting still stores the colour and closes the popup.
    lone.OnClicked();
    ASSERT_TRUE(lone.IsPopupOpen());
    EXPECT_EQ(lone.OnSelChange(0x00ABCDEF), 1);
    EXPECT_EQ(lone.OnSelEndOK(0x00ABCDEF), 1);
    EXPECT_FALSE(lone.IsPopupOpen());
    EXPECT_EQ(lone.GetColor(), 0x00ABCDEFu);
    EXPECT_TRUE(notices().empty()) << "the dialog's own button is not the lone one";
}

TEST_F(ColorPickerTest, StartsWithTheButtonFaceAndTheCustomLabel) {
    CColorPicker fresh;
    EXPECT_EQ(fresh.GetColor(), RefFromColor(GetSysColor(SysColor::ButtonFace)));
    EXPECT_EQ(fresh.CustomLabel(), u"More Colors...");
    EXPECT_TRUE(fresh.DefaultLabel().empty());
    fresh.SetDefaultLabel(u"transparent");
    EXPECT_EQ(fresh.DefaultLabel(), u"transparent");
    // A null label clears the text, leaving the same empty label a new picker has.
    fresh.SetDefaultLabel(nullptr);
    EXPECT_TRUE(fresh.DefaultLabel().empty());
}

}  // namespace
