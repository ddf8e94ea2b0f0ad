#pragma once
// Numbers that table files store. They are written to disk and read back by every
// build of ours: never renumber or reuse one, only add. Beside each, the names the
// property sheet lists them by; the data sources' names are in core/data_sources.h.
#include "platform/text.h"

// A stored number and the name the property sheet lists it by.
struct StoredLabel {
    int value;
    const char* label;
};

// m_nDataSource
enum DataSource : int {
    kCsvLocal = 0,
    kCsvOnline = 1,
    kMySql = 2,
    kAccessLocal = 3,
    kAjaxJson = 4,
    kSpreadsheetLocal = 5,  // an .xlsx or .ods file; a build without it publishes the table without rows
};

// m_nFontStyle, m_nHeaderFontStyle
enum FontStyle : int {
    kFontNormal = 0,
    kFontItalic = 1,
    kFontBold = 2,
    kFontBoldItalic = 3,
};
inline constexpr StoredLabel kFontStyleLabels[] = {
    {kFontNormal, "normal"},
    {kFontItalic, "italic"},
    {kFontBold, "bold"},
    {kFontBoldItalic, "bold italic"},
};

// m_nLineEnding: where an online CSV file's lines are cut.
enum LineEnding : int {
    kLineEndCrLf = 0,
    kLineEndCr = 1,
    kLineEndLf = 2,
};
inline constexpr StoredLabel kLineEndingLabels[] = {
    {kLineEndCrLf, "End of Line"},
    {kLineEndCr, "Carriage Return"},
    {kLineEndLf, "Line Feed"},
};

// m_nPagingType; kPagingNone turns paging off.
enum PagingType : int {
    kPagingNone = 0,
    kPagingNumbers = 1,
    kPagingSimple = 2,
    kPagingSimpleNumbers = 3,
    kPagingFull = 4,
    kPagingFullNumbers = 5,
    kPagingFirstLastNumbers = 6,
};
inline constexpr StoredLabel kPagingTypeLabels[] = {
    {kPagingNone, "none"},
    {kPagingNumbers, "numbers"},
    {kPagingSimple, "simple"},
    {kPagingSimpleNumbers, "simple numbers"},
    {kPagingFull, "full"},
    {kPagingFullNumbers, "full numbers"},
    {kPagingFirstLastNumbers, "first last numbers"},
};

// m_nLargeTables: how a table's rows reach the page.
enum LargeTables : int {
    kLargeTablesAutomatic = 0,  // by the large-table threshold
    kLargeTablesAlwaysRows = 1,
    kLargeTablesAlwaysData = 2,
};
inline constexpr StoredLabel kLargeTablesLabels[] = {
    {kLargeTablesAutomatic, "Automatic"},
    {kLargeTablesAlwaysRows, "Always rows in the page"},
    {kLargeTablesAlwaysData, "Always data"},
};

// m_nColumnFilterPlace: where the column filters sit; a table stored without it keeps the footer.
enum ColumnFilterPlace : int {
    kColumnFilterPlaceFooter = 0,
    kColumnFilterPlaceHeader = 1,  // a second header row, under the titles
};
inline constexpr StoredLabel kColumnFilterPlaceLabels[] = {
    {kColumnFilterPlaceFooter, "In the footer"},
    {kColumnFilterPlaceHeader, "Under the titles"},
};

// A colour setting holding this shows the colour button's default: transparent in the page.
constexpr COLORREF kDefaultColor = CLR_DEFAULT;
// The same as a stored default of the layout, which holds 32-bit numbers.
constexpr std::int32_t kStoredDefaultColor = static_cast<std::int32_t>(kDefaultColor);

// m_nGroupColumn holding this groups no rows; any other value is a column's position.
constexpr int kNoGroupColumn = -1;
// m_clrLine holding this draws no header, footer or bottom line.
constexpr COLORREF kNoLine = 0x00FEFEFE;
