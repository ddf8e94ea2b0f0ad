#pragma once
// The host's Qt application, made for the commands that paint or show windows and
// ended by the same command, while Qt itself is still whole.
#include <memory>

#include <QApplication>

// offscreen: paint into images without a display. Otherwise HostError when there is no
// display to show windows on. Null when an application runs already (it is then used).
std::unique_ptr<QApplication> StartGuiApplication(bool offscreen);
