#pragma once
// The functions of our visual-styles library, as CThemeHelper binds them by name.
// A window is a QWidget*, a device context a QPainter*; rectangles have exclusive
// right and bottom edges.
#include <cstdint>

#include "platform/text.h"

using HTHEME = void*;
using HRESULT = long;

struct ThemeSize {
    int cx = 0;
    int cy = 0;
};

// Combo-box drop-down button part and its states.
constexpr int CP_DROPDOWNBUTTON = 1;
constexpr int CBXS_NORMAL = 1;
constexpr int CBXS_HOT = 2;
constexpr int CBXS_PRESSED = 3;
constexpr int CBXS_DISABLED = 4;

constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005L);

extern "C" {
using OpenThemeDataFn = HTHEME (*)(void* window, const char16_t* classList);
using CloseThemeDataFn = HRESULT (*)(HTHEME theme);
using DrawThemeBackgroundFn = HRESULT (*)(HTHEME theme, void* dc, int part, int state,
                                          const Rect* rect, const Rect* clip);
using GetThemePartSizeFn = HRESULT (*)(HTHEME theme, void* dc, int part, int state,
                                       const Rect* rect, int sizeKind, ThemeSize* size);
using IsThemeActiveFn = int (*)();
using IsAppThemedFn = int (*)();
using EnableThemeDialogTextureFn = HRESULT (*)(void* window, unsigned flags);
using GetThemeAppPropertiesFn = unsigned (*)();
}
