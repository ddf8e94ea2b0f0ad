#include "readers/sheet_row_scan.h"

#include <initializer_list>
#include <utility>

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool EndsName(char c) { return IsSpace(c) || c == '>' || c == '/'; }

// A walk over the bytes.
class Cursor {
public:
    Cursor(std::string_view bytes, std::size_t at = 0) : m_bytes(bytes), m_at(at) {}

    std::size_t At() const { return m_at; }
    std::size_t Remaining() const { return m_bytes.size() - m_at; }
    const char* Data() const { return m_bytes.data(); }
    std::size_t Size() const { return m_bytes.size(); }
    void MoveTo(std::size_t at) { m_at = at; }
    bool AtEnd() const { return m_at >= m_bytes.size(); }
    void SkipSpace() {
        while (!AtEnd() && IsSpace(m_bytes[m_at])) ++m_at;
    }
    bool Take(std::string_view text) {
        if (m_bytes.substr(m_at, text.size()) != text) return false;
        m_at += text.size();
        return true;
    }
    // "<name" followed by what may follow a name.
    bool TakeStart(std::string_view name) {
        const std::size_t end = m_at + 1 + name.size();
        if (end >= m_bytes.size() || m_bytes[m_at] != '<' || m_bytes.substr(m_at + 1, name.size()) != name ||
            !EndsName(m_bytes[end]))
            return false;
        m_at = end;
        return true;
    }
    // Text up to the next "<", which stays; plain when it holds no reference and no
    // carriage return, which the XML reader would turn into line feeds.
    bool TakeText(std::string_view& taken, bool& plain) {
        const char* const data = m_bytes.data();
        std::size_t end = m_at;
        bool special = false;
        for (; end < m_bytes.size() && data[end] != '<'; ++end) special |= data[end] == '&' || data[end] == '\r';
        if (end == m_bytes.size()) return false;
        taken = std::string_view(data + m_at, end - m_at);
        plain = !special;
        m_at = end;
        return true;
    }

private:
    std::string_view m_bytes;
    std::size_t m_at;
};

enum class Tag { kOpen, kEmpty, kNotPlain, kCut };

// The attributes after a start tag's name, up to and with its ">" or "/>"; r, s and t
// taken into the cell when one is given, a row's r into number. Cells are the bulk of a
// sheet: one pass over each attribute.
Tag ReadAttributes(Cursor& in, ScannedCell* cell, std::string_view* number) {
    const char* const data = in.Data();
    const std::size_t size = in.Size();
    std::size_t at = in.At();
    const auto blanks = [&] {
        while (at < size && IsSpace(data[at])) ++at;
        return at < size;
    };
    for (;;) {
        if (!blanks()) return Tag::kCut;
        if (data[at] == '>') {
            in.MoveTo(at + 1);
            return Tag::kOpen;
        }
        if (data[at] == '/') {
            if (at + 1 == size) return Tag::kCut;
            if (data[at + 1] != '>') return Tag::kNotPlain;
            in.MoveTo(at + 2);
            return Tag::kEmpty;
        }
        const std::size_t nameAt = at;
        while (at < size && data[at] != '=' && !EndsName(data[at]) && data[at] != '<' && data[at] != '"' &&
               data[at] != '\'')
            ++at;
        const std::string_view name(data + nameAt, at - nameAt);
        if (!blanks()) return Tag::kCut;
        if (data[at] != '=' || name.empty()) return Tag::kNotPlain;
        ++at;
        if (!blanks()) return Tag::kCut;
        const char quote = data[at];
        if (quote != '"' && quote != '\'') return Tag::kNotPlain;
        const std::size_t valueAt = ++at;
        bool reference = false;
        for (; at < size && data[at] != quote; ++at) reference |= data[at] == '&';
        if (at == size) return Tag::kCut;
        const std::string_view value(data + valueAt, at - valueAt);
        ++at;
        if (name.size() == 1) {
            std::string_view* into = nullptr;
            if (name[0] == 'r') into = cell ? &cell->reference : number;
            else if (cell && name[0] == 's') into = &cell->style;
            else if (cell && name[0] == 't') into = &cell->type;
            if (into && reference) return Tag::kNotPlain;
            if (into) *into = value;
        } else if (name.starts_with("xmlns")) {
            return Tag::kNotPlain;
        }
    }
}

