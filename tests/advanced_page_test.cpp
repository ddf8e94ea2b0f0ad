// The Advanced page driven in the property sheet as a designer drives it: its settings,
// and the button that reads the columns from the General page's data source into the
// General page's column list.
#include "dialogs/advanced_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <fstream>

#include "core/stored_values.h"
#include "dialogs/column_list.h"
#include "dialogs/general_page.h"
#include "dialogs/property_sheet.h"
#include "platform/message_box.h"
#include "platform/ui/message_box_window.h"
#include "platform/int_text.h"
#include "resources/advanced_page_template.h"
#include "resources/edit_field_template.h"
#include "resources/general_page_template.h"
#include "support/dialog_items.h"
#include "support/modal.h"
#include "support/sheet_tabs.h"
#include "support/table_snapshot.h"
#include "support/temp_folder.h"

namespace {

const Text kNwind = FromUtf8(FOLDGRID_TESTDATA "/access/nwind.mdb");
// The columns a new CCorvaneExtension starts with; some tests below expect them without having set
// them. Each entry is the stored form of a column, its parts divided by bars: first the title,
// then the type.
const TextList kDefaultRows = {u"Column1|auto|true|true|true|", u"Column2|auto|true|true|true|",
                               u"Column3|auto|true|true|true|"};

// Changes the choice only in the open sheet, not in m_table, and leaves the General page in front.
// A caller that wants the Advanced page has to show it again.
void PickSource(QWidget* sheet, int source) {
    ShowPage(sheet, "General");
    PickItem(sheet->findChild<CGeneralPage*>(), IDC_DATA_SOURCE, source);
}

QPushButton* ReadButton(QWidget* sheet) {
    return Find<QPushButton>(sheet->findChild<CAdvancedPage*>(), IDC_READ_COLUMNS);
}

// When the click returns, the columns have been read and any box has been answered, because the
// fixture answers boxes at once. Callers can look at the list right afterwards.
void PressReadColumns(QWidget* sheet) {
    ShowPage(sheet, "Advanced");
    ReadButton(sheet)->click();
}

// The General page's list as the designer sees it.
TextList ListedColumns(QWidget* sheet) {
    // Leaves the General page in front, like PickSource.
    ShowPage(sheet, "General");
    return ReadColumnList(Find<QTreeWidget>(sheet->findChild<CGeneralPage*>(), IDC_COLUMNS));
}

// Drops everything but the titles, for tests in which the types and flags of the columns do not
// matter.
TextList Titles(const TextList& columns) {
    TextList titles;
    for (const Text& column : columns) titles.push_back(ColumnDefinition::Parse(column).Title());
    return titles;
}

// Runs the whole property sheet on m_table for each test. RunSheet performs the test's steps in
// the open sheet and presses the closing button, while message boxes are recorded and answered
// with m_answer instead of waiting for a user. After the sheet has closed, a test compares
// m_table, which OK changes and Cancel does not, with what it expects.
class AdvancedPage : public ::testing::Test {
protected:
    void SetUp() override {
        InstallWindowMessageBox();
        // The answer is read from m_answer at the moment a box is asked for, so a test can change
        // it between two sheets.
        m_previousSeam = SetMessageBoxSeam([this](const MessageBoxRequest& request) {
            m_boxes.push_back(request);
            return m_answer;
        });
    }
    // The installed lambda holds a pointer to this fixture and must not outlive it.
    void TearDown() override { SetMessageBoxSeam(m_previousSeam); }

    Text WriteCsv(const std::string& content) {
        const auto path = m_folder.path() / "orders.csv";
        // Binary mode keeps "\n" and "\r\n" exactly as the test wrote them. The temporary stream
        // closes at the end of the statement, so the content is on disk before the path is
        // returned. A second call overwrites the same file.
        std::ofstream(path, std::ios::binary) << content;
        return FromUtf8(path.string());
    }

    // Opens the sheet on m_table, runs steps on it and closes it with the button named.
    int RunSheet(const std::function<void(QWidget*)>& steps, const char* close) {
        // Has to be arranged before RunPropertySheet, which does not return until the sheet is
        // closed. A failed ASSERT inside the steps leaves only that lambda, so the closing button
        // is still pressed and the test cannot hang.
        WhenModalShown([&](QWidget* sheet) {
            steps(sheet);
            Press(sheet, close);
        });
        return RunPropertySheet(m_table, nullptr);
    }

