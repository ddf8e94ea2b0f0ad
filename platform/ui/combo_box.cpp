/*
 * Adds, finds and reads items of a QComboBox the way the platform's own combo box does. Both
 * searches go through FindFrom, which walks the list once in a circle and leaves the comparison to
 * its caller. Sorting is not a Qt setting here: it is a "sorted" property on the widget, which
 * ComboAddString reads at each insertion.
 */
#include "platform/ui/combo_box.h"

#include <QSignalBlocker>
#include <QVariant>

namespace {

QString ToQ(const Text& text) { return QString::fromStdU16String(text); }

template <class Matches>
int FindFrom(const QComboBox* combo, int startAfter, Matches matches) {
    int count = combo->count();
    if (count == 0) return -1;
    // With three items, startAfter 1 visits 2, 0, 1, so the starting item itself is tried last.
    // startAfter 2 gives start 3, which the modulo below turns into 0.
    int start = (startAfter < 0 || startAfter >= count) ? 0 : startAfter + 1;
    for (int step = 0; step < count; ++step) {
        int index = (start + step) % count;
        if (matches(combo->itemText(index))) return index;
    }
    return -1;
}

}  // namespace

int ComboAddString(QComboBox* combo, const Text& text) {
    QString item = ToQ(text);
    int index = combo->count();
    if (combo->property("sorted").toBool()) {
        // An item equal but for case goes after those present: "b" added to "A", "B", "c" lands at
        // index 2.
        index = 0;
        while (index < combo->count() && combo->itemText(index).compare(item, Qt::CaseInsensitive) <= 0) ++index;
    }
    // The platform's list gains an item without selecting it; Qt selects the first one.
    const bool hadSelection = combo->currentIndex() >= 0;
    const QString editText = combo->isEditable() ? combo->currentText() : QString();
    combo->insertItem(index, item);
    if (!hadSelection && combo->currentIndex() >= 0) {
        const QSignalBlocker quiet(combo);
        combo->setCurrentIndex(-1);
        // Clearing the index also clears an editable box's text, so the text saved before the
        // insertion is put back.
        if (combo->isEditable()) combo->setEditText(editText);
    }
    return index;
}

int ComboFindString(const QComboBox* combo, int startAfter, const Text& text) {
    QString prefix = ToQ(text);
    return FindFrom(combo, startAfter,
                    [&](const QString& item) { return item.startsWith(prefix, Qt::CaseInsensitive); });
}

int ComboFindStringExact(const QComboBox* combo, int startAfter, const Text& text) {
    QString wanted = ToQ(text);
    return FindFrom(combo, startAfter,
                    [&](const QString& item) { return item.compare(wanted, Qt::CaseInsensitive) == 0; });
}

Text ComboGetLBText(const QComboBox* combo, int index) {
    if (index < 0 || index >= combo->count()) return {};
    return combo->itemText(index).toStdU16String();
}
