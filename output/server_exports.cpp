#include "output/server_exports.h"

#include "core/data_sources.h"
#include "core/extension.h"
#include "output/page_program.h"

namespace {

using Ext = CCorvaneExtension;

constexpr int Ext::*kRowButtons[] = {&Ext::m_bButtonCopy, &Ext::m_bButtonCsv, &Ext::m_bButtonExcel, &Ext::m_bButtonPdf,
                                     &Ext::m_bButtonPrint};

}  // namespace

bool HasServerExports(const CCorvaneExtension& table) {
    if (DataSourceOf(table.m_nDataSource).start != PageStart::kPhpTable) return false;
    for (int Ext::*button : kRowButtons)
        if (table.*button) return true;
    return false;
}

// The script is resources/page/server_export.js.
void AppendServerExportScript(Text& out) { AppendProgram(out, PageProgram(u"server_export.js"), {}, {}); }
