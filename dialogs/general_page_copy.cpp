/*
 * Moves the General page's settings between the table object and the page through three constant
 * tables of member-pointer pairs, one each for ints, texts and text lists. Each row names the same
 * setting on both sides, and the two public functions walk all three tables in opposite
 * directions. A setting therefore takes part in both copies as soon as it has a row, and in
 * neither without one. The values are assigned as they are, with no conversion or range check on
 * the way.
 */
#include "dialogs/general_page_copy.h"

#include "core/extension.h"
#include "dialogs/general_page.h"

namespace {

// T is shared by both pointers, so a row whose two members differ in type does not compile.
template <class T>
struct Setting {
    T CCorvaneExtension::*object;
    T CGeneralPage::*page;
};

// The m_b flags sit here with the numbers because they are int members too; a pointer to a bool
// member would not convert to int CGeneralPage::*.
constexpr Setting<int> kInts[] = {
    {&CCorvaneExtension::m_nDataSource, &CGeneralPage::m_nDataSource},
    {&CCorvaneExtension::m_nLineEnding, &CGeneralPage::m_nLineEnding},
    {&CCorvaneExtension::m_nPagingType, &CGeneralPage::m_nPagingType},
    {&CCorvaneExtension::m_nPageLength, &CGeneralPage::m_nPageLength},
    {&CCorvaneExtension::m_bDetectUrls, &CGeneralPage::m_bDetectUrls},
    {&CCorvaneExtension::m_bSelectableRows, &CGeneralPage::m_bSelectableRows},
    {&CCorvaneExtension::m_bSearching, &CGeneralPage::m_bSearching},
    {&CCorvaneExtension::m_bShowInfo, &CGeneralPage::m_bShowInfo},
    {&CCorvaneExtension::m_bNoWrap, &CGeneralPage::m_bNoWrap},
    {&CCorvaneExtension::m_bOrdering, &CGeneralPage::m_bOrdering},
    {&CCorvaneExtension::m_bLengthChange, &CGeneralPage::m_bLengthChange},
    {&CCorvaneExtension::m_bStateSave, &CGeneralPage::m_bStateSave},
    {&CCorvaneExtension::m_bButtonPrint, &CGeneralPage::m_bButtonPrint},
    {&CCorvaneExtension::m_bButtonCopy, &CGeneralPage::m_bButtonCopy},
    {&CCorvaneExtension::m_bButtonCsv, &CGeneralPage::m_bButtonCsv},
    {&CCorvaneExtension::m_bButtonColVis, &CGeneralPage::m_bButtonColVis},
    {&CCorvaneExtension::m_bButtonPdf, &CGeneralPage::m_bButtonPdf},
    {&CCorvaneExtension::m_bButtonExcel, &CGeneralPage::m_bButtonExcel},
};

constexpr Setting<Text> kTexts[] = {
    {&CCorvaneExtension::m_strFileName, &CGeneralPage::m_strFileName},
    {&CCorvaneExtension::m_strUrl, &CGeneralPage::m_strUrl},
    {&CCorvaneExtension::m_strSeparator, &CGeneralPage::m_strSeparator},
    {&CCorvaneExtension::m_strMySqlServer, &CGeneralPage::m_strMySqlServer},
    {&CCorvaneExtension::m_strMySqlDatabase, &CGeneralPage::m_strMySqlDatabase},
    {&CCorvaneExtension::m_strMySqlUser, &CGeneralPage::m_strMySqlUser},
    {&CCorvaneExtension::m_strMySqlPassword, &CGeneralPage::m_strMySqlPassword},
    {&CCorvaneExtension::m_strMySqlTable, &CGeneralPage::m_strMySqlTable},
    {&CCorvaneExtension::m_strMySqlFields, &CGeneralPage::m_strMySqlFields},
    {&CCorvaneExtension::m_strMySqlFilter, &CGeneralPage::m_strMySqlFilter},
    {&CCorvaneExtension::m_strCustomSql, &CGeneralPage::m_strCustomSql},
    {&CCorvaneExtension::m_strDbTable, &CGeneralPage::m_strDbTable},
    {&CCorvaneExtension::m_strUrlTarget, &CGeneralPage::m_strUrlTarget},
};

// The column list is assigned as a whole, so the copy replaces what the destination held and does
// not append to it.
constexpr Setting<TextList> kLists[] = {
    {&CCorvaneExtension::m_arrColumns, &CGeneralPage::m_arrColumns},
};

// N is deduced from the array, so a row added to a table is picked up without a count to maintain.
template <class T, std::size_t N>
void CopyIn(const Setting<T> (&settings)[N], const CCorvaneExtension& object, CGeneralPage& page) {
    for (const Setting<T>& setting : settings) page.*setting.page = object.*setting.object;
}

template <class T, std::size_t N>
void CopyOut(const Setting<T> (&settings)[N], const CGeneralPage& page, CCorvaneExtension& object) {
    for (const Setting<T>& setting : settings) object.*setting.object = page.*setting.page;
}

}  // namespace

// The order of the three calls is free, as no member appears in more than one table.
void CopyToGeneralPage(const CCorvaneExtension& object, CGeneralPage& page) {
    CopyIn(kInts, object, page);
    CopyIn(kTexts, object, page);
    CopyIn(kLists, object, page);
}

// Overwrites the listed settings without comparing old and new; members of the object that have no
// row keep their values.
void CopyFromGeneralPage(const CGeneralPage& page, CCorvaneExtension& object) {
    CopyOut(kInts, page, object);
    CopyOut(kTexts, page, object);
    CopyOut(kLists, page, object);
}
