/*
 * Runs the ODBC classes against a sample Access database through the installed driver. A CDatabase
 * is opened first, and a CRecordset made on it runs the query and steps through the rows, read by
 * column index or through members bound in DoFieldExchange. The last test takes the shorter way of
 * the record source: Open, Fetch until it returns false, then Close. Failures arrive as
 * CDBException.
 */
#include "platform/odbc.h"

#include <gtest/gtest.h>

#include "platform/record_source.h"

namespace {

const Text kNwind = FromUtf8(FOLDGRID_TESTDATA "/access/nwind.mdb");

// The driver's name stands in braces as one value. The path is appended without any, so it must
// not hold a semicolon, which would end it.
Text ConnectTo(const Text& path) { return u"DRIVER={Microsoft Access Driver (*.mdb)};DBQ=" + path; }

TEST(OdbcTest, ReadsEveryRowAsText) {
    CDatabase db;
    ASSERT_TRUE(db.OpenEx(ConnectTo(kNwind)));
    CRecordset rs(&db);
    ASSERT_TRUE(rs.Open(CRecordset::snapshot, u"SELECT * FROM [Shippers]"));
    ASSERT_EQ(rs.GetODBCFieldCount(), 3);
    // Open already stands on the first row, so the loop reads before it calls MoveNext for the
    // first time.
    EXPECT_TRUE(!rs.IsBOF() && !rs.IsEOF());
    std::vector<Text> names;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        Text id, name;
        rs.GetFieldValue(0, id);
        rs.GetFieldValue(1, name);
        names.push_back(id + u"=" + name);
    }
    EXPECT_EQ(names, (std::vector<Text>{u"1=Speedy Express", u"2=United Package", u"3=Federal Shipping"}));
    rs.Close();
    EXPECT_FALSE(rs.IsOpen());
    db.Close();
    EXPECT_FALSE(db.IsOpen());
}

// A derived set that lists tables through the catalog and binds named columns,
// the way a table listing builds on the recordset.
class TableNames : public CRecordset {
public:
    using CRecordset::CRecordset;
    Text m_strName;
    Text m_strType;

    // Names the first four columns of the SQLTables result in their order; the catalog and schema
    // values are dropped.
    void DoFieldExchange(CFieldExchange* pFX) override {
        Text skip;
        RFX_Text(pFX, u"TABLE_CAT", skip);
        RFX_Text(pFX, u"TABLE_SCHEM", skip);
        RFX_Text(pFX, u"TABLE_NAME", m_strName);
        RFX_Text(pFX, u"TABLE_TYPE", m_strType);
    }

protected:
    // The driver has no wide catalog call; with null arguments the narrow one is the same.
    void ExecuteStatement(const Text&) override {
        // Replaces the running of an SQL text, which is why Open needs none here. Null arguments
        // set no filter, so the test picks out the tables by type itself. The statement handle is
        // passed again as the source of the error message.
        ThrowIfOdbcError(SQLTables(m_hstmt, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0), SQL_HANDLE_STMT,
                         m_hstmt);
    }
};

TEST(OdbcTest, DerivedSetRunsCatalogCallAndBindsColumns) {
    CDatabase db;
    db.OpenEx(ConnectTo(kNwind));
    TableNames tables(&db);
    tables.Open(CRecordset::forwardOnly);
    std::vector<Text> found;
    for (; !tables.IsEOF(); tables.MoveNext())
        if (tables.m_strType == u"TABLE") found.push_back(tables.m_strName);
    EXPECT_NE(std::find(found.begin(), found.end(), u"Order Details"), found.end());
    EXPECT_NE(std::find(found.begin(), found.end(), u"Umsätze"), found.end());
}

TEST(OdbcTest, FailuresThrowWithTheDriversMessage) {
    CDatabase db;
    db.OpenEx(ConnectTo(kNwind));
    CRecordset rs(&db);
    try {
        rs.Open(CRecordset::snapshot, u"SELECT * FROM [No Such Table]");
        // Reached only if Open did not throw; without it a query that succeeds would pass
        // unnoticed.
        FAIL() << "the query should fail";
    } catch (const CDBException& e) {
        EXPECT_EQ(e.m_nRetCode, SQL_ERROR);
        EXPECT_NE(e.m_strError.find(u"parse"), Text::npos);
    }
    EXPECT_FALSE(rs.IsOpen());

    CDatabase missing;
    EXPECT_THROW(missing.OpenEx(ConnectTo(u"/nonexistent/none.mdb")), CDBException);
    EXPECT_FALSE(missing.IsOpen());
    EXPECT_THROW(missing.OpenEx(u"DRIVER={No Such Driver};DBQ=x"), CDBException);
}

TEST(OdbcTest, RecordSourceGivesNullAsEmptyText) {
    auto source = MakeOdbcRecordSource();
    source->Open(ConnectTo(kNwind), u"SELECT * FROM [Customers]");
    TextList values;
    bool sawEmpty = false;
    int records = 0;
    while (source->Fetch(values)) {
        ++records;
        ASSERT_EQ(values.size(), 11u);
        for (const Text& v : values) sawEmpty |= v.empty();
    }
    EXPECT_EQ(records, 91);
    EXPECT_TRUE(sawEmpty);  // Region and Fax are NULL for many customers
    // Fetching again after the end must go on returning false.
    EXPECT_FALSE(source->Fetch(values));
    source->Close();
}

}  // namespace
