// The table's style sheet: the plug-ins' looks restyled from the settings, scoped to the
// host's wrapper element "#cv_$ID$" and to the table "#$ID$".
#include <algorithm>
#include <array>
#include <string_view>

#include "core/colors.h"
#include "core/extension.h"
#include "core/pixel_size.h"
#include "core/stored_values.h"
#include "output/carried_file_need.h"
#include "output/color_rules.h"
#include "output/column_filters.h"
#include "output/font_family_list.h"
#include "output/font_style.h"
#include "output/row_groups.h"
#include "platform/int_text.h"

namespace {

using Ext = CCorvaneExtension;

// Stands for the page behind a transparent table. COLORREF keeps blue above green above red, but
// white reads the same in either byte order.
constexpr COLORREF kWhite = 0x00FFFFFF;

// What a rule or a declaration needs to be written at all.
enum class Need : unsigned char {
    kAlways,
    kLine,
    kNoWrap,
    kNoButtonSpacing,
    kColumnFilters,  // in the footer
    kFilterFields,  // filters under the titles, lists or ranges
    kFixedHeader,
    kLengthBesideButtons,
};

enum class Value : unsigned char {
    kEnd,                 // no declaration: the rest of the rule's slots are empty
    kFixed,               // the fragment alone
    kColor,               // ColorToHex of a colour
    kColorOrTransparent,  // as kColor, but the default colour writes "transparent"
    kOpaqueBackground,    // the background, white where it is transparent
    kBlend,               // a colour with the sorted colour mixed in
    kFontName,
    kFontSize,
    kWeight,              // by a font style index
    kStyle,               // by a font style index
    kPixels,              // a number plus an offset, then "px"
    kPadding,             // the four cell paddings
    kFooterPadding,       // the same with half the bottom padding
};

// One CSS declaration, written as fixed, then the value, then suffix and a semicolon. Settings are
// named by pointers to members, not by their values, so the table of rules can be a compile-time
// constant shared by every extension object. A pointer the value kind does not use stays null.
struct Declaration {
    std::u16string_view fixed = {};
    // The default has to be kEnd: slots a rule leaves out of its array are built from these
    // defaults, and AppendRule stops at the first of them.
    Value value = Value::kEnd;
    COLORREF Ext::*color = nullptr;
    int Ext::*number = nullptr;
    // Added to the number before it is written. Rule 5 uses 20, so a left padding of 10 comes out
    // as 30px.
    int offset = 0;
    std::u16string_view suffix = {};
    Need need = Need::kAlways;
};

// Here the whole declaration, property and value, is in the text; AppendValue adds nothing to it.
constexpr Declaration Fixed(std::u16string_view text, Need need = Need::kAlways) {
    return {.fixed = text, .value = Value::kFixed, .need = need};
}
// For colours that are written as they are, with no test for kDefaultColor. The suffix carries an
// " !important" where a rule needs one.
constexpr Declaration Hex(std::u16string_view fixed, COLORREF Ext::*color, std::u16string_view suffix = {}) {
    return {.fixed = fixed, .value = Value::kColor, .color = color, .suffix = suffix};
}
// For row and field backgrounds, where kDefaultColor means that no colour of their own is painted.
constexpr Declaration HexOrTransparent(std::u16string_view fixed, COLORREF Ext::*color) {
    return {.fixed = fixed, .value = Value::kColorOrTransparent, .color = color};
}
// Only the base colour varies between the blended rules; the sorted colour and its weight come
// from the table object in AppendValue.
constexpr Declaration Blend(COLORREF Ext::*base) {
    return {.fixed = u"background-color: ", .value = Value::kBlend, .color = base};
}
// Carries its own need, so a rule that also sets padding keeps the padding when there is no line
// colour. Rules 36 and 55 hold nothing but the line and repeat the need on the rule, as they would
// otherwise be written with an empty block.
constexpr Declaration Line(std::u16string_view fixed) {
    return {.fixed = fixed, .value = Value::kColor, .color = &Ext::m_clrLine, .need = Need::kLine};
}
constexpr Declaration Pixels(std::u16string_view fixed, int Ext::*number, int offset = 0) {
    return {.fixed = fixed, .value = Value::kPixels, .number = number, .offset = offset};
}
// Takes the same font style index as Style does. One setting thus gives both the weight and the
// slant, and a rule that wants both lists both.
constexpr Declaration Weight(int Ext::*style) {
    return {.fixed = u"font-weight: ", .value = Value::kWeight, .number = style};
}
constexpr Declaration Style(int Ext::*style) {
    return {.fixed = u"font-style: ", .value = Value::kStyle, .number = style};
}
constexpr Declaration Other(std::u16string_view fixed, Value value) { return {.fixed = fixed, .value = value}; }

constexpr Declaration kPadding = Other(u"padding: ", Value::kPadding);

constexpr std::size_t kMostDeclarations = 8;
using Declarations = std::array<Declaration, kMostDeclarations>;

// The looks more than one rule gives: the header's, on the table's own header and on the
// copy of it that stays on screen, and a hovered or focused button's.
constexpr Declarations kHeaderText = {Hex(u"color: ", &Ext::m_clrHeaderText), Weight(&Ext::m_nHeaderFontStyle),
                                      Style(&Ext::m_nHeaderFontStyle)};
constexpr Declarations kHeaderCells = {kPadding, Line(u"border-bottom: 1px solid ")};
constexpr Declarations kButtonHover = {Hex(u"background: ", &Ext::m_clrButtonHover),
                                       Hex(u"border-color: ", &Ext::m_clrButtonHover)};

struct Rule {
    std::u16string_view selectors;  // every selector line with its line end
    Declarations declarations;
    Need need = Need::kAlways;
};

constexpr Rule kRules[] = {
    /* 1 */ {u"#cv_$ID$\r\n",
             {Hex(u"color: ", &Ext::m_clrText), Other(u"font-family: ", Value::kFontName), Weight(&Ext::m_nFontStyle),
              Other(u"font-size: ", Value::kFontSize), Style(&Ext::m_nFontStyle), Fixed(u"overflow: hidden", Need::kNoWrap)}},
    /* 2 */ {u"#$ID$ thead th,\r\n#$ID$ tfoot th \r\n", kHeaderText},
    /* 3 */ {u"#$ID$ thead th,\r\n#$ID$ thead td \r\n", kHeaderCells},
    /* 4 */ {u"#$ID$ tfoot th,\r\n#$ID$ tfoot td \r\n",
             {Other(u"padding: ", Value::kFooterPadding), Line(u"border-top: 1px solid ")}},
    /* 5 */ {u"#$ID$.dataTable.dtr-inline.collapsed > tbody > tr > td.dtr-control, "
             u"#$ID$.dataTable.dtr-inline.collapsed > tbody > tr > th.dtr-control\r\n",
             {Pixels(u"padding-left: ", &Ext::m_nPaddingLeft, 20)}},
    /* 6 */ {u"#$ID$ tbody tr \r\n", {HexOrTransparent(u"background-color: ", &Ext::m_clrBackground)}},
    /* 7 */ {u"#$ID$ tbody tr.selected \r\n", {Hex(u"background-color: ", &Ext::m_clrSelected)}},
    /* 8 */ {u"#$ID$ tbody th,\r\n#$ID$ tbody td \r\n", {kPadding}},
    /* 9 */ {u"#$ID$.row-border tbody th, #$ID$.row-border tbody td\r\n",
             {Hex(u"border-top: 1px solid ", &Ext::m_clrBorder)}},
    /* 10 */ {u"#$ID$.cell-border tbody th, #$ID$.cell-border tbody td \r\n",
              {Hex(u"border-top: 1px solid ", &Ext::m_clrBorder), Hex(u"border-right: 1px solid ", &Ext::m_clrBorder)}},
    /* 11 */ {u"#$ID$.cell-border tbody tr th:first-child,\r\n#$ID$.cell-border tbody tr td:first-child \r\n",
              {Hex(u"border-left: 1px solid ", &Ext::m_clrBorder)}},
    /* 12 */ {u"#$ID$.stripe tbody tr.odd\r\n", {HexOrTransparent(u"background-color: ", &Ext::m_clrStripedRow)}},
    /* 13 */ {u"#$ID$.stripe tbody tr.odd.selected\r\n", {Hex(u"background-color: ", &Ext::m_clrSelected)}},
    /* 14 */ {u"#$ID$.hover tbody tr:hover\r\n", {HexOrTransparent(u"background-color: ", &Ext::m_clrHoverRow)}},
    /* 15 */ {u"#$ID$.hover tbody tr:hover.selected\r\n", {Hex(u"background-color: ", &Ext::m_clrSelected)}},
    /* 16 */ {u"#$ID$.order-column tbody tr > .sorting_1,\r\n"
              u"#$ID$.order-column tbody tr > .sorting_2,\r\n"
              u"#$ID$.order-column tbody tr > .sorting_3\r\n",
              {Blend(&Ext::m_clrBackground)}},
    /* 17 */ {u"#$ID$.order-column tbody tr.selected > .sorting_1,\r\n"
              u"#$ID$.order-column tbody tr.selected > .sorting_2,\r\n"
              u"#$ID$.order-column tbody tr.selected > .sorting_3\r\n",
              {Blend(&Ext::m_clrSelected)}},
    /* 18 */ {u"#$ID$.order-column.stripe tbody tr.odd > .sorting_1 \r\n", {Blend(&Ext::m_clrStripedRow)}},
    /* 19 */ {u"#$ID$.order-column.stripe tbody tr.odd > .sorting_2 \r\n", {Blend(&Ext::m_clrStripedRow)}},
    /* 20 */ {u"#$ID$.order-column.stripe tbody tr.odd > .sorting_3 \r\n", {Blend(&Ext::m_clrStripedRow)}},
    /* 21 */ {u"#$ID$.order-column.stripe tbody tr.odd.selected > .sorting_1 \r\n", {Blend(&Ext::m_clrSelected)}},
    /* 22 */ {u"#$ID$.order-column.stripe tbody tr.odd.selected > .sorting_2 \r\n", {Blend(&Ext::m_clrSelected)}},
    /* 23 */ {u"#$ID$.order-column.stripe tbody tr.odd.selected > .sorting_3 \r\n", {Blend(&Ext::m_clrSelected)}},
    /* 24 */ {u"#$ID$.order-column.stripe tbody tr.even > .sorting_1 \r\n", {Blend(&Ext::m_clrBackground)}},
    /* 25 */ {u"#$ID$.order-column.stripe tbody tr.even > .sorting_2 \r\n", {Blend(&Ext::m_clrBackground)}},
    /* 26 */ {u"#$ID$.order-column.stripe tbody tr.even > .sorting_3 \r\n", {Blend(&Ext::m_clrBackground)}},
    /* 27 */ {u"#$ID$.order-column.stripe tbody tr.even.selected > .sorting_1 \r\n", {Blend(&Ext::m_clrSelected)}},
    /* 28 */ {u"#$ID$.order-column.stripe tbody tr.even.selected > .sorting_2 \r\n", {Blend(&Ext::m_clrSelected)}},
    /* 29 */ {u"#$ID$.order-column.stripe tbody tr.even.selected > .sorting_3 \r\n", {Blend(&Ext::m_clrSelected)}},
    /* 30 */ {u"#$ID$.order-column.hover tbody tr:hover > .sorting_1 \r\n", {Blend(&Ext::m_clrHoverRow)}},
    /* 31 */ {u"#$ID$.order-column.hover tbody tr:hover > .sorting_2 \r\n", {Blend(&Ext::m_clrHoverRow)}},
    /* 32 */ {u"#$ID$.order-column.hover tbody tr:hover > .sorting_3 \r\n", {Blend(&Ext::m_clrHoverRow)}},
    /* 33 */ {u"#$ID$.order-column.hover tbody tr:hover.selected > .sorting_1 \r\n", {Blend(&Ext::m_clrSelected)}},
    /* 34 */ {u"#$ID$.order-column.hover tbody tr:hover.selected > .sorting_2 \r\n", {Blend(&Ext::m_clrSelected)}},
    /* 35 */ {u"#$ID$.order-column.hover tbody tr:hover.selected > .sorting_3 \r\n", {Blend(&Ext::m_clrSelected)}},
    /* 36 */ {u"#$ID$.no-footer \r\n", {Line(u"border-bottom: 1px solid ")}, Need::kLine},
    /* 37 */ {u"#cv_$ID$ .dt-button\r\n",
              {Other(u"font-size: ", Value::kFontSize), Fixed(u"margin-left: 0"), Pixels(u"margin-right: ", &Ext::m_nButtonSpacing),
               Hex(u"color: ", &Ext::m_clrButtonText), Hex(u"background: ", &Ext::m_clrButtonBackground),
               Hex(u"border-color: ", &Ext::m_clrButtonBackground), Pixels(u"border-radius: ", &Ext::m_nButtonRadius)}},
    /* 38 */ {u"#cv_$ID$ .dt-button.active:not(.disabled):hover:not(.disabled)\r\n", kButtonHover},
    /* 39 */ {u"#cv_$ID$ .dt-button:hover:not(.disabled)\r\n", kButtonHover},
    /* 40 */ {u"#cv_$ID$ .dt-button:focus:not(.disabled)\r\n", kButtonHover},
    /* 41 */ {u"#cv_$ID$ .dt-button.active:focus:not(.disabled)\r\n", kButtonHover},
    /* 42 */ {u"#cv_$ID$ button.dt-button span.dt-down-arrow\r\n", {Hex(u"color: ", &Ext::m_clrButtonText)}},
    /* 43 */ {u"#cv_$ID$ div.dt-buttons\r\n", {Fixed(u"font-size: 0")}},
    /* 44 */ {u"#cv_$ID$ div.dt-buttons > .dt-button:not(:last-child)\r\n",
              {Fixed(u"border-top-right-radius: 0"), Fixed(u"border-bottom-right-radius: 0")}, Need::kNoButtonSpacing},
    /* 45 */ {u"#cv_$ID$ div.dt-buttons > .dt-button:not(:first-child)\r\n",
              {Fixed(u"border-top-left-radius: 0"), Fixed(u"border-bottom-left-radius: 0")}, Need::kNoButtonSpacing},
    /* 46 */ {u"#$ID$.dataTable.dtr-inline.collapsed > tbody > tr > td.dtr-control:before, "
              u"#$ID$.dataTable.dtr-inline.collapsed > tbody > tr > th.dtr-control:before\r\n",
              {Hex(u"background: ", &Ext::m_clrControlCollapsed)}},
    /* 47 */ {u"#$ID$.dataTable.dtr-inline.collapsed > tbody > tr.parent > td.dtr-control:before, "
              u"#$ID$.dataTable.dtr-inline.collapsed > tbody > tr.parent > th.dtr-control:before \r\n",
              {Hex(u"background: ", &Ext::m_clrControlExpanded)}},
    /* 48 */ {u"#cv_$ID$ .dataTables_wrapper .dataTables_paginate .paginate_button \r\n",
              {Fixed(u"padding: 0.5em 1em"), Hex(u"color: ", &Ext::m_clrPagingText, u" !important"),
               Fixed(u"border: 1px solid transparent"), Fixed(u"border-radius: 2px")}},
    /* 49 */ {u"#cv_$ID$ .dataTables_wrapper .dataTables_paginate .paginate_button.current, "
              u"#cv_$ID$ .dataTables_wrapper .dataTables_paginate .paginate_button.current:hover \r\n",
              {Hex(u"color: ", &Ext::m_clrPagingText, u" !important"), Hex(u"border: 1px solid ", &Ext::m_clrPagingBorder),
               Hex(u"background: ", &Ext::m_clrPagingBackground)}},
    /* 50 */ {u"#cv_$ID$ .dataTables_wrapper .dataTables_paginate .paginate_button.disabled, "
              u"#cv_$ID$ .dataTables_wrapper .dataTables_paginate .paginate_button.disabled:hover, "
              u"#cv_$ID$ .dataTables_wrapper .dataTables_paginate .paginate_button.disabled:active \r\n",
              {Fixed(u"color: #666 !important"), Fixed(u"border: 1px solid transparent"), Fixed(u"background: transparent")}},
    /* 51 */ {u"#cv_$ID$ .dataTables_wrapper .dataTables_paginate .paginate_button:hover \r\n",
              {Hex(u"background: ", &Ext::m_clrPagingText), Hex(u"color: ", &Ext::m_clrPagingBackground, u" !important")}},
    /* 52 */ {u"#cv_$ID$ .dataTables_wrapper .dataTables_paginate .paginate_button:active \r\n",
              {Fixed(u"outline: none"), Hex(u"background: ", &Ext::m_clrPagingText),
               Hex(u"color: ", &Ext::m_clrPagingBackground, u" !important")}},
    /* 53 */ {u"#cv_$ID$ .dataTables_wrapper .dataTables_paginate .ellipsis \r\n", {Fixed(u"padding: 0 1em")}},
    /* 54 */ {u"#cv_$ID$ .dataTables_wrapper .dataTables_length,\r\n"
              u"#cv_$ID$ .dataTables_wrapper .dataTables_filter,\r\n"
              u"#cv_$ID$ .dataTables_wrapper .dataTables_info,\r\n"
              u"#cv_$ID$ .dataTables_wrapper .dataTables_processing,\r\n"
              u"#cv_$ID$ .dataTables_wrapper .dataTables_paginate \r\n",
              {Hex(u"color: ", &Ext::m_clrInfoText)}},
    /* 55 */ {u"#cv_$ID$ .dataTables_wrapper.no-footer .dataTables_scrollBody \r\n",
              {Line(u"border-bottom: 1px solid ")}, Need::kLine},
    /* 56 */ {u"#cv_$ID$ input, #cv_$ID$ select\r\n",
              {Hex(u"color: ", &Ext::m_clrInfoText), HexOrTransparent(u"background: ", &Ext::m_clrBackground),
               Hex(u"border: 1px solid ", &Ext::m_clrInfoText)}},
    // The carried plug-in style paints striped, hovered, sorted and selected cells with an
    // inset shadow over the row (near-opaque blue and white text when selected), which
    // would hide the colours above; these two rules let the table's own colours show.
    /* 57 */ {u"#$ID$ tbody tr > *\r\n", {Fixed(u"box-shadow: none !important")}},
    /* 58 */ {u"#$ID$ tbody tr.selected > *\r\n", {Fixed(u"color: inherit")}},
    // The column search fields fill their footer cells and write in the table's font, at
    // every breakpoint's size, not in the footer's header weight.
    /* 59 */ {u"#$ID$ tfoot input\r\n",
              {Fixed(u"width: 100%"), Fixed(u"box-sizing: border-box"), Fixed(u"font-family: inherit"),
               Fixed(u"font-size: inherit"), Weight(&Ext::m_nFontStyle), Style(&Ext::m_nFontStyle)},
              Need::kColumnFilters},
};

// The length menu a little apart from the buttons it stands beside. The filters under the
// titles and their lists and ranges take the look of the search box, which writes in the
// table's font with them. The header that stays on screen floats in a copy of the table
// without its id, in the wrapper, and is given the header's own look.
constexpr Rule kFieldRules[] = {
    {u"#cv_$ID$ div.dt-buttons + .dataTables_length\r\n", {Fixed(u"margin-left: 12px")}, Need::kLengthBesideButtons},
    {u"#cv_$ID$ .column-filter,\r\n#cv_$ID$ .dataTables_wrapper .dataTables_filter input\r\n",
     {Fixed(u"box-sizing: border-box"), Fixed(u"height: calc(1.25em + 12px)"), Fixed(u"padding: 5px"),
      Fixed(u"border-radius: 3px"), Fixed(u"font-family: inherit"), Fixed(u"font-size: inherit"),
      Weight(&Ext::m_nFontStyle), Style(&Ext::m_nFontStyle)},
     Need::kFilterFields},
    {u"#cv_$ID$ .column-filter\r\n", {Fixed(u"width: 100%"), Fixed(u"min-width: 0"), Fixed(u"margin: 0")},
     Need::kFilterFields},
    // Side by side, or one above the other in a narrow column.
    {u"#cv_$ID$ .column-range\r\n", {Fixed(u"display: flex"), Fixed(u"flex-wrap: wrap"), Fixed(u"gap: 4px")},
     Need::kFilterFields},
    {u"#cv_$ID$ .column-range > .column-filter\r\n", {Fixed(u"flex: 1 1 3em")}, Need::kFilterFields},
    // A bound the range cannot read.
    {u"#cv_$ID$ .column-filter[aria-invalid=\"true\"]\r\n", {Fixed(u"border-style: dashed")}, Need::kFilterFields},
    {u"#cv_$ID$ table.fixedHeader-floating\r\n", {Other(u"background-color: ", Value::kOpaqueBackground)},
     Need::kFixedHeader},
    {u"#cv_$ID$ table.fixedHeader-floating thead th\r\n", kHeaderText, Need::kFixedHeader},
    {u"#cv_$ID$ table.fixedHeader-floating thead th,\r\n#cv_$ID$ table.fixedHeader-floating thead td\r\n",
     kHeaderCells, Need::kFixedHeader},
};

// At a phone's width the buttons share one row and the length menu and the search box the
// next, and every control is at least a finger's height.
constexpr std::u16string_view kPhoneOpen = u"@media (max-width: 640px)\r\n{\r\n";
constexpr std::u16string_view kPhoneClose = u"}\r\n";
constexpr Rule kPhoneRules[] = {
    {u"#cv_$ID$ div.dt-buttons + .dataTables_length\r\n", {Fixed(u"margin-left: 0")}},
    {u"#cv_$ID$ div.dt-buttons\r\n",
     {Fixed(u"display: flex"), Fixed(u"float: none"), Fixed(u"width: 100%"), Fixed(u"margin-bottom: 6px")}},
    {u"#cv_$ID$ div.dt-buttons > .dt-button\r\n",
     {Fixed(u"flex: 1 1 auto"), Fixed(u"min-width: 0"), Fixed(u"min-height: 40px"), Fixed(u"padding: 4px"),
      Fixed(u"overflow: hidden"), Fixed(u"text-overflow: ellipsis")}},
    {u"#cv_$ID$ div.dt-buttons > .dt-button:last-child\r\n", {Fixed(u"margin-right: 0")}},
    {u"#cv_$ID$ .dataTables_wrapper .dataTables_length\r\n", {Fixed(u"float: left"), Fixed(u"text-align: left")}},
    {u"#cv_$ID$ .dataTables_wrapper .dataTables_filter\r\n",
     {Fixed(u"float: right"), Fixed(u"text-align: right"), Fixed(u"margin-top: 0")}},
    {u"#cv_$ID$ .dataTables_wrapper .dataTables_filter input\r\n", {Fixed(u"width: 8em")}},
    {u"#cv_$ID$ input,\r\n#cv_$ID$ select,\r\n#cv_$ID$ .dataTables_wrapper .dataTables_paginate .paginate_button\r\n",
     {Fixed(u"min-height: 40px"), Fixed(u"box-sizing: border-box")}},
    {u"#cv_$ID$ .dataTables_wrapper .dataTables_paginate .paginate_button\r\n",
     {Fixed(u"display: inline-flex"), Fixed(u"align-items: center"), Fixed(u"justify-content: center"),
      Fixed(u"min-width: 40px")}},
};

bool HasAnyButton(const Ext& table) { return IsNeeded(table, ::Need::AnyButton); }

// The phone's layout comes with the controls that crowd its width: the buttons beside the
// length menu and the search box, and the filters of this build.
bool HasPhoneLayout(const Ext& table) { return HasAnyButton(table) || HasFilterFields(table); }

bool Met(const Ext& table, Need need) {
    switch (need) {
        case Need::kAlways: return true;
        case Need::kLine: return table.m_clrLine != kNoLine;
        case Need::kNoWrap: return table.m_bNoWrap != 0;
        case Need::kNoButtonSpacing: return table.m_nButtonSpacing == 0;
        case Need::kColumnFilters: return HasFiltersInFooter(table);
        case Need::kFilterFields: return HasFilterFields(table);
        case Need::kFixedHeader: return table.m_bFixedHeader != 0;
        case Need::kLengthBesideButtons: return HasAnyButton(table) && table.m_bLengthChange;
    }
    return true;
}

// The table background, or the page (taken as white) where it is transparent.
COLORREF OpaqueBackground(const Ext& table) {
    return table.m_clrBackground != kDefaultColor ? table.m_clrBackground : kWhite;
}

// A transparent row shows the table background through it; the sorted colour is mixed
// into what shows.
COLORREF BlendBase(const Ext& table, COLORREF base) { return base != kDefaultColor ? base : OpaqueBackground(table); }

// The unit is written after zero as well, giving 0px, which CSS accepts.
void AppendPixels(Text& out, int value) {
    out += IntToStr(value);
    out += u"px";
}

void AppendPadding(Text& out, const Ext& table, int bottom) {
    for (int value : {table.m_nPaddingTop, table.m_nPaddingRight, bottom}) {
        AppendPixels(out, value);
        out += u' ';
    }
    AppendPixels(out, table.m_nPaddingLeft);
}

void AppendValue(Text& out, const Ext& table, const Declaration& declaration) {
    switch (declaration.value) {
        case Value::kEnd:
        case Value::kFixed: break;
        case Value::kColor: out += ColorToHex(table.*declaration.color); break;
        case Value::kColorOrTransparent: {
            const COLORREF color = table.*declaration.color;
            out += color == kDefaultColor ? Text(u"transparent") : ColorToHex(color);
            break;
        }
        case Value::kBlend: {
            // The Style page does not bound the weight; outside 0..255 the mix would wrap.
            const int alpha = std::clamp(table.m_nSortedAlpha, 0, 255);
            out += ColorToHex(BlendColor(BlendBase(table, table.*declaration.color), table.m_clrSorted, alpha));
            break;
        }
        case Value::kOpaqueBackground: out += ColorToHex(OpaqueBackground(table)); break;
        case Value::kFontName: AppendFontFamilyList(out, table.m_strFontName); break;
        case Value::kFontSize:
            out += PointSizeToPixels(table.m_nFontSize);
            out += u"px";
            break;
        case Value::kWeight: out += FontWeight(table.*declaration.number); break;
        case Value::kStyle: out += FontStyle(table.*declaration.number); break;
        case Value::kPixels: AppendPixels(out, table.*declaration.number + declaration.offset); break;
        case Value::kPadding: AppendPadding(out, table, table.m_nPaddingBottom); break;
        case Value::kFooterPadding: AppendPadding(out, table, table.m_nPaddingBottom / 2); break;
    }
}

void AppendRule(Text& out, const Ext& table, const Rule& rule) {
    out += rule.selectors;
    out += u"{\r\n";
    for (const Declaration& declaration : rule.declarations) {
        if (declaration.value == Value::kEnd) break;
        if (!Met(table, declaration.need)) continue;
        out += u"   ";
        out += declaration.fixed;
        AppendValue(out, table, declaration);
        out += declaration.suffix;
        out += u";\r\n";
    }
    out += u"}\r\n";
}

// Grouped rows' headings, then the colour rules, which win over everything before them.
void AppendRowLookStyles(Text& out, const Ext& table) {
    if (GroupColumn(table)) AppendRowGroupStyle(out, table);
    AppendColorRuleStyles(out, table);
}

// The filters' fields, the floating header and the phone's layout, after the rules every table has.
void AppendVisitorRules(Text& out, const Ext& table) {
    for (const Rule& rule : kFieldRules) {
        if (Met(table, rule.need)) AppendRule(out, table, rule);
    }
    if (!HasPhoneLayout(table)) return;
    out += kPhoneOpen;
    for (const Rule& rule : kPhoneRules) AppendRule(out, table, rule);
    out += kPhoneClose;
}

}  // namespace

Text CCorvaneExtension::GetCSS() {
    Text out;
    for (const Rule& rule : kRules) {
        if (Met(*this, rule.need)) AppendRule(out, *this, rule);
    }
    AppendVisitorRules(out, *this);
    AppendRowLookStyles(out, *this);
    return out;
}
