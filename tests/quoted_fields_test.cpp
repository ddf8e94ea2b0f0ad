// CSV files of quoted fields, one table of cases for both readers: published from a local
// file as body rows and as data (plain ASCII rows, the same text as UTF-16, and with link
// detection, which each take their own way through the writer), and cut by the page's own
// script from a fetched file.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/extension.h"
#include "core/stored_values.h"
#include "platform/code_page.h"
#include "readers/csv_reader.h"
#include "tests/support/published_rows.h"
#include "tests/support/quoted_csv_cases.h"
#include "tests/support/ready_script_run.h"
#include "tests/support/temp_folder.h"

namespace {

// Both tests publish each case with these three columns, so what differs between cases is the
// bytes, the separator and the header flag.
const TextList kColumns = {u"A|auto|true|true|true", u"B|auto|true|true|true", u"C|auto|true|true|true"};

// Sets only what the two readers share. Each test then adds its own source, file or address; the
// line ending is set for the fetched file alone.
void ApplyCase(CCorvaneExtension& table, const QuotedCsvCase& c) {
    table.m_strSeparator = c.separator;
    table.m_bQuotedFields = 1;
    table.m_bHeaderRow = c.headerRow;
    table.m_arrColumns = kColumns;
}

// A body cell is the field's markup as it is, but for a typed "$ID$", which the host must
// not fill in.
Text BodyCell(const Text& field) {
    Text cell;
    // Only the dollar sign that opens the mark is replaced, and the rest is copied on the
    // following turns: "$ID$" becomes "&#36;ID$". Since the closing dollar sign is looked at
    // again, "$ID$ID$" has both of its marks broken. Near the end of the field compare sees fewer
    // than four characters and finds no match.
    for (std::size_t i = 0; i < field.size(); ++i)
        cell += field.compare(i, 4, u"$ID$") == 0 ? Text(u"&#36;") : Text(1, field[i]);
    return cell;
}

// Indents and line ends are part of what is compared. No rows give an empty text.
Text ExpectedBodyRows(const std::vector<TextList>& rows) {
    Text body;
    for (const TextList& row : rows) {
        body += u"   <tr>\r\n";
        for (const Text& cell : row) body += u"      <td>" + BodyCell(cell) + u"</td>\r\n";
        body += u"   </tr>\r\n";
    }
    return body;
}

struct Encoding {
    const char* name;
    bool utf16;
};

struct Writing {
    const char* name;
    int largeTables;
    int detectUrls;
};

class QuotedFieldsTest : public testing::TestWithParam<QuotedCsvCase> {};

TEST_P(QuotedFieldsTest, LocalFileGivesTheCells) {
    const QuotedCsvCase& c = GetParam();
    // The byte order mark FF FE tells that a case's bytes are UTF-16 already.
    const bool utf16 = c.bytes.starts_with("\xFF\xFE");
    const Encoding encodings[] = {{"as written", false}, {"as UTF-16", true}};
    // The expected text below takes no account of the links setting, so a case with a field that
    // link detection rewrites would fail in the last two.
    const Writing writings[] = {
        {"body rows", kLargeTablesAlwaysRows, 0},
        {"data", kLargeTablesAlwaysData, 0},
        {"body rows, links on", kLargeTablesAlwaysRows, 1},
        {"data, links on", kLargeTablesAlwaysData, 1},
    };
    TempFolder folder;
    const Text file = FromUtf8((folder.path() / "data.csv").string());
    for (const Encoding& encoding : encodings) {
        // Such bytes would be taken for ANSI text and encoded a second time.
        if (encoding.utf16 && utf16) continue;
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anything reads it. Binary mode keeps the case's line ends as they are,
        // and the second encoding overwrites the first.
        std::ofstream(folder.path() / "data.csv", std::ios::binary)
            << (encoding.utf16 ? Utf16File(AnsiToText(c.bytes)) : c.bytes);
        const CsvRules rules = {FirstCharacter(c.separator), c.headerRow, true};
        EXPECT_EQ(CountCsvRows(file, 1000, rules), c.rows.size()) << encoding.name;
        for (const Writing& writing : writings) {
            CCorvaneExtension table;
            ApplyCase(table, c);
            table.m_nDataSource = kCsvLocal;
            table.m_strFileName = file;
            table.m_nLargeTables = writing.largeTables;
            table.m_bDetectUrls = writing.detectUrls;
            const Text html = table.GetHtml(u"");
            // The two cuts differ at the end: body rows keep the line end of their last row, as
            // ExpectedBodyRows writes it, while for data the last line end belongs to the closing
            // mark and is cut off.
            const Text rows = writing.largeTables == kLargeTablesAlwaysRows
                                  ? Between(html, u"<tbody>\r\n", u"</tbody>")
                                  : Between(html, u"_rows\">[\r\n", u"\r\n]</script>");
            const Text expected =
                writing.largeTables == kLargeTablesAlwaysRows ? ExpectedBodyRows(c.rows) : DataRows(c.rows);
            EXPECT_EQ(ToUtf8(rows), ToUtf8(expected)) << encoding.name << ", " << writing.name;
        }
    }
}

TEST_P(QuotedFieldsTest, PageScriptGivesTheSameCellsFromTheFetchedFile) {
    if (!HaveNode()) GTEST_SKIP() << "node is not installed";
    const QuotedCsvCase& c = GetParam();
    CCorvaneExtension table;
    ApplyCase(table, c);
    table.m_nDataSource = kCsvOnline;
    table.m_strUrl = u"https://example.test/data.csv";
    table.m_nLineEnding = c.lineEnding;
    const auto [status, output] = RunInNode(ToUtf8(table.GetDocumentReadyScript()), c.bytes);
    // After a failed run the output holds no cells worth comparing, so the test stops here and
    // shows it.
    ASSERT_EQ(status, 0) << output;
    // The expected lines run row by row: the second cell of the first row is "cell.0.1.sort".
    std::string cells = "rows = " + std::to_string(c.rows.size()) + "\n";
    std::string shown;
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
        for (std::size_t j = 0; j < c.rows[i].size(); ++j) {
            cells += "cell." + std::to_string(i) + "." + std::to_string(j) + ".sort = " + Json(ToUtf8(c.rows[i][j])) + "\n";
        }
    }
    // Other lines of the output are passed over. The kept ones stay in the order printed, so a
    // missing, extra or misplaced cell shows as a difference.
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("rows = ") || (line.starts_with("cell.") && line.find(".sort = ") != std::string::npos))
            shown += line + "\n";
    EXPECT_EQ(shown, cells);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuotedFieldsTest, testing::ValuesIn(QuotedCsvCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
