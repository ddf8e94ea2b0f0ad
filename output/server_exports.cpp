/*
 * Tests whether a table exports through the page's PHP, and appends the export script without
 * repeating that test.
 */
#include "output/server_exports.h"

#include "core/data_sources.h"
#include "core/extension.h"
#include "output/fast_exports.h"
#include "output/page_program.h"

bool HasServerExports(const CCorvaneExtension& table) {
    // The same kPhpTable start makes GetStartofPageHTML write the PHP table object.
    return DataSourceOf(table.m_nDataSource).start == PageStart::kPhpTable && ExportsRows(table);
}

// The script is resources/page/server_export.js.
void AppendServerExportScript(Text& out) { AppendProgram(out, PageProgram(u"server_export.js"), {}, {}); }
