// The Style page driven through its controls: loading, storing, the font and size lists,
// the style lists, the number fields, the colour buttons and Help.
#include "dialogs/style_page.h"

#include <memory>
#include <vector>

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include "controls/color_messages.h"
#include "controls/color_popup.h"
#include "dialogs/help_document.h"
#include "dialogs/property_sheet.h"
#include "platform/ui/message_box_window.h"
#include "resources/style_page_template.h"
#include "tests/support/modal.h"

namespace {

EnumeratedFont TrueType(const char16_t* name, std::uint8_t charset = ANSI_CHARSET) {
    EnumeratedFont font{};
    SetFaceName(font.logFont, name);
    font.logFont.lfCharSet = charset;
    font.fontType = TRUETYPE_FONTTYPE;
    return font;
}

// The typefaces every test sees, reported out of order.
FontSource InstalledFonts(std::vector<EnumeratedFont> fonts) {
    // The vector is captured by copy, so the source stays valid after a temporary argument, as in
    // the symbol-only test, is gone. The visitor's bool result is ignored: the whole list is
    // reported even if it returns false.
    return [fonts](const std::function<bool(const EnumeratedFont&)>& visit) {
        for (const EnumeratedFont& font : fonts) visit(font);
    };
}

// Arial Black stands before Arial, so a page that kept the reported order would fail the sorted
// list and the prefix cases. Of these six names five are offered, since Wingdings has the symbol
// charset.
const std::vector<EnumeratedFont> kFonts = {
    TrueType(u"Verdana"), TrueType(u"Arial Black"), TrueType(u"Times New Roman"), TrueType(u"Arial"),
    TrueType(u"Wingdings", SYMBOL_CHARSET), TrueType(u"Courier New"),
};

// Settings that differ from each other, so that a value in the wrong control shows.
void Distinct(TableSettings& settings) {
    settings.m_strFontName = u"Verdana";
    settings.m_nFontSize = 24;
    settings.m_nFontStyle = 1;
    settings.m_nHeaderFontStyle = 2;
    settings.m_nPaddingTop = 11;
    settings.m_nPaddingRight = 12;
    settings.m_nPaddingBottom = 13;
    settings.m_nPaddingLeft = 14;
    settings.m_nSortedAlpha = 15;
    settings.m_nButtonRadius = 16;
    settings.m_nButtonSpacing = 17;
    // A flag has two values only, so neighbours alternate between 1 and 0, which makes a mix-up of
    // two adjacent boxes show.
    settings.m_bCellBorders = 1;
    settings.m_bRowBorders = 0;
    settings.m_bHover = 1;
    settings.m_bStripe = 0;
    settings.m_bOrderColumn = 1;
    // COLORREF holds 0x00BBGGRR. Each step adds one to all three channels, so the twenty colours
    // run from 0x00100001 through 0x00110102 to 0x00231314 without a carry, and red is one above
    // green in each.
    COLORREF next = 0x00100001;
    for (COLORREF* color :
         {&settings.m_clrText, &settings.m_clrBorder, &settings.m_clrBackground, &settings.m_clrLine,
          &settings.m_clrStripedRow, &settings.m_clrHoverRow, &settings.m_clrSorted, &settings.m_clrSelected,
          &settings.m_clrHeaderText, &settings.m_clrInfoText, &settings.m_clrPagingBorder,
          &settings.m_clrPagingBackground, &settings.m_clrPagingText, &settings.m_clrControlCollapsed,
          &settings.m_clrControlExpanded, &settings.m_clrButtonText, &settings.m_clrButtonBackground,
          &settings.m_clrButtonHover, &settings.m_clrGroupText, &settings.m_clrGroupBackground}) {
        *color = next;
        next += 0x00010101;
    }
}

// Pairs a control ID with the setting it edits. The pointer to member lets one loop address the
// same field on different TableSettings objects; the struct serves the check boxes too, because
// their flags are ints.
struct NumberField {
    int id;
    int TableSettings::*member;
};
constexpr NumberField kNumbers[] = {
    {IDC_PADDINGTOP, &TableSettings::m_nPaddingTop},         {IDC_PADDINGRIGHT, &TableSettings::m_nPaddingRight},
    {IDC_PADDINGBOTTOM, &TableSettings::m_nPaddingBottom},   {IDC_PADDINGLEFT, &TableSettings::m_nPaddingLeft},
    {IDC_SORTEDALPHA, &TableSettings::m_nSortedAlpha},       {IDC_BUTTONRADIUS, &TableSettings::m_nButtonRadius},
    {IDC_BUTTONSPACING, &TableSettings::m_nButtonSpacing},
};
constexpr NumberField kChecks[] = {
    {IDC_CELLBORDERS, &TableSettings::m_bCellBorders}, {IDC_ROWBORDERS, &TableSettings::m_bRowBorders},
    {IDC_HOVER, &TableSettings::m_bHover},               {IDC_STRIPE, &TableSettings::m_bStripe},
    {IDC_ORDERCOLUMN, &TableSettings::m_bOrderColumn},
};
struct ColorField {
    int id;
    COLORREF TableSettings::*member;
    const char16_t* defaultLabel;  // what the popup offers for the buttons' default colour
};
constexpr const char16_t* kTransparent = u"transparent";
// A null label means that the picker must report an empty DefaultLabel.
// StoringReadsEveryControlBack walks this table twice and relies on both passes having the same
// order.
constexpr ColorField kColors[] = {
    {IDC_CLR_TEXT, &TableSettings::m_clrText, nullptr},
    {IDC_CLR_BORDER, &TableSettings::m_clrBorder, nullptr},
    {IDC_CLR_BACKGROUND, &TableSettings::m_clrBackground, kTransparent},
    {IDC_CLR_LINE, &TableSettings::m_clrLine, nullptr},
    {IDC_CLR_STRIPEDROW, &TableSettings::m_clrStripedRow, kTransparent},
    {IDC_CLR_HOVERROW, &TableSettings::m_clrHoverRow, kTransparent},
    {IDC_CLR_SORTED, &TableSettings::m_clrSorted, nullptr},
    {IDC_CLR_SELECTED, &TableSettings::m_clrSelected, nullptr},
    {IDC_CLR_HEADERTEXT, &TableSettings::m_clrHeaderText, nullptr},
    {IDC_CLR_INFOTEXT, &TableSettings::m_clrInfoText, nullptr},
    {IDC_CLR_PAGINGBORDER, &TableSettings::m_clrPagingBorder, nullptr},
    {IDC_CLR_PAGINGBACKGROUND, &TableSettings::m_clrPagingBackground, nullptr},
    {IDC_CLR_PAGINGTEXT, &TableSettings::m_clrPagingText, nullptr},
    {IDC_CLR_CONTROLCOLLAPSED, &TableSettings::m_clrControlCollapsed, nullptr},
    {IDC_CLR_CONTROLEXPANDED, &TableSettings::m_clrControlExpanded, nullptr},
    {IDC_CLR_BUTTONTEXT, &TableSettings::m_clrButtonText, nullptr},
    {IDC_CLR_BUTTONBACKGROUND, &TableSettings::m_clrButtonBackground, nullptr},
    {IDC_CLR_BUTTONHOVER, &TableSettings::m_clrButtonHover, nullptr},
    {IDC_CLR_GROUPTEXT, &TableSettings::m_clrGroupText, u"as the header"},
    {IDC_CLR_GROUPBACKGROUND, &TableSettings::m_clrGroupBackground, u"light tint"},
};

// As a person picks an item: the selection moves and the list reports it.
void Pick(QComboBox* combo, const QString& text) {
    // By default findText matches the whole text and gives -1 when the item is missing. The ASSERT
    // then leaves Pick only; the calling test runs on with a recorded failure.
    const int index = combo->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    // Setting the index from code does not emit activated, which Qt keeps for user actions, so the
    // signal is sent by hand. It goes out even if the index was current already.
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// A click on the box itself.
void Toggle(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }

// Gives each test a page over distinct settings, a known set of fonts and message boxes that are
// recorded instead of opened. The page is constructed before SetUp runs, yet shows the values from
// Distinct, because it refers to the settings and loads its controls in Show. Until that call a
// test can still change the settings or the font source.
class StylePageTest : public testing::Test {
protected:
    void SetUp() override {
        previousFonts = SetFontListSource(InstalledFonts(kFonts));
        // Answering IDOK at once keeps a validation message from stalling the test in a modal
        // loop. The lambda holds this, so TearDown has to uninstall it before the fixture is
        // destroyed.
        previousBox = SetMessageBoxSeam([this](const MessageBoxRequest& request) {
            messages.push_back(request.text);
            return IDOK;
        });
        Distinct(settings);
    }
    void TearDown() override {
        SetMessageBoxSeam(std::move(previousBox));
        SetFontListSource(std::move(previousFonts));
    }

    // The page's first showing: the template's controls, then OnInitDialog.
    void Show() {
        page.CreateAndInit();
        page.show();
    }
    QComboBox* List(int id) const { return page.GetDlgItemAs<QComboBox>(id); }
    QLineEdit* Edit(int id) const { return page.GetDlgItemAs<QLineEdit>(id); }
    // Types through key events, so the field's input handling sees each character, whereas
    // QLineEdit::setText would go past a validator. The explicit Delete empties the field even
    // when the new text is empty.
    static void Retype(QLineEdit* field, const QString& text) {
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }

    // Declared before page, which refers to it: members are destroyed in reverse order, so the
    // settings outlive the page.
    TableSettings settings;
    CStylePage page{settings};
    std::vector<Text> messages;
    FontSource previousFonts;
    MessageBoxSeam previousBox;
};

TEST_F(StylePageTest, LoadingShowsEverySettingInItsOwnControl) {
    Show();
    EXPECT_EQ(page.FontList().currentText(), QStringLiteral("Verdana"));
    EXPECT_EQ(page.SizeList()->currentText(), QStringLiteral("24"));
    EXPECT_EQ(List(IDC_FONTSTYLE)->currentText(), QStringLiteral("italic"));
    EXPECT_EQ(List(IDC_HEADERFONTSTYLE)->currentText(), QStringLiteral("bold"));
    for (const NumberField& field : kNumbers)
        EXPECT_EQ(Edit(field.id)->text(), QString::number(settings.*field.member)) << field.id;
    for (const NumberField& check : kChecks)
        EXPECT_EQ(page.GetDlgItemAs<QCheckBox>(check.id)->isChecked(), settings.*check.member == 1) << check.id;
    for (const ColorField& color : kColors) {
        CColorPicker* picker = page.Picker(color.id);
        // The picker must be the dialog item itself and not a second widget beside it. A mismatch
        // ends the test before the picker is used.
        ASSERT_EQ(page.GetDlgItem(color.id), picker) << color.id;
        EXPECT_EQ(picker->GetColor(), settings.*color.member) << color.id;
        EXPECT_EQ(picker->DefaultLabel(), color.defaultLabel ? Text(color.defaultLabel) : Text()) << color.id;
        EXPECT_EQ(picker->height(), 21) << "sized by the system metrics";
    }
    // The position in this list is the stored value: 0 is normal, 1 italic, 2 bold and 3 bold
    // italic. Reordering the items would change the meaning of stored settings.
    const std::vector<QString> styles = {"normal", "italic", "bold", "bold italic"};
    for (int id : {IDC_FONTSTYLE, IDC_HEADERFONTSTYLE}) {
        ASSERT_EQ(List(id)->count(), 4);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(List(id)->itemText(i), styles[i]);
    }
}

TEST_F(StylePageTest, StoringReadsEveryControlBack) {
    Show();
    Pick(List(IDC_FONTSTYLE), "bold italic");
    Pick(List(IDC_HEADERFONTSTYLE), "normal");
    // The numbers derive from the control ID, for example 107 for an ID ending in 07, so the check
    // below can rebuild them. Starting at 100, they differ from the loaded 11 to 17.
    for (const NumberField& field : kNumbers) Retype(Edit(field.id), QString::number(100 + field.id % 100));
    for (const NumberField& check : kChecks) Toggle(page.GetDlgItemAs<QCheckBox>(check.id));
    // Green and red grow by one per button: 0x00200103, 0x00200204 and so on. Red is two above
    // green here but one above it in Distinct, so no new colour equals a loaded one.
    COLORREF next = 0x00200002;
    for (const ColorField& color : kColors) page.Picker(color.id)->SetColor(next += 0x00000101);

    // UpdateData overwrites settings, so the flags as loaded are rebuilt in a second object. Each
    // box was clicked once, which makes 1 - flag the expected value.
    TableSettings loaded;
    Distinct(loaded);
    ASSERT_TRUE(page.UpdateData(true));
    EXPECT_EQ(settings.m_nFontStyle, 3);
    EXPECT_EQ(settings.m_nHeaderFontStyle, 0);
    for (const NumberField& field : kNumbers) EXPECT_EQ(settings.*field.member, 100 + field.id % 100) << field.id;
    for (const NumberField& check : kChecks) EXPECT_EQ(settings.*check.member, 1 - loaded.*check.member) << check.id;
    // Restarting the sequence yields the same colour for each button again. EXPECT_EQ evaluates
    // its argument once, so the addition happens once per pass.
    next = 0x00200002;
    for (const ColorField& color : kColors) EXPECT_EQ(settings.*color.member, next += 0x00000101) << color.id;
    EXPECT_EQ(settings.m_strFontName, u"Verdana") << "font and size take no part in the exchange";
    EXPECT_EQ(settings.m_nFontSize, 24);
}

TEST_F(StylePageTest, FontListPreselectsByPrefixWithoutChangingTheSetting) {
    struct Case {
        const char16_t* stored;
        const char* selected;  // null: nothing selected
    };
    // The stored name is tried as a prefix of the offered names in sorted order. ARIAL B passes
    // over Arial, which is shorter, and reaches Arial Black. When nothing matches, the first entry
    // is selected.
    const Case cases[] = {
        {u"Verdana", "Verdana"},
        {u"times", "Times New Roman"},           // a prefix, any letter case
        {u"Arial", "Arial"},                     // the first of those that begin with it
        {u"ARIAL B", "Arial Black"},
        {u"Comic Sans MS", "Arial"},             // not installed
        {u"", "Arial"},                          // every name begins with nothing
        {u"Wingdings", "Arial"},                 // a symbol font is not offered
    };
    for (const Case& c : cases) {
        TableSettings freshSettings;
        Distinct(freshSettings);
        CStylePage fresh(freshSettings);
        // The name is matched during CreateAndInit, so it has to be in place before that call.
        freshSettings.m_strFontName = c.stored;
        fresh.CreateAndInit();
        EXPECT_EQ(fresh.FontList().currentText(), QString::fromLatin1(c.selected)) << ToUtf8(c.stored);
        EXPECT_EQ(freshSettings.m_strFontName, c.stored);
        ASSERT_TRUE(fresh.UpdateData(true));
        EXPECT_EQ(freshSettings.m_strFontName, c.stored) << "leaving the page keeps the stored name";
    }
    const std::vector<QString> sorted = {"Arial", "Arial Black", "Courier New", "Times New Roman", "Verdana"};
    TableSettings listedSettings;
    CStylePage listed(listedSettings);
    listed.CreateAndInit();
    ASSERT_EQ(listed.FontList().count(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(listed.FontList().itemText(i), sorted[i]);
}

TEST_F(StylePageTest, PickingAFontStoresItsName) {
    // Comic Sans MS is not installed, so Arial is preselected while the setting keeps the old
    // name. Picking Arial then moves no index, and a handler on currentIndexChanged would miss it;
    // one on activated stores the name.
    settings.m_strFontName = u"Comic Sans MS";
    Show();
    Pick(&page.FontList(), "Arial");
    EXPECT_EQ(settings.m_strFontName, u"Arial") << "even the item shown already";
    Pick(&page.FontList(), "Courier New");
    EXPECT_EQ(settings.m_strFontName, u"Courier New");
}

TEST_F(StylePageTest, WithoutFontsNothingIsSelectedAndTheNameStays) {
    // Replaces the fixture's fonts before Show. The returned source is dropped, since
    // previousFonts already holds the one that TearDown restores.
    SetFontListSource(InstalledFonts({TrueType(u"Symbol", SYMBOL_CHARSET)}));
    Show();
    EXPECT_EQ(page.FontList().count(), 0);
    EXPECT_EQ(page.FontList().currentIndex(), -1);
    EXPECT_EQ(settings.m_strFontName, u"Verdana");
}

TEST_F(StylePageTest, SizeListOffersItsSizesAndSelectsOnlyAnOfferedOne) {
    const int sizes[] = {6,  7,  8,  9,  10, 11, 12, 13, 14,  15,  16,  18,  20,  22,  24,  26,  28, 32,
                         36, 40, 48, 56, 64, 72, 80, 88, 96, 104, 112, 120, 128, 136, 144, 152, 160};
    struct Case {
        int stored;
        int selected;  // -1: none
    };
    // 24 is entry 14 of the table above and 160 is entry 34. 17 falls between 16 and 18: the list
    // selects nothing rather than the nearest size, and UpdateData must leave the stored number
    // alone.
    for (const Case& c : {Case{24, 14}, Case{6, 0}, Case{160, 34}, Case{17, -1}, Case{0, -1}}) {
        TableSettings freshSettings;
        Distinct(freshSettings);
        CStylePage fresh(freshSettings);
        freshSettings.m_nFontSize = c.stored;
        fresh.CreateAndInit();
        QComboBox* list = fresh.SizeList();
        ASSERT_EQ(list->count(), 35);
        for (int i = 0; i < 35; ++i) ASSERT_EQ(list->itemText(i), QString::number(sizes[i]));
        EXPECT_EQ(list->currentIndex(), c.selected) << c.stored;
        ASSERT_TRUE(fresh.UpdateData(true));
        EXPECT_EQ(freshSettings.m_nFontSize, c.stored);
    }
    settings.m_nFontSize = 17;
    Show();
    Pick(page.SizeList(), "48");
    EXPECT_EQ(settings.m_nFontSize, 48);
}

TEST_F(StylePageTest, StyleIndexOutsideTheListStoresNoSelection) {
    // 7 and -2 lie outside the four styles on either side. Unlike the font size, the style lists
    // take part in the exchange, so an empty selection is written back as -1.
    settings.m_nFontStyle = 7;
    settings.m_nHeaderFontStyle = -2;
    Show();
    EXPECT_EQ(List(IDC_FONTSTYLE)->currentIndex(), -1);
    EXPECT_EQ(List(IDC_HEADERFONTSTYLE)->currentIndex(), -1);
    ASSERT_TRUE(page.UpdateData(true));
    EXPECT_EQ(settings.m_nFontStyle, -1);
    EXPECT_EQ(settings.m_nHeaderFontStyle, -1);
}

TEST_F(StylePageTest, CheckBoxesStayTwoStateWhateverTheStoredFlag) {
    struct Case {
        int stored;
        bool shown;
        int left;  // stored on leaving without a click
        int clicked;  // stored after one click
    };
    // Leaving the page reduces the flag to what the box shows. A stored 2 is shown checked and
    // becomes 1, or 0 after a click; a stored -1 is shown unchecked and becomes 0, or 1 after a
    // click.
    const Case cases[] = {{0, false, 0, 1}, {1, true, 1, 0}, {2, true, 1, 0}, {-1, false, 0, 1}};
    for (const Case& c : cases) {
        TableSettings freshSettings;
        Distinct(freshSettings);
        CStylePage fresh(freshSettings);
        freshSettings.m_bHover = c.stored;
        fresh.CreateAndInit();
        fresh.show();
        auto* box = fresh.GetDlgItemAs<QCheckBox>(IDC_HOVER);
        EXPECT_FALSE(box->isTristate()) << c.stored;
        EXPECT_EQ(box->checkState(), c.shown ? Qt::Checked : Qt::Unchecked) << c.stored;
        ASSERT_TRUE(fresh.UpdateData(true));
        EXPECT_EQ(freshSettings.m_bHover, c.left) << c.stored;
        Toggle(box);
        ASSERT_TRUE(fresh.UpdateData(true));
        EXPECT_EQ(freshSettings.m_bHover, c.clicked) << c.stored;
    }
}

TEST_F(StylePageTest, NumbersAreStoredAsTypedAndOnlyWholeNumbersPass) {
    Show();
    // 150 here and -5 for the radius lie outside the 0 to 99 of these fields' arrows; typing is
    // not bound by that range.
    Retype(Edit(IDC_PADDINGTOP), "150");
    Retype(Edit(IDC_SORTEDALPHA), "200");
    Retype(Edit(IDC_BUTTONRADIUS), "-5");
    ASSERT_TRUE(page.UpdateData(true));
    EXPECT_EQ(settings.m_nPaddingTop, 150);
    EXPECT_EQ(settings.m_nSortedAlpha, 200);
    EXPECT_EQ(settings.m_nButtonRadius, -5);
    EXPECT_TRUE(messages.empty());

    // Exchange order: bottom, left, right, top, the check boxes, sorted alpha, ...
    Retype(Edit(IDC_PADDINGBOTTOM), "33");
    // The exchange stops at this field. The bottom padding comes before it and is stored; the cell
    // borders box and the sorted alpha come after it, so the click is not stored and the x brings
    // no second message.
    Retype(Edit(IDC_PADDINGTOP), "12a");
    Retype(Edit(IDC_SORTEDALPHA), "x");
    Toggle(page.GetDlgItemAs<QCheckBox>(IDC_CELLBORDERS));
    EXPECT_FALSE(page.UpdateData(true));
    EXPECT_EQ(messages, std::vector<Text>{u"Please enter an integer."}) << "only the first bad field";
    EXPECT_EQ(page.focusWidget(), Edit(IDC_PADDINGTOP));
    EXPECT_EQ(settings.m_nPaddingBottom, 33) << "fields before it are stored";
    EXPECT_EQ(settings.m_bCellBorders, 1) << "fields after it are not";
    EXPECT_FALSE(page.OnKillActive()) << "the page cannot be left";
}

TEST_F(StylePageTest, SpinArrowsRunOverTheirRanges) {
    Show();
    for (int id : {IDC_SPIN_PADDINGTOP, IDC_SPIN_PADDINGRIGHT, IDC_SPIN_PADDINGBOTTOM, IDC_SPIN_PADDINGLEFT,
                   IDC_SPIN_BUTTONRADIUS, IDC_SPIN_BUTTONSPACING}) {
        // The start value -1 is no expected bound, so a GetRange that leaves its arguments alone
        // fails the test.
        int lower = -1;
        int upper = -1;
        page.Spin(id)->GetRange(lower, upper);
        EXPECT_EQ(lower, 0) << id;
        EXPECT_EQ(upper, 99) << id;
    }
    int lower = -1;
    int upper = -1;
    page.Spin(IDC_SPIN_SORTEDALPHA)->GetRange(lower, upper);
    EXPECT_EQ(lower, 100) << "the spin control's own default";
    EXPECT_EQ(upper, 0);

    // The first step goes from 98 to 99 and the second has no effect: the arrow stops at the upper
    // bound instead of wrapping to 0.
    Retype(Edit(IDC_PADDINGTOP), "98");
    page.Spin(IDC_SPIN_PADDINGTOP)->Step(1);
    page.Spin(IDC_SPIN_PADDINGTOP)->Step(1);
    EXPECT_EQ(Edit(IDC_PADDINGTOP)->text(), QStringLiteral("99"));
    QTest::keyClick(Edit(IDC_BUTTONSPACING), Qt::Key_Up);
    EXPECT_EQ(Edit(IDC_BUTTONSPACING)->text(), QStringLiteral("18"));
}

TEST_F(StylePageTest, TransparentInTheBackgroundPopupStoresTheDefaultColour) {
    Show();
    CColorPicker* background = page.Picker(IDC_CLR_BACKGROUND);
    QTest::mouseClick(background, Qt::LeftButton);
    // The popup is a child of the button clicked, so searching below that button cannot return the
    // popup of another colour.
    auto* popup = background->findChild<CColorPopup*>();
    ASSERT_NE(popup, nullptr);
    QTest::keyClick(popup, Qt::Key_Up);  // from nothing to the default entry
    EXPECT_EQ(popup->HotIndex(), CELL_DEFAULT);
    QTest::keyClick(popup, Qt::Key_Return);
    ASSERT_TRUE(page.UpdateData(true));
    // The high byte of a plain colour is 0, so this value cannot be confused with a picked one
    // such as black.
    EXPECT_EQ(settings.m_clrBackground, 0xFF000000u);

    // A button without the label offers no such entry.
    CColorPicker* text = page.Picker(IDC_CLR_TEXT);
    QTest::mouseClick(text, Qt::LeftButton);
    popup = text->findChild<CColorPopup*>();
    ASSERT_NE(popup, nullptr);
    // The same key from the same start now lands on the custom entry. Escape then closes the popup
    // without a pick.
    QTest::keyClick(popup, Qt::Key_Up);
    EXPECT_EQ(popup->HotIndex(), CELL_CUSTOM);
    QTest::keyClick(popup, Qt::Key_Escape);
}

TEST_F(StylePageTest, HelpOpensTheDocumentAndGoesOnToThePagesHandling) {
    std::vector<Text> opened;
    DocumentOpener previous = SetDocumentOpener([&](const Text& path) { opened.push_back(path); });
    OverrideModuleFilePath(u"/opt/editor/Foldgrid.ucrv");
    Show();
    // Both codes must be reported as handled, but only PSN_HELP may open something: the single
    // path expected in opened shows that PSN_SETACTIVE opened nothing.
    for (int code : {PSN_SETACTIVE, PSN_HELP}) {
        NMHDR header;
        header.code = code;
        LRESULT result = -1;
        EXPECT_TRUE(page.OnNotify(0, reinterpret_cast<LPARAM>(&header), &result)) << code;
    }
    LRESULT result = 0;
    EXPECT_FALSE(page.OnNotify(0, 0, &result)) << "no record: passed on untested";
    EXPECT_EQ(opened, std::vector<Text>{u"/opt/editor/Foldgrid.pdf"});
    // No check above is an ASSERT, so the clean-up runs even after a failure. It must, because the
    // opener writes to the local vector opened.
    OverrideModuleFilePath({});
    SetDocumentOpener(std::move(previous));
}

TEST_F(StylePageTest, EveryControlSitsBesideItsLabel) {
    Show();
    struct Row {
        const char16_t* label;
        int id;
    };
    const Row rows[] = {
        {u"Font:", IDC_FONTNAME},           {u"Size:", IDC_FONTSIZE},
        {u"Style:", IDC_FONTSTYLE},         {u"Header style:", IDC_HEADERFONTSTYLE},
        {u"Sorted alpha:", IDC_SORTEDALPHA}, {u"Top:", IDC_PADDINGTOP},
        {u"Left:", IDC_PADDINGLEFT},        {u"Border radius:", IDC_BUTTONRADIUS},
        {u"Space:", IDC_BUTTONSPACING},     {u"Paging background:", IDC_CLR_PAGINGBACKGROUND},
        {u"Hover:", IDC_CLR_BUTTONHOVER},   {u"Control expanded:", IDC_CLR_CONTROLEXPANDED},
        {u"Text:", IDC_CLR_GROUPTEXT},
    };
    for (const Row& row : rows) {
        QLabel* label = nullptr;
        // The loop does not stop at a match, so where labels share a text the last one found is
        // taken.
        for (QLabel* candidate : page.findChildren<QLabel*>())
            if (candidate->text() == QString::fromUtf16(row.label)) label = candidate;
        ASSERT_NE(label, nullptr) << ToUtf8(row.label);
        const QRect control = page.GetDlgItem(row.id)->geometry();
        const QRect text = label->geometry();
        EXPECT_LT(text.right(), control.left()) << ToUtf8(row.label);
        EXPECT_TRUE(text.center().y() > control.top() && text.center().y() < control.bottom()) << ToUtf8(row.label);
    }
    // The template measures 380 by 391 dialog units. Mapping them with the page's own base units
    // keeps the check independent of the dialog font.
    EXPECT_EQ(page.TemplateSize(), MapDialogRect(page.BaseUnits(), 0, 0, 380, 391).size());
}

// Through the whole sheet: the size picked on the Style page is filed on OK.
TEST(StyleSheetPage, OkFilesTheEditedStyleBack) {
    FontSource previousFonts = SetFontListSource(InstalledFonts(kFonts));
    CCorvaneExtension table;
    table.m_strFontName = u"Courier New";
    table.m_nFontSize = 17;
    table.m_nSortedAlpha = 25;
    table.m_clrLine = 0x00FEFEFE;
    table.LoadBreakpointData(768, 0);
    // Set again after LoadBreakpointData, so the sheet starts from 17 whatever that call loads. 17
    // is not an offered size, hence the empty selection checked below.
    table.m_nFontSize = 17;
    QDir().mkpath(QStringLiteral(FOLDGRID_BUILD_DIR "/screenshots"));
    // The callback is registered first, since RunPropertySheet does not return until the sheet is
    // closed. An ASSERT inside leaves the callback only.
    WhenModalShown([&](QWidget* sheet) {
        auto* tabs = sheet->findChild<QTabBar*>(QStringLiteral("tabs"));
        ASSERT_NE(tabs, nullptr);
        // A missing tab keeps -1: the ASSERT catches that for Style, and the comparison fails if
        // it is Language.
        int style = -1;
        int language = -1;
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->tabText(i) == QStringLiteral("Style")) style = i;
            if (tabs->tabText(i) == QStringLiteral("Language")) language = i;
        }
        ASSERT_GE(style, 0);
        EXPECT_LT(style, language) << "Style comes before Language";
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(style).center());
        auto* sizes = sheet->findChild<QComboBox*>(QStringLiteral("m_nFontSize"));
        ASSERT_NE(sizes, nullptr);
        EXPECT_EQ(sizes->currentIndex(), -1);
        Pick(sizes, "20");
        auto* alpha = sheet->findChild<QLineEdit*>(QStringLiteral("m_nSortedAlpha"));
        ASSERT_NE(alpha, nullptr);
        alpha->setText(QStringLiteral("200"));
        EXPECT_TRUE(sheet->grab().save(QStringLiteral(FOLDGRID_BUILD_DIR "/screenshots/style_page.png")));

        auto* stripes = sheet->findChild<CColorPicker*>(QStringLiteral("m_clrStripedRow"));
        ASSERT_NE(stripes, nullptr);
        QTest::mouseClick(stripes, Qt::LeftButton);
        auto* popup = stripes->findChild<CColorPopup*>();
        ASSERT_NE(popup, nullptr);
        // Cell 3 * 14 + 12 = 54 is the one whose colour is expected as 0x00FF00FF below. Space
        // then takes the selected cell.
        popup->ChangeSelection(3 * 14 + 12);
        EXPECT_TRUE(popup->grab().save(QStringLiteral(FOLDGRID_BUILD_DIR "/screenshots/color_popup.png")));
        QTest::keyClick(popup, Qt::Key_Space);
        QTest::mouseClick(sheet->findChild<QPushButton*>(QStringLiteral("IDOK")), Qt::LeftButton);
    });
    EXPECT_EQ(RunPropertySheet(table, nullptr), IDOK);
    EXPECT_EQ(table.m_nFontSize, 20);
    // The picked size is also filed as text under the breakpoint given to LoadBreakpointData.
    EXPECT_EQ(table.m_mapBreakpointData[u"768"], u"20");
    EXPECT_EQ(table.m_nSortedAlpha, 200);
    EXPECT_EQ(table.m_clrStripedRow, 0x00FF00FFu);
    EXPECT_EQ(table.m_strFontName, u"Courier New");
    EXPECT_EQ(table.m_clrLine, 0x00FEFEFEu);
    SetFontListSource(std::move(previousFonts));
}

}  // namespace
