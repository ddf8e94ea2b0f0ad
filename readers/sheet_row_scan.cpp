#include "readers/sheet_row_scan.h"

#include <cstring>

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool EndsName(char c) { return IsSpace(c) || c == '>' || c == '/'; }

// A walk over the bytes; running out of them is kCut in a start tag (more may follow) and
// kNotPlain inside a row whose end is known to be there.
class Cursor {
public:
    Cursor(std::string_view bytes, std::size_t at = 0) : m_bytes(bytes), m_at(at) {}

    std::size_t At() const { return m_at; }
    bool AtEnd() const { return m_at >= m_bytes.size(); }
    char Peek() const { return AtEnd() ? '\0' : m_bytes[m_at]; }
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
    // The bytes up to the next c, and past it; false when there is none.
    bool TakeUntil(char c, std::string_view& taken) {
        const void* found = AtEnd() ? nullptr : std::memchr(m_bytes.data() + m_at, c, m_bytes.size() - m_at);
        if (!found) return false;
        const std::size_t end = std::size_t(static_cast<const char*>(found) - m_bytes.data());
        taken = m_bytes.substr(m_at, end - m_at);
        m_at = end + 1;
        return true;
    }
    void Back() { --m_at; }

private:
    std::string_view m_bytes;
    std::size_t m_at;
};

enum class Tag { kOpen, kEmpty, kNotPlain, kCut };

bool Plain(std::string_view value) { return value.find('&') == value.npos; }

// The attributes after a start tag's name, up to and with its ">" or "/>"; r, s and t
// taken into the cell when one is given.
Tag ReadAttributes(Cursor& in, ScannedCell* cell, std::string_view* number) {
    for (;;) {
        in.SkipSpace();
        if (in.AtEnd()) return Tag::kCut;
        if (in.Take(">")) return Tag::kOpen;
        if (in.Peek() == '/') {
            if (in.Take("/>")) return Tag::kEmpty;
            in.Take("/");
            return in.AtEnd() ? Tag::kCut : Tag::kNotPlain;
        }
        std::string_view name;
        if (!in.TakeUntil('=', name)) return Tag::kCut;
        while (!name.empty() && IsSpace(name.back())) name.remove_suffix(1);
        if (name.empty() || name.starts_with("xmlns")) return Tag::kNotPlain;
        for (const char c : name)
            if (EndsName(c) || c == '<' || c == '"' || c == '\'') return Tag::kNotPlain;
        in.SkipSpace();
        const char quote = in.Peek();
        if (quote != '"' && quote != '\'') return in.AtEnd() ? Tag::kCut : Tag::kNotPlain;
        in.Take(std::string_view(&quote, 1));
        std::string_view value;
        if (!in.TakeUntil(quote, value)) return Tag::kCut;
        std::string_view* into = nullptr;
        if (name == "r") into = cell ? &cell->reference : number;
        else if (cell && name == "s") into = &cell->style;
        else if (cell && name == "t") into = &cell->type;
        if (into) {
            if (!Plain(value)) return Tag::kNotPlain;
            *into = value;
        }
    }
}

// A cell's content after its start tag, to and with its end tag.
bool ReadCellContent(Cursor& in, ScannedCell& cell) {
    bool value = false;
    for (;;) {
        in.SkipSpace();
        if (in.Take("</c>")) return true;
        if (in.Take("<v>")) {
            if (value || !in.TakeUntil('<', cell.value)) return false;
            in.Back();
            if (!Plain(cell.value) || cell.value.find('\r') != cell.value.npos || !in.Take("</v>")) return false;
            value = true;
        } else if (in.Take("<v/>")) {
            if (value) return false;
            value = true;
        } else if (in.TakeStart("f")) {
            // The formula itself is left as it is; only its cached value shows.
            const Tag tag = ReadAttributes(in, nullptr, nullptr);
            if (tag == Tag::kEmpty) continue;
            std::string_view formula;
            if (tag != Tag::kOpen || !in.TakeUntil('<', formula)) return false;
            in.Back();
            if (!Plain(formula) || !in.Take("</f>")) return false;
        } else {
            return false;
        }
    }
}

}  // namespace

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
    // Neither text nor an attribute value holds "<", so the first "</row>" ends the row
    // unless something in between is not plain, which the walk finds on its way.
    const std::size_t end = bytes.find("</row>", in.At());
    if (end == bytes.npos) return RowScan::kCut;
    Cursor body(bytes.substr(0, end), in.At());
    for (;;) {
        body.SkipSpace();
        if (body.AtEnd()) break;
        if (!body.TakeStart("c")) return RowScan::kNotPlain;
        ScannedCell& cell = row.cells.emplace_back();
        const Tag tag = ReadAttributes(body, &cell, nullptr);
        if (tag == Tag::kEmpty) continue;
        if (tag != Tag::kOpen || !ReadCellContent(body, cell)) return RowScan::kNotPlain;
    }
    length = end + 6;
    return RowScan::kRow;
}
