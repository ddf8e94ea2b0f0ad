/*
 * Checks the Access reader in two ways: against a real sample database, and against a scripted
 * record source that fails at a chosen point. A replaced message box handler collects what the
 * reader would show, so each test can compare the returned rows with the boxes. Reading reports a
 * failure in one box and keeps the rows it already had, while counting stays silent. The exact
 * texts of the query and the connection string are checked as well.
 */
#include "readers/access_reader.h"

#include <gtest/gtest.h>

#include "platform/message_box.h"
#include "platform/odbc.h"

namespace {

const Text kNwind = FromUtf8(FOLDGRID_TESTDATA "/access/nwind.mdb");

struct Box {
    Text message;
    int icon;
};
// Global because the handler lambda captures nothing. It outlives the fixture objects, so SetUp
// has to empty it.
std::vector<Box> g_boxes;

// Captures the boxes the reader shows, for the length of one test.
class AccessReaderTest : public testing::Test {
protected:
    void SetUp() override {
        g_boxes.clear();
        m_previous = SetMessageBoxHandler([](const Text& message, int icon) { g_boxes.push_back({message, icon}); });
    }
    // Otherwise boxes shown by later tests would still land in g_boxes.
    void TearDown() override { SetMessageBoxHandler(m_previous); }

    static TextList Texts(const RowList& rows) {
        TextList texts;
        for (std::size_t i = 0; i < rows.Count(); ++i) texts.push_back(rows[i].ToText());
        return texts;
    }

private:
    MessageBoxHandler m_previous = nullptr;
};

TEST_F(AccessReaderTest, ReadsEveryRecordJoinedBySemicolons) {
    RowList rows;
    EXPECT_TRUE(ReadAccessRows(kNwind, u"Shippers", rows));
    EXPECT_EQ(Texts(rows), (TextList{u"1;Speedy Express;(503) 555-9831", u"2;United Package;(503) 555-3199",
                                     u"3;Federal Shipping;(503) 555-9931"}));
    EXPECT_TRUE(g_boxes.empty());
}

TEST_F(AccessReaderTest, TableNameWithBlanksAndNonAsciiText) {
    RowList details;
    EXPECT_TRUE(ReadAccessRows(kNwind, u"Order Details", details));
    // ASSERT leaves the test on a wrong count, so the record is not indexed in a short list.
    ASSERT_EQ(details.Count(), 2155u);
    EXPECT_EQ(details[0].ToText(), u"10248;11;14.0000;12;0");

    RowList sales;
    EXPECT_TRUE(ReadAccessRows(kNwind, u"Umsätze", sales));
    ASSERT_EQ(sales.Count(), 830u);
    EXPECT_EQ(sales[0].ToText(),
              u"10330;LILAS;3;1994-11-16 00:00:00;1994-12-14 00:00:00;1994-11-28 00:00:00;1;12.7500;"
              u"LILA-Supermercado;Carrera 52 con Ave. Bolívar #65-98 Llano Largo;Barquisimeto;Lara;3508;Venezuela");
    // A NULL region still gives its field, empty.
    EXPECT_EQ(sales[1].ToText(),
              u"10331;BONAP;9;1994-11-16 00:00:00;1994-12-28 00:00:00;1994-11-21 00:00:00;1;10.1900;"
              u"Bon app';12, rue des Bouchers;Marseille;;13008;France");
    EXPECT_TRUE(g_boxes.empty());
}

TEST_F(AccessReaderTest, DatabaseErrorsShowOneBox) {
    struct Case {
        Text path;
        Text table;
        Text message;
    };
    // A file that exists but has the wrong format, in contrast to the missing path of the last
    // case.
    const Text notADatabase = FromUtf8(FOLDGRID_FIXTURES "/csv/cp1252.csv");
    const Case cases[] = {
        {kNwind, u"No Such Table", u"Couldn't parse SQL"},
        // The driver gives no message for these; the box names the file.
        {notADatabase, u"Shippers", u"Could not open the Access database \"" + notADatabase + u"\"."},
        {u"/nonexistent/none.mdb", u"Shippers", u"Could not open the Access database \"/nonexistent/none.mdb\"."},
    };
    for (const Case& c : cases) {
        g_boxes.clear();
        RowList rows;
        EXPECT_FALSE(ReadAccessRows(c.path, c.table, rows));
        EXPECT_TRUE(rows.Empty());
        // Exactly one: none would hide the failure, and two would report it twice. It also guards
        // the indexing below.
        ASSERT_EQ(g_boxes.size(), 1u) << ToUtf8(c.table);
        EXPECT_EQ(g_boxes[0].message, c.message);
        EXPECT_EQ(g_boxes[0].icon, MB_ICONEXCLAMATION);
    }
}

// A closing bracket inside a name is doubled so that it cannot end the bracketed identifier. The
// name "]]" thus becomes an opening bracket, four doubled ones and the closing one.
TEST(AccessQueryTest, TableNameStaysOneName) {
    const std::pair<Text, Text> cases[] = {
        {u"Shippers", u"SELECT * FROM [Shippers]"},
        {u"Order Details", u"SELECT * FROM [Order Details]"},
        {u"x]; DROP TABLE y; --", u"SELECT * FROM [x]]; DROP TABLE y; --]"},
        {u"]]", u"SELECT * FROM []]]]]"},
        {u"", u"SELECT * FROM []"},
    };
    for (const auto& [table, query] : cases) EXPECT_EQ(AccessTableQuery(table), query);
    EXPECT_EQ(AccessConnectionString(u"/data/nw.mdb"), u"DRIVER={Microsoft Access Driver (*.mdb)};DBQ=/data/nw.mdb");
}

// Gives a few records, then fails the way the script tells it to.
class ScriptedSource : public RecordSource {
public:
    // The records differ in length and include empty fields: the second must come out as "x;y;;",
    // with its trailing separators kept.
    TextList records[3] = {{u"a", u"b"}, {u"x", u"y", u"", u""}, {u""}};
    // How many records are handed out before the failure; a negative value makes Open fail.
    int failAfter = 3;
    Text error;
    Text connect, sql;
    int closed = 0;

