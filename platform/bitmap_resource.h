#pragma once
// Bitmaps stored as module resources.
#include "platform/bitmap.h"
#include "platform/text.h"

// A new bitmap from the registered "BITMAP" resource of that name (24 bits per pixel,
// as the resource compiler stores it), or null when there is none or it is not one.
HBITMAP LoadBitmapResource(const Text& name);
