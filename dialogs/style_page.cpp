#include "dialogs/style_page.h"

#include <QString>

#include "controls/color_picker.h"
#include "dialogs/help_document.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/data_exchange.h"
#include "resources/style_page_template.h"

namespace {

struct ColorButton {
    int id;
    COLORREF CStylePage::*member;
    bool offersTransparent;  // its popup has the default entry "transparent"
};

// In exchange order; m_ctlColors[i] is the button of row i.
constexpr ColorButton kColorButtons[] = {
    {IDC_CLR_BUTTONTEXT, &CStylePage::m_clrButtonText, false},
    {IDC_CLR_BUTTONBACKGROUND, &CStylePage::m_clrButtonBackground, false},
    {IDC_CLR_BUTTONHOVER, &CStylePage::m_clrButtonHover, false},
    {IDC_CLR_HOVERROW, &CStylePage::m_clrHoverRow, true},
    {IDC_CLR_SELECTED, &CStylePage::m_clrSelected, false},
    {IDC_CLR_SORTED, &CStylePage::m_clrSorted, false},
    {IDC_CLR_BORDER, &CStylePage::m_clrBorder, false},
    {IDC_CLR_BACKGROUND, &CStylePage::m_clrBackground, true},
    {IDC_CLR_STRIPEDROW, &CStylePage::m_clrStripedRow, true},
    {IDC_CLR_TEXT, &CStylePage::m_clrText, false},
    {IDC_CLR_PAGINGBACKGROUND, &CStylePage::m_clrPagingBackground, false},
    {IDC_CLR_PAGINGBORDER, &CStylePage::m_clrPagingBorder, false},
    {IDC_CLR_PAGINGTEXT, &CStylePage::m_clrPagingText, false},
    {IDC_CLR_INFOTEXT, &CStylePage::m_clrInfoText, false},
    {IDC_CLR_LINE, &CStylePage::m_clrLine, false},
    {IDC_CLR_HEADERTEXT, &CStylePage::m_clrHeaderText, false},
    {IDC_CLR_CONTROLEXPANDED, &CStylePage::m_clrControlExpanded, false},
    {IDC_CLR_CONTROLCOLLAPSED, &CStylePage::m_clrControlCollapsed, false},
};
static_assert(std::size(kColorButtons) == 18);

enum class Field { List, Number, Check };

struct ExchangeStep {
    Field field;
    int id;
    int CStylePage::*member;
};

// Everything between attaching the controls and the colours, in exchange order.
constexpr ExchangeStep kExchange[] = {
    {Field::List, IDC_FONTSTYLE, &CStylePage::m_nFontStyle},
    {Field::Number, IDC_PADDINGBOTTOM, &CStylePage::m_nPaddingBottom},
    {Field::Number, IDC_PADDINGLEFT, &CStylePage::m_nPaddingLeft},
    {Field::Number, IDC_PADDINGRIGHT, &CStylePage::m_nPaddingRight},
    {Field::Number, IDC_PADDINGTOP, &CStylePage::m_nPaddingTop},
    {Field::Check, IDC_CELLBORDERS, &CStylePage::m_bCellBorders},
    {Field::Check, IDC_HOVER, &CStylePage::m_bHover},
    {Field::Check, IDC_ROWBORDERS, &CStylePage::m_bRowBorders},
    {Field::Check, IDC_ORDERCOLUMN, &CStylePage::m_bOrderColumn},
    {Field::Check, IDC_STRIPE, &CStylePage::m_bStripe},
    {Field::Number, IDC_SORTEDALPHA, &CStylePage::m_nSortedAlpha},
    {Field::List, IDC_HEADERFONTSTYLE, &CStylePage::m_nHeaderFontStyle},
    {Field::Number, IDC_BUTTONRADIUS, &CStylePage::m_nButtonRadius},
    {Field::Number, IDC_BUTTONSPACING, &CStylePage::m_nButtonSpacing},
};

// The arrows of these fields run from 0 to 99; "Sorted alpha:" keeps the spin's own range.
constexpr int kRangedSpins[] = {
    IDC_SPIN_PADDINGBOTTOM, IDC_SPIN_PADDINGLEFT, IDC_SPIN_PADDINGRIGHT,
    IDC_SPIN_PADDINGTOP,    IDC_SPIN_BUTTONRADIUS, IDC_SPIN_BUTTONSPACING,
};

constexpr int kFontSizes[] = {6,  7,  8,  9,  10, 11, 12, 13,  14,  15,  16,  18,  20,  22,  24,  26,  28, 32,
                              36, 40, 48, 56, 64, 72, 80, 88, 96, 104, 112, 120, 128, 136, 144, 152, 160};
static_assert(std::size(kFontSizes) == 35);

constexpr CopyEntry<CStylePage, Text> kCopyTexts[] = {
    {&CCorvaneExtension::m_strFontName, &CStylePage::m_strFontName},
};

constexpr CopyEntry<CStylePage, int> kCopyInts[] = {
    {&CCorvaneExtension::m_nFontSize, &CStylePage::m_nFontSize},
    {&CCorvaneExtension::m_nFontStyle, &CStylePage::m_nFontStyle},
    {&CCorvaneExtension::m_nHeaderFontStyle, &CStylePage::m_nHeaderFontStyle},
    {&CCorvaneExtension::m_bCellBorders, &CStylePage::m_bCellBorders},
    {&CCorvaneExtension::m_bRowBorders, &CStylePage::m_bRowBorders},
    {&CCorvaneExtension::m_bHover, &CStylePage::m_bHover},
    {&CCorvaneExtension::m_bStripe, &CStylePage::m_bStripe},
    {&CCorvaneExtension::m_bOrderColumn, &CStylePage::m_bOrderColumn},
    {&CCorvaneExtension::m_nSortedAlpha, &CStylePage::m_nSortedAlpha},
    {&CCorvaneExtension::m_nPaddingTop, &CStylePage::m_nPaddingTop},
    {&CCorvaneExtension::m_nPaddingRight, &CStylePage::m_nPaddingRight},
    {&CCorvaneExtension::m_nPaddingBottom, &CStylePage::m_nPaddingBottom},
    {&CCorvaneExtension::m_nPaddingLeft, &CStylePage::m_nPaddingLeft},
    {&CCorvaneExtension::m_nButtonRadius, &CStylePage::m_nButtonRadius},
    {&CCorvaneExtension::m_nButtonSpacing, &CStylePage::m_nButtonSpacing},
};

constexpr CopyEntry<CStylePage, COLORREF> kCopyColors[] = {
    {&CCorvaneExtension::m_clrText, &CStylePage::m_clrText},
    {&CCorvaneExtension::m_clrBorder, &CStylePage::m_clrBorder},
    {&CCorvaneExtension::m_clrBackground, &CStylePage::m_clrBackground},
    {&CCorvaneExtension::m_clrLine, &CStylePage::m_clrLine},
    {&CCorvaneExtension::m_clrStripedRow, &CStylePage::m_clrStripedRow},
    {&CCorvaneExtension::m_clrHoverRow, &CStylePage::m_clrHoverRow},
    {&CCorvaneExtension::m_clrSorted, &CStylePage::m_clrSorted},
    {&CCorvaneExtension::m_clrSelected, &CStylePage::m_clrSelected},
    {&CCorvaneExtension::m_clrHeaderText, &CStylePage::m_clrHeaderText},
    {&CCorvaneExtension::m_clrInfoText, &CStylePage::m_clrInfoText},
    {&CCorvaneExtension::m_clrPagingBorder, &CStylePage::m_clrPagingBorder},
    {&CCorvaneExtension::m_clrPagingBackground, &CStylePage::m_clrPagingBackground},
    {&CCorvaneExtension::m_clrPagingText, &CStylePage::m_clrPagingText},
    {&CCorvaneExtension::m_clrControlCollapsed, &CStylePage::m_clrControlCollapsed},
    {&CCorvaneExtension::m_clrControlExpanded, &CStylePage::m_clrControlExpanded},
    {&CCorvaneExtension::m_clrButtonText, &CStylePage::m_clrButtonText},
    {&CCorvaneExtension::m_clrButtonBackground, &CStylePage::m_clrButtonBackground},
    {&CCorvaneExtension::m_clrButtonHover, &CStylePage::m_clrButtonHover},
};

const MessageEntry kMessageMap[] = {
    OnEvent(IDC_FONTNAME, ControlEvent::SelChange, &CStylePage::OnSelChangeFontName),
    OnEvent(IDC_FONTSIZE, ControlEvent::SelChange, &CStylePage::OnSelChangeFontSize),
};

}  // namespace

