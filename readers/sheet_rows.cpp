#include "readers/sheet_rows.h"

#include <algorithm>
#include <span>

#include "platform/utf8_sequence.h"

namespace {

bool KeepsControl(char32_t code) { return code >= 0x20 || code == u'\t' || code == u'\n'; }

}  // namespace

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

void SheetRowBuilder::Begin(std::size_t column, CellKind kind) {
    if (!m_pending.empty() && m_pending.back().column >= column) m_pending.pop_back();  // a repeated reference
    m_pending.push_back({column, m_texts.size(), 0, kind});
}

void SheetRowBuilder::AddCell(std::size_t column, std::string_view utf8, CellKind kind) {
    if (utf8.empty()) return;
    Begin(column, kind);
    AppendCellText(m_texts, utf8);
    m_pending.back().size = m_texts.size() - m_pending.back().begin;
    if (m_pending.back().size == 0) m_pending.pop_back();
}

void SheetRowBuilder::AddCell(std::size_t column, std::u16string_view text, CellKind kind) {
    if (text.empty()) return;
    Begin(column, kind);
    m_texts.append(text);
    m_pending.back().size = text.size();
}

bool SheetRowBuilder::EndRow(std::size_t row, std::size_t times) {
    if (m_stopped) return false;
    if (m_pending.empty() || times == 0) {
        m_texts.clear();
        m_pending.clear();
        return true;
    }
    if (!m_started) {
        m_started = true;
        m_firstRow = m_nextRow = row;
    }
    m_cells.assign(m_pending.back().column + 1, SheetCell{{}, CellKind::kEmpty});
    for (const Pending& cell : m_pending)
        m_cells[cell.column] = {std::u16string_view(m_texts).substr(cell.begin, cell.size), cell.kind};
    // Rows between the last one and this are empty rows of the sheet.
    const auto hand = [&](std::span<const SheetCell> cells) {
        m_cellsHanded += std::max<std::size_t>(cells.size(), 1);
        if (m_cellsHanded > kMaxSheetCells) {
            m_tooLarge = m_stopped = true;
            return;
        }
        m_stopped = !m_sink.Row(cells);
        ++m_nextRow;
        ++m_handed;
    };
    while (m_nextRow < row && !m_stopped) hand({});
    for (std::size_t i = 0; i < times && !m_stopped; ++i) hand(m_cells);
    m_texts.clear();
    m_pending.clear();
    return !m_stopped;
}

void SheetRowBuilder::Merge(const CellRange& range) {
    if (!m_started || range.lastRow < m_firstRow) return;
    const std::size_t first = std::max(range.firstRow, m_firstRow) - m_firstRow;
    const std::size_t last = std::min(range.lastRow - m_firstRow, m_handed ? m_handed - 1 : 0);
    if (!m_handed) return;
    for (std::size_t row = first; row <= last; ++row) {
        // The range's first row keeps its first cell.
        const bool top = row + m_firstRow == range.firstRow;
        if (top && range.firstColumn == range.lastColumn) continue;
        m_sink.Covered(row, range.firstColumn + (top ? 1 : 0), range.lastColumn);
    }
}
