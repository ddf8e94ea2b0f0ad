#pragma once
// Messages between a colour button, its popup and the button's parent, and the
// special colour values they carry.
#include "platform/text.h"

constexpr unsigned WM_USER = 0x0400;
constexpr unsigned WM_COLOR_SELCHANGE = WM_USER + 1001;
constexpr unsigned WM_COLOR_DROPDOWN = WM_USER + 1002;
constexpr unsigned WM_COLOR_CLOSEUP = WM_USER + 1003;
constexpr unsigned WM_COLOR_SELENDOK = WM_USER + 1004;
constexpr unsigned WM_COLOR_SELENDCANCEL = WM_USER + 1005;

// Owner-drawn item states, values as the platform defines them.
constexpr unsigned ODS_SELECTED = 0x0001;
constexpr unsigned ODS_DISABLED = 0x0004;
constexpr unsigned ODS_FOCUS = 0x0010;
