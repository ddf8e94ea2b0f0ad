/*
 * Answers the platform's metric indices with sizes in pixels. Screen sizes come from the primary
 * screen, the others from a table row that names a style metric or a common value scaled to the
 * screen's resolution. An index not listed gives 0, as does a screen size without a screen.
 */
#include "platform/ui/system_metrics.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>

namespace {

struct MetricSource {
    int index;
    QStyle::PixelMetric style;  // PM_CustomBase: the style has no such size
    int common;                 // the platform's value at 96 dots per inch
};

constexpr MetricSource kMetrics[] = {
    {SM_CXVSCROLL, QStyle::PM_ScrollBarExtent, 17},
    {SM_CYHSCROLL, QStyle::PM_ScrollBarExtent, 17},
    {SM_CXBORDER, QStyle::PM_CustomBase, 1},
    {SM_CYBORDER, QStyle::PM_CustomBase, 1},
    {SM_CYVTHUMB, QStyle::PM_CustomBase, 17},
    {SM_CXHTHUMB, QStyle::PM_CustomBase, 17},
    {SM_CXICON, QStyle::PM_MessageBoxIconSize, 32},
    {SM_CYICON, QStyle::PM_MessageBoxIconSize, 32},
    {SM_CXEDGE, QStyle::PM_CustomBase, 2},
    {SM_CYEDGE, QStyle::PM_CustomBase, 2},
    {SM_CXSMICON, QStyle::PM_SmallIconSize, 16},
    {SM_CYSMICON, QStyle::PM_SmallIconSize, 16},
};

// The cast fails when no application exists or when it is not a QApplication, and then there is no
// widget style to ask.
QStyle* Style() { return qobject_cast<QApplication*>(QCoreApplication::instance()) ? QApplication::style() : nullptr; }

}  // namespace

int GetScreenDpi() {
    QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen, 96 leaves the table's values unscaled.
    return screen ? qRound(screen->logicalDotsPerInch()) : 96;
}

int GetSystemMetrics(int index) {
    if (index == SM_CXSCREEN || index == SM_CYSCREEN) {
        QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen) return 0;
        return index == SM_CXSCREEN ? screen->geometry().width() : screen->geometry().height();
    }
    for (const MetricSource& metric : kMetrics) {
        if (metric.index != index) continue;
        if (metric.style != QStyle::PM_CustomBase) {
            // A style's size is returned without further scaling; with no style, the row's common
            // value below is used instead.
            if (QStyle* style = Style()) return style->pixelMetric(metric.style);
        }
        // Multiplying first keeps the fraction that 120 / 96 would lose: 17 at 120 dots per inch
        // is 2040 / 96 = 21.
        return metric.common * GetScreenDpi() / 96;
    }
    return 0;
}
