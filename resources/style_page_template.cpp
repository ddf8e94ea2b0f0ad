/*
 * Describes the "Style" page as data: one constant table gives each control its kind, id, caption,
 * rectangle and window style, and those that hold a setting also name it. The template wraps this
 * table with the page's title and size, and a static object registers the template before any
 * dialog can need it by way of main. The order of entries matters as well as their rectangles,
 * because Win32 derives the tab order and the pairing of spin buttons with their fields from it.
 */
#include "resources/style_page_template.h"

#include "platform/ui/window_types.h"

namespace {

// Shared by the group boxes and labels, which are not addressed one by one; a control that code
// must find needs an id of its own.
constexpr int IDC_STATIC = -1;
// ES_AUTOHSCROLL lets the text scroll sideways, so typing does not stop at the edge of a field
// only 30 or 50 units wide.
constexpr unsigned kNumber = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// UDS_AUTOBUDDY pairs a spin button with the control just before it, so each Spin entry must
// directly follow its Edit; an entry put between them would become the buddy instead.
// UDS_SETBUDDYINT writes the position into that field, and UDS_NOTHOUSANDS keeps 1000 from
// appearing with a separator. The rectangles place each spin where its field ends, as in 266 + 50
// = 316.
constexpr unsigned kSpin = UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS;
// CBS_DROPDOWNLIST allows only a choice from the list, no typed text. For such a box the height in
// the table (80 or 150) includes the opened list, not just the closed field. The font names alone
// add CBS_SORT; sorting makes an item's index differ from the order in which it was added.
constexpr unsigned kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
// The control kind already makes it a check box; without this style the Tab key would pass it by.
constexpr unsigned kCheck = WS_TABSTOP;
// BS_OWNERDRAW leaves the painting of the button's face to its owner, which is why these entries
// have empty captions.
constexpr unsigned kColor = BS_OWNERDRAW | WS_TABSTOP;

// Rows are 17 units apart, labels 2 below the top of the 12-unit control they name; the
// check boxes of the left column in "General" are 13 apart.
constexpr DialogControl kControls[] = {
    {ControlKind::GroupBox, IDC_STATIC, u"General", 6, 3, 369, 86},
    {ControlKind::Label, IDC_STATIC, u"Font:", 12, 17, 66, 8},
    {ControlKind::ComboBox, IDC_FONTNAME, u"", 80, 15, 110, 150, kList | CBS_SORT, "m_strFontName"},
    {ControlKind::Label, IDC_STATIC, u"Size:", 200, 17, 64, 8},
    {ControlKind::ComboBox, IDC_FONTSIZE, u"", 266, 15, 100, 150, kList, "m_nFontSize"},
    {ControlKind::CheckBox, IDC_CELLBORDERS, u"Cells borders", 12, 33, 110, 10, kCheck, "m_bCellBorders"},
    {ControlKind::Label, IDC_STATIC, u"Style:", 200, 34, 64, 8},
    {ControlKind::ComboBox, IDC_FONTSTYLE, u"", 266, 32, 100, 80, kList, "m_nFontStyle"},
    {ControlKind::CheckBox, IDC_ROWBORDERS, u"Row borders", 12, 46, 110, 10, kCheck, "m_bRowBorders"},
    {ControlKind::Label, IDC_STATIC, u"Header style:", 200, 51, 64, 8},
    {ControlKind::ComboBox, IDC_HEADERFONTSTYLE, u"", 266, 49, 100, 80, kList, "m_nHeaderFontStyle"},
    {ControlKind::CheckBox, IDC_HOVER, u"Hover", 12, 59, 110, 10, kCheck, "m_bHover"},
    {ControlKind::CheckBox, IDC_STRIPE, u"Zebra striped rows", 12, 72, 110, 10, kCheck, "m_bStripe"},
    {ControlKind::CheckBox, IDC_ORDERCOLUMN, u"Highlight sorted column", 200, 72, 120, 10, kCheck, "m_bOrderColumn"},

    {ControlKind::GroupBox, IDC_STATIC, u"Colors", 6, 93, 369, 152},
    {ControlKind::Label, IDC_STATIC, u"Text:", 12, 107, 66, 8},
    {ControlKind::PushButton, IDC_CLR_TEXT, u"", 80, 105, 100, 12, kColor, "m_clrText"},
    {ControlKind::Label, IDC_STATIC, u"Border:", 200, 107, 64, 8},
    {ControlKind::PushButton, IDC_CLR_BORDER, u"", 266, 105, 100, 12, kColor, "m_clrBorder"},
    {ControlKind::Label, IDC_STATIC, u"Background:", 12, 124, 66, 8},
    {ControlKind::PushButton, IDC_CLR_BACKGROUND, u"", 80, 122, 100, 12, kColor, "m_clrBackground"},
    {ControlKind::Label, IDC_STATIC, u"Line:", 200, 124, 64, 8},
    {ControlKind::PushButton, IDC_CLR_LINE, u"", 266, 122, 100, 12, kColor, "m_clrLine"},
    {ControlKind::Label, IDC_STATIC, u"Striped row:", 12, 141, 66, 8},
    {ControlKind::PushButton, IDC_CLR_STRIPEDROW, u"", 80, 139, 100, 12, kColor, "m_clrStripedRow"},
    {ControlKind::Label, IDC_STATIC, u"Hover row:", 200, 141, 64, 8},
    {ControlKind::PushButton, IDC_CLR_HOVERROW, u"", 266, 139, 100, 12, kColor, "m_clrHoverRow"},
    {ControlKind::Label, IDC_STATIC, u"Sorted:", 12, 158, 66, 8},
    {ControlKind::PushButton, IDC_CLR_SORTED, u"", 80, 156, 100, 12, kColor, "m_clrSorted"},
    {ControlKind::Label, IDC_STATIC, u"Sorted alpha:", 200, 158, 64, 8},
    {ControlKind::Edit, IDC_SORTEDALPHA, u"", 266, 156, 50, 12, kNumber, "m_nSortedAlpha"},
    {ControlKind::Spin, IDC_SPIN_SORTEDALPHA, u"", 316, 156, 10, 12, kSpin},
    {ControlKind::Label, IDC_STATIC, u"Selected:", 12, 175, 66, 8},
    {ControlKind::PushButton, IDC_CLR_SELECTED, u"", 80, 173, 100, 12, kColor, "m_clrSelected"},
    {ControlKind::Label, IDC_STATIC, u"Header text:", 200, 175, 64, 8},
    {ControlKind::PushButton, IDC_CLR_HEADERTEXT, u"", 266, 173, 100, 12, kColor, "m_clrHeaderText"},
    {ControlKind::Label, IDC_STATIC, u"Info color:", 12, 192, 66, 8},
    {ControlKind::PushButton, IDC_CLR_INFOTEXT, u"", 80, 190, 100, 12, kColor, "m_clrInfoText"},
    {ControlKind::Label, IDC_STATIC, u"Paging border:", 200, 192, 64, 8},
    {ControlKind::PushButton, IDC_CLR_PAGINGBORDER, u"", 266, 190, 100, 12, kColor, "m_clrPagingBorder"},
    {ControlKind::Label, IDC_STATIC, u"Paging background:", 12, 209, 66, 8},
    {ControlKind::PushButton, IDC_CLR_PAGINGBACKGROUND, u"", 80, 207, 100, 12, kColor, "m_clrPagingBackground"},
    {ControlKind::Label, IDC_STATIC, u"Paging text:", 200, 209, 64, 8},
    {ControlKind::PushButton, IDC_CLR_PAGINGTEXT, u"", 266, 207, 100, 12, kColor, "m_clrPagingText"},
    {ControlKind::Label, IDC_STATIC, u"Control collapsed:", 12, 226, 66, 8},
    {ControlKind::PushButton, IDC_CLR_CONTROLCOLLAPSED, u"", 80, 224, 100, 12, kColor, "m_clrControlCollapsed"},
    {ControlKind::Label, IDC_STATIC, u"Control expanded:", 200, 226, 64, 8},
    {ControlKind::PushButton, IDC_CLR_CONTROLEXPANDED, u"", 266, 224, 100, 12, kColor, "m_clrControlExpanded"},

    {ControlKind::GroupBox, IDC_STATIC, u"Padding", 6, 248, 369, 50},
    {ControlKind::Label, IDC_STATIC, u"Top:", 12, 262, 66, 8},
    {ControlKind::Edit, IDC_PADDINGTOP, u"", 80, 260, 50, 12, kNumber, "m_nPaddingTop"},
    {ControlKind::Spin, IDC_SPIN_PADDINGTOP, u"", 130, 260, 10, 12, kSpin},
    {ControlKind::Label, IDC_STATIC, u"Right:", 200, 262, 64, 8},
    {ControlKind::Edit, IDC_PADDINGRIGHT, u"", 266, 260, 50, 12, kNumber, "m_nPaddingRight"},
    {ControlKind::Spin, IDC_SPIN_PADDINGRIGHT, u"", 316, 260, 10, 12, kSpin},
    {ControlKind::Label, IDC_STATIC, u"Bottom:", 12, 279, 66, 8},
    {ControlKind::Edit, IDC_PADDINGBOTTOM, u"", 80, 277, 50, 12, kNumber, "m_nPaddingBottom"},
    {ControlKind::Spin, IDC_SPIN_PADDINGBOTTOM, u"", 130, 277, 10, 12, kSpin},
    {ControlKind::Label, IDC_STATIC, u"Left:", 200, 279, 64, 8},
    {ControlKind::Edit, IDC_PADDINGLEFT, u"", 266, 277, 50, 12, kNumber, "m_nPaddingLeft"},
    {ControlKind::Spin, IDC_SPIN_PADDINGLEFT, u"", 316, 277, 10, 12, kSpin},

    {ControlKind::GroupBox, IDC_STATIC, u"Buttons", 6, 301, 369, 50},
    {ControlKind::Label, IDC_STATIC, u"Text:", 12, 315, 66, 8},
    {ControlKind::PushButton, IDC_CLR_BUTTONTEXT, u"", 80, 313, 100, 12, kColor, "m_clrButtonText"},
    {ControlKind::Label, IDC_STATIC, u"Border radius:", 200, 315, 64, 8},
    {ControlKind::Edit, IDC_BUTTONRADIUS, u"", 266, 313, 30, 12, kNumber, "m_nButtonRadius"},
    {ControlKind::Spin, IDC_SPIN_BUTTONRADIUS, u"", 296, 313, 10, 12, kSpin},
    {ControlKind::Label, IDC_STATIC, u"Space:", 304, 315, 26, 8},
    {ControlKind::Edit, IDC_BUTTONSPACING, u"", 332, 313, 30, 12, kNumber, "m_nButtonSpacing"},
    {ControlKind::Spin, IDC_SPIN_BUTTONSPACING, u"", 362, 313, 10, 12, kSpin},
    {ControlKind::Label, IDC_STATIC, u"Background:", 12, 332, 66, 8},
    {ControlKind::PushButton, IDC_CLR_BUTTONBACKGROUND, u"", 80, 330, 100, 12, kColor, "m_clrButtonBackground"},
    {ControlKind::Label, IDC_STATIC, u"Hover:", 200, 332, 64, 8},
    {ControlKind::PushButton, IDC_CLR_BUTTONHOVER, u"", 266, 330, 100, 12, kColor, "m_clrButtonHover"},

    {ControlKind::GroupBox, IDC_STATIC, u"Group headings", 6, 354, 369, 33},
    {ControlKind::Label, IDC_STATIC, u"Text:", 12, 368, 66, 8},
    {ControlKind::PushButton, IDC_CLR_GROUPTEXT, u"", 80, 366, 100, 12, kColor, "m_clrGroupText"},
    {ControlKind::Label, IDC_STATIC, u"Background:", 200, 368, 64, 8},
    {ControlKind::PushButton, IDC_CLR_GROUPBACKGROUND, u"", 266, 366, 100, 12, kColor, "m_clrGroupBackground"},
};

}  // namespace

// The last group box ends at 354 + 33 = 387, which leaves 4 units in the height of 391. In the
// boxes below "General" one row needs 33 units and each further row 17, so the eight rows of
// "Colors" take 33 + 7 * 17 = 152. A new row therefore means a taller box, a shift of 17 for
// everything beneath it, and a taller page.
const DialogTemplate kStylePageTemplate{u"Style", u"Style", 380, 391, kControls};

namespace {
// Follows the template's definition because its constructor is handed that object, and objects in
// one source file are initialized in the order they are defined.
const DialogTemplateRegistration kRegistration(kStylePageTemplate);
}  // namespace
