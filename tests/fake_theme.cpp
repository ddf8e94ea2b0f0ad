// A stand-in visual-styles library that counts what it is asked to do. Built twice:
// whole, and with FAKE_THEME_PARTIAL only able to open themes.
#include <stdexcept>

#include "controls/theme/theme_api.h"

#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {
int openCount = 0;
int closeCount = 0;
int drawCount = 0;
bool closeThrows = false;
int nextHandle = 1;
}  // namespace

FAKE_EXPORT int FakeThemeOpenCount() { return openCount; }
FAKE_EXPORT int FakeThemeCloseCount() { return closeCount; }
FAKE_EXPORT int FakeThemeDrawCount() { return drawCount; }
FAKE_EXPORT void FakeThemeReset(bool throwOnClose) {
    openCount = closeCount = drawCount = 0;
    closeThrows = throwOnClose;
}

FAKE_EXPORT HTHEME OpenThemeData(void*, const char16_t* classList) {
    if (!classList || !*classList) return nullptr;
    ++openCount;
    return reinterpret_cast<HTHEME>(static_cast<std::intptr_t>(nextHandle++));
}

#ifndef FAKE_THEME_PARTIAL
FAKE_EXPORT HRESULT CloseThemeData(HTHEME) {
    ++closeCount;
    if (closeThrows) throw std::runtime_error("fault inside the library");
    return S_OK;
}

FAKE_EXPORT HRESULT DrawThemeBackground(HTHEME, void*, int, int, const Rect*, const Rect*) {
    ++drawCount;
    return S_OK;
}

FAKE_EXPORT int IsAppThemed() { return 1; }
#endif
