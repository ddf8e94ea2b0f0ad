/*
 * Decides from a table's settings whether its page needs a carried file, with one case for each
 * Need.
 */
#include "output/carried_file_need.h"

#include "core/extension.h"
#include "output/fast_exports.h"
#include "output/row_groups.h"

bool IsNeeded(const CCorvaneExtension& t, Need need) {
    switch (need) {
        case Need::Always: return true;
        case Need::AnyButton: return t.m_bButtonColVis || ExportsRows(t);
        case Need::Excel: return t.m_bButtonExcel;
        case Need::Pdf: return t.m_bButtonPdf;
        case Need::ColumnVisibility: return t.m_bButtonColVis;
        case Need::Html5Export: return t.m_bButtonExcel || t.m_bButtonPdf || t.m_bButtonCsv || t.m_bButtonCopy;
        case Need::Print: return t.m_bButtonPrint;
        case Need::RowGroups: return GroupColumn(t).has_value();
        case Need::FixedHeader: return t.m_bFixedHeader;
    }
    // Reached only by a value outside the enumeration. Leaving out a default label lets compilers
    // warn when a new Need has no case.
    return false;
}
