#pragma once
// A sheet's rows as the spreadsheet readers hand them on: each a run of cells, each cell
// the text the spreadsheet shows and the kind of value behind it. The rows start at the
// first that holds anything; empty rows after it stay (with no cells), trailing empty rows
// and each row's trailing empty cells are left off.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text.h"

enum class CellKind : std::uint8_t {
    kEmpty,
    kText,
    kNumber,           // shown as a plain number
    kFormattedNumber,  // with a currency, a percent sign, thousands marks or other literals
    kDate,             // a date or a time
    kBoolean,
    kError,
};

struct SheetCell {
    std::u16string_view text;
    CellKind kind;
};

// What a sheet can hold: rows or columns past these are refused as damaged.
inline constexpr std::size_t kMaxSheetRows = std::size_t(1) << 20;
inline constexpr std::size_t kMaxSheetColumns = std::size_t(1) << 14;
// Cells (an empty row counts one) handed on from one sheet at most: repeated rows and
// cells can make a small file stand for far more than any table shows.
inline constexpr std::size_t kMaxSheetCells = std::size_t(1) << 25;

// The separator of the cells that ReadSpreadsheetRows joins into a row, a unit separator:
// no cell holds it (control characters never reach a cell).
inline constexpr char16_t kSheetCellSeparator = u'\u001F';

class SheetRowSink {
public:
    virtual ~SheetRowSink() = default;
    // The next row; false stops the reading.
    virtual bool Row(std::span<const SheetCell> cells) = 0;
    // A sink that takes each row as its cells' texts joined by kSheetCellSeparator (for
    // publishing, which needs no more) says so, and is handed them by JoinedRow instead:
    // a row of ASCII characters as bytes, any other as 16-bit text. Either way false stops.
    virtual bool JoinsCells() const { return false; }
    virtual bool JoinedRow(std::string_view ascii) { return (void)ascii, true; }
    virtual bool JoinedRow(std::u16string_view text) { return (void)text, true; }
    // The cells [firstColumn, lastColumn] of a row already handed on, which a merged range
    // found after the rows covers: they show empty.
    virtual void Covered(std::size_t row, std::size_t firstColumn, std::size_t lastColumn) {
        (void)row, (void)firstColumn, (void)lastColumn;
    }
};

// A sheet's rectangle of cells, 0-based, both ends included.
struct CellRange {
    std::size_t firstRow, firstColumn, lastRow, lastColumn;
};

// Gathers the cells of one row at a time, as a reader finds them, and hands the rows on.
class SheetRowBuilder {
public:
    explicit SheetRowBuilder(SheetRowSink& sink) : m_sink(sink), m_joins(sink.JoinsCells()) {}

    // A cell of the row being read; columns come in ascending order. Control characters
    // other than tab and line feed are dropped, carriage returns too.
    void AddCell(std::size_t column, std::string_view utf8, CellKind kind);
    void AddCell(std::size_t column, std::u16string_view text, CellKind kind);
    // Ends the row, which is the sheet's row index row and stands there times times over;
    // false once the sink has stopped the reading or the sheet holds too many cells.
    bool EndRow(std::size_t row, std::size_t times = 1);
    // The sheet went past kMaxSheetCells: what was handed on is not all of it.
    bool TooLarge() const { return m_tooLarge; }
    // After the rows: a merged range, whose cells but the first show empty.
    void Merge(const CellRange& range);
    bool Stopped() const { return m_stopped; }

private:
    struct Pending {
        std::size_t column, begin, size;
        CellKind kind;
    };
    void Begin(std::size_t column, CellKind kind);
    bool Hand(std::size_t cells);

    // The row being read as its texts joined, for a sink that joins them: in m_ascii while
    // every character is ASCII, else in m_wide.
    struct Joined {
        std::string ascii;
        std::u16string wide;
        bool isWide = false;
        std::size_t columns = 0;        // the last cell's column and one
        std::size_t lastStart = 0;      // where the separators before the last cell begin
        std::size_t textStart = 0;      // where its text begins
        std::size_t columnsBefore = 0;  // columns before the last cell
        std::size_t Size() const { return isWide ? wide.size() : ascii.size(); }
        void Cut(std::size_t size) { isWide ? wide.resize(size) : ascii.resize(size); }
        void Widen();
        void Clear();
    };
    void BeginJoined(std::size_t column);
    void EndJoined();

    SheetRowSink& m_sink;
    const bool m_joins;
    Joined m_joined;
    std::u16string m_texts;
    std::vector<Pending> m_pending;
    std::vector<SheetCell> m_cells;
    std::size_t m_firstRow = 0;  // the sheet's index of the first row handed on
    std::size_t m_nextRow = 0;   // the sheet's index of the next row to hand on
    std::size_t m_handed = 0;
    std::size_t m_cellsHanded = 0;
    bool m_stopped = false;
    bool m_tooLarge = false;
};

// Appends the UTF-8 text as a cell's text: invalid sequences as U+FFFD, control
// characters but tab and line feed left out.
void AppendCellText(std::u16string& out, std::string_view utf8);

// Why a workbook has no sheet of that name (none at all for an empty name), to stand after
// the file's name.
std::string MissingSheet(const Text& sheet);
