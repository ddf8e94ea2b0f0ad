#pragma once
// Database connection and result sets over ODBC's wide-character API, shaped like the
// framework classes the table object was written against. Values are read as text.
#include <sql.h>
#include <sqlext.h>

#include <stdexcept>
#include <vector>

#include "platform/text.h"

// A failed ODBC call. m_strError holds the driver's diagnostics, possibly empty.
class CDBException : public std::runtime_error {
public:
    CDBException(SQLRETURN retCode, Text error);
    SQLRETURN m_nRetCode;
    Text m_strError;
};

// Collects the diagnostic records of a handle into one text ("" when there are none).
Text OdbcDiagnostics(SQLSMALLINT handleType, SQLHANDLE handle);
// Throws CDBException carrying the handle's diagnostics unless retCode is a success.
void ThrowIfOdbcError(SQLRETURN retCode, SQLSMALLINT handleType, SQLHANDLE handle);

class CDatabase {
public:
    enum { noOdbcDialog = 0x0008 };

    CDatabase() = default;
    CDatabase(const CDatabase&) = delete;
    CDatabase& operator=(const CDatabase&) = delete;
    virtual ~CDatabase();

    // Connects with a full connection string; never prompts. Throws CDBException.
    bool OpenEx(const Text& connect, unsigned options = 0);
    // The classic form: a data source name, or a connection string after "ODBC;".
    bool Open(const Text& dsnOrConnect);
    void Close();
    bool IsOpen() const { return m_hdbc != SQL_NULL_HDBC; }

    SQLHDBC m_hdbc = SQL_NULL_HDBC;

private:
    SQLHENV m_henv = SQL_NULL_HENV;
};

class CRecordset;

// Hands the columns of the current row to the members a derived result set names,
// in column order: the first call receives column 1, the next column 2, and so on.
class CFieldExchange {
public:
    explicit CFieldExchange(CRecordset& recordset);
    // The name is for the reader of the derived class; columns bind by position.
    void Column(const char16_t* columnName, Text& value);

private:
    CRecordset& m_recordset;
    SQLUSMALLINT m_nextColumn = 1;
};

inline void RFX_Text(CFieldExchange* pFX, const char16_t* columnName, Text& value) {
    pFX->Column(columnName, value);
}

class CRecordset {
public:
    enum OpenType { dynaset, snapshot, dynamic, forwardOnly };
    enum { none = 0, readOnly = 0x0004 };

    explicit CRecordset(CDatabase* pDatabase);
    CRecordset(const CRecordset&) = delete;
    CRecordset& operator=(const CRecordset&) = delete;
    virtual ~CRecordset();

    // Runs sql (or GetDefaultSQL() when sql is null) and moves to the first row.
    // Throws CDBException; the set stays closed then.
    virtual bool Open(OpenType openType = snapshot, const char16_t* sql = nullptr,
                      unsigned options = none);
    virtual void Close();
    bool IsOpen() const { return m_hstmt != SQL_NULL_HSTMT; }

    bool IsBOF() const { return m_bof; }
    bool IsEOF() const { return m_eof; }
    void MoveNext();

    short GetODBCFieldCount() const { return m_resultColumns; }
    // The column's value of the current row as text; NULL gives empty text.
    // index counts from 0. A column can be read once per row. Throws CDBException.
    void GetFieldValue(short index, Text& value);

    virtual Text GetDefaultSQL() { return {}; }
    // Override to receive named columns after every move (see CFieldExchange).
    virtual void DoFieldExchange(CFieldExchange*) {}

    CDatabase* m_pDatabase;

protected:
    // Runs the statement that produces the rows; a derived set may run a catalog
    // call on m_hstmt instead (the Access driver has only the narrow ones, such as
    // SQLTables). Throws CDBException.
    virtual void ExecuteStatement(const Text& sql);

    SQLHSTMT m_hstmt = SQL_NULL_HSTMT;

private:
    friend class CFieldExchange;
    // Fetches the next row; false at the end.
    bool Fetch();
    void ReadColumn(SQLUSMALLINT column, Text& value);

    short m_resultColumns = 0;
    bool m_bof = true;
    bool m_eof = true;
    std::vector<SQLWCHAR> m_buffer;
};

// The names of table's columns, in the catalog's order; none for a table the database
// does not hold. The name is the catalog call's argument, never part of a statement.
// Throws CDBException.
TextList ReadColumnNames(CDatabase& database, const Text& table);