CStylePage::CStylePage() : CPropertyPage(kStylePageTemplate) {}

CStylePage::~CStylePage() = default;

std::span<const MessageEntry> CStylePage::GetMessageMap() const { return kMessageMap; }

CColorPicker* CStylePage::Picker(int id) {
    for (std::size_t i = 0; i < std::size(kColorButtons); ++i) {
        if (kColorButtons[i].id == id) return &m_ctlColors[i];
    }
    return nullptr;
}

CSpinButtonCtrl* CStylePage::Spin(int id) const { return GetDlgItemAs<CSpinButtonCtrl>(id); }

void CStylePage::AttachControls(CDataExchange* pDX) {
    for (std::size_t i = 0; i < std::size(kColorButtons); ++i)
        DDX_Control(pDX, kColorButtons[i].id, m_ctlColors[i]);
    // The spins and the size list are the template's own controls.
    m_pFontSize = GetDlgItemAs<QComboBox>(IDC_FONTSIZE);
    DDX_Control(pDX, IDC_FONTNAME, m_ctlFontName);
}

void CStylePage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    AttachControls(pDX);
    for (const ExchangeStep& step : kExchange) {
        int& value = this->*step.member;
        switch (step.field) {
            case Field::List: DDX_CBIndex(pDX, step.id, value); break;
            case Field::Number: DDX_Text(pDX, step.id, value); break;
            case Field::Check: DDX_Check(pDX, step.id, value); break;
        }
    }
    for (const ColorButton& button : kColorButtons) DDX_PickerColor(pDX, button.id, this->*button.member);
}

