/*
 * Keeps a dialog's controls aligned with its right and bottom edges while it is resized.
 * InitLayout records the opening size and each managed control's rectangle, and every later resize
 * places the controls from those records and the total growth. It has to run once the controls
 * exist and before resizing matters, because LayOut does nothing while the initial width is 0.
 */
#include "dialogs/resizable_dlg.h"

#include <QEvent>
#include <QResizeEvent>
#include <QSizeGrip>

namespace {

constexpr LayoutMapEntry kEmptyLayoutMap[] = {{-1, 0}};

// QRect::right() is left + width - 1, while Rect keeps an exclusive edge: left 10 and width 50
// give right() 59 and a Rect right of 60.
Rect ToRect(const QRect& rect) { return {rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1}; }
QRect ToQRect(const Rect& rect) { return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top); }

LayoutEntry MeasureEntry(int id, int flags, const QWidget* control) {
    const Rect rect = ToRect(control->geometry());
    return {id, flags, rect.left, rect.top, rect.right, rect.bottom};
}

// A Qt dialog always has a sizing border and clips its children; of the styles a resizable
// dialog needs, only the maximize box must be asked for.
void ApplyRequiredStyle(QWidget* dialog, unsigned requiredStyle) {
    if (requiredStyle & (WS_THICKFRAME | WS_MAXIMIZEBOX))
        dialog->setWindowFlag(Qt::WindowMaximizeButtonHint, true);
}

}  // namespace

CResizableDlg::CResizableDlg(int templateId, QWidget* parent) : CDialog(templateId, parent) {}

const LayoutMapEntry* CResizableDlg::GetLayoutMap() const { return kEmptyLayoutMap; }

void CResizableDlg::InitLayout(bool withGrip, bool withMinSize, unsigned requiredStyle) {
    ApplyRequiredStyle(this, requiredStyle);
    // Starting from an empty list lets a repeated call measure afresh without managing a control
    // twice.
    m_arrLayout.clear();
    m_nInitialWidth = width();
    m_nInitialHeight = height();
    m_nMinTrackWidth = m_nMinTrackHeight = -1;
    m_bOwnGrip = false;

    // The object name marks an existing grip, so a second call adds no second one.
    if (withGrip && !findChild<QWidget*>(QStringLiteral("ctl%1").arg(kSizeGripId))) {
        auto* grip = new QSizeGrip(this);
        grip->setObjectName(QStringLiteral("ctl%1").arg(kSizeGripId));
        const QSize gripSize = grip->sizeHint();
        grip->setGeometry(width() - gripSize.width(), height() - gripSize.height(), gripSize.width(),
                          gripSize.height());
        grip->show();
        m_pGrip = grip;
    }
    // The grip is managed like any other control: moving on both axes keeps it in the corner.
    if (m_pGrip) {
        m_bOwnGrip = true;
        m_arrLayout.push_back(MeasureEntry(kSizeGripId, LAYOUT_MOVE_X | LAYOUT_MOVE_Y | LAYOUT_REPAINT, m_pGrip));
    }
    if (withMinSize) {
        m_nMinTrackWidth = width();
        m_nMinTrackHeight = height();
        setMinimumSize(m_nMinTrackWidth, m_nMinTrackHeight);
    }
    for (const LayoutMapEntry* pair = GetLayoutMap(); pair->id != -1; ++pair) {
        // A pair for a control this dialog does not have is skipped.
        if (const QWidget* control = GetDlgItem(pair->id)) m_arrLayout.push_back(MeasureEntry(pair->id, pair->flags, control));
    }
}

void CResizableDlg::resizeEvent(QResizeEvent* event) {
    CDialog::resizeEvent(event);
    // The size of a minimized window says nothing about the layout, so the controls stay where
    // they were.
    if (windowState() & Qt::WindowMinimized) return;
    LayOut(event->size().width(), event->size().height());
}

void CResizableDlg::changeEvent(QEvent* event) {
    CDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !m_bOwnGrip || !m_pGrip) return;
    // A maximized window cannot be sized from its corner.
    if (windowState() & Qt::WindowMaximized) {
        m_pGrip->hide();
    } else if (!(windowState() & Qt::WindowMinimized)) {
        // Minimizing reaches neither branch and leaves the grip's visibility as it was.
        m_pGrip->show();
    }
}

void CResizableDlg::LayOut(int cx, int cy) {
    if (m_nInitialWidth == 0) return;  // not laid out yet
    // Growth is counted from the opening size, not from the last resize, so repeated resizing adds
    // up no error: a dialog opened 400 wide and now 450 gives dx 50, whatever came between.
    const int dx = cx - m_nInitialWidth;
    const int dy = cy - m_nInitialHeight;
    for (const LayoutEntry& entry : m_arrLayout) {
        // The grip is reached through its guarded pointer, which turns null if the widget is
        // destroyed.
        QWidget* control = entry.id == kSizeGripId ? static_cast<QWidget*>(m_pGrip) : GetDlgItem(entry.id);
        // An entry with no flags is left alone; LAYOUT_REPAINT alone still passes, keeps its
        // rectangle and is repainted.
        if (!control || !(entry.flags & kLayoutPlacingFlags)) continue;
        control->setGeometry(ToQRect(PlaceLayoutEntry(entry, ToRect(control->geometry()), dx, dy)));
        if (entry.flags & LAYOUT_REPAINT) control->update();
    }
    update();
}
