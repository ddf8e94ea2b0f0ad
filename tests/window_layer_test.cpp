// The window layer: templates in dialog units, data exchange, handler tables, the spin
// control, and the property sheet's page and button behaviour, driven through real widgets.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/message_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/message_box_window.h"
#include "platform/ui/property_page.h"
#include "platform/ui/property_sheet.h"
#include "platform/ui/spin_button.h"
#include "platform/ui/window_text.h"
#include "tests/support/modal.h"

namespace {

// The ids tie three things together: the template's controls, the fields in DoDataExchange and the
// handler table.
enum : int { kName = 100, kCount = 101, kFlag = 102, kChoice = 103, kTarget = 104, kAfter = 105, kButton = 106, kSpin = 107 };

// Position and size are in dialog units. The order counts: UDS_AUTOBUDDY pairs the spin control
// with the control before it, so it has to follow kCount directly.
constexpr DialogControl kFormControls[] = {
    {ControlKind::Label, 99, u"&Name:", 12, 15, 60, 8},
    {ControlKind::Edit, kName, u"", 80, 13, 286, 12, ES_AUTOHSCROLL},
    {ControlKind::Edit, kCount, u"", 80, 30, 50, 12},
    {ControlKind::Spin, kSpin, u"", 0, 0, 10, 12, UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS},
    {ControlKind::CheckBox, kFlag, u"Flag", 12, 47, 100, 10},
    {ControlKind::ComboBox, kChoice, u"", 80, 60, 100, 80, CBS_DROPDOWNLIST},
    {ControlKind::ComboBox, kTarget, u"", 80, 77, 100, 80, CBS_DROPDOWN},
    {ControlKind::Edit, kAfter, u"", 80, 94, 100, 12},
    {ControlKind::PushButton, kButton, u"Press", 200, 94, 50, 14},
};
constexpr DialogTemplate kForm{u"TestForm", u"Form", 380, 120, kFormControls};
// Makes the template available to FindDialogTemplate by its name; the pages themselves are handed
// kForm directly.
const DialogTemplateRegistration kFormRegistration(kForm);

// A page with one field for each kind of exchange and counters for the calls it receives. The
// starting values below are what the tests expect to see in the widgets after loading.
class FormPage : public CPropertyPage {
public:
    // The sheet enables its Help button according to this flag of the page in front.
    FormPage() : CPropertyPage(kForm) { m_psp.dwFlags |= PSP_HASHELP; }

    Text m_strName = u"  two blanks each side  ";
    int m_nCount = 5;
    int m_bFlag = 1;
    int m_nChoice = 1;
    Text m_strTarget = u"_b";
    Text m_strAfter = u"after";
    int initCalls = 0;
    int okCalls = 0;
    int cancelCalls = 0;
    int pressed = 0;
    // The notification codes in order of arrival.
    std::vector<int> notifications;

    // The lists are filled before the base call because the first load picks kChoice by index:
    // m_nChoice = 1 can show "one" only once that item exists.
    bool OnInitDialog() override {
        ++initCalls;
        for (const char16_t* item : {u"zero", u"one", u"two"}) GetDlgItemAs<QComboBox>(kChoice)->addItem(QString::fromUtf16(item));
        for (const char16_t* item : {u"_blank", u"_parent"}) GetDlgItemAs<QComboBox>(kTarget)->addItem(QString::fromUtf16(item));
        GetDlgItemAs<CSpinButtonCtrl>(kSpin)->SetRange(0, 99);
        return CPropertyPage::OnInitDialog();
    }
    void OnOK() override { ++okCalls; }
    void OnCancel() override { ++cancelCalls; }
    bool OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override {
        // lParam carries the address of the notification header; a call without one is passed on
        // but not recorded.
        if (lParam) notifications.push_back(reinterpret_cast<NMHDR*>(lParam)->code);
        return CPropertyPage::OnNotify(wParam, lParam, pResult);
    }
    void OnPress() { ++pressed; }

protected:
    // The order is part of what the tests check: when kCount cannot be converted, kName has
    // already been stored and the fields from kFlag on are left alone.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, kName, m_strName);
        DDX_Text(pDX, kCount, m_nCount);
        DDX_Check(pDX, kFlag, m_bFlag);
        DDX_CBIndex(pDX, kChoice, m_nChoice);
        DDX_CBString(pDX, kTarget, m_strTarget);
        DDX_Text(pDX, kAfter, m_strAfter);
    }
    std::span<const MessageEntry> GetMessageMap() const override {
        // Static, because the returned span only refers to the entries and must stay valid after
        // the call.
        static const MessageEntry kMap[] = {OnEvent(kButton, ControlEvent::Clicked, &FormPage::OnPress)};
        return kMap;
    }
};