bool CStylePage::OnInitDialog() {
    // The lists' items are part of the template; they are there before the first exchange.
    for (const TemplateListItems& list : kStylePageListItems) {
        if (auto* combo = GetDlgItemAs<QComboBox>(list.id); combo && combo->count() == 0) {
            for (const char16_t* item : list.items) ComboAddString(combo, item);
        }
    }
    const bool result = CPropertyPage::OnInitDialog();

    int font = ComboFindString(&m_ctlFontName, -1, m_strFontName);
    if (font < 0) font = ComboFindString(&m_ctlFontName, -1, u"Arial");
    if (font >= 0) m_ctlFontName.setCurrentIndex(font);

    if (m_pFontSize) {
        int chosen = -1;
        for (int size : kFontSizes) {
            const int index = ComboAddString(m_pFontSize, QString::number(size).toStdU16String());
            if (size == m_nFontSize && chosen < 0) chosen = index;
        }
        m_pFontSize->setCurrentIndex(chosen);
    }

    for (int id : kRangedSpins) {
        if (CSpinButtonCtrl* spin = Spin(id)) spin->SetRange(0, 99);
    }

    for (std::size_t i = 0; i < std::size(kColorButtons); ++i) {
        if (kColorButtons[i].offersTransparent) m_ctlColors[i].SetDefaultLabel(u"transparent");
    }
    return result;
}

bool CStylePage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header && header->code == PSN_HELP) ShowHelpDocument();
    return CPropertyPage::OnNotify(wParam, lParam, pResult);
}

void CStylePage::OnSelChangeFontName() {
    const int index = m_ctlFontName.currentIndex();
    if (index >= 0) m_strFontName = ComboGetLBText(&m_ctlFontName, index);
}

void CStylePage::OnSelChangeFontSize() {
    const int index = m_pFontSize ? m_pFontSize->currentIndex() : -1;
    if (index >= 0) m_nFontSize = QString::fromStdU16String(ComboGetLBText(m_pFontSize, index)).toInt();
}

std::unique_ptr<SheetPage> MakeStyleSheetPage() {
    return MakeSheetPage<CStylePage>({.texts = kCopyTexts, .ints = kCopyInts, .colors = kCopyColors});
}
