// A spreadsheet's rows in the table markup: its cells are text, escaped as the page
// escapes fetched cells, links by the same rule as the other sources, and every row cut
// and filled to the table's columns in both forms; a bad file gives its message and the
// table without rows.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/extension.h"
#include "core/stored_values.h"
#include "output/markup.h"
#include "platform/message_box.h"
#include "readers/read_rows.h"
#include "readers/source_settings.h"
#include "tests/support/temp_folder.h"
#include "tests/support/zip_builder.h"

namespace {

const std::string kSheet =
    "<sheetData>"
    "<row r=\"1\"><c t=\"inlineStr\"><is><t>T1</t></is></c><c t=\"inlineStr\"><is><t>T2</t></is></c>"
    "<c t=\"inlineStr\"><is><t>T3</t></is></c></row>"
    "<row r=\"2\"><c t=\"inlineStr\"><is><t>&lt;b&gt;x&lt;/b&gt;</t></is></c>"
    "<c t=\"inlineStr\"><is><t>it's \"q\" &amp; co</t></is></c>"
    "<c t=\"inlineStr\"><is><t>https://e.com/?a=1&amp;b=2</t></is></c><c><v>4</v></c></row>"
    "<row r=\"4\"><c t=\"inlineStr\"><is><t>only A</t></is></c></row>"
    "<row r=\"5\"><c t=\"inlineStr\"><is><t xml:space=\"preserve\"> https://e.com/p </t></is></c></row>"
    "</sheetData>";

class SpreadsheetMarkupTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto path = m_folder.path() / "book.xlsx";
        std::ofstream(path, std::ios::binary) << ZipArchiveOf(XlsxParts(kSheet));
        m_table.m_nDataSource = kSpreadsheetLocal;
        m_table.m_strFileName = FromUtf8(path.string());
        m_table.m_bHeaderRow = 1;
        m_table.m_bDetectUrls = 1;
        m_table.m_arrColumns = {u"A", u"B", u"C"};
    }

    // Only the rows, from the body's start or the data's.
    Text Rows(RowForm form) {
        RowList rows;
        ReadRows(RowReader::kSpreadsheetFile, SourceSettingsOf(m_table), rows);
        const Text markup = TableMarkup(m_table, rows, form);
        const std::u16string_view open = form == RowForm::kBodyRows ? u"<tbody>\r\n" : u"_rows\">[\r\n";
        const std::u16string_view close = form == RowForm::kBodyRows ? u"</tbody>" : u"\r\n]</script>";
        const std::size_t start = markup.find(open) + open.size();
        return markup.substr(start, markup.find(close, start) - start);
    }

    TempFolder m_folder;
    CCorvaneExtension m_table;
};

TEST_F(SpreadsheetMarkupTest, BodyRowsHoldEscapedTextInEveryColumn) {
    EXPECT_EQ(Rows(RowForm::kBodyRows),
              u"   <tr>\r\n"
              u"      <td>&lt;b&gt;x&lt;/b&gt;</td>\r\n"
              u"      <td>it&#39;s &quot;q&quot; &amp; co</td>\r\n"
              u"      <td><a href=\"https://e.com/?a=1&amp;b=2\" target=\"_blank\">https://e.com/?a=1&amp;b=2</a></td>\r\n"
              u"   </tr>\r\n"
              u"   <tr>\r\n      <td></td>\r\n      <td></td>\r\n      <td></td>\r\n   </tr>\r\n"
              u"   <tr>\r\n      <td>only A</td>\r\n      <td></td>\r\n      <td></td>\r\n   </tr>\r\n"
              // A link of text, in a row without a character markup reads: to the address in it.
              u"   <tr>\r\n      <td><a href=\"https://e.com/p\" target=\"_blank\">https://e.com/p</a></td>\r\n"
              u"      <td></td>\r\n      <td></td>\r\n   </tr>\r\n");
}

TEST_F(SpreadsheetMarkupTest, DataRowsHoldTheSameText) {
    m_table.m_bDetectUrls = 0;
    EXPECT_EQ(Rows(RowForm::kData),
              u"[\"&lt;b&gt;x&lt;/b&gt;\",\"it&#39;s &quot;q&quot; &amp; co\",\"https://e.com/?a=1&amp;b=2\"],\r\n"
              u"[\"\",\"\",\"\"],\r\n"
              u"[\"only A\",\"\",\"\"],\r\n"
              u"[\"https://e.com/p\",\"\",\"\"]");
}

TEST_F(SpreadsheetMarkupTest, ABadFileShowsItsMessageAndNoRows) {
    std::ofstream(ToUtf8(m_table.m_strFileName), std::ios::binary) << "not a workbook";
    static Text shown;
    const MessageBoxHandler before = SetMessageBoxHandler([](const Text& message, int) { shown = message; });
    EXPECT_EQ(Rows(RowForm::kBodyRows), u"");
    SetMessageBoxHandler(before);
    EXPECT_EQ(shown, u"The spreadsheet file \"" + m_table.m_strFileName +
                         u"\" is not a spreadsheet file: it holds no ZIP archive.");
}

}  // namespace
