// The table's property sheet driven as a person drives it: typing into the Language page,
// pressing OK, Cancel, Escape, the close box and Help; and a page's table of controls on its own.
#include <dlfcn.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/int_text.h"
#include "dialogs/help_document.h"
#include "dialogs/language_page.h"
#include "dialogs/property_sheet.h"
#include "dialogs/table_page.h"
#include "platform/ui/dialog_template.h"
#include "tests/support/modal.h"
#include "tests/support/sheet_tabs.h"
#include "tests/support/table_snapshot.h"

namespace {

QString Q(const char16_t* text) { return QString::fromUtf16(text); }

// An edit bears the name of its setting as its object name. The result is null if no such edit
// exists yet, so the tests show the Language page before they look for its fields.
QLineEdit* Field(QWidget* sheet, const char* setting) { return sheet->findChild<QLineEdit*>(QLatin1String(setting)); }

// Buttons are named after their command ids, such as "IDOK". A null result is also of use: it
// shows that the sheet has no such button.
QPushButton* Button(QWidget* sheet, const char* name) { return sheet->findChild<QPushButton*>(QLatin1String(name)); }

// Works through key events, as typing does. The Delete after the selection is what empties the
// field when the text is empty, since keyClicks then sends nothing. A missing field ends this
// function alone; the caller goes on.
void Retype(QLineEdit* field, const QString& text) {
    ASSERT_NE(field, nullptr);
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

// Column definitions as the column list writes them back, six fields each, so that an OK
// returns them unchanged.
void WithSixFieldColumns(CCorvaneExtension& table) {
    // The bar that ends the first definition counts: it makes an empty sixth field.
    table.m_arrColumns = {u"Name|auto|true|true|true|", u"Total|num|false|true|true|1"};
}

// The table as the editor has it: on breakpoint 768, with values of other breakpoints.
void OnBreakpoint768(CCorvaneExtension& table) {
    WithSixFieldColumns(table);
    table.m_mapBreakpointData[u"768"] = u"14";
    table.m_mapBreakpointData[u"480"] = u"9";
    // Has to come after the sizes are filed: it makes 768 the current breakpoint and takes the 14
    // filed there as m_nFontSize.
    table.LoadBreakpointData(768, 0);
}

// A page that is not the Language page, so that the Language page can stay unopened.
constexpr DialogTemplate kFrontTemplate{u"TestFront", u"Front", 380, 200, {}};
class FrontPage : public CPropertyPage {
public:
    FrontPage() : CPropertyPage(kFrontTemplate) {}
};

// A page of two edits: the page length of the table, and a note that only the page keeps.
constexpr int IDC_NOTE_PAGE_LENGTH = 1001;
// An id ties three places together: the template, which describes the edit, the field table, which
// names its member, and the test, which reads and sets it.
constexpr int IDC_NOTE = 1002;
constexpr DialogControl kNoteControls[] = {
    {ControlKind::Edit, IDC_NOTE_PAGE_LENGTH, u"", 10, 10, 100, 14, ES_AUTOHSCROLL | WS_TABSTOP},
    {ControlKind::Edit, IDC_NOTE, u"", 10, 30, 100, 14, ES_AUTOHSCROLL | WS_TABSTOP},
};
constexpr DialogTemplate kNoteTemplate{u"TestNote", u"Note", 200, 60, kNoteControls};
// Passes itself to its base as the template argument, so that the base can reach the static
// Controls() of this very class.
class NotePage : public CTablePage<NotePage> {
public:
    explicit NotePage(TableSettings& settings) : CTablePage(kNoteTemplate, settings) {}
    // Defined after kNoteFields, which in turn needs the complete class for its pointer to
    // m_strNote.
    static PageControls<NotePage> Controls();

    Text m_strNote = u"the page's own";
};
// The two rows differ in whose member they point to. The page length belongs to TableSettings and
// so travels with the table; the note belongs to the page and goes no further than the page.
constexpr PageControl<NotePage> kNoteFields[] = {
    {IDC_NOTE_PAGE_LENGTH, Exchange::Number, &TableSettings::m_nPageLength},
    {IDC_NOTE, Exchange::Text, &NotePage::m_strNote},
};
PageControls<NotePage> NotePage::Controls() { return kNoteFields; }

}  // namespace

TEST(LanguagePage, EveryEditSitsBesideItsLabelAndShowsItsSetting) {
    struct Row {
        const char16_t* label;
        const char* setting;
        Text CCorvaneExtension::*member;
    };
    // Labels are looked up by their exact text, so the blank at the end of "Search: " is part of
    // the match.
    const Row rows[] = {
        {u"Empty table:", "m_strLangEmptyTable", &CCorvaneExtension::m_strLangEmptyTable},
        {u"Info:", "m_strLangInfo", &CCorvaneExtension::m_strLangInfo},
        {u"Info empty:", "m_strLangInfoEmpty", &CCorvaneExtension::m_strLangInfoEmpty},
        {u"Info filtered:", "m_strLangInfoFiltered", &CCorvaneExtension::m_strLangInfoFiltered},
        {u"Length menu:", "m_strLangLengthMenu", &CCorvaneExtension::m_strLangLengthMenu},
        {u"Loading:", "m_strLangLoadingRecords", &CCorvaneExtension::m_strLangLoadingRecords},
        {u"Search: ", "m_strLangSearch", &CCorvaneExtension::m_strLangSearch},
        {u"Zero records:", "m_strLangZeroRecords", &CCorvaneExtension::m_strLangZeroRecords},
        {u"Processing:", "m_strLangProcessing", &CCorvaneExtension::m_strLangProcessing},
        {u"Sort ascending:", "m_strLangSortAscending", &CCorvaneExtension::m_strLangSortAscending},
        {u"Sort descending:", "m_strLangSortDescending", &CCorvaneExtension::m_strLangSortDescending},
        {u"Thousands:", "m_strLangThousands", &CCorvaneExtension::m_strLangThousands},
        {u"Decimal:", "m_strLangDecimal", &CCorvaneExtension::m_strLangDecimal},
        {u"First:", "m_strLangFirst", &CCorvaneExtension::m_strLangFirst},
        {u"Last:", "m_strLangLast", &CCorvaneExtension::m_strLangLast},
        {u"Previous:", "m_strLangPrevious", &CCorvaneExtension::m_strLangPrevious},
        {u"Next:", "m_strLangNext", &CCorvaneExtension::m_strLangNext},
        {u"Columns:", "m_strButtonColVis", &CCorvaneExtension::m_strButtonColVis},
        {u"CSV:", "m_strButtonCsv", &CCorvaneExtension::m_strButtonCsv},
        {u"Copy:", "m_strButtonCopy", &CCorvaneExtension::m_strButtonCopy},
        {u"Excel:", "m_strButtonExcel", &CCorvaneExtension::m_strButtonExcel},
        {u"Print:", "m_strButtonPrint", &CCorvaneExtension::m_strButtonPrint},
        {u"PDF:", "m_strButtonPdf", &CCorvaneExtension::m_strButtonPdf},
        {u"Column filter:", "m_strLangColumnFilter", &CCorvaneExtension::m_strLangColumnFilter},
        {u"Too many rows:", "m_strLangExportTooLarge", &CCorvaneExtension::m_strLangExportTooLarge},
        {u"List, all:", "m_strLangFilterAll", &CCorvaneExtension::m_strLangFilterAll},
        {u"Range, from:", "m_strLangFilterFrom", &CCorvaneExtension::m_strLangFilterFrom},
        {u"To:", "m_strLangFilterTo", &CCorvaneExtension::m_strLangFilterTo},
    };
    CCorvaneExtension table;
    // Set up before RunPropertySheet, which does not return until the sheet is closed. The steps
    // run while it waits, and their last one must close the sheet.
    WhenModalShown([&](QWidget* sheet) {
        ShowPage(sheet, QStringLiteral("Language"));
        auto* page = sheet->findChild<CLanguagePage*>();
        ASSERT_NE(page, nullptr);
        // As many edits as there are rows above: an edit added to the page needs a row here too.
        EXPECT_EQ(page->findChildren<QLineEdit*>().size(), 28);
        for (const Row& row : rows) {
            QLineEdit* field = Field(sheet, row.setting);
            ASSERT_NE(field, nullptr) << row.setting;
            EXPECT_EQ(field->text(), QString::fromStdU16String(table.*row.member)) << row.setting;
            QLabel* label = nullptr;
            for (QLabel* candidate : sheet->findChildren<QLabel*>()) {
                if (candidate->text() == Q(row.label)) label = candidate;
            }
            ASSERT_NE(label, nullptr) << row.setting;
            // A geometry is relative to the parent widget, so the comparison relies on label and
            // edit having the same parent.
            QRect edit = field->geometry();
            QRect text = label->geometry();
            // The label must end left of the edit, and its top must lie strictly within the edit's
            // height: for an edit from 100 to 120, tops from 101 to 119 pass.
            EXPECT_TRUE(text.right() < edit.left() && text.top() > edit.top() && text.top() < edit.bottom())
                << row.setting;
        }
        // The loop compares the edits with the table's own values and would pass with any
        // defaults. These three pin the defaults themselves.
        EXPECT_EQ(Field(sheet, "m_strLangInfo")->text(), QStringLiteral("Showing _START_ to _END_ of _TOTAL_ entries"));
        EXPECT_EQ(Field(sheet, "m_strButtonColVis")->text(), QStringLiteral("Columns"));
        EXPECT_EQ(Field(sheet, "m_strLangColumnFilter")->text(), QStringLiteral("Search"));
        QTest::mouseClick(Button(sheet, "IDCANCEL"), Qt::LeftButton);
    });
    EXPECT_EQ(RunPropertySheet(table, nullptr), IDCANCEL);
}

TEST(PropertySheet, OkKeepsTheTextsAsTypedAndFilesTheSizeUnderTheCurrentBreakpoint) {
    CCorvaneExtension table;
    OnBreakpoint768(table);
    table.m_nFontSize = 17;  // what a page would have set; filed only by the OK
    // Built by the same steps as the table and then given the changes by hand, so that equal
    // snapshots also show that no other setting in them moved.
    CCorvaneExtension expected;
    OnBreakpoint768(expected);
    expected.m_nFontSize = 17;
    // Blanks at either end must survive, and an emptied text must stay empty and not fall back to
    // its default.
    expected.m_strLangInfo = u"  _START_ bis _END_  ";
    expected.m_strLangThousands = u"";
    expected.m_strButtonPdf = u" PDF";
    expected.m_strLangColumnFilter = u"Filtern ";
    expected.m_strLangExportTooLarge = u"Zu viele Zeilen: _MAX_ ";
    // OK replaces the 14 filed under 768 with the current size; the 9 under 480 stays.
    expected.m_mapBreakpointData[u"768"] = u"17";

    WhenModalShown([&](QWidget* sheet) {
        ShowPage(sheet, QStringLiteral("Language"));
        Retype(Field(sheet, "m_strLangInfo"), QStringLiteral("  _START_ bis _END_  "));
        Retype(Field(sheet, "m_strLangThousands"), QString());
        Retype(Field(sheet, "m_strButtonPdf"), QStringLiteral(" PDF"));
        Retype(Field(sheet, "m_strLangColumnFilter"), QStringLiteral("Filtern "));
        Retype(Field(sheet, "m_strLangExportTooLarge"), QStringLiteral("Zu viele Zeilen: _MAX_ "));
        QTest::mouseClick(Button(sheet, "IDOK"), Qt::LeftButton);
    });
    EXPECT_EQ(RunPropertySheet(table, nullptr), IDOK);
    EXPECT_EQ(Snapshot(table), Snapshot(expected));
    EXPECT_EQ(table.m_mapBreakpointData[u"480"], u"9");
}

TEST(PropertySheet, OkWithoutEditsOnlyFilesTheSize) {
    CCorvaneExtension table;
    // Nobody touches these four in the sheet. They get values of their own so that a setting lost
    // or reset by OK shows in the comparison.
    table.m_strExtraOptions = u"scrollX: true";
    table.m_nDisplayMode = 3;
    table.m_nReserved1 = 77;
    table.m_strReserved = u"kept";
    WithSixFieldColumns(table);
    // Nothing was filed under 1024 by this test, so the entry found there after OK is the one that
    // OK wrote.
    table.LoadBreakpointData(1024, 0);
    TableSnapshot before = Snapshot(table);
    // Return goes to the sheet itself and must act as OK.
    WhenModalShown([](QWidget* sheet) { QTest::keyClick(sheet, Qt::Key_Return); });
    EXPECT_EQ(RunPropertySheet(table, nullptr), IDOK);
    EXPECT_EQ(table.m_mapBreakpointData[u"1024"], IntToStr(table.m_nFontSize));
    // The filed size is the one change allowed. It is taken out on both sides, so the rest must
    // match exactly.
    table.m_mapBreakpointData.erase(u"1024");
    before.breakpointData.erase(u"1024");
    EXPECT_EQ(Snapshot(table), before);
}

TEST(PropertySheet, EveryOtherCloseLeavesTheTableAsItWas) {
    enum class Way { CancelButton, EscapeKey, CloseBox };
    for (Way way : {Way::CancelButton, Way::EscapeKey, Way::CloseBox}) {
        CCorvaneExtension table;
        OnBreakpoint768(table);
        // Differs from the 14 filed under 768, so a close that wrongly filed the size would turn
        // that entry into 30.
        table.m_nFontSize = 30;
        TableSnapshot before = Snapshot(table);
        WhenModalShown([&](QWidget* sheet) {
            ShowPage(sheet, QStringLiteral("Language"));
            Retype(Field(sheet, "m_strLangSearch"), QStringLiteral("Suche:"));
            Retype(Field(sheet, "m_strLangNext"), QString());
            switch (way) {
                case Way::CancelButton: QTest::mouseClick(Button(sheet, "IDCANCEL"), Qt::LeftButton); break;
                // Escape goes to the edit that has the focus, not to the sheet, so it must find
                // its way up from there.
                case Way::EscapeKey: QTest::keyClick(Field(sheet, "m_strLangNext"), Qt::Key_Escape); break;
                case Way::CloseBox: sheet->close(); break;
            }
        });
        // The three ways report the same result; the number printed on failure tells which one it
        // was, from 0 for the button to 2 for the close box.
        EXPECT_EQ(RunPropertySheet(table, nullptr), IDCANCEL) << int(way);
        EXPECT_EQ(Snapshot(table), before) << int(way);
    }
}

TEST(PropertySheet, APageNeverOpenedCopiesBackWhatItGot) {
    CCorvaneExtension table;
    // Outer blanks and an empty text are what trimming or filling in a default would spoil on the
    // way through the page.
    table.m_strLangSearch = u" Find ";
    table.m_strButtonCsv = u"";
    TableSnapshot before = Snapshot(table);
    CPropertyPage* language = nullptr;
    // Stands in for the sheet's usual pages. The front page comes first because the sheet opens on
    // its first page, which leaves the Language page without a window.
    auto makePages = [&](TableSettings& edited) {
        SheetPages pages;
        pages.push_back(std::make_unique<FrontPage>());
        pages.push_back(std::make_unique<CLanguagePage>(edited));
        // Taken before the list is handed over. The list owns the page, so the pointer is good
        // while the sheet runs and must not be used after the call.
        language = pages.back().get();
        return pages;
    };
    WhenModalShown([&](QWidget* sheet) {
        // Without this check the test could pass with a page that had been opened after all.
        EXPECT_FALSE(language->IsCreated());
        QTest::mouseClick(Button(sheet, "IDOK"), Qt::LeftButton);
    });
    // The pages go with the call.
    EXPECT_EQ(RunPropertySheet(table, nullptr, makePages), IDOK);
    // No breakpoint was loaded into this table, so its current one is still -1, and OK files the
    // size under that key.
    before.breakpointData[u"-1"] = IntToStr(table.m_nFontSize);
    EXPECT_EQ(Snapshot(table), before);
}

TEST(PageControls, AValueOfThePageAloneIsExchangedButNeverCopied) {
    CCorvaneExtension table;
    table.m_nPageLength = 25;
    // Copies just the settings part of the table. The page works on this copy, and the table stays
    // as it is until the copy is assigned back.
    TableSettings edited = table;
    NotePage page(edited);
    EXPECT_EQ(edited.m_nPageLength, 25);
    EXPECT_EQ(page.m_strNote, u"the page's own");

    // Fills the edits from the members, which is why the note can be read from its edit right
    // after.
    page.CreateAndInit();
    EXPECT_EQ(page.GetDlgItemText(IDC_NOTE), u"the page's own");
    page.SetDlgItemText(IDC_NOTE_PAGE_LENGTH, u"40");
    page.SetDlgItemText(IDC_NOTE, u"typed");
    // Setting an item's text changes the edit alone; this call moves both texts into the members,
    // 40 as a number.
    ASSERT_TRUE(page.UpdateData(true));
    EXPECT_EQ(page.m_strNote, u"typed");

    CCorvaneExtension expected;
    expected.m_nPageLength = 40;
    // Brings the edited settings back into the table. The page length is then the sole difference
    // from a new table: the typed note has no place there.
    static_cast<TableSettings&>(table) = edited;
    EXPECT_EQ(Snapshot(table), Snapshot(expected));
}

TEST(PropertySheet, HelpOnEveryPageOpensTheDocumentBesideTheModuleAndLeavesTheSheetOpen) {
    std::vector<Text> opened;
    // The folder's name holds a blank, which must reach the opener as it is.
    OverrideModuleFilePath(u"/opt/site editor/Foldgrid.ucrv");
    // Records the paths so that no viewer starts. The opener in force before is kept and put back
    // at the end, as it is shared with the other tests.
    DocumentOpener previous = SetDocumentOpener([&](const Text& path) { opened.push_back(path); });
    CCorvaneExtension table;
    QStringList pagesSeen;
    WhenModalShown([&](QWidget* sheet) {
        // Typed without choosing a tab first: the sheet opens on the General page, which holds
        // this edit.
        Retype(Field(sheet, "m_strMySqlServer"), QStringLiteral("db.example"));
        auto* tabs = sheet->findChild<QTabBar*>(QStringLiteral("tabs"));
        for (int i = 0; i < tabs->count(); ++i) {
            ShowPage(sheet, tabs->tabText(i));
            pagesSeen << tabs->tabText(i);
            QPushButton* help = Button(sheet, "IDHELP");
            ASSERT_NE(help, nullptr);
            EXPECT_TRUE(help->isEnabled());
            QTest::mouseClick(help, Qt::LeftButton);
            // One click on each page opens one document, so the count is the number of pages seen
            // so far.
            EXPECT_EQ(opened.size(), std::size_t(i + 1)) << tabs->tabText(i).toStdString();
            EXPECT_TRUE(sheet->isVisible());
        }
        ShowPage(sheet, QStringLiteral("Language"));
        Retype(Field(sheet, "m_strLangFirst"), QStringLiteral("Erste"));
        // No Apply button, by name or by caption.
        EXPECT_EQ(Button(sheet, "ID_APPLY_NOW"), nullptr);
        for (QPushButton* button : sheet->findChildren<QPushButton*>()) {
            EXPECT_FALSE(button->text().contains(QStringLiteral("Apply"))) << button->text().toStdString();
        }
        QTest::mouseClick(Button(sheet, "IDOK"), Qt::LeftButton);
    });
    EXPECT_EQ(RunPropertySheet(table, nullptr), IDOK);
    // Fixes the order of the tabs as well as their captions.
    EXPECT_EQ(pagesSeen, (QStringList{QStringLiteral("General"), QStringLiteral("Style"), QStringLiteral("Language"),
                                      QStringLiteral("Advanced"), QStringLiteral("Rows")}));
    for (const Text& path : opened) EXPECT_EQ(path, u"/opt/site editor/Foldgrid.pdf");
    // The edits made before and after Help are all kept.
    EXPECT_EQ(table.m_strMySqlServer, u"db.example");
    EXPECT_EQ(table.m_strLangFirst, u"Erste");
    SetDocumentOpener(std::move(previous));
    OverrideModuleFilePath({});
}

TEST(PropertySheet, ASizePickedOnTheStylePageIsFiledUnderTheCurrentBreakpointOnly) {
    CCorvaneExtension table;
    OnBreakpoint768(table);
    // The size to start from; the two key presses below count from it.
    ASSERT_EQ(table.m_nFontSize, 14);
    CCorvaneExtension expected;
    OnBreakpoint768(expected);
    expected.m_nFontSize = 16;
    expected.m_mapBreakpointData[u"768"] = u"16";
    WhenModalShown([&](QWidget* sheet) {
        ShowPage(sheet, QStringLiteral("Style"));
        auto* sizes = sheet->findChild<QComboBox*>(QStringLiteral("m_nFontSize"));
        ASSERT_NE(sizes, nullptr);
        ASSERT_EQ(sizes->currentText(), QStringLiteral("14"));
        sizes->setFocus();
        // Each press moves one entry down the list, so from 14 the second one arrives at 16.
        QTest::keyClick(sizes, Qt::Key_Down);  // 15
        QTest::keyClick(sizes, Qt::Key_Down);  // 16
        QTest::mouseClick(Button(sheet, "IDOK"), Qt::LeftButton);
    });
    EXPECT_EQ(RunPropertySheet(table, nullptr), IDOK);
    EXPECT_EQ(Snapshot(table), Snapshot(expected));
}

TEST(HelpDocument, SuffixesAreReplacedInOrderEverywhereAndByCase) {
    struct Case {
        const char16_t* module;
        const char16_t* document;
    };
    // ".crv64" has to be replaced before ".crv", or the result would end in ".pdf64". Replacing
    // everywhere reaches folder names too, as "/a.crv/" shows, and a suffix in capitals is left
    // alone.
    const Case cases[] = {
        {u"/a/Foldgrid.ucrv", u"/a/Foldgrid.pdf"},
        {u"/a/Foldgrid.crv", u"/a/Foldgrid.pdf"},
        {u"/a/Foldgrid.crv64", u"/a/Foldgrid.pdf"},
        {u"/a.crv/Foldgrid.ucrv", u"/a.pdf/Foldgrid.pdf"},
        {u"/a/Foldgrid.UCRV", u"/a/Foldgrid.UCRV"},
        {u"/a/Foldgrid.so", u"/a/Foldgrid.so"},
    };
    for (const Case& c : cases) EXPECT_EQ(HelpDocumentPath(c.module), c.document) << ToUtf8(c.module);

    // A file without the suffixes is not handed to a viewer: it would be this program.
    std::vector<Text> opened;
    DocumentOpener previous = SetDocumentOpener([&](const Text& path) { opened.push_back(path); });
    // This path has none of the suffixes, so the document's path would equal the module's own.
    OverrideModuleFilePath(u"/usr/bin/foldgrid");
    ShowHelpDocument();
    EXPECT_TRUE(opened.empty());
    OverrideModuleFilePath({});
    SetDocumentOpener(std::move(previous));
}

TEST(LoadedModule, PropertiesOpensTheSheetItRegisteredAtLoad) {
    // RTLD_NOW resolves the functions the module needs at once, so a missing one fails here, with
    // its name in dlerror, and not in the middle of the test.
    void* module = dlopen(FOLDGRID_BUILD_DIR "/Foldgrid.ucrv", RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    auto create = reinterpret_cast<CCorvaneExtension* (*)()>(dlsym(module, "CreateExtensionObject"));
    // The module that made the table also destroys it, so both functions come from the same
    // library.
    auto destroy = reinterpret_cast<void (*)(CCorvaneExtension*)>(dlsym(module, "DeleteExtensionObject"));
    ASSERT_TRUE(create && destroy);
    CCorvaneExtension* table = create();
    QString caption;
    WhenModalShown([&](QWidget* sheet) {
        caption = sheet->windowTitle();
        ShowPage(sheet, QStringLiteral("Language"));
        Retype(Field(sheet, "m_strLangLast"), QStringLiteral("Letzte"));
        QTest::mouseClick(Button(sheet, "IDOK"), Qt::LeftButton);
    });
    // Returns after the sheet has closed, so the caption is set and the edit is made by the next
    // line.
    table->Properties(nullptr);
    EXPECT_EQ(caption, QStringLiteral("Foldgrid"));
    // The edit is looked for in what the table stores, as UTF-16 text with the low byte first.
    Bytes stored;
    StoringArchive archive(stored);
    table->Serialize(archive);
    EXPECT_NE(std::search(stored.begin(), stored.end(), std::begin("L\0e\0t\0z\0t\0e"), std::end("L\0e\0t\0z\0t\0e") - 1),
              stored.end());
    destroy(table);
}

TEST(PropertySheet, PicturesForTheGuide) {
    CCorvaneExtension table;
    // Only the Rows page shows these.
    table.m_arrColorRules = {u"Amount|lt|0|#B22222||1|cell", u"Status|eq|Returned||#FFE4B5|0|row",
                             u"Status|eq|Pending|#808080||0|cell", u"Amount|ge|1000||#98FB98|0|cell"};
    table.m_nGroupColumn = 1;
    // Saving a picture does not create its folder. mkpath also makes missing parents and succeeds
    // if the folder is there already.
    QDir().mkpath(QStringLiteral(FOLDGRID_BUILD_DIR "/screenshots"));
    WhenModalShown([&](QWidget* sheet) {
        auto* tabs = sheet->findChild<QTabBar*>(QStringLiteral("tabs"));
        for (int i = 0; i < tabs->count(); ++i) {
            QString caption = tabs->tabText(i);
            // The picture shows the sheet as it stands, so each page is brought to the front
            // before it is taken. "General" gives sheet_general.png.
            ShowPage(sheet, caption);
            QString file = QStringLiteral(FOLDGRID_BUILD_DIR "/screenshots/sheet_%1.png").arg(caption.toLower());
            EXPECT_TRUE(sheet->grab().save(file)) << file.toStdString();
        }
        QTest::mouseClick(Button(sheet, "IDCANCEL"), Qt::LeftButton);
    });
    // The result is not looked at: what this run checks is that each picture could be saved.
    RunPropertySheet(table, nullptr);
}
