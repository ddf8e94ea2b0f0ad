#include "dialogs/prefix_search.h"

#include <QString>

// Compares each item once, starting at index 1 and wrapping round to index 0.
int FindPrefixWrapped(const TextList& items, const Text& prefix) {
    if (prefix.empty() || items.empty()) return -1;
    const QString wanted = QString::fromStdU16String(prefix);
    const int count = static_cast<int>(items.size());
    // With three items, steps 1, 2 and 3 give indexes 1, 2 and 0; with one item, step 1 gives 0.
    for (int step = 1; step <= count; ++step) {
        const int index = step % count;
        if (QString::fromStdU16String(items[index]).startsWith(wanted, Qt::CaseInsensitive))
            return index;
    }
    return -1;
}
