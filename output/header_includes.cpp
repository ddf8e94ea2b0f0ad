// The page-header tags for the carried files, and what the page needs from the host.
#include "core/extension.h"
#include "core/text_fields.h"
#include "output/carried_file_need.h"

namespace {

// GetHeaderHtml tests for StyleSheet alone; another value added here would be written as a script
// tag.
enum class Tag { StyleSheet, Script };

// Tags come out in list order, so a plug-in's script has to stay below jquery.datatables.min.js,
// which it extends.
struct HeaderLine {
    Tag tag;
    const char16_t* file;
    Need need;
};

// JSZip and pdfmake must load before the table script that looks for them.
constexpr HeaderLine kHeaderLines[] = {
    {Tag::StyleSheet, u"jquery.datatables.min.css", Need::Always},
    {Tag::StyleSheet, u"responsive.datatables.min.css", Need::Always},
    {Tag::StyleSheet, u"buttons.datatables.min.css", Need::AnyButton},
    {Tag::StyleSheet, u"rowgroup.datatables.min.css", Need::RowGroups},
    {Tag::StyleSheet, u"fixedheader.datatables.min.css", Need::FixedHeader},
    {Tag::Script, u"jszip.min.js", Need::Excel},
    {Tag::Script, u"pdfmake.min.js", Need::Pdf},
    {Tag::Script, u"vfs_fonts.js", Need::Pdf},
    {Tag::Script, u"jquery.datatables.min.js", Need::Always},
    {Tag::Script, u"datatables.responsive.min.js", Need::Always},
    {Tag::Script, u"datatables.buttons.min.js", Need::AnyButton},
    {Tag::Script, u"buttons.colvis.min.js", Need::ColumnVisibility},
    {Tag::Script, u"buttons.html5.min.js", Need::Html5Export},
    {Tag::Script, u"buttons.print.min.js", Need::Print},
    {Tag::Script, u"datatables.rowgroup.min.js", Need::RowGroups},
    {Tag::Script, u"datatables.fixedheader.min.js", Need::FixedHeader},
};

// An empty folder gets no slash: "/x.js" would point at the site's root, while "x.js" stays
// relative to the page.
Text Prefix(const Text& subFolder) { return subFolder.empty() ? Text() : subFolder + u'/'; }

}  // namespace

// Each kind's folder is asked for once, with one sample name, and then serves every file of that
// kind, so style sheets and scripts may lie in different folders.
Text CCorvaneExtension::GetHeaderHtml() {
    const Text cssPrefix = Prefix(GetPublishSubFolder(u"x.css"));
    const Text jsPrefix = Prefix(GetPublishSubFolder(u"x.js"));
    Text html;
    for (const HeaderLine& line : kHeaderLines) {
        // CopyFiles applies the same test to its own lists. A file added to one place only would
        // be linked but not written, or written but not linked.
        if (!IsNeeded(*this, line.need)) continue;
        if (line.tag == Tag::StyleSheet) {
            html += u"<link rel=\"stylesheet\" type=\"text/css\" href=\"";
            html += cssPrefix;
            html += line.file;
            html += u"\"/>\r\n";
        } else {
            html += u"<script type=\"text/javascript\" src=\"";
            html += jsPrefix;
            html += line.file;
            html += u"\"></script>\r\n";
        }
    }
    return html;
}

// The page's jQuery comes from the host, not from the module's carried files.
void CCorvaneExtension::IncludeResource(TextList& resources) { AddUnique(resources, u"jquery-1.12.4.min.js"); }

// The name is handed over as stored: no trimming, unquoting or splitting at commas happens here.
void CCorvaneExtension::IncludeFonts(TextList& fonts) { AddUnique(fonts, m_strFontName); }
