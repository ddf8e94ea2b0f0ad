#pragma once
// Small stateless helpers shared by the generators, the breakpoint code and the dialogs.
#include "platform/int_text.h"  // IntToStr, the platform's number text
#include "platform/text.h"

Text PointSizeToPixels(int pointSize);
Text ColorToHex(COLORREF color);
COLORREF BlendColor(COLORREF base, COLORREF over, int alpha);
Text ExtractField(const Text& text, int index, char16_t separator);
void AddUnique(TextList& list, const Text& text);
bool CreateFolderPath(const Text& path);
bool PathExists(const Text& path, int wantFolder);
