/*
 * Shows message boxes and turns the pressed button into an ID answer. AfxMessageBox completes the
 * type bits, picks an owner window, and then asks the seam, shows a Qt box or, without an owner,
 * prints to stderr. The seam and the opening window are process-wide state; MessageBoxOwnerScope
 * sets the latter for its lifetime.
 */
#include "platform/ui/message_box_window.h"

#include <cstdio>

#include <QApplication>
#include <QMessageBox>

#include "platform/message_box.h"

namespace {

MessageBoxSeam& Seam() {
    static MessageBoxSeam seam;
    return seam;
}

// The QPointer turns null when its window is destroyed, so BoxOwner then falls through to its
// other candidates instead of using a dead pointer.
QPointer<QWidget>& OpeningWindow() {
    static QPointer<QWidget> window;
    return window;
}

// The first match wins: the window being opened, the modal one, the active one, then a visible
// top-level window. Without a QApplication there can be no widgets, so the answer is null.
QWidget* BoxOwner() {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return nullptr;
    if (QWidget* opening = OpeningWindow()) return opening->window();
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (QWidget* active = QApplication::activeWindow()) return active;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) return window;
    }
    return nullptr;
}

QMessageBox::Icon IconOf(unsigned type) {
    switch (type & MB_ICONMASK) {
        case MB_ICONSTOP: return QMessageBox::Critical;
        case MB_ICONQUESTION: return QMessageBox::Question;
        case MB_ICONEXCLAMATION: return QMessageBox::Warning;
        case MB_ICONINFORMATION: return QMessageBox::Information;
        default: return QMessageBox::NoIcon;
    }
}

struct ButtonAnswer {
    QMessageBox::StandardButton button;
    int answer;
};
constexpr ButtonAnswer kButtonAnswers[] = {
    {QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}, {QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};

QMessageBox::StandardButtons ButtonsOf(unsigned type) {
    switch (type & MB_TYPEMASK) {
        case MB_OKCANCEL: return QMessageBox::Ok | QMessageBox::Cancel;
        case MB_YESNO: return QMessageBox::Yes | QMessageBox::No;
        default: return QMessageBox::Ok;
    }
}

int ShowRealBox(const MessageBoxRequest& request) {
    QMessageBox box(IconOf(request.type), QString::fromStdU16String(request.caption),
                    QString::fromStdU16String(request.text), ButtonsOf(request.type), request.owner);
    auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const ButtonAnswer& entry : kButtonAnswers) {
        if (entry.button == pressed) return entry.answer;
    }
    // Reached when exec returns a button outside the table; a yes/no box counts that as No, the
    // others as Cancel.
    return (request.type & MB_TYPEMASK) == MB_YESNO ? IDNO : IDCANCEL;
}

void WindowMessageBoxHandler(const Text& message, int icon) { AfxMessageBox(message, MB_OK | unsigned(icon)); }

}  // namespace

MessageBoxSeam SetMessageBoxSeam(MessageBoxSeam seam) {
    MessageBoxSeam previous = std::move(Seam());
    Seam() = std::move(seam);
    return previous;
}

int AfxMessageBox(const Text& text, unsigned type) {
    // A yes/no box without an icon stays without one.
    if ((type & MB_ICONMASK) == 0 && ((type & MB_TYPEMASK) == MB_OK || (type & MB_TYPEMASK) == MB_OKCANCEL)) {
        type |= MB_ICONEXCLAMATION;
    }
    MessageBoxRequest request{text, u"Foldgrid", type, BoxOwner()};
    // The seam comes before the owner test, so it also answers boxes that would otherwise go to
    // stderr.
    if (Seam()) return Seam()(request);
    if (request.owner) return ShowRealBox(request);
    std::fprintf(stderr, "foldgrid: %s\n", ToUtf8(text).c_str());
    return IDOK;
}

// The outer window is saved before it is replaced; scopes must therefore end in reverse order of
// their start, as local variables do.
MessageBoxOwnerScope::MessageBoxOwnerScope(QWidget* window) : m_previous(OpeningWindow()) { OpeningWindow() = window; }

MessageBoxOwnerScope::~MessageBoxOwnerScope() { OpeningWindow() = m_previous; }

void InstallWindowMessageBox() { SetMessageBoxHandler(WindowMessageBoxHandler); }
