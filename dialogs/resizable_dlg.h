#pragma once
// CResizableDlg: a dialog whose controls follow its right and bottom edges as its layout
// map says, with a size grip and a minimum size of the size it opened with.
#include <vector>

#include <QPointer>
#include <QSizeGrip>

#include "dialogs/resizable_layout.h"
#include "platform/ui/dialog.h"

// The grip's control id, as the framework numbers it.
constexpr int kSizeGripId = 59393;

class CResizableDlg : public CDialog {
    Q_OBJECT

public:
    CResizableDlg(int templateId, QWidget* parent = nullptr);

    const std::vector<LayoutEntry>& LayoutEntries() const { return m_arrLayout; }
    QSizeGrip* SizeGrip() const { return m_pGrip; }

protected:
    // Call from OnInitDialog after the base class's initialisation.
    void InitLayout(bool withGrip, bool withMinSize, unsigned requiredStyle);
    // Ends with {-1, 0}; the base class manages nothing.
    virtual const LayoutMapEntry* GetLayoutMap() const;

    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void LayOut(int cx, int cy);

    std::vector<LayoutEntry> m_arrLayout;
    int m_nInitialWidth = 0;
    int m_nInitialHeight = 0;
    int m_nMinTrackWidth = -1;
    int m_nMinTrackHeight = -1;
    bool m_bOwnGrip = false;
    QPointer<QSizeGrip> m_pGrip;
};
