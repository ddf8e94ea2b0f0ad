/*
 * Steps a bounded integer with two arrow buttons and, under UDS_SETBUDDYINT, keeps a partner
 * widget's text in line with it. Arrow clicks and, under UDS_ARROWKEYS, the partner's Up and Down
 * keys all end in Step, which takes over the partner's number, moves by one, writes the result
 * back and emits PositionChanged. SetPos writes the text too but emits nothing. The range may run
 * either way, so its ends are sorted before clamping.
 */
#include "platform/ui/spin_button.h"

#include <algorithm>

#include <QKeyEvent>
#include <QToolButton>

#include "platform/int_text.h"
#include "platform/ui/window_text.h"
#include "platform/ui/window_types.h"

CSpinButtonCtrl::CSpinButtonCtrl(unsigned style, QWidget* parent)
    : QWidget(parent), m_style(style), m_up(new QToolButton(this)), m_down(new QToolButton(this)) {
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    for (QToolButton* button : {m_up, m_down}) {
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
    }
    connect(m_up, &QToolButton::clicked, this, [this] { Step(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { Step(-1); });
}

// Leaves the position and the partner's text as they are; a position now outside the range is
// clamped by the next SetPos or readable partner text.
void CSpinButtonCtrl::SetRange(int lower, int upper) {
    m_lower = lower;
    m_upper = upper;
}

void CSpinButtonCtrl::GetRange(int& lower, int& upper) const {
    lower = m_lower;
    upper = m_upper;
}

int CSpinButtonCtrl::SetPos(int position) {
    int previous = m_position;
    m_position = std::clamp(position, std::min(m_lower, m_upper), std::max(m_lower, m_upper));
    WriteBuddy();
    return previous;
}

int CSpinButtonCtrl::GetPos() const { return m_position; }

void CSpinButtonCtrl::SetBuddy(QWidget* buddy) {
    if (m_buddy) m_buddy->removeEventFilter(this);
    m_buddy = buddy;
    if (!m_buddy) return;
    if (m_style & UDS_ARROWKEYS) m_buddy->installEventFilter(this);
    if (m_style & UDS_ALIGNRIGHT) {
        // The partner gives up the room the arrows take at its right edge.
        QRect field = m_buddy->geometry();
        int arrowsWidth = width();
        m_buddy->setGeometry(field.adjusted(0, 0, -arrowsWidth, 0));
        // QRect::right() is the last pixel inside: a field over 10 to 59 with arrows 15 wide ends
        // at 44, and the arrows start at 45.
        setGeometry(field.right() - arrowsWidth + 1, field.top(), arrowsWidth, field.height());
    }
}

void CSpinButtonCtrl::Step(int direction) {
    ReadBuddy();
    // With the default range of 100 to 0 this is -1, so the up arrow goes from 5 to 4.
    int towardsUpper = m_upper >= m_lower ? 1 : -1;
    int low = std::min(m_lower, m_upper);
    int high = std::max(m_lower, m_upper);
    int next = m_position + direction * towardsUpper;
    if (next < low || next > high) {
        if (!(m_style & UDS_WRAP)) return;
        next = next < low ? high : low;
    }
    m_position = next;
    WriteBuddy();
    emit PositionChanged(m_position);
}

bool CSpinButtonCtrl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_buddy && event->type() == QEvent::KeyPress) {
        int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up ? 1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CSpinButtonCtrl::resizeEvent(QResizeEvent*) {
    int half = height() / 2;
    m_up->setGeometry(0, 0, width(), half);
    m_down->setGeometry(0, half, width(), height() - half);
}

void CSpinButtonCtrl::ReadBuddy() {
    if (!m_buddy || !(m_style & UDS_SETBUDDYINT)) return;
    int value = 0;
    // Text that is no number leaves the position alone, and the step goes on from there.
    if (ParseWholeNumber(GetWindowText(m_buddy), value)) {
        m_position = std::clamp(value, std::min(m_lower, m_upper), std::max(m_lower, m_upper));
    }
}

void CSpinButtonCtrl::WriteBuddy() {
    if (m_buddy && (m_style & UDS_SETBUDDYINT)) SetWindowText(m_buddy, IntToStr(m_position));
}
