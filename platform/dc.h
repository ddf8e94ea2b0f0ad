#pragma once
// Device context: the drawing surface the host hands to Draw. Qt-free interface;
// the implementation over QPainter lives in platform/ui.
#include <memory>

#include "platform/text.h"

// What a font is made from; mirrors the system's logical font description.
struct FontDesc {
    Text faceName;
    int height = 0;  // negative: character height in pixels; positive: cell height
    int weight = 400;
    bool italic = false;
};

class CFont {
public:
    virtual ~CFont() = default;
};

enum BkMode { TRANSPARENT = 1, OPAQUE = 2 };

// DrawText flags, values as the platform defines them.
enum : unsigned {
    DT_CENTER = 0x0001,
    DT_VCENTER = 0x0004,
    DT_SINGLELINE = 0x0020,
    DT_END_ELLIPSIS = 0x8000,
};

class CDC {
public:
    virtual ~CDC() = default;
    // One-pixel frame along the inner edges of rect.
    virtual void Draw3dRect(const Rect& rect, COLORREF topLeft, COLORREF bottomRight) = 0;
    virtual FontDesc GetDefaultGuiFont() const = 0;
    virtual std::unique_ptr<CFont> CreateFontIndirect(const FontDesc& desc) = 0;
    // Returns the font selected before; null selects the context's own font.
    virtual CFont* SelectFont(CFont* font) = 0;
    virtual COLORREF SetTextColor(COLORREF color) = 0;
    virtual int SetBkMode(int mode) = 0;
    virtual void DrawText(const Text& text, const Rect& rect, unsigned format) = 0;
};