constexpr DialogTemplate kSecond{u"TestSecond", u"Second", 200, 100, {}};

// Has no PSP_HASHELP, unlike FormPage, so bringing it to the front greys the Help button.
class SecondPage : public CPropertyPage {
public:
    SecondPage() : CPropertyPage(kSecond) {}
    int initCalls = 0;
    int okCalls = 0;
    bool OnInitDialog() override {
        ++initCalls;
        return CPropertyPage::OnInitDialog();
    }
    void OnOK() override { ++okCalls; }
};

// Reports from its initialisation, before the window it belongs to is shown.
template <class Window>
class ReportsWhileOpening : public Window {
public:
    // Takes the template through the base's constructor, so it works for a property page and for a
    // plain dialog alike.
    ReportsWhileOpening() : Window(kSecond) {}
    bool OnInitDialog() override {
        // Comes before the base call, so the box is up while the window's own initialisation is
        // still unfinished.
        AfxMessageBox(u"Reported while opening.");
        return Window::OnInitDialog();
    }
};

// Collects every message box the code under test shows, answering OK.
class MessageBoxLog {
public:
    MessageBoxLog() {
        // The seam holds this object's address, so it must be taken out before the object goes;
        // the destructor does that by putting the previous seam back. Nested logs must end in
        // reverse order.
        m_previous = SetMessageBoxSeam([this](const MessageBoxRequest& request) {
            texts.push_back(request.text);
            return IDOK;
        });
    }
    ~MessageBoxLog() { SetMessageBoxSeam(std::move(m_previous)); }
    std::vector<Text> texts;

private:
    MessageBoxSeam m_previous;
};

QLineEdit* Edit(CDialog& dialog, int id) { return dialog.GetDlgItemAs<QLineEdit>(id); }

// A two-page sheet ready to run. The pages are declared before the sheet, so the sheet, which was
// given their addresses, is destroyed first.
struct Sheet {
    FormPage form;
    SecondPage second;
    CPropertySheet sheet{u"Caption"};
    // The flags are added to those the sheet already has. The default leaves out Apply and asks
    // for Help.
    explicit Sheet(unsigned flags = PSH_NOAPPLYNOW | PSH_HASHELP) {
        sheet.m_psh.dwFlags |= flags;
        sheet.AddPage(&form);
        sheet.AddPage(&second);
    }
    // Finds a button by its object name and gives null when the sheet has none, which is how the
    // tests tell that a button was not made.
    QPushButton* Button(const char* name) { return sheet.findChild<QPushButton*>(QLatin1String(name)); }
    // Only clicks; the sheet may refuse the change, so a caller that depends on the new page has
    // to check the active index.
    void SelectTab(int index) {
        QTabBar* tabs = sheet.findChild<QTabBar*>(QStringLiteral("tabs"));
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    }
};

}  // namespace

