// Column filters: what the markup, the script and the style sheet add when they are on,
// and that a table without them publishes exactly what it did before.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "core/extension.h"
#include "core/stored_values.h"

namespace {

using Adjust = std::function<void(CCorvaneExtension&)>;

// The defaulted comparison covers all four outputs, so one EXPECT_EQ shows that nothing differs
// anywhere in what a table publishes.
struct Published {
    std::string html, script, css, start;
    bool operator==(const Published&) const = default;
};

// Each call starts from a fresh table, so no setting carries over between calls. The source and
// the switch are set before adjust runs, so an adjust can still override both, as the "off" runs
// do by clearing the switch. The braced list is evaluated left to right: markup, script, style
// sheet, start of page.
Published Publish(int source, const Adjust& adjust) {
    CCorvaneExtension table;
    table.m_nDataSource = source;
    table.m_bColumnFilters = 1;
    if (adjust) adjust(table);
    return {ToUtf8(table.GetHtml(u"")), ToUtf8(table.GetDocumentReadyScript()), ToUtf8(table.GetCSS()),
            ToUtf8(table.GetStartofPageHTML())};
}

// GoogleTest finds this by argument-dependent lookup and uses it when a comparison fails; without
// it the object would be printed as raw bytes.
void PrintTo(const Published& p, std::ostream* os) { *os << p.html << p.script << p.css << p.start; }

struct OffCase {
    const char* name;
    Adjust adjust;
};

// The adjust function has no readable form, so a case shows itself by name alone.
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

// Both sides get the case's own change, so the column filter switch and the placeholder text are
// all that can differ between them.
TEST_P(ColumnFiltersOffTest, EveryOutputIsTheTableWithoutThem) {
    for (int source : {int(kCsvOnline), int(kMySql), int(kAjaxJson)}) {
        const Adjust adjust = [&](CCorvaneExtension& t) {
            // Only this side has a placeholder text, so the check also shows that the text alone
            // changes no output while the fields are off.
            t.m_strLangColumnFilter = u"Filter";
            GetParam().adjust(t);
        };
        // The switch is cleared after the case's change, so this side has no fields whatever the
        // case does.
        const Adjust without = [&](CCorvaneExtension& t) {
            GetParam().adjust(t);
            t.m_bColumnFilters = 0;
        };
        EXPECT_EQ(Publish(source, adjust), Publish(source, without)) << source;
    }
}

// The case names become the ends of the test names, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ColumnFiltersOffTest, testing::ValuesIn(kOffCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The fourth field decides about searching. Kind has "false" there and gets no field; Price has
// "ture", which is not "false", and still counts as searchable, so the expected script names
// columns 0 and 2. Price also stops after four fields.
const Adjust kThreeColumns = [](CCorvaneExtension& t) {
    t.m_arrColumns = {u"Name|string|true|true|true|1", u"Kind|auto|true|false|true|", u"Price|num|false|ture"};
};

// It begins with the closing tbody tag, so it can stand in for the plain end of a table. There is
// one cell per column, Kind included though it is not searchable, so the cells stay lined up with
// the columns.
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

TEST(ColumnFiltersTest, MarkupEndsInAFooterRowOfEmptyCells) {
    const std::string head =
        "<thead>\r\n   <tr>\r\n      <th>Name</th>\r\n      <th>Kind</th>\r\n      <th>Price</th>\r\n   </tr>\r\n"
        "</thead>\r\n<tbody>\r\n";
    const std::string open =
        "<table class=\"hover order-column row-border stripe nowrap responsive\" id=\"$ID$\" width=\"100%\">\r\n";
    EXPECT_EQ(Publish(kCsvOnline, kThreeColumns).html, open + head + kFooter);
    const std::string mysql = Publish(kMySql, kThreeColumns).html;
    // Only the part from the body on is compared here. If the tag were missing, substr would throw
    // and the test would fail.
    EXPECT_EQ(mysql.substr(mysql.find("<tbody>")),
              "<tbody>\r\n<?php $GLOBALS['foldgrid']['$ID$']->Rows(); ?>\r\n" + kFooter);
}

// As body rows the rows come before it; as data the body is empty and the rows follow
// the table.
TEST(ColumnFiltersTest, LocalTablesEndInTheFooterInBothForms) {
    const std::string end = "</tbody>\r\n</table>\r\n";
    // Each text holds the plain ending plus what stands next to it, so finding it proves that the
    // setting really produced that form.
    const std::pair<int, std::string> forms[] = {
        {kLargeTablesAlwaysRows, "   </tr>\r\n" + end},
        {kLargeTablesAlwaysData, "<tbody>\r\n" + end + "<script type=\"application/json\""},
    };
    for (const auto& [largeTables, around] : forms) {
        CCorvaneExtension table;
        table.m_nDataSource = kCsvLocal;
        table.m_strFileName = FromUtf8(FOLDGRID_FIXTURES "/csv/blank_lines.csv");
        table.m_nLargeTables = largeTables;
        kThreeColumns(table);
        // The markup without the fields comes from the same table before the switch is set, which
        // relies on a new table having them off.
        std::string expected = ToUtf8(table.GetHtml(u""));
        table.m_bColumnFilters = 1;
        const std::string with = ToUtf8(table.GetHtml(u""));
        ASSERT_NE(expected.find(around), std::string::npos) << largeTables;
        // The assertion above guarantees that the ending is found, since both texts contain it;
        // replace would throw on npos.
        expected.replace(expected.find(end), end.size(), kFooter);
        EXPECT_EQ(with, expected) << largeTables;
    }
}

// It starts with the line that closes the DataTable call, because the test puts it in that line's
// place. Each input event cancels the waiting timer, so typing "ab" quickly in a table of 25000
// local records draws once, 200 ms after the last key. The comparison with column.search() saves a
// draw when the text is back to what is already applied.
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
        const Published without = Publish(source, [](CCorvaneExtension& t) {
            kThreeColumns(t);
            t.m_bColumnFilters = 0;
            t.m_bSelectableRows = 1;
        });
        const std::string script = Publish(source, [](CCorvaneExtension& t) {
                                       kThreeColumns(t);
                                       t.m_bSelectableRows = 1;
                                   }).script;
        // The closing line is searched together with the click handler after it, so that no
        // earlier "});" can match.
        const std::size_t end = without.script.find("   });\r\n   $('#$ID$ tbody').on('click'");
        ASSERT_NE(end, std::string::npos);
        // The 8 is the length of "   });\r\n", three blanks, three signs and the line break;
        // kScript brings its own copy of that line.
        EXPECT_EQ(script, without.script.substr(0, end) + kScript + without.script.substr(end + 8)) << source;
    }
}

