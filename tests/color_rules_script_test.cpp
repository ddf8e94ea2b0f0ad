// The colour-rule tester as the page runs it, under node: each case's rules go through the
// generator's own values into resources/page/color_rules.js, which then meets rows of cells
// as the table shows them; the classes it puts on rows and cells are what the style sheet
// colours.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/extension.h"
#include "output/color_rules.h"
#include "output/comma_sort_types.h"
#include "output/page_program.h"
#include "tests/support/ready_script_run.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_folder.h"

namespace {

struct RuleCase {
    const char* name;
    TextList columns;
    TextList rules;
    std::string rows;  // a JSON array of rows of cells
    std::string classes;  // the lines the run prints
    bool markup = false;  // cells are written into the page, not fetched
    Text decimal = u".";
    Text thousands = u",";
};

void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

const TextList kAmount = {u"Amount|num-fmt|true|true|true|"};

const RuleCase kCases[] = {
    {"TextTestsIgnoreCaseAndBlanksAtTheEnds",
     {u"Status|string"},
     {u"Status|eq|returned|#FF0000||0|cell", u"Status|ne|Returned|||1|cell", u"Status|contains|TURN||#00FF00|0|cell",
      u"Status|begins| re|||1|cell"},
     R"rows([[" Returned "], ["RETURNED"], ["Unreturned"], ["open"]])rows",
     "cell 0.0 = [\"fg-rule-0\",\"fg-rule-2\",\"fg-rule-3\"]\n"
     "cell 1.0 = [\"fg-rule-0\",\"fg-rule-2\",\"fg-rule-3\"]\n"
     "cell 2.0 = [\"fg-rule-1\",\"fg-rule-2\"]\n"
     "cell 3.0 = [\"fg-rule-1\"]"},
    {"EmptyCellsAndCellsOfBlanks",
     {u"Note|string", u"Other|num"},
     {u"Note|empty||#FF0000||0|cell", u"Note|notempty|||#00FF00|0|cell", u"Other|empty|||#0000FF|0|cell"},
     R"rows([[""], ["  "], [" x "], [null, 0], ["a"]])rows",
     "cell 0.0 = [\"fg-rule-0\"]\n"
     "cell 1.0 = [\"fg-rule-0\"]\n"
     "cell 2.0 = [\"fg-rule-1\"]\n"
     "cell 3.0 = [\"fg-rule-0\"]\n"
     "cell 4.0 = [\"fg-rule-1\"]"},
    // "-7" is less than "3"; currency signs, thousands marks and percent signs are left out.
    {"NumbersWithSignsCurrencyAndThousandsMarks",
     kAmount,
     {u"Amount|lt|0|#FF0000||0|cell", u"Amount|ge|1,234.5|||1|cell", u"Amount|eq|3|||1|row"},
     R"rows([["-7"], ["3"], ["+3.00"], ["$1,234.50"], ["€ 1234.49"], ["\u22125"], ["-$2"], ["12 %"], ["n/a"], [""],
         ["1e3"], ["$-0.01"]])rows",
     "cell 0.0 = [\"fg-rule-0\"]\n"
     "row 1 = [\"fg-rule-2\"]\n"
     "row 2 = [\"fg-rule-2\"]\n"
     "cell 3.0 = [\"fg-rule-1\"]\n"
     "cell 5.0 = [\"fg-rule-0\"]\n"
     "cell 6.0 = [\"fg-rule-0\"]\n"
     "cell 11.0 = [\"fg-rule-0\"]"},
    // A table with a decimal comma sorts its numbers and dates by types of its own; a rule
    // reads them as those do ("2,000.51" too, whose point can only be a decimal point).
    {"NumbersAndDatesByTheTablesOwnSortTypes",
     {u"Amount|num-fmt", u"Shipped|date"},
     {u"Amount|between|1.000;2.000,5|#FF0000||0|cell", u"Amount|gt|2.000,5|||1|cell",
      u"Shipped|lt|01.04.2024|||1|row"},
     R"rows([["1.000", "31.03.2024"], ["999,99", "1.4.24"], ["2.000,50", "2024-03-31"], ["2.000,51 €", "n/a"],
             ["2,000.51", ""]])rows",
     "row 0 = [\"fg-rule-2\"]\n"
     "cell 0.0 = [\"fg-rule-0\"]\n"
     "row 2 = [\"fg-rule-2\"]\n"
     "cell 2.0 = [\"fg-rule-0\"]\n"
     "cell 3.0 = [\"fg-rule-1\"]\n"
     "cell 4.0 = [\"fg-rule-1\"]",
     false, u",", u"."},
    // Elsewhere the table's own marks are read.
    {"NumbersByTheTablesOwnMarks",
     kAmount,
     {u"Amount|between|1'000;2'000.5|#FF0000||0|cell", u"Amount|gt|2'000.5|||1|cell"},
     R"rows([["1'000"], ["999.99"], ["2'000.50"], ["2'000.51 CHF"], ["2.000,51"], ["2'000.51"]])rows",
     "cell 0.0 = [\"fg-rule-0\"]\n"
     "cell 2.0 = [\"fg-rule-0\"]\n"
     "cell 5.0 = [\"fg-rule-1\"]",
     false, u".", u"'"},
    // A range's ends may come either way round; both belong to it.
    {"BetweenTakesBothEnds",
     {u"N|num"},
     {u"N|between|5;-5|#FF0000||0|cell"},
     R"rows([["-5"], ["5"], ["5.01"], ["0"], ["x"]])rows",
     "cell 0.0 = [\"fg-rule-0\"]\n"
     "cell 1.0 = [\"fg-rule-0\"]\n"
     "cell 3.0 = [\"fg-rule-0\"]"},
    {"DatesAsTheDateTypeReadsThem",
     {u"Shipped|date"},
     {u"Shipped|lt|2024-03-15|#FF0000||0|cell", u"Shipped|between|2024-03-15;March 20, 2024|||1|cell",
      u"Shipped|eq|2024-03-15|||1|row"},
     R"rows([["2024-03-14 23:59"], ["2024-03-15"], ["03/16/2024"], ["20 Mar 2024"], ["2024-03-21"], ["soon"], [""]])rows",
     "cell 0.0 = [\"fg-rule-0\"]\n"
     "row 1 = [\"fg-rule-2\"]\n"
     "cell 1.0 = [\"fg-rule-1\"]\n"
     "cell 2.0 = [\"fg-rule-1\"]\n"
     "cell 3.0 = [\"fg-rule-1\"]"},
    // An automatic column orders as numbers when both sides are numbers, as dates when both
    // are dates; a text column never orders, and equals compares its text.
    {"AutomaticAndTextColumns",
     {u"A|auto", u"S|string"},
     {u"A|lt|10|#FF0000||0|cell", u"A|gt|2024-01-01|||1|cell", u"S|lt|10|#00FF00||0|cell",
      u"S|eq|5|||1|cell"},
     R"rows([["9", "1"], ["2024-02-01", "5"], ["x", "5.0"], ["11", "05"]])rows",
     "cell 0.0 = [\"fg-rule-0\"]\n"
     "cell 1.0 = [\"fg-rule-1\"]\n"
     "cell 1.1 = [\"fg-rule-3\"]"},
    // Every matching rule marks, in list order (the style sheet makes the first win); a rule
    // of the row marks the row once, however many of its columns match.
    {"RuleOrderCellAndRow",
     {u"Amount|num", u"Status|string", u"Amount|num"},
     {u"*|contains|1|||1|row", u"Amount|lt|0|#FF0000||0|cell", u"Status|eq|late||#FFFF00|0|row",
      u"Amount|lt|5||#00FF00|0|cell", u"Missing|eq|x|#FF0000||0|cell"},
     R"rows([["-1", "late", "1"], ["7", "ok", "-2"], ["7", "ok", "8"]])rows",
     "row 0 = [\"fg-rule-0\",\"fg-rule-2\"]\n"
     "cell 0.0 = [\"fg-rule-1\",\"fg-rule-3\"]\n"
     "cell 0.2 = [\"fg-rule-3\"]\n"
     "cell 1.2 = [\"fg-rule-1\",\"fg-rule-3\"]"},
    // Cells written into the page are markup: a rule reads them as the page shows them.
    {"MarkupCellsByTheirText",
     {u"Link|string", u"Note|string"},
     {u"Link|eq|https://e.test/?a=1&b=2|#FF0000||0|cell", u"Note|eq|<b>bold</b> & co|||1|cell",
      u"Note|begins|bold|#00FF00||0|cell"},
     R"rows([["<a href=\"https://e.test/?a=1&amp;b=2\" target=\"_blank\">https://e.test/?a=1&amp;b=2</a>",
          "&lt;b&gt;bold&lt;/b&gt; &amp; co"], ["x", "<b>bold</b> &#38; co"]])rows",
     "cell 0.0 = [\"fg-rule-0\"]\n"
     "cell 0.1 = [\"fg-rule-1\"]\n"
     "cell 1.1 = [\"fg-rule-2\"]",
     true},
    // What a rule holds is data: quotes, a script end, line separators and markup match as
    // the text they are, and a rule that holds them runs the page no code.
    {"HostileValuesMatchLiterally",
     {u"T|string"},
     {u"T|eq|'\");alert(1);//</script><!--\u2028\u2029<img src=x onerror=alert(1)>|#FF0000||0|cell",
      u"T|contains|</script>|||1|row", u"*|begins|$ID$|||1|cell"},
     R"rows([["'\");alert(1);//</script><!--\u2028\u2029<img src=x onerror=alert(1)>"], ["a </script> b"],
         ["$ID$x"], ["alert(1)"]])rows",
     "row 0 = [\"fg-rule-1\"]\n"
     "cell 0.0 = [\"fg-rule-0\"]\n"
     "row 1 = [\"fg-rule-1\"]\n"
     "cell 2.0 = [\"fg-rule-2\"]"},
};