TEST(DialogUnits, MapEdgesFromTheFontsBaseUnits) {
    struct Case {
        DialogBaseUnits units;
        int x, y, cx, cy;
        QRect expected;
    };
    // Horizontal units are quarters and vertical units eighths of the base units. In the second
    // case the left edge is 80 * 6 / 4 = 120 and the right 366 * 6 / 4 = 549, so the width is 429;
    // the top is 15 * 13 / 8 = 24.4 -> 24 and the bottom 27 * 13 / 8 = 43.9 -> 44, so the height
    // is 20.
    const Case cases[] = {
        {{6, 13}, 0, 0, 4, 8, QRect(0, 0, 6, 13)},
        {{6, 13}, 80, 15, 286, 12, QRect(120, 24, 429, 20)},
        // Edges are rounded separately: 3 * 7 / 4 = 5.25 -> 5, 6 * 7 / 4 = 10.5 -> 11.
        {{7, 15}, 3, 3, 3, 3, QRect(5, 6, 6, 5)},
        {{8, 16}, 10, 10, 0, 0, QRect(20, 20, 0, 0)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MapDialogRect(c.units, c.x, c.y, c.cx, c.cy), c.expected) << c.x << "," << c.y;
    }
}

TEST(DialogUnits, ControlsSitWhereTheTemplatePutsThem) {
    FormPage page;
    page.CreateAndInit();
    DialogBaseUnits units = page.BaseUnits();
    ASSERT_GT(units.x, 0);
    ASSERT_GT(units.y, 0);
    // With base units of 6 by 13 this would be 380 * 6 / 4 = 570 by 120 * 13 / 8 = 195.
    EXPECT_EQ(page.TemplateSize(), QSize(380 * units.x / 4, 120 * units.y / 8 + (120 * units.y % 8 >= 4 ? 1 : 0)));
    EXPECT_EQ(page.GetDlgItem(kAfter)->geometry(), MapDialogRect(units, 80, 94, 100, 12));
    // The object name is "ctl" followed by the control's id, so a widget can also be found by
    // name.
    EXPECT_EQ(page.GetDlgItem(kName)->objectName(), QStringLiteral("ctl100"));
    EXPECT_EQ(GetDlgCtrlID(page.GetDlgItem(kFlag)), kFlag);
    EXPECT_EQ(page.GetDlgItem(4242), nullptr);
    // Template names are matched without regard to case.
    EXPECT_EQ(FindDialogTemplate(u"testform"), &kForm);
    EXPECT_EQ(FindDialogTemplate(u"NoSuchTemplate"), nullptr);
}

TEST(DataExchange, LoadsAndStoresEveryKindOfField) {
    FormPage page;
    page.CreateAndInit();
    EXPECT_EQ(Edit(page, kName)->text(), QStringLiteral("  two blanks each side  "));
    EXPECT_EQ(Edit(page, kCount)->text(), QStringLiteral("5"));
    EXPECT_TRUE(page.GetDlgItemAs<QCheckBox>(kFlag)->isChecked());
    EXPECT_EQ(page.GetDlgItemAs<QComboBox>(kChoice)->currentText(), QStringLiteral("one"));
    // An editable combo box keeps the stored text even where it begins an item.
    EXPECT_EQ(page.GetDlgItemAs<QComboBox>(kTarget)->currentText(), QStringLiteral("_b"));

    Edit(page, kName)->setText(QStringLiteral(" x "));
    // Blanks around a number and a minus sign are accepted; the spin control's range of 0 to 99
    // does not limit what the exchange stores.
    Edit(page, kCount)->setText(QStringLiteral(" -150 "));
    page.GetDlgItemAs<QCheckBox>(kFlag)->setChecked(false);
    page.GetDlgItemAs<QComboBox>(kChoice)->setCurrentIndex(2);
    page.GetDlgItemAs<QComboBox>(kTarget)->setEditText(QStringLiteral("myframe"));
    // True moves the widgets' values into the members, false the other way.
    ASSERT_TRUE(page.UpdateData(true));
    EXPECT_EQ(page.m_strName, u" x ");
    EXPECT_EQ(page.m_nCount, -150);
    EXPECT_EQ(page.m_bFlag, 0);
    EXPECT_EQ(page.m_nChoice, 2);
    EXPECT_EQ(page.m_strTarget, u"myframe");

    // The list has three items, so index 7 selects nothing. Storing then reads back -1, and the 7
    // is lost.
    page.m_nChoice = 7;
    page.UpdateData(false);
    EXPECT_EQ(page.GetDlgItemAs<QComboBox>(kChoice)->currentIndex(), -1);
    page.UpdateData(true);
    EXPECT_EQ(page.m_nChoice, -1);
}