TEST(ColumnFiltersTest, PlaceholderIsAScriptLiteral) {
    const std::string script = Publish(kAjaxJson, [](CCorvaneExtension& t) {
                                   // One text holds what could end or break the literal: an
                                   // apostrophe, a backslash, a closing script tag, a line break
                                   // and U+2028.
                                   t.m_strLangColumnFilter = u"It's C:\\x </script>\r\nnext\u2028line";
                               }).script;
    // The "<" must be escaped because the HTML parser ends the script at "</script" even inside a
    // string. U+2028 counts as a line end in older JavaScript and would cut the literal.
    EXPECT_NE(script.find("            .attr('placeholder', 'It\\'s C:\\\\x \\x3C/script>\\r\\nnext\\u2028line')\r\n"),
              std::string::npos)
        << script;
    // No columns are set here, so this also shows that a new table has three columns and that all
    // of them are searchable.
    EXPECT_NE(script.find("      table.columns([0, 1, 2]).every(function()\r\n"), std::string::npos);
}

TEST(ColumnFiltersTest, StyleSheetEndsInTheFieldRuleInTheTablesFont) {
    const std::pair<int, std::string> cases[] = {
        {kFontNormal, "   font-weight: normal;\r\n   font-style: normal;\r\n"},
        {kFontBoldItalic, "   font-weight: bold;\r\n   font-style: italic;\r\n"},
    };
    for (const auto& [style, font] : cases) {
        const Adjust adjust = [&](CCorvaneExtension& t) {
            t.m_nFontStyle = style;
            // The header style differs from the table's in both cases, so a rule that took the
            // header's font by mistake would fail.
            t.m_nHeaderFontStyle = kFontItalic;
        };
        const std::string without = Publish(kCsvOnline, [&](CCorvaneExtension& t) {
                                        adjust(t);
                                        t.m_bColumnFilters = 0;
                                    }).css;
        // The whole style sheet is compared, so the rule must come last and leave everything
        // before it unchanged.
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

}  // namespace
