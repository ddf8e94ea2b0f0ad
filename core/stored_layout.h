#pragma once
// The stored sequence of one table object, pure data so that the module's Serialize
// and the host's table-file tools walk the same list. The order and kinds are on
// disk: never reorder, insert, remove or retype an entry.
#include <cstddef>
#include <cstdint>

enum class StoredKind { kVersion, kInt, kFlag, kColor, kText, kTextList, kTextMap };

// Written first; loading reads and ignores it, as there is only one layout.
constexpr std::int32_t kStoredVersion = 100;
// The version and the hundred settings below.
constexpr std::size_t kStoredValueCount = 101;

// FOLDGRID_STORED_SETTINGS(V) expands V(kind, member) for each setting after the
// version, in stored order.
#define FOLDGRID_STORED_SETTINGS(V)      \
    V(kInt, m_nID)                       \
    V(kInt, m_nDataSource)               \
    V(kText, m_strFileName)              \
    V(kTextList, m_arrColumns)           \
    V(kText, m_strSeparator)             \
    V(kText, m_strMySqlDatabase)         \
    V(kText, m_strMySqlPassword)         \
    V(kText, m_strMySqlServer)           \
    V(kText, m_strMySqlTable)            \
    V(kText, m_strMySqlUser)             \
    V(kText, m_strUrl)                   \
    V(kInt, m_nFontSize)                 \
    V(kText, m_strFontName)              \
    V(kColor, m_clrSelected)             \
    V(kColor, m_clrSorted)               \
    V(kInt, m_nSortedAlpha)              \
    V(kColor, m_clrBorder)               \
    V(kColor, m_clrBackground)           \
    V(kColor, m_clrStripedRow)           \
    V(kColor, m_clrText)                 \
    V(kColor, m_clrHoverRow)             \
    V(kInt, m_nFontStyle)                \
    V(kText, m_strAssetFileName)         \
    V(kInt, m_nReserved1)                \
    V(kInt, m_nReserved2)                \
    V(kInt, m_nReserved3)                \
    V(kInt, m_nHeaderFontStyle)          \
    V(kInt, m_nPageLength)               \
    V(kInt, m_nPagingType)               \
    V(kFlag, m_bShowInfo)                \
    V(kFlag, m_bLengthChange)            \
    V(kFlag, m_bSearching)               \
    V(kFlag, m_bStateSave)               \
    V(kFlag, m_bOrdering)                \
    V(kFlag, m_bSelectableRows)          \
    V(kFlag, m_bNoWrap)                  \
    V(kInt, m_nPaddingBottom)            \
    V(kInt, m_nPaddingLeft)              \
    V(kInt, m_nPaddingRight)             \
    V(kInt, m_nPaddingTop)               \
    V(kText, m_strDbTable)               \
    V(kText, m_strMySqlFields)           \
    V(kText, m_strMySqlFilter)           \
    V(kInt, m_nLineEnding)               \
    V(kInt, m_nDisplayMode)              \
    V(kInt, m_nButtonSpacing)            \
    V(kFlag, m_bDetectUrls)              \
    V(kText, m_strUrlTarget)             \
    V(kText, m_strReserved)              \
    V(kInt, m_nReserved4)                \
    V(kInt, m_nReserved5)                \
    V(kText, m_strLangPrevious)          \
    V(kText, m_strLangNext)              \
    V(kText, m_strLangFirst)             \
    V(kText, m_strLangLast)              \
    V(kText, m_strLangEmptyTable)        \
    V(kText, m_strLangInfo)              \
    V(kText, m_strLangInfoEmpty)         \
    V(kText, m_strLangInfoFiltered)      \
    V(kText, m_strLangLengthMenu)        \
    V(kText, m_strLangLoadingRecords)    \
    V(kText, m_strLangSearch)            \
    V(kText, m_strLangZeroRecords)       \
    V(kText, m_strLangProcessing)        \
    V(kText, m_strLangSortAscending)     \
    V(kText, m_strLangSortDescending)    \
    V(kText, m_strLangThousands)         \
    V(kText, m_strLangDecimal)           \
    V(kFlag, m_bCellBorders)             \
    V(kFlag, m_bHover)                   \
    V(kFlag, m_bRowBorders)              \
    V(kFlag, m_bOrderColumn)             \
    V(kFlag, m_bStripe)                  \
    V(kColor, m_clrPagingBorder)         \
    V(kColor, m_clrPagingBackground)     \
    V(kColor, m_clrPagingText)           \
    V(kColor, m_clrInfoText)             \
    V(kColor, m_clrLine)                 \
    V(kColor, m_clrHeaderText)           \
    V(kTextMap, m_mapBreakpointData)     \
    V(kText, m_strExtraOptions)          \
    V(kText, m_strCustomSql)             \
    V(kFlag, m_bButtonColVis)            \
    V(kFlag, m_bButtonPrint)             \
    V(kFlag, m_bButtonCopy)              \
    V(kFlag, m_bButtonExcel)             \
    V(kFlag, m_bButtonPdf)               \
    V(kFlag, m_bButtonCsv)               \
    V(kText, m_strButtonColVis)          \
    V(kText, m_strButtonPrint)           \
    V(kText, m_strButtonCopy)            \
    V(kText, m_strButtonExcel)           \
    V(kText, m_strButtonPdf)             \
    V(kText, m_strButtonCsv)             \
    V(kColor, m_clrButtonText)           \
    V(kColor, m_clrButtonBackground)     \
    V(kColor, m_clrButtonHover)          \
    V(kInt, m_nButtonRadius)             \
    V(kColor, m_clrControlExpanded)      \
    V(kColor, m_clrControlCollapsed)
