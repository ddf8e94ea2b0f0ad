/*
 * Turns the head of a local CSV file, an Access table or a spreadsheet's sheet into column
 * definitions, or into an error text with no columns. The data source number picks one reader from
 * a small table. That reader collects the titles, feeds at most kColumnSampleRows rows into one
 * type guess per column, and hands both lists to Definitions, which formats them. The list of
 * guesses decides how many columns come out, so a reader must make it at least as long as its
 * titles before that last step.
 */
#include "readers/columns_from_data.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "core/column_definition.h"
#include "core/data_sources.h"
#include "platform/int_text.h"
#include "platform/odbc.h"
#include "platform/trim_space.h"
#include "readers/access_reader.h"
#include "readers/column_type_guess.h"
#include "readers/csv_fields.h"
#include "readers/csv_reader.h"
#include "readers/read_rows.h"
#include "readers/sheet_column_type.h"
#include "readers/spreadsheet_reader.h"

namespace {

using Guesses = std::vector<ColumnTypeGuess>;

Text Quoted(const Text& text) { return u"\"" + text + u"\""; }

DataColumns Failed(Text error) { return {{}, std::move(error)}; }

// The one place that reads a CSV file here, so that encoding, records, the title row and
// trimming are publishing's; false when the file cannot be read.
bool SampleCsvRows(const Text& path, const CsvRules& rules, std::size_t maxRows, Text& titles, TextList& lines) {
    RowList rows;
    if (!ReadCsvRows(path, rows, rules, &titles)) return false;
    // The whole file has been read by now; maxRows only limits how many rows are copied out. The
    // copies are needed because rows, which holds the file's bytes, ends with this function.
    for (std::size_t i = 0; i < rows.Count() && i < maxRows; ++i) lines.push_back(rows[i].ToText());
    return true;
}

// As the markup cuts a row into cells.
TextList CutFields(std::u16string_view line, const CsvRules& rules) {
    TextList fields;
    ForEachCsvField(line, rules.separator, QuotesGroupFields(rules.quotedFields, rules.separator),
                    [&fields](std::u16string_view field) {
                        // The field is a view that lives only during this call, so its text is
                        // copied; returning true asks for the next field.
                        fields.emplace_back(field);
                        return true;
                    });
    return fields;
}

// The number in a made-up title counts from one: a blank title at index 0 becomes "Column1".
Text TitleOf(std::u16string_view title, std::size_t column) {
    Text text(TrimSpace(title));
    if (text.empty()) return u"Column" + IntToStr(int(column + 1));
    std::replace(text.begin(), text.end(), kColumnFieldSeparator, u'\u00A6');
    return text;
}

// A template because CSV and Access columns are guessed from text and sheet columns from cells; a
// guess needs only a Type(). A column past the end of titles gets an empty title here, which
// TitleOf turns into a numbered one, while titles past the end of guesses would be lost.
template <class Guess>
DataColumns Definitions(const TextList& titles, const std::vector<Guess>& guesses) {
    DataColumns read;
    for (std::size_t i = 0; i < guesses.size(); ++i) {
        ColumnDefinition column(TitleOf(i < titles.size() ? titles[i] : Text(), i), guesses[i].Type());
        // Written as the column editor writes a column: with the priority field, empty.
        column.SetPriority({});
        read.columns.push_back(column.Format());
    }
    return read;
}

DataColumns ColumnsFromCsv(const SourceSettings& source) {
    if (source.fileName.empty()) return Failed(u"No CSV file is chosen.");
    const CsvRules rules = CsvRulesOf(source);
    Text titleRow;
    TextList lines;
    if (!SampleCsvRows(source.fileName, rules, kColumnSampleRows, titleRow, lines))
        return Failed(u"Could not read the CSV file " + Quoted(source.fileName) + u".");
    // A title row is never blank: an empty one means the file holds none.
    if (lines.empty() && titleRow.empty())
        return Failed(u"The CSV file " + Quoted(source.fileName) + u" holds no rows.");

    // Without a header row titleRow stays empty, and the columns then come from the rows alone.
    const TextList titles = titleRow.empty() ? TextList() : CutFields(titleRow, rules);
    // As many columns as the widest line; a row wider than the titles gets titles of its own.
    const ColumnTypeGuess none(DecimalMarkOf(source.decimalMark));
    // Starting from the titles keeps a titled column that no row reaches; it has no votes and so
    // becomes kString.
    Guesses guesses(titles.size(), none);
    for (const Text& line : lines) {
        const TextList fields = CutFields(line, rules);
        // Grows before the votes are cast, so guesses[i] is in range. With 3 titles and a row of 5
        // fields, two fresh guesses are added, later titled Column4 and Column5. A shorter row
        // just casts no vote for the columns it lacks.
        if (fields.size() > guesses.size()) guesses.resize(fields.size(), none);
        for (std::size_t i = 0; i < fields.size(); ++i) guesses[i].Add(fields[i]);
    }
    return Definitions(titles, guesses);
}

DataColumns ColumnsFromAccess(const SourceSettings& source) {
    if (source.fileName.empty()) return Failed(u"No Access database is chosen.");
    if (source.dbTable.empty())
        return Failed(u"No table of the Access database " + Quoted(source.fileName) + u" is chosen.");
    // Tells the handler below whether opening the database failed or something after it.
    bool connected = false;
    try {
        CDatabase database;
        database.OpenEx(AccessConnectionString(source.fileName));
        connected = true;
        const TextList names = ReadColumnNames(database, source.dbTable);
        if (names.empty())
            return Failed(u"The Access database " + Quoted(source.fileName) + u" has no table " +
                          Quoted(source.dbTable) + u".");
        Guesses guesses(names.size(), ColumnTypeGuess(DecimalMarkOf(source.decimalMark)));
        // The records as publishing reads them, so the types fit the text the page shows.
        CRecordset records(&database);
        records.Open(CRecordset::forwardOnly, AccessTableQuery(source.dbTable).c_str());
        // A negative count is raised to 0 before the cast, which would otherwise make it a huge
        // number. The smaller of the two counts keeps guesses[i] in range when the query and the
        // catalog disagree.
        const std::size_t fields = std::min(std::size_t(std::max<short>(records.GetODBCFieldCount(), 0)), names.size());
        Text value;
        for (std::size_t row = 0; row < kColumnSampleRows && !records.IsEOF(); ++row, records.MoveNext()) {
            for (std::size_t i = 0; i < fields; ++i) {
                records.GetFieldValue(short(i), value);
                guesses[i].Add(value);
            }
        }
        return Definitions(names, guesses);
    } catch (const CDBException& error) {
        return Failed(AccessErrorMessage(error, source.fileName, source.dbTable, connected));
    }
}

// The titles and the first rows' cells of a sheet, each column typed by its cells.
class SheetSample final : public SheetRowSink {
public:
    explicit SheetSample(bool headerRow) : m_titlesLeft(headerRow) {}
    TextList titles;
    std::vector<SheetColumnType> types;
    std::size_t rows = 0;

