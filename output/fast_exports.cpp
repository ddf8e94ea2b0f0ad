#include "output/fast_exports.h"

#include <string_view>

#include "core/extension.h"
#include "output/js_literal.h"
#include "output/page_program.h"

namespace {

// In this order: the cells first, then the buttons that take them, then the guard around all
// five buttons' actions, so that a page's later tables find every one of them installed.
constexpr std::u16string_view kExportPrograms[] = {
    u"export_data.js",
    u"copy_export.js",
    u"excel_export.js",
    u"export_guard.js",
};

}  // namespace

bool ExportsRows(const CCorvaneExtension& table) {
    return table.m_bButtonCopy || table.m_bButtonCsv || table.m_bButtonExcel || table.m_bButtonPdf ||
           table.m_bButtonPrint;
}

void AppendExportPrograms(Text& out) {
    for (const std::u16string_view program : kExportPrograms) AppendProgram(out, PageProgram(program), {}, {});
}

// The plug-in shows the line as markup, as it shows the Language page's other texts.
void AppendExportTooLarge(Text& out, const CCorvaneExtension& table) {
    out += u", exportTooLarge: '";
    AppendJsMarkupLiteral(out, table.m_strLangExportTooLarge);
    out += u'\'';
}
