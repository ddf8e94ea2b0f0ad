/*
 * Ties the table's look settings to their controls through one table of rows, and adds code for
 * what that table does not cover: the font and size lists, the colour pickers, and the spin
 * ranges. Picker ids and their number are computed from the table at compile time, so a new colour
 * row gets its picker without further edits here. DoDataExchange attaches the controls before the
 * base class moves values, and OnInitDialog touches them only after its base call. The two
 * selection handlers write straight into the shared settings.
 */
#include "dialogs/style_page.h"

#include <algorithm>
#include <array>

#include <QString>

#include "controls/color_picker.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/data_exchange.h"
#include "resources/style_page_template.h"

namespace {

// In exchange order; the controls with code of their own are attached before it.
constexpr PageControl<CStylePage> kControls[] = {
    // The font and size lists: their own handlers move these two.
    {IDC_FONTNAME, Exchange::None, &TableSettings::m_strFontName},
    {IDC_FONTSIZE, Exchange::None, &TableSettings::m_nFontSize},
    {IDC_FONTSTYLE, Exchange::ListIndex, &TableSettings::m_nFontStyle, StoredLabels<kFontStyleLabels>},
    {IDC_PADDINGBOTTOM, Exchange::Number, &TableSettings::m_nPaddingBottom},
    {IDC_PADDINGLEFT, Exchange::Number, &TableSettings::m_nPaddingLeft},
    {IDC_PADDINGRIGHT, Exchange::Number, &TableSettings::m_nPaddingRight},
    {IDC_PADDINGTOP, Exchange::Number, &TableSettings::m_nPaddingTop},
    {IDC_CELLBORDERS, Exchange::Check, &TableSettings::m_bCellBorders},
    {IDC_HOVER, Exchange::Check, &TableSettings::m_bHover},
    {IDC_ROWBORDERS, Exchange::Check, &TableSettings::m_bRowBorders},
    {IDC_ORDERCOLUMN, Exchange::Check, &TableSettings::m_bOrderColumn},
    {IDC_STRIPE, Exchange::Check, &TableSettings::m_bStripe},
    {IDC_SORTEDALPHA, Exchange::Number, &TableSettings::m_nSortedAlpha},
    {IDC_HEADERFONTSTYLE, Exchange::ListIndex, &TableSettings::m_nHeaderFontStyle, StoredLabels<kFontStyleLabels>},
    {IDC_BUTTONRADIUS, Exchange::Number, &TableSettings::m_nButtonRadius},
    {IDC_BUTTONSPACING, Exchange::Number, &TableSettings::m_nButtonSpacing},
    {IDC_CLR_BUTTONTEXT, Exchange::Color, &TableSettings::m_clrButtonText},
    {IDC_CLR_BUTTONBACKGROUND, Exchange::Color, &TableSettings::m_clrButtonBackground},
    {IDC_CLR_BUTTONHOVER, Exchange::Color, &TableSettings::m_clrButtonHover},
    {IDC_CLR_HOVERROW, Exchange::Color, &TableSettings::m_clrHoverRow},
    {IDC_CLR_SELECTED, Exchange::Color, &TableSettings::m_clrSelected},
    {IDC_CLR_SORTED, Exchange::Color, &TableSettings::m_clrSorted},
    {IDC_CLR_BORDER, Exchange::Color, &TableSettings::m_clrBorder},
    {IDC_CLR_BACKGROUND, Exchange::Color, &TableSettings::m_clrBackground},
    {IDC_CLR_STRIPEDROW, Exchange::Color, &TableSettings::m_clrStripedRow},
    {IDC_CLR_TEXT, Exchange::Color, &TableSettings::m_clrText},
    {IDC_CLR_PAGINGBACKGROUND, Exchange::Color, &TableSettings::m_clrPagingBackground},
    {IDC_CLR_PAGINGBORDER, Exchange::Color, &TableSettings::m_clrPagingBorder},
    {IDC_CLR_PAGINGTEXT, Exchange::Color, &TableSettings::m_clrPagingText},
    {IDC_CLR_INFOTEXT, Exchange::Color, &TableSettings::m_clrInfoText},
    {IDC_CLR_LINE, Exchange::Color, &TableSettings::m_clrLine},
    {IDC_CLR_HEADERTEXT, Exchange::Color, &TableSettings::m_clrHeaderText},
    {IDC_CLR_CONTROLEXPANDED, Exchange::Color, &TableSettings::m_clrControlExpanded},
    {IDC_CLR_CONTROLCOLLAPSED, Exchange::Color, &TableSettings::m_clrControlCollapsed},
    {IDC_CLR_GROUPTEXT, Exchange::Color, &TableSettings::m_clrGroupText},
    {IDC_CLR_GROUPBACKGROUND, Exchange::Color, &TableSettings::m_clrGroupBackground},
};

// Counted from the rows above, 20 as they stand; it sizes both the id array and the picker array,
// which must stay equally long.
constexpr std::size_t kColorCount = std::ranges::count(kControls, Exchange::Color, &PageControl<CStylePage>::exchange);

// The colour buttons' ids in table order: m_ctlColors[i] is the button of kColorIds[i].
constexpr auto kColorIds = [] {
    // The loop tests the same condition as the count, so it fills the array exactly. Were the two
    // to differ so that more ids were written than fit, the compile-time evaluation would fail to
    // build.
    std::array<int, kColorCount> ids{};
    std::size_t next = 0;
    for (const PageControl<CStylePage>& control : kControls)
        if (control.exchange == Exchange::Color) ids[next++] = control.id;
    return ids;
}();

// Their popups offer the default colour, under these labels.
struct DefaultLabel {
    int id;
    const char16_t* label;
};
// Each id here must also be a colour row of kControls, because OnInitDialog uses the pointer from
// Picker without testing it.
constexpr DefaultLabel kDefaultLabels[] = {
    {IDC_CLR_HOVERROW, u"transparent"},
    {IDC_CLR_BACKGROUND, u"transparent"},
    {IDC_CLR_STRIPEDROW, u"transparent"},
    {IDC_CLR_GROUPTEXT, u"as the header"},
    {IDC_CLR_GROUPBACKGROUND, u"light tint"},
};

// The arrows of these fields run from 0 to 99; "Sorted alpha:" keeps the spin's own range.
constexpr int kRangedSpins[] = {
    IDC_SPIN_PADDINGBOTTOM, IDC_SPIN_PADDINGLEFT, IDC_SPIN_PADDINGRIGHT,
    IDC_SPIN_PADDINGTOP,    IDC_SPIN_BUTTONRADIUS, IDC_SPIN_BUTTONSPACING,
};

constexpr int kFontSizes[] = {6,  7,  8,  9,  10, 11, 12, 13,  14,  15,  16,  18,  20,  22,  24,  26,  28, 32,
                              36, 40, 48, 56, 64, 72, 80, 88, 96, 104, 112, 120, 128, 136, 144, 152, 160};
// Stops the build when a size is added or dropped without this count being changed too.
static_assert(std::size(kFontSizes) == 35);

// Can stand outside the class because the two handlers are public, and lives as long as the
// program, so the span from GetMessageMap stays valid.
const MessageEntry kMessageMap[] = {
    OnEvent(IDC_FONTNAME, ControlEvent::SelChange, &CStylePage::OnSelChangeFontName),
    OnEvent(IDC_FONTSIZE, ControlEvent::SelChange, &CStylePage::OnSelChangeFontSize),
};

}  // namespace

