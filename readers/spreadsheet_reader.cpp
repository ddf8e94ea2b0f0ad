/*
 * Finds which known format a zip package holds and runs that format's functions to list its sheets
 * or read one. The functions taking a path open the file and turn a bare reason into a whole
 * sentence through Message; those taking a ZipFile give the reason alone. Rows pass from the
 * format's reader through a SheetRowBuilder into the caller's sink. RowListSink is the sink behind
 * ReadSpreadsheetRows and CountSpreadsheetRows.
 */
#include "readers/spreadsheet_reader.h"

#include <algorithm>
#include <new>
#include <string>
#include <utility>

#include "readers/ods_reader.h"
#include "readers/xlsx_reader.h"
#include "readers/zip_archive.h"

namespace {

struct Format {
    bool (*is)(const ZipArchive& archive);
    bool (*list)(const ZipArchive& archive, TextList& names, std::string& error);
    bool (*read)(const ZipArchive& archive, const Text& sheet, SheetRowBuilder& rows, std::string& error);
};

// The first format whose test passes is taken, so the order decides for a package that passes
// both.
constexpr Format kFormats[] = {
    {IsXlsxPackage, ListXlsxSheets, ReadXlsxSheet},
    {IsOdsPackage, ListOdsSheets, ReadOdsSheet},
};

// The reason is a predicate without a full stop: for a.xlsx, "cannot be read" becomes: The
// spreadsheet file "a.xlsx" cannot be read.
Text Message(const Text& path, const std::string& reason) {
    return u"The spreadsheet file \"" + path + u"\" " + FromUtf8(reason) + u".";
}

// The archive and its format, or null with error set.
const Format* Open(std::unique_ptr<ZipFile> file, ZipArchive& archive, std::string& error) {
    if (!file || !archive.Open(std::move(file), error)) return nullptr;
    for (const Format& format : kFormats)
        if (format.is(archive)) return &format;
    error = "is not a spreadsheet file: it holds neither an .xlsx workbook nor an .ods document";
    return nullptr;
}

// Rows joined into the list, the first to the titles when it holds them.
class RowListSink final : public SheetRowSink {
public:
    RowListSink(RowList& rows, TextList* titles, std::size_t atMost = SIZE_MAX)
        : m_rows(rows), m_titles(titles), m_atMost(atMost) {}

    bool JoinsCells() const override { return true; }
    bool JoinedRow(std::string_view ascii) override { return Take(ascii); }
    bool JoinedRow(std::u16string_view text) override { return Take(text); }

    // Not called: the builder hands this sink its rows joined.
    bool Row(std::span<const SheetCell> cells) override {
        Text row;
        // Both arms yield row itself, the first after adding the separator, so none stands before
        // the first cell.
        for (std::size_t i = 0; i < cells.size(); ++i) (i ? row += kSheetCellSeparator : row) += cells[i].text;
        return Take(std::u16string_view(row));
    }

    // Takes the covered cells' text out of rows already stored. The row counts from the sheet's
    // first, titles included.
    void Covered(std::size_t row, std::size_t firstColumn, std::size_t lastColumn) override {
        if (m_titles) {
            if (row == 0) {
                for (std::size_t c = firstColumn; c <= lastColumn && c < m_titles->size(); ++c) (*m_titles)[c].clear();
                return;
            }
            // The titles took row 0, so with them the sheet's row 3 is m_rows[2].
            --row;
        }
        if (row >= m_rows.Count()) return;
        // Cut the row into its cells and leave out the covered ones' text.
        const Text text = m_rows[row].ToText();
        Text kept;
        std::size_t column = 0, start = 0;
        bool changed = false;
        // Runs one past the end, as the last cell has no separator after it. With cells a, b, c
        // and column 1 covered, it keeps a, an empty cell and c, so later columns do not shift.
        for (std::size_t at = 0; at <= text.size(); ++at) {
            if (at < text.size() && text[at] != kSheetCellSeparator) continue;
            if (column) kept += kSheetCellSeparator;
            if (column >= firstColumn && column <= lastColumn && at > start) changed = true;
            else kept.append(text, start, at - start);
            ++column;
            start = at + 1;
        }
        if (changed) m_rows.Replace(row, kept);
    }

private:
    template <class Char>
    bool Take(std::basic_string_view<Char> row) {
        // The title row returns true without testing m_atMost, as it does not count as a row.
        if (m_titles && !m_titlesRead) {
            m_titlesRead = true;
            for (std::size_t start = 0, end; start <= row.size(); start = end + 1) {
                end = std::min(row.find(Char(kSheetCellSeparator), start), row.size());
                m_titles->emplace_back(row.begin() + std::ptrdiff_t(start), row.begin() + std::ptrdiff_t(end));
            }
            // The loop makes one empty title of an empty row; this leaves none.
            if (row.empty()) m_titles->clear();
            return true;
        }
        if constexpr (std::is_same_v<Char, char>) {
            std::copy(row.begin(), row.end(), m_rows.ReserveAscii(row.size()));
            m_rows.CommitAscii(row.size());
        } else {
            std::copy(row.begin(), row.end(), m_rows.Reserve(row.size()));
            m_rows.Commit(0, row.size());
        }
        // False, given with the row that reaches the limit, asks for no more; that row is kept.
        return m_rows.Count() < m_atMost;
    }

