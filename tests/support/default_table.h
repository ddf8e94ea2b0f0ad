#pragma once
// The stored sequence of a new table object, written out value by value from the
// documented defaults and the stored order, independent of the module's own table.
#include <algorithm>

#include "platform/archive_codec.h"

inline Bytes DefaultTableBytes() {
    Bytes b;
    auto i = [&](std::int32_t value) { PutInt32(b, value); };
    auto t = [&](const Text& value) { PutText(b, value); };
    i(100);  // version
    i(0);    // m_nID
    i(2);    // m_nDataSource
    t(u"");  // m_strFileName
    PutTextList(b, {u"Column1|auto|true|true|true", u"Column2|auto|true|true|true", u"Column3|auto|true|true|true"});
    t(u";");  // m_strSeparator
    for (int k = 0; k < 6; ++k) t(u"");  // MySQL database, password, server, table, user; URL
    i(10);         // m_nFontSize
    t(u"Arial");   // m_strFontName
    i(0x00D9BEB0);  // m_clrSelected
    i(0x00808080);  // m_clrSorted
    i(50);          // m_nSortedAlpha
    i(0x00DDDDDD);  // m_clrBorder
    i(0x00FFFFFF);  // m_clrBackground
    i(0x00F9F9F9);  // m_clrStripedRow
    i(0x00000000);  // m_clrText
    i(0x00F6F6F6);  // m_clrHoverRow
    i(0);           // m_nFontStyle
    t(u"");         // m_strAssetFileName
    i(0);           // m_nReserved1
    i(1);           // m_nReserved2
    i(3);           // m_nReserved3
    i(2);           // m_nHeaderFontStyle
    i(10);          // m_nPageLength
    i(1);           // m_nPagingType
    i(1);           // m_bShowInfo
    i(1);           // m_bLengthChange
    i(1);           // m_bSearching
    i(0);           // m_bStateSave
    i(1);           // m_bOrdering
    i(0);           // m_bSelectableRows
    i(1);           // m_bNoWrap
    i(8);           // m_nPaddingBottom
    i(10);          // m_nPaddingLeft
    i(10);          // m_nPaddingRight
    i(8);           // m_nPaddingTop
    t(u"");         // m_strDbTable
    t(u"");         // m_strMySqlFields
    t(u"");         // m_strMySqlFilter
    i(0);           // m_nLineEnding
    i(1);           // m_nDisplayMode
    i(3);           // m_nButtonSpacing
    i(0);           // m_bDetectUrls
    t(u"_blank");   // m_strUrlTarget
    t(u"");         // m_strReserved
    i(10);          // m_nReserved4
    i(15);          // m_nReserved5
    for (const char16_t* text : {u"&laquo; Prev", u"Next &raquo;", u"First", u"Last", u"No data available in table",
                                 u"Showing _START_ to _END_ of _TOTAL_ entries", u"Showing 0 to 0 of 0 entries",
                                 u"(filtered from _MAX_ total entries)", u"Show _MENU_ entries", u"Loading...",
                                 u"Search:", u"No matching records found", u"Processing...",
                                 u": activate to sort column ascending", u": activate to sort column descending",
                                 u",", u"."}) {
        t(text);
    }
    i(0);           // m_bCellBorders
    i(1);           // m_bHover
    i(1);           // m_bRowBorders
    i(1);           // m_bOrderColumn
    i(1);           // m_bStripe
    i(0x00CCCCCC);  // m_clrPagingBorder
    i(0x00FFFFFF);  // m_clrPagingBackground
    i(0);           // m_clrPagingText
    i(0);           // m_clrInfoText
    i(0);           // m_clrLine
    i(0);           // m_clrHeaderText
    PutTextMap(b, {{u"-1", u"10"}});
    t(u"");  // m_strExtraOptions
    t(u"");  // m_strCustomSql
    for (int k = 0; k < 6; ++k) i(0);  // the six button flags
    for (const char16_t* text : {u"Columns", u"Print", u"Copy", u"Excel", u"PDF", u"CSV"}) t(text);
    i(0x00FFFFFF);  // m_clrButtonText
    i(0x007D756C);  // m_clrButtonBackground
    i(0x006A635C);  // m_clrButtonHover
    i(4);           // m_nButtonRadius
    i(0x003333D3);  // m_clrControlExpanded
    i(0x0031B131);  // m_clrControlCollapsed
    return b;
}

// A stored sequence with its first int replaced.
inline Bytes WithVersion(Bytes stored, std::int32_t version) {
    Bytes head;
    PutInt32(head, version);
    std::copy(head.begin(), head.end(), stored.begin());
    return stored;
}

// The default sequence headed by version, then an extension block holding block.
inline Bytes ExtendedTableBytes(const TextPairs& block, std::int32_t version = 101) {
    Bytes b = WithVersion(DefaultTableBytes(), version);
    PutTextPairs(b, block);
    return b;
}
