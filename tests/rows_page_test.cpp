// The Rows page driven as a designer drives it: the colour rule list with its buttons and the
// Color Rule dialog, the grouped rows' column and count, each control storing only on OK; and
// the words each rule is shown in.
#include "dialogs/rows_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "controls/color_popup.h"
#include "core/stored_values.h"
#include "dialogs/color_rule_dlg.h"
#include "dialogs/column_list.h"
#include "dialogs/general_page.h"
#include "dialogs/property_sheet.h"
#include "platform/ui/message_box_window.h"
#include "resources/color_rule_template.h"
#include "resources/general_page_template.h"
#include "resources/rows_page_template.h"
#include "support/dialog_items.h"
#include "support/modal.h"
#include "support/sheet_tabs.h"
#include "support/table_snapshot.h"

namespace {

// Texts are gathered in index order, so one comparison checks the entries, their order and their
// number together.
QStringList ComboItems(QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    return items;
}

// Two columns share the name Amount. The group list goes by position and shows both; the rule
// dialog goes by name and offers Amount once.
const TextList kColumns = {u"Amount|num-fmt|true|true|true|", u"Status|string|true|true|true|",
                           u"Amount|num|true|true|true|"};
// Fields in order: column, test, value, text colour, background colour, bold flag, scope. The
// third rule has an unknown test and an eighth field, so the page has to show it and keep it
// without being able to apply it.
const TextList kRules = {u"Amount|lt|0|#FF0000||1|cell", u"Status|eq|Returned||#FFBF00|0|row",
                         u"Gone|later|x|||0|cell|more"};

// Each test gets its own table with the columns and rules above, grouped by Status. Message boxes
// are answered with IDOK by a seam that notes their text, so a refusal does not hold up the run
// and a test can count the messages.
class RowsPage : public ::testing::Test {
protected:
    void SetUp() override {
        InstallWindowMessageBox();
        // The handler captures this, so TearDown has to put the previous seam back. A box raised
        // after the fixture is gone would otherwise write to a destroyed m_boxes.
        m_previousSeam = SetMessageBoxSeam([this](const MessageBoxRequest& request) {
            m_boxes.push_back(request.text);
            return IDOK;
        });
        m_table.m_arrColumns = kColumns;
        m_table.m_arrColorRules = kRules;
        // A zero-based index into the columns: 1 is Status.
        m_table.m_nGroupColumn = 1;
        m_table.m_bGroupCount = 1;
    }
    void TearDown() override { SetMessageBoxSeam(m_previousSeam); }

    // Opens the sheet on the Rows page, runs steps on the page and closes the sheet with close.
    int RunSheet(const std::function<void(CRowsPage*)>& steps, const char* close) {
        // Registered before the sheet opens, because RunPropertySheet returns only once the sheet
        // has closed. For the same reason the captured references are still valid when the
        // callback runs.
        WhenModalShown([&](QWidget* sheet) {
            ShowPage(sheet, "Rows");
            auto* page = sheet->findChild<CRowsPage*>();
            ASSERT_NE(page, nullptr);
            steps(page);
            Press(sheet, close);
        });
        return RunPropertySheet(m_table, nullptr);
    }

    CCorvaneExtension m_table;
    std::vector<Text> m_boxes;
    MessageBoxSeam m_previousSeam;
};

// Answers the next Color Rule dialog: steps work on it, then OK or Cancel.
void AnswerRuleDialog(std::function<void(CColorRuleDlg*)> steps, bool ok) {
    // Call this before the click that opens the dialog, since that click returns only after the
    // dialog has closed. The steps are moved into the callback because this function has already
    // returned when they run.
    WhenModalShown([steps = std::move(steps), ok](QWidget* modal) {
        auto* dialog = qobject_cast<CColorRuleDlg*>(modal);
        ASSERT_NE(dialog, nullptr);
        steps(dialog);
        Find<QPushButton>(dialog, ok ? IDOK : IDCANCEL)->click();
    });
}

void Click(CDialog* page, int id) { Find<QPushButton>(page, id)->click(); }
// Edit, Delete and the Move buttons act on the current row, so the tests select one before
// clicking them.
void Select(CRowsPage* page, int row) { page->RuleList()->setCurrentItem(page->RuleList()->topLevelItem(row)); }

TEST_F(RowsPage, TheListShowsEachRuleInWordsAndTheGroupingItsColumn) {
    RunSheet(
        [](CRowsPage* page) {
            EXPECT_EQ(page->GetTitle(), u"Rows");
            EXPECT_TRUE(page->m_psp.dwFlags & PSP_HASHELP);
            QTreeWidget* list = page->RuleList();
            ASSERT_EQ(list->topLevelItemCount(), 3);
            EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("Amount less than 0: text red, bold"));
            EXPECT_EQ(list->topLevelItem(1)->text(0),
                      QStringLiteral("Status equals Returned: background #FFBF00 (whole row)"));
            // A rule that cannot be applied is shown as its stored text with a note, not left out,
            // so list rows and stored rules keep the same positions.
            EXPECT_EQ(list->topLevelItem(2)->text(0),
                      QStringLiteral("Gone|later|x|||0|cell|more (not a rule this version applies)"));
            auto* group = Find<QComboBox>(page, IDC_GROUP_COLUMN);
            EXPECT_EQ(ComboItems(group), (QStringList{"(none)", "Amount", "Status", "Amount"}));
            // Entry 0 is "(none)", so stored column 1 is entry 2.
            EXPECT_EQ(group->currentIndex(), 2);
            EXPECT_TRUE(Find<QCheckBox>(page, IDC_GROUP_COUNT)->isChecked());
        },
        "IDCANCEL");
}