    RowList& m_rows;
    TextList* m_titles;
    std::size_t m_atMost;
    bool m_titlesRead = false;
};

}  // namespace

bool ListSpreadsheetSheets(std::unique_ptr<ZipFile> file, TextList& names, std::string& reason) {
    ZipArchive archive;
    const Format* format = Open(std::move(file), archive, reason);
    // A workbook without sheets counts as a failure even though its format could read it.
    if (format && format->list(archive, names, reason) && names.empty()) reason = MissingSheet({});
    // Success is judged by reason alone, so it must come in empty.
    if (reason.empty()) return true;
    names.clear();
    return false;
}

SpreadsheetSheets ListSpreadsheetSheets(const Text& path) {
    SpreadsheetSheets sheets;
    std::string reason;
    std::unique_ptr<ZipFile> file = OpenZipFile(path, reason);
    if (!file || !ListSpreadsheetSheets(std::move(file), sheets.names, reason)) sheets.error = Message(path, reason);
    return sheets;
}

bool ReadSpreadsheet(std::unique_ptr<ZipFile> file, const Text& sheet, SheetRowSink& sink, std::string& reason) {
    ZipArchive archive;
    const Format* format = Open(std::move(file), archive, reason);
    if (!format) return false;
    SheetRowBuilder rows(sink);
    const bool read = format->read(archive, sheet, rows, reason);
    if (read && rows.TooLarge())
        reason = "holds more than " + std::to_string(kMaxSheetCells) + " cells, more than a table shows";
    // The result rests on reason being empty, so a failure must leave some text there.
    if (!read && reason.empty()) reason = "cannot be read";
    return reason.empty();
}

bool ReadSpreadsheet(const Text& path, const Text& sheet, SheetRowSink& sink, Text& error) {
    std::string reason;
    std::unique_ptr<ZipFile> file = OpenZipFile(path, reason);
    if (file && ReadSpreadsheet(std::move(file), sheet, sink, reason)) return true;
    error = Message(path, reason);
    return false;
}

bool ReadSpreadsheetRows(const Text& path, const Text& sheet, RowList& rows, bool headerRow, TextList* titles,
                         Text* error) {
    // Read into lists of its own, so that a failure halfway leaves the caller's rows and titles as
    // they were.
    RowList read;
    TextList readTitles;
    RowListSink sink(read, headerRow ? &readTitles : nullptr);
    Text reason;
    bool ok = false;
    try {
        ok = ReadSpreadsheet(path, sheet, sink, reason);
    } catch (const std::bad_alloc&) {
        reason = Message(path, "is too large for the memory there is");
    }
    if (!ok) {
        if (error) *error = reason;
        return false;
    }
    if (rows.Empty()) {
        rows = std::move(read);
    } else {
        for (std::size_t i = 0; i < read.Count(); ++i) rows.Append(read[i].ToText());
    }
    // Replaces what titles held; without a header row that leaves it empty.
    if (titles) *titles = std::move(readTitles);
    return true;
}

std::size_t CountSpreadsheetRows(const Text& path, const Text& sheet, bool headerRow, std::size_t atMost) {
    // Take tests the limit only after storing a row, so zero is answered here.
    if (atMost == 0) return 0;
    RowList read;
    TextList titles;
    RowListSink sink(read, headerRow ? &titles : nullptr, atMost);
    Text error;
    return ReadSpreadsheet(path, sheet, sink, error) ? std::min(read.Count(), atMost) : 0;
}
