// Column filters: what the markup, the script and the style sheet add when they are on,
// and that a table without them publishes exactly what it did before.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "core/extension.h"
#include "core/stored_values.h"
#include "output/column_filters.h"

namespace {

using Adjust = std::function<void(CCorvaneExtension&)>;

// The four published texts of one table as UTF-8. The defaulted comparison takes in each member,
// so a single EXPECT_EQ between two publishes covers markup, script, style sheet and start of page
// together.
struct Published {
    std::string html, script, css, start;
    bool operator==(const Published&) const = default;
};

// Builds a new table on each call, so no setting carries over from one publish to the next.
// Filters are switched on before adjust runs, which lets a test switch them off again or change
// whatever else it needs.
Published Publish(int source, const Adjust& adjust) {
    CCorvaneExtension table;
    table.m_nDataSource = source;
    table.m_bColumnFilters = 1;
    // Calling an empty std::function throws std::bad_function_call, so an empty adjust is skipped
    // and the table keeps its defaults.
    if (adjust) adjust(table);
    // A braced list is evaluated from left to right, so the markup is made first, then the script,
    // the style sheet and the start of the page.
    return {ToUtf8(table.GetHtml(u"")), ToUtf8(table.GetDocumentReadyScript()), ToUtf8(table.GetCSS()),
            ToUtf8(table.GetStartofPageHTML())};
}

// GoogleTest finds this overload by the argument's type and uses it in failure messages. The four
// texts are joined without marks between them, so a message does not tell where one ends and the
// next begins.
void PrintTo(const Published& p, std::ostream* os) { *os << p.html << p.script << p.css << p.start; }

// One way for a table to end up without filter fields. The name becomes part of the test's name,
// so it has to be unique and made of letters, digits or underscores.
struct OffCase {
    const char* name;
    Adjust adjust;
};

// A std::function has no readable form, so the case is shown by its name alone.
void PrintTo(const OffCase& c, std::ostream* os) { *os << c.name; }

// Without searching the plug-in searches no column, so the fields would do nothing.
const OffCase kOffCases[] = {
    {"SwitchedOff", [](CCorvaneExtension& t) { t.m_bColumnFilters = 0; }},
    {"SearchingOff", [](CCorvaneExtension& t) { t.m_bSearching = 0; }},
    {"NoSearchableColumn",
     [](CCorvaneExtension& t) { t.m_arrColumns = {u"A|auto|true|false", u"B|num|true|false|true|1"}; }},
    {"NoColumns", [](CCorvaneExtension& t) { t.m_arrColumns.clear(); }},
};

class ColumnFiltersOffTest : public testing::TestWithParam<OffCase> {};

// Publishes the same off case twice, once with the filter switch as the case leaves it and once
// with the switch forced to 0, and expects equal texts. In SwitchedOff both sides have the switch
// at 0, so there the comparison is about the placeholder text alone.
TEST_P(ColumnFiltersOffTest, EveryOutputIsTheTableWithoutThem) {
    for (int source : {int(kCsvOnline), int(kMySql), int(kAjaxJson)}) {
        // The placeholder text is set on this side only, so if it reached an output although no
        // field is shown, the two publishes would differ.
        const Adjust adjust = [&](CCorvaneExtension& t) {
            t.m_strLangColumnFilter = u"Filter";
            GetParam().adjust(t);
        };
        // The switch is cleared after the case has run, so the case cannot turn it on again.
        const Adjust without = [&](CCorvaneExtension& t) {
            GetParam().adjust(t);
            t.m_bColumnFilters = 0;
        };
        EXPECT_EQ(Publish(source, adjust), Publish(source, without)) << source;
    }
}

// The generator names each test after its case, so a failure reads as NoColumns rather than as a
// number.
INSTANTIATE_TEST_SUITE_P(Cases, ColumnFiltersOffTest, testing::ValuesIn(kOffCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Name is searchable, Kind is not, and Price has the word "ture" in that place and no fields after
// it. kScript expects the columns 0 and 2, so a word other than "false" there still leaves a
// column searchable.
const Adjust kThreeColumns = [](CCorvaneExtension& t) {
    t.m_arrColumns = {u"Name|string|true|true|true|1", u"Kind|auto|true|false|true|", u"Price|num|false|ture"};
};

// One cell for each of the three columns, with one for Kind too although it gets no field, so that
// a footer cell keeps the position of its column. The text starts at the closing tbody tag and
// runs to the end of the table, so it can be appended to an open body or replace a plain table
// end.
const std::string kFooter =
    "</tbody>\r\n"
    "<tfoot>\r\n"
    "   <tr>\r\n"
    "      <th></th>\r\n"
    "      <th></th>\r\n"
    "      <th></th>\r\n"
    "   </tr>\r\n"
    "</tfoot>\r\n"
    "</table>\r\n";

// Compares the whole markup for the online CSV table, whose body is empty: head stops after the
// opening tbody tag and kFooter goes on with the closing one.
TEST(ColumnFiltersTest, MarkupEndsInAFooterRowOfEmptyCells) {
    const std::string head =
        "<thead>\r\n   <tr>\r\n      <th>Name</th>\r\n      <th>Kind</th>\r\n      <th>Price</th>\r\n   </tr>\r\n"
        "</thead>\r\n<tbody>\r\n";
    const std::string open =
        "<table class=\"hover order-column row-border stripe nowrap responsive\" id=\"$ID$\" width=\"100%\">\r\n";
    EXPECT_EQ(Publish(kCsvOnline, kThreeColumns).html, open + head + kFooter);
    // In a MySQL table the body holds the PHP call that writes the rows. The comparison starts at
    // the tbody tag, so the footer has to follow that call directly and end the markup.
    const std::string mysql = Publish(kMySql, kThreeColumns).html;
    EXPECT_EQ(mysql.substr(mysql.find("<tbody>")),
              "<tbody>\r\n<?php $GLOBALS['foldgrid']['$ID$']->Rows(); ?>\r\n" + kFooter);
}

// As body rows the rows come before it; as data the body is empty and the rows follow
// the table.
TEST(ColumnFiltersTest, LocalTablesEndInTheFooterInBothForms) {
    // How the table ends without filters. The test swaps this piece for kFooter to get the
    // expected markup.
    const std::string end = "</tbody>\r\n</table>\r\n";
    // Each form is paired with text that must surround the table's end. A closing row before it
    // shows that the rows were written into the body; an empty body before it and a JSON script
    // after it show that they were written as data.
    const std::pair<int, std::string> forms[] = {
        {kLargeTablesAlwaysRows, "   </tr>\r\n" + end},
        {kLargeTablesAlwaysData, "<tbody>\r\n" + end + "<script type=\"application/json\""},
    };
    // One table object is published twice and nothing but the filter switch changes in between, so
    // the footer must be the whole difference.
    for (const auto& [largeTables, around] : forms) {
        CCorvaneExtension table;
        table.m_nDataSource = kCsvLocal;
        table.m_strFileName = FromUtf8(FOLDGRID_FIXTURES "/csv/blank_lines.csv");
        table.m_nLargeTables = largeTables;
        kThreeColumns(table);
        std::string expected = ToUtf8(table.GetHtml(u""));
        table.m_bColumnFilters = 1;
        const std::string with = ToUtf8(table.GetHtml(u""));
        // Proves that the wanted form was really produced. Both texts contain the table's end, so
        // once this holds the find below succeeds; with npos, replace would throw
        // std::out_of_range.
        ASSERT_NE(expected.find(around), std::string::npos) << largeTables;
        expected.replace(expected.find(end), end.size(), kFooter);
        EXPECT_EQ(with, expected) << largeTables;
    }
}

// Starts with the line that closes the call making the table, because the test below puts this
// text in place of that line. Each keystroke restarts the timer, and the search runs after 400 ms
// when a server does the work, 200 ms above 20000 records and 0 otherwise. A value equal to the
// current search is not drawn again.
const std::string kScript =
    "   });\r\n"
    "   (function(table)\r\n"
    "   {\r\n"
    "      function pause()\r\n"
    "      {\r\n"
    "         var info = table.page.info();\r\n"
    "         return info.serverSide ? 400 : info.recordsTotal > 20000 ? 200 : 0;\r\n"
    "      }\r\n"
    "      table.columns([0, 2]).every(function()\r\n"
    "      {\r\n"
    "         var column = this;\r\n"
    "         var timer = null;\r\n"
    "         $('<input type=\"search\">')\r\n"
    "            .attr('placeholder', 'Search')\r\n"
    "            .attr('aria-label', $(column.header()).text())\r\n"
    "            .val(column.search())\r\n"
    "            .on('input', function()\r\n"
    "            {\r\n"
    "               var value = this.value;\r\n"
    "               clearTimeout(timer);\r\n"
    "               timer = setTimeout(function()\r\n"
    "               {\r\n"
    "                  if (column.search() !== value) column.search(value).draw();\r\n"
    "               }, pause());\r\n"
    "            })\r\n"
    "            .appendTo(column.footer());\r\n"
    "      });\r\n"
    "   })($('#$ID$').DataTable());\r\n";

// After the table is made and before the handler of selectable rows.
TEST(ColumnFiltersTest, ScriptFillsTheSearchableColumnsFooterCells) {
    for (int source : {int(kCsvOnline), int(kMySql), int(kAjaxJson)}) {
        // Selectable rows are on in both publishes, since their click handler marks the place
        // where the filter code has to be inserted.
        const Published without = Publish(source, [](CCorvaneExtension& t) {
            kThreeColumns(t);
            t.m_bColumnFilters = 0;
            t.m_bSelectableRows = 1;
        });
        const std::string script = Publish(source, [](CCorvaneExtension& t) {
                                       kThreeColumns(t);
                                       t.m_bSelectableRows = 1;
                                   }).script;
        // Finds the end of the call that makes the table, directly followed by the click handler.
        // Without that pair there is no place to insert at, so the test stops.
        const std::size_t end = without.script.find("   });\r\n   $('#$ID$ tbody').on('click'");
        ASSERT_NE(end, std::string::npos);
        // The 8 skipped characters are the closing line: three blanks, "});" and the line break's
        // two. kScript brings that line along, so without the skip it would be expected twice.
        EXPECT_EQ(script, without.script.substr(0, end) + kScript + without.script.substr(end + 8)) << source;
    }
}

// Takes one text through each escape a quoted script string needs. The apostrophe and the
// backslash get a backslash, "<" becomes \x3C so that "</script>" cannot end the script element,
// and the line breaks and U+2028, which older JavaScript engines take for a line end, become
// escapes.
TEST(ColumnFiltersTest, PlaceholderIsAScriptLiteral) {
    const std::string script = Publish(kAjaxJson, [](CCorvaneExtension& t) {
                                   t.m_strLangColumnFilter = u"It's C:\\x </script>\r\nnext\u2028line";
                               }).script;
    EXPECT_NE(script.find("            .attr('placeholder', 'It\\'s C:\\\\x \\x3C/script>\\r\\nnext\\u2028line')\r\n"),
              std::string::npos)
        << script;
    // No columns are set here, so the indexes are those of a new table's own three columns.
    EXPECT_NE(script.find("      table.columns([0, 1, 2]).every(function()\r\n"), std::string::npos);
}

// The added rule must be the last thing in the style sheet, and its weight and style must follow
// the table's font.
TEST(ColumnFiltersTest, StyleSheetEndsInTheFieldRuleInTheTablesFont) {
    const std::pair<int, std::string> cases[] = {
        {kFontNormal, "   font-weight: normal;\r\n   font-style: normal;\r\n"},
        {kFontBoldItalic, "   font-weight: bold;\r\n   font-style: italic;\r\n"},
    };
    for (const auto& [style, font] : cases) {
        // The header's font is made italic in both cases. With a normal table font the expected
        // style is normal, so a rule that took the header's font by mistake would fail there.
        const Adjust adjust = [&](CCorvaneExtension& t) {
            t.m_nFontStyle = style;
            t.m_nHeaderFontStyle = kFontItalic;
        };
        const std::string without = Publish(kCsvOnline, [&](CCorvaneExtension& t) {
                                        adjust(t);
                                        t.m_bColumnFilters = 0;
                                    }).css;
        EXPECT_EQ(Publish(kCsvOnline, adjust).css, without +
                                                       "#$ID$ tfoot input\r\n"
                                                       "{\r\n"
                                                       "   width: 100%;\r\n"
                                                       "   box-sizing: border-box;\r\n"
                                                       "   font-family: inherit;\r\n"
                                                       "   font-size: inherit;\r\n" +
                                                       font + "}\r\n");
    }
}

// ---- the filters of this build: lists, ranges and the row under the titles ---------------

// A number, a text of few values, an amount, a date, a text that may not be searched and one
// whose range its type does not allow.
const Adjust kKinds = [](CCorvaneExtension& t) {
    // The filter kind is the seventh field, so a column without a priority keeps an empty sixth
    // one, as in "true||range". By index the kinds shown are range, list, range, range, text,
    // text: Note falls back because it is not searchable, Name because its type is auto.
    t.m_arrColumns = {u"Id|num|true|true|true|1|range", u"State|string|true|true|true|2|list",
                      u"Amount|num-fmt|true|true|true||range", u"Day|date|true|true|true||range",
                      u"Note|string|true|false|true||list", u"Name|auto|true|true|true||range"};
};

const Adjust kUnderTitles = [](CCorvaneExtension& t) { t.m_nColumnFilterPlace = kColumnFilterPlaceHeader; };

// Runs a and then b, so b wins where both set the same member. Both are captured by value, because
// callers pass temporaries that are gone by the time the returned function runs.
Adjust Both(const Adjust& a, const Adjust& b) {
    return [=](CCorvaneExtension& t) {
        a(t);
        b(t);
    };
}

bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A filter kind that does not fit falls back to the plain text field. That happens to a range on
// string or auto, to a list on a column that is not searchable, and to an unknown word such as
// "slider"; a list on an auto column stays a list.
TEST(FilterKinds, ARangeIsForNumbersAndDatesAndOnlyASearchableColumnHasAFilter) {
    const struct {
        const char16_t* column;
        ColumnFilterKind shown;
    } cases[] = {
        {u"A|num|true|true|true||range", ColumnFilterKind::kRange},
        {u"A|num-fmt|true|true|true||range", ColumnFilterKind::kRange},
        {u"A|date|true|true|true||range", ColumnFilterKind::kRange},
        {u"A|string|true|true|true||range", ColumnFilterKind::kText},
        {u"A|auto|true|true|true||range", ColumnFilterKind::kText},
        {u"A|auto|true|true|true||list", ColumnFilterKind::kList},
        {u"A|num|true|false|true||list", ColumnFilterKind::kText},
        {u"A|num|true|true|true||slider", ColumnFilterKind::kText},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FilterKindShown(ColumnDefinition::Parse(c.column)), c.shown) << ToUtf8(c.column);
}

// The row of empty cells under the titles takes the footer's place.
TEST(FilterKinds, UnderTheTitlesTheHeaderHasASecondRowAndTheTableNoFooter) {
    // The comparison runs from the thead tag to the end of the markup, so it also proves that no
    // tfoot follows the body. The second row has a cell for each column, including Kind, which
    // gets no field.
    const std::string html = Publish(kCsvOnline, Both(kThreeColumns, kUnderTitles)).html;
    EXPECT_EQ(html.substr(html.find("<thead>")),
              "<thead>\r\n   <tr>\r\n      <th>Name</th>\r\n      <th>Kind</th>\r\n      <th>Price</th>\r\n   </tr>\r\n"
              "   <tr class=\"column-filters\">\r\n      <td></td>\r\n      <td></td>\r\n      <td></td>\r\n   </tr>\r\n"
              "</thead>\r\n<tbody>\r\n</tbody>\r\n</table>\r\n");
    // Lists and ranges in the footer keep the footer.
    EXPECT_TRUE(Holds(Publish(kCsvOnline, kKinds).html, "</tbody>\r\n<tfoot>\r\n"));
}

// The values each page's filters are written with.
TEST(FilterKinds, TheScriptIsGivenEachColumnsKindAndComparisonAndTheTexts) {
    // The texts hold an apostrophe and a closing script tag, so this checks their escaping as well
    // as their place in the script.
    const std::string script = Publish(kCsvLocal, Both(kKinds, [](CCorvaneExtension& t) {
                                           t.m_strLangFilterAll = u"(alle)";
                                           t.m_strLangFilterFrom = u"von '";
                                           t.m_strLangFilterTo = u"</script>";
                                           t.m_strLangDecimal = u",";
                                           t.m_strLangThousands = u".";
                                       })).script;
    // The two arrays have an entry for each of the six columns and are read by column index, so
    // Note keeps its place at index 4. The list given to table.columns leaves 4 out, since Note
    // gets no field.
    for (const char* line : {
             "      var kinds = ['range', 'list', 'range', 'range', 'text', 'text'];\r\n",
             "      var compared = ['number', 'text', 'number', 'date', 'text', 'text'];\r\n",
             "      var texts = { all: '(alle)', from: 'von \\'', to: '\\x3C/script>' };\r\n",
             "      var decimal = ',' || '.', thousands = '.';\r\n",
             "      table.columns([0, 1, 2, 3, 5]).every(function()\r\n",
             "            .each(function() { field = $(this); })\r\n",
             "         placeField(column, field);\r\n",
         })
        EXPECT_TRUE(Holds(script, line)) << line;
    // A local table's cells are markup, read for their text; the footer holds the fields.
    EXPECT_TRUE(Holds(script, "      var reader = document.implementation.createHTMLDocument('').createElement('div');\r\n"));
    EXPECT_TRUE(Holds(script, "         return column.footer();\r\n"));
    // The header's cells are looked up only for the row under the titles, so this name must not
    // occur while the fields are in the footer.
    EXPECT_FALSE(Holds(script, "aoHeader"));
    // Neither a table that holds its rows nor its options need the requests' kinds.
    EXPECT_FALSE(Holds(script, "preXhr"));
    EXPECT_FALSE(Holds(script, "orderCellsTop"));
}

TEST(FilterKinds, FetchedCellsAreTextAndTheRowUnderTheTitlesFollowsTheFoldedColumns) {
    // The same columns with fetched rows and the fields under the titles: each check on the cells'
    // reader and on the fields' place turns out the other way round from the test above.
    const std::string script = Publish(kCsvOnline, Both(kKinds, kUnderTitles)).script;
    EXPECT_FALSE(Holds(script, "createHTMLDocument"));
    // Index 1 is the second header row, the one with the empty cells.
    EXPECT_TRUE(Holds(script, "         return settings.aoHeader[1][column.index()].cell;\r\n"));
    EXPECT_TRUE(Holds(script, "      table.on('responsive-resize', function(e, dt, shown)\r\n"));
    // The titles sort; a click in the row under them never does.
    EXPECT_TRUE(Holds(script, "      orderCellsTop: true,\r\n"));
}

// Names the columns 0 to 3 only, since Note and Name are shown as text fields and need nothing
// special. A column's kind is sent along only while its search holds a value. The lists' values
// are asked for in the first draw alone: here data.lists is "1", the index of State.
const std::string kRequests =
    "   $('#$ID$').on('preXhr.dt', function(e, settings, data)\r\n"
    "   {\r\n"
    "      var kinds = { 0: 'range', 1: 'list', 2: 'range', 3: 'range' };\r\n"
    "      var asText = $(this).data('filterAsText') || {};\r\n"
    "      var lists = [];\r\n"
    "      for (var index in kinds)\r\n"
    "      {\r\n"
    "         var column = data.columns && data.columns[index];\r\n"
    "         if (!column || asText[index]) continue;\r\n"
    "         if (kinds[index] === 'list') lists.push(index);\r\n"
    "         if (column.search && column.search.value !== '') column.search.kind = kinds[index];\r\n"
    "      }\r\n"
    "      if (data.draw === 1 && lists.length) data.lists = lists.join(',');\r\n"
    "   });\r\n";

// A server's requests name the lists and ranges from the first, which the table sends while
// it is made: so the handler comes before it.
TEST(FilterKinds, AServersRequestsNameTheKindsFromTheFirst) {
    for (int source : {int(kAjaxJson), int(kMySql)}) {
        const std::string script = Publish(source, kKinds).script;
        const std::size_t at = script.find(kRequests);
        ASSERT_NE(at, std::string::npos) << source << "\n" << script;
        // A handler bound after the table is made would miss the first request, and that is the
        // one that asks for the lists' values.
        EXPECT_LT(at, script.find("   $('#$ID$').DataTable(\r\n")) << source;
    }
    // These sources send no request that would have to name the kinds.
    for (int source : {int(kCsvLocal), int(kCsvOnline), int(kAccessLocal)})
        EXPECT_FALSE(Holds(Publish(source, kKinds).script, "preXhr")) << source;
    // Without lists and ranges a server is asked as before.
    EXPECT_FALSE(Holds(Publish(kAjaxJson, Both(kThreeColumns, kUnderTitles)).script, "preXhr"));
}

TEST(FilterKinds, TheMySqlPagesObjectKnowsTheListsRangesAndDecimalMark) {
    // The page's arrays use the same column indexes as the script: State at 1 is the list, Id and
    // Amount at 0 and 2 are number ranges, Day at 3 is a date range.
    const std::string start = Publish(kMySql, Both(kKinds, [](CCorvaneExtension& t) { t.m_strLangDecimal = u","; })).start;
    for (const char* line : {"   const MOST_LIST_VALUES = 500;\r\n", "   private $lists = array(1);\r\n",
                             "   private $ranges = array(0 => 'number', 2 => 'number', 3 => 'date');\r\n",
                             "   private $decimal = ',';\r\n", "   private function Lists($asked, array $source)\r\n",
                             "            $tests[] = $names[$column] . ' = ?';\r\n"})
        EXPECT_TRUE(Holds(start, line)) << line;
    // The search fields alone, under the titles or not, ask the database as before.
    for (const Adjust& plain : {kThreeColumns, Both(kThreeColumns, kUnderTitles)}) {
        const std::string before = Publish(kMySql, plain).start;
        EXPECT_FALSE(Holds(before, "MOST_LIST_VALUES"));
        // The search is case-sensitive, so the column title "Kind" would not count as a match.
        EXPECT_FALSE(Holds(before, "kind"));
        // Makes sure that the page's object was published at all; the two checks before it would
        // also pass on an empty text.
        EXPECT_TRUE(Holds(before, "ColumnConditions"));
    }
}

// A table without lists, ranges or the row under the titles publishes its search fields as
// it did; a table without filters publishes nothing of them, whatever their settings say.
TEST(FilterKinds, TheSettingsOfTheKindsChangeNothingWithoutThem) {
    // Texts that belong to lists and ranges alone, so a table with plain search fields must not
    // show them.
    const Adjust texts = [](CCorvaneExtension& t) {
        t.m_strLangFilterAll = u"x";
        t.m_strLangFilterFrom = u"y";
        t.m_strLangFilterTo = u"z";
    };
    for (int source : {int(kCsvOnline), int(kMySql), int(kAjaxJson)}) {
        EXPECT_EQ(Publish(source, Both(kThreeColumns, texts)), Publish(source, kThreeColumns)) << source;
        const Adjust off = [](CCorvaneExtension& t) { t.m_bColumnFilters = 0; };
        // Both runs its second argument last, so off clears the switch after the kinds and the
        // place are set. What is left to differ is the place under the titles, and it must have no
        // effect.
        EXPECT_EQ(Publish(source, Both(Both(kKinds, kUnderTitles), off)), Publish(source, Both(kKinds, off))) << source;
    }
}

}  // namespace
