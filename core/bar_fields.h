#pragma once
// A text of fields between "|" with no escaping, as column definitions and colour rules store
// it: every field is kept as written, so that the fields joined give the text back byte for
// byte until one is set.
#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/text.h"

inline constexpr char16_t kFieldBar = u'|';

class BarFields {
public:
    // The text "": one empty field.
    BarFields() = default;
    // "a|" is two fields, "" one.
    static BarFields Cut(std::u16string_view text);
    Text Joined() const;

    std::size_t Count() const { return m_fields.size(); }
    // As written; empty when the text has no such field.
    const Text& At(std::size_t at) const;
    // Fields missing before it are written empty.
    void Set(std::size_t at, Text text);
    // Keeps the first count fields, and one at least.
    void KeepFirst(std::size_t count);

    bool operator==(const BarFields&) const = default;

private:
    std::vector<Text> m_fields = {Text()};  // never empty
};
