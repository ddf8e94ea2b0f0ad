/*
 * Looks up the controls' system colours in the application palette and packs a QColor into a
 * COLORREF. GetSysColor reads the palette anew at each call, so a palette change shows at the next
 * paint.
 */
#include "controls/system_colors.h"

#include <QApplication>
#include <QPalette>

namespace {

struct ColorRole {
    SysColor color;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// GrayText alone reads the Disabled group; it shares its role with WindowText.
constexpr ColorRole kColorRoles[] = {
    {SysColor::Window, QPalette::Active, QPalette::Base},
    {SysColor::WindowText, QPalette::Active, QPalette::Text},
    {SysColor::ButtonFace, QPalette::Active, QPalette::Button},
    {SysColor::ButtonText, QPalette::Active, QPalette::ButtonText},
    {SysColor::ButtonShadow, QPalette::Active, QPalette::Mid},
    {SysColor::ButtonHighlight, QPalette::Active, QPalette::Light},
    {SysColor::ButtonLight, QPalette::Active, QPalette::Midlight},
    {SysColor::DarkShadow, QPalette::Active, QPalette::Shadow},
    {SysColor::Highlight, QPalette::Active, QPalette::Highlight},
    {SysColor::HighlightText, QPalette::Active, QPalette::HighlightedText},
    {SysColor::GrayText, QPalette::Disabled, QPalette::Text},
};

}  // namespace

QColor GetSysColor(SysColor color) {
    const QPalette palette = QApplication::palette();
    for (const ColorRole& entry : kColorRoles) {
        if (entry.color == color) return palette.color(entry.group, entry.role);
    }
    // Reached only by a value without a row in the table.
    return Qt::black;
}

// Red 0x11, green 0x22, blue 0x33 give 0x00332211; alpha is dropped.
COLORREF RefFromColor(const QColor& color) {
    return static_cast<COLORREF>(color.red()) | (static_cast<COLORREF>(color.green()) << 8) |
           (static_cast<COLORREF>(color.blue()) << 16);
}
