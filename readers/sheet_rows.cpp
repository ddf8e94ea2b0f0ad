#include "readers/sheet_rows.h"

#include <algorithm>
#include <span>

#include "platform/utf8_sequence.h"

namespace {

bool KeepsControl(char32_t code) { return code >= 0x20 || code == u'\t' || code == u'\n'; }

}  // namespace

std::string MissingSheet(const Text& sheet) {
    return sheet.empty() ? "holds no sheet" : "has no sheet \"" + ToUtf8(sheet) + "\"";
}

void AppendCellText(std::u16string& out, std::string_view utf8) {
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto* const end = p + utf8.size();
    while (p < end) {
        // Plain ASCII runs are the bulk.
        const auto* run = p;
        while (p < end && *p >= 0x20 && *p < 0x80) ++p;
        const std::size_t at = out.size();
        out.resize(at + std::size_t(p - run));
        std::copy(run, p, out.begin() + std::ptrdiff_t(at));
        if (p == end) break;
        char32_t code = 0;
        const std::size_t length = Utf8SequenceAt(p, end, code);
        if (length == 0) {
            code = 0xFFFD;
            ++p;
        } else {
            p += length;
        }
        if (!KeepsControl(code)) continue;
        char16_t units[2];
        out.append(units, PutUtf16(code, units));
    }
}

void SheetRowBuilder::Joined::Widen() {
    if (isWide) return;
    wide.assign(ascii.begin(), ascii.end());
    ascii.clear();
    isWide = true;
}

void SheetRowBuilder::Joined::Clear() {
    ascii.clear();
    wide.clear();
    isWide = false;
    columns = lastStart = textStart = columnsBefore = 0;
}

// The separators up to the cell's column; a cell at or before the last one's takes its place.
void SheetRowBuilder::BeginJoined(std::size_t column) {
    Joined& row = m_joined;
    if (row.columns > column) {
        row.Cut(row.lastStart);
        row.columns = row.columnsBefore;
    }
    row.lastStart = row.Size();
    row.columnsBefore = row.columns;
    // The first cell has one separator before it for each column before it; any other,
    // one for itself and one for each column between.
    const std::size_t separators = row.columns ? column - row.columns + 1 : column;
    if (row.isWide) row.wide.append(separators, kSheetCellSeparator);
    else row.ascii.append(separators, char(kSheetCellSeparator));
    row.textStart = row.Size();
    row.columns = column + 1;
}

// A cell whose text came to nothing is no cell: its separators go too.
void SheetRowBuilder::EndJoined() {
    Joined& row = m_joined;
    if (row.Size() > row.textStart) return;
    row.Cut(row.lastStart);
    row.columns = row.columnsBefore;
}

namespace {

// Printable ASCII alone, which a cell keeps as it is.
bool IsPlainAscii(std::string_view utf8) {
    unsigned char low = 0x7F, high = 0x20;
    for (const char c : utf8) {
        low = std::min(low, static_cast<unsigned char>(c));
        high = std::max(high, static_cast<unsigned char>(c));
    }
    return low >= 0x20 && high < 0x80;
}

// Appends the text when it is ASCII; false, with nothing appended, when it is not.
bool PutAscii(std::string& out, std::u16string_view text) {
    const std::size_t at = out.size();
    out.resize(at + text.size());
    char* const to = out.data() + at;
    char16_t any = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        any |= text[i];
        to[i] = char(text[i]);
    }
    if (any < 0x80) return true;
    out.resize(at);
    return false;
}

}  // namespace

void SheetRowBuilder::Begin(std::size_t column, CellKind kind) {
    if (!m_pending.empty() && m_pending.back().column >= column) m_pending.pop_back();  // a repeated reference
    m_pending.push_back({column, m_texts.size(), 0, kind});
}

void SheetRowBuilder::AddCell(std::size_t column, std::string_view utf8, CellKind kind) {
    if (utf8.empty()) return;
    if (m_joins) {
        BeginJoined(column);
        if (!m_joined.isWide && IsPlainAscii(utf8)) {
            m_joined.ascii.append(utf8);
        } else {
            m_joined.Widen();
            AppendCellText(m_joined.wide, utf8);
        }
        EndJoined();
        return;
    }
    Begin(column, kind);
    AppendCellText(m_texts, utf8);
    m_pending.back().size = m_texts.size() - m_pending.back().begin;
    if (m_pending.back().size == 0) m_pending.pop_back();
}

void SheetRowBuilder::AddCell(std::size_t column, std::u16string_view text, CellKind kind) {
    if (text.empty()) return;
    if (m_joins) {
        BeginJoined(column);
        if (!m_joined.isWide && PutAscii(m_joined.ascii, text)) return;
        m_joined.Widen();
        m_joined.wide.append(text);
        return;
    }
    Begin(column, kind);
    m_texts.append(text);
    m_pending.back().size = text.size();
}

// Hands on the row just ended, of that many cells, or an empty one for none.
bool SheetRowBuilder::Hand(std::size_t cells) {
    m_cellsHanded += std::max<std::size_t>(cells, 1);
    if (m_cellsHanded > kMaxSheetCells) {
        m_tooLarge = m_stopped = true;
        return false;
    }
    if (!cells) m_stopped = !(m_joins ? m_sink.JoinedRow(std::string_view()) : m_sink.Row({}));
    else if (!m_joins) m_stopped = !m_sink.Row(m_cells);
    else if (m_joined.isWide) m_stopped = !m_sink.JoinedRow(std::u16string_view(m_joined.wide));
    else m_stopped = !m_sink.JoinedRow(std::string_view(m_joined.ascii));
    ++m_nextRow;
    ++m_handed;
    return !m_stopped;
}

bool SheetRowBuilder::EndRow(std::size_t row, std::size_t times) {
    if (m_stopped) return false;
    const std::size_t cells = m_joins ? m_joined.columns : m_pending.empty() ? 0 : m_pending.back().column + 1;
    if (cells && times) {
        // The rows start at the first that holds anything.
        if (!m_handed) m_firstRow = m_nextRow = row;
        if (!m_joins) {
            m_cells.assign(cells, SheetCell{{}, CellKind::kEmpty});
            for (const Pending& cell : m_pending)
                m_cells[cell.column] = {std::u16string_view(m_texts).substr(cell.begin, cell.size), cell.kind};
        }
        // Rows between the last one and this are empty rows of the sheet.
        while (m_nextRow < row && Hand(0)) {
        }
        for (std::size_t i = 0; i < times && !m_stopped; ++i) Hand(cells);
    }
    m_texts.clear();
    m_pending.clear();
    m_joined.Clear();
    return !m_stopped;
}

void SheetRowBuilder::Merge(const CellRange& range) {
    if (!m_handed || range.lastRow < m_firstRow) return;
    const std::size_t first = std::max(range.firstRow, m_firstRow) - m_firstRow;
    const std::size_t last = std::min(range.lastRow - m_firstRow, m_handed - 1);
    for (std::size_t row = first; row <= last; ++row) {
        // The range's first row keeps its first cell.
        const bool top = row + m_firstRow == range.firstRow;
        if (top && range.firstColumn == range.lastColumn) continue;
        m_sink.Covered(row, range.firstColumn + (top ? 1 : 0), range.lastColumn);
    }
}
