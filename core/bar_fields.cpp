/*
 * Cuts a text at its bars and joins it again unchanged, keeping at least one field, because Joined
 * reads the first without a check.
 */
#include "core/bar_fields.h"

#include <utility>

BarFields BarFields::Cut(std::u16string_view text) {
    BarFields cut;
    cut.m_fields.clear();
    for (;;) {
        // "a||b" gives "a", "" and "b"; at the last field end is npos and substr takes the rest.
        const std::size_t end = text.find(kFieldBar);
        cut.m_fields.emplace_back(text.substr(0, end));
        if (end == std::u16string_view::npos) return cut;
        text.remove_prefix(end + 1);
    }
}

Text BarFields::Joined() const {
    Text text = m_fields[0];
    for (std::size_t i = 1; i < m_fields.size(); ++i) {
        text += kFieldBar;
        text += m_fields[i];
    }
    return text;
}

const Text& BarFields::At(std::size_t at) const {
    // Static, so that the returned reference outlives the call.
    static const Text kMissing;
    return at < m_fields.size() ? m_fields[at] : kMissing;
}

void BarFields::Set(std::size_t at, Text text) {
    if (at >= m_fields.size()) m_fields.resize(at + 1);
    m_fields[at] = std::move(text);
}

void BarFields::KeepFirst(std::size_t count) {
    if (count < m_fields.size()) m_fields.resize(count == 0 ? 1 : count);
}
