// The editor placeholder: the calls Draw makes on a device context, and the pixels it
// leaves in a picture through the QPainter device context.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "core/extension.h"
#include "platform/ui/painter_dc.h"

namespace {

// Records every call as one line.
class RecordingDC : public CDC {
public:
    std::vector<std::string> calls;

    void Draw3dRect(const Rect& r, COLORREF tl, COLORREF br) override {
        Log("Draw3dRect " + Box(r) + " " + Hex(tl) + " " + Hex(br));
    }
    // Not logged, so the expected list has no line for it; its name and height show up in the
    // CreateFontIndirect line instead.
    FontDesc GetDefaultGuiFont() const override { return {u"Gui Sans", -11, 400, false}; }
    std::unique_ptr<CFont> CreateFontIndirect(const FontDesc& desc) override {
        Log("CreateFontIndirect " + ToUtf8(desc.faceName) + " " + std::to_string(desc.height));
        return std::make_unique<CFont>();
    }
    CFont* SelectFont(CFont* font) override {
        // A created font has a different address on each run, so the log tells fonts apart only by
        // whether they are the stock one.
        Log(font == &m_stock ? "SelectFont stock" : "SelectFont created");
        CFont* previous = m_selected;
        m_selected = font;
        return previous;
    }
    COLORREF SetTextColor(COLORREF color) override {
        Log("SetTextColor " + Hex(color));
        // Handing back the old value, as the font and mode calls also do, is what allows Draw to
        // restore it.
        return std::exchange(m_color, color);
    }
    int SetBkMode(int mode) override {
        Log("SetBkMode " + std::to_string(mode));
        return std::exchange(m_mode, mode);
    }
    void DrawText(const Text& text, const Rect& r, unsigned format) override {
        Log("DrawText " + ToUtf8(text) + " " + Box(r) + " " + Hex(format));
    }

private:
    void Log(std::string line) { calls.push_back(std::move(line)); }
    static std::string Box(const Rect& r) {
        return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
               std::to_string(r.bottom);
    }
    static std::string Hex(unsigned value) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%#x", value);
        return buffer;
    }
    CFont m_stock;
    CFont* m_selected = &m_stock;
    // An unusual starting colour: it can appear in the log only if Draw passes back what
    // SetTextColor returned.
    COLORREF m_color = 0x123456;
    int m_mode = OPAQUE;
};

// Pixels of an RGB32 image read back with full alpha, so the page colour needs FF there to compare
// equal.
constexpr QRgb kPage = 0xFFFFFFFF;

QImage Paint(CCorvaneExtension& table, QSize size, Rect rect) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(kPage);
    QPainter painter(&image);
    CPainterDC dc(painter);
    table.Draw(&dc, &rect);
    return image;
}

// The bounding box of every pixel inside rect (frame excluded) that is not the page.
QRect Ink(const QImage& image, QRect inside) {
    // A default QRect is null, and uniting it with a pixel gives just that pixel. With no ink it
    // stays empty, which callers test with isEmpty. The loops use <= because bottom() and right()
    // lie inside the rectangle.
    QRect ink;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (image.pixel(x, y) != kPage) ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// Gives the lowest value of one channel (0 red, 1 green, otherwise blue) over the area. An area
// without pixels gives 255.
int Darkest(const QImage& image, QRect area, int channel) {
    int darkest = 255;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            QColor c(image.pixel(x, y));
            int value = channel == 0 ? c.red() : channel == 1 ? c.green() : c.blue();
            darkest = std::min(darkest, value);
        }
    }
    return darkest;
}

}  // namespace

TEST(Preview, DrawsFrameAndCaptionAndPutsTheContextBack) {
    CCorvaneExtension table;
    table.m_clrBorder = 0x00112233;
    table.m_clrText = 0x00445566;
    RecordingDC dc;
    Rect rect{5, 6, 105, 56};
    table.Draw(&dc, &rect);
    // The order matters: the font is created and selected before the text is drawn, and the last
    // three calls put back the colour, the mode and the font the context had before. The stock
    // font returns last, so the created one is no longer selected when drawing ends.
    const std::vector<std::string> expected = {
        "Draw3dRect 5,6,105,56 0x112233 0x112233",
        "CreateFontIndirect Gui Sans -11",
        "SelectFont created",
        "SetTextColor 0x445566",
        "SetBkMode 1",
        "DrawText Foldgrid 5,6,105,56 0x8025",
        "SetTextColor 0x123456",
        "SetBkMode 2",
        "SelectFont stock",
    };
    EXPECT_EQ(dc.calls, expected);
}