// Add, Edit, Delete, Move Up and Move Down as the column list has them; OK stores the list as
// it stands, Cancel nothing.
TEST_F(RowsPage, EachControlStoresOnlyOnOk) {
    // The same steps run under both closings. Cancel proves that none of them reaches the table
    // early, OK that all of them arrive.
    for (const char* close : {"IDCANCEL", "IDOK"}) {
        // Both passes share the fixture's table, so the starting values are set again for each.
        m_table.m_arrColorRules = kRules;
        m_table.m_nGroupColumn = 1;
        m_table.m_bGroupCount = 1;
        const TableSnapshot before = Snapshot(m_table);
        RunSheet(
            [](CRowsPage* page) {
                // Builds "Status|between|a;m||#FFFF00|0|row": column entry 2 is Status, test entry
                // 10 is "between", and the two ends are joined by ";". The colour 0x0000FFFF has
                // its red in the lowest byte, so it is written as #FFFF00. The new rule goes to
                // the end of the list, as row 3.
                AnswerRuleDialog(
                    [](CColorRuleDlg* dialog) {
                        PickItem(dialog, IDC_RULE_COLUMN, 2);
                        PickItem(dialog, IDC_RULE_TEST, 10);
                        Find<QLineEdit>(dialog, IDC_RULE_VALUE)->setText(QStringLiteral("a"));
                        Find<QLineEdit>(dialog, IDC_RULE_HIGH)->setText(QStringLiteral("m"));
                        dialog->BackgroundPicker().SetColor(0x0000FFFF);
                        PickItem(dialog, IDC_RULE_SCOPE, 1);
                    },
                    true);
                Click(page, IDC_RULE_ADD);
                // A cancelled dialog adds no rule, even though a test was picked in it.
                AnswerRuleDialog([](CColorRuleDlg* dialog) { PickItem(dialog, IDC_RULE_TEST, 4); }, false);
                Click(page, IDC_RULE_ADD);
                Select(page, 0);
                // The first rule is stored bold, so this click clears the box and its flag goes
                // from 1 to 0.
                AnswerRuleDialog([](CColorRuleDlg* dialog) { Find<QCheckBox>(dialog, IDC_RULE_BOLD)->click(); }, true);
                Click(page, IDC_RULE_EDIT);
                // Row 2 is the rule that cannot be applied. It can be deleted like the others, and
                // the added rule moves up into its place.
                Select(page, 2);
                Click(page, IDC_RULE_DELETE);
                Select(page, 2);
                // The added rule goes from row 2 to row 0 and back down to row 1. The second Move
                // Up works without a new selection because the first one keeps the row selected.
                Click(page, IDC_RULE_UP);
                Click(page, IDC_RULE_UP);
                Click(page, IDC_RULE_DOWN);
                // Move Down leaves no row selected, as the column list does.
                Click(page, IDC_RULE_DOWN);
                PickItem(page, IDC_GROUP_COLUMN, 0);
                Find<QCheckBox>(page, IDC_GROUP_COUNT)->click();
            },
            close);
        // The conversion to std::string makes this compare the characters; two const char pointers
        // would be compared by address.
        if (close == std::string("IDCANCEL")) {
            EXPECT_EQ(Snapshot(m_table), before);
            continue;
        }
        // The rule order shows that the second Move Down did nothing: had it moved the "between"
        // rule, that rule would come last.
        EXPECT_EQ(m_table.m_arrColorRules, (TextList{u"Amount|lt|0|#FF0000||0|cell", u"Status|between|a;m||#FFFF00|0|row",
                                                     u"Status|eq|Returned||#FFBF00|0|row"}));
        EXPECT_EQ(m_table.m_nGroupColumn, kNoGroupColumn);
        EXPECT_EQ(m_table.m_bGroupCount, 0);
    }
}