TEST(DataExchange, ANonIntegerStopsTheStoreAtThatField) {
    FormPage page;
    page.CreateAndInit();
    page.show();
    Edit(page, kName)->setText(QStringLiteral("stored"));
    Edit(page, kCount)->setText(QStringLiteral("12a"));
    page.GetDlgItemAs<QCheckBox>(kFlag)->setChecked(false);
    // Answers the message box in place of a user, so the failing store can return.
    MessageBoxLog boxes;
    EXPECT_FALSE(page.UpdateData(true));
    EXPECT_EQ(boxes.texts, std::vector<Text>{u"Please enter an integer."});
    // The focus moves to the field that has to be corrected.
    EXPECT_EQ(page.focusWidget(), page.GetDlgItem(kCount));
    EXPECT_EQ(page.m_strName, u"stored");  // before the field
    EXPECT_EQ(page.m_nCount, 5);
    EXPECT_EQ(page.m_bFlag, 1);  // after it
}

TEST(HandlerTable, AClickReachesTheMemberOfItsControl) {
    FormPage page;
    page.CreateAndInit();
    page.show();
    QTest::mouseClick(page.GetDlgItemAs<QPushButton>(kButton), Qt::LeftButton);
    EXPECT_EQ(page.pressed, 1);
}

TEST(SpinControl, StepsThroughItsPartnerFieldWithinTheRange) {
    FormPage page;
    page.CreateAndInit();
    page.show();
    auto* spin = page.GetDlgItemAs<CSpinButtonCtrl>(kSpin);
    QLineEdit* field = Edit(page, kCount);
    ASSERT_EQ(spin->GetBuddy(), field);
    // The spin control takes its room from the field: its right edge is where the template ends
    // the field, and the field itself is shortened to stop left of it.
    EXPECT_EQ(spin->geometry().right(), MapDialogRect(page.BaseUnits(), 80, 30, 50, 12).right());
    EXPECT_LT(field->geometry().right(), spin->geometry().left());

    struct Case {
        const char* typed;
        int key;
        const char* shown;
    };
    // A typed number outside the range is brought into it before the step: 150 becomes 99, and one
    // step down shows 98. At either end the number stays put.
    const Case cases[] = {{"41", Qt::Key_Up, "42"}, {"41", Qt::Key_Down, "40"}, {"99", Qt::Key_Up, "99"},
                          {"0", Qt::Key_Down, "0"}, {"150", Qt::Key_Down, "98"}};
    for (const Case& c : cases) {
        field->setText(QLatin1String(c.typed));
        QTest::keyClick(field, Qt::Key(c.key));
        EXPECT_EQ(field->text(), QLatin1String(c.shown)) << c.typed;
    }

    // The platform's default range runs from 100 down to 0: the up arrow lowers the number.
    CSpinButtonCtrl fresh(UDS_SETBUDDYINT);
    QLineEdit partner;
    fresh.SetBuddy(&partner);
    partner.setText(QStringLiteral("50"));
    fresh.Step(1);
    EXPECT_EQ(partner.text(), QStringLiteral("49"));
}

