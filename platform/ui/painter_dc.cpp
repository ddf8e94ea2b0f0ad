/*
 * Carries out the drawing calls of CDC on a QPainter. SelectFont changes the painter at once,
 * while the text colour and background mode are only remembered and take effect inside DrawText,
 * between save and restore. Incoming rectangles have exclusive right and bottom edges. The painter
 * is held by reference and must outlive the context.
 */
#include "platform/ui/painter_dc.h"

#include <algorithm>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>

// The QFont behind the CFont interface. SelectFont casts back to this type without a check, so
// only fonts created by a CPainterDC may be selected.
class CPainterDC::PainterFont : public CFont {
public:
    explicit PainterFont(const QFont& font) : m_font(font) {}
    QFont m_font;
};

namespace {

// A QRect made from two points includes both, hence the minus one: left 10 and right 20 give a
// width of 10.
QRect ToQRect(const Rect& rect) { return QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1)); }

QFont FontFrom(const FontDesc& desc) {
    QFont font(QString::fromStdU16String(desc.faceName));
    // A negative height is the character height itself, so -13 gives 13 pixels; zero leaves Qt's
    // default size.
    if (desc.height < 0) {
        font.setPixelSize(-desc.height);
    } else if (desc.height > 0) {
        // A positive height is the whole cell; the character height is the cell less the leading.
        font.setPixelSize(desc.height);
        QFontMetrics metrics(font);
        // Scales by the measured excess: a cell of 20 whose font measures 25 gets 20 * 20 / 25 =
        // 16 pixels. Both max calls guard against zero, as divisor and as size.
        font.setPixelSize(std::max(1, desc.height * desc.height / std::max(1, metrics.height())));
    }
    // Integer division cuts the weight to a multiple of ten, 455 to 450, and the clamp lifts 0 to
    // 100.
    font.setWeight(QFont::Weight(std::clamp(desc.weight / 10 * 10, 100, 900)));
    font.setItalic(desc.italic);
    return font;
}

}  // namespace

// A COLORREF holds red in its lowest byte, so 0x0000FF is pure red.
QColor ColorFromColorRef(COLORREF color) { return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF); }

CPainterDC::CPainterDC(QPainter& painter)
    : m_painter(painter), m_stockFont(std::make_unique<PainterFont>(painter.font())), m_selected(m_stockFont.get()) {}

void CPainterDC::Draw3dRect(const Rect& rect, COLORREF topLeft, COLORREF bottomRight) {
    int width = rect.right - rect.left;
    int height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0) return;
    QColor light = ColorFromColorRef(topLeft);
    QColor dark = ColorFromColorRef(bottomRight);
    // The light lines stop one pixel short, which leaves the top right and bottom left corners to
    // the dark ones.
    m_painter.fillRect(rect.left, rect.top, width - 1, 1, light);
    m_painter.fillRect(rect.left, rect.top, 1, height - 1, light);
    m_painter.fillRect(rect.right - 1, rect.top, 1, height, dark);
    m_painter.fillRect(rect.left, rect.bottom - 1, width, 1, dark);
}

FontDesc CPainterDC::GetDefaultGuiFont() const {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    QFontInfo info(font);
    // The size is negated because FontFrom reads a negative height as the character height; a font
    // created from this description keeps its size.
    return {info.family().toStdU16String(), -info.pixelSize(), int(font.weight()), info.italic()};
}

std::unique_ptr<CFont> CPainterDC::CreateFontIndirect(const FontDesc& desc) {
    return std::make_unique<PainterFont>(FontFrom(desc));
}

CFont* CPainterDC::SelectFont(CFont* font) {
    CFont* previous = m_selected;
    // Null brings back the stock font. The returned pointer lets the caller restore the earlier
    // selection, so that font must still be alive then.
    m_selected = font ? font : m_stockFont.get();
    m_painter.setFont(static_cast<PainterFont*>(m_selected)->m_font);
    return previous;
}

COLORREF CPainterDC::SetTextColor(COLORREF color) {
    COLORREF previous = m_textColor;
    m_textColor = color;
    return previous;
}

int CPainterDC::SetBkMode(int mode) {
    int previous = m_bkMode;
    m_bkMode = mode;
    return previous;
}

QString CPainterDC::EndEllipsis(const QString& text, const QFontMetrics& metrics, int width) {
    if (metrics.horizontalAdvance(text) <= width) return text;
    const QString dots = QStringLiteral("...");
    // Drops one more character from the end each round. When not even one fits beside the dots,
    // the dots are returned alone, even if they are wider than width.
    for (int keep = text.size() - 1; keep > 0; --keep) {
        QString cut = text.left(keep) + dots;
        if (metrics.horizontalAdvance(cut) <= width) return cut;
    }
    return dots;
}

void CPainterDC::DrawText(const Text& text, const Rect& rect, unsigned format) {
    QRect box = ToQRect(rect);
    if (box.isEmpty()) return;
    QFontMetrics metrics(m_painter.font());
    QString shown = QString::fromStdU16String(text);
    if (format & DT_END_ELLIPSIS) shown = EndEllipsis(shown, metrics, box.width());
    int alignment = (format & DT_CENTER) ? Qt::AlignHCenter : Qt::AlignLeft;
    // Vertical centring counts only together with DT_SINGLELINE; other text starts at the top and
    // wraps at the box width.
    alignment |= (format & DT_SINGLELINE) && (format & DT_VCENTER) ? Qt::AlignVCenter : Qt::AlignTop;
    if (!(format & DT_SINGLELINE)) alignment |= Qt::TextWordWrap;
    m_painter.save();
    // Intersecting keeps a clip the caller has already set, where replacing it would let text
    // escape that area.
    m_painter.setClipRect(box, Qt::IntersectClip);
    if (m_bkMode == OPAQUE) m_painter.setBackgroundMode(Qt::OpaqueMode);
    m_painter.setPen(ColorFromColorRef(m_textColor));
    m_painter.drawText(box, alignment, shown);
    m_painter.restore();
}
