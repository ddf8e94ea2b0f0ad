#pragma once
// The stored sequence of one table object with the default of each setting, pure data:
// TableSettings (core/table_settings.h) and the stored codec's table of the settings
// (core/stored_codec.h) are generated from these lines, so that a line here is all a new
// setting takes to be declared, defaulted, stored, loaded and reached by name. The order
// and kinds are on disk: never reorder, insert, remove or retype an entry.
#include <cstddef>
#include <cstdint>

#include "core/column_definition.h"
#include "core/stored_values.h"

enum class StoredKind { kInt, kFlag, kColor, kText, kTextList, kTextMap };

// Written first. A table whose extension settings all hold their defaults, and that
// keeps no unknown ones, is written as 100 and ends after the hundred settings below.
constexpr std::int32_t kStoredVersion = 100;
// Written instead when the extension block follows the hundred settings. Loading reads
// the block from any version from this one up, and none below it.
constexpr std::int32_t kExtendedVersion = 101;
// The version and the hundred settings below.
constexpr std::size_t kStoredValueCount = 101;

// Defaults that are not one value to assign.
struct KeptDefault {};
// SetDefaults leaves the setting as it is: empty on a new object.
inline constexpr KeptDefault kKept{};
// Appended by SetDefaults after the columns there are, as ColumnDefinition(title, type)
// writes them: "Column1|auto|true|true|true".
struct DefaultColumn {
    const char16_t* title;
    ColumnType type;
};
inline constexpr DefaultColumn kDefaultColumns[] = {
    {u"Column1", ColumnType::kAuto},
    {u"Column2", ColumnType::kAuto},
    {u"Column3", ColumnType::kAuto},
};
// A list that holds no entry: SetDefaults and a block without the list's key empty it.
struct NoEntries {};
inline constexpr NoEntries kNoEntries{};
struct FontSizeAtBreakpoint {};
// The font size filed under the current breakpoint; other entries stay.
inline constexpr FontSizeAtBreakpoint kFontSizeAtBreakpoint{};

