/*
 * Drives the page that edits a table's data source, display settings and columns through its real
 * controls, and checks what it shows and stores. The fixture copies a table into plain settings,
 * opens the page on that copy, and tests then act on controls by id and read the copy back; loops
 * over several starting states build a fresh page for each turn. Picks and browsed paths reach the
 * settings at once, while column rows reach them only through OnOK. Message boxes and file dialogs
 * are answered by recording hooks; a modal dialog's answer has to be queued before the click that
 * opens it. Tests that run the whole property sheet check that the table itself changes on OK and
 * not on Cancel.
 */
#include "dialogs/general_page.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/extension.h"
#include "core/stored_values.h"
#include "dialogs/column_list.h"
#include "dialogs/help_document.h"
#include "dialogs/property_sheet.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/message_box_window.h"
#include "platform/ui/spin_button.h"
#include "resources/custom_sql_template.h"
#include "resources/edit_field_template.h"
#include "resources/general_page_template.h"
#include "support/dialog_items.h"
#include "support/modal.h"
#include "support/temp_folder.h"

namespace {

const Text kNwind = FromUtf8(FOLDGRID_TESTDATA "/access/nwind.mdb");
// The order is part of what is checked and other tests lean on it: item 4 is Categories, item 8 is
// Umsätze, and "Order Details" standing before "Orders" is what makes the wrapping prefix search
// visible.
const TextList kNwindTables = {u"Order Details", u"Orders",    u"Products",  u"Shippers", u"Categories",
                               u"Customers",     u"Employees", u"Suppliers", u"Umsätze"};
const Text kWorkbook = FromUtf8(FOLDGRID_FIXTURES "/spreadsheet/libreoffice.ods");
// The first sheet is the one shown for an empty stored name; tests that need a real pick take item
// 1.
const TextList kWorkbookSheets = {u"Data", u"Zweites Blatt"};

// A file that exists under an Access name but holds plain text.
Text MakeFileThatIsNoDatabase(const TempFolder& folder) {
    const auto path = folder.path() / "not_a_database.mdb";
    // The stream is a temporary, so it is flushed and closed at the end of this statement; the
    // page can then read the complete file as soon as the path is returned.
    std::ofstream(path) << "plain text, not a database\n";
    return FromUtf8(path.string());
}

// Holds one table, the settings copied from it and a page bound to that copy, and stands in for
// the message box and the file dialog. Tests set m_fileAnswer before they browse and look in
// m_boxes for what the user would have been told.
class GeneralPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallWindowMessageBox();
        // Answers OK at once, so a message never stops a test. Text and owner are pushed together,
        // so the same index in both lists is the same box.
        m_previousBoxSeam = SetMessageBoxSeam([this](const MessageBoxRequest& request) {
            m_boxes.push_back(request.text);
            m_boxOwners.push_back(request.owner);
            return IDOK;
        });
        // The answer is read when the dialog is asked for, not when the seam is set, so a test can
        // change it between clicks. An empty answer is a cancelled dialog.
        m_previousFileSeam = SetFileDialogSeam([this](const FileDialogRequest& request) {
            m_fileRequests.push_back(request);
            return m_fileAnswer;
        });
    }
    void TearDown() override {
        // Both seams hold this fixture's address; left in place they would be called after the
        // fixture is gone.
        SetMessageBoxSeam(m_previousBoxSeam);
        SetFileDialogSeam(m_previousFileSeam);
    }

    // A page holding a new table's settings, changed by adjust, opened as the sheet opens it.
    CGeneralPage& Open(const std::function<void(CCorvaneExtension&)>& adjust = {}) {
        // The order matters: adjust works on the table, the copy takes its result, and the page
        // fills its controls from the copy. A later change to m_object does not reach the page.
        if (adjust) adjust(m_object);
        m_settings = m_object;  // as the sheet copies the table in
        m_page.CreateAndInit();
        m_page.show();
        return m_page;
    }
    // Another page than the fixture's, on the table of a source, its file and table name.
    void OpenOnTable(CGeneralPage& page, TableSettings& settings, int source, const Text& file, const Text& table) {
        // The settings must be the object the page was built on, and they have to be filled before
        // CreateAndInit, which loads the controls and the table list from them. The three fields
        // are set anew on each call, while the other fields of m_object carry over between calls.
        m_object.m_nDataSource = source;
        m_object.m_strFileName = file;
        m_object.m_strDbTable = table;
        settings = m_object;
        page.CreateAndInit();
    }
    // isHidden tells whether the control itself was hidden, whatever the state of its parents, so
    // the answer does not hang on the page being on screen. The id must exist on the page, as the
    // result is used unchecked.
    bool Shown(int id) { return !m_page.GetDlgItem(id)->isHidden(); }
    QComboBox* Combo(int id) { return Find<QComboBox>(&m_page, id); }
    QLineEdit* Edit(int id) { return Find<QLineEdit>(&m_page, id); }
    QTreeWidget* List() { return Find<QTreeWidget>(&m_page, IDC_COLUMNS); }
    void Click(int id) { Find<QPushButton>(&m_page, id)->click(); }
    void Pick(int id, int index) { PickItem(&m_page, id, index); }
    TextList TableItems() {
        TextList items;
        for (int i = 0; i < Combo(IDC_TABLE)->count(); ++i) items.push_back(Combo(IDC_TABLE)->itemText(i).toStdU16String());
        return items;
    }
    Text Selected(int id) { return Combo(id)->currentText().toStdU16String(); }
    ColumnCells Row(int row) { return RowCells(List(), row); }
    // In a list with single selection, making an item current also selects it, which is what the
    // column buttons act on.
    void SelectRow(int row) { List()->setCurrentItem(List()->topLevelItem(row)); }
    TextList RowTitles() {
        TextList titles;
        for (int row = 0; row < List()->topLevelItemCount(); ++row) titles.push_back(Row(row)[0]);
        return titles;
    }
    // Answers the next Edit Field dialog: fill changes its controls, then OK or Cancel.
    void AnswerEditField(std::function<void(QWidget*)> fill, bool ok) {
        // Call this before the click that opens the dialog: that click returns only once the
        // dialog is closed, and it is the button pressed here that closes it. The function is
        // moved into the handler because the handler runs after this call has returned.
        WhenModalShown([fill = std::move(fill), ok](QWidget* modal) {
            fill(modal);
            Find<QPushButton>(modal, ok ? IDOK : IDCANCEL)->click();
        });
    }

    CCorvaneExtension m_object;
    // What the page edits. Tests look here for what was stored; the table itself changes only
    // where a test copies this back.
    TableSettings m_settings;
    // Declared after m_settings because the page is built on it: members are constructed in this
    // order and destroyed in the reverse one, so the page never outlives its settings.
    CGeneralPage m_page{m_settings};
    std::vector<Text> m_boxes;
    std::vector<QWidget*> m_boxOwners;
    std::vector<FileDialogRequest> m_fileRequests;
    // The path the next file dialog gives back; empty means cancelled.
    std::optional<Text> m_fileAnswer;
    MessageBoxSeam m_previousBoxSeam;
    FileDialogSeam m_previousFileSeam;
};

