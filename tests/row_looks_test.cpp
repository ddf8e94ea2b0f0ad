// Colour rules and grouped rows in the published texts: a table without them publishes
// exactly what it did before; with them, the script's options, the style sheet's rules, the
// MySQL page's order and the rules' values as data.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/extension.h"
#include "core/stored_values.h"

namespace {

using Adjust = std::function<void(CCorvaneExtension&)>;

// The defaulted comparison takes in all five texts, so a stray change in any one of them makes two
// tables unequal.
struct Published {
    std::string html, script, css, header, start;
    bool operator==(const Published&) const = default;
};

// GoogleTest finds this overload through the argument's namespace and uses it in failure messages,
// in place of a dump of the object's bytes.
void PrintTo(const Published& p, std::ostream* os) { *os << p.html << p.script << p.css << p.header << p.start; }

// Amount may be sorted by the visitor and Status may not. Note gives a name alone and takes
// defaults for the rest: the tests below expect its type as '' among the columns and as "auto"
// among the rules' types.
const TextList kColumns = {u"Amount|num-fmt|true|true|true|1", u"Status|string|false|true|true|", u"Note"};

// Each call makes a fresh table, so no setting leaks from one publishing to the next. The
// adjustment runs last and can override anything set before it; nullptr gives the plain table. The
// braces call the getters from left to right, in the order of the fields of Published.
Published Publish(int source, const Adjust& adjust) {
    CCorvaneExtension table;
    table.m_nDataSource = source;
    table.m_strFileName = FromUtf8(FOLDGRID_FIXTURES "/csv/blank_lines.csv");
    table.m_arrColumns = kColumns;
    if (adjust) adjust(table);
    return {ToUtf8(table.GetHtml(u"")), ToUtf8(table.GetDocumentReadyScript()), ToUtf8(table.GetCSS()),
            ToUtf8(table.GetHeaderHtml()), ToUtf8(table.GetStartofPageHTML())};
}

struct OffCase {
    const char* name;
    Adjust adjust;
};

void PrintTo(const OffCase& c, std::ostream* os) { *os << c.name; }

// Rules that cannot apply and a group column that is none: nothing of either is published.
const OffCase kOffCases[] = {
    {"RulesOfAnotherBuild", [](CCorvaneExtension& t) { t.m_arrColorRules = {u"Amount|later|0|#FF0000||0|cell"}; }},
    {"RulesThatChangeNothing", [](CCorvaneExtension& t) { t.m_arrColorRules = {u"Amount|lt|0|||0|cell"}; }},
    {"RulesOfNoColumn", [](CCorvaneExtension& t) { t.m_arrColorRules = {u"amount|lt|0|#FF0000||1|row"}; }},
    {"NoGroupColumn", [](CCorvaneExtension& t) { t.m_nGroupColumn = kNoGroupColumn; t.m_bGroupCount = 0; }},
    {"GroupColumnBeyondTheColumns",
     [](CCorvaneExtension& t) {
         // The three columns are 0 to 2, so 3 is the first place beyond them. The group colour set
         // with it must leave no trace in the style sheet either.
         t.m_nGroupColumn = 3;
         t.m_clrGroupText = 0x000000FF;
     }},
    {"NegativeGroupColumn", [](CCorvaneExtension& t) { t.m_nGroupColumn = -7; }},
};

class RowLooksOff : public testing::TestWithParam<OffCase> {};

TEST_P(RowLooksOff, EveryTextIsTheTableWithoutThem) {
    // The yardstick is the plain table of the same source, published by the same code, so these
    // cases hold no expected text of their own to keep up to date.
    for (int source : {int(kCsvLocal), int(kCsvOnline), int(kMySql), int(kAjaxJson)})
        EXPECT_EQ(Publish(source, GetParam().adjust), Publish(source, nullptr)) << source;
}

INSTANTIATE_TEST_SUITE_P(Cases, RowLooksOff, testing::ValuesIn(kOffCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A function called on the spot: what the script declares between these two lines stays local to
// it and adds no names to the page.
const std::string kOwnScopeOpen = "   (function()\r\n   {\r\n";
const std::string kOwnScopeClose = "   })();\r\n";

// The rules in list order as data, the faulty and the empty left out, each by its place.
TEST(ColorRules, TheScriptGetsEachRuleAsDataAmongTheOptions) {
    // Of places 0 to 3, rule 1 has an unknown test and rule 3 changes nothing, so two are left.
    // They keep their places in their names, fg-rule-0 and fg-rule-2, which are the class names
    // the style sheet uses.
    const Published page = Publish(kCsvLocal, [](CCorvaneExtension& t) {
        // The first value gathers what could break out of a script string: a double quote, the
        // host's "$ID$", a closing script tag and the line separator U+2028. The third rule shows
        // "*" turned into all columns, and "-1;2,5" split at the semicolon into value and high.
        t.m_arrColorRules = {u"Status|eq|a'\"$ID$</script>\u2028x|#FF0000||0|row", u"Amount|nope|0|#FF0000||0|cell",
                             u"*|between|-1;2,5|||1|cell", u"Amount|lt|0|||0|cell"};
        t.m_strLangDecimal = u"<";
        t.m_strLangThousands = u"'";
    });
    const std::string& script = page.script;
    EXPECT_EQ(script.substr(0, kOwnScopeOpen.size()), kOwnScopeOpen);
    EXPECT_EQ(script.substr(script.size() - kOwnScopeClose.size()), kOwnScopeClose);
    const std::string data =
        "      })([{ \"columns\": [1], \"test\": \"eq\", \"value\": \"a'\\\"\\u0024ID$\\u003c/script>\\u2028x\", "
        "\"high\": \"\", \"row\": true, \"name\": \"fg-rule-0\" },\r\n"
        "         { \"columns\": [0, 1, 2], \"test\": \"between\", \"value\": \"-1\", \"high\": \"2,5\", \"row\": false, "
        "\"name\": \"fg-rule-2\" }],\r\n"
        "         [[\"num-fmt\", null], [\"string\", null], [\"auto\", null]], \"\\u003c\", \"'\"),\r\n"
        "      info: true,\r\n";
    EXPECT_NE(script.find(data), std::string::npos) << script;
    // A missing text gives npos, which is greater than any place, so without the check above this
    // one would pass when the data is absent.
    EXPECT_LT(script.find("      rowCallback: (function(rules, types, decimal, thousands)\r\n"), script.find(data));
    // Written into the page, the cells are markup, which the rules read as text.
    EXPECT_NE(script.find("   var cellReader = document.createElement('template');\r\n"), std::string::npos);
    EXPECT_EQ(script.find("rowGroup"), std::string::npos);
}

// A table with a decimal comma sorts by types of its own, registered before the table is
// made; the tester reads those columns as the types do, under the same names.
TEST(ColorRules, ColumnsOfTheTablesOwnSortTypesNameThem) {
    // With the comma only the num-fmt column gets a type of its own; the other two stay null. The
    // type's name carries "$ID$", which the host fills in, so it belongs to this one table.
    const std::string script = Publish(kCsvLocal, [](CCorvaneExtension& t) {
                                   t.m_arrColorRules = {u"Amount|gt|1.000,5|||1|cell"};
                                   t.m_strLangDecimal = u",";
                               }).script;
    const std::size_t types = script.find("[[\"num-fmt\", 'comma-num-$ID$'], [\"string\", null], [\"auto\", null]]");
    ASSERT_NE(types, std::string::npos) << script;
    EXPECT_LT(script.find("order['comma-num-$ID$' + '-pre'] = number;"), script.find("rowCallback"));
}

TEST(ColorRules, FetchedCellsAreTextAlready) {
    for (int source : {int(kCsvOnline), int(kAjaxJson)}) {
        const std::string script =
            Publish(source, [](CCorvaneExtension& t) { t.m_arrColorRules = {u"Note|empty||#FF0000||0|cell"}; }).script;
        EXPECT_NE(script.find("   function cellText(value)\r\n"), std::string::npos) << source;
        EXPECT_EQ(script.find("cellReader"), std::string::npos) << source;
        // The scope opens at the very start, and the search from place 1 shows that it is not
        // opened a second time further on.
        EXPECT_EQ(script.find(kOwnScopeOpen), 0u) << source;
        EXPECT_EQ(script.find(kOwnScopeOpen, 1), std::string::npos) << source;
    }
}

// The last rule first, so that the first that matches wins each property; a row's rule
// colours its cells, over the sorted column's.
TEST(ColorRules, TheStyleSheetEndsWithOneRulePerColourRuleLastFirst) {
    // Rule 1 sets neither colour nor bold and so gets no style rule. Rule 2 writes its text colour
    // as a COLORREF, which holds red in the lowest byte: 0x000080FF is red FF, green 80, blue 00,
    // hence #FF8000.
    const std::string css = Publish(kAjaxJson, [](CCorvaneExtension& t) {
                                t.m_arrColorRules = {u"Amount|lt|0|#FF0000||0|cell",
                                                     u"Status|eq|x|||0|cell",
                                                     u"*|notempty||0x000080FF|#00FF00|1|row",
                                                     u"Note|begins|a|||1|cell"};
                            }).css;
    // The selectors weigh the same and every declaration is important, so the later one wins. An
    // Amount cell that matches rules 0 and 2 takes its red text from rule 0, written last, and its
    // background and bold from rule 2.
    const std::string tail =
        "#$ID$ tbody tr > .fg-rule-3\r\n"
        "{\r\n"
        "   font-weight: bold !important;\r\n"
        "}\r\n"
        "#$ID$ tbody tr.fg-rule-2 > *\r\n"
        "{\r\n"
        "   color: #FF8000 !important;\r\n"
        "   background-color: #00FF00 !important;\r\n"
        "   font-weight: bold !important;\r\n"
        "}\r\n"
        "#$ID$ tbody tr > .fg-rule-0\r\n"
        "{\r\n"
        "   color: #FF0000 !important;\r\n"
        "}\r\n";
    // Stops the test before the subtractions below could wrap round on a sheet shorter than the
    // tail.
    ASSERT_GT(css.size(), tail.size());
    EXPECT_EQ(css.substr(css.size() - tail.size()), tail);
    EXPECT_EQ(css.substr(0, css.size() - tail.size()), Publish(kAjaxJson, nullptr).css);
}

TEST(RowGroups, TheTableIsOrderedByTheGroupColumnFirstAndHeadsEachGroup) {
    // Column 1 is Status, which the visitor may not sort by.
    const Published page = Publish(kMySql, [](CCorvaneExtension& t) { t.m_nGroupColumn = 1; });
    const std::string& script = page.script;
    // In DataTables the "pre" order is put in front of whatever order the visitor picks, so the
    // rows of a group stay together however the table is sorted.
    const std::string options =
        "      orderFixed: { pre: [[1, 'asc']] },\r\n"
        "      rowGroup: (function(column)\r\n";
    EXPECT_NE(script.find("      columnDefs: [{ responsivePriority: 1, targets: 0}],\r\n" + options), std::string::npos)
        << script;
    // The group column reaches the function as its argument, and the options that follow are the
    // usual ones.
    EXPECT_NE(script.find("      })(1),\r\n      info: true,\r\n"), std::string::npos);
    EXPECT_NE(script.find("fnFormatNumber(countOf("), std::string::npos);
    EXPECT_EQ(script.find("order: []"), std::string::npos);
    // The group column stays closed to the visitor: orderable: false stops clicks on its heading,
    // but not the fixed order.
    EXPECT_NE(script.find("{ type: 'string', orderable: false, "), std::string::npos);
    EXPECT_NE(script.find("      ordering: true,\r\n"), std::string::npos);
    EXPECT_EQ(script.find("rowCallback"), std::string::npos);
    EXPECT_EQ(script.substr(0, kOwnScopeOpen.size()), kOwnScopeOpen);

    // The page's server orders by the group column first as well.
    EXPECT_NE(page.start.find("   private $groupColumn = 1;\r\n"), std::string::npos);
    EXPECT_NE(page.start.find("      $order = $this->GroupFirst($order, $fieldCount);\r\n"), std::string::npos);
    EXPECT_EQ(Publish(kMySql, nullptr).start.find("GroupFirst"), std::string::npos);

    // Without the count the heading is the group's text alone, and the counting code is left out
    // of the script altogether.
    const Published uncounted = Publish(kCsvOnline, [](CCorvaneExtension& t) {
        t.m_nGroupColumn = 0;
        t.m_bGroupCount = 0;
    });
    EXPECT_EQ(uncounted.script.find("countOf"), std::string::npos);
    EXPECT_NE(uncounted.script.find("               var heading = cellText(group);\r\n"
                                    "               return document.createTextNode(heading);\r\n"),
              std::string::npos);
}

// With ordering off the visitor cannot sort, and the rows keep their own order in each group.
TEST(RowGroups, WithOrderingOffOnlyTheGroupColumnOrders) {
    // DataTables sorts nothing at all when its ordering is off, the fixed order included. The
    // script therefore keeps ordering: true and closes every column to the visitor instead;
    // Amount, open in kColumns, turns to orderable: false.
    const std::string script = Publish(kCsvLocal, [](CCorvaneExtension& t) {
                                   t.m_nGroupColumn = 0;
                                   t.m_bOrdering = 0;
                               }).script;
    EXPECT_NE(script.find("      columns: [{ type: 'num-fmt', orderable: false, searchable: true, visible: true},\r\n"
                          "                { type: 'string', orderable: false, searchable: true, visible: true},\r\n"
                          "                { type: '', orderable: false, searchable: true, visible: true}],\r\n"),
              std::string::npos)
        << script;
    // The empty order is needed because DataTables otherwise starts with the first column
    // ascending, which would sort the rows within the groups of any other group column.
    EXPECT_NE(script.find("      order: [],\r\n      orderFixed: { pre: [[0, 'asc']] },\r\n"), std::string::npos);
    EXPECT_NE(script.find("      ordering: true,\r\n"), std::string::npos);
}

TEST(RowGroups, TheHeadingTakesTheHeaderLookOrItsOwnColours) {
    const std::string rule = "#$ID$ tbody tr.dtrg-group > th\r\n{\r\n";
    // A default text colour falls back to the header's, while a default background writes no line.
    // The third case sets the background to 0, which is black and a colour like any other, not the
    // default.
    const struct {
        COLORREF text, background;
        int headerStyle;
        std::string declarations;
    } cases[] = {
        {kDefaultColor, kDefaultColor, kFontBold,
         "   color: #123456;\r\n   font-weight: bold;\r\n   font-style: normal;\r\n"},
        {0x000000FF, 0x00E0E0E0, kFontItalic,
         "   color: #FF0000;\r\n   background-color: #E0E0E0;\r\n   font-weight: normal;\r\n   font-style: italic;\r\n"},
        {kDefaultColor, 0x00000000, kFontBoldItalic,
         "   color: #123456;\r\n   background-color: #000000;\r\n   font-weight: bold;\r\n   font-style: italic;\r\n"},
    };
    for (const auto& c : cases) {
        const std::string css = Publish(kCsvOnline, [&](CCorvaneExtension& t) {
                                    t.m_nGroupColumn = 2;
                                    // A COLORREF with three different bytes, red 12, green 34 and
                                    // blue 56, expected as #123456; a swap of red and blue would
                                    // show.
                                    t.m_clrHeaderText = 0x00563412;
                                    t.m_clrGroupText = c.text;
                                    t.m_clrGroupBackground = c.background;
                                    t.m_nHeaderFontStyle = c.headerStyle;
                                }).css;
        // The same header settings without a group column. The equality below then proves that
        // grouping adds this one rule at the end of the sheet and alters nothing before it.
        const std::string plain = Publish(kCsvOnline, [&](CCorvaneExtension& t) {
                                      t.m_clrHeaderText = 0x00563412;
                                      t.m_nHeaderFontStyle = c.headerStyle;
                                  }).css;
        EXPECT_EQ(css, plain + rule + c.declarations + "}\r\n") << c.declarations;
    }
}

}  // namespace
