#pragma once
// What each data source asks of publishing, and the name it is listed by, as one table.
// Pure data, so that the module's generators, the sheet and the host program read the
// same facts.
#include <cstddef>
#include <iterator>

#include "core/stored_values.h"

// Which reader fills the rows at publish time.
enum class RowReader { kNone, kCsvFile, kAccessTable, kSpreadsheetFile };

// How a row is cut into cells.
enum class SeparatorRule {
    kNone,
    kSettingOrComma,      // first character of m_strSeparator, "," when it is empty
    kAccessJoin,          // ";", with which the Access reader joins a record's values
    kSheetCells,          // U+001F, with which the spreadsheet reader joins a row's cells
};

// Where the rows of the published page come from.
enum class PageData {
    kNone,        // no rows
    kMarkup,      // written into the page at publish time
    kPhpQuery,    // echoed by the page's own PHP when it is served
    kCsvLoader,   // fetched by the page's script
    kServer,      // the table asks a server for each page of rows
};

// Rows that the visitor's browser fetches from elsewhere: their cells are shown as text.
constexpr bool CellsAreFetched(PageData data) { return data == PageData::kCsvLoader || data == PageData::kServer; }

// What the page holds before its document starts.
enum class PageStart {
    kNone,
    kPhpTable,  // the PHP object that answers the table's row requests and serves its rows
};

struct DataSourceTraits {
    DataSource source;
    const char* label;          // the name the property sheet lists it by; null for an unknown number
    RowReader reader;
    SeparatorRule separator;
    PageData data;
    PageStart start;
    const char* pageFileName;   // the page the host writes by default
    const char* localFileKind;  // what m_strFileName names, for messages; null when no local file is read
};

inline constexpr DataSourceTraits kDataSources[] = {
    {kCsvLocal, "CSV (local)", RowReader::kCsvFile, SeparatorRule::kSettingOrComma, PageData::kMarkup,
     PageStart::kNone, "index.html", "CSV file"},
    {kCsvOnline, "CSV (online)", RowReader::kNone, SeparatorRule::kNone, PageData::kCsvLoader, PageStart::kNone,
     "index.html", nullptr},
    {kMySql, "MySQL (online)", RowReader::kNone, SeparatorRule::kNone, PageData::kPhpQuery, PageStart::kPhpTable,
     "index.php", nullptr},
    {kAccessLocal, "MS Access Database (local)", RowReader::kAccessTable, SeparatorRule::kAccessJoin,
     PageData::kMarkup, PageStart::kNone, "index.html", "Access database"},
    {kAjaxJson, "Ajax / JSON", RowReader::kNone, SeparatorRule::kNone, PageData::kServer, PageStart::kNone,
     "index.html", nullptr},
    {kSpreadsheetLocal, "Spreadsheet (local)", RowReader::kSpreadsheetFile, SeparatorRule::kSheetCells,
     PageData::kMarkup, PageStart::kNone, "index.html", "spreadsheet file"},
};

// A stored number no source has publishes a table without rows.
inline constexpr DataSourceTraits kUnknownDataSource = {
    DataSource(-1), nullptr, RowReader::kNone, SeparatorRule::kNone, PageData::kNone, PageStart::kNone, "index.html",
    nullptr};

constexpr const DataSourceTraits& DataSourceOf(int stored) {
    for (const DataSourceTraits& traits : kDataSources)
        if (traits.source == stored) return traits;
    return kUnknownDataSource;
}
