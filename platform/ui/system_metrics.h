#pragma once
// GetSystemMetrics: sizes from the widget style, or the platform's common value at 96 dots
// per inch (scaled to the screen) where the style has none.
enum SystemMetric {
    SM_CXSCREEN = 0,
    SM_CYSCREEN = 1,
    SM_CXVSCROLL = 2,
    SM_CYHSCROLL = 3,
    SM_CXBORDER = 5,
    SM_CYBORDER = 6,
    SM_CYVTHUMB = 9,
    SM_CXHTHUMB = 10,
    SM_CXICON = 11,
    SM_CYICON = 12,
    SM_CXEDGE = 45,
    SM_CYEDGE = 46,
    SM_CXSMICON = 49,
    SM_CYSMICON = 50,
};

int GetSystemMetrics(int index);
// Dots per inch of the primary screen (96 without one).
int GetScreenDpi();
