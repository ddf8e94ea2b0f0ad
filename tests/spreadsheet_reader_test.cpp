// Spreadsheet files as publishing reads them: the fixtures of four producers cell by cell
// against what the producing application shows, the rows' shape (empty rows inside kept,
// trailing ones and trailing cells left off, merged ranges by their first cell), and one
// clear message and no rows for each kind of bad file.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "readers/cell_reference.h"
#include "readers/spreadsheet_reader.h"
#include "tests/support/temp_folder.h"
#include "tests/support/zip_builder.h"

namespace {

// Reads spreadsheet files and compares their cells, joined rows, sheet names, row counts and error
// messages with what is expected. The files are either fixtures, found under the folder the build
// passes as FOLDGRID_FIXTURES, or ZIP archives the tests put together and write to a temporary
// folder. They are read in two ways: ReadGrid collects each cell with its kind through a GridSink,
// and RowsOf takes the rows as ReadSpreadsheetRows joins them. Some tests read the same content
// twice, by different ways, and ask for equal results instead of listing them.
const std::string kFixtures = std::string(FOLDGRID_FIXTURES) + "/spreadsheet/";

Text Path(const std::string& file) { return FromUtf8(kFixtures + file); }

// The sheet's rows as text, each cell as the sink saw it.
class GridSink final : public SheetRowSink {
public:
    std::vector<std::vector<std::pair<Text, CellKind>>> rows;
    bool Row(std::span<const SheetCell> cells) override {
        // The row is added before its cells, so that one without cells still takes its place: the
        // fixtures' empty fourth row becomes rows[3], and the fifth stays at rows[4].
        auto& row = rows.emplace_back();
        // The text is copied into the grid, which is compared only after the reading has ended.
        for (const SheetCell& cell : cells) row.emplace_back(Text(cell.text), cell.kind);
        return true;
    }
};

// Uses EXPECT_TRUE because GoogleTest's ASSERT macros need a function that returns void. After a
// failed read the test therefore goes on with whatever rows the sink has received, and the
// reader's message is in the output.
GridSink ReadGrid(const std::string& file, const Text& sheet = {}) {
    GridSink sink;
    Text error;
    EXPECT_TRUE(ReadSpreadsheet(Path(file), sheet, sink, error)) << ToUtf8(error);
    return sink;
}

// Takes a reference as a spreadsheet writes it and looks it up by zero-based indexes: B2 is
// rows[1][1]. That holds only if the grid begins with the sheet's first row, as the fixtures'
// grids do. A place beyond the grid's end gives an empty cell, since trailing cells are left off;
// an expected empty text thus matches both a cell that is there and one that is not.
std::pair<Text, CellKind> CellAt(const GridSink& grid, std::string_view reference) {
    CellReference at{};
    EXPECT_TRUE(ParseCellReference(reference, at)) << reference;
    if (at.row >= grid.rows.size() || at.column >= grid.rows[at.row].size()) return {Text(), CellKind::kEmpty};
    return grid.rows[at.row][at.column];
}

// A row as ReadSpreadsheetRows joins it, with "|" for the cells' separator.
std::string Shown(RowView row) {
    std::string text = ToUtf8(row.ToText());
    // Replacing single bytes is enough in UTF-8, where a byte below 0x80 is never part of a longer
    // character. A cell that itself holds | would look like two cells, so the sheets here avoid
    // it.
    for (char& c : text)
        if (c == '\x1F') c = '|';
    return text;
}

// With headerRow the sheet's first row goes to titles and not into the result, so index 0 is then
// the row after it. The reader's message is printed if the read fails, and the rows gathered so
// far are still returned.
std::vector<std::string> RowsOf(const Text& path, bool headerRow = false, TextList* titles = nullptr) {
    RowList rows;
    Text error;
    EXPECT_TRUE(ReadSpreadsheetRows(path, u"", rows, headerRow, titles, &error)) << ToUtf8(error);
    std::vector<std::string> shown;
    for (std::size_t i = 0; i < rows.Count(); ++i) shown.push_back(Shown(rows[i]));
    return shown;
}

const char* const kXlsxFixtures[] = {"xlsxwriter.xlsx", "openpyxl.xlsx", "libreoffice.xlsx", "gnumeric.xlsx"};
const char* const kOdsFixtures[] = {"libreoffice.ods", "gnumeric.ods"};

struct CellCase {
    const char* reference;
    // UTF-8, with other than ASCII characters as escapes. Where a letter or digit that could be
    // hexadecimal follows an escape, the literal is split, as in \x9F and then e: a hex escape
    // takes in all the hex digits after it.
    const char* shown;
};

// What every producer's file shows, as LibreOffice's own CSV export of the .xlsx files
// shows it (General aside: see below).
const CellCase kCommonCells[] = {
    {"A1", "Item"},
    {"J1", "Note"},
    {"A2", "\xC3\x84pfel \xE2\x80\x93 gr\xC3\xBCn"},
    {"B2", "2024-03-15"},
    {"C2", "13:30"},
    {"D2", "12.5%"},
    {"E2", "$1,234.50"},
    {"F2", "(42.50)"},
    {"G2", "1,234,567"},
    {"H2", "TRUE"},
    {"I2", "#DIV/0!"},
    {"J2", "bold and plain red"},
    {"A3", "Stra\xC3\x9F" "e <b>x</b> & \"y\""},
    {"B3", "Thursday, February 29, 2024"},
    {"C3", "6:00 PM"},
    {"D3", "50%"},
    {"E3", "9.99 \xE2\x82\xAC"},
    {"F3", "3.14"},
    {"G3", "2,469,134"},
    {"H3", "FALSE"},
    {"I3", ""},
    {"J3", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"},
    {"A4", ""},
    {"A5", "Merged"},
    {"B5", ""},
    {"D5", "-25.0%"},
    {"E5", "-$5.00"},
    {"G5", "3,703,701"},
    {"A6", "https://example.com/?a=1&b=2"},
    {"B6", "1/1/2024 18:00"},
    {"C6", "36:00:00"},
};

// Where a file shows otherwise. The .xlsx General cells are in the standard column's
// eleven characters (LibreOffice's CSV export writes them at full precision); an .ods file
// holds its producer's own text for each cell; openpyxl writes formulas without their
// values (an empty cell until a spreadsheet saves the file) and no rich text.
const std::map<std::string, std::vector<CellCase>> kOwnCells = {
    {"xlsxwriter.xlsx", {{"F5", "0.333333333"}, {"F6", "1.23457E+12"}}},
    {"libreoffice.xlsx", {{"F5", "0.333333333"}, {"F6", "1.23457E+12"}}},
    {"gnumeric.xlsx", {{"F5", "0.333333333"}, {"F6", "1.23457E+12"}}},
    {"openpyxl.xlsx",
     {{"F5", "0.333333333"}, {"F6", "1.23457E+12"}, {"I2", ""}, {"G3", ""}, {"G5", ""}, {"J2", "plain"}}},
    {"libreoffice.ods", {{"F5", "0.333333333333333"}, {"F6", "1234567890123"}}},
    {"gnumeric.ods",
     {{"F5", "0.333333"}, {"F6", "1.23E+12"}, {"D5", "\xE2\x88\x92" "25.0%"}, {"E5", "\xE2\x88\x92$5.00"}}},
};

TEST(SpreadsheetReaderTest, FixturesShowWhatTheirProducersShow) {
    for (const auto& [file, own] : kOwnCells) {
        const GridSink grid = ReadGrid(file);
        std::map<std::string, std::string> expected;
        for (const CellCase& c : kCommonCells) expected[c.reference] = c.shown;
        // Written after the common cells, so that a file's own value replaces the common one: J2
        // goes from "bold and plain red" to "plain" for openpyxl.xlsx, and F5, which has no common
        // value, is added.
        for (const CellCase& c : own) expected[c.reference] = c.shown;
        for (const auto& [reference, shown] : expected)
            EXPECT_EQ(ToUtf8(CellAt(grid, reference).first), shown) << file << " " << reference;
        // Six rows: the empty fourth row stays, with no cells.
        ASSERT_EQ(grid.rows.size(), 6u) << file;
        EXPECT_TRUE(grid.rows[3].empty()) << file;

        // The same places hold other values in the first sheet, where B3 is a long date and not
        // 2.5, so reading the wrong sheet would show here.
        const GridSink second = ReadGrid(file, u"Zweites Blatt");
        EXPECT_EQ(ToUtf8(CellAt(second, "A3").first), "\xC3\xBF") << file;
        EXPECT_EQ(ToUtf8(CellAt(second, "B3").first), "2.5") << file;
    }
}

TEST(SpreadsheetReaderTest, CellsTellTheKindOfTheirValue) {
    // Times are dates too: C3 shows 6:00 PM and has the same kind as B2 with 2024-03-15. A
    // percentage and an amount of money are formatted numbers, while F3 with 3.14 is a plain one.
    const std::pair<const char*, CellKind> kinds[] = {
        {"A2", CellKind::kText},           {"B2", CellKind::kDate},
        {"C3", CellKind::kDate},           {"D2", CellKind::kFormattedNumber},
        {"E2", CellKind::kFormattedNumber}, {"F3", CellKind::kNumber},
    };
    for (const char* file : {"xlsxwriter.xlsx", "gnumeric.xlsx", "libreoffice.ods", "gnumeric.ods"}) {
        const GridSink grid = ReadGrid(file);
        for (const auto& [reference, kind] : kinds)
            EXPECT_EQ(CellAt(grid, reference).second, kind) << file << " " << reference;
    }
    EXPECT_EQ(CellAt(ReadGrid("xlsxwriter.xlsx"), "H2").second, CellKind::kBoolean);
}

TEST(SpreadsheetReaderTest, SheetsAreListedInTheWorkbooksOrder) {
    std::vector<std::string> files(std::begin(kXlsxFixtures), std::end(kXlsxFixtures));
    files.insert(files.end(), std::begin(kOdsFixtures), std::end(kOdsFixtures));
    for (const std::string& file : files) {
        const SpreadsheetSheets sheets = ListSpreadsheetSheets(Path(file));
        EXPECT_EQ(sheets.error, u"") << file;
        EXPECT_EQ(sheets.names, (TextList{u"Data", u"Zweites Blatt"})) << file;
    }
}

TEST(SpreadsheetReaderTest, PublishedRowsJoinTheCellsAndTakeTheTitles) {
    TextList titles;
    const std::vector<std::string> rows = RowsOf(Path("xlsxwriter.xlsx"), true, &titles);
    EXPECT_EQ(titles.size(), 10u);
    EXPECT_EQ(titles[9], u"Note");
    // Of the sheet's six rows one went to the titles, so five are left, and rows[2] is the sheet's
    // empty fourth row. The ASSERT keeps the indexes below in range.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0], "\xC3\x84pfel \xE2\x80\x93 gr\xC3\xBCn|2024-03-15|13:30|12.5%|$1,234.50|(42.50)|1,234,567|TRUE|"
                       "#DIV/0!|bold and plain red");
    EXPECT_EQ(rows[2], "");
    // Empty cells inside the row keep their separators, B5 and C5 here, while those after the last
    // filled cell bring none: seven cells, A5 to G5, are joined by six separators although the
    // sheet has ten columns.
    EXPECT_EQ(rows[3], "Merged|||-25.0%|-$5.00|0.333333333|3,703,701");
    // The last argument is the most that is counted. A bound of 1000 leaves the five rows after
    // the titles, while a bound of 3 cuts the six rows of libreoffice.ods to 3.
    EXPECT_EQ(CountSpreadsheetRows(Path("xlsxwriter.xlsx"), u"", true, 1000), 5u);
    EXPECT_EQ(CountSpreadsheetRows(Path("libreoffice.ods"), u"", false, 3), 3u);
}

// ---- Sheets shaped here ---------------------------------------------------------------

Text WriteFile(const TempFolder& folder, const std::string& name, const std::string& bytes) {
    const auto path = folder.path() / name;
    // The stream is a temporary, destroyed at the end of this statement, so the bytes are flushed
    // and the file closed before its path is returned. A file that already has this name is
    // overwritten.
    std::ofstream(path, std::ios::binary) << bytes;
    return FromUtf8(path.string());
}

// The workbook takes the same name each time, so a second call with the same folder replaces the
// first file. Read each workbook before writing the next, as the callers here do.
Text WriteXlsx(const TempFolder& folder, const std::string& worksheet, const std::string& strings = {},
               const std::string& styles = {}, const std::string& properties = {}) {
    return WriteFile(folder, "book.xlsx", ZipArchiveOf(XlsxParts(worksheet, strings, styles, properties)));
}

// The table's rows are inserted as raw XML, so text in them must come escaped already. The three
// prefixes they use, office, table and text, are bound here; another prefix would have to be
// declared as well.
std::string OdsContent(const std::string& table) {
    return "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
           "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
           "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:spreadsheet>"
           "<table:table table:name=\"T\">" + table + "</table:table></office:spreadsheet></office:body>"
           "</office:document-content>";
}

std::vector<ZipPart> OdsParts(const std::string& table) {
    // The mimetype entry stands first, where an OpenDocument package has it.
    return {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet", false},
            {"META-INF/manifest.xml", "<manifest/>"},
            {"content.xml", OdsContent(table)}};
}

Text WriteOds(const TempFolder& folder, const std::string& table) {
    return WriteFile(folder, "book.ods", ZipArchiveOf(OdsParts(table)));
}

TEST(SpreadsheetReaderTest, XlsxCellsByTheirTypesAndStyles) {
    TempFolder folder;
    // The runs of a rich string are joined and its phonetic text is left out, so the second string
    // is "rich " with its preserved blank. In the third, _x000D_ and _x000A_ are an escaped
    // carriage return and line feed, which arrive as one line break, and the control character
    // _x0001_ is dropped.
    const std::string strings =
        "<si><t>plain</t></si>"
        "<si><r><rPr><b/></rPr><t>ri</t></r><r><t xml:space=\"preserve\">ch </t></r>"
        "<rPh sb=\"0\" eb=\"1\"><t>PHONETIC</t></rPh></si>"
        "<si><t>line_x000D__x000A_two_x0001_</t></si>";
    // A cell's s counts the entries of cellXfs from zero: 1 is the file's own format 164, which
    // shows 12.34 as 12.3 km, 2 is the built-in date format 14, and 3 is the built-in percentage
    // format 10. The xf under cellStyleXfs comes earlier in the part and must not be counted, or
    // each style would move by one.
    const std::string styles =
        "<numFmts count=\"1\"><numFmt numFmtId=\"164\" formatCode=\"0.0&quot; km&quot;\"/></numFmts>"
        "<cellStyleXfs><xf numFmtId=\"10\"/></cellStyleXfs>"
        "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"164\"/><xf numFmtId=\"14\"/><xf numFmtId=\"10\"/></cellXfs>";
    // Leading and trailing empty rows, a styled empty cell, cells without references.
    const std::string sheet =
        "<sheetData>"
        "<row r=\"2\"><c r=\"A2\" s=\"3\"/></row>"
        "<row r=\"3\"><c r=\"A3\" t=\"s\"><v>0</v></c><c t=\"s\"><v>1</v></c><c r=\"D3\" t=\"s\"><v>2</v></c></row>"
        "<row r=\"5\"><c r=\"A5\" s=\"1\"><v>12.34</v></c><c s=\"2\"><v>60</v></c><c s=\"3\"><v>0.5</v></c>"
        "<c><f>A5*2</f></c><c t=\"str\"><f>\"a\"&amp;\"b\"</f><v>ab</v></c><c t=\"e\"><f>1/0</f><v>#DIV/0!</v></c>"
        "<c t=\"b\"><v>0</v></c><c t=\"inlineStr\"><is><r><t>in</t></r><r><t>line</t></r></is></c>"
        "<c s=\"1\"/></row>"
        "<row r=\"9\"><c r=\"B9\" s=\"1\"/></row>"
        "</sheetData>";
    // Rows 1, 2 and 9 hold no values and fall away at the ends, while the absent row 4 stays as an
    // empty one. A cell without a reference follows the one before it, so "rich " is B3, and C3 is
    // the gap before D3. The formula without a value is an empty cell. Serial 60 is 2/29/1900, a
    // day that exists only in the 1900 date system of spreadsheets.
    EXPECT_EQ(RowsOf(WriteXlsx(folder, sheet, strings, styles)),
              (std::vector<std::string>{"plain|rich ||line\ntwo", "",
                                        "12.3 km|2/29/1900|50.00%||ab|#DIV/0!|FALSE|inline"}));
    // The 1904 system, from the workbook's properties.
    const std::string dates = "<sheetData><row r=\"1\"><c r=\"A1\" s=\"2\"><v>0</v></c></row></sheetData>";
    // Style 2 is the same date format as above; only the workbook's property changes, and with it
    // the day from which serial 0 is counted.
    EXPECT_EQ(RowsOf(WriteXlsx(folder, dates, {}, styles, "<workbookPr date1904=\"1\"/>")),
              (std::vector<std::string>{"1/1/1904"}));
}

// Publishing takes each row as its cells joined: the same cells as the readers give, in
// every producer's file and in rows that turn from ASCII to other text on their way.
TEST(SpreadsheetReaderTest, JoinedRowsHoldTheCellsTheReadersGive) {
    // Joins a grid's cells in the form Shown gives a row. The separator goes before each cell but
    // the first, so that empty cells at the front or in between keep their place.
    const auto joined = [](const GridSink& grid) {
        std::vector<std::string> rows;
        for (const auto& cells : grid.rows) {
            std::string row;
            for (std::size_t i = 0; i < cells.size(); ++i) row += (i ? "|" : "") + ToUtf8(cells[i].first);
            rows.push_back(row);
        }
        return rows;
    };
    for (const char* file : {"xlsxwriter.xlsx", "openpyxl.xlsx", "libreoffice.xlsx", "gnumeric.xlsx", "libreoffice.ods",
                             "gnumeric.ods"})
        EXPECT_EQ(RowsOf(Path(file)), joined(ReadGrid(file))) << file;
    TempFolder folder;
    // D1 leaves out two columns, which gives the three separators after "plain", and the row turns
    // to other text at D1 and back to ASCII at E1. The escaped control characters leave nothing:
    // B2 is empty, so the second row is "||1", and C3, the only cell of its row, leaves that row
    // without any text.
    const std::string sheet =
        "<sheetData><row><c t=\"inlineStr\"><is><t>plain</t></is></c><c r=\"D1\" t=\"inlineStr\"><is><t>gr\xC3\xBCn</t>"
        "</is></c><c t=\"inlineStr\"><is><t>after</t></is></c></row>"
        "<row><c r=\"B2\" t=\"str\"><v>_x0001_</v></c><c r=\"C2\"><v>1</v></c></row>"
        "<row><c r=\"C3\" t=\"str\"><v>_x0002_</v></c></row><row><c r=\"A4\" t=\"str\"><v>\xE2\x82\xAC</v></c></row>"
        "</sheetData>";
    const Text path = WriteFile(folder, "book.xlsx", ZipArchiveOf(XlsxParts(sheet)));
    GridSink grid;
    Text error;
    ASSERT_TRUE(ReadSpreadsheet(path, u"", grid, error));
    EXPECT_EQ(RowsOf(path), (std::vector<std::string>{"plain|||gr\xC3\xBCn|after", "||1", "", "\xE2\x82\xAC"}));
    EXPECT_EQ(RowsOf(path), joined(grid));
}

// Plain rows are read straight from the bytes, the rest by the XML reader. Each sheet is
// read once as written and once with its rows' elements under a prefix, which only the XML
// reader reads: both must give the same cells, or fail with the same message.
TEST(SpreadsheetReaderTest, PlainRowsReadAsTheXmlReaderReadsThem) {
    // A row of 16000 cells, within the 16384 columns a sheet can have, followed by 29999 short
    // rows: more than two megabytes of markup, so that rows and cells lie across the borders of
    // the pieces read.
    std::string longRow = "<row r=\"1\">", manyRows;
    for (int c = 1; c <= 16000; ++c) longRow += "<c><v>" + std::to_string(c) + "</v></c>";
    longRow += "</row>";
    // Neighbouring rows differ, so that a row lost or read twice shows: row 2 holds 14.25 and the
    // string "zero", row 3 holds 21.25 and "one".
    for (int r = 2; r <= 30000; ++r)
        manyRows += "<row r=\"" + std::to_string(r) + "\"><c r=\"B" + std::to_string(r) + "\" s=\"1\"><v>" +
                    std::to_string(r * 7) + ".25</v></c><c t=\"s\"><v>" + std::to_string(r % 2) + "</v></c></row>";
    // The cases name no expected cells, as the two readings are compared with each other. Broken
    // rows, such as the one not closed, belong here too: both ways must then stop with the same
    // message and after the same rows.
    const std::pair<const char*, std::string> cases[] = {
        {"plain cells", "<row r=\"1\" spans=\"1:3\" x14ac:dyDescent=\"0.25\"><c r=\"A1\" s=\"1\" t=\"s\"><v>0</v></c>"
                        "<c r=\"B1\"><v>12.5</v></c><c r=\"C1\" t=\"b\"><v>1</v></c><c t=\"d\"><v>2024-03-15</v></c>"
                        "<c r=\"E1\" s=\"1\" cm=\"1\"><v>5</v></c><c r=\"F1\"><v>6</v><f>E1+1</f></c>"
                        "<c t=\"n\" r=\"G1\"><v>7</v></c><c r='H1'><v>8</v></c></row>"},
        {"blanks and single quotes", "\n  <row r='2' >\n <c r='A2' t='e' ><v>#N/A</v></c>\r\n\t</row>\n"},
        {"formulas and empty values", "<row><c><f t=\"shared\" ref=\"A3:A4\" si=\"0\">B3*2</f><v>4</v></c>"
                                      "<c t=\"str\"><f>\"a\"&amp;\"b\"</f><v>ab</v></c><c><f/><v>1</v></c><c><v/></c></row>"},
        {"empty cells and rows", "<row><c/><c s=\"2\"/><c><v>3</v></c></row><row/><row r=\"9\"/>"},
        {"what only the XML reader reads",
         "<row><c t=\"inlineStr\"><is><t>in &amp; out</t></is></c><c><v>1&#46;5</v></c><c t=\"str\"><v>a\r\nb</v></c>"
         "</row><!-- note --><row xmlns:y=\"urn:other\" y:a=\"1\"><c><v>9</v></c></row><row><c><v><![CDATA[7]]></v></c></row>"},
        {"quoted greater-than signs", "<row r=\"3\" note=\"a>b\"><c r=\"A3\" note='x>\"y'><v>7</v></c></row>"},
        {"cell in another row", "<row r=\"2\"><c r=\"A3\"><v>1</v></c></row>"},
        {"rows out of order", "<row r=\"5\"/><row r=\"4\"/>"},
        {"cells out of order", "<row r=\"1\"><c r=\"B1\"><v>1</v></c><c r=\"A1\"><v>2</v></c></row>"},
        {"row not closed", "<row><c><v>1</v></c>"},
        {"long rows across the pieces read", longRow + manyRows},
    };
    // Finds the names in start and end tags, so that <row r="1"> becomes <x:row r="1"> and </c>
    // becomes </x:c>. The lookahead wants a blank, a slash or > after the name, which keeps a
    // longer name that merely begins with c or t from being changed, and leaves that character in
    // place.
    const std::regex element("<(/?)(row|c|v|f|is|t)(?=[\\s/>])");
    TempFolder folder;
    for (const auto& [name, rows] : cases) {
        // Index 0 is the sheet as written and index 1 the prefixed one; the bool of the loop below
        // serves as the index.
        std::pair<GridSink, Text> read[2];
        for (const bool prefixed : {false, true}) {
            // The prefix is bound to the spreadsheet's own namespace, so both sheets mean the same
            // to an XML reader although their bytes differ.
            const std::string sheet = prefixed ? "<x:sheetData xmlns:x=\"http://schemas.openxmlformats.org/"
                                                 "spreadsheetml/2006/main\">" +
                                                     std::regex_replace(rows, element, "<$1x:$2") + "</x:sheetData>"
                                               : "<sheetData>" + rows + "</sheetData>";
            const Text path = WriteXlsx(folder, sheet, "<si><t>zero</t></si><si><t>one</t></si>",
                                        "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"4\"/><xf numFmtId=\"14\"/></cellXfs>");
            // The result is not checked here because some cases are meant to fail. What the sink
            // received before the failure stays in it and is compared as well.
            ReadSpreadsheet(path, u"", read[prefixed].first, read[prefixed].second);
        }
        EXPECT_EQ(read[0].first.rows, read[1].first.rows) << name;
        EXPECT_EQ(ToUtf8(read[0].second), ToUtf8(read[1].second)) << name;
        // Two readings that both gave nothing would be equal too; this makes sure that a case
        // yields at least rows or a message. Looking at the first is enough once the two are known
        // to be equal.
        EXPECT_FALSE(read[0].first.rows.empty() && read[0].second.empty()) << name;
    }
}

TEST(SpreadsheetReaderTest, MergedRangesShowTheirFirstCellOnly) {
    TempFolder folder;
    // Values left in covered cells, as some producers keep them, and a range over the titles.
    const std::string sheet =
        "<sheetData>"
        "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Title</t></is></c><c r=\"B1\"><v>1</v></c></row>"
        "<row r=\"2\"><c r=\"A2\"><v>2</v></c><c r=\"B2\"><v>3</v></c><c r=\"C2\"><v>4</v></c></row>"
        "<row r=\"3\"><c r=\"A3\"><v>5</v></c><c r=\"B3\"><v>6</v></c><c r=\"C3\"><v>7</v></c></row>"
        "</sheetData>"
        "<mergeCells><mergeCell ref=\"A1:B1\"/><mergeCell ref=\"B2:C3\"/><mergeCell ref=\"A9:Z99\"/></mergeCells>";
    const Text path = WriteXlsx(folder, sheet);
    // B1 lies under A1:B1 and loses its value; of B2:C3 only B2 keeps its 3, so C2, B3 and C3 are
    // empty. Covered cells still hold their place at the end of a row, hence "2|3|" and "5||". The
    // range A9:Z99 lies below the last row and adds nothing.
    EXPECT_EQ(RowsOf(path), (std::vector<std::string>{"Title|", "2|3|", "5||"}));
    TextList titles;
    EXPECT_EQ(RowsOf(path, true, &titles), (std::vector<std::string>{"2|3|", "5||"}));
    // The covered B1 gives an empty title and is not left out, so the titles keep the same number
    // of columns as the range.
    EXPECT_EQ(titles, (TextList{u"Title", u""}));
}

TEST(SpreadsheetReaderTest, OdsRepeatsCoveredCellsAndParagraphs) {
    TempFolder folder;
    const std::string table =
        "<table:table-column table:number-columns-repeated=\"1024\"/>"
        "<table:table-row table:number-rows-repeated=\"2\"><table:table-cell/></table:table-row>"
        "<table:table-row>"
        "<table:table-cell office:value-type=\"float\" office:value=\"2\" table:number-columns-repeated=\"2\">"
        "<text:p>2.00</text:p></table:table-cell>"
        "<table:table-cell table:number-columns-spanned=\"2\" office:value-type=\"string\"><text:p>a<text:s text:c=\"3\"/>"
        "<text:span>b</text:span></text:p><text:p>c<text:tab/>d</text:p>"
        "<office:annotation><text:p>note</text:p></office:annotation></table:table-cell>"
        "<table:covered-table-cell><text:p>hidden</text:p></table:covered-table-cell>"
        "<table:table-cell office:value-type=\"percentage\" office:value=\"0.5\"/>"
        "<table:table-cell table:number-columns-repeated=\"16000\"/>"
        "</table:table-row>"
        "<table:table-row table:number-rows-repeated=\"1000000\"><table:table-cell/></table:table-row>"
        "<table:table-row table:number-rows-repeated=\"2\">"
        "<table:table-cell office:value-type=\"string\"><text:p>&lt;x&gt;</text:p></table:table-cell></table:table-row>"
        "<table:table-row table:number-rows-repeated=\"1048000\">"
        "<table:table-cell table:number-columns-repeated=\"16384\"/></table:table-row>";
    const std::vector<std::string> rows = RowsOf(WriteOds(folder, table));
    // The two empty rows at the front and the 1048000 at the end are left off. One filled row, the
    // 1000000 empty rows inside and the two with <x> make 1000003, which puts the last two at
    // 1000001 and 1000002.
    ASSERT_EQ(rows.size(), 1000003u);
    // The repeated cell gives 2.00 twice, text:s three blanks, text:tab a tab, and the second
    // paragraph starts a new line; the annotation's note is left out. The covered cell is empty
    // although it holds "hidden". The percentage cell has no paragraph, so its text is made from
    // the value 0.5. The 16000 empty cells after it add no separators.
    EXPECT_EQ(rows[0], "2.00|2.00|a   b\nc\td||50%");
    EXPECT_EQ(rows[1], "");
    EXPECT_EQ(rows[1000001], "<x>");
    EXPECT_EQ(rows[1000002], "<x>");
}

struct BadFile {
    const char* name;
    std::string bytes;
    // The sheet to ask the reader for, which need not be in the file: the case "missing sheet"
    // asks a good workbook for Nope.
    std::string sheet;
    std::string message;  // after the file's name
    bool frontReads = false;  // its first rows can be read, and so counted
};

// Takes the parts by value, so the caller's list stays as it was and one good list can serve many
// cases. A name that matches no part changes nothing and gives no error: the case would then test
// an intact file, so the name must be exact.
std::vector<ZipPart> With(std::vector<ZipPart> parts, const std::string& name, std::function<void(ZipPart&)> change) {
    for (ZipPart& part : parts)
        if (part.name == name) change(part);
    return parts;
}

// Works on a copy as With does, and a name that matches no part likewise gives back the full list.
std::vector<ZipPart> Without(std::vector<ZipPart> parts, const std::string& name) {
    std::erase_if(parts, [&](const ZipPart& part) { return part.name == name; });
    return parts;
}

std::vector<BadFile> BadFiles() {
    const std::string row = "<sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row></sheetData>";
    const auto good = XlsxParts(row);
    std::ifstream fixture(kFixtures + "xlsxwriter.xlsx", std::ios::binary);
    // The extra parentheses around the first iterator keep this from being read as the declaration
    // of a function. Half of these bytes serve as the file cut short: a ZIP archive has its
    // directory at the end, so the first half has lost it and is not recognised as an archive.
    const std::string whole((std::istreambuf_iterator<char>(fixture)), std::istreambuf_iterator<char>());
    // Expanded, this would be no more than "lollollol". The declaration alone is the reason for
    // the refusal, however little its entities hold.
    const std::string laughs =
        "<?xml version=\"1.0\"?><!DOCTYPE lolz [<!ENTITY lol \"lol\"><!ENTITY lol2 \"&lol;&lol;&lol;\">]>"
        "<workbook>&lol2;</workbook>";
    // Forty megabytes of one row over and over: a few hundred kilobytes deflated.
    std::string bomb = "<sheetData>";
    while (bomb.size() < (std::size_t(40) << 20)) bomb += "<row><c><v>0</v></c></row>";
    bomb += "</sheetData>";
    // Some values lie just past a limit: column XFE follows XFD, the 16384th, and row 1048577
    // follows the last one. The same bomb gives two messages, by its ratio when its true size is
    // declared and by its size when 1000 bytes are declared. The repeated ods row would make
    // 1048576 times 16384 cells, about 17 thousand million, from a few bytes of markup.
    return {
        {"not a ZIP archive", "Item;Date\r\n1;2\r\n", "", "is not a spreadsheet file: it holds no ZIP archive"},
        {"cut short", whole.substr(0, whole.size() / 2), "", "is not a spreadsheet file: it holds no ZIP archive"},
        {"neither format", ZipArchiveOf({{"a.txt", "a"}}), "",
         "is not a spreadsheet file: it holds neither an .xlsx workbook nor an .ods document"},
        {"wrong checksum",
         ZipArchiveOf(With(good, "xl/worksheets/sheet1.xml", [](ZipPart& p) { p.wrongChecksum = true; })), "",
         "is damaged: xl/worksheets/sheet1.xml has the wrong checksum"},
        {"wrong size", ZipArchiveOf(With(good, "xl/workbook.xml", [](ZipPart& p) { p.declaredSize = 10; })), "",
         "is damaged: xl/workbook.xml has the wrong size"},
        {"stored entry cut", ZipArchiveOf(With(good, "xl/workbook.xml", [](ZipPart& p) { p.deflate = false; p.declaredSize = 5; })), "",
         "is damaged: xl/workbook.xml has the wrong size"},
        {"missing sheet", ZipArchiveOf(good), "Nope", "has no sheet \"Nope\""},
        {"missing sheet part", ZipArchiveOf(Without(good, "xl/worksheets/sheet1.xml")), "",
         "is damaged: the part of its sheet \"Sheet1\" is missing"},
        {"ZIP bomb", ZipArchiveOf(XlsxParts(bomb)), "",
         "is refused: xl/worksheets/sheet1.xml inflates to more than 200 times its size, as a ZIP bomb does"},
        {"ZIP bomb declared small",
         ZipArchiveOf(With(XlsxParts(bomb), "xl/worksheets/sheet1.xml", [](ZipPart& p) { p.declaredSize = 1000; })), "",
         "is damaged: xl/worksheets/sheet1.xml has the wrong size"},
        {"entities", ZipArchiveOf(With(good, "xl/workbook.xml", [&](ZipPart& p) { p.content = laughs; })), "",
         "is damaged: xl/workbook.xml holds a document type declaration, which is refused: it could expand entities"},
        {"unknown entity", ZipArchiveOf(XlsxParts("<sheetData><row><c t=\"str\"><v>&ext;</v></c></row></sheetData>")), "",
         "is damaged: xl/worksheets/sheet1.xml holds a reference to an unknown entity or character"},
        {"UTF-16", ZipArchiveOf(With(good, "xl/workbook.xml", [](ZipPart& p) { p.content = "\xFF\xFE<\0w\0"; })), "",
         "is damaged: xl/workbook.xml is written in UTF-16, which is not read here"},
        {"cell out of range", ZipArchiveOf(XlsxParts("<sheetData><row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row></sheetData>")),
         "", "is damaged: its sheet has a cell reference out of range: XFE1"},
        {"row out of range", ZipArchiveOf(XlsxParts("<sheetData><row r=\"1048577\"><c><v>1</v></c></row></sheetData>")),
         "", "is damaged: its sheet has a row number out of range: 1048577"},
        {"shared string out of range",
         ZipArchiveOf(XlsxParts("<sheetData><row><c t=\"s\"><v>5</v></c></row></sheetData>", "<si><t>a</t></si>")), "",
         "is damaged: its sheet refers to a shared string that does not exist: 5"},
        {"unclosed element", ZipArchiveOf(XlsxParts("<sheetData><row>")), "",
         "is damaged: xl/worksheets/sheet1.xml has an end tag that does not match its start"},
        {"ods without the table", ZipArchiveOf(OdsParts("")), "Other", "has no sheet \"Other\""},
        {"ods repeated past every limit",
         ZipArchiveOf(OdsParts("<table:table-row table:number-rows-repeated=\"1048576\"><table:table-cell "
                               "table:number-columns-repeated=\"16384\" office:value-type=\"string\"><text:p>x</text:p>"
                               "</table:table-cell></table:table-row>")),
         "", "holds more than 33554432 cells, more than a table shows", true},
    };
}

TEST(SpreadsheetReaderTest, BadFilesGiveOneMessageAndNoRows) {
    TempFolder folder;
    for (const BadFile& bad : BadFiles()) {
        // Each case is written as bad.xlsx, the ods documents too, so the format has to be told
        // from the content and not from the file's extension.
        const Text path = WriteFile(folder, "bad.xlsx", bad.bytes);
        RowList rows;
        Text error;
        EXPECT_FALSE(ReadSpreadsheetRows(path, FromUtf8(bad.sheet), rows, false, nullptr, &error)) << bad.name;
        EXPECT_EQ(ToUtf8(error), "The spreadsheet file \"" + ToUtf8(path) + "\" " + bad.message + ".") << bad.name;
        // Holds also where the failure comes after rows that could be read, as in the repeated ods
        // sheet: a failed read hands over no partial table.
        EXPECT_TRUE(rows.Empty()) << bad.name;
        // In the repeated ods sheet the limit of 33554432 cells is reached after 2048 rows of
        // 16384, far behind the ten asked for here, so its count need not be zero.
        if (!bad.frontReads) {
            EXPECT_EQ(CountSpreadsheetRows(path, FromUtf8(bad.sheet), false, 10), 0u) << bad.name;
        }
    }
    RowList rows;
    Text error;
    // The temporary folder itself is passed as the file: it exists, so the message differs from
    // that for a missing path.
    EXPECT_FALSE(ReadSpreadsheetRows(FromUtf8(folder.path().string()), u"", rows, false, nullptr, &error));
    EXPECT_EQ(ToUtf8(error), "The spreadsheet file \"" + folder.path().string() + "\" is not a regular file.");
    // The words after the colon are the system's own text for a missing file, so the check depends
    // on the platform's wording.
    EXPECT_EQ(ListSpreadsheetSheets(u"/nonexistent/book.ods").error,
              u"The spreadsheet file \"/nonexistent/book.ods\" cannot be opened: No such file or directory.");
}

}  // namespace
