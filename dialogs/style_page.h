#pragma once
// CStylePage: the sheet's "Style" page: font, font styles, look switches, eighteen
// colours, the sorted column's weight, cell paddings, the export buttons' look and the
// colours of grouped rows' headings.
#include <memory>

#include <QComboBox>

#include "controls/color_picker.h"
#include "controls/font_combo.h"
#include "dialogs/table_page.h"
#include "platform/ui/spin_button.h"

class CStylePage : public CTablePage<CStylePage> {
    Q_OBJECT

public:
    explicit CStylePage(TableSettings& settings);
    ~CStylePage() override;

    // Every setting with its control, in exchange order.
    static PageControls<CStylePage> Controls();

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
