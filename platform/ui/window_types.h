#pragma once
// The platform's window constants and message records, with the platform's values, so
// that dialog code reads as it would on the host's own platform.
#include <cstdint>

#include "platform/text.h"

class QWidget;

using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using UINT = unsigned;

// Window handles are widgets here.
inline QWidget* WidgetFromHandle(HWND hwnd) { return static_cast<QWidget*>(hwnd); }
inline HWND HandleFromWidget(QWidget* widget) { return widget; }

// Dialog results and the standard button ids.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;
constexpr int IDHELP = 9;

// Message box types; the icons are in platform/message_box.h.
constexpr unsigned MB_OK = 0x0;
constexpr unsigned MB_OKCANCEL = 0x1;
constexpr unsigned MB_YESNO = 0x4;
constexpr unsigned MB_ICONSTOP = 0x10;
constexpr unsigned MB_ICONQUESTION = 0x20;
constexpr unsigned MB_TYPEMASK = 0xF;
constexpr unsigned MB_ICONMASK = 0xF0;

// Window styles (the upper word) as dialog templates carry them.
constexpr unsigned WS_TABSTOP = 0x00010000;
constexpr unsigned WS_MAXIMIZEBOX = 0x00010000;
constexpr unsigned WS_GROUP = 0x00020000;
constexpr unsigned WS_THICKFRAME = 0x00040000;
constexpr unsigned WS_SYSMENU = 0x00080000;
constexpr unsigned WS_HSCROLL = 0x00100000;
constexpr unsigned WS_VSCROLL = 0x00200000;
constexpr unsigned WS_BORDER = 0x00800000;
constexpr unsigned WS_CAPTION = 0x00C00000;
constexpr unsigned WS_CLIPCHILDREN = 0x02000000;
constexpr unsigned WS_DISABLED = 0x08000000;
constexpr unsigned WS_POPUP = 0x80000000;
// Ours: a template control that starts hidden (controls are visible unless they carry it).
constexpr unsigned kStyleHidden = 0x10000000;

// Control styles (the lower word), per control kind.
constexpr unsigned BS_DEFPUSHBUTTON = 0x0001;
constexpr unsigned BS_OWNERDRAW = 0x000B;
constexpr unsigned ES_MULTILINE = 0x0004;
constexpr unsigned ES_PASSWORD = 0x0020;
constexpr unsigned ES_AUTOHSCROLL = 0x0080;
constexpr unsigned ES_READONLY = 0x0800;
constexpr unsigned ES_WANTRETURN = 0x1000;
constexpr unsigned CBS_DROPDOWN = 0x0002;
constexpr unsigned CBS_DROPDOWNLIST = 0x0003;
constexpr unsigned CBS_OWNERDRAWFIXED = 0x0010;
constexpr unsigned CBS_SORT = 0x0100;
constexpr unsigned CBS_HASSTRINGS = 0x0200;
constexpr unsigned LVS_REPORT = 0x0001;
constexpr unsigned LVS_SINGLESEL = 0x0004;
constexpr unsigned LVS_SHOWSELALWAYS = 0x0008;
constexpr unsigned UDS_WRAP = 0x0001;
constexpr unsigned UDS_SETBUDDYINT = 0x0002;
constexpr unsigned UDS_ALIGNRIGHT = 0x0004;
constexpr unsigned UDS_AUTOBUDDY = 0x0010;
constexpr unsigned UDS_ARROWKEYS = 0x0020;
constexpr unsigned UDS_NOTHOUSANDS = 0x0080;

// Notification header handed to OnNotify through lParam.
struct NMHDR {
    HWND hwndFrom = nullptr;
    std::uintptr_t idFrom = 0;
    int code = 0;
};

// Property sheet notifications and flags.
constexpr int PSN_SETACTIVE = -200;
constexpr int PSN_KILLACTIVE = -201;
constexpr int PSN_APPLY = -202;
constexpr int PSN_RESET = -203;
constexpr int PSN_HELP = -205;
constexpr unsigned PSP_DEFAULT = 0x0000;
constexpr unsigned PSP_USETITLE = 0x0008;
constexpr unsigned PSP_HASHELP = 0x0020;
constexpr unsigned PSH_DEFAULT = 0x0000;
constexpr unsigned PSH_NOAPPLYNOW = 0x0080;
constexpr unsigned PSH_HASHELP = 0x0200;
