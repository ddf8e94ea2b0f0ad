#include "readers/csv_reader.h"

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
#include "readers/csv_fields.h"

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

// A line, or a record of quoted fields, as the sink takes it from 8-bit text. A return
// inside it is removed after decoding: between two bytes it keeps them from forming one
// UTF-8 sequence.
template <class Sink>
bool TakeAnsiRecord(Sink& sink, std::string_view record) {
    const std::string_view line = WithoutFinalReturns(record);
    const bool innerReturns = line.find('\r') != std::string_view::npos;
    // Decodes to itself: the row stays in the file's bytes.
    if (!innerReturns && IsAscii(line)) return TakeInPlace(sink, line);
    char16_t* room = sink.Room(line.size());
    return TakeDecoded(sink, room, std::size_t(DecodeAnsi(line, room) - room));
}

template <class Sink>
bool TakeUtf16Record(Sink& sink, std::u16string_view record) {
    const std::u16string_view line = WithoutFinalReturns(record);
    if (FindUnit(line, u'\r') == std::u16string_view::npos) return TakeInPlace(sink, line);
    char16_t* room = sink.Room(line.size());
    std::memcpy(room, line.data(), line.size() * sizeof(char16_t));
    return TakeDecoded(sink, room, line.size());
}

// text must stay where it is for as long as the sink keeps its rows.
template <class Sink>
void CutAnsiLines(std::string_view text, Sink& sink) {
    sink.Expect(text);
    while (!text.empty()) {
        const std::size_t feed = text.find('\n');
        const std::string_view line = text.substr(0, feed);
        text.remove_prefix(feed == std::string_view::npos ? text.size() : feed + 1);
        if (!TakeAnsiRecord(sink, line)) return;
    }
}

template <class Sink>
void CutUtf16Lines(std::u16string_view text, Sink& sink) {
    sink.Expect(text);
    while (!text.empty()) {
        const std::size_t feed = FindUnit(text, u'\n');
        const std::u16string_view line = text.substr(0, feed);
        text.remove_prefix(feed == std::u16string_view::npos ? text.size() : feed + 1);
        if (!TakeUtf16Record(sink, line)) return;
    }
}

// Records of quoted fields: each ends at the first line feed outside quotes.
// endsInQuotes(line, inQuotes) tells whether the record goes on after the line.
template <class Char, class EndsInQuotesOf, class Take>
void CutQuotedRecords(std::basic_string_view<Char> text, EndsInQuotesOf&& endsInQuotes, Take&& take) {
    constexpr std::size_t npos = std::basic_string_view<Char>::npos;
    const auto feedFrom = [&text](std::size_t from) {
        if constexpr (std::is_same_v<Char, char>) return text.find('\n', from);
        else return FindUnit(text, u'\n', from);
    };
    while (!text.empty()) {
        std::size_t end = feedFrom(0);
        for (bool inQuotes = endsInQuotes(text.substr(0, end), false); inQuotes && end != npos;) {
            const std::size_t next = feedFrom(end + 1);
            inQuotes = endsInQuotes(text.substr(end + 1, next == npos ? npos : next - end - 1), true);
            end = next;
        }
        const std::basic_string_view<Char> record = text.substr(0, end);
        text.remove_prefix(end == npos ? text.size() : end + 1);
        if (!take(record)) return;
    }
}

// Whether the first character that is not ASCII white space is ASCII: then the trimmed
// record starts where its bytes say.
bool StartsWithAscii(std::string_view line) {
    for (const char c : line)
        if (static_cast<unsigned char>(c) >= 0x80 || !IsTrimmedSpace(char16_t(c))) return static_cast<unsigned char>(c) < 0x80;
    return true;
}

template <class Sink>
void CutQuotedAnsiRecords(std::string_view text, Separator separator, Sink& sink) {
    sink.Expect(text);
    std::u16string decoded;
    const auto endsInQuotes = [&](std::string_view line, bool inQuotes) {
        // The structure is in ASCII bytes, which decode to themselves and are never part
        // of a longer character; only the white space that trimming drops may not be.
        if (line.find('"') == std::string_view::npos) return inQuotes;
        if (separator < 0x80 && (inQuotes || StartsWithAscii(line))) return EndsInQuotes(line, separator, inQuotes);
        decoded.resize(line.size());
        decoded.resize(std::size_t(DecodeAnsi(line, decoded.data()) - decoded.data()));
        return EndsInQuotes(std::u16string_view(decoded), separator, inQuotes);
    };
    CutQuotedRecords(text, endsInQuotes, [&sink](std::string_view record) { return TakeAnsiRecord(sink, record); });
}

