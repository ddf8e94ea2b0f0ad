/*
 * Runs WritePage into fresh temporary folders and compares the bytes it leaves on disk. The cases
 * go from the frame of the document, with its CRLF lines and escaped title, to the filling in of
 * $ID$, the conversion from UTF-16 to UTF-8, the reason given on failure and what becomes of older
 * files in the folder. Where the markup alone matters, a case looks for the opening div, whose id
 * is "cv_" and the page's id, and compares from its end.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "host/page_writer.h"
#include "tests/support/killed_writer.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(PageWriter, WritesTheWholeDocumentWithTheIdFilledIn) {
    TempFolder temp;
    PageContent page;
    // The title is text, not markup: its "&", "<" and ">" come out escaped, and the "$" of its
    // "$ID$" as "&#36;", so that the id is not filled in there.
    page.title = u"Orders & <more> $ID$";
    page.language = u"de-CH";
    page.hostScripts = {u"js/jquery-1.12.4.min.js"};
    page.headerHtml = u"<link href=\"a.css\"/>\r\n";
    page.css = u"#$ID$ { color: red; }\r\n";
    // Each pair becomes an @media block in the order given. At a width of 400 pixels both match
    // and the later one wins, so the narrower breakpoint has to follow the wider one.
    page.breakpointRules = {{768, u"#cv_$ID$\r\n{\r\n   font-size: 12px;\r\n}\r\n"},
                            {480, u"#cv_$ID$\r\n{\r\n   font-size: 9.3px;\r\n}\r\n"}};
    page.html = u"<table id=\"$ID$\"><td>Zürich €</td></table>\r\n";
    // Two placeholders touch here: the second begins right where the first ends, and both must be
    // filled in, as "t1t1".
    page.readyScript = u"$('#$ID$').DataTable();$ID$$ID$\r\n";
    std::string error;
    ASSERT_TRUE(WritePage(temp.path() / "index.html", page, u"t1", error)) << error;

    EXPECT_EQ(ReadBytes(temp.path() / "index.html"),
              "<!DOCTYPE html>\r\n<html lang=\"de-CH\">\r\n<head>\r\n<meta charset=\"utf-8\">\r\n"
              "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\r\n"
              "<title>Orders &amp; &lt;more&gt; &#36;ID$</title>\r\n"
              "<script type=\"text/javascript\" src=\"js/jquery-1.12.4.min.js\"></script>\r\n"
              "<link href=\"a.css\"/>\r\n"
              "<style type=\"text/css\">\r\n"
              "#t1 { color: red; }\r\n"
              "@media (max-width: 768px)\r\n{\r\n#cv_t1\r\n{\r\n   font-size: 12px;\r\n}\r\n}\r\n"
              "@media (max-width: 480px)\r\n{\r\n#cv_t1\r\n{\r\n   font-size: 9.3px;\r\n}\r\n}\r\n"
              "</style>\r\n</head>\r\n<body>\r\n<div id=\"cv_t1\">\r\n"
              "<table id=\"t1\"><td>Z\xC3\xBCrich \xE2\x82\xAC</td></table>\r\n"
              "</div>\r\n<script type=\"text/javascript\">\r\n$(document).ready(function() {\r\n"
              "$('#t1').DataTable();t1t1\r\n"
              "});\r\n</script>\r\n</body>\r\n</html>\r\n");
    EXPECT_EQ(ListTree(temp.path()), std::set<std::string>{"index.html"});  // no temporary file left
}

// A MySQL table's PHP comes before the document, so that it can answer instead of the page.
TEST(PageWriter, WritesTheStartOfThePageFirstWithTheIdFilledIn) {
    TempFolder temp;
    PageContent page;
    page.startOfPage = u"<?php $t['$ID$'] = 'Zürich'; ?>\r\n";
    std::string error;
    ASSERT_TRUE(WritePage(temp.path() / "index.php", page, u"t1", error)) << error;
    const std::string written = ReadBytes(temp.path() / "index.php");
    // A search from position 0 backwards can match at the start alone, so 0 means that no byte,
    // not even a byte order mark, precedes the PHP.
    EXPECT_EQ(written.rfind("<?php $t['t1'] = 'Z\xC3\xBCrich'; ?>\r\n<!DOCTYPE html>\r\n", 0), 0u) << written;
}

// The markup is converted in pieces: placeholders and surrogate pairs at any
// offset, around the piece size, must come out whole.
TEST(PageWriter, LargeMarkupKeepsPlaceholdersAndSurrogatePairsWhole) {
    TempFolder temp;
    PageContent page;
    std::string expected;
    // The rounds add to one string, so each starts where the last one ended. The first takes 65530
    // + 4 + 65530 + 2 = 131066 units, which puts the start of the second 6 units before 131072,
    // twice 65536.
    for (size_t offset : {65530u, 65533u, 65534u, 65535u, 65536u, 131071u}) {
        Text block(offset, u'a');
        page.html += block + u"$ID$" + block + u"\U0001F600";
        expected += std::string(offset, 'a') + "long-id" + std::string(offset, 'a') + "\xF0\x9F\x98\x80";
    }
    std::string error;
    ASSERT_TRUE(WritePage(temp.path() / "index.html", page, u"long-id", error)) << error;
    const std::string written = ReadBytes(temp.path() / "index.html");
    const std::string open = "<div id=\"cv_long-id\">\r\n";
    const size_t start = written.find(open) + open.size();
    EXPECT_EQ(written.substr(start, expected.size()), expected);
    // These 8 bytes are the frame's closing div: nothing is lost or added after the last surrogate
    // pair.
    EXPECT_EQ(written.substr(start + expected.size(), 8), "</div>\r\n");
}

// Only the whole placeholder is the id; any other "$" is text, wherever it stands.
TEST(PageWriter, DollarsThatAreNoPlaceholderStay) {
    // In "$I$ID$D$" a placeholder begins inside one that broke off, so the search must start again
    // at the second "$". The row of digits puts a placeholder at offsets 15 to 18, across a
    // multiple of 16.
    const std::pair<Text, std::string> cases[] = {
        {u"$", "$"},
        {u"$$ID$$", "$id7$"},
        {u"$ID", "$ID"},
        {u"$I$ID$D$", "$Iid7D$"},
        {u"$mysql_host = 'x'; echo $ID$;", "$mysql_host = 'x'; echo id7;"},
        {u"0123456789abcde$ID$0123456789abcdef$ID$", "0123456789abcdeid70123456789abcdefid7"},
        {u"é$ID$😀$", "\xC3\xA9id7\xF0\x9F\x98\x80$"},
    };
    for (const auto& [html, expected] : cases) {
        TempFolder temp;
        PageContent page;
        page.html = html;
        std::string error;
        ASSERT_TRUE(WritePage(temp.path() / "index.html", page, u"id7", error)) << error;
        const std::string written = ReadBytes(temp.path() / "index.html");
        const std::string open = "<div id=\"cv_id7\">\r\n";
        const size_t start = written.find(open) + open.size();
        // No case holds a "</div>" itself, so the first one after the start is the frame's.
        EXPECT_EQ(written.substr(start, written.find("</div>", start) - start), expected) << ToUtf8(html);
    }
}

// WritePage does not make missing folders; it returns false and hands back the system's text for
// the error.
TEST(PageWriter, AFolderThatIsNotThereFailsWithTheReason) {
    TempFolder temp;
    std::string reason;
    EXPECT_FALSE(WritePage(temp.path() / "missing" / "index.html", PageContent{}, u"x", reason));
    EXPECT_EQ(reason, "No such file or directory");
}

TEST(PageWriter, ReplacesTheOldPageAndRemovesOnlyStaleTemporaryPagesOfItsName) {
    TempFolder temp;
    const fs::path page = temp.path() / "index.html";
    // Left by a killed writer of this page and of another one; then a user's file so named.
    for (const char* prefix : {".index.html.", ".other.html."}) KilledWritersTemporary(temp.path().string(), prefix);
    // The old page must give way to the new one. The second file has the look of a temporary page
    // but was not left by a killed writer, so its name alone must not get it removed.
    for (const char* name : {"index.html", ".index.html.Ab12Cd"}) std::ofstream(temp.path() / name) << "old";
    std::string reason;
    ASSERT_TRUE(WritePage(page, PageContent{}, u"x", reason)) << reason;
    EXPECT_EQ(ReadBytes(page).rfind("<!DOCTYPE html>", 0), 0u);
    // Others may read the page, for instance a web server running under another account.
    EXPECT_EQ(fs::status(page).permissions(), fs::perms(0644));
    // The full name of the other page's temporary file is not known here, so it is picked out by
    // its prefix, counted and then added to the expected names.
    std::set<std::string> others;
    for (const std::string& name : ListTree(temp.path())) {
        if (name.rfind(".other.html.", 0) == 0) others.insert(name);
    }
    EXPECT_EQ(others.size(), 1u) << "another page's temporary file stays";
    std::set<std::string> expected = {"index.html", ".index.html.Ab12Cd"};
    expected.insert(others.begin(), others.end());
    EXPECT_EQ(ListTree(temp.path()), expected);
}

}  // namespace
