#pragma once
// How a CSV record is cut into fields: at every separator, or, with quoted fields, as
// spreadsheets write them. A field that begins with a double quote (after blanks) runs
// to the closing quote, and the separator, line feeds and doubled quotes ("") inside it
// are its text; the quotes do not show. Blanks around the quotes are dropped, anything
// else after the closing quote is kept as it stands; a quote inside a field that does not
// begin with one is text; a quote that never closes takes the rest of the record.
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/text_scan.h"
#include "platform/trim_space.h"
#include "readers/separator.h"

// What may stand around the quotes of a field: a space or a tab that is not the separator.
constexpr bool IsQuoteBlank(char16_t c, Separator separator) { return (c == u' ' || c == u'\t') && c != separator; }

// A double quote that separates fields cannot also group them.
constexpr bool QuotesGroupFields(bool quotedFields, Separator separator) { return quotedFields && separator != u'"'; }

namespace csv_fields_detail {

template <class Char>
constexpr char16_t Unit(Char c) {
    return char16_t(static_cast<std::make_unsigned_t<Char>>(c));
}

}  // namespace csv_fields_detail

// Whether the text after a closing quote is dropped: nothing but blanks that may stand
// around quotes.
template <class Char>
bool AllQuoteBlanks(std::basic_string_view<Char> text, Separator separator) {
    for (const Char c : text)
        if (!IsQuoteBlank(csv_fields_detail::Unit(c), separator)) return false;
    return true;
}

// Calls visit(value) for field 0, 1, ... of a record (trimmed, without carriage returns)
// until it returns false; k separators outside quotes give k + 1 fields. A value lives
// only as long as the call it is handed to.
template <class Char, class Visit>
void ForEachCsvField(std::basic_string_view<Char> record, Separator separator, bool quoted, Visit&& visit) {
    using namespace csv_fields_detail;
    using View = std::basic_string_view<Char>;
    std::basic_string<Char> joined;  // a value the record does not hold in one piece
    for (std::size_t at = 0;;) {
        std::size_t open = at;
        if (quoted)
            while (open < record.size() && IsQuoteBlank(Unit(record[open]), separator)) ++open;
        if (!quoted || open == record.size() || record[open] != Char('"')) {
            const std::size_t cut = FindSeparator(record, separator, at);
            if (!visit(record.substr(at, cut == View::npos ? View::npos : cut - at)) || cut == View::npos) return;
            at = cut + SeparatorLength(separator);
            continue;
        }
        joined.clear();
        View last;  // the quoted text after the last doubled quote
        std::size_t from = open + 1;
        for (;;) {
            const std::size_t quote = record.find(Char('"'), from);
            if (quote == View::npos) {
                last = record.substr(from);
                from = record.size();
                break;
            }
            if (quote + 1 < record.size() && record[quote + 1] == Char('"')) {
                joined.append(record.substr(from, quote + 1 - from));
                from = quote + 2;
                continue;
            }
            last = record.substr(from, quote - from);
            from = quote + 1;
            break;
        }
        const std::size_t cut = FindSeparator(record, separator, from);
        const View rest = record.substr(from, cut == View::npos ? View::npos : cut - from);
        const bool restDropped = AllQuoteBlanks(rest, separator);
        View value = last;
        if (!joined.empty() || !restDropped) {
            joined.append(last);
            if (!restDropped) joined.append(rest);
            value = joined;
        }
        if (!visit(value) || cut == View::npos) return;
        at = cut + SeparatorLength(separator);
    }
}

// Whether a record is inside quotes at the end of line, so that the line feed after it
// belongs to a field: from the record's start (its white space trimmed off first, as the
// reader trims records), or from inside quotes. Carriage returns count for nothing,
// since the reader removes them. 8-bit text is looked at byte by byte: right when the
// separator is ASCII and the line begins with ASCII, or continues a record.
template <class Char>
bool EndsInQuotes(std::basic_string_view<Char> line, Separator separator, bool inQuotes) {
    using namespace csv_fields_detail;
    // A carriage return never cuts a field: none is left when fields are cut.
    const bool cuts = separator != u'\r';
    std::size_t at = 0;
    const auto skip = [&](auto&& skipped) {
        while (at < line.size() && (line[at] == Char('\r') || skipped(Unit(line[at])))) ++at;
    };
    if (!inQuotes) skip(IsTrimmedSpace);
    for (bool fieldStart = !inQuotes;;) {
        if (fieldStart) {
            skip([separator](char16_t c) { return IsQuoteBlank(c, separator); });
            inQuotes = at < line.size() && line[at] == Char('"');
            if (inQuotes) ++at;
        }
        if (inQuotes) {
            const std::size_t quote = line.find(Char('"'), at);
            if (quote == line.npos) return true;
            at = quote + 1;
            skip([](char16_t) { return false; });
            if (at < line.size() && line[at] == Char('"')) {
                ++at;
                fieldStart = false;
                continue;
            }
            inQuotes = false;
        }
        const std::size_t cut = cuts ? FindSeparator(line, separator, at) : line.npos;
        if (cut == line.npos) return false;
        at = cut + SeparatorLength(separator);
        fieldStart = true;
    }
}
