#include "host/qt_notices.h"

#include <QtGlobal>
#include <QString>

namespace {

// The start of each message dropped. Qt falls back to a folder of its own when the
// session sets none, and the offscreen platform has no window manager to give hints to.
constexpr const char* kQuietNotices[] = {
    "QStandardPaths: XDG_RUNTIME_DIR not set",
    "This plugin does not support propagateSizeHints()",
};

QtMessageHandler g_next = nullptr;

void FilterMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    for (const char* notice : kQuietNotices) {
        if (message.startsWith(QLatin1String(notice))) return;
    }
    g_next(type, context, message);
}

}  // namespace

void QuietQtNotices() {
    if (g_next) return;
    g_next = qInstallMessageHandler(FilterMessage);
}
