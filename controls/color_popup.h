#pragma once
// CColorPopup: the palette a colour button opens below itself. It reports every
// move and the end of the selection through ColorMessage, then destroys itself.
#include <QFont>
#include <QPointer>
#include <QWidget>

#include "controls/color_grid.h"

class CColorPopup : public QWidget {
    Q_OBJECT
public:
    // point: screen position of the popup's top-left corner; owner: the button.
    CColorPopup(QPoint point, COLORREF color, QWidget* owner, const char16_t* defaultLabel,
                const char16_t* customLabel);

    void ChangeSelection(int index);
    void EndSelection(bool ok);

    const ColorGrid& Grid() const { return m_grid; }
    int HotIndex() const { return m_nHotIndex; }
    int ChosenIndex() const { return m_nChosenIndex; }
    COLORREF Color() const { return m_crColor; }
    bool IsColorDialogOpen() const { return m_bColorDialogOpen; }
    // The tooltip for a client point: the name of the colour cell there, else empty.
    Text ToolTipAt(QPoint point) const;
    // The user switched to another application.
    void OnActivateApp(bool active);

signals:
    // Sent synchronously to the owner button: WM_COLOR_SELCHANGE, _SELENDOK or _SELENDCANCEL.
    void ColorMessage(unsigned message, COLORREF color);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void InvalidateCell(int index);

    ColorGrid m_grid;
    int m_nHotIndex = CELL_NONE;
    int m_nChosenIndex = CELL_NONE;
    QFont m_font;
    COLORREF m_crInitialColor;
    COLORREF m_crColor;
    QPointer<QWidget> m_owner;
    bool m_bColorDialogOpen = false;
    bool m_bClosing = false;  // the window is on its way out; input no longer counts
};