TEST(PropertySheet, PagesAreMadeWhenFirstShownAndOkReachesEveryMadePage) {
    Sheet s;
    int result = 0;
    // Registered before DoModal, which does not return until this callback has closed the sheet.
    WhenModalShown([&](QWidget*) {
        EXPECT_EQ(s.form.initCalls, 1);
        EXPECT_EQ(s.second.initCalls, 0);
        Edit(s.form, kName)->setText(QStringLiteral("typed"));
        s.SelectTab(1);
        EXPECT_EQ(s.second.initCalls, 1);
        EXPECT_EQ(s.form.m_strName, u"typed");  // leaving the page stored it
        s.SelectTab(0);
        // Coming back shows the page made earlier; it is not initialised again.
        EXPECT_EQ(s.form.initCalls, 1);
        QTest::mouseClick(s.Button("IDOK"), Qt::LeftButton);
    });
    result = s.sheet.DoModal();
    EXPECT_EQ(result, IDOK);
    // The second page is told as well because its tab was visited above.
    EXPECT_EQ(s.form.okCalls, 1);
    EXPECT_EQ(s.second.okCalls, 1);
    EXPECT_EQ(s.form.cancelCalls, 0);
}

TEST(PropertySheet, EveryOtherWayOutCancels) {
    enum class Way { CancelButton, EscapeKey, CloseBox };
    for (Way way : {Way::CancelButton, Way::EscapeKey, Way::CloseBox}) {
        Sheet s;
        WhenModalShown([&](QWidget* modal) {
            Edit(s.form, kName)->setText(QStringLiteral("dropped"));
            switch (way) {
                case Way::CancelButton: QTest::mouseClick(s.Button("IDCANCEL"), Qt::LeftButton); break;
                // The key goes to a field inside the page, so it has to find its way up to the
                // sheet.
                case Way::EscapeKey: QTest::keyClick(Edit(s.form, kName), Qt::Key_Escape); break;
                case Way::CloseBox: modal->close(); break;
            }
        });
        EXPECT_EQ(s.sheet.DoModal(), IDCANCEL) << int(way);
        // Cancelling does not store, so the typed text never reaches the member.
        EXPECT_EQ(s.form.m_strName, u"  two blanks each side  ") << int(way);
        EXPECT_EQ(s.form.okCalls, 0);
        EXPECT_EQ(s.form.cancelCalls, 1);
        EXPECT_EQ(s.second.okCalls, 0);
    }
}

TEST(PropertySheet, AFieldThatCannotBeStoredKeepsThePageInFront) {
    Sheet s;
    MessageBoxLog boxes;
    WhenModalShown([&](QWidget* modal) {
        Edit(s.form, kCount)->setText(QStringLiteral("12a"));
        // Leaving a page stores it first. As "12a" cannot be stored, both the active index and the
        // tab bar stay at the first page, and the second page is not even made.
        s.SelectTab(1);
        EXPECT_EQ(s.sheet.GetActiveIndex(), 0);
        EXPECT_EQ(s.sheet.findChild<QTabBar*>(QStringLiteral("tabs"))->currentIndex(), 0);
        EXPECT_EQ(s.second.initCalls, 0);
        QTest::mouseClick(s.Button("IDOK"), Qt::LeftButton);
        EXPECT_TRUE(modal->isVisible());
        // One box for the refused change of tab and one for the refused OK.
        EXPECT_EQ(boxes.texts.size(), 2u);
        Edit(s.form, kCount)->setText(QStringLiteral("12"));
        // Return in a field acts as OK, and with a valid number the sheet closes without a third
        // box.
        QTest::keyClick(Edit(s.form, kCount), Qt::Key_Return);
    });
    EXPECT_EQ(s.sheet.DoModal(), IDOK);
    EXPECT_EQ(s.form.m_nCount, 12);
    EXPECT_EQ(boxes.texts, (std::vector<Text>{u"Please enter an integer.", u"Please enter an integer."}));
}

