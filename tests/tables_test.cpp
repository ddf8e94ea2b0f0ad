/*
 * Runs the Access table listing against real .mdb files and checks both the rows it yields and the
 * errors it reports. The fixture installs a message box handler that records each text, so a test
 * can count the boxes and read them. The record is shared by the whole file, because the handler
 * is a free function with no object to write to, and it is emptied before each test.
 */
#include "dialogs/tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/message_box.h"

namespace {

const Text kNwind = FromUtf8(FOLDGRID_TESTDATA "/access/nwind.mdb");

std::vector<Text> g_boxes;
// The icon is checked here, so a box with the wrong one fails whichever test raised it.
void CaptureBox(const Text& message, int icon) {
    EXPECT_EQ(icon, MB_ICONEXCLAMATION);
    g_boxes.push_back(message);
}

class TablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_boxes.clear();
        m_previous = SetMessageBoxHandler(CaptureBox);
    }
    // Later tests in the same process must not go on writing to this file's record.
    void TearDown() override { SetMessageBoxHandler(m_previous); }
    MessageBoxHandler m_previous = nullptr;
};

TEST_F(TablesTest, CatalogListsEveryKindWithItsType) {
    CDatabase database;
    ASSERT_TRUE(database.OpenEx(u"DRIVER={Microsoft Access Driver (*.mdb)};DBQ=" + kNwind));
    CTables tables(&database);
    tables.m_strTypeParam = u"'TABLE'";
    ASSERT_TRUE(tables.OpenCatalog(CRecordset::forwardOnly));
    EXPECT_FALSE(tables.IsBOF());
    std::map<Text, Text> types;
    // The fields hold the current row, so both are read before MoveNext. Collecting into a map
    // keeps the checks free of row order.
    for (; !tables.IsEOF(); tables.MoveNext()) types[tables.m_strName] = tables.m_strType;
    EXPECT_EQ(types[u"Orders"], u"TABLE");
    EXPECT_EQ(types[u"Umsätze"], u"TABLE");
    // The type parameter names only 'TABLE', yet system tables and views are expected as well: a
    // caller has to sort the types itself.
    EXPECT_EQ(types[u"MSysObjects"], u"SYSTEM TABLE");
    EXPECT_EQ(types[u"Invoices"], u"VIEW");
    EXPECT_TRUE(g_boxes.empty());
}

TEST_F(TablesTest, ClosedConnectionOpensNothing) {
    CDatabase database;
    CTables tables(&database);
    EXPECT_FALSE(tables.OpenCatalog(CRecordset::forwardOnly));
}

TEST_F(TablesTest, ListingKeepsOnlyTablesInDriverOrder) {
    // The comparison covers the order too, and it is not alphabetical: "Shippers" comes before
    // "Categories".
    const TextList expected = {u"Order Details", u"Orders",    u"Products",  u"Shippers", u"Categories",
                               u"Customers",     u"Employees", u"Suppliers", u"Umsätze"};
    EXPECT_EQ(ListAccessTables(kNwind), expected);
    EXPECT_EQ(ListAccessTables(FromUtf8(FOLDGRID_TESTDATA "/access/dates.mdb")), TextList{u"DateTest"});
    EXPECT_TRUE(g_boxes.empty());
}

TEST_F(TablesTest, FileThatIsNoDatabaseGivesOneBoxNamingIt) {
    std::ifstream nwind(FOLDGRID_TESTDATA "/access/nwind.mdb", std::ios::binary);
    std::string head(8192, '\0');
    nwind.read(head.data(), std::streamsize(head.size()));
    // Text the driver refuses to open; an empty file and a cut-off database it opens but cannot read.
    const std::string contents[] = {"this is not a database\n", "", head};
    const auto path = std::filesystem::temp_directory_path() / "foldgrid_tables_test_not_a_db.mdb";
    const Text fileName = FromUtf8(path.string());
    for (const std::string& content : contents) {
        // Emptied for each content, so that all three must raise exactly one box of their own.
        g_boxes.clear();
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the listing opens it.
        std::ofstream(path, std::ios::binary) << content;
        EXPECT_TRUE(ListAccessTables(fileName).empty()) << content.size();
        ASSERT_EQ(g_boxes.size(), 1u) << content.size();
        EXPECT_NE(g_boxes[0].find(fileName), Text::npos) << ToUtf8(g_boxes[0]);
    }
    std::filesystem::remove(path);
}

TEST_F(TablesTest, ErrorTextPrefersTheDriversMessage) {
    EXPECT_EQ(DatabaseErrorText(CDBException(SQL_ERROR, u"[driver] bad file"), u"/x.mdb"), u"[driver] bad file");
    // With no text from the driver, the message falls back to a sentence naming the file.
    EXPECT_EQ(DatabaseErrorText(CDBException(SQL_ERROR, u""), u"/x.mdb"),
              u"The database \"/x.mdb\" could not be opened or read.");
}

}  // namespace
