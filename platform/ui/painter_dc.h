#pragma once
// CPainterDC: the device context of platform/dc.h over a QPainter.
#include <QFont>

#include "platform/dc.h"

class QPainter;

class CPainterDC : public CDC {
public:
    explicit CPainterDC(QPainter& painter);

    void Draw3dRect(const Rect& rect, COLORREF topLeft, COLORREF bottomRight) override;
    FontDesc GetDefaultGuiFont() const override;
    std::unique_ptr<CFont> CreateFontIndirect(const FontDesc& desc) override;
    CFont* SelectFont(CFont* font) override;
    COLORREF SetTextColor(COLORREF color) override;
    int SetBkMode(int mode) override;
    void DrawText(const Text& text, const Rect& rect, unsigned format) override;

    // What DrawText writes for text in width pixels with DT_END_ELLIPSIS: the text, or as
    // much of it as fits followed by "...".
    static QString EndEllipsis(const QString& text, const QFontMetrics& metrics, int width);

private:
    class PainterFont;

    QPainter& m_painter;
    std::unique_ptr<CFont> m_stockFont;  // what the context starts with
    CFont* m_selected;
    COLORREF m_textColor = 0;
    int m_bkMode = OPAQUE;
};

QColor ColorFromColorRef(COLORREF color);
