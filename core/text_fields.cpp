/*
 * Picks a field by walking separators from the left, and keeps lists free of repeats by a linear
 * search.
 */
#include "core/text_fields.h"

Text ExtractField(const Text& text, int index, char16_t separator) {
    if (index < 0) return {};
    std::size_t start = 0;
    // For "a;b;c" and index 1, start stops at 2, giving "b".
    for (int i = 0; i < index; ++i) {
        const std::size_t next = text.find(separator, start);
        if (next == Text::npos) return {};
        start = next + 1;
    }
    const std::size_t end = text.find(separator, start);
    return text.substr(start, end == Text::npos ? Text::npos : end - start);
}

void AddUnique(TextList& list, const Text& text) {
    for (const Text& entry : list) {
        if (entry == text) return;
    }
    list.push_back(text);
}