// ---- data source controls --------------------------------------------------------------

struct VisibilityCase {
    int source;
    const char16_t* label;
    // Each flag is the expected visibility of a control or a group: file stands for the path edit
    // and Browse, m_label for the caption before the path or URL, separator for the edit with its
    // caption, table for the list with its caption.
    bool file, m_label, url, lineEnding, separator, mySql, table;
    const char16_t* tableLabel;  // when the table list is shown
};

// The caption's text is checked even where the caption is hidden. For MySQL it must be "Filename:"
// also after a switch from AJAX, which had set "URL:", so the switch has to write the text and not
// only hide the control.
const VisibilityCase kVisibility[] = {
    {kCsvLocal, u"Filename:", true, true, false, false, true, false, false, nullptr},
    {kCsvOnline, u"URL:", false, true, true, true, true, false, false, nullptr},
    {kMySql, u"Filename:", false, false, false, false, false, true, false, nullptr},
    {kAccessLocal, u"Filename:", true, true, false, false, false, false, true, u"Table:"},
    {kAjaxJson, u"URL:", false, true, true, false, false, false, false, nullptr},
    {kSpreadsheetLocal, u"Filename:", true, true, false, false, false, false, true, u"Sheet:"},
};

// These appear and vanish as one group, captions and the custom SQL button included. A new MySQL
// control belongs in this list, or its visibility goes unchecked.
constexpr int kMySqlControls[] = {
    IDC_MYSQL_SERVER,       IDC_MYSQL_DATABASE,       IDC_MYSQL_USER,       IDC_MYSQL_PASSWORD,
    IDC_MYSQL_TABLE,        IDC_MYSQL_FIELDS,         IDC_MYSQL_FILTER,     IDC_SQL,
    IDC_MYSQL_SERVER_LABEL, IDC_MYSQL_DATABASE_LABEL, IDC_MYSQL_USER_LABEL, IDC_MYSQL_PASSWORD_LABEL,
    IDC_MYSQL_TABLE_LABEL,  IDC_MYSQL_FIELDS_LABEL,   IDC_MYSQL_FILTER_LABEL,
};

// Runs the same expectations for a source the page opens with and for one picked later, so that
// the two ways into a source cannot drift apart.
class GeneralPageVisibility : public GeneralPageTest, public ::testing::WithParamInterface<VisibilityCase> {
protected:
    void ExpectControlsOf(const VisibilityCase& c) {
        // Put into each message, because the checks go on after a failure and the control alone
        // would not tell which source it failed for.
        const std::string source = "source " + std::to_string(c.source);
        EXPECT_EQ(Shown(IDC_FILENAME), c.file) << source;
        EXPECT_EQ(Shown(IDC_BROWSE), c.file) << source;
        EXPECT_EQ(Shown(IDC_SOURCE_LABEL), c.m_label) << source;
        EXPECT_EQ(Shown(IDC_URL), c.url) << source;
        EXPECT_EQ(Shown(IDC_LINE_ENDING), c.lineEnding) << source;
        EXPECT_EQ(Shown(IDC_SEPARATOR), c.separator) << source;
        EXPECT_EQ(Shown(IDC_SEPARATOR_LABEL), c.separator) << source;
        for (int id : kMySqlControls) EXPECT_EQ(Shown(id), c.mySql) << source << " control " << id;
        EXPECT_EQ(Shown(IDC_TABLE), c.table) << source;
        EXPECT_EQ(Shown(IDC_TABLE_LABEL), c.table) << source;
        EXPECT_EQ(m_page.GetDlgItemText(IDC_SOURCE_LABEL), c.label) << source;
        // A null caption means the list is hidden for this source, and its text is then left
        // unchecked.
        if (c.tableLabel) {
            EXPECT_EQ(m_page.GetDlgItemText(IDC_TABLE_LABEL), c.tableLabel) << source;
        }
        // The rest of the page never changes.
        for (int id : {IDC_DATA_SOURCE, IDC_COLUMNS, IDC_PAGE_LENGTH, IDC_URL_TARGET, IDC_BUTTON_PDF})
            EXPECT_TRUE(Shown(id)) << source << " control " << id;
    }
};

TEST_P(GeneralPageVisibility, OpeningShowsTheSourcesControls) {
    const VisibilityCase& c = GetParam();
    Open([&](CCorvaneExtension& object) { object.m_nDataSource = c.source; });
    // The stored source number is the item's position in the list, so reordering the items would
    // change what stored tables mean.
    EXPECT_EQ(Combo(IDC_DATA_SOURCE)->currentIndex(), c.source);
    ExpectControlsOf(c);
}

TEST_P(GeneralPageVisibility, PickingTheSourceSwitchesTheControls) {
    const VisibilityCase& c = GetParam();
    // Starts from a source other than the one picked, so the pick is a real change: MySQL is
    // reached from AJAX, the others from MySQL, which hides the controls they need.
    Open([&](CCorvaneExtension& object) { object.m_nDataSource = c.source == kMySql ? kAjaxJson : kMySql; });
    Pick(IDC_DATA_SOURCE, c.source);
    // The pick alone stores the source; neither UpdateData nor OnOK has been called here.
    EXPECT_EQ(m_settings.m_nDataSource, c.source);
    ExpectControlsOf(c);
}

INSTANTIATE_TEST_SUITE_P(EverySource, GeneralPageVisibility, ::testing::ValuesIn(kVisibility));