class ColorRulesScript : public testing::TestWithParam<RuleCase> {};

std::string RunTester(const std::string& script, const std::string& rows) {
    const TempFolder folder;
    std::ofstream(folder.path() / "script.js", std::ios::binary) << script;
    std::ofstream(folder.path() / "rows.json", std::ios::binary) << rows;
    const ProgramResult result = RunProgram({"/usr/bin/env", "node", FOLDGRID_FIXTURES "/run_color_rules.js",
                                             (folder.path() / "script.js").string(),
                                             (folder.path() / "rows.json").string()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    std::string out = result.out;
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

TEST_P(ColorRulesScript, MarksWhatEachRuleMatches) {
    if (!HaveNode()) GTEST_SKIP() << "node is not installed";
    const RuleCase& c = GetParam();
    CCorvaneExtension table;
    table.m_arrColumns = c.columns;
    table.m_arrColorRules = c.rules;
    table.m_strLangDecimal = c.decimal;
    table.m_strLangThousands = c.thousands;
    Text script;
    AppendCommaSortTypes(script, table);
    AppendProgram(script, PageProgram(u"cell_text.js"), {{u"markup", c.markup}}, {});
    AppendProgram(script, PageProgram(u"color_rules.js"), {{u"standalone", true}}, ColorRuleValues(table));
    EXPECT_EQ(RunTester(ToUtf8(script), c.rows), c.classes);
}

INSTANTIATE_TEST_SUITE_P(Cases, ColorRulesScript, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
