#pragma once
// CSpinButtonCtrl: the platform's up-down control. It sits at its partner field's right
// edge, writes its position into the field as plain decimal text and reads the field back
// before each step, so typed numbers and arrows work together.
#include <QWidget>

class QToolButton;

class CSpinButtonCtrl : public QWidget {
    Q_OBJECT

public:
    // style: the UDS_ bits of the template.
    explicit CSpinButtonCtrl(unsigned style = 0, QWidget* parent = nullptr);

    // The up arrow moves towards upper; the platform's default range is 100 (lower) to 0 (upper).
    void SetRange(int lower, int upper);
    void GetRange(int& lower, int& upper) const;
    int SetPos(int position);  // returns the previous position
    int GetPos() const;
    void SetBuddy(QWidget* buddy);
    QWidget* GetBuddy() const { return m_buddy; }
    unsigned Style() const { return m_style; }

    // One step as the arrows take it: +1 is the up arrow.
    void Step(int direction);

signals:
    void PositionChanged(int position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ReadBuddy();
    void WriteBuddy();

    unsigned m_style;
    int m_lower = 100;
    int m_upper = 0;
    int m_position = 0;
    QWidget* m_buddy = nullptr;
    QToolButton* m_up;
    QToolButton* m_down;
};
