#pragma once
// CStylePage: the sheet's "Style" page: font, font styles, look switches, eighteen
// colours, the sorted column's weight, cell paddings and the export buttons' look.
#include <memory>

#include <QComboBox>

#include "controls/color_picker.h"
#include "controls/font_combo.h"
#include "dialogs/table_page.h"
#include "platform/ui/spin_button.h"

class CStylePage : public CTablePage<CStylePage> {
    Q_OBJECT

public:
    CStylePage();
    ~CStylePage() override;

    // Every setting with its control, in exchange order.
    static PageControls<CStylePage> Controls();

    Text m_strFontName;
    int m_nFontSize = 0;
    int m_nFontStyle = 0;
    int m_nHeaderFontStyle = 0;
    int m_nPaddingTop = 0;
    int m_nPaddingRight = 0;
    int m_nPaddingBottom = 0;
    int m_nPaddingLeft = 0;
    int m_nSortedAlpha = 0;
    int m_nButtonRadius = 0;
    int m_nButtonSpacing = 0;
    int m_bCellBorders = 0;
    int m_bRowBorders = 0;
    int m_bHover = 0;
    int m_bStripe = 0;
    int m_bOrderColumn = 0;
    COLORREF m_clrText = 0;
    COLORREF m_clrBorder = 0;
    COLORREF m_clrBackground = 0;
    COLORREF m_clrLine = 0;
    COLORREF m_clrStripedRow = 0;
    COLORREF m_clrHoverRow = 0;
    COLORREF m_clrSorted = 0;
    COLORREF m_clrSelected = 0;
    COLORREF m_clrHeaderText = 0;
    COLORREF m_clrInfoText = 0;
    COLORREF m_clrPagingBorder = 0;
    COLORREF m_clrPagingBackground = 0;
    COLORREF m_clrPagingText = 0;
    COLORREF m_clrControlCollapsed = 0;
    COLORREF m_clrControlExpanded = 0;
    COLORREF m_clrButtonText = 0;
    COLORREF m_clrButtonBackground = 0;
    COLORREF m_clrButtonHover = 0;

    bool OnInitDialog() override;
    void OnSelChangeFontName();
    void OnSelChangeFontSize();

    // The controls with code of their own; the pickers and spins by template id.
    CFontCombo& FontList() { return m_ctlFontName; }
    QComboBox* SizeList() const { return m_pFontSize; }
    CColorPicker* Picker(int id);
    CSpinButtonCtrl* Spin(int id) const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    std::span<const MessageEntry> GetMessageMap() const override;

private:
    void AttachControls(CDataExchange* pDX);

    CFontCombo m_ctlFontName;
    QComboBox* m_pFontSize = nullptr;
    std::unique_ptr<CColorPicker[]> m_ctlColors;  // one per colour of the table of controls, in its order
};