    // The first row goes to titles when a header row is expected and is not counted as a sample.
    // The result turns false with the sample row that reaches kColumnSampleRows, to ask for no
    // more.
    bool Row(std::span<const SheetCell> cells) override {
        if (m_titlesLeft) {
            m_titlesLeft = false;
            for (const SheetCell& cell : cells) titles.emplace_back(cell.text);
            return true;
        }
        if (cells.size() > types.size()) types.resize(cells.size());
        for (std::size_t i = 0; i < cells.size(); ++i) types[i].Add(cells[i]);
        return ++rows < kColumnSampleRows;
    }

private:
    bool m_titlesLeft;
};

DataColumns ColumnsFromSpreadsheet(const SourceSettings& source) {
    if (source.fileName.empty()) return Failed(u"No spreadsheet file is chosen.");
    SheetSample sample(source.headerRow);
    Text error;
    if (!ReadSpreadsheet(source.fileName, source.dbTable, sample, error)) return Failed(error);
    if (sample.titles.empty() && sample.types.empty())
        return Failed(u"The spreadsheet file " + Quoted(source.fileName) + u" holds no rows.");
    // Definitions goes by the number of types, so 5 titles over rows of 3 cells need 2 more types,
    // or the last two titles would be dropped.
    sample.types.resize(std::max(sample.types.size(), sample.titles.size()));
    return Definitions(sample.titles, sample.types);
}

struct ColumnReader {
    RowReader reader;
    DataColumns (*read)(const SourceSettings& source);
};

// By the reader that publishing uses for the source: what it reads, this reads too.
constexpr ColumnReader kColumnReaders[] = {
    {RowReader::kCsvFile, ColumnsFromCsv},
    {RowReader::kAccessTable, ColumnsFromAccess},
    {RowReader::kSpreadsheetFile, ColumnsFromSpreadsheet},
};

// Null means that the source's rows come through a reader with no entry above. CanReadColumns and
// ReadColumnsFromData both ask here, so they agree on what can be read.
const ColumnReader* ReaderFor(int dataSource) {
    for (const ColumnReader& reader : kColumnReaders)
        if (reader.reader == DataSourceOf(dataSource).reader) return &reader;
    return nullptr;
}

}  // namespace

bool CanReadColumns(int dataSource) { return ReaderFor(dataSource) != nullptr; }

DataColumns ReadColumnsFromData(const SourceSettings& source) {
    const ColumnReader* reader = ReaderFor(source.dataSource);
    if (!reader)
        return Failed(u"Columns can be read only from a CSV (local) file, an MS Access Database (local) table or a "
                      u"Spreadsheet (local) file.");
    return reader->read(source);
}
