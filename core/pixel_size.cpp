/*
 * Turns a point size into pixel text by scanning rows sorted by ascending upper bound and taking
 * the first row that reaches the size.
 */
#include "core/pixel_size.h"

namespace {

struct PixelSize {
    int maxPoints;
    const char16_t* pixels;
};

// Point sizes the Style page offers, each with the pixel text the style sheet writes.
constexpr PixelSize kPixelSizes[] = {
    {6, u"8"},    {7, u"9.3"},  {8, u"11"},   {9, u"12"},   {10, u"13"},  {11, u"15"},
    {12, u"16"},  {13, u"17"},  {14, u"19"},  {15, u"20"},  {16, u"21"},  {18, u"24"},
    {20, u"27"},  {22, u"29"},  {24, u"32"},  {26, u"35"},  {28, u"37"},  {32, u"43"},
    {36, u"48"},  {40, u"53"},  {48, u"64"},  {56, u"75"},  {64, u"85"},  {72, u"96"},
    {80, u"107"}, {88, u"117"}, {96, u"128"}, {104, u"139"}, {112, u"149"}, {120, u"160"},
    {128, u"171"}, {136, u"181"}, {144, u"192"}, {152, u"203"}, {160, u"213"},
};
constexpr const char16_t* kPixelsAboveTable = u"12";

}  // namespace

Text PointSizeToPixels(int pointSize) {
    for (const PixelSize& row : kPixelSizes) {
        // A size between two rows takes the larger one: 17 passes 16 and stops at 18, giving 24.
        // Zero and negative sizes stop at the first row, giving 8.
        if (pointSize <= row.maxPoints) return row.pixels;
    }
    return kPixelsAboveTable;
}
