#pragma once
// The pixel text the style sheet writes for a point size the Style page offers.
#include "platform/text.h"

Text PointSizeToPixels(int pointSize);
