#include "output/csv_reader.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>
#include <string_view>
#include <type_traits>

#include "platform/code_page.h"
#include "platform/text_scan.h"
#include "platform/trim_space.h"

namespace {

// Removes carriage returns from chars[0, length) in place and appends the trimmed
// rest to rows unless nothing is left.
void CommitLine(RowList& rows, char16_t* chars, std::size_t length) {
    length = std::size_t(std::remove(chars, chars + length, u'\r') - chars);
    const std::u16string_view line = TrimSpace(std::u16string_view(chars, length));
    if (!line.empty()) rows.Commit(std::size_t(line.data() - chars), std::size_t(line.data() - chars) + line.size());
}

// Returns at the end of a line go before anything else is looked at; they cannot
// change how the bytes before them decode.
template <class Char>
std::basic_string_view<Char> WithoutFinalReturns(std::basic_string_view<Char> line) {
    while (!line.empty() && line.back() == Char('\r')) line.remove_suffix(1);
    return line;
}

// text must stay where it is for as long as rows lives.
void AppendAnsiLines(std::string_view text, RowList& rows) {
    rows.ReserveRows(rows.Count() + CountByte(text, '\n') + 1);
    while (!text.empty()) {
        const std::size_t feed = text.find('\n');
        const std::string_view line = WithoutFinalReturns(text.substr(0, feed));
        text.remove_prefix(feed == std::string_view::npos ? text.size() : feed + 1);
        // A return inside the line is removed after decoding: between two bytes it
        // keeps them from forming one UTF-8 sequence.
        const bool innerReturns = line.find('\r') != std::string_view::npos;
        if (!innerReturns && IsAscii(line)) {
            // Decodes to itself: the row stays in the file's bytes.
            if (const std::string_view row = TrimSpace(line); !row.empty()) rows.AppendView(row);
            continue;
        }
        char16_t* room = rows.Reserve(line.size());
        CommitLine(rows, room, std::size_t(DecodeAnsi(line, room) - room));
    }
}

void AppendUtf16Lines(std::u16string_view text, RowList& rows) {
    rows.ReserveRows(rows.Count() + CountUnit(text, u'\n') + 1);
    while (!text.empty()) {
        const std::size_t feed = FindUnit(text, u'\n');
        const std::u16string_view line = WithoutFinalReturns(text.substr(0, feed));
        text.remove_prefix(feed == std::u16string_view::npos ? text.size() : feed + 1);
        if (FindUnit(line, u'\r') == std::u16string_view::npos) {
            if (const std::u16string_view row = TrimSpace(line); !row.empty()) rows.AppendView(row);
            continue;
        }
        char16_t* room = rows.Reserve(line.size());
        std::memcpy(room, line.data(), line.size() * sizeof(char16_t));
        CommitLine(rows, room, line.size());
    }
}

}  // namespace

bool ReadCsvRows(FileReader& files, const Text& path, RowList& rows) {
    static_assert(std::endian::native == std::endian::little, "UTF-16LE files are read in place");
    PageBuffer bytes;
    if (!files.ReadAll(path, bytes)) return false;
    const char* data = bytes.Data();
    std::size_t size = bytes.Size();
    try {
        // Rows point into the bytes read; the list keeps them from here on.
        rows.Keep(std::move(bytes));
        if (size >= 2 && data[0] == '\xFF' && data[1] == '\xFE') {
            // Page-aligned, so the bytes can be read as characters where they lie.
            AppendUtf16Lines({reinterpret_cast<const char16_t*>(data), size / 2}, rows);
        } else {
            if (const void* zero = size ? std::memchr(data, 0, size) : nullptr) size = std::size_t(static_cast<const char*>(zero) - data);
            AppendAnsiLines({data, size}, rows);
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

bool ReadCsvRows(const Text& path, RowList& rows) { return ReadCsvRows(LocalFiles(), path, rows); }
