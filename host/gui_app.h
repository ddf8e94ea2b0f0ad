#pragma once
// The host's Qt application, made once for the commands that paint or show windows.
#include <QApplication>

// offscreen: paint into images without a display. Otherwise HostError when there is no
// display to show windows on.
QApplication& EnsureGuiApplication(bool offscreen);