    CCorvaneExtension m_table;
    TempFolder m_folder;
    // Collects across all sheets of one test; a test that loops over cases and counts boxes per
    // case must clear it itself.
    std::vector<MessageBoxRequest> m_boxes;
    int m_answer = IDYES;
    MessageBoxSeam m_previousSeam;
};

// Four columns that call for different types: plain integers, words, ISO dates, and amounts with a
// currency sign and a thousands separator.
const std::string kOrders =
    "Order;Customer;Shipped;Freight\n"
    "10248;Vins et alcools;1996-07-16;$32.38\n"
    "10249;Toms Spezialitaten;1996-07-10;$1,011.61\n";

// ---- the settings ------------------------------------------------------------------------

TEST_F(AdvancedPage, EachControlShowsItsSettingAndStoresOnlyOnOk) {
    // Cancel goes first. The fixed header and its offset are not reset below, so the OK round
    // relies on the cancelled round having left them at their defaults; otherwise the click would
    // turn the header off.
    for (const char* close : {"IDCANCEL", "IDOK"}) {
        m_table.m_nDataSource = kCsvLocal;
        m_table.m_bCellsAsText = 0;
        m_table.m_bHeaderRow = 1;
        m_table.m_bQuotedFields = 0;
        m_table.m_nLargeTables = kLargeTablesAlwaysRows;
        m_table.m_bColumnFilters = 0;
        m_table.m_arrColumns = kDefaultRows;
        // Starts from a fresh table and sets only what should differ. The header row is not
        // listed, because the click clears it and off is its default. The filter place is listed
        // although the test never picks one: ticking the filters proposes it.
        CCorvaneExtension expected;
        expected.m_nDataSource = kCsvLocal;
        expected.m_arrColumns = kDefaultRows;
        expected.m_bQuotedFields = 1;
        expected.m_bCellsAsText = 1;
        expected.m_nLargeTables = kLargeTablesAlwaysData;
        expected.m_bColumnFilters = 1;
        expected.m_nColumnFilterPlace = kColumnFilterPlaceHeader;
        expected.m_bFixedHeader = 1;
        expected.m_nFixedHeaderOffset = 56;
        expected.StoreBreakpointData();
        // Taken before the sheet opens, since this is the state that Cancel has to leave
        // untouched.
        const TableSnapshot before = Snapshot(m_table);

        const int result = RunSheet(
            [](QWidget* sheet) {
                ShowPage(sheet, "Advanced");
                auto* page = sheet->findChild<CAdvancedPage*>();
                ASSERT_NE(page, nullptr);
                EXPECT_EQ(page->GetTitle(), u"Advanced");
                EXPECT_TRUE(page->m_psp.dwFlags & PSP_HASHELP);
                auto* largeTables = Find<QComboBox>(page, IDC_LARGE_TABLES);
                ASSERT_EQ(largeTables->count(), 3);
                EXPECT_EQ(largeTables->itemText(0), QStringLiteral("Automatic"));
                EXPECT_EQ(largeTables->itemText(1), QStringLiteral("Always rows in the page"));
                EXPECT_EQ(largeTables->itemText(2), QStringLiteral("Always data"));
                // The list index is compared with the setting itself, so the order of the items
                // must keep step with the kLargeTables constants.
                EXPECT_EQ(largeTables->currentIndex(), kLargeTablesAlwaysRows);
                EXPECT_TRUE(Find<QCheckBox>(page, IDC_HEADER_ROW)->isChecked());
                // Each click reverses a box: the header row goes off, and the other four go on.
                for (int id : {IDC_HEADER_ROW, IDC_QUOTED_FIELDS, IDC_CELLS_AS_TEXT, IDC_COLUMN_FILTERS, IDC_FIXED_HEADER})
                    Find<QCheckBox>(page, id)->click();
                largeTables->setCurrentIndex(kLargeTablesAlwaysData);
                Find<QLineEdit>(page, IDC_FIXED_HEADER_OFFSET)->setText(QStringLiteral("56"));
            },
            close);
        const bool ok = close == std::string("IDOK");
        EXPECT_EQ(result, ok ? IDOK : IDCANCEL);
        // Whole snapshots are compared, so a change to a setting that the test does not touch
        // would fail here too.
        EXPECT_EQ(Snapshot(m_table), ok ? Snapshot(expected) : before) << close;
    }
}

// Ticking the filters proposes them under the titles; a table that had them keeps its place,
// and what depends on a box can be chosen only while it is ticked.
TEST_F(AdvancedPage, FiltersTurnedOnAreProposedUnderTheTitles) {
    // A table without filters that has them ticked moves from the footer to the header; one that
    // already has them keeps the footer, whether the box is left alone or unticked.
    const struct {
        int filters, place;
        bool click;
        int placeAfter;
    } cases[] = {
        {0, kColumnFilterPlaceFooter, true, kColumnFilterPlaceHeader},
        {1, kColumnFilterPlaceFooter, false, kColumnFilterPlaceFooter},
        // Off again: the place stays as it was proposed, for when they come back.
        {1, kColumnFilterPlaceFooter, true, kColumnFilterPlaceFooter},
    };
    for (const auto& c : cases) {
        m_table.m_bColumnFilters = c.filters;
        m_table.m_nColumnFilterPlace = c.place;
        m_table.m_bFixedHeader = 0;
        RunSheet(
            [&](QWidget* sheet) {
                ShowPage(sheet, "Advanced");
                auto* page = sheet->findChild<CAdvancedPage*>();
                auto* place = Find<QComboBox>(page, IDC_COLUMN_FILTER_PLACE);
                ASSERT_EQ(place->count(), 2);
                EXPECT_EQ(place->itemText(0), QStringLiteral("In the footer"));
                EXPECT_EQ(place->itemText(1), QStringLiteral("Under the titles"));
                EXPECT_EQ(place->isEnabled(), c.filters == 1);
                EXPECT_FALSE(Find<QLineEdit>(page, IDC_FIXED_HEADER_OFFSET)->isEnabled());
                if (c.click) Find<QCheckBox>(page, IDC_COLUMN_FILTERS)->click();
                // The comparison works as an exclusive or: the box ends up ticked if it was on and
                // left alone, or off and clicked. With filters 1 and a click it gives false, so
                // the place is disabled.
                EXPECT_EQ(place->isEnabled(), (c.filters == 1) != c.click);
                // The box starts off in every round, so this one click must both tick it and
                // enable the offset.
                Find<QCheckBox>(page, IDC_FIXED_HEADER)->click();
                EXPECT_TRUE(Find<QLineEdit>(page, IDC_FIXED_HEADER_OFFSET)->isEnabled());
            },
            "IDOK");
        EXPECT_EQ(m_table.m_nColumnFilterPlace, c.placeAfter) << c.filters << c.click;
        EXPECT_EQ(m_table.m_bColumnFilters, (c.filters == 1) != c.click);
        EXPECT_EQ(m_table.m_bFixedHeader, 1);
    }
}

// ---- the button ---------------------------------------------------------------------------

// The button reads local data; only a local CSV file's cells are markup that may be text.
TEST_F(AdvancedPage, TheButtonAndTheTextBoxFollowTheSourcePickedOnTheGeneralPage) {
    m_table.m_nDataSource = kCsvLocal;
    RunSheet(
        [](QWidget* sheet) {
            // The two flags vary separately: an Access table can be read, but its cells are not
            // markup. The first source comes back at the end to show that controls once disabled
            // are enabled again.
            const struct {
                int source;
                bool readable;
                bool markup;
            } cases[] = {{kCsvLocal, true, true},    {kCsvOnline, false, false}, {kMySql, false, false},
                         {kAccessLocal, true, false}, {kAjaxJson, false, false},  {kCsvLocal, true, true}};
            for (const auto& c : cases) {
                // The choice is not stored in m_table yet, so the Advanced page has to follow what
                // the General page holds at this moment.
                PickSource(sheet, c.source);
                ShowPage(sheet, "Advanced");
                EXPECT_EQ(ReadButton(sheet)->isEnabled(), c.readable) << c.source;
                auto* text = Find<QCheckBox>(sheet->findChild<CAdvancedPage*>(), IDC_CELLS_AS_TEXT);
                EXPECT_EQ(text->isEnabled(), c.markup) << c.source;
            }
        },
        "IDCANCEL");
    // Switching sources and pages must not raise a box by itself.
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(AdvancedPage, AHeaderLineGivesTheTitlesAndTheListShowsThemAtOnce) {
    m_table.m_nDataSource = kCsvLocal;
    m_table.m_strFileName = WriteCsv(kOrders);
    // The expected type follows from both data lines: "10248" is a plain number, "1996-07-16" a
    // date, and "$1,011.61" a number with formatting, while names stay strings.
    const TextList read = {u"Order|num|true|true|true|", u"Customer|string|true|true|true|",
                           u"Shipped|date|true|true|true|", u"Freight|num-fmt|true|true|true|"};
    const int result = RunSheet(
        [&](QWidget* sheet) {
            ShowPage(sheet, "Advanced");
            // Ticked just now: the button reads the box as it is.
            Find<QCheckBox>(sheet->findChild<CAdvancedPage*>(), IDC_HEADER_ROW)->click();
            ReadButton(sheet)->click();
            // Checked while the sheet is still open: the new columns must reach the other page's
            // list without waiting for OK.
            EXPECT_EQ(ListedColumns(sheet), read);
        },
        "IDOK");
    EXPECT_EQ(result, IDOK);
    ASSERT_EQ(m_boxes.size(), 1u);
    // The 3 are the default columns, since this test sets none, and the 4 come from the header
    // line.
    EXPECT_EQ(m_boxes[0].text, u"Replace the 3 columns with 4 columns read from the data?");
    // The mask leaves only the button set, so the icon may change without failing the test.
    EXPECT_EQ(m_boxes[0].type & MB_TYPEMASK, MB_YESNO);
    EXPECT_EQ(m_table.m_arrColumns, read);
    EXPECT_EQ(m_table.m_bHeaderRow, 1);
}

TEST_F(AdvancedPage, QuotedFieldsAsTickedNowKeepTheSeparatorsInsideThem) {
    m_table.m_nDataSource = kCsvLocal;
    // One separator stands inside quotes on each line. Without the quoting option the title line
    // would split into three parts instead of two.
    m_table.m_strFileName = WriteCsv("\"Order\";\"Customer; name\"\n10248;\"Vins; et alcools\"\n");
    m_table.m_bHeaderRow = 1;
    // With nothing to replace, the button asks no question.
    m_table.m_arrColumns.clear();
    RunSheet(
        [](QWidget* sheet) {
            ShowPage(sheet, "Advanced");
            Find<QCheckBox>(sheet->findChild<CAdvancedPage*>(), IDC_QUOTED_FIELDS)->click();
            ReadButton(sheet)->click();
        },
        "IDOK");
    EXPECT_EQ(m_table.m_arrColumns, (TextList{u"Order|num|true|true|true|", u"Customer; name|string|true|true|true|"}));
    EXPECT_EQ(m_table.m_bQuotedFields, 1);
}

TEST_F(AdvancedPage, WithoutAHeaderLineTheColumnsAreNumberedAndAnEmptyListIsFilledWithoutAQuestion) {
    m_table.m_nDataSource = kCsvLocal;
    m_table.m_strFileName = WriteCsv(kOrders);
    // The header row box stays at its default, off, so "Order;Customer;Shipped;Freight" is read as
    // data.
    m_table.m_arrColumns.clear();
    RunSheet(
        [](QWidget* sheet) {
            PressReadColumns(sheet);
        },
        "IDOK");
    EXPECT_TRUE(m_boxes.empty());
    // The title line is a row of words, so every column reads as text.
    EXPECT_EQ(m_table.m_arrColumns, (TextList{u"Column1|string|true|true|true|", u"Column2|string|true|true|true|",
                                              u"Column3|string|true|true|true|", u"Column4|string|true|true|true|"}));
}

TEST_F(AdvancedPage, AnAccessTablesColumnsComeFromItsCatalogAndTheTablePickedNow) {
    m_table.m_nDataSource = kAccessLocal;
    m_table.m_strFileName = kNwind;
    // One column only, so that the question below has to use the singular "1 column".
    m_table.m_arrColumns = {u"Only|auto|true|true|true|"};
    RunSheet(
        [](QWidget* sheet) {
            ShowPage(sheet, "General");
            auto* general = sheet->findChild<CGeneralPage*>();
            // The table is picked in the open sheet and never set in m_table, so the button must
            // take it from the page.
            PickItem(general, IDC_TABLE, Find<QComboBox>(general, IDC_TABLE)->findText(QStringLiteral("Shippers")));
            PressReadColumns(sheet);
        },
        "IDOK");
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, u"Replace the 1 column with 3 columns read from the data?");
    // The types come from the database's catalog, not from the text of the records.
    EXPECT_EQ(m_table.m_arrColumns, (TextList{u"ShipperID|num|true|true|true|", u"CompanyName|string|true|true|true|",
                                              u"Phone|string|true|true|true|"}));
}

TEST_F(AdvancedPage, NoKeepsTheListAndCancelDropsAReplacedOne) {
    m_table.m_nDataSource = kCsvLocal;
    m_table.m_strFileName = WriteCsv(kOrders);
    m_table.m_arrColumns = kDefaultRows;
    // Taken before both sheets, so the comparison at the end covers the sheet closed with OK as
    // well as the cancelled one.
    const TableSnapshot before = Snapshot(m_table);
    m_answer = IDNO;
    RunSheet(
        [](QWidget* sheet) {
            PressReadColumns(sheet);
            EXPECT_EQ(ListedColumns(sheet), kDefaultRows);
        },
        "IDOK");
    // The sheet was closed with OK, so it is the answer No alone that kept the old columns.
    EXPECT_EQ(m_table.m_arrColumns, kDefaultRows);

    m_answer = IDYES;
    m_table.m_arrColumns = kDefaultRows;
    RunSheet(
        [](QWidget* sheet) {
            PressReadColumns(sheet);
            // Shows that the list really was replaced in the sheet, so that Cancel has something
            // to drop.
            EXPECT_EQ(ListedColumns(sheet).size(), 4u);
        },
        "IDCANCEL");
    // One question from each sheet.
    EXPECT_EQ(m_boxes.size(), 2u);
    EXPECT_EQ(Snapshot(m_table).stored, before.stored);
}

TEST_F(AdvancedPage, WhatCannotBeReadIsShownInTheBoxAndLeavesTheList) {
    m_table.m_nDataSource = kCsvLocal;
    m_table.m_strFileName = u"/no/such/orders.csv";
    RunSheet(
        [](QWidget* sheet) {
            PressReadColumns(sheet);
            EXPECT_EQ(ListedColumns(sheet), kDefaultRows);
        },
        "IDOK");
    // The error is the only box: the question about replacing three columns must not appear when
    // nothing could be read.
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, u"Could not read the CSV file \"/no/such/orders.csv\".");
    EXPECT_EQ(m_boxes[0].type & MB_ICONMASK, unsigned(MB_ICONEXCLAMATION));
    // An owner ties the box to a window instead of leaving it standing alone.
    EXPECT_NE(m_boxes[0].owner, nullptr);
    EXPECT_EQ(m_table.m_arrColumns, kDefaultRows);
}

