/*
 * Runs one colour selection from opening to close, holding the mouse so that moves and releases
 * outside the window reach it too. Mouse and arrow keys both go through ChangeSelection, which
 * moves the hot cell and announces a preview; release, Enter, Space, Escape and loss of the
 * application go through EndSelection, which sends the result and closes. ColorGrid supplies the
 * geometry and drawing, while this class keeps the hot index, the current colour and the initial
 * colour that a cancel returns to.
 */
#include "controls/color_popup.h"

#include <algorithm>

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QToolTip>

#include "controls/color_messages.h"
#include "controls/system_colors.h"
#include "platform/ui/color_dialog.h"
#include "platform/ui/system_metrics.h"

namespace {

Text LabelOrEmpty(const char16_t* label) { return label ? Text(label) : Text(); }

QScreen* ScreenAt(QPoint point) {
    QScreen* screen = QGuiApplication::screenAt(point);
    return screen ? screen : QGuiApplication::primaryScreen();
}

int CellSizeOf(QScreen* screen) {
    // With no screen at all, 96 dots per inch stands in.
    const int dpi = screen ? static_cast<int>(screen->logicalDotsPerInchX()) : 96;
    return CellSizeForDpi(dpi, GetSystemMetrics(SM_CXEDGE));
}

QRect ToQRect(const Rect& rect) {
    return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

}  // namespace

CColorPopup::CColorPopup(QPoint point, COLORREF color, QWidget* owner, const char16_t* defaultLabel,
                         const char16_t* customLabel)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint),
      m_grid(CellSizeOf(ScreenAt(point)), GetSystemMetrics(SM_CXEDGE),
             LabelOrEmpty(defaultLabel), LabelOrEmpty(customLabel)),
      m_font(QApplication::font("QMessageBox")),
      m_crInitialColor(color),
      m_crColor(color),
      m_owner(owner) {
    // Closing also frees the object, so nobody has to delete it and a pointer to it must not be
    // used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    // Tells Qt not to erase the background first; the buffer drawn in paintEvent covers the whole
    // window.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);

    QSize labelSize;
    // Measured with the font the grid is later painted with, so the label size fits the drawn
    // text.
    const QFontMetrics metrics(m_font);
    for (const Text* label : {&m_grid.m_strDefaultLabel, &m_grid.m_strCustomLabel}) {
        if (label->empty()) continue;
        const QSize size = metrics.size(Qt::TextSingleLine, QString::fromStdU16String(*label));
        labelSize = labelSize.expandedTo(size);
    }
    QScreen* screen = ScreenAt(point);
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1 << 20, 1 << 20);
    // QRect's right and bottom are the last pixel inside, while Rect's are one past it: a screen
    // 1920 wide starting at 0 has right() 1919 and becomes 0 to 1920.
    const Rect screenRect{area.left(), area.top(), area.right() + 1, area.bottom() + 1};
    const int ownerHeight = owner ? owner->height() : 0;
    m_grid.SetWindowSize(point.x(), point.y(), labelSize, screenRect, ownerHeight);
    setGeometry(ToQRect(m_grid.m_rcWindow));

    m_nChosenIndex = m_grid.FindChosenCell(m_crInitialColor);

    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { OnActivateApp(state == Qt::ApplicationActive); });
    show();
    activateWindow();
    setFocus(Qt::PopupFocusReason);
    grabMouse();
}

// Looks only at colour cells, so the default and custom entries give an empty text, which makes
// event() hide the tooltip.
Text CColorPopup::ToolTipAt(QPoint point) const {
    for (int i = 0; i < m_grid.m_nColorCount; ++i) {
        Rect cell;
        if (m_grid.GetCellRect(i, &cell) && ToQRect(cell).contains(point))
            return NamedColors[i].name;
    }
    return {};
}

void CColorPopup::OnActivateApp(bool active) {
    if (!active) EndSelection(false);
}

// The grab is left alone once closing has begun and while the colour dialog is open, since the
// dialog needs the mouse for itself. FocusOut is excepted because its handler gives the mouse up.
bool CColorPopup::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const Text tip = ToolTipAt(help->pos());
        if (tip.empty()) QToolTip::hideText();
        else QToolTip::showText(help->globalPos(), QString::fromStdU16String(tip), this);
        return true;
    }
    // Whatever took the mouse away, the popup takes it back before handling anything.
    if (isVisible() && !m_bClosing && !m_bColorDialogOpen && QWidget::mouseGrabber() != this &&
        event->type() != QEvent::FocusOut)
        grabMouse();
    return QWidget::event(event);
}

