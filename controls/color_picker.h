#pragma once
// CColorPicker: an owner-drawn button that shows a colour with a drop-down arrow and
// opens CColorPopup below itself when clicked.
#include <QPushButton>

#include "controls/picker_face.h"
#include "controls/theme_helper.h"
#include "platform/text.h"

class CDataExchange;

class CColorPicker : public QPushButton {
    Q_OBJECT
public:
    explicit CColorPicker(QWidget* parent = nullptr);
    ~CColorPicker() override;

    COLORREF GetColor() const { return m_crColor; }
    void SetColor(COLORREF color);
    void SetDefaultLabel(const char16_t* label);
    const Text& DefaultLabel() const { return m_strDefaultLabel; }
    const Text& CustomLabel() const { return m_strCustomLabel; }

    // Fixes height and minimum width from the system metrics; run once the button has
    // its place in the parent.
    void SetWindowSize();
    // The attach step, run when a dialog puts the button in the place of its template's.
    Q_INVOKABLE void PreSubclassWindow();
    void DrawItem(QPainter* painter, const Rect& item, unsigned state);
    void OnClicked();
    bool IsPopupOpen() const { return m_bPopupOpen; }
    const Rect& ArrowRect() const { return m_rcArrow; }

    // From the popup; each answers 1.
    int OnSelChange(COLORREF color);
    int OnSelEndOK(COLORREF color);
    int OnSelEndCancel(COLORREF color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // WM_COLOR_* to the dialog that holds the button, with the colour and the button's id.
    void NotifyParent(unsigned message, COLORREF color);
    unsigned ItemState() const;

    CThemeHelper m_theme;
    bool m_bPopupOpen = false;
    COLORREF m_crColor;
    Rect m_rcArrow;
    Text m_strDefaultLabel;
    Text m_strCustomLabel = u"More Colors...";
};

// Exchanges a colour setting with the CColorPicker attached at id: storing reads its
// colour, loading sets (and repaints) it.
void DDX_PickerColor(CDataExchange* pDX, int id, COLORREF& value);
