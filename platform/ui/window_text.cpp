/*
 * Maps one notion of window text onto the Qt properties that hold it, trying one widget class
 * after another and falling back to the window title. Reading and writing test the same classes in
 * the same order. A null control reads as empty text and ignores writes.
 */
#include "platform/ui/window_text.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

Text GetWindowText(const QWidget* control) {
    if (!control) return {};
    if (auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text().toStdU16String();
    if (auto* edit = qobject_cast<const QPlainTextEdit*>(control)) {
        // The platform's multi-line edit hands out its line breaks as \r\n.
        return edit->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n")).toStdU16String();
    }
    if (auto* combo = qobject_cast<const QComboBox*>(control)) return combo->currentText().toStdU16String();
    // The abstract base also catches check boxes and radio buttons.
    if (auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text().toStdU16String();
    if (auto* label = qobject_cast<const QLabel*>(control)) return label->text().toStdU16String();
    if (auto* group = qobject_cast<const QGroupBox*>(control)) return group->title().toStdU16String();
    return control->windowTitle().toStdU16String();
}

void SetWindowText(QWidget* control, const Text& text) {
    if (!control) return;
    QString value = QString::fromStdU16String(text);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(value);
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(control)) {
        // The reverse of reading: "a\r\nb" from the caller is handed to the edit as "a\nb".
        edit->setPlainText(value.replace(QLatin1String("\r\n"), QLatin1String("\n")));
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        // A combo box without an edit field keeps its current item; the text is dropped, not
        // searched for in the list.
        if (combo->isEditable()) combo->setEditText(value);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(value);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(value);
    } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
        group->setTitle(value);
    } else {
        control->setWindowTitle(value);
    }
}