    // Goes up before the failure check, so a fetch that throws counts too.
    int fetched = 0;

    void Open(const Text& c, const Text& s) override {
        // Both strings are kept before the throw, so a test can inspect them even when opening
        // fails.
        connect = c;
        sql = s;
        if (failAfter < 0) throw CDBException(SQL_ERROR, error);
    }
    bool Fetch(TextList& values) override {
        ++fetched;
        if (m_next == failAfter) throw CDBException(SQL_ERROR, error);
        if (m_next == 3) return false;
        values = records[m_next++];
        return true;
    }
    void Close() override { ++closed; }

private:
    int m_next = 0;
};

// The result is false, yet the two records fetched before the error remain in the list. The box
// shows the driver's text without its trailing line break.
TEST_F(AccessReaderTest, RowsBeforeAnErrorStay) {
    ScriptedSource source;
    source.failAfter = 2;
    source.error = u"Disk I/O error\n";
    RowList rows;
    EXPECT_FALSE(ReadAccessRows(source, u"/db.mdb", u"T", rows));
    EXPECT_EQ(source.connect, u"DRIVER={Microsoft Access Driver (*.mdb)};DBQ=/db.mdb");
    EXPECT_EQ(source.sql, u"SELECT * FROM [T]");
    EXPECT_EQ(Texts(rows), (TextList{u"a;b", u"x;y;;"}));
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0].message, u"Disk I/O error");
    // Closing must happen on the error path too; more than one call is accepted.
    EXPECT_GE(source.closed, 1);
}

TEST_F(AccessReaderTest, UnreadableDriverMessagesNameTheFile) {
    const Text garbled[] = {
        u"",
        u" \n",
        u"\u6f43\u6c75\u6e64\u7427",  // narrow text read as wide
        u"bad \uFFFD text",
        u"bell\u0007",
        u"lone \xD800 surrogate",
    };
    for (const Text& message : garbled) {
        // -1 fails while opening and 1 after the first record, which select the two fallback
        // sentences.
        for (int failAfter : {-1, 1}) {
            g_boxes.clear();
            ScriptedSource source;
            source.failAfter = failAfter;
            source.error = message;
            RowList rows;
            EXPECT_FALSE(ReadAccessRows(source, u"/db.mdb", u"T", rows));
            ASSERT_EQ(g_boxes.size(), 1u);
            EXPECT_EQ(g_boxes[0].message, failAfter < 0
                                              ? Text(u"Could not open the Access database \"/db.mdb\".")
                                              : Text(u"Could not read the table \"T\" of the Access database \"/db.mdb\"."));
        }
    }
}

// Letters beyond ASCII alone do not make a message unreadable. Failing at the first fetch would
// give the "Could not read the table" sentence if the text were rejected.
TEST_F(AccessReaderTest, ReadableForeignMessagesPassThrough) {
    ScriptedSource source;
    source.failAfter = 0;
    source.error = u"Таблица не найдена: Umsätze";
    RowList rows;
    ReadAccessRows(source, u"/db.mdb", u"T", rows);
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0].message, source.error);
}

// The count asks for no more records than it needs and stays silent on errors: the
// markup's reading of the same table shows them.
TEST_F(AccessReaderTest, CountFetchesAtMostWhatItNeedsAndShowsNothing) {
    struct Case {
        int failAfter;
        std::size_t atMost;
        std::size_t count;
        int fetched;
    };
    // A limit of 2 stops after two fetches without probing for a third record. A limit of 0
    // fetches nothing, yet the query is still opened and closed, as the checks below require.
    const Case cases[] = {
        {3, 10, 3, 4},  // all three, and the fetch that finds no more
        {3, 2, 2, 2},
        {3, 3, 3, 3},
        {3, 0, 0, 0},
        {1, 10, 1, 2},  // the error ends the count where it ends the reading
        {-1, 10, 0, 0},
    };
    for (const Case& c : cases) {
        ScriptedSource source;
        source.failAfter = c.failAfter;
        source.error = u"Disk I/O error";
        EXPECT_EQ(CountAccessRows(source, u"/db.mdb", u"T", c.atMost), c.count) << c.failAfter << " " << c.atMost;
        EXPECT_EQ(source.fetched, c.fetched) << c.failAfter << " " << c.atMost;
        EXPECT_EQ(source.sql, u"SELECT * FROM [T]");
        EXPECT_GE(source.closed, 1);
    }
    // The table has 2155 records: a limit of 5000 yields them all, 1001 cuts the count, and a
    // missing table counts as 0 without a box.
    EXPECT_EQ(CountAccessRows(kNwind, u"Order Details", 5000), 2155u);
    EXPECT_EQ(CountAccessRows(kNwind, u"Order Details", 1001), 1001u);
    EXPECT_EQ(CountAccessRows(kNwind, u"No Such Table", 1001), 0u);
    EXPECT_TRUE(g_boxes.empty());
}

}  // namespace
