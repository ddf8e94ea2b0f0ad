// One CSV file, three roads: published from a local file as body rows and as data, and
// fetched and cut by the page's own script. Ragged rows, foreign encodings, short records
// and blanks around the separators, each with the cells every road must give; and a file
// of markup whose cells, when the table says they are text, every road shows alike.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/extension.h"
#include "core/stored_values.h"
#include "platform/trim_space.h"
#include "tests/support/published_rows.h"
#include "tests/support/quoted_csv_cases.h"
#include "tests/support/ready_script_run.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_folder.h"

namespace {

struct RoadCase {
    const char* name;
    std::string bytes;
    std::vector<TextList> rows;  // the cells of every road
    std::size_t columns = 3;
    const char16_t* separator = u";";
    bool quoted = false;
    bool headerRow = false;
};

void PrintTo(const RoadCase& c, std::ostream* os) { *os << c.name; }

std::string Fixture(const char* name) { return ReadBytes(std::string(FOLDGRID_FIXTURES "/csv/") + name); }

// The 4-column file of "1,2" records that kept one row of 49 when records had to be longer
// than the number of columns.
RoadCase ShortRecords() {
    RoadCase c{"short_records_in_a_wide_table", "", {}, 4, u","};
    for (int i = 1; i <= 49; ++i) {
        c.bytes += i % 7 ? "1,2\r\n" : "1,2\r\n\r\n";
        c.rows.push_back({u"1", u"2", u"", u""});
    }
    c.bytes += "3";
    c.rows.push_back({u"3", u"", u"", u""});
    return c;
}

const std::vector<RoadCase>& RoadCases() {
    static const std::vector<RoadCase> cases = {
        {"blanks_around_separators",
         "Riverside, NJ, 08075\r\nCamden , NJ , 08101 \r\n",
         {{u"Riverside", u"NJ", u"08075"}, {u"Camden", u"NJ", u"08101"}},
         3,
         u","},
        ShortRecords(),
        // Windows-1252 in every byte from 0x80 on, the five it leaves out as C1 controls.
        {"windows_1252",
         Fixture("cp1252.csv"),
         {{u"€", u"‚ƒ„…†‡ˆ‰Š‹ŒŽ", u"‘’“”•–—˜™š›œžŸ"}, {u"Müller", u"Été", u"\u0081\u008D\u008F\u0090\u009D"}}},
        {"windows_1252_titles",
         "Fund;Style\r\nMicrocap\xAE Value;Small\r\nStra\xDF" "e;F\xE4hre \xFC" "ber\r\n",
         {{u"Microcap® Value", u"Small", u""}, {u"Straße", u"Fähre über", u""}},
         3,
         u";",
         false,
         true},
        {"utf8_without_mark",
         "Buchungstag;Empf\xC3\xA4nger;Betrag\n15.03.2024;Stra\xC3\x9F" "e GmbH;-1.234,56\n",
         {{u"15.03.2024", u"Straße GmbH", u"-1.234,56"}},
         3,
         u";",
         false,
         true},
        {"utf8_with_mark", Fixture("utf8_mark.csv"), {{u"Größe", u"€", u""}, {u"Æble", u"naïve", u""}}},
        // A run that is UTF-8 is read as UTF-8, the byte that is not as Windows-1252.
        {"utf8_and_windows_1252_in_one_file", "Caf\xC3\xA9;Caf\xE9\r\n", {{u"Café", u"Café", u""}}},
        {"utf16_with_mark", Fixture("utf16_mark.csv"), {{u"Name", u"Stadt", u""}, {u"Jürgen", u"Köln", u""}, {u"😀", u"東京", u""}}},
        // Read as 8-bit text, which ends at the first zero byte.
        {"utf16_without_mark", Fixture("utf16_no_mark.csv"), {{u"a", u"", u""}}},
        {"zero_byte", Fixture("zero_byte.csv"), {{u"before", u"zero", u""}, {u"still", u"", u""}}},
        {"blank_lines", Fixture("blank_lines.csv"), {{u"one", u"two", u""}, {u"three", u"four", u""}}},
        // Carriage returns alone end no line: one record, its fourth field beyond the columns.
        {"carriage_returns_only", Fixture("cr_only.csv"), {{u"a", u"bc", u"de"}}},
        // A record loses a no-break space and U+0085 at its ends; a cell keeps them.
        {"unicode_blanks",
         "\xC2\xA0" "a;b\xC2\x85\r\nc ;\xC2\xA0" "d\xE2\x80\x83;\xE3\x80\x80" "e\r\n",
         {{u"a", u"b", u""}, {u"c", u"\u00A0d", u"e"}}},
        {"quoted_and_ragged",
         "\"Riverside\", NJ ,\"08075\"\r\n\"a\"\r\n  \r\n\"unclosed, x   \r\n  y  ",
         {{u"Riverside", u"NJ", u"08075"}, {u"a", u"", u""}, {u"unclosed, x   \n  y", u"", u""}},
         3,
         u",",
         true},
    };
    return cases;
}

void Publishing(CCorvaneExtension& table, const RoadCase& c) {
    table.m_arrColumns.clear();
    for (std::size_t i = 0; i < c.columns; ++i) table.m_arrColumns.push_back(u"C|string|true|true|true");
    table.m_strSeparator = c.separator;
    table.m_bQuotedFields = c.quoted;
    table.m_bHeaderRow = c.headerRow;
}

// What the plug-in reads of a body cell: its markup without the white space a script trims,
// which keeps U+0085 and shows a no-break space as "&nbsp;".
bool IsTrimmedByTheScript(char16_t c) { return IsTrimmedSpace(c) && c != 0x0085 && c != 0x00A0; }

std::vector<TextList> BodyCells(const Text& body) {
    std::vector<TextList> rows;
    for (std::size_t at = body.find(u"<tr>"); at != Text::npos; at = body.find(u"<tr>", at + 1)) {
        TextList row;
        const std::size_t end = body.find(u"</tr>", at);
        for (std::size_t cell = body.find(u"<td>", at); cell < end; cell = body.find(u"<td>", cell + 1)) {
            const std::size_t from = cell + 4;
            row.emplace_back(TrimSpace(std::u16string_view(body).substr(from, body.find(u"</td>", from) - from),
                                       TrimEnds::kBoth, IsTrimmedByTheScript));
        }
        rows.push_back(row);
    }
    return rows;
}

std::string Shown(const std::vector<TextList>& rows) {
    std::string shown;
    for (const TextList& row : rows) {
        for (const Text& cell : row) shown += "[" + ToUtf8(cell) + "]";
        shown += "\n";
    }
    return shown;
}

// The cells the page's script hands the plug-in, as the node run prints them.
std::string FetchedLines(const std::vector<TextList>& rows, const std::string& kind) {
    std::string lines = "rows = " + std::to_string(rows.size()) + "\n";
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = 0; j < rows[i].size(); ++j)
            lines += "cell." + std::to_string(i) + "." + std::to_string(j) + "." + kind + " = " + Json(ToUtf8(rows[i][j])) + "\n";
    return lines;
}