TEST(PropertySheet, ButtonsFollowTheHeaderAndPageFlags) {
    struct Case {
        unsigned flags;
        bool apply;
        bool help;
    };
    // PSH_NOAPPLYNOW takes the Apply button away, while PSH_HASHELP adds Help; the middle case
    // lacks the first and so has both buttons.
    const Case cases[] = {{PSH_NOAPPLYNOW | PSH_HASHELP, false, true}, {PSH_HASHELP, true, true}, {PSH_NOAPPLYNOW, false, false}};
    for (const Case& c : cases) {
        Sheet s(c.flags);
        WhenModalShown([&](QWidget*) {
            EXPECT_NE(s.Button("IDOK"), nullptr);
            EXPECT_NE(s.Button("IDCANCEL"), nullptr);
            EXPECT_EQ(s.Button("ID_APPLY_NOW") != nullptr, c.apply) << c.flags;
            QPushButton* help = s.Button("IDHELP");
            EXPECT_EQ(help != nullptr, c.help) << c.flags;
            if (help) {
                EXPECT_TRUE(help->isEnabled());  // the front page has PSP_HASHELP
                QTest::mouseClick(help, Qt::LeftButton);
                // The click arrives at the front page through OnNotify, and it is the only
                // notification recorded so far.
                EXPECT_EQ(s.form.notifications, std::vector<int>{PSN_HELP});
                s.SelectTab(1);
                // The button stays in the sheet and is merely disabled.
                EXPECT_FALSE(help->isEnabled());
            }
            QTest::mouseClick(s.Button("IDCANCEL"), Qt::LeftButton);
        });
        EXPECT_EQ(s.sheet.DoModal(), IDCANCEL);
    }
}

TEST(CommonDialogs, TheMessageBoxIsARealBoxWhileAWindowIsUpAndALineOnStderrOtherwise) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(AfxMessageBox(u"No window is up."), IDOK);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "foldgrid: No window is up.\n");

    // Shown without being modal, simply so that a window is up when the box is asked for.
    QDialog owner;
    owner.show();
    // Copied out inside the callback, as the box is no longer there to ask once the call returns.
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    WhenModalShown([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        text = box->text();
        title = box->windowTitle();
        icon = box->icon();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    // Routed as the Qt-free layers reach it, once the module's load step has installed the box.
    InstallWindowMessageBox();
    ShowMessageBox(u"Please enter an integer.", MB_ICONEXCLAMATION);
    // Takes the installed box out again, so that it does not carry over into later tests.
    SetMessageBoxHandler(nullptr);
    EXPECT_EQ(text, QStringLiteral("Please enter an integer."));
    EXPECT_EQ(title, QStringLiteral("Foldgrid"));
    EXPECT_EQ(icon, QMessageBox::Warning);
}

TEST(CommonDialogs, ABoxFromOnInitDialogIsARealBoxOverTheWindowBeingOpened) {
    ReportsWhileOpening<CPropertyPage> page;
    CPropertySheet sheet(u"Caption");
    sheet.AddPage(&page);
    ReportsWhileOpening<CDialog> dialog;
    struct Case {
        const char* name;
        QDialog* window;
        std::function<int()> run;
    };
    // Both windows run the same check; for the sheet, the box comes from its page but must still
    // be owned by the sheet.
    const Case cases[] = {{"sheet", &sheet, [&] { return sheet.DoModal(); }},
                          {"dialog", &dialog, [&] { return dialog.DoModal(); }}};
    for (const Case& c : cases) {
        QWidget* owner = nullptr;
        QString text;
        // The first modal window should be the box, raised before its owner is shown. Were it the
        // owner itself, the cast would fail, owner would stay null and the check below would
        // report it.
        WhenModalShown([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                owner = box->parentWidget();
                text = box->text();
            }
            QTest::keyClick(modal, Qt::Key_Escape);
            // Set from inside the first callback: once the box is dismissed the window goes on to
            // open, and this closes it so that run can return.
            WhenModalShown([](QWidget* window) { window->close(); });
        });
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(c.run(), IDCANCEL) << c.name;
        // Qt's offscreen platform may note what it cannot do; the box's own line must not be there.
        const std::string printed = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(printed.find("foldgrid:"), std::string::npos) << c.name << ": " << printed;
        EXPECT_EQ(owner, c.window) << c.name;
        EXPECT_EQ(text, QStringLiteral("Reported while opening.")) << c.name;
    }
    // Both windows are closed but still alive: a later box must not find its way to them.
    QWidget* later = &sheet;
    MessageBoxSeam previous = SetMessageBoxSeam([&](const MessageBoxRequest& request) {
        later = request.owner;
        return IDOK;
    });
    AfxMessageBox(u"After.");
    SetMessageBoxSeam(std::move(previous));
    EXPECT_EQ(later, nullptr);
}

