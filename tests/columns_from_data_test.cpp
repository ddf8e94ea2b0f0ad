// Reading column definitions from a table's local data: the type each column's values
// call for, titles and columns from CSV files, and an Access table's catalog and records.
#include "readers/columns_from_data.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/stored_values.h"
#include "readers/column_type_guess.h"
#include "readers/sheet_column_type.h"
#include "support/temp_folder.h"

namespace {

// The macro is a string literal, so the compiler joins it with the path that follows.
const Text kNwind = FromUtf8(FOLDGRID_TESTDATA "/access/nwind.mdb");

// One column's values in row order and the type they must lead to. The name becomes the test's
// name, so it has to be unique within its table and hold no blanks or punctuation.
struct TypeCase {
    const char* name;
    TextList values;
    ColumnType type;
};

// Each column is what the page sorts right with its type: DataTables' "num" reads a value
// as a JavaScript number, "num-fmt" drops currency signs, "%", "'", "," and narrow blanks
// first, "date" takes what the browser's Date.parse reads.
const TypeCase kTypeCases[] = {
    {"Integers", {u"1", u"20", u"-3", u"+4", u"007"}, ColumnType::kNum},
    {"Decimals", {u"0.5", u"12.", u".25", u"-1e3", u"2E-2"}, ColumnType::kNum},
    {"BlanksAroundAndEmptyCells", {u" 12 ", u"", u"  ", u"-", u"3"}, ColumnType::kNum},
    {"Currency", {u"$12.50", u"12 \u20AC", u"-$5", u"$ -5", u"\u00A31,000", u"4"}, ColumnType::kNumFmt},
    {"Percent", {u"12%", u"5.5 %", u"100"}, ColumnType::kNumFmt},
    {"ThousandsMarks", {u"1,234", u"12,345,678.9", u"1'234", u"1\u00A0234", u"1\u202F234\u202F567", u"999"},
     ColumnType::kNumFmt},
    // The formatted sort reads "1,5" as 15 and "1.234,5" not at all: no number type sorts them right.
    {"DecimalComma", {u"1,5", u"2,25"}, ColumnType::kString},
    {"DotThousands", {u"1.234,50"}, ColumnType::kString},
    {"GroupsOfOtherSizes", {u"12,34", u"1,2345"}, ColumnType::kString},
    {"BlankBetweenSignAndDigits", {u"- 5"}, ColumnType::kString},
    {"SpaceAsThousandsMark", {u"1 234"}, ColumnType::kString},
    {"LettersAfterNumbers", {u"12k", u"5 kg"}, ColumnType::kString},
    {"Hexadecimal", {u"0x1F"}, ColumnType::kString},
    {"IsoDates", {u"2024-03-15", u"2024-3-5", u"2024/03/15", u"2024.03.15"}, ColumnType::kDate},
    {"IsoDateTimes",
     {u"1994-11-16 00:00:00", u"2024-03-15T10:30", u"2024-03-15T10:30:00Z", u"2024-03-15 10:30:15.5",
      u"2024-03-15  10:30"},
     ColumnType::kDate},
    {"UsDates", {u"03/15/2024", u"3/5/2024", u"03/15/24", u"3-15-2024", u"3/15/2024 10:30:00 PM"}, ColumnType::kDate},
    {"MonthNames",
     {u"March 15, 2024", u"Mar 15 2024", u"mar. 15, 2024", u"Sept 1, 2024", u"15 March 2024", u"1 Jun, 2024",
      u"June 1, 2024 12:30 AM"},
     ColumnType::kDate},
    // As a spreadsheet's long date format shows them; the browser passes over the weekday.
    {"MonthNamesAfterAWeekday",
     {u"Thursday, February 29, 2024", u"Fri, 15 Mar 2024", u"sat. 16 March 2024", u"Sun Mar 17 2024",
      u"Monday,March 18, 2024 10:30"},
     ColumnType::kDate},
    {"WeekdayOnlyBeforeAMonthName", {u"Thursday, 2024-02-29"}, ColumnType::kString},
    {"WeekdayAlone", {u"Thursday"}, ColumnType::kString},
    // The browser reads none of these as the date they mean.
    {"DayFirstWithDots", {u"15.03.2024"}, ColumnType::kString},
    {"DayFirstWithSlashes", {u"15/03/2024"}, ColumnType::kString},
    {"DayZero", {u"1900-01-00 00:00:00"}, ColumnType::kString},
    {"MonthThirteen", {u"2024-13-01"}, ColumnType::kString},
    {"HourOutOfRange", {u"2024-03-15 25:00", u"3/15/2024 13:00 PM"}, ColumnType::kString},
    {"ThreeDigitYear", {u"3/15/202"}, ColumnType::kString},
    {"MonthAndYearOnly", {u"March 2024"}, ColumnType::kString},
    // The browser reads "2024" and "12.5" as dates; as numbers they sort as the designer means.
    {"YearsAreNumbers", {u"2024", u"1999"}, ColumnType::kNum},
    {"NumbersAndDates", {u"2024-03-15", u"12"}, ColumnType::kString},
    {"PlainAndFormattedNumbers", {u"12", u"1,234"}, ColumnType::kNumFmt},
    {"Words", {u"Chai", u"12"}, ColumnType::kString},
    {"NoValues", {u"", u" ", u"-"}, ColumnType::kString},
    {"NoRows", {}, ColumnType::kString},
    // What R, spreadsheets and databases write for a missing value does not vote.
    {"MissingValueMarkers", {u"1.5", u"NA", u"N/A", u"NaN", u" null ", u"NULL", u"None", u"#N/A", u"-2"}, ColumnType::kNum},
    {"MissingValuesAlone", {u"NA", u"#N/A"}, ColumnType::kString},
    {"MissingValueMarkersAreExact", {u"1", u"na", u"n/a"}, ColumnType::kString},
    {"MissingDates", {u"2024-03-15", u"NA"}, ColumnType::kDate},
    {"DayMonthNameYearDashed", {u"19-Sep-03", u"1-jan-2004", u"31-Dec-99"}, ColumnType::kDate},
    {"DayMonthNameDashedNeedsAYear", {u"19-Sep"}, ColumnType::kString},
};

// With the table's decimal mark a comma, as in European files.
const TypeCase kCommaTypeCases[] = {
    {"PlainDecimals", {u"-1234,56", u"12", u"0,5", u"+3,25", u"NA"}, ColumnType::kNum},
    {"PointThousands", {u"1.500,00", u"-1.234.567,5", u"999", u"12,5"}, ColumnType::kNumFmt},
    {"CurrencyAndPercent", {u"1.234,50 \u20AC", u"12,5 %", u"\u20AC 5"}, ColumnType::kNumFmt},
    {"BlankThousands", {u"1\u00A0234,5", u"1\u202F500"}, ColumnType::kNumFmt},
    {"DayFirstDotted", {u"15.03.2024", u"1.2.24", u"15.03.2024 10:30"}, ColumnType::kDate},
    {"IsoDatesStillDates", {u"2024-03-15", u"15.03.2024"}, ColumnType::kDate},
    // A point that groups no three digits is no mark of a number with a decimal comma.
    {"PointDecimals", {u"1.5", u"2.25"}, ColumnType::kString},
    {"CommaThousands", {u"1,234.5"}, ColumnType::kString},
    {"DayThirtyTwo", {u"32.01.2024"}, ColumnType::kString},
};

class ColumnTypes : public ::testing::TestWithParam<TypeCase> {};

// The values go into one guess in order and the type is asked for after the last. A single value
// can change the outcome: "12" alone is a number, "12" with "1,234" a formatted number, "12" with
// "Chai" a string. With no values added, the type is string.
TEST_P(ColumnTypes, FitHowThePageSortsEveryValue) {
    ColumnTypeGuess guess;
    for (const Text& value : GetParam().values) guess.Add(value);
    EXPECT_EQ(guess.Type(), GetParam().type);
}

// A suite of its own, because its guess is built with a decimal mark and its cases contradict some
// of the others: "1,5" is a string above but "0,5" is a number here, and "15.03.2024" turns from a
// string into a date.
class CommaColumnTypes : public ::testing::TestWithParam<TypeCase> {};

TEST_P(CommaColumnTypes, FitHowThePageSortsEveryValueWithADecimalComma) {
    // The mark is fixed when the guess is made, before the first value is added.
    ColumnTypeGuess guess(DecimalMarkOf(u","));
    for (const Text& value : GetParam().values) guess.Add(value);
    EXPECT_EQ(guess.Type(), GetParam().type);
}

// Both instantiations use the prefix Cases. The full test names still differ, because the suite's
// name is part of them.
INSTANTIATE_TEST_SUITE_P(Cases, CommaColumnTypes, ::testing::ValuesIn(kCommaTypeCases),
                         [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(Cases, ColumnTypes, ::testing::ValuesIn(kTypeCases),
                         [](const auto& info) { return info.param.name; });

// ---- CSV files ----------------------------------------------------------------------------

class CsvColumns : public ::testing::Test {
protected:
    // Writes the content to the fixture's one file and returns settings that point to it. A later
    // call overwrites the file, so settings from an earlier call would then read the new content.
    // Quoted fields and the decimal mark stay at their defaults until a test sets them.
    SourceSettings Csv(const std::string& content, bool headerRow, const Text& separator = u";") {
        // Binary mode keeps line ends and odd bytes exactly as the test gives them. The stream is
        // a temporary that closes at the end of this statement, so the file is complete before it
        // is read.
        std::ofstream(m_file, std::ios::binary) << content;
        SourceSettings source;
        source.dataSource = kCsvLocal;
        source.fileName = FromUtf8(m_file.string());
        source.separator = separator;
        source.headerRow = headerRow;
        return source;
    }

    // Declared before m_file, because members are initialized in the order of declaration and
    // m_file takes its path from this folder.
    TempFolder m_folder;
    const std::filesystem::path m_file = m_folder.path() / "data.csv";
};

// Reads one file with and without a title row. With it, the titles name the columns and do not
// count towards the types, so 10248 and 10249 make Order a number. Without it, the word "Order" is
// one more value of the first column, which therefore becomes a string, as do the other three.
TEST_F(CsvColumns, TheFirstLineGivesTheTitlesWhenItHoldsThem) {
    const std::string content =
        "Order;Customer;Date;Total\r\n"
        "10248;Vins et alcools;1996-07-04;$440.00\r\n"
        "10249;Toms Spezialitaten;1996-07-05;$1,863.40\r\n";
    const DataColumns read = ReadColumnsFromData(Csv(content, true));
    EXPECT_EQ(read.error, u"");
    EXPECT_EQ(read.columns, (TextList{u"Order|num|true|true|true|", u"Customer|string|true|true|true|",
                                      u"Date|date|true|true|true|", u"Total|num-fmt|true|true|true|"}));

    // Without the setting the title line is a row like the others.
    EXPECT_EQ(ReadColumnsFromData(Csv(content, false)).columns,
              (TextList{u"Column1|string|true|true|true|", u"Column2|string|true|true|true|",
                        u"Column3|string|true|true|true|", u"Column4|string|true|true|true|"}));
}

TEST_F(CsvColumns, TheWidestRowSetsHowManyColumnsThereAre) {
    // The rows hold two, three, no and one cell, so the second row sets the count to three. The
    // short rows add nothing to the third column, which is a date because of its single value.
    const std::string content = "a,1\nb,2,2024-01-31\n\n  c  \n";
    EXPECT_EQ(ReadColumnsFromData(Csv(content, false, u",")).columns,
              (TextList{u"Column1|string|true|true|true|", u"Column2|num|true|true|true|",
                        u"Column3|date|true|true|true|"}));
    // Beyond the titles, and where a title is blank, the columns are numbered.
    EXPECT_EQ(ReadColumnsFromData(Csv("Name;  ;\nx;1;2;3\n", true)).columns,
              (TextList{u"Name|string|true|true|true|", u"Column2|num|true|true|true|",
                        u"Column3|num|true|true|true|", u"Column4|num|true|true|true|"}));
}

// With the setting "\t;" the tab cuts the cells and the semicolon is ignored. A bar in a title
// would split the stored definition in the wrong place, so "A|B" is stored with the broken bar
// U+00A6 instead.
TEST_F(CsvColumns, CellsAreCutAtTheTablesSeparatorAsThePageCutsThem) {
    // The first character of the setting; "," when it is empty.
    EXPECT_EQ(ReadColumnsFromData(Csv("A|B\tC\n1\t2\n", true, u"\t;")).columns,
              (TextList{u"A\u00A6B|num|true|true|true|", u"C|num|true|true|true|"}));
    // An empty separator still gives two columns here, cut at the comma.
    EXPECT_EQ(ReadColumnsFromData(Csv("A,B\n1,x\n", true, u"")).columns,
              (TextList{u"A|num|true|true|true|", u"B|string|true|true|true|"}));
    // No quoting: a quoted field with the separator inside is two cells, as in the page.
    EXPECT_EQ(ReadColumnsFromData(Csv("\"1;5\"\n", false)).columns,
              (TextList{u"Column1|string|true|true|true|", u"Column2|string|true|true|true|"}));
}

// A spreadsheet's export: a title row, quoted values with separators, doubled quotes and
// line breaks inside; the title row may span lines too.
TEST_F(CsvColumns, QuotedFieldsAreCutAsThePageCutsThem) {
    // The second line has a separator, a thousands comma, doubled quotes and a line break inside
    // its quotes, and must still count as one row of four cells. Order mixes a bare 10248 with a
    // quoted "10249" and is a number all the same, so the quotes are gone before a value is
    // judged.
    const std::string content =
        "\"Order\";\"Customer; city\";\"Total\";\"Notes\"\r\n"
        "10248;\"Vins; Reims\";\"$1,234.50\";\"say \"\"hi\"\"\nsoon\"\r\n"
        "\"10249\";\"Toms\";\"$5.00\";\"\"\r\n";
    SourceSettings source = Csv(content, true);
    // Csv leaves this setting alone, so it is switched on here. Without it the same text would be
    // cut at the separators inside the quotes, as the test above shows.
    source.quotedFields = true;
    EXPECT_EQ(ReadColumnsFromData(source).columns,
              (TextList{u"Order|num|true|true|true|", u"Customer; city|string|true|true|true|",
                        u"Total|num-fmt|true|true|true|", u"Notes|string|true|true|true|"}));
    // A file of the title row alone still gives its columns.
    source = Csv("\"A;B\";C\r\n", true);
    // The assignment before this replaced the whole settings object, so the switch has to be set
    // again.
    source.quotedFields = true;
    EXPECT_EQ(ReadColumnsFromData(source).columns,
              (TextList{u"A;B|string|true|true|true|", u"C|string|true|true|true|"}));
}

// A bank export: the table's decimal mark decides how its amounts and dates read.
TEST_F(CsvColumns, TheTablesDecimalMarkReadsEuropeanNumbersAndDates) {
    // Saldo holds points between its groups of three digits and becomes a formatted number, while
    // Betrag has just a decimal comma and becomes a plain one. The day-first dates with points
    // turn into dates only together with the decimal comma.
    const std::string content =
        "Buchungstag;Betrag;Saldo\r\n"
        "15.03.2024;-1234,56;1.500,00\r\n"
        "01.04.2024;12,5;-2.000.000,75\r\n";
    SourceSettings source = Csv(content, true);
    EXPECT_EQ(ReadColumnsFromData(source).columns,
              (TextList{u"Buchungstag|string|true|true|true|", u"Betrag|string|true|true|true|",
                        u"Saldo|string|true|true|true|"}));
    // Changes nothing but the mark; the file on disk is the one read just before, so the new types
    // come from the mark alone.
    source.decimalMark = u",";
    EXPECT_EQ(ReadColumnsFromData(source).columns,
              (TextList{u"Buchungstag|date|true|true|true|", u"Betrag|num|true|true|true|",
                        u"Saldo|num-fmt|true|true|true|"}));
}

// The row after the sample would show itself in two ways if it were read: its words would turn the
// column into a string, and its second cell would add a column. The expected list has neither.
TEST_F(CsvColumns, OnlyTheFirstThousandRowsAreLookedAt) {
    std::string content = "N\n";
    // Counts up to the reader's own constant, so the test still fits when the size of the sample
    // changes.
    for (std::size_t i = 0; i < kColumnSampleRows; ++i) content += std::to_string(i) + "\n";
    content += "not a number;and a second column\n";
    EXPECT_EQ(ReadColumnsFromData(Csv(content, true)).columns, TextList{u"N|num|true|true|true|"});
}

TEST_F(CsvColumns, EncodingsAreReadAsPublishingReadsThem) {
    // UTF-16LE with its mark, and 8-bit text that is no UTF-8 (Windows-1252).
    const char utf16[] = "\xFF\xFEP\0r\0e\0i\0s\0;\0\xE4\0\n\0" "1\0;\0x\0";
    // The length is passed because the text is full of zero bytes and a plain C string would end
    // at the first. The 1 taken off is the terminator the compiler adds.
    EXPECT_EQ(ReadColumnsFromData(Csv(std::string(utf16, sizeof utf16 - 1), true)).columns,
              (TextList{u"Preis|num|true|true|true|", u"\u00E4|string|true|true|true|"}));
    // Split before the e, which would otherwise be read as a further digit of the hex escape. The
    // file holds the title row alone, so both columns have no values and are strings.
    EXPECT_EQ(ReadColumnsFromData(Csv("Stra\xDF" "e;\x80\n", true)).columns,
              (TextList{u"Stra\u00DFe|string|true|true|true|", u"\u20AC|string|true|true|true|"}));
}

// Goes through four failures in turn: an empty file, a path that does not exist, a folder in place
// of a file, and no name at all. The settings object is reused and only the file name changes.
TEST_F(CsvColumns, WhatCannotBeReadIsSaidInOneSentence) {
    // Even an empty content creates the file, so this is the case of a file that opens but has
    // nothing in it.
    SourceSettings source = Csv("", true);
    EXPECT_EQ(ReadColumnsFromData(source).error, u"The CSV file \"" + source.fileName + u"\" holds no rows.");
    source.fileName = u"/no/such/file.csv";
    EXPECT_EQ(ReadColumnsFromData(source).error, u"Could not read the CSV file \"/no/such/file.csv\".");
    source.fileName = FromUtf8(m_folder.path().string());
    EXPECT_EQ(ReadColumnsFromData(source).error, u"Could not read the CSV file \"" + source.fileName + u"\".");
    source.fileName.clear();
    EXPECT_EQ(ReadColumnsFromData(source).error, u"No CSV file is chosen.");
    // A failed read returns no columns next to its message.
    EXPECT_TRUE(ReadColumnsFromData(source).columns.empty());
}

TEST(ColumnSources, OnlyLocalDataIsWithinReach) {
    for (int source : {kCsvLocal, kAccessLocal, kSpreadsheetLocal}) EXPECT_TRUE(CanReadColumns(source)) << source;
    for (int source : {int(kCsvOnline), int(kMySql), int(kAjaxJson), 7}) {
        EXPECT_FALSE(CanReadColumns(source)) << source;
        SourceSettings unread;
        unread.dataSource = source;
        // The file exists and is readable as an Access database, so the refusal must come from the
        // kind of source and not from a missing file.
        unread.fileName = kNwind;
        const DataColumns read = ReadColumnsFromData(unread);
        EXPECT_TRUE(read.columns.empty());
        EXPECT_EQ(read.error,
                  u"Columns can be read only from a CSV (local) file, an MS Access Database (local) table or a "
                  u"Spreadsheet (local) file.");
    }
}

// ---- Spreadsheets ---------------------------------------------------------------------------

TEST(ColumnsFromSpreadsheet, KindsAndShownTextsTypeAColumn) {
    // The cells of one column from top to bottom, each with its shown text and its kind, and the
    // type they must add up to.
    struct Case {
        std::vector<SheetCell> cells;
        ColumnType type;
    };
    // The kind counts as well as the text. A text cell showing "1" next to a number makes the
    // column a string, and a date cell that shows just a time, "13:30", is a string because the
    // date sort cannot read it. Empty cells do not vote, so the first case stays a number, and a
    // column of nothing else is a string.
    const Case cases[] = {
        {{{u"1", CellKind::kNumber}, {u"", CellKind::kEmpty}, {u"2.5", CellKind::kNumber}}, ColumnType::kNum},
        {{{u"1", CellKind::kNumber}, {u"$2.00", CellKind::kFormattedNumber}}, ColumnType::kNumFmt},
        {{{u"2024-03-15", CellKind::kDate}, {u"1/1/2024 18:00", CellKind::kDate}}, ColumnType::kDate},
        {{{u"13:30", CellKind::kDate}}, ColumnType::kString},
        {{{u"1", CellKind::kNumber}, {u"2024-03-15", CellKind::kDate}}, ColumnType::kString},
        {{{u"1", CellKind::kNumber}, {u"1", CellKind::kText}}, ColumnType::kString},
        {{{u"TRUE", CellKind::kBoolean}}, ColumnType::kString},
        {{{u"", CellKind::kEmpty}}, ColumnType::kString},
    };
    for (const Case& c : cases) {
        SheetColumnType type;
        for (const SheetCell& cell : c.cells) type.Add(cell);
        // The message shows the first cell's text, so each case needs at least one cell.
        EXPECT_EQ(type.Type(), c.type) << ToUtf8(c.cells[0].text);
    }
}

// Each column typed by its cells' kinds and shown texts: what the page's sorts read. The
// dates ("2024-03-15", "Thursday, February 29, 2024", "1/1/2024 18:00") are read by the
// browser; the times ("13:30", "36:00:00") and the changes' "(42.50)" by none of the sorts.
TEST(ColumnsFromSpreadsheet, TitlesAndTypesFromTheSheet) {
    // The sheet's name is left unset for the first read, then set to a sheet that exists, then to
    // one that does not. The file stays the same throughout.
    SourceSettings source;
    source.dataSource = kSpreadsheetLocal;
    source.fileName = FromUtf8(FOLDGRID_FIXTURES "/spreadsheet/xlsxwriter.xlsx");
    source.headerRow = true;
    EXPECT_EQ(ReadColumnsFromData(source).columns,
              (TextList{u"Item|string|true|true|true|", u"Date|date|true|true|true|", u"Time|string|true|true|true|",
                        u"Share|num-fmt|true|true|true|", u"Price|num-fmt|true|true|true|",
                        u"Change|string|true|true|true|", u"Quantity|num-fmt|true|true|true|",
                        u"Done|string|true|true|true|", u"Check|string|true|true|true|",
                        u"Note|string|true|true|true|"}));
    // Asks for a sheet by name. With the title row switched off at the same time, the columns are
    // numbered instead of taking their titles from the first row.
    source.dbTable = u"Zweites Blatt";
    source.headerRow = false;
    EXPECT_EQ(ReadColumnsFromData(source).columns,
              (TextList{u"Column1|string|true|true|true|", u"Column2|string|true|true|true|"}));
    // A name that is not in the file is an error that names both the file and the sheet; no other
    // sheet is read in its place.
    source.dbTable = u"Missing";
    EXPECT_EQ(ReadColumnsFromData(source).error,
              u"The spreadsheet file \"" + source.fileName + u"\" has no sheet \"Missing\".");
}

// ---- Access tables ------------------------------------------------------------------------

SourceSettings Access(const Text& file, const Text& table) {
    // Fills in what an Access read needs: the kind of source, the file and the table. It opens
    // nothing, so settings for a missing table or an unreadable file can be made freely and fail
    // only when they are read.
    SourceSettings source;
    source.dataSource = kAccessLocal;
    source.fileName = file;
    source.dbTable = table;
    source.separator = u",";  // not the Access reader's
    return source;
}

// No title row is asked for here: the titles are the field names from the catalog, and the records
// serve only to find the types.
TEST(AccessColumns, TheCatalogGivesTheTitlesAndTheRecordsTheTypes) {
    const DataColumns read = ReadColumnsFromData(Access(kNwind, u"Orders"));
    EXPECT_EQ(read.error, u"");
    EXPECT_EQ(read.columns, (TextList{
                                u"OrderID|num|true|true|true|",
                                u"CustomerID|string|true|true|true|",
                                u"EmployeeID|num|true|true|true|",
                                u"OrderDate|date|true|true|true|",
                                u"RequiredDate|date|true|true|true|",
                                u"ShippedDate|date|true|true|true|",
                                u"ShipVia|num|true|true|true|",
                                u"Freight|num|true|true|true|",
                                u"ShipName|string|true|true|true|",
                                u"ShipAddress|string|true|true|true|",
                                u"ShipCity|string|true|true|true|",
                                u"ShipRegion|string|true|true|true|",
                                u"ShipPostalCode|string|true|true|true|",
                                u"ShipCountry|string|true|true|true|",
                            }));
    // The name as the database has it, in any case, and beyond ASCII.
    EXPECT_EQ(ReadColumnsFromData(Access(kNwind, u"order details")).columns,
              (TextList{u"OrderID|num|true|true|true|", u"ProductID|num|true|true|true|",
                        u"UnitPrice|num|true|true|true|", u"Quantity|num|true|true|true|",
                        u"Discount|num|true|true|true|"}));
    // The name holds a letter beyond ASCII. The count of its columns is enough to show that the
    // table was found.
    EXPECT_EQ(ReadColumnsFromData(Access(kNwind, u"Ums\u00E4tze")).columns.size(), 14u);
}

// Goes from a missing table through an unset table and an unset file to a file that is no
// database, and expects a message of its own for each.
TEST(AccessColumns, WhatCannotBeReadNamesTheDatabase) {
    TempFolder folder;
    const auto notADatabase = folder.path() / "notes.mdb";
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // reader opens the file.
    std::ofstream(notADatabase) << "plain text, not a database\n";
    const Text path = FromUtf8(notADatabase.string());
    // Settings that must fail and the exact sentence they must give.
    struct Case {
        SourceSettings source;
        Text error;
    };
    const Case cases[] = {
        {Access(kNwind, u"Missing"), u"The Access database \"" + kNwind + u"\" has no table \"Missing\"."},
        {Access(kNwind, u""), u"No table of the Access database \"" + kNwind + u"\" is chosen."},
        {Access(u"", u"Orders"), u"No Access database is chosen."},
        {Access(path, u"Orders"), u"Could not open the Access database \"" + path + u"\"."},
    };
    for (const Case& c : cases) {
        // The reading happens here, while the temporary folder still exists; it lives until the
        // end of the test.
        const DataColumns read = ReadColumnsFromData(c.source);
        EXPECT_EQ(read.error, c.error);
        // A failure must not leave columns behind that a caller could take for the table's own.
        EXPECT_TRUE(read.columns.empty()) << ToUtf8(c.error);
    }
}

}  // namespace