template <class Sink>
void CutQuotedUtf16Records(std::u16string_view text, Separator separator, Sink& sink) {
    sink.Expect(text);
    CutQuotedRecords(
        text,
        [separator](std::u16string_view line, bool inQuotes) {
            return FindUnit(line, u'"') == std::u16string_view::npos ? inQuotes
                                                                     : EndsInQuotes(line, separator, inQuotes);
        },
        [&sink](std::u16string_view record) { return TakeUtf16Record(sink, record); });
}

// Up to and with the last line feed: what follows may be the start of a longer line.
template <class Char>
std::basic_string_view<Char> FinishedLines(std::basic_string_view<Char> text) {
    const std::size_t feed = text.rfind(Char('\n'));
    return text.substr(0, feed == text.npos ? 0 : feed + 1);
}

template <class Sink>
bool CutRecords(std::string_view bytes, bool whole, const CsvRules& rules, Sink& sink) {
    static_assert(std::endian::native == std::endian::little, "UTF-16LE files are read in place");
    const bool quoted = QuotesGroupFields(rules.quotedFields, rules.separator);
    if (bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE') {
        std::u16string_view text(reinterpret_cast<const char16_t*>(bytes.data()), bytes.size() / 2);
        if (!whole) text = FinishedLines(text);
        if (quoted) CutQuotedUtf16Records(text, rules.separator, sink);
        else CutUtf16Lines(text, sink);
        return whole;
    }
    // The text ends at its first zero byte, wherever the front ends.
    if (const void* zero = bytes.empty() ? nullptr : std::memchr(bytes.data(), 0, bytes.size())) {
        bytes = bytes.substr(0, std::size_t(static_cast<const char*>(zero) - bytes.data()));
        whole = true;
    }
    if (!whole) bytes = FinishedLines(bytes);
    if (quoted) CutQuotedAnsiRecords(bytes, rules.separator, sink);
    else CutAnsiLines(bytes, sink);
    return whole;
}

// Hands every row but the first to the sink; the first goes to titles, when given.
template <class Sink>
class WithoutTitles {
public:
    WithoutTitles(Sink& sink, Text* titles) : m_sink(sink), m_titles(titles) {}
    template <class Char>
    void Expect(std::basic_string_view<Char> text) { m_sink.Expect(text); }
    char16_t* Room(std::size_t chars) { return m_room = m_sink.Room(chars); }
    bool Decoded(std::size_t begin, std::size_t end) {
        if (m_seen) return m_sink.Decoded(begin, end);
        return Titles(std::u16string_view(m_room + begin, end - begin));
    }
    template <class Char>
    bool InPlace(std::basic_string_view<Char> row) {
        return m_seen ? m_sink.InPlace(row) : Titles(row);
    }

private:
    template <class Char>
    bool Titles(std::basic_string_view<Char> row) {
        m_seen = true;
        if (m_titles) m_titles->assign(row.begin(), row.end());
        return true;
    }

    Sink& m_sink;
    Text* m_titles;
    char16_t* m_room = nullptr;
    bool m_seen = false;
};

// The one place where a file's bytes become rows; whole is false when bytes are only
// the front of the file. Page-aligned bytes, so that UTF-16 is read where it lies.
// Returns whether the text ends within the bytes.
template <class Sink>
bool CutCsvText(std::string_view bytes, bool whole, const CsvRules& rules, Sink& sink, Text* titles = nullptr) {
    if (!rules.headerRow) return CutRecords(bytes, whole, rules, sink);
    WithoutTitles<Sink> rows(sink, titles);
    return CutRecords(bytes, whole, rules, rows);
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

bool ReadCsvRows(FileReader& files, const Text& path, RowList& rows, const CsvRules& rules, Text* titles) {
    PageBuffer bytes;
    if (!files.ReadAll(path, bytes)) return false;
    const std::string_view text(bytes.Data(), bytes.Size());
    try {
        // Rows point into the bytes read; the list keeps them from here on.
        rows.Keep(std::move(bytes));
        RowListSink sink(rows);
        CutCsvText(text, true, rules, sink, titles);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

bool ReadCsvRows(const Text& path, RowList& rows, const CsvRules& rules, Text* titles) {
    return ReadCsvRows(LocalFiles(), path, rows, rules, titles);
}

std::size_t CountCsvRows(FileReader& files, const Text& path, std::size_t atMost, const CsvRules& rules) {
    if (atMost == 0) return 0;
    try {
        for (std::size_t front = kFirstFront;; front = front > SIZE_MAX / 4 ? SIZE_MAX : front * 4) {
            PageBuffer bytes;
            bool whole = false;
            if (!files.ReadFront(path, front, bytes, whole)) return 0;
            CountingSink sink(atMost);
            if (CutCsvText({bytes.Data(), bytes.Size()}, whole, rules, sink) || sink.Count() == atMost)
                return sink.Count();
        }
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

std::size_t CountCsvRows(const Text& path, std::size_t atMost, const CsvRules& rules) {
    return CountCsvRows(LocalFiles(), path, atMost, rules);
}
