#pragma once
// CColorDialog: the platform's colour dialog, with a seam through which a test picks the
// colour (or cancels) instead of a person.
#include <functional>
#include <optional>

#include "platform/text.h"
#include "platform/ui/window_types.h"

constexpr unsigned CC_RGBINIT = 0x00000001;
constexpr unsigned CC_FULLOPEN = 0x00000002;
constexpr unsigned CC_ANYCOLOR = 0x00000100;

struct ColorDialogRequest {
    COLORREF initial = 0;
    unsigned flags = 0;
    QWidget* owner = nullptr;
};
using ColorDialogSeam = std::function<std::optional<COLORREF>(const ColorDialogRequest&)>;
ColorDialogSeam SetColorDialogSeam(ColorDialogSeam seam);

class CColorDialog {
public:
    explicit CColorDialog(COLORREF initial = 0, unsigned flags = 0, QWidget* parent = nullptr);

    int DoModal();  // IDOK or IDCANCEL
    COLORREF GetColor() const { return m_color; }

private:
    ColorDialogRequest m_request;
    COLORREF m_color;
};
