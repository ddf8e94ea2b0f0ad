#include <gtest/gtest.h>

#include "core/extension.h"
#include "tests/support/button_choice.h"

namespace {

struct HeaderCase {
    const char* name;
    // Entries read "type|subfolder". The css entry prefixes stylesheet paths and the js entry
    // prefixes script paths, so u"css|styles" turns x.css into styles/x.css.
    TextList folders;
    unsigned buttons;
    // Compared as a whole, so the order of the lines and their CRLF endings count as much as the
    // file names.
    Text expected;
};

// Joins by adjacent string literals, so path has to be a literal and cannot be a variable.
#define CSS_LINE(path) u"<link rel=\"stylesheet\" type=\"text/css\" href=\"" path u"\"/>\r\n"
#define JS_LINE(path) u"<script type=\"text/javascript\" src=\"" path u"\"></script>\r\n"

const HeaderCase kHeaderCases[] = {
    {"NoFoldersNoButtons", {}, kNoButtons,
     CSS_LINE(u"jquery.datatables.min.css") CSS_LINE(u"responsive.datatables.min.css")
     JS_LINE(u"jquery.datatables.min.js") JS_LINE(u"datatables.responsive.min.js")},
    {"FolderTableLowerCased", {u"JS|Scripts", u"css|styles"}, kNoButtons,
     CSS_LINE(u"styles/jquery.datatables.min.css") CSS_LINE(u"styles/responsive.datatables.min.css")
     JS_LINE(u"scripts/jquery.datatables.min.js") JS_LINE(u"scripts/datatables.responsive.min.js")},
    {"LastMatchingEntryWins", {u"js|a", u"js|b"}, kNoButtons,
     CSS_LINE(u"jquery.datatables.min.css") CSS_LINE(u"responsive.datatables.min.css")
     JS_LINE(u"b/jquery.datatables.min.js") JS_LINE(u"b/datatables.responsive.min.js")},
    {"EmptySubFolderGivesNoPrefix", {u"js|", u"css|"}, kNoButtons,
     CSS_LINE(u"jquery.datatables.min.css") CSS_LINE(u"responsive.datatables.min.css")
     JS_LINE(u"jquery.datatables.min.js") JS_LINE(u"datatables.responsive.min.js")},
    {"OnlyCsv", {}, kCsv,
     CSS_LINE(u"jquery.datatables.min.css") CSS_LINE(u"responsive.datatables.min.css")
     CSS_LINE(u"buttons.datatables.min.css")
     JS_LINE(u"jquery.datatables.min.js") JS_LINE(u"datatables.responsive.min.js")
     JS_LINE(u"datatables.buttons.min.js") JS_LINE(u"buttons.html5.min.js")},
    {"OnlyPdf", {}, kPdf,
     CSS_LINE(u"jquery.datatables.min.css") CSS_LINE(u"responsive.datatables.min.css")
     CSS_LINE(u"buttons.datatables.min.css")
     JS_LINE(u"pdfmake.min.js") JS_LINE(u"vfs_fonts.js")
     JS_LINE(u"jquery.datatables.min.js") JS_LINE(u"datatables.responsive.min.js")
     JS_LINE(u"datatables.buttons.min.js") JS_LINE(u"buttons.html5.min.js")},
    {"OnlyPrintNeedsNoHtml5", {}, kPrint,
     CSS_LINE(u"jquery.datatables.min.css") CSS_LINE(u"responsive.datatables.min.css")
     CSS_LINE(u"buttons.datatables.min.css")
     JS_LINE(u"jquery.datatables.min.js") JS_LINE(u"datatables.responsive.min.js")
     JS_LINE(u"datatables.buttons.min.js") JS_LINE(u"buttons.print.min.js")},
    {"AllButtonsWithFolders", {u"css|Style", u"js|js"}, kAllButtons,
     CSS_LINE(u"style/jquery.datatables.min.css") CSS_LINE(u"style/responsive.datatables.min.css")
     CSS_LINE(u"style/buttons.datatables.min.css")
     JS_LINE(u"js/jszip.min.js") JS_LINE(u"js/pdfmake.min.js") JS_LINE(u"js/vfs_fonts.js")
     JS_LINE(u"js/jquery.datatables.min.js") JS_LINE(u"js/datatables.responsive.min.js")
     JS_LINE(u"js/datatables.buttons.min.js") JS_LINE(u"js/buttons.colvis.min.js")
     JS_LINE(u"js/buttons.html5.min.js") JS_LINE(u"js/buttons.print.min.js")},
    // The plug-in's extension after every file the buttons need, its style after theirs.
    {"FixedHeaderAlone", {}, kFixedHeader,
     CSS_LINE(u"jquery.datatables.min.css") CSS_LINE(u"responsive.datatables.min.css")
     CSS_LINE(u"fixedheader.datatables.min.css")
     JS_LINE(u"jquery.datatables.min.js") JS_LINE(u"datatables.responsive.min.js")
     JS_LINE(u"datatables.fixedheader.min.js")},
    {"FixedHeaderWithEveryButton", {u"js|js"}, kAllButtons | kFixedHeader,
     CSS_LINE(u"jquery.datatables.min.css") CSS_LINE(u"responsive.datatables.min.css")
     CSS_LINE(u"buttons.datatables.min.css") CSS_LINE(u"fixedheader.datatables.min.css")
     JS_LINE(u"js/jszip.min.js") JS_LINE(u"js/pdfmake.min.js") JS_LINE(u"js/vfs_fonts.js")
     JS_LINE(u"js/jquery.datatables.min.js") JS_LINE(u"js/datatables.responsive.min.js")
     JS_LINE(u"js/datatables.buttons.min.js") JS_LINE(u"js/buttons.colvis.min.js")
     JS_LINE(u"js/buttons.html5.min.js") JS_LINE(u"js/buttons.print.min.js")
     JS_LINE(u"js/datatables.fixedheader.min.js")},
};

class HeaderHtml : public testing::TestWithParam<HeaderCase> {};

TEST_P(HeaderHtml, WritesTheLinesTheButtonsNeedWithTheFolderPrefixes) {
    const HeaderCase& c = GetParam();
    CCorvaneExtension table;
    // The row is const and shared, so the extension is handed a copy of its own.
    TextList folders = c.folders;
    table.SetPublishFolders(folders);
    ChooseButtons(table, c.buttons);
    // Both sides become UTF-8 so that a mismatch is reported as ordinary narrow text.
    EXPECT_EQ(ToUtf8(table.GetHeaderHtml()), ToUtf8(c.expected));
}

// The row's name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, HeaderHtml, testing::ValuesIn(kHeaderCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The row-group extension only for a table that groups by one of its columns, after the
// plug-in and its other extensions.
TEST(HeaderHtml, GroupedRowsBringTheRowGroupFiles) {
    CCorvaneExtension table;
    TextList folders = {u"css|Style", u"js|js"};
    table.SetPublishFolders(folders);
    ChooseButtons(table, kPrint);
    const Text plain = table.GetHeaderHtml();
    table.m_nGroupColumn = int(table.m_arrColumns.size());
    EXPECT_EQ(table.GetHeaderHtml(), plain);
    table.m_nGroupColumn = 2;
    EXPECT_EQ(ToUtf8(table.GetHeaderHtml()),
              ToUtf8(CSS_LINE(u"style/jquery.datatables.min.css") CSS_LINE(u"style/responsive.datatables.min.css")
                     CSS_LINE(u"style/buttons.datatables.min.css") CSS_LINE(u"style/rowgroup.datatables.min.css")
                     JS_LINE(u"js/jquery.datatables.min.js") JS_LINE(u"js/datatables.responsive.min.js")
                     JS_LINE(u"js/datatables.buttons.min.js") JS_LINE(u"js/buttons.print.min.js")
                     JS_LINE(u"js/datatables.rowgroup.min.js")));
}

TEST(HeaderHtmlSideEffect, LeavesTheFolderTableInLowerCase) {
    CCorvaneExtension table;
    TextList folders = {u"JS|Scripts", u"CSS|Styles", u"PNG|Images"};
    table.SetPublishFolders(folders);
    // The returned text is dropped; what matters is the folder table once this call has run. The
    // PNG entry is lowered too, although no header line uses it.
    table.GetHeaderHtml();
    EXPECT_EQ(table.m_arrPublishFolders, (TextList{u"js|scripts", u"css|styles", u"png|images"}));
    EXPECT_EQ(folders[0], u"JS|Scripts");  // the host's own list is only copied
}

// The list before, how often IncludeResource runs on it, and the list expected afterwards, order
// included.
struct AddCase {
    const char* name;
    TextList before;
    int calls;
    TextList after;
};

// New names go to the end and existing entries keep their places. The comparison is
// case-sensitive: "JQuery-1.12.4.min.js" does not count as the lower-case name, so that list grows
// to two.
const AddCase kResourceCases[] = {
    {"EmptyList", {}, 1, {u"jquery-1.12.4.min.js"}},
    {"CalledTwiceAddsOnce", {u"site.js"}, 2, {u"site.js", u"jquery-1.12.4.min.js"}},
    {"AlreadyThere", {u"jquery-1.12.4.min.js", u"x.js"}, 1, {u"jquery-1.12.4.min.js", u"x.js"}},
    {"OtherCaseIsAnotherFile", {u"JQuery-1.12.4.min.js"}, 1, {u"JQuery-1.12.4.min.js", u"jquery-1.12.4.min.js"}},
};

class IncludeResourceCases : public testing::TestWithParam<AddCase> {};

TEST_P(IncludeResourceCases, AddsTheHostsJQueryOnce) {
    CCorvaneExtension table;
    TextList list = GetParam().before;
    // The same list goes through each call, so with two calls the second must find the entry the
    // first one appended.
    for (int i = 0; i < GetParam().calls; ++i) table.IncludeResource(list);
    EXPECT_EQ(list, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Cases, IncludeResourceCases, testing::ValuesIn(kResourceCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(IncludeFonts, AddsTheTablesFontFamilyUnlessListed) {
    CCorvaneExtension table;
    TextList fonts = {u"Arial"};
    table.IncludeFonts(fonts);
    // With the font name still at its initial value, the list must come back unchanged.
    EXPECT_EQ(fonts, TextList{u"Arial"});
    table.m_strFontName = u"Trebuchet MS";
    table.IncludeFonts(fonts);
    // Repeated on purpose: the second call finds "Trebuchet MS" already listed and must not add it
    // again.
    table.IncludeFonts(fonts);
    EXPECT_EQ(fonts, (TextList{u"Arial", u"Trebuchet MS"}));
}

}  // namespace