std::string LinesOf(const std::string& output, const std::string& kind) {
    std::string lines;
    std::istringstream all(output);
    for (std::string line; std::getline(all, line);)
        if (line.starts_with("rows = ") || (line.starts_with("cell.") && line.find("." + kind + " = ") != std::string::npos))
            lines += line + "\n";
    return lines;
}

// The file published by the table that setUp shapes, from a local file as body rows and as
// data, then fetched by the page's script, whose cells are read as kind ("sort", "display").
void ExpectEveryRoad(const std::string& file, const std::function<void(CCorvaneExtension&)>& setUp,
                     const std::vector<TextList>& rows, const std::string& kind) {
    TempFolder folder;
    std::ofstream(folder.path() / "data.csv", std::ios::binary) << file;
    for (const int form : {kLargeTablesAlwaysRows, kLargeTablesAlwaysData}) {
        CCorvaneExtension table;
        setUp(table);
        table.m_nDataSource = kCsvLocal;
        table.m_strFileName = FromUtf8((folder.path() / "data.csv").string());
        table.m_nLargeTables = form;
        const Text html = table.GetHtml(u"");
        if (form == kLargeTablesAlwaysRows)
            EXPECT_EQ(Shown(BodyCells(Between(html, u"<tbody>", u"</tbody>"))), Shown(rows)) << "body rows";
        else
            EXPECT_EQ(ToUtf8(Between(html, u"_rows\">[\r\n", u"\r\n]</script>")), ToUtf8(DataRows(rows))) << "data";
    }
    if (!HaveNode()) GTEST_SKIP() << "node is not installed";
    CCorvaneExtension table;
    setUp(table);
    table.m_nDataSource = kCsvOnline;
    table.m_strUrl = u"data.csv";
    const auto [status, output] = RunInNode(ToUtf8(table.GetDocumentReadyScript()), file);
    ASSERT_EQ(status, 0) << output;
    EXPECT_EQ(LinesOf(output, kind), FetchedLines(rows, kind)) << "fetched";
}

class CsvRoadsTest : public testing::TestWithParam<RoadCase> {};

TEST_P(CsvRoadsTest, EveryRoadGivesTheCells) {
    const RoadCase& c = GetParam();
    ExpectEveryRoad(c.bytes, [&c](CCorvaneExtension& table) { Publishing(table, c); }, c.rows, "sort");
}

INSTANTIATE_TEST_SUITE_P(Cases, CsvRoadsTest, testing::ValuesIn(RoadCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A file the designer received: with its cells as text, the local roads show each cell
// exactly as the page shows the cells it fetches, links by the same rule; nothing in
// the file is markup.
TEST(CsvRoadsCellsAsText, LocalCellsShowAsFetchedCellsShow) {
    const std::string file =
        "<b>x</b>\t<img src=x onerror=alert(1)>\t&amp;\r\n"
        "  https://e.test/?a=1&b=2 \tjavascript:alert(1)//http://x\tit's \"q\"\r\n"
        "\x01http://c.test/<i>\tHTTP://LOUD.test/\"x\t</script><script>alert(2)</script>\r\n";
    const std::vector<TextList> shown = {
        {u"&lt;b&gt;x&lt;/b&gt;", u"&lt;img src=x onerror=alert(1)&gt;", u"&amp;amp;"},
        {u"<a href=\"https://e.test/?a=1&amp;b=2\" target=\"_top\">https://e.test/?a=1&amp;b=2</a>",
         u"javascript:alert(1)//http://x", u"it&#39;s &quot;q&quot;"},
        {u"<a href=\"http://c.test/&lt;i&gt;\" target=\"_top\">\u0001http://c.test/&lt;i&gt;</a>",
         u"<a href=\"HTTP://LOUD.test/&quot;x\" target=\"_top\">HTTP://LOUD.test/&quot;x</a>",
         u"&lt;/script&gt;&lt;script&gt;alert(2)&lt;/script&gt;"},
    };
    const auto setUp = [](CCorvaneExtension& table) {
        table.m_strSeparator = u"\t";
        table.m_bCellsAsText = 1;
        table.m_bDetectUrls = 1;
        table.m_strUrlTarget = u"_top";
    };
    ExpectEveryRoad(file, setUp, shown, "display");
}

}  // namespace