// ---- what the pages share ----------------------------------------------------------------

TEST_F(AdvancedPage, EveryEditOfTheColumnListIsWhatTheButtonCountsAndWhatComesBackAndOkStores) {
    struct Case {
        const char* name;
        int select;  // -1: none
        int button;
        bool asksForTheField;  // the Edit Field dialog, answered with the title "Typed"
        TextList titles;
    };
    // Every way of changing the list on the General page, each starting from the three default
    // columns. The titles are the result expected in the question's count, in the list after
    // coming back, and in the table after OK.
    const Case cases[] = {
        {"add", -1, IDC_COLUMN_ADD, true, {u"Column1", u"Column2", u"Column3", u"Typed"}},
        {"edit", 1, IDC_COLUMN_EDIT, true, {u"Column1", u"Typed", u"Column3"}},
        {"delete", 1, IDC_COLUMN_DELETE, false, {u"Column1", u"Column3"}},
        {"up", 1, IDC_COLUMN_UP, false, {u"Column2", u"Column1", u"Column3"}},
        {"down", 1, IDC_COLUMN_DOWN, false, {u"Column1", u"Column3", u"Column2"}},
    };
    m_table.m_nDataSource = kCsvLocal;
    m_table.m_strFileName = WriteCsv(kOrders);
    // With No the edited list survives the button press, so OK stores the edit rather than the
    // file's columns, while the question still reveals how many columns the button saw.
    m_answer = IDNO;
    for (const Case& c : cases) {
        m_table.m_arrColumns = kDefaultRows;
        m_boxes.clear();
        RunSheet(
            [&](QWidget* sheet) {
                ShowPage(sheet, "General");
                auto* general = sheet->findChild<CGeneralPage*>();
                auto* list = Find<QTreeWidget>(general, IDC_COLUMNS);
                if (c.select >= 0) list->setCurrentItem(list->topLevelItem(c.select));
                if (c.asksForTheField) {
                    // The field dialog is modal, so its answer must be arranged before the click
                    // below, which returns only after the dialog has closed. The title is the one
                    // field changed.
                    WhenModalShown([](QWidget* modal) {
                        auto* field = qobject_cast<CDialog*>(modal);
                        ASSERT_NE(field, nullptr);
                        Find<QLineEdit>(field, IDC_FIELD_TITLE)->setText(QStringLiteral("Typed"));
                        Find<QPushButton>(field, IDOK)->click();
                    });
                }
                Find<QPushButton>(general, c.button)->click();
                PressReadColumns(sheet);
                EXPECT_EQ(Titles(ListedColumns(sheet)), c.titles) << c.name;
            },
            "IDOK");
        ASSERT_EQ(m_boxes.size(), 1u) << c.name;
        // The count follows the unsaved edit: 4 after adding, 2 after deleting, and 3 otherwise.
        // It is never 1 in these cases, so the plural always fits.
        EXPECT_EQ(m_boxes[0].text, u"Replace the " + IntToStr(int(c.titles.size())) +
                                           u" columns with 4 columns read from the data?")
            << c.name;
        EXPECT_EQ(Titles(m_table.m_arrColumns), c.titles) << c.name;
    }
}