TEST_F(RowsPage, TheDialogShowsTheRuleAndTakesOnlyTheValuesItsTestReads) {
    RunSheet(
        [](CRowsPage* page) {
            // Row 1 is "Status|eq|Returned||#FFBF00|0|row", and the expectations below follow its
            // fields.
            Select(page, 1);
            AnswerRuleDialog(
                [](CColorRuleDlg* dialog) {
                    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Color Rule"));
                    auto* column = Find<QComboBox>(dialog, IDC_RULE_COLUMN);
                    EXPECT_EQ(ComboItems(column), (QStringList{"(any column)", "Amount", "Status"}));
                    EXPECT_EQ(column->currentText(), QStringLiteral("Status"));
                    auto* test = Find<QComboBox>(dialog, IDC_RULE_TEST);
                    EXPECT_EQ(ComboItems(test), (QStringList{"equals", "does not equal", "contains", "begins with",
                                                             "is empty", "is not empty", "less than", "at most",
                                                             "greater than", "at least", "between"}));
                    EXPECT_EQ(test->currentIndex(), 0);
                    EXPECT_EQ(Find<QLineEdit>(dialog, IDC_RULE_VALUE)->text(), QStringLiteral("Returned"));
                    // CLR_DEFAULT in a picker stands for an empty colour field.
                    EXPECT_EQ(dialog->TextPicker().GetColor(), CLR_DEFAULT);
                    // #FFBF00 with its bytes reversed: blue 00, green BF, red FF.
                    EXPECT_EQ(dialog->BackgroundPicker().GetColor(), 0x0000BFFFu);
                    EXPECT_EQ(dialog->BackgroundPicker().DefaultLabel(), u"none");
                    EXPECT_FALSE(Find<QCheckBox>(dialog, IDC_RULE_BOLD)->isChecked());
                    EXPECT_EQ(Find<QComboBox>(dialog, IDC_RULE_SCOPE)->currentText(), QStringLiteral("the whole row"));
                    // Only a range takes a high end; the emptiness tests take no value.
                    const struct {
                        int test;
                        bool value, high;
                    } cases[] = {{10, true, true}, {4, false, false}, {5, false, false}, {6, true, false}};
                    for (const auto& c : cases) {
                        PickItem(dialog, IDC_RULE_TEST, c.test);
                        EXPECT_EQ(Find<QLineEdit>(dialog, IDC_RULE_VALUE)->isEnabled(), c.value) << c.test;
                        EXPECT_EQ(Find<QLineEdit>(dialog, IDC_RULE_HIGH)->isEnabled(), c.high) << c.test;
                    }
                    // The popup of the Style page's colour buttons, with "none" for no colour.
                    dialog->BackgroundPicker().click();
                    auto* popup = dialog->BackgroundPicker().findChild<CColorPopup*>();
                    ASSERT_NE(popup, nullptr);
                    // Choosing the default cell is not enough; the Return key confirms it and
                    // passes it on to the picker.
                    popup->ChangeSelection(CELL_DEFAULT);
                    QTest::keyClick(popup, Qt::Key_Return);
                    EXPECT_EQ(dialog->BackgroundPicker().GetColor(), CLR_DEFAULT);
                    dialog->TextPicker().SetColor(0x000000FF);
                    PickItem(dialog, IDC_RULE_TEST, 4);
                    // Test 4 is "is empty", which takes no value. Setting the text from code works
                    // on a disabled field too, so this checks that the text is dropped when the
                    // rule is built.
                    Find<QLineEdit>(dialog, IDC_RULE_VALUE)->setText(QStringLiteral("kept out"));
                },
                true);
            Click(page, IDC_RULE_EDIT);
        },
        "IDOK");
    // The value field is empty although text was typed, the background is cleared and the new text
    // colour is red. Scope and bold flag come through the edit unchanged.
    EXPECT_EQ(m_table.m_arrColorRules[1], u"Status|empty||#FF0000||0|row");
}

