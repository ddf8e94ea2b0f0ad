#include "output/csv_reader.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>
#include <type_traits>

#include "platform/code_page.h"
#include "platform/text_scan.h"
#include "platform/trim_space.h"

namespace {

// The first read of a count; each further one takes four times as much.
constexpr std::size_t kFirstFront = std::size_t(256) << 10;

// Returns at the end of a line go before anything else is looked at; they cannot
// change how the bytes before them decode.
template <class Char>
std::basic_string_view<Char> WithoutFinalReturns(std::basic_string_view<Char> line) {
    while (!line.empty() && line.back() == Char('\r')) line.remove_suffix(1);
    return line;
}

// Where the cut rows go: a Sink offers Room(chars) for a line that has to be decoded
// first, takes that room's part [begin, end) with Decoded, or a row that stays where it
// was read with InPlace; both return false once it wants no more rows. Expect(text)
// sees the whole text before the first row.

// Removes carriage returns from chars[0, length) in place and hands the trimmed rest
// to the sink unless nothing is left.
template <class Sink>
bool TakeDecoded(Sink& sink, char16_t* chars, std::size_t length) {
    length = std::size_t(std::remove(chars, chars + length, u'\r') - chars);
    const std::u16string_view line = TrimSpace(std::u16string_view(chars, length));
    if (line.empty()) return true;
    const std::size_t begin = std::size_t(line.data() - chars);
    return sink.Decoded(begin, begin + line.size());
}

template <class Char, class Sink>
bool TakeInPlace(Sink& sink, std::basic_string_view<Char> line) {
    const std::basic_string_view<Char> row = TrimSpace(line);
    return row.empty() || sink.InPlace(row);
}

// text must stay where it is for as long as the sink keeps its rows.
template <class Sink>
void CutAnsiLines(std::string_view text, Sink& sink) {
    sink.Expect(text);
    while (!text.empty()) {
        const std::size_t feed = text.find('\n');
        const std::string_view line = WithoutFinalReturns(text.substr(0, feed));
        text.remove_prefix(feed == std::string_view::npos ? text.size() : feed + 1);
        // A return inside the line is removed after decoding: between two bytes it
        // keeps them from forming one UTF-8 sequence.
        const bool innerReturns = line.find('\r') != std::string_view::npos;
        if (!innerReturns && IsAscii(line)) {
            // Decodes to itself: the row stays in the file's bytes.
            if (!TakeInPlace(sink, line)) return;
            continue;
        }
        char16_t* room = sink.Room(line.size());
        if (!TakeDecoded(sink, room, std::size_t(DecodeAnsi(line, room) - room))) return;
    }
}

template <class Sink>
void CutUtf16Lines(std::u16string_view text, Sink& sink) {
    sink.Expect(text);
    while (!text.empty()) {
        const std::size_t feed = FindUnit(text, u'\n');
        const std::u16string_view line = WithoutFinalReturns(text.substr(0, feed));
        text.remove_prefix(feed == std::u16string_view::npos ? text.size() : feed + 1);
        if (FindUnit(line, u'\r') == std::u16string_view::npos) {
            if (!TakeInPlace(sink, line)) return;
            continue;
        }
        char16_t* room = sink.Room(line.size());
        std::memcpy(room, line.data(), line.size() * sizeof(char16_t));
        if (!TakeDecoded(sink, room, line.size())) return;
    }
}

// Up to and with the last line feed: what follows may be the start of a longer line.
template <class Char>
std::basic_string_view<Char> FinishedLines(std::basic_string_view<Char> text) {
    const std::size_t feed = text.rfind(Char('\n'));
    return text.substr(0, feed == text.npos ? 0 : feed + 1);
}

// The one place where a file's bytes become rows; whole is false when bytes are only
// the front of the file. Page-aligned bytes, so that UTF-16 is read where it lies.
// Returns whether the text ends within the bytes.
template <class Sink>
bool CutCsvText(std::string_view bytes, bool whole, Sink& sink) {
    static_assert(std::endian::native == std::endian::little, "UTF-16LE files are read in place");
    if (bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE') {
        std::u16string_view text(reinterpret_cast<const char16_t*>(bytes.data()), bytes.size() / 2);
        CutUtf16Lines(whole ? text : FinishedLines(text), sink);
        return whole;
    }
    // The text ends at its first zero byte, wherever the front ends.
    if (const void* zero = bytes.empty() ? nullptr : std::memchr(bytes.data(), 0, bytes.size())) {
        bytes = bytes.substr(0, std::size_t(static_cast<const char*>(zero) - bytes.data()));
        whole = true;
    }
    CutAnsiLines(whole ? bytes : FinishedLines(bytes), sink);
    return whole;
}

class RowListSink {
public:
    explicit RowListSink(RowList& rows) : m_rows(rows) {}
    void Expect(std::string_view text) { m_rows.ReserveRows(m_rows.Count() + CountByte(text, '\n') + 1); }
    void Expect(std::u16string_view text) { m_rows.ReserveRows(m_rows.Count() + CountUnit(text, u'\n') + 1); }
    char16_t* Room(std::size_t chars) { return m_rows.Reserve(chars); }
    bool Decoded(std::size_t begin, std::size_t end) {
        m_rows.Commit(begin, end);
        return true;
    }
    template <class Char>
    bool InPlace(std::basic_string_view<Char> row) {
        m_rows.AppendView(row);
        return true;
    }

private:
    RowList& m_rows;
};

class CountingSink {
public:
    explicit CountingSink(std::size_t atMost) : m_atMost(atMost) {}
    template <class Char>
    void Expect(std::basic_string_view<Char>) {}
    char16_t* Room(std::size_t chars) {
        if (chars > m_roomSize) {
            m_room.reset(new char16_t[chars]);
            m_roomSize = chars;
        }
        return m_room.get();
    }
    bool Decoded(std::size_t, std::size_t) { return Counted(); }
    template <class Char>
    bool InPlace(std::basic_string_view<Char>) {
        return Counted();
    }
    std::size_t Count() const { return m_count; }

private:
    bool Counted() { return ++m_count < m_atMost; }

    std::size_t m_atMost;
    std::size_t m_count = 0;
    std::unique_ptr<char16_t[]> m_room;
    std::size_t m_roomSize = 0;
};

}  // namespace

bool ReadCsvRows(FileReader& files, const Text& path, RowList& rows) {
    PageBuffer bytes;
    if (!files.ReadAll(path, bytes)) return false;
    const std::string_view text(bytes.Data(), bytes.Size());
    try {
        // Rows point into the bytes read; the list keeps them from here on.
        rows.Keep(std::move(bytes));
        RowListSink sink(rows);
        CutCsvText(text, true, sink);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

bool ReadCsvRows(const Text& path, RowList& rows) { return ReadCsvRows(LocalFiles(), path, rows); }

std::size_t CountCsvRows(FileReader& files, const Text& path, std::size_t atMost) {
    if (atMost == 0) return 0;
    try {
        for (std::size_t front = kFirstFront;; front = front > SIZE_MAX / 4 ? SIZE_MAX : front * 4) {
            PageBuffer bytes;
            bool whole = false;
            if (!files.ReadFront(path, front, bytes, whole)) return 0;
            CountingSink sink(atMost);
            if (CutCsvText({bytes.Data(), bytes.Size()}, whole, sink) || sink.Count() == atMost) return sink.Count();
        }
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

std::size_t CountCsvRows(const Text& path, std::size_t atMost) { return CountCsvRows(LocalFiles(), path, atMost); }