TEST_F(GeneralPageTest, ListsHoldTheirItemsAndLoadTheSettings) {
    Open();
    EXPECT_EQ(Combo(IDC_DATA_SOURCE)->count(), 6);
    // Items 3 and 5 are checked by their text because the position is the number that gets stored.
    EXPECT_EQ(Combo(IDC_DATA_SOURCE)->itemText(3), QStringLiteral("MS Access Database (local)"));
    EXPECT_EQ(Combo(IDC_DATA_SOURCE)->itemText(5), QStringLiteral("Spreadsheet (local)"));
    EXPECT_EQ(Combo(IDC_LINE_ENDING)->itemText(2), QStringLiteral("Line Feed"));
    EXPECT_EQ(Combo(IDC_PAGING_TYPE)->count(), 7);
    EXPECT_EQ(Selected(IDC_PAGING_TYPE), u"numbers");
    EXPECT_EQ(Combo(IDC_URL_TARGET)->count(), 4);
    // Editable, so a frame's own name can be typed beside the four offered targets.
    EXPECT_TRUE(Combo(IDC_URL_TARGET)->isEditable());
    EXPECT_EQ(Selected(IDC_URL_TARGET), u"_blank");
    EXPECT_EQ(Edit(IDC_PAGE_LENGTH)->text(), QStringLiteral("10"));
    EXPECT_EQ(Edit(IDC_MYSQL_PASSWORD)->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(Find<QCheckBox>(&m_page, IDC_NO_WRAP)->isChecked());
    EXPECT_FALSE(Find<QCheckBox>(&m_page, IDC_STATE_SAVE)->isChecked());
    EXPECT_EQ(Edit(IDC_MYSQL_FIELDS)->placeholderText(), QStringLiteral("(Optional)"));
    EXPECT_EQ(Edit(IDC_MYSQL_FILTER)->placeholderText(), QStringLiteral("(Optional)"));
    EXPECT_TRUE(Edit(IDC_MYSQL_SERVER)->placeholderText().isEmpty());
}

TEST_F(GeneralPageTest, CueTextHidesWhileTheEditHasTheFocus) {
    Open();
    // A widget gets the keyboard focus only in the active window, so the page is activated first.
    m_page.activateWindow();
    Edit(IDC_MYSQL_FIELDS)->setFocus();
    // Activation and focus can arrive through later events, so the check is retried while events
    // are handled, before the cue text is looked at.
    QTRY_VERIFY(Edit(IDC_MYSQL_FIELDS)->hasFocus());
    EXPECT_TRUE(Edit(IDC_MYSQL_FIELDS)->placeholderText().isEmpty());
    Edit(IDC_MYSQL_SERVER)->setFocus();
    QTRY_VERIFY(Edit(IDC_MYSQL_SERVER)->hasFocus());
    EXPECT_EQ(Edit(IDC_MYSQL_FIELDS)->placeholderText(), QStringLiteral("(Optional)"));
}

TEST_F(GeneralPageTest, SwitchingSourcesKeepsEachSourcesValues) {
    Open([](CCorvaneExtension& object) {
        object.m_nDataSource = kCsvLocal;
        object.m_strFileName = u"/data/local.csv";
        object.m_strMySqlServer = u"db.example";
    });
    // Typed and never explicitly stored: the separator has to outlast the switches below, during
    // which its edit is hidden.
    Edit(IDC_SEPARATOR)->setText(QStringLiteral(","));
    Pick(IDC_DATA_SOURCE, kCsvOnline);
    Edit(IDC_URL)->setText(QStringLiteral("https://example.com/data.csv"));
    Pick(IDC_DATA_SOURCE, kAjaxJson);
    // Both online sources use one URL edit and one setting, so the address typed for the CSV
    // source is there for AJAX too.
    EXPECT_EQ(Edit(IDC_URL)->text(), QStringLiteral("https://example.com/data.csv"));
    Pick(IDC_DATA_SOURCE, kMySql);
    Pick(IDC_DATA_SOURCE, kCsvOnline);
    Pick(IDC_DATA_SOURCE, kCsvLocal);
    EXPECT_EQ(Edit(IDC_FILENAME)->text(), QStringLiteral("/data/local.csv"));
    EXPECT_EQ(Edit(IDC_SEPARATOR)->text(), QStringLiteral(","));
    EXPECT_EQ(Edit(IDC_MYSQL_SERVER)->text(), QStringLiteral("db.example"));

    // UpdateData takes the controls' values into the settings and OnOK writes the column rows;
    // both are needed before the settings are complete.
    ASSERT_TRUE(m_page.UpdateData(true));
    m_page.OnOK();
    // Only the TableSettings part is assigned, which is all that the page edits; the rest of the
    // extension object stays as it is.
    static_cast<TableSettings&>(m_object) = m_settings;
    EXPECT_EQ(m_object.m_nDataSource, kCsvLocal);
    EXPECT_EQ(m_object.m_strUrl, u"https://example.com/data.csv");
    EXPECT_EQ(m_object.m_strSeparator, u",");
    EXPECT_EQ(m_object.m_strFileName, u"/data/local.csv");
    EXPECT_EQ(m_object.m_strMySqlServer, u"db.example");
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(GeneralPageTest, NonIntegerPageLengthShowsTheMessageOnceAndStillSwitches) {
    Open();
    // Picking a source first takes in the controls, and this text stops that exchange. The switch
    // has to go ahead all the same, with one message and the old page length of 10 kept.
    Edit(IDC_PAGE_LENGTH)->setText(QStringLiteral("12a"));
    Pick(IDC_DATA_SOURCE, kCsvOnline);
    EXPECT_EQ(m_boxes, std::vector<Text>{u"Please enter an integer."});
    EXPECT_EQ(m_settings.m_nDataSource, kCsvOnline);
    EXPECT_TRUE(Shown(IDC_URL));
    EXPECT_FALSE(Shown(IDC_MYSQL_SERVER));
    EXPECT_EQ(m_settings.m_nPageLength, 10);
}

struct StoreCase {
    const char* pageLength;
    const char* urlTarget;
    bool stored;
    // Where the text is refused this is 10, the value the loop puts back before each further case.
    int expectedLength;
};

TEST_F(GeneralPageTest, PageLengthAndUrlTargetAreStoredAsTyped) {
    // The typed -3 is accepted although the spin button stops at 0: its range limits the steps,
    // not the typing.
    const StoreCase cases[] = {
        {"150", "myframe", true, 150},
        {"-3", "_self", true, -3},
        {"12a", "_top", false, 10},
    };
    Open();
    for (const StoreCase& c : cases) {
        m_boxes.clear();
        Edit(IDC_PAGE_LENGTH)->setText(QString::fromUtf8(c.pageLength));
        Combo(IDC_URL_TARGET)->setEditText(QString::fromUtf8(c.urlTarget));
        EXPECT_EQ(m_page.UpdateData(true), c.stored) << c.pageLength;
        EXPECT_EQ(m_settings.m_nPageLength, c.expectedLength) << c.pageLength;
        EXPECT_EQ(m_boxes.size(), c.stored ? 0u : 1u) << c.pageLength;
        // The URL target comes before the page length in the exchange, so it is stored either way.
        EXPECT_EQ(m_settings.m_strUrlTarget, FromUtf8(c.urlTarget)) << c.pageLength;
        // Without this the refused "12a" would find the -3 of the case before it, and the expected
        // 10 would not hold.
        m_settings.m_nPageLength = 10;
    }
}

TEST_F(GeneralPageTest, SpinStepsThePageLengthWithinItsRange) {
    Open();
    auto* spin = Find<CSpinButtonCtrl>(&m_page, IDC_PAGE_LENGTH_SPIN);
    ASSERT_NE(spin, nullptr);
    // Start values outside the expected range, so a GetRange that wrote nothing would fail the
    // checks.
    int lower = -1, upper = -1;
    spin->GetRange(lower, upper);
    EXPECT_EQ(lower, 0);
    EXPECT_EQ(upper, 99);
    spin->Step(1);
    EXPECT_EQ(Edit(IDC_PAGE_LENGTH)->text(), QStringLiteral("11"));
    // At the upper end a further step leaves 99; it neither wraps to 0 nor goes past the range.
    Edit(IDC_PAGE_LENGTH)->setText(QStringLiteral("99"));
    spin->Step(1);
    EXPECT_EQ(Edit(IDC_PAGE_LENGTH)->text(), QStringLiteral("99"));
    Edit(IDC_PAGE_LENGTH)->setText(QStringLiteral("1"));
    // The arrow key pressed in the edit drives the spin button. From 1 the first press gives 0 and
    // the second is held there.
    QTest::keyClick(Edit(IDC_PAGE_LENGTH), Qt::Key_Down);
    QTest::keyClick(Edit(IDC_PAGE_LENGTH), Qt::Key_Down);
    EXPECT_EQ(Edit(IDC_PAGE_LENGTH)->text(), QStringLiteral("0"));
}

TEST_F(GeneralPageTest, CustomSqlTakesTheDialogsTextOnlyOnOk) {
    Open([](CCorvaneExtension& object) { object.m_strCustomSql = u"SELECT 1"; });
    // Cancel comes first: it must leave "SELECT 1" in the settings, which the second dialog is
    // then expected to show. With OK first, the second dialog would open on the changed text.
    for (bool ok : {false, true}) {
        WhenModalShown([ok](QWidget* modal) {
            auto* edit = Find<QPlainTextEdit>(modal, IDC_CUSTOM_SQL);
            EXPECT_EQ(edit->toPlainText(), QStringLiteral("SELECT 1"));
            edit->setPlainText(QStringLiteral("SELECT a\nFROM b"));
            Find<QPushButton>(modal, ok ? IDOK : IDCANCEL)->click();
        });
        Click(IDC_SQL);
        // The edit separates lines by a line feed alone, while the setting holds carriage return
        // and line feed, so the text gains a character for each line break.
        EXPECT_EQ(m_settings.m_strCustomSql, ok ? u"SELECT a\r\nFROM b" : u"SELECT 1") << ok;
    }
}

// ---- browse and the Access table list -----------------------------------------------------

TEST_F(GeneralPageTest, BrowseOffersEachSourcesFilesAndFillsThePath) {
    struct Case {
        int source;
        const char16_t* ext;
        const char16_t* name;
        const char16_t* filter;
        Text chosen;
    };
    // The CSV path need not exist, as no list is read from it. The other two are real files,
    // because choosing them fills the table list at once and an unreadable one would raise a box.
    const Case cases[] = {
        {kCsvLocal, u"csv", u"*.csv", u"CSV (*.csv)|*.csv|All files (*.*)|*.*||", u"/tmp/new.csv"},
        {kAccessLocal, u"mdb", u"*.mdb", u"MS Access Database (*.mdb)|*.mdb|All files (*.*)|*.*||", kNwind},
        {kSpreadsheetLocal, u"xlsx", u"*.xlsx;*.ods", u"Spreadsheet (*.xlsx;*.ods)|*.xlsx;*.ods|All files (*.*)|*.*||",
         kWorkbook},
    };
    for (const Case& c : cases) {
        // A page of its own for each source, on its own settings, so that a path chosen in one
        // case is not there in the next.
        TableSettings settings;
        CGeneralPage page(settings);
        m_object.m_nDataSource = c.source;
        settings = m_object;
        page.CreateAndInit();
        m_fileRequests.clear();
        m_fileAnswer = c.chosen;
        Find<QPushButton>(&page, IDC_BROWSE)->click();
        ASSERT_EQ(m_fileRequests.size(), 1u);
        const FileDialogRequest& request = m_fileRequests[0];
        EXPECT_TRUE(request.open);
        EXPECT_EQ(request.defaultExt, c.ext);
        EXPECT_EQ(request.fileName, c.name);
        EXPECT_EQ(request.filter, c.filter);
        EXPECT_EQ(request.flags, OFN_HIDEREADONLY | OFN_NOVALIDATE);
        EXPECT_EQ(request.owner, &page);
        // The chosen path is stored by the browse itself and shown in the edit, with no OK in
        // between.
        EXPECT_EQ(settings.m_strFileName, c.chosen);
        EXPECT_EQ(page.GetDlgItemText(IDC_FILENAME), c.chosen);
    }
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(GeneralPageTest, BrowseForAnAccessFileListsItsTablesOnly) {
    Open([](CCorvaneExtension& object) {
        object.m_nDataSource = kAccessLocal;
        object.m_strDbTable = u"Shippers";
    });
    // No file is named yet, so there is nothing to list, and the stored table name cannot be
    // preselected before the browse.
    EXPECT_TRUE(TableItems().empty());
    m_fileAnswer = kNwind;
    Click(IDC_BROWSE);
    // Whole lists are compared, so an extra entry, such as a query or a system table, would fail
    // here as much as a missing one.
    EXPECT_EQ(TableItems(), kNwindTables);
    EXPECT_EQ(Selected(IDC_TABLE), u"Shippers");
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(GeneralPageTest, CancelledBrowseChangesNothing) {
    Open([](CCorvaneExtension& object) {
        object.m_nDataSource = kAccessLocal;
        object.m_strFileName = kNwind;
    });
    // A mark to notice a refill by: the stored table name is empty, so filling the list again
    // would go back to item 0.
    Combo(IDC_TABLE)->setCurrentIndex(4);
    // Differs from the stored path on purpose. Cancelling must neither store this text nor put the
    // stored path back over it.
    Edit(IDC_FILENAME)->setText(QStringLiteral("/typed/but/not/stored.mdb"));
    m_fileAnswer.reset();
    Click(IDC_BROWSE);
    EXPECT_EQ(m_settings.m_strFileName, kNwind);
    EXPECT_EQ(Edit(IDC_FILENAME)->text(), QStringLiteral("/typed/but/not/stored.mdb"));
    EXPECT_EQ(Combo(IDC_TABLE)->currentIndex(), 4);
    EXPECT_EQ(TableItems(), kNwindTables);
}

struct PreselectCase {
    const char16_t* stored;
    const char16_t* selected;
};

TEST_F(GeneralPageTest, StoredTableNamePreselectsByWrappingPrefixSearch) {
    // The search ignores case, accepts a prefix, begins at the second item and wraps to the first.
    // So "Order Details" is found last, after the wrap. A name that matches nothing shows the
    // first item, and so does an empty one, though it would be a prefix of "Orders".
    const PreselectCase cases[] = {
        {u"Orders", u"Orders"},
        // From the second item on: "Orders" begins with "order" before the first item is looked at.
        {u"order", u"Orders"},
        {u"Order Details", u"Order Details"},
        {u"CUSTOMERS", u"Customers"},
        {u"ums", u"Umsätze"},
        {u"Missing", u"Order Details"},
        {u"", u"Order Details"},
    };
    for (const PreselectCase& c : cases) {
        TableSettings settings;
        CGeneralPage page(settings);
        OpenOnTable(page, settings, kAccessLocal, kNwind, c.stored);
        auto* tables = Find<QComboBox>(&page, IDC_TABLE);
        EXPECT_EQ(tables->currentText().toStdU16String(), c.selected) << ToUtf8(c.stored);
        // The preselection is not a pick: the stored name stays until the user chooses.
        EXPECT_EQ(settings.m_strDbTable, c.stored);
        // Filling a second time must replace the items; a fill that appended would double the
        // count.
        page.FillTableList();
        EXPECT_EQ(tables->count(), int(kNwindTables.size()));
    }
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(GeneralPageTest, PickingATableStoresItsName) {
    Open([](CCorvaneExtension& object) {
        object.m_nDataSource = kAccessLocal;
        object.m_strFileName = kNwind;
    });
    EXPECT_EQ(m_settings.m_strDbTable, u"");
    // The list is control 5067 of the page, the number its template has always given it.
    ASSERT_EQ(m_page.GetDlgItem(5067), Combo(IDC_TABLE));
    // Item 8 is the name with a letter outside ASCII, so the pick also checks that such a name
    // passes from list to setting unchanged.
    Pick(IDC_TABLE, 8);
    EXPECT_EQ(m_settings.m_strDbTable, u"Umsätze");
    static_cast<TableSettings&>(m_object) = m_settings;
    EXPECT_EQ(m_object.m_strDbTable, u"Umsätze");
}

TEST_F(GeneralPageTest, SwitchingToAccessRefillsFromTheTypedPath) {
    Open([](CCorvaneExtension& object) { object.m_nDataSource = kCsvLocal; });
    // Setting the text does not fill the list. The pick below takes the typed path into the
    // settings and then reads the tables from it.
    Edit(IDC_FILENAME)->setText(QString::fromStdU16String(kNwind));
    EXPECT_TRUE(TableItems().empty());
    Pick(IDC_DATA_SOURCE, kAccessLocal);
    EXPECT_EQ(TableItems(), kNwindTables);
    EXPECT_FALSE(Shown(IDC_SEPARATOR));
    EXPECT_TRUE(Shown(IDC_TABLE));
}

TEST_F(GeneralPageTest, PathsThatNameNoFileGiveAnEmptyListAndNoBox) {
    // No path, a path to nothing, and a folder, which exists but is no file. These count as not
    // chosen yet, unlike a file that is there and cannot be read, which gets a message.
    const Text paths[] = {u"", u"/no/such/file.mdb", FromUtf8(FOLDGRID_TESTDATA "/access")};
    for (const Text& path : paths) {
        TableSettings settings;
        CGeneralPage page(settings);
        OpenOnTable(page, settings, kAccessLocal, path, u"");
        auto* tables = Find<QComboBox>(&page, IDC_TABLE);
        EXPECT_EQ(tables->count(), 0) << ToUtf8(path);
        EXPECT_EQ(tables->currentIndex(), -1) << ToUtf8(path);
    }
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(GeneralPageTest, FileThatIsNoDatabaseGivesOneBoxAndAnEmptyList) {
    TempFolder folder;
    const Text path = MakeFileThatIsNoDatabase(folder);
    Open([](CCorvaneExtension& object) { object.m_nDataSource = kAccessLocal; });
    m_fileAnswer = path;
    Click(IDC_BROWSE);
    EXPECT_EQ(Combo(IDC_TABLE)->count(), 0);
    // Stops the test here if there is no box, as the next check reads the first one.
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_NE(m_boxes[0].find(path), Text::npos) << ToUtf8(m_boxes[0]);
    // The page carries on: the path is in place and the page still stores.
    EXPECT_EQ(m_settings.m_strFileName, path);
    EXPECT_TRUE(m_page.UpdateData(true));
}

TEST_F(GeneralPageTest, SheetOpenedOnAFileThatIsNoDatabaseShowsTheBoxOverItself) {
    TempFolder folder;
    CCorvaneExtension table;
    table.m_nDataSource = kAccessLocal;
    table.m_strFileName = MakeFileThatIsNoDatabase(folder);
    QWidget* shownSheet = nullptr;
    // Taken when the sheet appears, to tell the box raised while the page was being built from the
    // one raised by picking the source again.
    std::size_t boxesBeforeShown = 0;
    WhenModalShown([&](QWidget* sheet) {
        shownSheet = sheet;
        boxesBeforeShown = m_boxes.size();
        auto* page = sheet->findChild<CGeneralPage*>();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(Find<QComboBox>(page, IDC_TABLE)->count(), 0);
        // Picking the source again reports again, over the sheet that is now up.
        PickItem(page, IDC_DATA_SOURCE, kCsvLocal);
        // Leaving the source and coming back reads the file again, so the failure is reported a
        // second time.
        PickItem(page, IDC_DATA_SOURCE, kAccessLocal);
        Press(sheet, "IDCANCEL");
    });
    ::testing::internal::CaptureStderr();
    // The call returns once the handler above has pressed Cancel. Standard error is captured
    // around it, because a line with the program's own prefix there fails the test.
    EXPECT_EQ(RunPropertySheet(table, nullptr), IDCANCEL);
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(printed.find("foldgrid:"), std::string::npos) << printed;
    EXPECT_EQ(boxesBeforeShown, 1u);
    ASSERT_EQ(m_boxes.size(), 2u);
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        // Both boxes must belong to the sheet, the first one too, although it was raised before
        // the sheet was on screen.
        EXPECT_EQ(m_boxOwners[i], shownSheet) << i;
        EXPECT_NE(m_boxes[i].find(table.m_strFileName), Text::npos) << ToUtf8(m_boxes[i]);
    }
}

// ---- the spreadsheet's sheet list ---------------------------------------------------------

TEST_F(GeneralPageTest, BrowseForASpreadsheetListsItsSheetsAndShowsTheFirst) {
    Open([](CCorvaneExtension& object) { object.m_nDataSource = kSpreadsheetLocal; });
    EXPECT_TRUE(TableItems().empty());
    m_fileAnswer = kWorkbook;
    Click(IDC_BROWSE);
    EXPECT_EQ(TableItems(), kWorkbookSheets);
    EXPECT_EQ(Selected(IDC_TABLE), u"Data");
    // Shown, not picked: an empty name publishes the first sheet too.
    EXPECT_EQ(m_settings.m_strDbTable, u"");
    EXPECT_TRUE(m_boxes.empty());
}

// Sheets are matched by the whole name with its case, unlike the tables of a database. "Zweites"
// would match as a prefix there; here it leaves the list without a selection and gives one box,
// with both sheets still offered.
TEST_F(GeneralPageTest, StoredSheetNamePreselectsOnlyTheSheetOfThatName) {
    struct Case {
        const char16_t* stored;
        const char16_t* selected;
        bool box;
    };
    // Publishing reads the sheet of exactly the stored name: a list that showed another
    // would show what the table does not publish.
    const Case cases[] = {
        {u"Zweites Blatt", u"Zweites Blatt", false},
        {u"", u"Data", false},
        {u"zweites blatt", u"", true},
        {u"Zweites", u"", true},
    };
    for (const Case& c : cases) {
        m_boxes.clear();
        TableSettings settings;
        CGeneralPage page(settings);
        OpenOnTable(page, settings, kSpreadsheetLocal, kWorkbook, c.stored);
        auto* sheets = Find<QComboBox>(&page, IDC_TABLE);
        EXPECT_EQ(sheets->count(), 2) << ToUtf8(c.stored);
        EXPECT_EQ(sheets->currentText().toStdU16String(), c.selected) << ToUtf8(c.stored);
        // A name that matches no sheet is kept as well; only a pick by the user replaces it.
        EXPECT_EQ(settings.m_strDbTable, c.stored);
        ASSERT_EQ(m_boxes.size(), c.box ? 1u : 0u) << ToUtf8(c.stored);
        if (c.box) {
            EXPECT_EQ(m_boxes[0], u"The spreadsheet file \"" + kWorkbook + u"\" has no sheet \"" + c.stored +
                                      u"\"; the table shows no rows until you pick one of its sheets.");
        }
    }
}

TEST_F(GeneralPageTest, FileThatIsNoSpreadsheetGivesTheReadersLineInOneBox) {
    TempFolder folder;
    // The file bears an Access name, but the message speaks of the missing ZIP archive: it is the
    // content that is judged.
    const Text path = MakeFileThatIsNoDatabase(folder);
    Open([](CCorvaneExtension& object) { object.m_nDataSource = kSpreadsheetLocal; });
    m_fileAnswer = path;
    Click(IDC_BROWSE);
    EXPECT_EQ(Combo(IDC_TABLE)->count(), 0);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0], u"The spreadsheet file \"" + path + u"\" is not a spreadsheet file: it holds no ZIP archive.");
    EXPECT_EQ(m_settings.m_strFileName, path);
    EXPECT_TRUE(m_page.UpdateData(true));
    // A path that names no file lists nothing and says nothing, as for a database.
    m_fileAnswer = u"/no/such/book.xlsx";
    Click(IDC_BROWSE);
    EXPECT_EQ(Combo(IDC_TABLE)->count(), 0);
    // The boxes were not cleared, so the count of 1 is still the first file's message and the
    // second browse added none.
    EXPECT_EQ(m_boxes.size(), 1u);
}

TEST_F(GeneralPageTest, SwitchingBetweenTheFileSourcesRelabelsAndRefillsTheList) {
    Open([](CCorvaneExtension& object) { object.m_nDataSource = kCsvLocal; });
    Edit(IDC_FILENAME)->setText(QString::fromStdU16String(kWorkbook));
    Pick(IDC_DATA_SOURCE, kSpreadsheetLocal);
    EXPECT_EQ(TableItems(), kWorkbookSheets);
    EXPECT_EQ(m_page.GetDlgItemText(IDC_TABLE_LABEL), u"Sheet:");
    EXPECT_TRUE(m_boxes.empty());
    // The database's path is typed while the spreadsheet source is still chosen. The typing must
    // not refill the list, and the pick must take path and source together, or the spreadsheet
    // reader would get a database and raise a box.
    Edit(IDC_FILENAME)->setText(QString::fromStdU16String(kNwind));
    Pick(IDC_DATA_SOURCE, kAccessLocal);
    EXPECT_EQ(TableItems(), kNwindTables);
    EXPECT_EQ(m_page.GetDlgItemText(IDC_TABLE_LABEL), u"Table:");
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(GeneralPageTest, SheetStoresThePickedSheetOnOkAndNothingOnCancel) {
    for (bool ok : {false, true}) {
        CCorvaneExtension table;
        WhenModalShown([ok](QWidget* sheet) {
            auto* page = sheet->findChild<CGeneralPage*>();
            ASSERT_NE(page, nullptr);
            Find<QLineEdit>(page, IDC_FILENAME)->setText(QString::fromStdU16String(kWorkbook));
            // The order follows what fills the list: the path has to be there before the source is
            // picked, and the source before a sheet can be.
            PickItem(page, IDC_DATA_SOURCE, kSpreadsheetLocal);
            PickItem(page, IDC_TABLE, 1);
            Press(sheet, ok ? "IDOK" : "IDCANCEL");
        });
        EXPECT_EQ(RunPropertySheet(table, nullptr), ok ? IDOK : IDCANCEL);
        // A new table gives the expected values after Cancel, so the check does not depend on
        // which source is the default.
        const CCorvaneExtension fresh;
        EXPECT_EQ(table.m_nDataSource, ok ? kSpreadsheetLocal : fresh.m_nDataSource) << ok;
        EXPECT_EQ(table.m_strFileName, ok ? kWorkbook : u"") << ok;
        EXPECT_EQ(table.m_strDbTable, ok ? u"Zweites Blatt" : u"") << ok;
    }
    EXPECT_TRUE(m_boxes.empty());
}

// ---- column list -----------------------------------------------------------------------

TEST_F(GeneralPageTest, ColumnListShowsTheDefinitionsInSevenColumns) {
    // The added definitions come after the three columns a new table starts with, so they are rows
    // 3 and 4. "Price" ends at its priority and gets an empty filter cell; "State" has an empty
    // priority between two bars, which must not shift "list" out of the filter column.
    Open([](CCorvaneExtension& object) {
        object.m_arrColumns.push_back(u"Price|num|false|true|false|2");
        object.m_arrColumns.push_back(u"State|string|true|true|true||list");
    });
    QTreeWidget* list = List();
    ASSERT_EQ(list->columnCount(), 7);
    const char* headers[] = {"Title", "Type", "Orderable", "Searchable", "Visible", "Priority", "Filter"};
    for (int col = 0; col < 7; ++col) {
        EXPECT_EQ(list->headerItem()->text(col), QString::fromUtf8(headers[col]));
        // No column may be narrower than its heading needs.
        EXPECT_GE(list->columnWidth(col), list->header()->sectionSizeHint(col)) << col;
    }
    EXPECT_EQ(list->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(RowTitles(), (TextList{u"Column1", u"Column2", u"Column3", u"Price", u"State"}));
    EXPECT_EQ(Row(0), (ColumnCells{u"Column1", u"auto", u"true", u"true", u"true", u"", u""}));
    EXPECT_EQ(Row(3), (ColumnCells{u"Price", u"num", u"false", u"true", u"false", u"2", u""}));
    EXPECT_EQ(Row(4), (ColumnCells{u"State", u"string", u"true", u"true", u"true", u"", u"list"}));
    EXPECT_EQ(SelectedRow(list), -1);
}

TEST_F(GeneralPageTest, OkWritesEveryRowWithSixFields) {
    Open();
    m_page.OnOK();
    // An empty priority still gets its bar, so "Column1|auto|true|true|true|" has six fields, the
    // last one empty. An empty filter adds no seventh.
    EXPECT_EQ(m_settings.m_arrColumns, (TextList{u"Column1|auto|true|true|true|", u"Column2|auto|true|true|true|",
                                                u"Column3|auto|true|true|true|"}));
    for (int i = 0; i < 3; ++i) {
        // Selected anew each time, since deleting a row leaves none selected.
        SelectRow(0);
        Click(IDC_COLUMN_DELETE);
    }
    m_page.OnOK();
    // With the rows gone the stored list is empty; the default columns do not come back.
    EXPECT_TRUE(m_settings.m_arrColumns.empty());
}

TEST_F(GeneralPageTest, AddAppendsTheDialogsValuesAndKeepsTheSelection) {
    Open();
    SelectRow(1);
    // OK with nothing changed still adds a row, made of the dialog's starting values: an empty
    // title, type auto and the three flags on.
    AnswerEditField([](QWidget*) {}, true);
    Click(IDC_COLUMN_ADD);
    AnswerEditField(
        [](QWidget* modal) {
            Find<QLineEdit>(modal, IDC_FIELD_TITLE)->setText(QStringLiteral("Amount"));
            Find<QComboBox>(modal, IDC_FIELD_TYPE)->setCurrentIndex(3);
            // The box starts checked, so one click turns the flag off.
            Find<QCheckBox>(modal, IDC_FIELD_SEARCHABLE)->click();
            Find<QLineEdit>(modal, IDC_FIELD_PRIORITY)->setText(QStringLiteral("1"));
        },
        true);
    Click(IDC_COLUMN_ADD);
    AnswerEditField([](QWidget* modal) { Find<QLineEdit>(modal, IDC_FIELD_TITLE)->setText(QStringLiteral("No")); },
                    false);
    Click(IDC_COLUMN_ADD);
    // The three columns of a new table and two accepted dialogs; the cancelled third adds nothing.
    ASSERT_EQ(List()->topLevelItemCount(), 5);
    EXPECT_EQ(Row(3), (ColumnCells{u"", u"auto", u"true", u"true", u"true", u""}));
    EXPECT_EQ(Row(4), (ColumnCells{u"Amount", u"num-fmt", u"true", u"false", u"true", u"1"}));
    EXPECT_EQ(SelectedRow(List()), 1);
}

TEST_F(GeneralPageTest, EditShowsTheRowAndRewritesItOnlyOnOk) {
    // "Date" and "True" differ in case from the words the page knows. The dialog therefore shows
    // the first type and an unchecked Orderable box, while the row keeps its own spelling.
    Open([](CCorvaneExtension& object) { object.m_arrColumns = {u"When|Date|True|true|false|7"}; });
    SelectRow(0);
    EditFieldValues shown;
    auto capture = [&shown](QWidget* modal) {
        shown.m_strTitle = Find<QLineEdit>(modal, IDC_FIELD_TITLE)->text().toStdU16String();
        shown.m_nType = Find<QComboBox>(modal, IDC_FIELD_TYPE)->currentIndex();
        shown.m_bOrderable = Find<QCheckBox>(modal, IDC_FIELD_ORDERABLE)->isChecked();
        shown.m_bSearchable = Find<QCheckBox>(modal, IDC_FIELD_SEARCHABLE)->isChecked();
        shown.m_bVisible = Find<QCheckBox>(modal, IDC_FIELD_VISIBLE)->isChecked();
        shown.m_strPriority = Find<QLineEdit>(modal, IDC_FIELD_PRIORITY)->text().toStdU16String();
    };
    // Cancelled, so the row must still read "Date" and "True" afterwards, although the dialog
    // could not show either.
    AnswerEditField(capture, false);
    Click(IDC_COLUMN_EDIT);
    EXPECT_EQ(shown.m_strTitle, u"When");
    EXPECT_EQ(shown.m_nType, 0);
    EXPECT_EQ(shown.m_bOrderable, 0);
    EXPECT_EQ(shown.m_bSearchable, 1);
    EXPECT_EQ(shown.m_bVisible, 0);
    EXPECT_EQ(shown.m_strPriority, u"7");
    EXPECT_EQ(Row(0), (ColumnCells{u"When", u"Date", u"True", u"true", u"false", u"7"}));

    // A double click edits too; OK writes what the dialog can show.
    AnswerEditField(capture, true);
    emit List()->doubleClicked(List()->model()->index(0, 0));
    // OK writes the row from the controls, so the unknown "Date" becomes auto and "True" becomes
    // false, even though nothing was changed in the dialog.
    EXPECT_EQ(Row(0), (ColumnCells{u"When", u"auto", u"false", u"true", u"false", u"7"}));
}

// The filter is edited in the dialog like the other fields, survives an edit of another
// field and the move of its row, and a column whose filter is a search field is stored as
// one that never had the field.
TEST_F(GeneralPageTest, TheFilterKindSurvivesEditingAndIsStoredOnlyWhenItIsNoSearchField) {
    Open([](CCorvaneExtension& object) {
        object.m_arrColumns = {u"Amount|num-fmt|true|true|true|1|range", u"State|string|true|true|true|2|list",
                               u"Later|num|true|true|true|3|slider"};
    });
    int shownFilter = -1;
    SelectRow(0);
    AnswerEditField(
        [&](QWidget* modal) {
            auto* filters = Find<QComboBox>(modal, IDC_FIELD_FILTER);
            ASSERT_EQ(filters->count(), 3);
            EXPECT_EQ(filters->itemText(0), QStringLiteral("text"));
            EXPECT_EQ(filters->itemText(2), QStringLiteral("range"));
            shownFilter = filters->currentIndex();
            Find<QLineEdit>(modal, IDC_FIELD_TITLE)->setText(QStringLiteral("Total"));
        },
        true);
    Click(IDC_COLUMN_EDIT);
    EXPECT_EQ(shownFilter, 2);
    SelectRow(1);
    // Item 0 is the search field. Its column is then stored with six fields, as
    // "State|string|true|true|true|2", with no bar after the priority.
    AnswerEditField([](QWidget* modal) { Find<QComboBox>(modal, IDC_FIELD_FILTER)->setCurrentIndex(0); }, true);
    Click(IDC_COLUMN_EDIT);
    SelectRow(2);
    // Moves "Later" from row 2 to row 1 and "State" down to row 2. The unknown "slider" has to
    // move along as plain text.
    Click(IDC_COLUMN_UP);
    m_page.OnOK();
    // A filter this build does not know stays as it is until the dialog writes the column.
    EXPECT_EQ(m_settings.m_arrColumns, (TextList{u"Total|num-fmt|true|true|true|1|range",
                                                u"Later|num|true|true|true|3|slider", u"State|string|true|true|true|2"}));
    SelectRow(1);
    // Nothing is changed, yet OK drops "slider": the dialog has no such item, so what it writes
    // back is the search field, which is stored as no field.
    AnswerEditField([](QWidget*) {}, true);
    Click(IDC_COLUMN_EDIT);
    m_page.OnOK();
    EXPECT_EQ(m_settings.m_arrColumns[1], u"Later|num|true|true|true|3");
}

TEST_F(GeneralPageTest, ButtonsWithoutASelectionDoNothing) {
    Open();
    // Clears the selection and not necessarily the current item, so the buttons must go by what is
    // selected.
    List()->clearSelection();
    // Add is left out because it needs no selected row.
    for (int id : {IDC_COLUMN_EDIT, IDC_COLUMN_DELETE, IDC_COLUMN_UP, IDC_COLUMN_DOWN}) {
        Click(id);
        EXPECT_EQ(RowTitles(), (TextList{u"Column1", u"Column2", u"Column3"})) << id;
    }
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

struct MoveCase {
    const char* name;
    int select;
    std::vector<int> buttons;
    TextList titles;
    // The selected row after the last click, or -1 for none.
    int selectedAfter;
};

TEST_F(GeneralPageTest, MovesAndDeleteLeaveTheSelectionAsTheListDoes) {
    // Up keeps the moved row selected, so it can be repeated: C goes from row 2 to 1 and then to
    // 0. Down leaves nothing selected, so the second click finds no row and B moves once only. A
    // move past either end changes neither the rows nor the selection.
    const MoveCase cases[] = {
        {"delete", 1, {IDC_COLUMN_DELETE}, {u"A", u"C", u"D"}, -1},
        {"up", 2, {IDC_COLUMN_UP}, {u"A", u"C", u"B", u"D"}, 1},
        {"up twice", 2, {IDC_COLUMN_UP, IDC_COLUMN_UP}, {u"C", u"A", u"B", u"D"}, 0},
        {"up on first", 0, {IDC_COLUMN_UP}, {u"A", u"B", u"C", u"D"}, 0},
        {"down", 1, {IDC_COLUMN_DOWN}, {u"A", u"C", u"B", u"D"}, -1},
        {"down twice moves once", 1, {IDC_COLUMN_DOWN, IDC_COLUMN_DOWN}, {u"A", u"C", u"B", u"D"}, -1},
        {"down on last", 3, {IDC_COLUMN_DOWN}, {u"A", u"B", u"C", u"D"}, 3},
    };
    for (const MoveCase& c : cases) {
        TableSettings settings;
        CGeneralPage page(settings);
        // Short definitions on purpose: fields that are not there must come back empty, not as
        // defaults.
        m_object.m_arrColumns = {u"A|num", u"B|date", u"C|string", u"D"};
        settings = m_object;
        page.CreateAndInit();
        auto* list = Find<QTreeWidget>(&page, IDC_COLUMNS);
        list->setCurrentItem(list->topLevelItem(c.select));
        for (int id : c.buttons) Find<QPushButton>(&page, id)->click();
        TextList titles;
        for (int row = 0; row < list->topLevelItemCount(); ++row) titles.push_back(RowCells(list, row)[0]);
        EXPECT_EQ(titles, c.titles) << c.name;
        EXPECT_EQ(SelectedRow(list), c.selectedAfter) << c.name;
        // Rows move whole.
        page.OnOK();
        for (const Text& def : settings.m_arrColumns) {
            if (def.starts_with(u"C|")) {
                // Title and type, then four empty fields, six in all. A move that carried only the
                // title would leave another row's type beside C.
                EXPECT_EQ(def, u"C|string||||") << c.name;
            }
        }
    }
}

TEST_F(GeneralPageTest, BarInATitleSplitsTheStoredDefinition) {
    Open([](CCorvaneExtension& object) { object.m_arrColumns.clear(); });
    AnswerEditField([](QWidget* modal) { Find<QLineEdit>(modal, IDC_FIELD_TITLE)->setText(QStringLiteral("A|B")); },
                    true);
    Click(IDC_COLUMN_ADD);
    m_page.OnOK();
    // The bar is stored as typed, so the definition has seven fields where six were meant. Reading
    // it back makes "A" the title and "B" the type, and each later value moves one field on.
    ASSERT_EQ(m_settings.m_arrColumns, TextList{u"A|B|auto|true|true|true|"});
    const ColumnCells readBack = CellsOf(ColumnDefinition::Parse(m_settings.m_arrColumns[0]));
    EXPECT_EQ(readBack[0], u"A");
    EXPECT_EQ(readBack[1], u"B");
}

// ---- in the property sheet --------------------------------------------------------------

TEST_F(GeneralPageTest, HelpOpensTheDocumentAndPassesTheNotificationOn) {
    std::vector<Text> opened;
    // The help document is looked for beside the module, under the module's name with the
    // extension pdf, so this path decides the one expected below.
    OverrideModuleFilePath(u"/opt/editor/Foldgrid.ucrv");
    DocumentOpener previous = SetDocumentOpener([&](const Text& path) { opened.push_back(path); });
    Open();
    LRESULT result = -1;
    NMHDR help;
    help.code = PSN_HELP;
    // The page reports the notification as handled, and it has to set the result to 0 itself, as
    // it starts at -1.
    EXPECT_TRUE(m_page.OnNotify(0, reinterpret_cast<LPARAM>(&help), &result));
    EXPECT_EQ(result, 0);
    NMHDR other;
    other.code = PSN_SETACTIVE;
    m_page.OnNotify(0, reinterpret_cast<LPARAM>(&other), &result);
    // Without a notification structure there is nothing to read, and the page must answer that it
    // handled nothing.
    EXPECT_FALSE(m_page.OnNotify(0, 0, &result));
    // One entry for three calls: only the help request opened the document.
    EXPECT_EQ(opened, std::vector<Text>{u"/opt/editor/Foldgrid.pdf"});
    // The opener and the module path are not part of the fixture, so they are put back here and
    // would otherwise reach later tests.
    SetDocumentOpener(std::move(previous));
    OverrideModuleFilePath({});
}

TEST_F(GeneralPageTest, SheetOpensOnThisPageAndCopiesItBackOnlyOnOk) {
    for (bool ok : {false, true}) {
        CCorvaneExtension table;
        // A setting this test does not touch on the page; it has to come through both OK and
        // Cancel unchanged.
        table.m_strExtraOptions = u"keep: 1";
        WhenModalShown([ok](QWidget* sheet) {
            auto* page = sheet->findChild<CGeneralPage*>();
            ASSERT_NE(page, nullptr);
            EXPECT_TRUE(page->isVisible());
            EXPECT_EQ(page->GetTitle(), u"General");
            EXPECT_TRUE(page->m_psp.dwFlags & PSP_HASHELP);
            PickItem(page, IDC_DATA_SOURCE, kAjaxJson);
            Find<QLineEdit>(page, IDC_URL)->setText(QStringLiteral("https://example.com/rows.json"));
            // Off in a new table, so one click turns it on; after Cancel the table must still hold
            // 0.
            Find<QCheckBox>(page, IDC_BUTTON_PDF)->click();
            auto* list = Find<QTreeWidget>(page, IDC_COLUMNS);
            list->setCurrentItem(list->topLevelItem(0));
            Find<QPushButton>(page, IDC_COLUMN_DELETE)->click();
            Press(sheet, ok ? "IDOK" : "IDCANCEL");
        });
        EXPECT_EQ(RunPropertySheet(table, nullptr), ok ? IDOK : IDCANCEL);
        const CCorvaneExtension fresh;
        EXPECT_EQ(table.m_nDataSource, ok ? kAjaxJson : fresh.m_nDataSource) << ok;
        EXPECT_EQ(table.m_strUrl, ok ? u"https://example.com/rows.json" : u"") << ok;
        EXPECT_EQ(table.m_bButtonPdf, ok ? 1 : 0) << ok;
        // After OK the two remaining rows are written out in the page's own form; after Cancel the
        // columns must equal a new table's, the deleted one included.
        const TextList edited = {u"Column2|auto|true|true|true|", u"Column3|auto|true|true|true|"};
        EXPECT_EQ(table.m_arrColumns, ok ? edited : fresh.m_arrColumns) << ok;
        EXPECT_EQ(table.m_strExtraOptions, u"keep: 1");
    }
}

}  // namespace
