#include "host/gui_app.h"

#include <cstdlib>

#include "host/host_error.h"

namespace {

bool HasDisplay() {
    return std::getenv("QT_QPA_PLATFORM") || std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

}  // namespace

QApplication& EnsureGuiApplication(bool offscreen) {
    if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance())) return *existing;
    static int argc = 1;
    static char name[] = "foldgrid";
    static char* argv[] = {name, nullptr};
    // Never destroyed: at exit Qt's own globals may already be gone.
    static QApplication* app = nullptr;
    if (!app) {
        if (offscreen && !std::getenv("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        if (!offscreen && !HasDisplay()) {
            throw HostError("no display to show the window on (set DISPLAY, or QT_QPA_PLATFORM=offscreen)");
        }
        app = new QApplication(argc, argv);
    }
    return *app;
}