// The header does not know the number of colours, so the pickers are allocated here. The array is
// not resized afterwards, so pointers from Picker hold for the page's lifetime.
CStylePage::CStylePage(TableSettings& settings)
    : CTablePage(kStylePageTemplate, settings), m_ctlColors(std::make_unique<CColorPicker[]>(kColorCount)) {}

CStylePage::~CStylePage() = default;

PageControls<CStylePage> CStylePage::Controls() { return kControls; }

std::span<const MessageEntry> CStylePage::GetMessageMap() const { return kMessageMap; }

// An id's place in kColorIds is also its picker's place in m_ctlColors. IDC_CLR_HOVERROW is the
// fourth colour row, so it yields m_ctlColors[3]; an id that is not a colour row yields null.
CColorPicker* CStylePage::Picker(int id) {
    const auto found = std::ranges::find(kColorIds, id);
    return found != kColorIds.end() ? &m_ctlColors[found - kColorIds.begin()] : nullptr;
}

CSpinButtonCtrl* CStylePage::Spin(int id) const { return GetDlgItemAs<CSpinButtonCtrl>(id); }

void CStylePage::AttachControls(CDataExchange* pDX) {
    // Picker depends on this pairing of id i with picker i.
    for (std::size_t i = 0; i < kColorCount; ++i) DDX_Control(pDX, kColorIds[i], m_ctlColors[i]);
    // The spins and the size list are the template's own controls.
    m_pFontSize = GetDlgItemAs<QComboBox>(IDC_FONTSIZE);
    DDX_Control(pDX, IDC_FONTNAME, m_ctlFontName);
}

void CStylePage::DoDataExchange(CDataExchange* pDX) {
    AttachControls(pDX);
    CTablePage::DoDataExchange(pDX);
}

bool CStylePage::OnInitDialog() {
    // Must come first: m_pFontSize is set during the exchange, and while it is null the block
    // below would leave the size list empty.
    const bool result = CTablePage::OnInitDialog();

    int font = ComboFindString(&m_ctlFontName, -1, m_settings.m_strFontName);
    // A stored font that the list lacks shows as Arial, and if that is missing too the selection
    // is left alone. Only the selection is set here; m_strFontName is not assigned.
    if (font < 0) font = ComboFindString(&m_ctlFontName, -1, u"Arial");
    if (font >= 0) m_ctlFontName.setCurrentIndex(font);

    if (m_pFontSize) {
        int chosen = -1;
        for (int size : kFontSizes) {
            const int index = ComboAddString(m_pFontSize, QString::number(size).toStdU16String());
            if (size == m_settings.m_nFontSize && chosen < 0) chosen = index;
        }
        // Set even when chosen is still -1, because a QComboBox can select its first item by
        // itself while being filled. A stored size of 17, which is not offered, thus shows no
        // selection instead of a wrong one.
        m_pFontSize->setCurrentIndex(chosen);
    }

    for (int id : kRangedSpins) {
        // A spin that is not found is passed over.
        if (CSpinButtonCtrl* spin = Spin(id)) spin->SetRange(0, 99);
    }

    for (const DefaultLabel& entry : kDefaultLabels) Picker(entry.id)->SetDefaultLabel(entry.label);
    return result;
}

void CStylePage::OnSelChangeFontName() {
    const int index = m_ctlFontName.currentIndex();
    // Without a selection the stored name stays as it was.
    if (index >= 0) m_settings.m_strFontName = ComboGetLBText(&m_ctlFontName, index);
}

void CStylePage::OnSelChangeFontSize() {
    // A missing list and an empty selection both become -1, and both leave the stored size alone.
    const int index = m_pFontSize ? m_pFontSize->currentIndex() : -1;
    // Reads the number back from the item's text, which OnInitDialog wrote with QString::number,
    // so no index into kFontSizes is needed: the item "16" stores 16.
    if (index >= 0) m_settings.m_nFontSize = QString::fromStdU16String(ComboGetLBText(m_pFontSize, index)).toInt();
}
