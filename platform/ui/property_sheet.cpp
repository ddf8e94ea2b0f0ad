/*
 * Runs a modal sheet of tabbed pages with one active page at a time. DoModal builds the buttons,
 * stacks the pages and activates the start page. Each page change, whether by tab click or
 * SetActivePage, goes through OnTabChanged, which lets the old page refuse before the new one is
 * created and shown. m_active is the index of the front page, and m_switching mutes tab signals
 * the sheet causes itself.
 */
#include "platform/ui/property_sheet.h"

#include <algorithm>

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include "platform/ui/property_page.h"

CPropertySheet::CPropertySheet(const Text& caption, QWidget* parent, int selectPage)
    : QDialog(parent), m_tabs(new QTabBar), m_stack(new QStackedWidget) {
    m_psh.nStartPage = selectPage;
    setWindowTitle(QString::fromStdU16String(caption));
    m_tabs->setObjectName(QStringLiteral("tabs"));
    m_tabs->setExpanding(false);
    m_tabs->setDrawBase(true);
    m_stack->setFrameShape(QFrame::StyledPanel);
    connect(m_tabs, &QTabBar::currentChanged, this, &CPropertySheet::OnTabChanged);
}

CPropertySheet::~CPropertySheet() {
    // Pages belong to whoever made them.
    for (CPropertyPage* page : m_pages) {
        // DoModal made m_stack the parent of each page, and Qt deletes children with their parent;
        // detaching prevents that.
        if (page && page->parent() == m_stack) page->setParent(nullptr);
    }
}

void CPropertySheet::AddPage(CPropertyPage* page) {
    page->m_sheet = this;
    m_pages.push_back(page);
}

// An index out of range gives null, so GetActivePage is null while m_active is still -1.
CPropertyPage* CPropertySheet::GetPage(int index) const {
    return index >= 0 && index < GetPageCount() ? m_pages[index] : nullptr;
}

CPropertyPage* CPropertySheet::GetActivePage() const { return GetPage(m_active); }

void CPropertySheet::BuildButtons() {
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto addButton = [&](const char* name, const QString& text) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(QLatin1String(name));
        buttons->addWidget(button);
        return button;
    };
    QPushButton* ok = addButton("IDOK", tr("OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CPropertySheet::PressOK);
    connect(addButton("IDCANCEL", tr("Cancel")), &QPushButton::clicked, this, &CPropertySheet::PressCancel);
    if (!(m_psh.dwFlags & PSH_NOAPPLYNOW)) addButton("ID_APPLY_NOW", tr("&Apply"))->setEnabled(false);
    if (m_psh.dwFlags & PSH_HASHELP) {
        m_help = addButton("IDHELP", tr("Help"));
        connect(m_help, &QPushButton::clicked, this, &CPropertySheet::PressHelp);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->addWidget(m_tabs);
    layout->addWidget(m_stack, 1);
    layout->addSpacing(7);
    layout->addLayout(buttons);
}

int CPropertySheet::DoModal() {
    // The buttons depend on m_psh.dwFlags, which callers can set after construction, so they are
    // made only now.
    BuildButtons();
    QSize pageSize;
    for (CPropertyPage* page : m_pages) {
        // Width and height grow separately: pages of 200x150 and 180x170 give 200x170, so the
        // largest page fits in each direction.
        pageSize = pageSize.expandedTo(page->TemplateSize());
        m_stack->addWidget(page);
    }
    m_stack->setMinimumSize(pageSize);
    // The first tab added becomes current and emits currentChanged. Muting that keeps page 0 from
    // being created and activated ahead of the start page.
    m_switching = true;
    for (CPropertyPage* page : m_pages) m_tabs->addTab(QString::fromStdU16String(page->GetTitle()));
    m_switching = false;
    // The inner max keeps the upper bound at 0 when there are no pages. With three pages, a start
    // page of 9 becomes 2.
    int start = std::clamp(m_psh.nStartPage, 0, std::max(0, GetPageCount() - 1));
    if (!m_pages.empty()) OnTabChanged(start);
    return exec();
}

bool CPropertySheet::SetActivePage(int index) {
    if (index < 0 || index >= GetPageCount()) return false;
    if (index != m_active) OnTabChanged(index);
    // OnTabChanged returns nothing; a page that refused to be left shows in m_active not having
    // moved.
    return m_active == index;
}

void CPropertySheet::OnTabChanged(int index) {
    if (m_switching || index == m_active || index < 0) return;
    CPropertyPage* leaving = GetActivePage();
    if (leaving && !leaving->OnKillActive()) {
        m_switching = true;
        // After a click the tab bar already shows the new tab, so it is set back to match the page
        // still in front.
        m_tabs->setCurrentIndex(m_active);
        m_switching = false;
        return;
    }
    CPropertyPage* page = m_pages[index];
    // Pages are created on their first visit, before m_active moves, so during the initialisation
    // GetActivePage still names the page being left.
    if (!page->IsCreated()) page->CreateAndInit();
    m_active = index;
    m_switching = true;
    // Moves the tab when the change came from SetActivePage or DoModal; after a click it is
    // already there.
    m_tabs->setCurrentIndex(index);
    m_switching = false;
    m_stack->setCurrentWidget(page);
    page->OnSetActive();
    UpdateHelpButton();
}

void CPropertySheet::UpdateHelpButton() {
    CPropertyPage* page = GetActivePage();
    if (m_help) m_help->setEnabled(page && (page->m_psp.dwFlags & PSP_HASHELP));
}

void CPropertySheet::PressOK() {
    CPropertyPage* front = GetActivePage();
    // A front page that cannot store its fields keeps the sheet open, and no page has had OnOK by
    // then.
    if (front && !front->OnKillActive()) return;
    for (CPropertyPage* page : m_pages) {
        if (page->IsCreated()) page->OnOK();
    }
    done(IDOK);
}

void CPropertySheet::PressCancel() {
    for (CPropertyPage* page : m_pages) {
        if (page->IsCreated()) page->OnCancel();
    }
    done(IDCANCEL);
}

void CPropertySheet::PressHelp() {
    CPropertyPage* page = GetActivePage();
    if (!page || !(page->m_psp.dwFlags & PSP_HASHELP)) return;
    // The header lives on the stack and its address travels as the LPARAM, so a page must not keep
    // it after OnNotify returns.
    NMHDR header{this, 0, PSN_HELP};
    LRESULT result = 0;
    page->OnNotify(0, reinterpret_cast<LPARAM>(&header), &result);
}

// Qt ends a dialog through reject on Escape or the close box; sending that to PressCancel lets the
// pages hear of it and makes the result IDCANCEL.
void CPropertySheet::reject() { PressCancel(); }
