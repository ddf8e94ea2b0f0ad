/*
 * Opens a colour popup under the button on a click and passes what the popup reports on to the
 * button's parent. OnClicked connects the popup's signal to the three OnSel handlers, which
 * forward through NotifyParent; the two end handlers also store the colour and clear the open
 * flag. SetWindowSize has to run before the arrow has a place, since painting hands m_rcArrow to
 * PickerFace as it stands.
 */
#include "controls/color_picker.h"

#include <algorithm>

#include <QPaintEvent>
#include <QPainter>

#include "controls/color_messages.h"
#include "controls/color_popup.h"
#include "controls/system_colors.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/dialog.h"
#include "platform/ui/system_metrics.h"
#include "platform/ui/window_text.h"

CColorPicker::CColorPicker(QWidget* parent)
    : QPushButton(parent), m_crColor(RefFromColor(GetSysColor(SysColor::ButtonFace))) {
    // Qt makes push buttons in a dialog auto-default, and Enter on the focused button would then
    // open the popup.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, &CColorPicker::OnClicked);
}

CColorPicker::~CColorPicker() = default;

void CColorPicker::SetColor(COLORREF color) {
    m_crColor = color;
    repaint();
}

void CColorPicker::SetDefaultLabel(const char16_t* label) {
    m_strDefaultLabel = label ? Text(label) : Text();
}

void CColorPicker::PreSubclassWindow() { SetWindowSize(); }

// With edges of 2 and thumbs of 16, side is max(10, 16) = 16, so the height becomes 20 and the
// width at least 36; at width 100 the arrow spans 82 to 98 across and 2 to 18 down.
void CColorPicker::SetWindowSize() {
    const int cxEdge = GetSystemMetrics(SM_CXEDGE);
    const int cyEdge = GetSystemMetrics(SM_CYEDGE);
    const int arrowWidth = std::max(5 * cxEdge, GetSystemMetrics(SM_CXHTHUMB));
    const int arrowHeight = std::max(5 * cyEdge, GetSystemMetrics(SM_CYVTHUMB));
    const int side = std::max(arrowWidth, arrowHeight);

    const int width = std::max(this->width(), 2 * (cxEdge + side));
    const int height = side + 2 * cyEdge;
    setGeometry(x(), y(), width, height);
    m_rcArrow = Rect{width - side - cxEdge, cyEdge, width - cxEdge, height - cyEdge};
    update();
}

unsigned CColorPicker::ItemState() const {
    unsigned state = 0;
    if (isDown()) state |= ODS_SELECTED;
    if (!isEnabled()) state |= ODS_DISABLED;
    if (hasFocus()) state |= ODS_FOCUS;
    return state;
}

void CColorPicker::DrawItem(QPainter* painter, const Rect& item, unsigned state) {
    PickerFace face;
    face.color = m_crColor;
    face.popupOpen = m_bPopupOpen;
    face.arrow = m_rcArrow;
    face.paint(painter, item, state, m_theme, window());
}

void CColorPicker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawItem(&painter, Rect{0, 0, width(), height()}, ItemState());
}

void CColorPicker::OnClicked() {
    m_bPopupOpen = true;
    const QPoint bottomLeft = mapToGlobal(QPoint(0, height()));
    auto* popup = new CColorPopup(bottomLeft, GetColor(), this, m_strDefaultLabel.c_str(),
                                  m_strCustomLabel.c_str());
    // The button is the connection's context, so the lambda is not called once the button is
    // destroyed.
    connect(popup, &CColorPopup::ColorMessage, this, [this](unsigned message, COLORREF color) {
        if (message == WM_COLOR_SELCHANGE) OnSelChange(color);
        else if (message == WM_COLOR_SELENDOK) OnSelEndOK(color);
        else if (message == WM_COLOR_SELENDCANCEL) OnSelEndCancel(color);
    });
    NotifyParent(WM_COLOR_DROPDOWN, GetColor());
}

// m_crColor stays as it was, so during a selection the parent finds the candidate colour only in
// the message.
int CColorPicker::OnSelChange(COLORREF color) {
    NotifyParent(WM_COLOR_SELCHANGE, color);
    return 1;
}

int CColorPicker::OnSelEndOK(COLORREF color) {
    // Cleared before SetColor, which repaints at once and would otherwise draw the button still
    // open. The parent hears last, so its handlers already read the new colour from GetColor.
    m_bPopupOpen = false;
    SetColor(color);
    NotifyParent(WM_COLOR_CLOSEUP, color);
    NotifyParent(WM_COLOR_SELENDOK, color);
    return 1;
}

int CColorPicker::OnSelEndCancel(COLORREF color) {
    m_bPopupOpen = false;
    SetColor(color);
    NotifyParent(WM_COLOR_CLOSEUP, color);
    NotifyParent(WM_COLOR_SELENDCANCEL, color);
    return 1;
}

void CColorPicker::NotifyParent(unsigned message, COLORREF color) {
    if (parentWidget()) SendMessageToOwner(this, message, color, GetDlgCtrlID(this));
}

void DDX_PickerColor(CDataExchange* pDX, int id, COLORREF& value) {
    auto* picker = qobject_cast<CColorPicker*>(pDX->PrepareCtrl(id));
    // A missing control or one of another class leaves value untouched.
    if (!picker) return;
    if (pDX->m_bSaveAndValidate) value = picker->GetColor();
    else picker->SetColor(value);
}