TEST(CommonDialogs, FileFiltersBecomeNameFiltersMatchingEveryNameForStarDotStar) {
    struct Case {
        const char16_t* filter;
        std::vector<Text> expected;
    };
    // The patterns shown come from the filter part, not from the caption: "(*.*)" in a caption is
    // replaced by "(*)", and "Pictures", which has none, gains "(*.png *.jpg)" with the semicolon
    // turned into a blank.
    const Case cases[] = {
        {u"CSV (*.csv)|*.csv|All files (*.*)|*.*||", {u"CSV (*.csv)", u"All files (*)"}},
        {u"MS Access Database (*.mdb)|*.mdb|All files (*.*)|*.*||", {u"MS Access Database (*.mdb)", u"All files (*)"}},
        {u"Pictures|*.png;*.jpg||", {u"Pictures (*.png *.jpg)"}},
        {u"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(FileDialogNameFilters(c.filter), c.expected) << ToUtf8(c.filter);

    FileDialogRequest seen;
    // Stands in for the dialog: a path means a file was chosen, no value means the user cancelled.
    // The request is kept so that the flags can be compared with those given.
    FileDialogSeam previous = SetFileDialogSeam([&](const FileDialogRequest& request) -> std::optional<Text> {
        seen = request;
        return request.fileName == u"*.csv" ? std::optional<Text>(u"/data/orders.csv") : std::nullopt;
    });
    CFileDialog chosen(true, u"csv", u"*.csv", OFN_HIDEREADONLY | OFN_NOVALIDATE, u"CSV (*.csv)|*.csv||");
    EXPECT_EQ(chosen.DoModal(), IDOK);
    EXPECT_EQ(chosen.GetPathName(), u"/data/orders.csv");
    EXPECT_EQ(seen.flags, OFN_HIDEREADONLY | OFN_NOVALIDATE);
    CFileDialog cancelled(true, u"mdb", u"*.mdb");
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    EXPECT_EQ(cancelled.GetPathName(), u"");
    // The seam refers to the local variable above, so it must be replaced before the test ends.
    SetFileDialogSeam(std::move(previous));
}

TEST(ComboLists, AddingItemsSelectsNothingAndFindingByPrefixWrapsRound) {
    QComboBox list;
    QComboBox editable;
    editable.setEditable(true);
    editable.setEditText(QStringLiteral("typed"));
    for (const char16_t* item : {u"Orders", u"Customers", u"OrdersArchive"}) {
        ComboAddString(&list, item);
        ComboAddString(&editable, item);
    }
    // QComboBox by itself selects the first item added to an empty list, so ComboAddString has to
    // undo that.
    EXPECT_EQ(list.currentIndex(), -1);
    EXPECT_EQ(editable.currentText(), QStringLiteral("typed"));
    // The search starts after the given index, with -1 for the top, and ignores case. From 0 it
    // finds "OrdersArchive" at 2; from 2 it passes the end and returns to "Orders" at 0.
    EXPECT_EQ(ComboFindString(&list, -1, u"orders"), 0);
    EXPECT_EQ(ComboFindString(&list, 0, u"orders"), 2);
    EXPECT_EQ(ComboFindString(&list, 2, u"orders"), 0);
    EXPECT_EQ(ComboFindString(&list, -1, u"Shippers"), -1);
}