TEST(Preview, FrameInTheBorderColourCaptionInTheTextColourInsideUntouched) {
    struct Case {
        COLORREF border;
        COLORREF text;
        QRgb frame;
        int captionChannel;  // the channel that stays bright in the caption; -1: black
    };
    // COLORREF keeps red in the lowest byte and QRgb keeps it in the third, so border 0x000000FF
    // must appear as pixel 0xFFFF0000. The grey of the defaults reads the same both ways.
    const Case cases[] = {
        {0x00DDDDDD, 0x00000000, 0xFFDDDDDD, -1},  // the defaults
        {0x000000FF, 0x00FF0000, 0xFFFF0000, 2},   // red frame, blue caption
    };
    for (const Case& c : cases) {
        CCorvaneExtension table;
        table.m_clrBorder = c.border;
        table.m_clrText = c.text;
        QImage image = Paint(table, {220, 80}, {10, 10, 210, 70});
        // Right and bottom are exclusive: the box 10,10,210,70 has its last column at 209 and its
        // last row at 69, so (210, 70) is still page.
        for (QPoint edge : {QPoint(10, 10), QPoint(209, 10), QPoint(10, 69), QPoint(209, 69), QPoint(100, 10),
                            QPoint(100, 69), QPoint(10, 40), QPoint(209, 40)}) {
            EXPECT_EQ(image.pixel(edge), c.frame) << edge.x() << "," << edge.y();
        }
        EXPECT_EQ(image.pixel(9, 9), kPage);
        EXPECT_EQ(image.pixel(210, 70), kPage);
        EXPECT_EQ(image.pixel(11, 11), kPage);  // the inside is not filled
        // Columns 11 to 208 and rows 11 to 68 leave out the one-pixel frame, which would otherwise
        // count as ink. The middle of the box is (110, 40).
        QRect ink = Ink(image, QRect(11, 11, 198, 58));
        ASSERT_FALSE(ink.isEmpty());
        // Centred both ways (to a pixel or two of rounding).
        EXPECT_NEAR(ink.center().x(), 110, 2);
        EXPECT_NEAR(ink.center().y(), 40, 2);
        if (c.captionChannel < 0) {
            for (int channel = 0; channel < 3; ++channel) EXPECT_LT(Darkest(image, ink, channel), 40);
        } else {
            // Blue text and white page both have full blue, so even the smoothed edge pixels
            // between them keep 255 in that channel.
            EXPECT_EQ(Darkest(image, ink, c.captionChannel), 255);
        }
    }
}

TEST(Preview, ANarrowBoxCutsTheCaptionWithAnEllipsisOnOneLine) {
    CCorvaneExtension table;
    QImage wide = Paint(table, {200, 40}, {0, 0, 200, 40});
    QImage narrow = Paint(table, {200, 40}, {0, 0, 40, 40});
    QRect full = Ink(wide, QRect(1, 1, 198, 38));
    QRect cut = Ink(narrow, QRect(1, 1, 38, 38));
    ASSERT_FALSE(cut.isEmpty());
    EXPECT_LT(cut.width(), full.width());
    EXPECT_LE(cut.height(), full.height());  // one line, not wrapped
    EXPECT_TRUE(Ink(narrow, QRect(40, 0, 160, 40)).isEmpty());  // nothing outside the box

    QFont font;
    font.setPixelSize(11);
    QFontMetrics metrics(font);
    int fullWidth = metrics.horizontalAdvance(QStringLiteral("Foldgrid"));
    struct Case {
        int width;
        const char* shown;
    };
    // The exact width keeps the whole word and one pixel less shortens it. At width 1 not even the
    // dots fit, yet they are still returned.
    const Case cases[] = {{fullWidth, "Foldgrid"}, {fullWidth - 1, nullptr}, {1, "..."}};
    for (const Case& c : cases) {
        QString shown = CPainterDC::EndEllipsis(QStringLiteral("Foldgrid"), metrics, c.width);
        if (c.shown) {
            EXPECT_EQ(shown, QLatin1String(c.shown)) << c.width;
        } else {
            // The word has 8 letters and the dots add 3, so fewer than 11 characters means at
            // least one letter was dropped.
            EXPECT_TRUE(shown.endsWith(QStringLiteral("...")) && shown.size() < 11) << shown.toStdString();
            EXPECT_LE(metrics.horizontalAdvance(shown), c.width);
        }
    }
}

TEST(Preview, AnEmptyBoxDrawsNothing) {
    // No width, no height, neither, and a box whose right and bottom lie before its left and top.
    // The ink is sought over the whole image, so a stray frame line would be found too.
    const Rect rects[] = {{20, 20, 20, 60}, {20, 20, 80, 20}, {20, 20, 20, 20}, {50, 50, 10, 10}};
    for (const Rect& rect : rects) {
        CCorvaneExtension table;
        QImage image = Paint(table, {100, 100}, rect);
        EXPECT_TRUE(Ink(image, image.rect()).isEmpty()) << rect.left << "," << rect.top << "," << rect.right;
    }
}

TEST(Preview, PictureForTheGuide) {
    CCorvaneExtension table;
    // QImage::save does not create folders, so the path has to exist first.
    QDir().mkpath(QStringLiteral(FOLDGRID_BUILD_DIR "/screenshots"));
    EXPECT_TRUE(Paint(table, {240, 100}, {0, 0, 240, 100}).save(QStringLiteral(FOLDGRID_BUILD_DIR "/screenshots/placeholder.png")));
}