void CColorPopup::paintEvent(QPaintEvent*) {
    // The buffer is sized in device pixels but painted in logical ones: 200 by 150 at a ratio of 2
    // allocates 400 by 300, and the grid's coordinates need no change.
    QPixmap buffer(size() * devicePixelRatioF());
    buffer.setDevicePixelRatio(devicePixelRatioF());
    {
        QPainter offscreen(&buffer);
        m_grid.paint(&offscreen, m_nHotIndex, m_nChosenIndex, m_font);
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, buffer);
}

void CColorPopup::InvalidateCell(int index) {
    Rect cell;
    if (m_grid.GetCellRect(index, &cell)) update(ToQRect(cell));
}

void CColorPopup::mouseMoveEvent(QMouseEvent* event) {
    if (m_bClosing) return;
    const QPoint point = event->position().toPoint();
    const int index = m_grid.HitTest(point.x(), point.y());
    // Off the cells the last hot cell stays hot, so a release in a gap between cells still takes
    // it.
    if (index == CELL_NONE) return;
    if (index != m_nHotIndex) ChangeSelection(index);
}

// Presses outside must not close the window; only the release decides.
void CColorPopup::mousePressEvent(QMouseEvent* event) { event->accept(); }

void CColorPopup::mouseReleaseEvent(QMouseEvent* event) {
    if (m_bClosing || event->button() != Qt::LeftButton) return;
    // The grid's window rectangle is in screen coordinates, hence the global position here,
    // whereas hit testing uses client points.
    const QPoint point = event->globalPosition().toPoint();
    const Rect& window = m_grid.m_rcWindow;
    const bool inside = point.x() >= window.left && point.x() < window.right &&
                        point.y() >= window.top && point.y() < window.bottom;
    EndSelection(inside);
}

void CColorPopup::keyPressEvent(QKeyEvent* event) {
    if (m_bClosing) return;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // With nothing hot yet, m_crColor is still the initial colour, and that is what gets
        // confirmed.
        EndSelection(true);
        return;
    case Qt::Key_Escape:
        m_crColor = m_crInitialColor;
        EndSelection(false);
        return;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        ChangeSelection(m_grid.NextHotIndex(event->key(), m_nHotIndex));
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void CColorPopup::focusOutEvent(QFocusEvent* event) {
    releaseMouse();
    QWidget::focusOutEvent(event);
}

// Repaints only the old and the new cell. Hovering colour 5 stores NamedColors[5].color and
// previews it. The custom entry has no colour until its dialog is accepted, so it previews the
// initial one and leaves m_crColor untouched. An index that is no entry sends nothing.
void CColorPopup::ChangeSelection(int index) {
    if (ColorGrid::IsColorIndex(m_nHotIndex) || m_nHotIndex == CELL_CUSTOM ||
        m_nHotIndex == CELL_DEFAULT) {
        const int previous = m_nHotIndex;
        m_nHotIndex = CELL_NONE;
        InvalidateCell(previous);
    }
    m_nHotIndex = index;
    InvalidateCell(index);

    if (index == CELL_CUSTOM) {
        emit ColorMessage(WM_COLOR_SELCHANGE, m_crInitialColor);
        return;
    }
    if (index == CELL_DEFAULT) m_crColor = CLR_DEFAULT;
    else if (ColorGrid::IsColorIndex(index)) m_crColor = NamedColors[index].color;
    else return;
    emit ColorMessage(WM_COLOR_SELCHANGE, m_crColor);
}

void CColorPopup::EndSelection(bool ok) {
    if (m_bClosing) return;
    releaseMouse();
    if (ok && m_nHotIndex == CELL_CUSTOM) {
        // Set before the dialog runs, or event() would grab the mouse back from it.
        m_bColorDialogOpen = true;
        CColorDialog dialog(m_crInitialColor, CC_FULLOPEN | CC_ANYCOLOR | CC_RGBINIT, this);
        const bool accepted = dialog.DoModal() == IDOK;
        m_bColorDialogOpen = false;
        if (accepted) m_crColor = dialog.GetColor();
        else ok = false;
    }
    // Covers a refused colour dialog as well as a plain cancel, since both arrive here with ok
    // false.
    if (!ok) m_crColor = m_crInitialColor;
    emit ColorMessage(ok ? WM_COLOR_SELENDOK : WM_COLOR_SELENDCANCEL, m_crColor);
    // True only in a nested call made while the dialog runs, such as from OnActivateApp. The
    // window must then stay, because the outer call is still using it as the dialog's parent.
    if (m_bColorDialogOpen) return;
    // Set before close(), which can itself bring further events; they then find the selection over
    // and return early.
    m_bClosing = true;
    close();
}
