/*
 * Checks the CSS text that GetCSS builds from a table's settings, with its $ID$ placeholders and
 * CRLF line ends. Css sets up a fresh table, applies a small adjusting function and returns the
 * sheet as UTF-8. The sheet for default settings is compared whole; the other tests change a few
 * settings and look at parts, with RuleCount counting the rules and Block cutting out the
 * declarations under given selector lines. Many variations are rows of kRuleCases, run by one
 * parameterised test. Separate tests cover the filter fields, the floating header, the phone
 * layout and the escaping of the font name.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/extension.h"
#include "core/stored_values.h"

namespace {

using Adjust = std::function<void(CCorvaneExtension&)>;

// A new table for each call keeps one case's settings out of the next. A null function leaves the
// defaults as they are.
std::string Css(const Adjust& adjust) {
    CCorvaneExtension table;
    if (adjust) adjust(table);
    return ToUtf8(table.GetCSS());
}

// The numbers in the comments match the kRule names further down. 44 and 45 are missing, as they
// need a button spacing of 0; that leaves 54 numbered rules and the two at the end, 56 in all.
// Spaces before a line end belong to the text, because the comparison is exact. The sorted cells
// blend #808080 over the row's colour at alpha 50, dropping fractions: for the hovered row F6,
// which is 246, 246 * 205 / 255 + 128 * 50 / 255 gives 197 + 25 = 222, or DE.
const char kDefaultCss[] =
    // 1
    "#cv_$ID$\r\n{\r\n"
    "   color: #000000;\r\n   font-family: Arial, sans-serif;\r\n   font-weight: normal;\r\n   font-size: 13px;\r\n"
    "   font-style: normal;\r\n   overflow: hidden;\r\n}\r\n"
    // 2
    "#$ID$ thead th,\r\n#$ID$ tfoot th \r\n{\r\n"
    "   color: #000000;\r\n   font-weight: bold;\r\n   font-style: normal;\r\n}\r\n"
    // 3
    "#$ID$ thead th,\r\n#$ID$ thead td \r\n{\r\n"
    "   padding: 8px 10px 8px 10px;\r\n   border-bottom: 1px solid #000000;\r\n}\r\n"
    // 4
    "#$ID$ tfoot th,\r\n#$ID$ tfoot td \r\n{\r\n"
    "   padding: 8px 10px 4px 10px;\r\n   border-top: 1px solid #000000;\r\n}\r\n"
    // 5
    "#$ID$.dataTable.dtr-inline.collapsed > tbody > tr > td.dtr-control, "
    "#$ID$.dataTable.dtr-inline.collapsed > tbody > tr > th.dtr-control\r\n{\r\n"
    "   padding-left: 30px;\r\n}\r\n"
    // 6, 7
    "#$ID$ tbody tr \r\n{\r\n   background-color: #FFFFFF;\r\n}\r\n"
    "#$ID$ tbody tr.selected \r\n{\r\n   background-color: #B0BED9;\r\n}\r\n"
    // 8
    "#$ID$ tbody th,\r\n#$ID$ tbody td \r\n{\r\n   padding: 8px 10px 8px 10px;\r\n}\r\n"
    // 9 to 11
    "#$ID$.row-border tbody th, #$ID$.row-border tbody td\r\n{\r\n   border-top: 1px solid #DDDDDD;\r\n}\r\n"
    "#$ID$.cell-border tbody th, #$ID$.cell-border tbody td \r\n{\r\n"
    "   border-top: 1px solid #DDDDDD;\r\n   border-right: 1px solid #DDDDDD;\r\n}\r\n"
    "#$ID$.cell-border tbody tr th:first-child,\r\n#$ID$.cell-border tbody tr td:first-child \r\n{\r\n"
    "   border-left: 1px solid #DDDDDD;\r\n}\r\n"
    // 12 to 15
    "#$ID$.stripe tbody tr.odd\r\n{\r\n   background-color: #F9F9F9;\r\n}\r\n"
    "#$ID$.stripe tbody tr.odd.selected\r\n{\r\n   background-color: #B0BED9;\r\n}\r\n"
    "#$ID$.hover tbody tr:hover\r\n{\r\n   background-color: #F6F6F6;\r\n}\r\n"
    "#$ID$.hover tbody tr:hover.selected\r\n{\r\n   background-color: #B0BED9;\r\n}\r\n"
    // 16, 17
    "#$ID$.order-column tbody tr > .sorting_1,\r\n#$ID$.order-column tbody tr > .sorting_2,\r\n"
    "#$ID$.order-column tbody tr > .sorting_3\r\n{\r\n   background-color: #E6E6E6;\r\n}\r\n"
    "#$ID$.order-column tbody tr.selected > .sorting_1,\r\n#$ID$.order-column tbody tr.selected > .sorting_2,\r\n"
    "#$ID$.order-column tbody tr.selected > .sorting_3\r\n{\r\n   background-color: #A6B1C7;\r\n}\r\n"
    // 18 to 35
    "#$ID$.order-column.stripe tbody tr.odd > .sorting_1 \r\n{\r\n   background-color: #E1E1E1;\r\n}\r\n"
    "#$ID$.order-column.stripe tbody tr.odd > .sorting_2 \r\n{\r\n   background-color: #E1E1E1;\r\n}\r\n"
    "#$ID$.order-column.stripe tbody tr.odd > .sorting_3 \r\n{\r\n   background-color: #E1E1E1;\r\n}\r\n"
    "#$ID$.order-column.stripe tbody tr.odd.selected > .sorting_1 \r\n{\r\n   background-color: #A6B1C7;\r\n}\r\n"
    "#$ID$.order-column.stripe tbody tr.odd.selected > .sorting_2 \r\n{\r\n   background-color: #A6B1C7;\r\n}\r\n"
    "#$ID$.order-column.stripe tbody tr.odd.selected > .sorting_3 \r\n{\r\n   background-color: #A6B1C7;\r\n}\r\n"
    "#$ID$.order-column.stripe tbody tr.even > .sorting_1 \r\n{\r\n   background-color: #E6E6E6;\r\n}\r\n"
    "#$ID$.order-column.stripe tbody tr.even > .sorting_2 \r\n{\r\n   background-color: #E6E6E6;\r\n}\r\n"
    "#$ID$.order-column.stripe tbody tr.even > .sorting_3 \r\n{\r\n   background-color: #E6E6E6;\r\n}\r\n"
    "#$ID$.order-column.stripe tbody tr.even.selected > .sorting_1 \r\n{\r\n   background-color: #A6B1C7;\r\n}\r\n"
    "#$ID$.order-column.stripe tbody tr.even.selected > .sorting_2 \r\n{\r\n   background-color: #A6B1C7;\r\n}\r\n"
    "#$ID$.order-column.stripe tbody tr.even.selected > .sorting_3 \r\n{\r\n   background-color: #A6B1C7;\r\n}\r\n"
    "#$ID$.order-column.hover tbody tr:hover > .sorting_1 \r\n{\r\n   background-color: #DEDEDE;\r\n}\r\n"
    "#$ID$.order-column.hover tbody tr:hover > .sorting_2 \r\n{\r\n   background-color: #DEDEDE;\r\n}\r\n"
    "#$ID$.order-column.hover tbody tr:hover > .sorting_3 \r\n{\r\n   background-color: #DEDEDE;\r\n}\r\n"
    "#$ID$.order-column.hover tbody tr:hover.selected > .sorting_1 \r\n{\r\n   background-color: #A6B1C7;\r\n}\r\n"
    "#$ID$.order-column.hover tbody tr:hover.selected > .sorting_2 \r\n{\r\n   background-color: #A6B1C7;\r\n}\r\n"
    "#$ID$.order-column.hover tbody tr:hover.selected > .sorting_3 \r\n{\r\n   background-color: #A6B1C7;\r\n}\r\n"
    // 36
    "#$ID$.no-footer \r\n{\r\n   border-bottom: 1px solid #000000;\r\n}\r\n"
    // 37
    "#cv_$ID$ .dt-button\r\n{\r\n"
    "   font-size: 13px;\r\n   margin-left: 0;\r\n   margin-right: 3px;\r\n   color: #FFFFFF;\r\n"
    "   background: #6C757D;\r\n   border-color: #6C757D;\r\n   border-radius: 4px;\r\n}\r\n"
    // 38 to 41
    "#cv_$ID$ .dt-button.active:not(.disabled):hover:not(.disabled)\r\n{\r\n"
    "   background: #5C636A;\r\n   border-color: #5C636A;\r\n}\r\n"
    "#cv_$ID$ .dt-button:hover:not(.disabled)\r\n{\r\n   background: #5C636A;\r\n   border-color: #5C636A;\r\n}\r\n"
    "#cv_$ID$ .dt-button:focus:not(.disabled)\r\n{\r\n   background: #5C636A;\r\n   border-color: #5C636A;\r\n}\r\n"
    "#cv_$ID$ .dt-button.active:focus:not(.disabled)\r\n{\r\n"
    "   background: #5C636A;\r\n   border-color: #5C636A;\r\n}\r\n"
    // 42, 43
    "#cv_$ID$ button.dt-button span.dt-down-arrow\r\n{\r\n   color: #FFFFFF;\r\n}\r\n"
    "#cv_$ID$ div.dt-buttons\r\n{\r\n   font-size: 0;\r\n}\r\n"
    // 46, 47
    "#$ID$.dataTable.dtr-inline.collapsed > tbody > tr > td.dtr-control:before, "
    "#$ID$.dataTable.dtr-inline.collapsed > tbody > tr > th.dtr-control:before\r\n{\r\n"
    "   background: #31B131;\r\n}\r\n"
    "#$ID$.dataTable.dtr-inline.collapsed > tbody > tr.parent > td.dtr-control:before, "
    "#$ID$.dataTable.dtr-inline.collapsed > tbody > tr.parent > th.dtr-control:before \r\n{\r\n"
    "   background: #D33333;\r\n}\r\n"
    // 48
    "#cv_$ID$ .dataTables_wrapper .dataTables_paginate .paginate_button \r\n{\r\n"
    "   padding: 0.5em 1em;\r\n   color: #000000 !important;\r\n   border: 1px solid transparent;\r\n"
    "   border-radius: 2px;\r\n}\r\n"
    // 49
    "#cv_$ID$ .dataTables_wrapper .dataTables_paginate .paginate_button.current, "
    "#cv_$ID$ .dataTables_wrapper .dataTables_paginate .paginate_button.current:hover \r\n{\r\n"
    "   color: #000000 !important;\r\n   border: 1px solid #CCCCCC;\r\n   background: #FFFFFF;\r\n}\r\n"
    // 50
    "#cv_$ID$ .dataTables_wrapper .dataTables_paginate .paginate_button.disabled, "
    "#cv_$ID$ .dataTables_wrapper .dataTables_paginate .paginate_button.disabled:hover, "
    "#cv_$ID$ .dataTables_wrapper .dataTables_paginate .paginate_button.disabled:active \r\n{\r\n"
    "   color: #666 !important;\r\n   border: 1px solid transparent;\r\n   background: transparent;\r\n}\r\n"
    // 51, 52
    "#cv_$ID$ .dataTables_wrapper .dataTables_paginate .paginate_button:hover \r\n{\r\n"
    "   background: #000000;\r\n   color: #FFFFFF !important;\r\n}\r\n"
    "#cv_$ID$ .dataTables_wrapper .dataTables_paginate .paginate_button:active \r\n{\r\n"
    "   outline: none;\r\n   background: #000000;\r\n   color: #FFFFFF !important;\r\n}\r\n"
    // 53
    "#cv_$ID$ .dataTables_wrapper .dataTables_paginate .ellipsis \r\n{\r\n   padding: 0 1em;\r\n}\r\n"
    // 54
    "#cv_$ID$ .dataTables_wrapper .dataTables_length,\r\n"
    "#cv_$ID$ .dataTables_wrapper .dataTables_filter,\r\n"
    "#cv_$ID$ .dataTables_wrapper .dataTables_info,\r\n"
    "#cv_$ID$ .dataTables_wrapper .dataTables_processing,\r\n"
    "#cv_$ID$ .dataTables_wrapper .dataTables_paginate \r\n{\r\n   color: #000000;\r\n}\r\n"
    // 55
    "#cv_$ID$ .dataTables_wrapper.no-footer .dataTables_scrollBody \r\n{\r\n"
    "   border-bottom: 1px solid #000000;\r\n}\r\n"
    // 56
    "#cv_$ID$ input, #cv_$ID$ select\r\n{\r\n"
    "   color: #000000;\r\n   background: #FFFFFF;\r\n   border: 1px solid #000000;\r\n}\r\n"
    // the carried style's cell shadows give way to the table's own colours
    "#$ID$ tbody tr > *\r\n{\r\n   box-shadow: none !important;\r\n}\r\n"
    "#$ID$ tbody tr.selected > *\r\n{\r\n   color: inherit;\r\n}\r\n";

TEST(StylesheetTest, DefaultSettingsGiveTheWholeSheet) {
    EXPECT_EQ(Css(nullptr), kDefaultCss);
}

// Each rule opens with a line of its own holding "{".
int RuleCount(const std::string& css) {
    int count = 0;
    // The line end before the brace is part of the pattern, so a brace within a line is not
    // counted. A media rule has such a line too and counts as one, along with each rule inside it.
    for (std::size_t at = css.find("\n{\r\n"); at != std::string::npos; at = css.find("\n{\r\n", at + 1)) ++count;
    return count;
}

// The declarations of the first rule whose selector lines are exactly these.
std::string Block(const std::string& css, const std::string& selectors) {
    // The brace line is added to the selectors, so a rule whose selector list goes on after these
    // lines does not match.
    const std::string head = selectors + "{\r\n";
    // rfind with position 0 tests whether the sheet begins with the head. Elsewhere the head must
    // follow the closing brace of another rule, so lines that are merely the tail of a longer
    // selector list are not taken. The first rule inside a media rule follows an opening brace and
    // is therefore not found.
    std::size_t at = css.rfind(head, 0) == 0 ? 0 : css.find("}\r\n" + head);
    // The text returned for a missing rule equals no declarations, so the comparison fails with a
    // readable message, and an empty rule stays distinct from an absent one.
    if (at == std::string::npos) return "(rule absent)";
    // The match may start at the closing brace of the rule before, so the head is searched again
    // from there to find where the declarations begin.
    at = css.find(head, at) + head.size();
    return css.substr(at, css.find("}\r\n", at) - at);
}

// One row of the parameterised test: a change to the defaults and what must follow from it. The
// rule total catches rules added or lost beyond the blocks that are compared, and the entries of
// absent are plain pieces of text that may occur nowhere in the sheet.
struct RuleCase {
    const char* name;
    Adjust adjust;
    int rules;
    std::vector<std::pair<std::string, std::string>> blocks;  // selector lines, declarations
    std::vector<std::string> absent;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name instead
// of the object's bytes.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

// These strings are copied into kRuleCases when it is initialised, so they have to be defined
// above it. Some selector lines end in a space and others do not; Block needs them exactly as
// written in the sheet.
const std::string kRule3 = "#$ID$ thead th,\r\n#$ID$ thead td \r\n";
const std::string kRule4 = "#$ID$ tfoot th,\r\n#$ID$ tfoot td \r\n";
const std::string kRule6 = "#$ID$ tbody tr \r\n";
const std::string kRule12 = "#$ID$.stripe tbody tr.odd\r\n";
const std::string kRule14 = "#$ID$.hover tbody tr:hover\r\n";
const std::string kRule16 = "#$ID$.order-column tbody tr > .sorting_1,\r\n#$ID$.order-column tbody tr > .sorting_2,\r\n"
                            "#$ID$.order-column tbody tr > .sorting_3\r\n";
const std::string kRule17 = "#$ID$.order-column tbody tr.selected > .sorting_1,\r\n"
                            "#$ID$.order-column tbody tr.selected > .sorting_2,\r\n"
                            "#$ID$.order-column tbody tr.selected > .sorting_3\r\n";
const std::string kRule18 = "#$ID$.order-column.stripe tbody tr.odd > .sorting_1 \r\n";
const std::string kRule26 = "#$ID$.order-column.stripe tbody tr.even > .sorting_3 \r\n";
const std::string kRule32 = "#$ID$.order-column.hover tbody tr:hover > .sorting_3 \r\n";
const std::string kRule36 = "#$ID$.no-footer \r\n";
const std::string kRule37 = "#cv_$ID$ .dt-button\r\n";
const std::string kRule43 = "#cv_$ID$ div.dt-buttons\r\n";
// This rule and the next are written only when the button spacing is 0. They square the corners
// where two buttons meet.
const std::string kRule44 = "#cv_$ID$ div.dt-buttons > .dt-button:not(:last-child)\r\n";
const std::string kRule45 = "#cv_$ID$ div.dt-buttons > .dt-button:not(:first-child)\r\n";
const std::string kRule55 = "#cv_$ID$ .dataTables_wrapper.no-footer .dataTables_scrollBody \r\n";
const std::string kRule56 = "#cv_$ID$ input, #cv_$ID$ select\r\n";
const std::string kWrapper = "#cv_$ID$\r\n";
const std::string kHeader = "#$ID$ thead th,\r\n#$ID$ tfoot th \r\n";

// For rules that hold nothing but a background colour: Block returns all declarations of a rule,
// so one more would make the comparison fail.
std::string Background(const std::string& hex) { return "   background-color: " + hex + ";\r\n"; }

// The totals are counted from the 56 rules of the default sheet. With a spacing of 0 the rules 44
// and 45 are added, which gives the 58 of NoButtonSpacingJoinsButtons. The cases that change only
// colours, paddings, fonts or the alpha keep 56.
const RuleCase kRuleCases[] = {
    {"Defaults", nullptr, 56, {}, {kRule44, kRule45}},
    {"NoLineAndNoButtonSpacing",
     [](auto& t) {
         // Without a line the border declarations leave rules 3 and 4, while rules 36 and 55,
         // which hold nothing else, disappear.
         t.m_clrLine = kNoLine;
         // Adds two rules, 44 and 45, just as many as the missing line takes away: 56 - 2 + 2 =
         // 56. The equal total is therefore no sign that nothing changed, and the absent list has
         // to name the lost rules.
         t.m_nButtonSpacing = 0;
     },
     56,
     {{kRule3, "   padding: 8px 10px 8px 10px;\r\n"},
      {kRule4, "   padding: 8px 10px 4px 10px;\r\n"},
      {kRule37, "   font-size: 13px;\r\n   margin-left: 0;\r\n   margin-right: 0px;\r\n   color: #FFFFFF;\r\n"
                "   background: #6C757D;\r\n   border-color: #6C757D;\r\n   border-radius: 4px;\r\n"}},
     {kRule36, kRule55, "#FEFEFE"}},
    {"WhiteLineIsDrawn",
     [](auto& t) { t.m_clrLine = 0x00FFFFFF; },
     56,
     {{kRule3, "   padding: 8px 10px 8px 10px;\r\n   border-bottom: 1px solid #FFFFFF;\r\n"},
      {kRule4, "   padding: 8px 10px 4px 10px;\r\n   border-top: 1px solid #FFFFFF;\r\n"},
      {kRule36, "   border-bottom: 1px solid #FFFFFF;\r\n"},
      {kRule55, "   border-bottom: 1px solid #FFFFFF;\r\n"}},
     {}},
    {"NoButtonSpacingJoinsButtons",
     [](auto& t) { t.m_nButtonSpacing = 0; },
     58,
     {{kRule44, "   border-top-right-radius: 0;\r\n   border-bottom-right-radius: 0;\r\n"},
      {kRule45, "   border-top-left-radius: 0;\r\n   border-bottom-left-radius: 0;\r\n"}},
     {}},
    {"FooterPaddingRoundsTowardZero",
     [](auto& t) { t.m_nPaddingBottom = 9; },
     56,
     {{kRule4, "   padding: 8px 10px 4px 10px;\r\n   border-top: 1px solid #000000;\r\n"}},
     {}},
    {"NegativePaddings",
     [](auto& t) {
         // The footer gets half the bottom padding by integer division, and -3 / 2 is -1 in C++.
         // In the case above, 9 / 2 is 4 for the same reason.
         t.m_nPaddingBottom = -3;
         // The collapsed control column adds 20 to the left padding: -25 + 20 = -5 here, and 10 +
         // 20 = 30 in the default sheet. Negative results are written as they are.
         t.m_nPaddingLeft = -25;
     },
     56,
     {{kRule3, "   padding: 8px 10px -3px -25px;\r\n   border-bottom: 1px solid #000000;\r\n"},
      {kRule4, "   padding: 8px 10px -1px -25px;\r\n   border-top: 1px solid #000000;\r\n"},
      {"#$ID$.dataTable.dtr-inline.collapsed > tbody > tr > td.dtr-control, "
       "#$ID$.dataTable.dtr-inline.collapsed > tbody > tr > th.dtr-control\r\n",
       "   padding-left: -5px;\r\n"}},
     {}},
    {"BoldItalicNoWrapOffSpacedFontName",
     [](auto& t) {
         t.m_nFontStyle = kFontBoldItalic;
         // Takes the overflow declaration out of the wrapper's rule.
         t.m_bNoWrap = 0;
         // The name is written without quotes despite its spaces, and its generic family is serif,
         // where Arial gets sans-serif.
         t.m_strFontName = u"Times New Roman";
         // 7 * 4 / 3 is 9.33, written with one decimal as 9.3px.
         t.m_nFontSize = 7;
     },
     56,
     {{kWrapper, "   color: #000000;\r\n   font-family: Times New Roman, serif;\r\n   font-weight: bold;\r\n"
                 "   font-size: 9.3px;\r\n   font-style: italic;\r\n"}},
     {}},
    {"ItalicAndEmptyFontName",
     [](auto& t) {
         t.m_nFontStyle = kFontItalic;
         // An empty name leaves the declaration in place with no value and no generic family.
         t.m_strFontName.clear();
     },
     56,
     {{kWrapper, "   color: #000000;\r\n   font-family: ;\r\n   font-weight: normal;\r\n   font-size: 13px;\r\n"
                 "   font-style: italic;\r\n   overflow: hidden;\r\n"}},
     {}},
    {"StyleIndexesOutsideTheList",
     [](auto& t) {
         // Outside the list each style falls back to its own default look, not to a common one:
         // the wrapper becomes normal, whereas the header, given 7, becomes bold.
         t.m_nFontStyle = -1;
         t.m_nHeaderFontStyle = 7;
     },
     56,
     {{kWrapper, "   color: #000000;\r\n   font-family: Arial, sans-serif;\r\n   font-weight: normal;\r\n   font-size: 13px;\r\n"
                 "   font-style: normal;\r\n   overflow: hidden;\r\n"},
      {kHeader, "   color: #000000;\r\n   font-weight: bold;\r\n   font-style: normal;\r\n"}},
     {}},
    {"TransparentRowColours",
     [](auto& t) { t.m_clrBackground = t.m_clrStripedRow = t.m_clrHoverRow = kDefaultColor; },
     56,
     {{kRule6, Background("transparent")},
      {kRule12, Background("transparent")},
      {kRule14, Background("transparent")},
      {kRule56, "   color: #000000;\r\n   background: transparent;\r\n   border: 1px solid #000000;\r\n"},
      // Nothing behind the table is known, so the blends mix into white.
      {kRule16, Background("#E6E6E6")},
      {kRule18, Background("#E6E6E6")},
      {kRule32, Background("#E6E6E6")},
      {kRule17, Background("#A6B1C7")}},
     {}},
    {"TransparentStripeShowsTheBackground",
     [](auto& t) {
         t.m_clrBackground = 0x00FF0000;  // blue
         // The stripe's own rule says transparent, but the sorted cells need a real colour to
         // blend with and take the table's background. Odd and even rows thus come to the same
         // #1919E6: 25 is 19 and 230 is E6.
         t.m_clrStripedRow = kDefaultColor;
     },
     56,
     {{kRule12, Background("transparent")},
      {kRule18, Background("#1919E6")},  // 0 + 25, 0 + 25, 255 * 205 / 255 + 25
      {kRule26, Background("#1919E6")}},
     {}},
    {"AlphaZeroKeepsTheBase",
     [](auto& t) { t.m_nSortedAlpha = 0; },
     56,
     {{kRule16, Background("#FFFFFF")}, {kRule17, Background("#B0BED9")}, {kRule18, Background("#F9F9F9")},
      {kRule32, Background("#F6F6F6")}},
     {}},
    {"AlphaFullGivesTheSortedColour",
     [](auto& t) { t.m_nSortedAlpha = 255; },
     56,
     {{kRule16, Background("#808080")}, {kRule17, Background("#808080")}, {kRule32, Background("#808080")}},
     {}},
    {"AlphaBeyondTheRangeIsClamped",
     [](auto& t) {
         // Clamped to 255, the alpha leaves nothing of the row's colour, so plain and striped rows
         // both show the sorted colour itself. At the other end, -40 in the next case counts as 0
         // and leaves the base unchanged.
         t.m_nSortedAlpha = 300;
         // COLORREF holds blue in the high byte and red in the low one, so 0x00102030 is written
         // as #302010. The grey default would not show a swap of the two.
         t.m_clrSorted = 0x00102030;
     },
     56,
     {{kRule16, Background("#302010")}, {kRule18, Background("#302010")}},
     {}},
    {"NegativeAlphaIsClamped",
     [](auto& t) { t.m_nSortedAlpha = -40; },
     56,
     {{kRule16, Background("#FFFFFF")}, {kRule26, Background("#FFFFFF")}},
     {}},
    {"NoSettingOfTheLooksIsRead",
     [](auto& t) {
         t.m_bCellBorders = 1;
         // These flags do not add or remove rules. The hover, stripe and border rules are in the
         // sheet whatever the flags say and apply through class names in their selectors.
         t.m_bHover = t.m_bRowBorders = t.m_bOrderColumn = t.m_bStripe = 0;
         t.m_bSelectableRows = 1;
         // The one setting here that alters the sheet: 56 + 1 for the length menu + 1 for the
         // media rule + 9 inside it = 67.
         t.m_bButtonCsv = 1;
     },
     // A button brings the length menu's rule beside it, and the phone's layout: its media
     // rule and the nine rules in it.
     67,
     {{kRule43, "   font-size: 0;\r\n"}},
     {kRule44}},
};

// Has no state of its own; it gives TEST_P the RuleCase type for its parameter.
class StylesheetRuleTest : public testing::TestWithParam<RuleCase> {};

TEST_P(StylesheetRuleTest, WritesRules) {
    const std::string css = Css(GetParam().adjust);
    EXPECT_EQ(RuleCount(css), GetParam().rules);
    // Failures here do not stop the loop, so one run reports each block that differs, labelled
    // with its selectors.
    for (const auto& [selectors, declarations] : GetParam().blocks) {
        EXPECT_EQ(Block(css, selectors), declarations) << selectors;
    }
    for (const std::string& text : GetParam().absent) EXPECT_EQ(css.find(text), std::string::npos) << text;
}

// The case name becomes the end of the test's name. GoogleTest accepts only letters, digits and
// underscores there and needs each name to be unique.
INSTANTIATE_TEST_SUITE_P(Cases, StylesheetRuleTest, testing::ValuesIn(kRuleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StylesheetTest, ButtonSpacingRulesFollowRule43) {
    const std::string css = Css([](auto& t) { t.m_nButtonSpacing = 0; });
    // One joined string pins the order of the three rules and that nothing stands between them,
    // which separate Block calls would not show.
    const std::string joined = kRule43 + "{\r\n   font-size: 0;\r\n}\r\n" + kRule44 + "{\r\n" +
                               "   border-top-right-radius: 0;\r\n   border-bottom-right-radius: 0;\r\n}\r\n" + kRule45;
    EXPECT_NE(css.find(joined), std::string::npos);
}

TEST(StylesheetTest, SameSettingsSameSheet) {
    CCorvaneExtension table;
    table.m_strFontName = u"Fira Sans \u00e4";
    // Both calls use the same table, so this also fails if building the sheet changes the table in
    // a way that shows in the next one.
    EXPECT_EQ(table.GetCSS(), table.GetCSS());
    EXPECT_NE(ToUtf8(table.GetCSS()).find("   font-family: Fira Sans \u00e4, sans-serif;\r\n"), std::string::npos);
}

// ---- the filters' fields, the floating header and the phone's layout -------------------

const std::string kPhoneMedia = "@media (max-width: 640px)\r\n{\r\n";

TEST(StylesheetTest, FiltersUnderTheTitlesTakeTheSearchBoxsLookInTheTablesFont) {
    const std::string css = Css([](auto& t) {
        t.m_bColumnFilters = 1;
        // The filters alone, with no button switched on, must be enough to bring in the phone's
        // media rule checked further down.
        t.m_nColumnFilterPlace = kColumnFilterPlaceHeader;
        t.m_nFontStyle = kFontItalic;
    });
    // Family and size are inherited, while weight and style are spelled out from the table's font
    // style: italic gives a normal weight and an italic style.
    EXPECT_EQ(Block(css, "#cv_$ID$ .column-filter,\r\n#cv_$ID$ .dataTables_wrapper .dataTables_filter input\r\n"),
              "   box-sizing: border-box;\r\n   height: calc(1.25em + 12px);\r\n   padding: 5px;\r\n"
              "   border-radius: 3px;\r\n   font-family: inherit;\r\n   font-size: inherit;\r\n"
              "   font-weight: normal;\r\n   font-style: italic;\r\n");
    EXPECT_EQ(Block(css, "#cv_$ID$ .column-filter\r\n"), "   width: 100%;\r\n   min-width: 0;\r\n   margin: 0;\r\n");
    EXPECT_EQ(Block(css, "#cv_$ID$ .column-range\r\n"), "   display: flex;\r\n   flex-wrap: wrap;\r\n   gap: 4px;\r\n");
    EXPECT_EQ(Block(css, "#cv_$ID$ .column-filter[aria-invalid=\"true\"]\r\n"), "   border-style: dashed;\r\n");
    // No footer, so none of its rule; the fields crowd a phone.
    EXPECT_EQ(css.find("#$ID$ tfoot input"), std::string::npos);
    EXPECT_NE(css.find(kPhoneMedia), std::string::npos);
    EXPECT_EQ(css.find("fixedHeader"), std::string::npos);
}

TEST(StylesheetTest, TheFloatingHeaderHasTheHeadersLookOverAnOpaqueBackground) {
    // The second case pairs a transparent background with no line: the floating header still gets
    // an opaque white, and its border declaration is missing altogether.
    const struct {
        COLORREF background;
        COLORREF line;
        const char* shown;
        const char* lineDeclaration;
    } cases[] = {
        {0x00FFFFFF, 0x00000000, "#FFFFFF", "   border-bottom: 1px solid #000000;\r\n"},
        {kDefaultColor, kNoLine, "#FFFFFF", ""},
        {0x00332211, 0x00FFFFFF, "#112233", "   border-bottom: 1px solid #FFFFFF;\r\n"},
    };
    for (const auto& c : cases) {
        const std::string css = Css([&](auto& t) {
            t.m_bFixedHeader = 1;
            t.m_clrBackground = c.background;
            t.m_clrLine = c.line;
            // Three different channels, expected as #010203, show the change from blue-green-red
            // to red-green-blue order. In the third background 0x00332211 becomes #112233 in the
            // same way.
            t.m_clrHeaderText = 0x00030201;
            t.m_nHeaderFontStyle = kFontBoldItalic;
        });
        EXPECT_EQ(Block(css, "#cv_$ID$ table.fixedHeader-floating\r\n"),
                  std::string("   background-color: ") + c.shown + ";\r\n");
        EXPECT_EQ(Block(css, "#cv_$ID$ table.fixedHeader-floating thead th\r\n"),
                  "   color: #010203;\r\n   font-weight: bold;\r\n   font-style: italic;\r\n");
        // These selector lines begin with the one checked just above. Block tells the two rules
        // apart because it wants the brace line directly after the selectors it is given.
        EXPECT_EQ(Block(css, "#cv_$ID$ table.fixedHeader-floating thead th,\r\n"
                             "#cv_$ID$ table.fixedHeader-floating thead td\r\n"),
                  "   padding: 8px 10px 8px 10px;\r\n" + std::string(c.lineDeclaration));
        // The floating header by itself brings no phone layout; that takes the buttons or the
        // filter fields.
        EXPECT_EQ(css.find(kPhoneMedia), std::string::npos);
    }
}

// The buttons crowd a phone's width, and the length menu stands beside them; without them
// and the filters' fields the sheet ends as it always did.
TEST(StylesheetTest, ThePhonesLayoutComesWithTheButtonsAndEndsTheSheet) {
    const std::string plain = Css(nullptr);
    EXPECT_EQ(plain, kDefaultCss);
    // The print button is on in both passes, so the media rule is expected in both; only the
    // margin beside the length menu depends on m_bLengthChange.
    for (const bool lengthChange : {true, false}) {
        const std::string css = Css([&](auto& t) {
            t.m_bButtonPrint = 1;
            t.m_bLengthChange = lengthChange;
        });
        const std::string beside = "#cv_$ID$ div.dt-buttons + .dataTables_length\r\n{\r\n   margin-left: 12px;\r\n}\r\n";
        EXPECT_EQ(css.find(beside) != std::string::npos, lengthChange);
        const std::size_t media = css.find(kPhoneMedia);
        // An ASSERT, since the offsets below are computed from media and would wrap around if it
        // were npos.
        ASSERT_NE(media, std::string::npos);
        // The first rule inside the media rule has no closing brace before it, so Block cannot
        // find it. Comparing the 40 characters after the media line's brace checks its start
        // instead.
        EXPECT_EQ(css.substr(media + kPhoneMedia.size(), 40), "#cv_$ID$ div.dt-buttons + .dataTables_le");
        // The first closing brace ends the last rule and the second one the media rule, so nothing
        // may follow the phone's layout.
        const std::string end = "   justify-content: center;\r\n   min-width: 40px;\r\n}\r\n}\r\n";
        EXPECT_EQ(css.substr(css.size() - end.size()), end);
        // Cut from the media rule onwards, because Block returns the first match and these
        // selectors must be found within the phone's layout.
        EXPECT_EQ(Block(css.substr(media), "#cv_$ID$ input,\r\n#cv_$ID$ select,\r\n"
                                           "#cv_$ID$ .dataTables_wrapper .dataTables_paginate .paginate_button\r\n"),
                  "   min-height: 40px;\r\n   box-sizing: border-box;\r\n");
    }
}

// The font list is the designer's as typed; only a typed "$ID$" is escaped, so that the host
// leaves it alone, in a quoted name and a bare one alike.
TEST(StylesheetTest, TypedIdPlaceholderInTheFontNameStaysText) {
    CCorvaneExtension table;
    // Covers the placeholder inside quotes, two that share a dollar sign, and $ID without its
    // closing dollar, which stays as typed. The list already ends in serif, and no generic family
    // is added.
    table.m_strFontName = u"'My $ID$ Font', $ID$ID$, $ID, serif";
    // In CSS, \24 followed by a space is an escaped dollar sign, so the font name reads the same
    // to a browser while no $ID$ is left to replace. In $ID$ID$ the middle dollar would begin a
    // second placeholder, so it is escaped as well.
    EXPECT_NE(ToUtf8(table.GetCSS()).find("   font-family: 'My \\24 ID$ Font', \\24 ID\\24 ID$, $ID, serif;\r\n"),
              std::string::npos);
}

}  // namespace
