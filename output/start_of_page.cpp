// GetStartofPageHTML: what the host writes before the page's document, so that it can
// answer a request before anything else is sent.
#include "core/data_sources.h"
#include "core/extension.h"
#include "output/php_page.h"

Text CCorvaneExtension::GetStartofPageHTML() {
    Text out;
    if (DataSourceOf(m_nDataSource).start == PageStart::kPhpTable) AppendPhpTableObject(out, *this);
    return out;
}
