/*
 * Paints a colour button: the drop-down arrow, a frame round the item, the swatch and the focus
 * dots. PickerFace::paint sets the order and takes the arrow from the theme helper when the
 * application is themed, otherwise from the classic drawing. Rect has exclusive right and bottom
 * edges throughout, and all but the themed arrow and the focus dots ends in FillRect, which drops
 * empty rectangles.
 */
#include "controls/picker_face.h"

#include <algorithm>

#include <QPolygon>

#include "controls/color_messages.h"
#include "controls/system_colors.h"

namespace {

// QRect takes a width and height here, so exclusive edges convert without a correction: {3, 3, 10,
// 8} becomes 7 by 5 pixels.
QRect ToQRect(const Rect& rect) {
    return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

Rect Inset(const Rect& rect, int dx, int dy) {
    return Rect{rect.left + dx, rect.top + dy, rect.right - dx, rect.bottom - dy};
}

// The second pair of lines runs the full length, so the top-right and bottom-left corner pixels
// take the bottomRight colour.
void DrawEdgeLines(QPainter* painter, const Rect& rect, const QColor& topLeft,
                   const QColor& bottomRight) {
    if (rect.right <= rect.left || rect.bottom <= rect.top) return;
    FillRect(painter, Rect{rect.left, rect.top, rect.right - 1, rect.top + 1}, topLeft);
    FillRect(painter, Rect{rect.left, rect.top, rect.left + 1, rect.bottom - 1}, topLeft);
    FillRect(painter, Rect{rect.left, rect.bottom - 1, rect.right, rect.bottom}, bottomRight);
    FillRect(painter, Rect{rect.right - 1, rect.top, rect.right, rect.bottom}, bottomRight);
}

void DrawDownTriangle(QPainter* painter, const Rect& rect, int dx, int dy, const QColor& color) {
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    // A 17 by 17 button gives (17 - 4) / 4 = 3: four rows of 7, 5, 3 and 1 pixels, starting 7
    // below the top. The minimum of 1 keeps a two-row triangle on tiny buttons.
    const int half = std::max(1, (std::min(width, height) - 4) / 4);
    const int centreX = rect.left + width / 2 + dx;
    const int top = rect.top + (height - half) / 2 + dy;
    for (int row = 0; row <= half; ++row) {
        const int reach = half - row;
        FillRect(painter, Rect{centreX - reach, top + row, centreX + reach + 1, top + row + 1},
                 color);
    }
}

}  // namespace

void FillRect(QPainter* painter, const Rect& rect, const QColor& color) {
    if (rect.right <= rect.left || rect.bottom <= rect.top) return;
    painter->fillRect(ToQRect(rect), color);
}

void FrameRect(QPainter* painter, const Rect& rect, const QColor& color) {
    DrawEdgeLines(painter, rect, color, color);
}

void DrawFocusRect(QPainter* painter, const Rect& rect) {
    if (rect.right <= rect.left || rect.bottom <= rect.top) return;
    painter->save();
    // This mode inverts the pixels below, so drawing the same dots again would erase them.
    painter->setCompositionMode(QPainter::RasterOp_NotDestination);
    painter->setPen(Qt::black);
    for (int x = rect.left; x < rect.right; x += 2) {
        painter->drawPoint(x, rect.top);
        painter->drawPoint(x, rect.bottom - 1);
    }
    // The corners belong to the rows above. Starting at top + 2 keeps the dot spacing and avoids
    // inverting a corner twice.
    for (int y = rect.top + 2; y < rect.bottom - 1; y += 2) {
        painter->drawPoint(rect.left, y);
        painter->drawPoint(rect.right - 1, y);
    }
    painter->restore();
}

void DrawClassicScrollDownArrow(QPainter* painter, const Rect& rect, bool pushed, bool inactive) {
    FillRect(painter, rect, GetSysColor(SysColor::ButtonFace));
    int shift = 0;
    if (pushed) {
        FrameRect(painter, rect, GetSysColor(SysColor::ButtonShadow));
        shift = 1;
    } else {
        DrawEdgeLines(painter, rect, GetSysColor(SysColor::ButtonLight),
                      GetSysColor(SysColor::DarkShadow));
        DrawEdgeLines(painter, Inset(rect, 1, 1), GetSysColor(SysColor::ButtonHighlight),
                      GetSysColor(SysColor::ButtonShadow));
    }
    if (inactive) {
        // The highlight copy lies one pixel down and right and must come first, so that the shadow
        // copy covers it and leaves an etched edge.
        DrawDownTriangle(painter, rect, shift + 1, shift + 1, GetSysColor(SysColor::ButtonHighlight));
        DrawDownTriangle(painter, rect, shift, shift, GetSysColor(SysColor::ButtonShadow));
    } else {
        DrawDownTriangle(painter, rect, shift, shift, GetSysColor(SysColor::ButtonText));
    }
}

// With item {0, 0, 60, 20} and an arrow 17 wide, the inset {3, 3, 57, 17} becomes {3, 3, 40, 18}.
// paint then fills up to 39 and 17, which leaves three pixels free below.
Rect PickerFace::SwatchRect(const Rect& item) const {
    Rect swatch = Inset(item, 3, 3);
    swatch.right -= arrow.right - arrow.left;
    swatch.bottom += 1;
    return swatch;
}

void PickerFace::paint(QPainter* painter, const Rect& item, unsigned state, CThemeHelper& theme,
                       QWidget* themeWindow) const {
    // An open popup keeps the button drawn as pressed, whatever state the caller passes.
    if (popupOpen) state |= ODS_SELECTED;
    const bool selected = (state & ODS_SELECTED) != 0;
    const bool disabled = (state & ODS_DISABLED) != 0;

    if (theme.IsAppThemed()) {
        if (theme.OpenThemeData(themeWindow, u"COMBOBOX")) {
            theme.DrawThemeBackground(painter, CP_DROPDOWNBUTTON, selected ? CBXS_PRESSED : CBXS_NORMAL,
                                      &arrow, &arrow);
            // Passing true leaves the handle cached in the helper, so the next paint can reuse it.
            theme.CloseThemeData(true);
        }
    } else {
        DrawClassicScrollDownArrow(painter, arrow, selected, disabled);
    }

    FrameRect(painter, item, GetSysColor(SysColor::ButtonShadow));

    const Rect swatch = SwatchRect(item);
    const QColor fill = (disabled || color == CLR_DEFAULT) ? GetSysColor(SysColor::ButtonFace)
                                                           : ColorFromColorRef(color);
    // The platform's rectangle with a null pen leaves the last column and row unpainted.
    FillRect(painter, Rect{swatch.left, swatch.top, swatch.right - 1, swatch.bottom - 1}, fill);

    // The dots invert the swatch colour, so they must follow the fill.
    if (state & ODS_FOCUS) DrawFocusRect(painter, Inset(swatch, 1, 1));
}
