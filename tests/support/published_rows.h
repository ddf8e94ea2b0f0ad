#pragma once
// What a published local table holds of its rows, for the tests to compare: the data
// form's JSON for a table of cells, and the part of the markup that holds them.
#include <string_view>
#include <vector>

#include "output/json_string.h"
#include "platform/text.h"

// The rows as the data form writes them between the brackets of its array.
inline Text DataRows(const std::vector<TextList>& rows) {
    Text data;
    for (const TextList& row : rows) {
        data += data.empty() ? u"[" : u",\r\n[";
        for (std::size_t i = 0; i < row.size(); ++i) {
            data += i ? u",\"" : u"\"";
            AppendJsonContent(data, row[i]);
            data += u'"';
        }
        data += u']';
    }
    return data;
}

// The text between the first open and the close after it, or a note that open is missing.
inline Text Between(const Text& text, std::u16string_view open, std::u16string_view close) {
    const std::size_t start = text.find(open);
    if (start == Text::npos) return u"(no " + Text(open) + u")";
    const std::size_t from = start + open.size();
    return text.substr(from, text.find(close, from) - from);
}
