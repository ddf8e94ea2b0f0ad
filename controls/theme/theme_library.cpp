// Our visual-styles library: draws the combo-box drop-down part with the
// application's QStyle. Loaded at run time by CThemeHelper, never linked.
#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

#include "controls/theme/theme_api.h"

#define THEME_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// A theme belongs to its window, as the system's do: it goes with the window, so a handle
// that its caller drops after the window is gone leaves nothing behind.
struct ThemeData : QObject {
    explicit ThemeData(QWidget* owner) : QObject(owner), window(owner) {}
    QPointer<QWidget> window;
};

// True when classList, a ';'-separated list, names the combo box.
bool NamesComboBox(const char16_t* classList) {
    if (!classList) return false;
    const QStringList names = QString::fromUtf16(classList).split(u';', Qt::SkipEmptyParts);
    for (const QString& name : names) {
        if (name.trimmed().compare(u"COMBOBOX", Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

QStyle* StyleFor(const ThemeData* data) {
    if (data->window) return data->window->style();
    return QApplication::style();
}

QRect ToQRect(const Rect& rect) {
    return QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1));
}

}  // namespace

THEME_EXPORT HTHEME OpenThemeData(void* window, const char16_t* classList) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return nullptr;
    if (!NamesComboBox(classList)) return nullptr;
    return new ThemeData(static_cast<QWidget*>(window));
}

THEME_EXPORT HRESULT CloseThemeData(HTHEME theme) {
    delete static_cast<ThemeData*>(theme);
    return S_OK;
}

THEME_EXPORT HRESULT DrawThemeBackground(HTHEME theme, void* dc, int part, int state,
                                         const Rect* rect, const Rect* clip) {
    if (!theme || !dc || !rect || part != CP_DROPDOWNBUTTON) return E_FAIL;
    auto* painter = static_cast<QPainter*>(dc);
    const auto* data = static_cast<const ThemeData*>(theme);
    QStyle* style = StyleFor(data);

    painter->save();
    if (clip) painter->setClipRect(ToQRect(*clip), Qt::IntersectClip);
    QStyleOptionButton button;
    button.rect = ToQRect(*rect);
    button.palette = data->window ? data->window->palette() : QApplication::palette();
    button.state = QStyle::State_Enabled;
    if (state == CBXS_PRESSED) button.state |= QStyle::State_Sunken;
    else button.state |= QStyle::State_Raised;
    if (state == CBXS_HOT) button.state |= QStyle::State_MouseOver;
    if (state == CBXS_DISABLED) button.state &= ~QStyle::State_Enabled;
    style->drawPrimitive(QStyle::PE_PanelButtonBevel, &button, painter, data->window);

    QStyleOption arrow = button;
    const int inset = button.rect.width() / 4;
    arrow.rect = button.rect.adjusted(inset, inset, -inset, -inset);
    if (state == CBXS_PRESSED) arrow.rect.translate(1, 1);
    style->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, painter, data->window);
    painter->restore();
    return S_OK;
}

THEME_EXPORT HRESULT GetThemePartSize(HTHEME theme, void*, int part, int, const Rect*, int,
                                      ThemeSize* size) {
    if (!theme || !size || part != CP_DROPDOWNBUTTON) return E_FAIL;
    const int extent = StyleFor(static_cast<const ThemeData*>(theme))
                           ->pixelMetric(QStyle::PM_ScrollBarExtent);
    size->cx = extent;
    size->cy = extent;
    return S_OK;
}

THEME_EXPORT int IsThemeActive() {
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

THEME_EXPORT int IsAppThemed() { return IsThemeActive(); }

// Dialog backgrounds are the style's business here.
THEME_EXPORT HRESULT EnableThemeDialogTexture(void*, unsigned) { return S_OK; }

// Controls and non-client areas are both drawn themed.
THEME_EXPORT unsigned GetThemeAppProperties() { return 3; }
