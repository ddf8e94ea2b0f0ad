/*
 * Makes the process's one QApplication, settling the platform and the display check before the
 * constructor runs, because Qt chooses its platform plugin there.
 */
#include "host/gui_app.h"

#include <cstdlib>

#include "host/host_error.h"
#include "host/qt_notices.h"

namespace {

bool HasDisplay() {
    return std::getenv("QT_QPA_PLATFORM") || std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

}  // namespace

std::unique_ptr<QApplication> StartGuiApplication(bool offscreen) {
    if (QCoreApplication::instance()) return nullptr;
    // A platform already named in the environment wins over offscreen.
    if (offscreen && !std::getenv("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!offscreen && !HasDisplay()) {
        throw HostError("no display to show the window on (set DISPLAY, or QT_QPA_PLATFORM=offscreen)");
    }
    QuietQtNotices();
    // Qt keeps the argument count by reference for the application's whole life.
    static int argc = 1;
    // The argument strings must outlive this call as well, hence static.
    static char name[] = "foldgrid";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QApplication>(argc, argv);
}