// A cell's content after its start tag, to and with its end tag.
RowScan ReadCellContent(Cursor& in, ScannedCell& cell) {
    bool value = false;
    for (;;) {
        in.SkipSpace();
        if (in.Remaining() < 4) return RowScan::kCut;
        if (in.Take("</c>")) return RowScan::kRow;
        if (in.Take("<v>")) {
            if (value) return RowScan::kNotPlain;
            bool plain = false;
            if (!in.TakeText(cell.value, plain) || in.Remaining() < 4) return RowScan::kCut;
            if (!plain || !in.Take("</v>")) return RowScan::kNotPlain;
            value = true;
        } else if (in.Take("<v/>")) {
            if (value) return RowScan::kNotPlain;
            value = true;
        } else if (in.TakeStart("f")) {
            // The formula itself is left as it is; only its cached value shows.
            const Tag tag = ReadAttributes(in, nullptr, nullptr);
            if (tag == Tag::kEmpty) continue;
            if (tag != Tag::kOpen) return tag == Tag::kCut ? RowScan::kCut : RowScan::kNotPlain;
            std::string_view formula;
            bool plain = false;
            if (!in.TakeText(formula, plain) || in.Remaining() < 4) return RowScan::kCut;
            if (!plain || !in.Take("</f>")) return RowScan::kNotPlain;
        } else {
            return RowScan::kNotPlain;
        }
    }
}

// A value in double quotes at p, without references; its end, or null.
const char* QuotedValue(const char* p, const char* end, std::string_view& value) {
    if (p == end || *p != '"') return nullptr;
    const char* const start = ++p;
    while (p < end && *p != '"' && *p != '&') ++p;
    if (p == end || *p != '"') return nullptr;
    value = std::string_view(start, std::size_t(p - start));
    return p + 1;
}

// The cell as nearly every producer writes it, from just after "<c": ` r="B2"`, ` s="1"`
// and ` t="s"` in that order, each or none, then `/>` or `><v>12</v></c>`. Anything else
// is left to the general walk, from where the tag began.
bool TakeUsualCell(Cursor& in, ScannedCell& cell) {
    const char* p = in.Data() + in.At();
    const char* const end = in.Data() + in.Size();
    for (const auto& [name, into] : {std::pair{'r', &cell.reference}, {'s', &cell.style}, {'t', &cell.type}}) {
        if (end - p < 4 || p[0] != ' ' || p[1] != name || p[2] != '=') continue;
        p = QuotedValue(p + 3, end, *into);
        if (!p) return false;
    }
    if (end - p >= 2 && p[0] == '/' && p[1] == '>') {
        in.MoveTo(std::size_t(p + 2 - in.Data()));
        return true;
    }
    if (end - p < 4 || std::string_view(p, 4) != "><v>") return false;
    const char* const value = p + 4;
    const char* q = value;
    while (q < end && *q != '<' && *q != '&' && *q != '\r') ++q;
    if (end - q < 8 || std::string_view(q, 8) != "</v></c>") return false;
    cell.value = std::string_view(value, std::size_t(q - value));
    in.MoveTo(std::size_t(q + 8 - in.Data()));
    return true;
}

}  // namespace

// Running out of bytes anywhere is kCut: the caller looks again with more, and past the
// end of the input leaves the row to the general reader, which says what is wrong.
RowScan ScanPlainRow(std::string_view bytes, ScannedRow& row, std::size_t& length) {
    row.number = {};
    row.cells.clear();
    Cursor in(bytes);
    if (bytes.size() < 5)
        return std::string_view("<row").substr(0, bytes.size()) == bytes.substr(0, 4) ? RowScan::kCut : RowScan::kNotPlain;
    if (!in.TakeStart("row")) return RowScan::kNotPlain;
    switch (ReadAttributes(in, nullptr, &row.number)) {
        case Tag::kCut: return RowScan::kCut;
        case Tag::kNotPlain: return RowScan::kNotPlain;
        case Tag::kEmpty: length = in.At(); return RowScan::kRow;
        case Tag::kOpen: break;
    }
    for (;;) {
        in.SkipSpace();
        if (in.Remaining() < 6) return RowScan::kCut;
        if (in.Take("</row>")) break;
        if (!in.TakeStart("c")) return RowScan::kNotPlain;
        ScannedCell& cell = row.cells.emplace_back();
        const std::size_t attributes = in.At();
        if (TakeUsualCell(in, cell)) continue;
        cell = {};
        in.MoveTo(attributes);
        const Tag tag = ReadAttributes(in, &cell, nullptr);
        if (tag == Tag::kEmpty) continue;
        if (tag != Tag::kOpen) return tag == Tag::kCut ? RowScan::kCut : RowScan::kNotPlain;
        const RowScan content = ReadCellContent(in, cell);
        if (content != RowScan::kRow) return content;
    }
    length = in.At();
    return RowScan::kRow;
}
