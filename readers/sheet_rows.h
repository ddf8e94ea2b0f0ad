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
    explicit SheetRowBuilder(SheetRowSink& sink) : m_sink(sink) {}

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
    // Rows handed on.
    std::size_t Rows() const { return m_handed; }

private:
    struct Pending {
        std::size_t column, begin, size;
        CellKind kind;
    };
    void Begin(std::size_t column, CellKind kind);

    SheetRowSink& m_sink;
    std::u16string m_texts;
    std::vector<Pending> m_pending;
    std::vector<SheetCell> m_cells;
    bool m_started = false;     // a row with something in it has been handed on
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