// A bank export, read by the decimal mark the table has and the one typed on the Language page.
TEST_F(AdvancedPage, TheButtonReadsNumbersByTheDecimalMarkOfTheLanguagePage) {
    // The amounts use a decimal comma and, in the last column, points between thousands. The lines
    // end in "\r\n", and the carriage return must not become part of the last title or value.
    const std::string content =
        "Buchungstag;Betrag;Saldo\r\n"
        "15.03.2024;-1234,56;1.500,00\r\n"
        "01.04.2024;12,5;-2.000.000,75\r\n";
    // With a decimal point even the dates "15.03.2024" read as text, not only the amounts.
    const TextList asText = {u"Buchungstag|string|true|true|true|", u"Betrag|string|true|true|true|",
                             u"Saldo|string|true|true|true|"};
    // With a decimal comma "-1234,56" is a plain number, and "1.500,00" a number with thousands
    // separators.
    const TextList asNumbers = {u"Buchungstag|date|true|true|true|", u"Betrag|num|true|true|true|",
                                u"Saldo|num-fmt|true|true|true|"};
    // The first two cases use the stored mark. The last two type the opposite one and expect the
    // typed mark to win, although OK has not been pressed yet.
    const struct {
        const char16_t* stored;
        const char* typed;  // null: the Language page is left alone
        const TextList& read;
    } cases[] = {{u".", nullptr, asText}, {u",", nullptr, asNumbers}, {u".", ",", asNumbers}, {u",", ".", asText}};
    for (const auto& c : cases) {
        m_table.m_nDataSource = kCsvLocal;
        m_table.m_strFileName = WriteCsv(content);
        m_table.m_bHeaderRow = 1;
        // The previous round's OK stored three columns; left in place, they would bring up the
        // question and break the check for no boxes at the end.
        m_table.m_arrColumns.clear();
        m_table.m_strLangDecimal = c.stored;
        RunSheet(
            [&](QWidget* sheet) {
                if (c.typed) {
                    ShowPage(sheet, "Language");
                    // Found by the name of its setting rather than by a control id, as the other
                    // pages' controls are.
                    auto* decimal = sheet->findChild<QLineEdit*>(QStringLiteral("m_strLangDecimal"));
                    ASSERT_NE(decimal, nullptr);
                    decimal->setText(QString::fromUtf8(c.typed));
                }
                PressReadColumns(sheet);
            },
            "IDOK");
        EXPECT_EQ(m_table.m_arrColumns, c.read) << ToUtf8(c.stored) << " " << (c.typed ? c.typed : "-");
    }
    EXPECT_TRUE(m_boxes.empty());
}

}  // namespace
