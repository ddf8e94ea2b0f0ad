#include "core/extension.h"

#include "core/helpers.h"

CCorvaneExtension::CCorvaneExtension() {
    // The breakpoint must be set first: SetDefaults files the font size under it.
    m_nBreakpoint = -1;
    SetDefaults();
}

CCorvaneExtension::~CCorvaneExtension() = default;

void CCorvaneExtension::SetDefaults() {
    m_nID = 0;
    m_strFontName = u"Arial";
    m_nFontSize = 10;
    m_clrSelected = 0x00D9BEB0;  // #B0BED9
    m_clrSorted = 0x00808080;  // #808080
    m_nSortedAlpha = 50;
    m_clrBorder = 0x00DDDDDD;  // #DDDDDD
    m_clrBackground = 0x00FFFFFF;  // #FFFFFF
    m_clrStripedRow = 0x00F9F9F9;  // #F9F9F9
    m_clrText = 0x00000000;  // #000000
    m_clrHoverRow = 0x00F6F6F6;  // #F6F6F6
    m_clrLine = 0x00000000;  // #000000
    m_nFontStyle = 0;
    m_nReserved1 = 0;
    m_nReserved2 = 1;
    m_nReserved3 = 3;
    m_nHeaderFontStyle = 2;
    m_nPageLength = 10;
    m_nPagingType = 1;
    m_bShowInfo = 1;
    m_bOrdering = 1;
    m_bSearching = 1;
    m_bLengthChange = 1;
    m_bStateSave = 0;
    m_bNoWrap = 1;
    m_nDataSource = 2;
    m_nPaddingBottom = 8;
    m_nPaddingLeft = 10;
    m_nPaddingRight = 10;
    m_nPaddingTop = 8;
    m_nButtonSpacing = 3;
    m_strSeparator = u";";
    m_nLineEnding = 0;
    m_bDetectUrls = 0;
    m_strUrlTarget = u"_blank";
    m_nDisplayMode = 1;
    m_nReserved4 = 10;
    m_nReserved5 = 15;
    m_bCellBorders = 0;
    m_bHover = 1;
    m_bRowBorders = 1;
    m_bOrderColumn = 1;
    m_bStripe = 1;
    m_bSelectableRows = 0;
    m_strLangPrevious = u"&laquo; Prev";
    m_strLangNext = u"Next &raquo;";
    m_strLangFirst = u"First";
    m_strLangLast = u"Last";
    m_strLangEmptyTable = u"No data available in table";
    m_strLangInfo = u"Showing _START_ to _END_ of _TOTAL_ entries";
    m_strLangInfoEmpty = u"Showing 0 to 0 of 0 entries";
    m_strLangInfoFiltered = u"(filtered from _MAX_ total entries)";
    m_strLangLengthMenu = u"Show _MENU_ entries";
    m_strLangLoadingRecords = u"Loading...";
    m_strLangSearch = u"Search:";
    m_strLangZeroRecords = u"No matching records found";
    m_strLangProcessing = u"Processing...";
    m_strLangSortAscending = u": activate to sort column ascending";
    m_strLangSortDescending = u": activate to sort column descending";
    m_strLangThousands = u",";
    m_strLangDecimal = u".";
    m_clrPagingBorder = 0x00CCCCCC;  // #CCCCCC
    m_clrPagingBackground = 0x00FFFFFF;  // #FFFFFF
    m_clrPagingText = 0x00000000;  // #000000
    m_clrInfoText = 0x00000000;  // #000000
    m_clrHeaderText = 0x00000000;  // #000000
    m_bButtonColVis = 0;
    m_bButtonPrint = 0;
    m_bButtonCopy = 0;
    m_bButtonExcel = 0;
    m_bButtonPdf = 0;
    m_bButtonCsv = 0;
    m_strButtonColVis = u"Columns";
    m_strButtonPrint = u"Print";
    m_strButtonCopy = u"Copy";
    m_strButtonExcel = u"Excel";
    m_strButtonPdf = u"PDF";
    m_strButtonCsv = u"CSV";
    m_clrControlExpanded = 0x003333D3;  // #D33333
    m_clrControlCollapsed = 0x0031B131;  // #31B131
    m_clrButtonText = 0x00FFFFFF;  // #FFFFFF
    m_clrButtonBackground = 0x007D756C;  // #6C757D
    m_clrButtonHover = 0x006A635C;  // #5C636A
    m_nButtonRadius = 4;
    m_arrColumns.push_back(u"Column1|auto|true|true|true");
    m_arrColumns.push_back(u"Column2|auto|true|true|true");
    m_arrColumns.push_back(u"Column3|auto|true|true|true");
    StoreBreakpointData();
}

void CCorvaneExtension::StoreBreakpointData() {
    m_mapBreakpointData[IntToStr(m_nBreakpoint)] = IntToStr(m_nFontSize);
}