// A "|" would end the field, and a range's first ";" ends its low end: such a value is
// refused with a message, and the dialog stays open on the field.
TEST_F(RowsPage, AValueThatWouldSplitTheRuleIsRefused) {
    RunSheet(
        [this](CRowsPage* page) {
            Select(page, 0);
            AnswerRuleDialog(
                [this](CColorRuleDlg* dialog) {
                    const struct {
                        int test;
                        const char* value;
                        const char* high;
                        bool refused;
                    } cases[] = {
                        {0, "a|b", "", true}, {10, "1;2", "3", true}, {10, "1", "3|", true},
                        {0, "a;b", "", false}, {10, "1", "2;3", false},
                    };
                    // Calling UpdateData directly runs the dialog's check without closing it, so
                    // one dialog serves all cases. "a;b" passes because "equals" does not split
                    // its value, and "2;3" passes as a high end because only the first ";" of
                    // "1;2;3" separates the ends.
                    for (const auto& c : cases) {
                        m_boxes.clear();
                        PickItem(dialog, IDC_RULE_TEST, c.test);
                        Find<QLineEdit>(dialog, IDC_RULE_VALUE)->setText(QString::fromUtf8(c.value));
                        Find<QLineEdit>(dialog, IDC_RULE_HIGH)->setText(QString::fromUtf8(c.high));
                        EXPECT_EQ(dialog->UpdateData(true), !c.refused) << c.value << c.high;
                        EXPECT_EQ(m_boxes.size(), c.refused ? 1u : 0u) << c.value << c.high;
                    }
                },
                false);
            Click(page, IDC_RULE_EDIT);
        },
        "IDCANCEL");
}

// The General page's columns as they stand; a stored column beyond them stays as it is.
TEST_F(RowsPage, TheGroupListFollowsTheGeneralPagesColumns) {
    // The table has three columns, so index 7 points past them. The list counts from one and calls
    // it column 8.
    m_table.m_nGroupColumn = 7;
    const int result = RunSheet(
        [](CRowsPage* page) {
            auto* group = Find<QComboBox>(page, IDC_GROUP_COLUMN);
            EXPECT_EQ(group->currentText(), QStringLiteral("Column 8, which the list does not hold"));
            QWidget* sheet = page->window();
            ShowPage(sheet, "General");
            auto* general = sheet->findChild<CGeneralPage*>();
            auto* columns = Find<QTreeWidget>(general, IDC_COLUMNS);
            columns->setCurrentItem(columns->topLevelItem(0));
            Find<QPushButton>(general, IDC_COLUMN_DELETE)->click();
            ShowPage(sheet, "Rows");
            // The list is compared after a column was deleted on another page of the open sheet,
            // so it has to follow columns that are not yet stored in the table.
            EXPECT_EQ(ComboItems(group).mid(0, 3), (QStringList{"(none)", "Status", "Amount"}));
            // "(none)", the two columns left, and the entry that stands for the stored column 7.
            // Without that last entry OK would have nothing to select and could not keep the
            // value.
            EXPECT_EQ(group->count(), 4);
        },
        "IDOK");
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(m_table.m_nGroupColumn, 7);
    EXPECT_EQ(m_table.m_arrColorRules, kRules);
}

// A few common colours get names; others are written as #RRGGBB. A 0x value has red in its lowest
// byte, so 0x00123456 reads #563412. The rule with an empty bold field is rejected, while the same
// rule with 0 there is accepted. A test without a value leaves out a stored one, as with the "x"
// after "empty".
TEST(RuleWords, ShowEachRuleAsASentence) {
    const struct {
        const char16_t* rule;
        const char16_t* words;
    } cases[] = {
        {u"Amount|lt|0|#FF0000||0|cell", u"Amount less than 0: text red"},
        {u"*|empty|x||#FFFF00|1|row", u"Any column is empty: background yellow, bold (whole row)"},
        {u"Amount|between|-5;5|0x00123456|||cell", u"Amount|between|-5;5|0x00123456|||cell (not a rule this version applies)"},
        {u"Amount|between|-5;5|0x00123456||0|cell", u"Amount between -5 and 5: text #563412"},
        {u"Status|begins|Re|||0|cell", u"Status begins with Re: no change"},
        {u"Date|ge|2024-01-01|||1|row", u"Date at least 2024-01-01: bold (whole row)"},
    };
    for (const auto& c : cases) EXPECT_EQ(RuleWords(ColorRule::Parse(c.rule)), c.words) << ToUtf8(c.rule);
}

}  // namespace