// FOLDGRID_STORED_SETTINGS(V) expands V(kind, member, default) for each setting after
// the version, in stored order. Colours are 0x00BBGGRR, with the page's #RRGGBB beside.
#define FOLDGRID_STORED_SETTINGS(V) \
    V(kInt, m_nID, 0)                                                          \
    V(kInt, m_nDataSource, kMySql)                                             \
    V(kText, m_strFileName, kKept)                                             \
    V(kTextList, m_arrColumns, kDefaultColumns)                                \
    V(kText, m_strSeparator, u";")                                             \
    V(kText, m_strMySqlDatabase, kKept)                                        \
    V(kText, m_strMySqlPassword, kKept)                                        \
    V(kText, m_strMySqlServer, kKept)                                          \
    V(kText, m_strMySqlTable, kKept)                                           \
    V(kText, m_strMySqlUser, kKept)                                            \
    V(kText, m_strUrl, kKept)                                                  \
    V(kInt, m_nFontSize, 10)                                                   \
    V(kText, m_strFontName, u"Arial")                                          \
    V(kColor, m_clrSelected, 0x00D9BEB0)                         /* #B0BED9 */ \
    V(kColor, m_clrSorted, 0x00808080)                           /* #808080 */ \
    V(kInt, m_nSortedAlpha, 50)                                                \
    V(kColor, m_clrBorder, 0x00DDDDDD)                           /* #DDDDDD */ \
    V(kColor, m_clrBackground, 0x00FFFFFF)                       /* #FFFFFF */ \
    V(kColor, m_clrStripedRow, 0x00F9F9F9)                       /* #F9F9F9 */ \
    V(kColor, m_clrText, 0x00000000)                             /* #000000 */ \
    V(kColor, m_clrHoverRow, 0x00F6F6F6)                         /* #F6F6F6 */ \
    V(kInt, m_nFontStyle, kFontNormal)                                         \
    V(kText, m_strAssetFileName, kKept)                                        \
    V(kInt, m_nReserved1, 0)                                                   \
    V(kInt, m_nReserved2, 1)                                                   \
    V(kInt, m_nReserved3, 3)                                                   \
    V(kInt, m_nHeaderFontStyle, kFontBold)                                     \
    V(kInt, m_nPageLength, 10)                                                 \
    V(kInt, m_nPagingType, kPagingNumbers)                                     \
    V(kFlag, m_bShowInfo, 1)                                                   \
    V(kFlag, m_bLengthChange, 1)                                               \
    V(kFlag, m_bSearching, 1)                                                  \
    V(kFlag, m_bStateSave, 0)                                                  \
    V(kFlag, m_bOrdering, 1)                                                   \
    V(kFlag, m_bSelectableRows, 0)                                             \
    V(kFlag, m_bNoWrap, 1)                                                     \
    V(kInt, m_nPaddingBottom, 8)                                               \
    V(kInt, m_nPaddingLeft, 10)                                                \
    V(kInt, m_nPaddingRight, 10)                                               \
    V(kInt, m_nPaddingTop, 8)                                                  \
    V(kText, m_strDbTable, kKept)                                              \
    V(kText, m_strMySqlFields, kKept)                                          \
    V(kText, m_strMySqlFilter, kKept)                                          \
    V(kInt, m_nLineEnding, kLineEndCrLf)                                       \
    V(kInt, m_nDisplayMode, 1)                                                 \
    V(kInt, m_nButtonSpacing, 3)                                               \
    V(kFlag, m_bDetectUrls, 0)                                                 \
    V(kText, m_strUrlTarget, u"_blank")                                        \
    V(kText, m_strReserved, kKept)                                             \
    V(kInt, m_nReserved4, 10)                                                  \
    V(kInt, m_nReserved5, 15)                                                  \
    V(kText, m_strLangPrevious, u"&laquo; Prev")                               \
    V(kText, m_strLangNext, u"Next &raquo;")                                   \
    V(kText, m_strLangFirst, u"First")                                         \
    V(kText, m_strLangLast, u"Last")                                           \
    V(kText, m_strLangEmptyTable, u"No data available in table")               \
    V(kText, m_strLangInfo, u"Showing _START_ to _END_ of _TOTAL_ entries")    \
    V(kText, m_strLangInfoEmpty, u"Showing 0 to 0 of 0 entries")               \
    V(kText, m_strLangInfoFiltered, u"(filtered from _MAX_ total entries)")    \
    V(kText, m_strLangLengthMenu, u"Show _MENU_ entries")                      \
    V(kText, m_strLangLoadingRecords, u"Loading...")                           \
    V(kText, m_strLangSearch, u"Search:")                                      \
    V(kText, m_strLangZeroRecords, u"No matching records found")               \
    V(kText, m_strLangProcessing, u"Processing...")                            \
    V(kText, m_strLangSortAscending, u": activate to sort column ascending")   \
    V(kText, m_strLangSortDescending, u": activate to sort column descending") \
    V(kText, m_strLangThousands, u",")                                         \
    V(kText, m_strLangDecimal, u".")                                           \
    V(kFlag, m_bCellBorders, 0)                                                \
    V(kFlag, m_bHover, 1)                                                      \
    V(kFlag, m_bRowBorders, 1)                                                 \
    V(kFlag, m_bOrderColumn, 1)                                                \
    V(kFlag, m_bStripe, 1)                                                     \
    V(kColor, m_clrPagingBorder, 0x00CCCCCC)                     /* #CCCCCC */ \
    V(kColor, m_clrPagingBackground, 0x00FFFFFF)                 /* #FFFFFF */ \
    V(kColor, m_clrPagingText, 0x00000000)                       /* #000000 */ \
    V(kColor, m_clrInfoText, 0x00000000)                         /* #000000 */ \
    V(kColor, m_clrLine, 0x00000000)                             /* #000000 */ \
    V(kColor, m_clrHeaderText, 0x00000000)                       /* #000000 */ \
    V(kTextMap, m_mapBreakpointData, kFontSizeAtBreakpoint)                    \
    V(kText, m_strExtraOptions, kKept)                                         \
    V(kText, m_strCustomSql, kKept)                                            \
    V(kFlag, m_bButtonColVis, 0)                                               \
    V(kFlag, m_bButtonPrint, 0)                                                \
    V(kFlag, m_bButtonCopy, 0)                                                 \
    V(kFlag, m_bButtonExcel, 0)                                                \
    V(kFlag, m_bButtonPdf, 0)                                                  \
    V(kFlag, m_bButtonCsv, 0)                                                  \
    V(kText, m_strButtonColVis, u"Columns")                                    \
    V(kText, m_strButtonPrint, u"Print")                                       \
    V(kText, m_strButtonCopy, u"Copy")                                         \
    V(kText, m_strButtonExcel, u"Excel")                                       \
    V(kText, m_strButtonPdf, u"PDF")                                           \
    V(kText, m_strButtonCsv, u"CSV")                                           \
    V(kColor, m_clrButtonText, 0x00FFFFFF)                       /* #FFFFFF */ \
    V(kColor, m_clrButtonBackground, 0x007D756C)                 /* #6C757D */ \
    V(kColor, m_clrButtonHover, 0x006A635C)                      /* #5C636A */ \
    V(kInt, m_nButtonRadius, 4)                                                \
    V(kColor, m_clrControlExpanded, 0x003333D3)                  /* #D33333 */ \
    V(kColor, m_clrControlCollapsed, 0x0031B131)                 /* #31B131 */

// FOLDGRID_EXTENSION_SETTINGS(V) expands V(kind, member, default) for each setting of
// the extension block, in the order the block holds them. The block is a list of
// key/value texts (the member's name; a flag, int or colour in decimal, a text as it is,
// a list as one pair per entry in order) with only the settings that differ from their
// defaults, then the keys this build does not know, as they were read. Names and defaults are on disk (a setting left out reads as its
// default): never rename one or change its default, only add.
#define FOLDGRID_EXTENSION_SETTINGS(V)                   \
    V(kFlag, m_bHeaderRow, 0)                            \
    V(kFlag, m_bQuotedFields, 0)                         \
    V(kInt, m_nLargeTables, kLargeTablesAutomatic)       \
    V(kFlag, m_bColumnFilters, 0)                        \
    V(kText, m_strLangColumnFilter, u"Search")           \
    V(kFlag, m_bCellsAsText, 0)                          \
    V(kTextList, m_arrColorRules, kNoEntries)            \
    V(kInt, m_nGroupColumn, kNoGroupColumn)              \
    V(kFlag, m_bGroupCount, 1)                           \
    V(kColor, m_clrGroupText, kStoredDefaultColor)       \
    V(kColor, m_clrGroupBackground, kStoredDefaultColor) \
    V(kText, m_strLangExportTooLarge, u"Too many rows for this export: at most _MAX_.") \
    V(kInt, m_nColumnFilterPlace, kColumnFilterPlaceFooter) \
    V(kFlag, m_bFixedHeader, 0)                          \
    V(kInt, m_nFixedHeaderOffset, 0)                     \
    V(kText, m_strLangFilterAll, u"All")                 \
    V(kText, m_strLangFilterFrom, u"from")               \
    V(kText, m_strLangFilterTo, u"to")
