#pragma once
// How a colour button looks: arrow, frame, swatch and focus, painted into any
// QPainter so that the button and its tests share one drawing.
#include <QPainter>
#include <QWidget>

#include "controls/theme_helper.h"
#include "platform/text.h"

struct PickerFace {
    COLORREF color = 0;
    bool popupOpen = false;
    Rect arrow;  // client coordinates, exclusive right and bottom

    // state: ODS_* flags of the item; themeWindow: the window the theme is opened for.
    void paint(QPainter* painter, const Rect& item, unsigned state, CThemeHelper& theme,
               QWidget* themeWindow) const;
    // The part of the item the swatch covers (before the unpainted last row and column).
    Rect SwatchRect(const Rect& item) const;
};

// The classic scroll-bar "down" arrow button.
void DrawClassicScrollDownArrow(QPainter* painter, const Rect& rect, bool pushed, bool inactive);
// A dotted rectangle that inverts what lies below it.
void DrawFocusRect(QPainter* painter, const Rect& rect);
// A one-pixel frame along the inner edges of rect.
void FrameRect(QPainter* painter, const Rect& rect, const QColor& color);
// Fills rect with its exclusive right and bottom edges.
void FillRect(QPainter* painter, const Rect& rect, const QColor& color);
