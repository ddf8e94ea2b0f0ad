/*
 * Keeps the list of registered dialog templates and turns template measurements into pixels.
 * Registration objects add and remove their template's address, and both lookups search that list,
 * the numeric one by way of a name. For layout, DialogFont picks the font, GetDialogBaseUnits
 * measures it, and MapDialogRect scales rectangles by the result.
 */
#include "platform/ui/dialog_template.h"

#include <algorithm>
#include <vector>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QString>

namespace {

std::vector<const DialogTemplate*>& Registry() {
    // Created on first use, so a registration in a static object of another source file finds it
    // ready whatever the initialisation order.
    static std::vector<const DialogTemplate*> registry;
    return registry;
}

QString ToQString(const char16_t* text) { return QString::fromUtf16(text); }

// The platform's MulDiv: a * b / c rounded half away from zero.
int MulDiv(int a, int b, int c) {
    // The product is 64-bit so that it cannot overflow. For 7 * 6 / 4 it is 42, plus half of 4 is
    // 44, giving 11; -42 gives -11.
    long long product = static_cast<long long>(a) * b;
    long long half = c / 2;
    return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

}  // namespace

DialogTemplateRegistration::DialogTemplateRegistration(const DialogTemplate& dialogTemplate)
    : m_template(&dialogTemplate) {
    Registry().push_back(m_template);
}

DialogTemplateRegistration::~DialogTemplateRegistration() {
    auto& registry = Registry();
    registry.erase(std::remove(registry.begin(), registry.end(), m_template), registry.end());
}

const DialogTemplate* FindDialogTemplate(const Text& name) {
    QString wanted = QString::fromStdU16String(name);
    for (const DialogTemplate* dialogTemplate : Registry()) {
        // With equal names the template registered first wins.
        if (wanted.compare(ToQString(dialogTemplate->name), Qt::CaseInsensitive) == 0) return dialogTemplate;
    }
    return nullptr;
}

const DialogTemplate* FindDialogTemplate(int id) {
    // Numbered templates are registered under a name such as "#102" for id 102.
    return FindDialogTemplate(u"#" + QString::number(id).toStdU16String());
}

QFont DialogFont(const DialogTemplate& dialogTemplate) {
    QString family = ToQString(dialogTemplate.fontName);
    if (!QFontDatabase::hasFamily(family)) {
        family = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }
    QFont font(family);
    font.setPointSize(dialogTemplate.pointSize);
    return font;
}

DialogBaseUnits GetDialogBaseUnits(const QFont& font) {
    QFontMetrics metrics(font);
    int width = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Average letter width over 52 letters, rounded: a width of 338 gives 13, then 14 / 2 = 7 for
    // a true average of 6.5.
    return {(width / 26 + 1) / 2, metrics.height()};
}

QRect MapDialogRect(const DialogBaseUnits& units, int x, int y, int cx, int cy) {
    // Edges are mapped, not sizes, as the platform maps a rectangle.
    int left = MulDiv(x, units.x, 4);
    int top = MulDiv(y, units.y, 8);
    // Adjacent controls stay flush: with units.x 6, x 1 and cx 1 cover pixel 2, and x 2 and cx 1
    // cover 3 to 4. The -1 is there because QRect's second corner is inclusive.
    return QRect(QPoint(left, top), QPoint(MulDiv(x + cx, units.x, 4) - 1, MulDiv(y + cy, units.y, 8) - 1));
}
