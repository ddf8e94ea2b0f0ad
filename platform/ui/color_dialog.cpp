/*
 * Asks for a colour and keeps the answer: DoModal goes to the installed seam if there is one,
 * otherwise to a Qt dialog, and changes the stored colour only when a choice comes back.
 */
#include "platform/ui/color_dialog.h"

#include <QColorDialog>

namespace {

ColorDialogSeam& Seam() {
    static ColorDialogSeam seam;
    return seam;
}

std::optional<COLORREF> AskPerson(const ColorDialogRequest& request) {
    QColor initial((request.flags & CC_RGBINIT) ? request.initial & 0xFF : 255,
                   (request.flags & CC_RGBINIT) ? (request.initial >> 8) & 0xFF : 255,
                   (request.flags & CC_RGBINIT) ? (request.initial >> 16) & 0xFF : 255);
    QColorDialog dialog(initial, request.owner);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    QColor chosen = dialog.selectedColor();
    // Red goes in the low byte: red 0x12, green 0x34 and blue 0x56 give 0x00563412.
    return COLORREF(chosen.red()) | COLORREF(chosen.green()) << 8 | COLORREF(chosen.blue()) << 16;
}

}  // namespace

// Handing back the previous seam lets a caller restore it later.
ColorDialogSeam SetColorDialogSeam(ColorDialogSeam seam) {
    ColorDialogSeam previous = std::move(Seam());
    Seam() = std::move(seam);
    return previous;
}

CColorDialog::CColorDialog(COLORREF initial, unsigned flags, QWidget* parent)
    : m_request{initial, flags | CC_RGBINIT, parent}, m_color(initial) {}

int CColorDialog::DoModal() {
    std::optional<COLORREF> chosen = Seam() ? Seam()(m_request) : AskPerson(m_request);
    if (!chosen) return IDCANCEL;
    m_color = *chosen;
    return IDOK;
}
