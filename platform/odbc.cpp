/*
 * Opens a connection, runs a statement or catalog call on it and reads the rows forward as UTF-16
 * text. Open allocates the statement, lets the virtual ExecuteStatement produce rows, then fetches
 * the first; each further move fetches one row and passes its columns through DoFieldExchange.
 * Calls that must succeed throw CDBException with diagnostics taken while the handle still exists,
 * and a failed open closes what it had built. A result set borrows its database's connection and
 * must be closed before it.
 */
#include "platform/odbc.h"

#include <sqlucode.h>

#include <algorithm>
#include <utility>

static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "the wide API must carry UTF-16");

namespace {

const SQLWCHAR* Wide(const Text& text) { return reinterpret_cast<const SQLWCHAR*>(text.c_str()); }

SQLULEN CursorTypeOf(CRecordset::OpenType openType) {
    switch (openType) {
        case CRecordset::dynaset: return SQL_CURSOR_KEYSET_DRIVEN;
        case CRecordset::dynamic: return SQL_CURSOR_DYNAMIC;
        case CRecordset::forwardOnly: return SQL_CURSOR_FORWARD_ONLY;
        case CRecordset::snapshot: break;
    }
    return SQL_CURSOR_STATIC;
}

// In characters, without the closing zero; ReadColumn makes its buffer one larger.
constexpr SQLLEN kChunkChars = 4096;

// The catalog's column list of one table: COLUMN_NAME is its fourth column.
constexpr short kColumnNameField = 3;

// Replaces the statement by a catalog call, so that Open, MoveNext and GetFieldValue work on the
// column list as on query rows.
class ColumnCatalog final : public CRecordset {
public:
    ColumnCatalog(CDatabase* database, const Text& table) : CRecordset(database), m_table(table) {}

protected:
    // Wide like the other calls: the driver manager hands it to the driver's narrow one.
    void ExecuteStatement(const Text&) override {
        SQLRETURN result;
        // A driver working asynchronously answers SQL_STILL_EXECUTING until the same call,
        // repeated, has finished.
        do {
            result = SQLColumnsW(m_hstmt, nullptr, 0, nullptr, 0, const_cast<SQLWCHAR*>(Wide(m_table)), SQL_NTS,
                                 nullptr, 0);
        } while (result == SQL_STILL_EXECUTING);
        ThrowIfOdbcError(result, SQL_HANDLE_STMT, m_hstmt);
    }

private:
    Text m_table;
};

}  // namespace

CDBException::CDBException(SQLRETURN retCode, Text error)
    : std::runtime_error(ToUtf8(error)), m_nRetCode(retCode), m_strError(std::move(error)) {}

Text OdbcDiagnostics(SQLSMALLINT handleType, SQLHANDLE handle) {
    Text all;
    if (handle == SQL_NULL_HANDLE) return all;
    // Records count from 1; the first call that does not succeed, normally for lack of a further
    // record, ends the list.
    for (SQLSMALLINT record = 1;; ++record) {
        SQLWCHAR state[6] = {};
        SQLINTEGER nativeError = 0;
        SQLWCHAR message[1024] = {};
        SQLSMALLINT length = 0;
        const SQLRETURN rc = SQLGetDiagRecW(handleType, handle, record, state, &nativeError,
                                            message, SQLSMALLINT(std::size(message)), &length);
        if (!SQL_SUCCEEDED(rc)) break;
        // The driver reports the full message length even when the text was cut: 1500 becomes
        // 1023, the characters that fit before the zero.
        length = std::clamp<SQLSMALLINT>(length, 0, SQLSMALLINT(std::size(message) - 1));
        if (!all.empty()) all += u'\n';
        all.append(reinterpret_cast<const char16_t*>(message), size_t(length));
    }
    return all;
}

// SQL_SUCCESS_WITH_INFO passes as success. SQL_NO_DATA does not, so a caller expecting it tests
// for it first, as Fetch does.
void ThrowIfOdbcError(SQLRETURN retCode, SQLSMALLINT handleType, SQLHANDLE handle) {
    if (!SQL_SUCCEEDED(retCode)) throw CDBException(retCode, OdbcDiagnostics(handleType, handle));
}

// ---------------------------------------------------------------------------------------

CDatabase::~CDatabase() { Close(); }

bool CDatabase::OpenEx(const Text& connect, unsigned) {
    Close();
    SQLRETURN rc = SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &m_henv);
    if (!SQL_SUCCEEDED(rc)) {
        m_henv = SQL_NULL_HENV;
        // No environment handle exists to ask for diagnostics, so the text stays empty.
        throw CDBException(rc, {});
    }
    try {
        // The version must be set before a connection handle can be allocated.
        rc = SQLSetEnvAttr(m_henv, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
        ThrowIfOdbcError(rc, SQL_HANDLE_ENV, m_henv);
        SQLHDBC hdbc = SQL_NULL_HDBC;
        rc = SQLAllocHandle(SQL_HANDLE_DBC, m_henv, &hdbc);
        ThrowIfOdbcError(rc, SQL_HANDLE_ENV, m_henv);
        // Connected through the narrow call, the driver manager leaves the catalog calls
        // that the Access driver has only in narrow form to the driver (a wide connection
        // would look for wide ones and fail). Statements and values still go wide.
        // There is no window to prompt from: missing details are an error.
        std::string narrow = ToUtf8(connect);
        rc = SQLDriverConnect(hdbc, nullptr, reinterpret_cast<SQLCHAR*>(narrow.data()), SQLSMALLINT(narrow.size()),
                              nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
        if (!SQL_SUCCEEDED(rc)) {
            // The diagnostics are copied out before the handle that holds them is freed.
            CDBException error(rc, OdbcDiagnostics(SQL_HANDLE_DBC, hdbc));
            SQLFreeHandle(SQL_HANDLE_DBC, hdbc);
            throw error;
        }
        // Stored only once connected: IsOpen stays false until then, and Close never disconnects a
        // handle that failed to connect.
        m_hdbc = hdbc;
    } catch (...) {
        Close();
        throw;
    }
    return true;
}

// "ODBC;DSN=Sales" is passed on as "DSN=Sales", and plain "Sales" becomes the same. The prefix is
// matched with exact case.
bool CDatabase::Open(const Text& dsnOrConnect) {
    static constexpr std::u16string_view kPrefix = u"ODBC;";
    if (dsnOrConnect.starts_with(kPrefix)) return OpenEx(dsnOrConnect.substr(kPrefix.size()));
    return OpenEx(u"DSN=" + dsnOrConnect);
}

// Goes from child to parent, as ODBC requires: disconnect, free the connection, free the
// environment. Cleared handles make a second call do nothing.
void CDatabase::Close() {
    if (m_hdbc != SQL_NULL_HDBC) {
        SQLDisconnect(m_hdbc);
        SQLFreeHandle(SQL_HANDLE_DBC, m_hdbc);
        m_hdbc = SQL_NULL_HDBC;
    }
    if (m_henv != SQL_NULL_HENV) {
        SQLFreeHandle(SQL_HANDLE_ENV, m_henv);
        m_henv = SQL_NULL_HENV;
    }
}

// ---------------------------------------------------------------------------------------

CFieldExchange::CFieldExchange(CRecordset& recordset) : m_recordset(recordset) {}

void CFieldExchange::Column(const char16_t*, Text& value) { m_recordset.ReadColumn(m_nextColumn++, value); }

// ---------------------------------------------------------------------------------------

CRecordset::CRecordset(CDatabase* pDatabase) : m_pDatabase(pDatabase) {}

CRecordset::~CRecordset() { Close(); }

bool CRecordset::Open(OpenType openType, const char16_t* sql, unsigned) {
    Close();
    if (!m_pDatabase || !m_pDatabase->IsOpen()) throw CDBException(SQL_INVALID_HANDLE, u"The database is not open.");
    const SQLRETURN rc = SQLAllocHandle(SQL_HANDLE_STMT, m_pDatabase->m_hdbc, &m_hstmt);
    if (!SQL_SUCCEEDED(rc)) {
        m_hstmt = SQL_NULL_HSTMT;
        // A failed allocation leaves its diagnostics on the parent handle, here the connection.
        ThrowIfOdbcError(rc, SQL_HANDLE_DBC, m_pDatabase->m_hdbc);
    }
    try {
        // A driver without this cursor type falls back to what it has, which is all a
        // reader that only moves forward needs.
        SQLSetStmtAttr(m_hstmt, SQL_ATTR_CURSOR_TYPE, reinterpret_cast<SQLPOINTER>(CursorTypeOf(openType)), 0);
        ExecuteStatement(sql ? Text(sql) : GetDefaultSQL());
        SQLSMALLINT columns = 0;
        ThrowIfOdbcError(SQLNumResultCols(m_hstmt, &columns), SQL_HANDLE_STMT, m_hstmt);
        m_resultColumns = columns;
        // An empty result sets both flags. They must be settled before the exchange, because
        // ReadColumn gives empty text while m_eof is true.
        m_bof = m_eof = !Fetch();
        if (!m_eof) {
            CFieldExchange fx(*this);
            DoFieldExchange(&fx);
        }
    } catch (...) {
        Close();
        throw;
    }
    return true;
}

void CRecordset::ExecuteStatement(const Text& sql) {
    ThrowIfOdbcError(SQLExecDirectW(m_hstmt, const_cast<SQLWCHAR*>(Wide(sql)), SQLINTEGER(sql.size())),
                     SQL_HANDLE_STMT, m_hstmt);
}

void CRecordset::Close() {
    if (m_hstmt != SQL_NULL_HSTMT) {
        SQLFreeHandle(SQL_HANDLE_STMT, m_hstmt);
        m_hstmt = SQL_NULL_HSTMT;
    }
    m_resultColumns = 0;
    m_bof = m_eof = true;
}

bool CRecordset::Fetch() {
    const SQLRETURN rc = SQLFetch(m_hstmt);
    if (rc == SQL_NO_DATA) return false;
    ThrowIfOdbcError(rc, SQL_HANDLE_STMT, m_hstmt);
    return true;
}

// Does nothing past the end or on a closed set, so SQLFetch is not called without a statement.
void CRecordset::MoveNext() {
    if (m_eof || !IsOpen()) return;
    m_bof = false;
    m_eof = !Fetch();
    if (!m_eof) {
        CFieldExchange fx(*this);
        DoFieldExchange(&fx);
    }
}

void CRecordset::GetFieldValue(short index, Text& value) {
    if (index < 0 || index >= m_resultColumns) throw CDBException(SQL_ERROR, u"No such column.");
    ReadColumn(SQLUSMALLINT(index + 1), value);
}

// Appends pieces until the value is complete. For 10000 characters a driver that knows the length
// reports 20000, 11808 and 3616 bytes left, so the pieces are 4096, 4096 and 1808 characters.
void CRecordset::ReadColumn(SQLUSMALLINT column, Text& value) {
    value.clear();
    if (m_eof) return;
    m_buffer.resize(kChunkChars + 1);
    // Long values come in pieces: each call but the last fills the buffer and ends in a zero.
    for (;;) {
        SQLLEN indicator = 0;
        const SQLRETURN rc = SQLGetData(m_hstmt, column, SQL_C_WCHAR, m_buffer.data(),
                                        SQLLEN(m_buffer.size() * sizeof(SQLWCHAR)), &indicator);
        if (rc == SQL_NO_DATA || indicator == SQL_NULL_DATA) return;
        ThrowIfOdbcError(rc, SQL_HANDLE_STMT, m_hstmt);
        SQLLEN chars = kChunkChars;
        // With SQL_NO_TOTAL the driver does not know the remaining length, so a full piece is
        // assumed.
        if (indicator != SQL_NO_TOTAL) chars = std::min<SQLLEN>(chars, indicator / SQLLEN(sizeof(SQLWCHAR)));
        value.append(reinterpret_cast<const char16_t*>(m_buffer.data()), size_t(std::max<SQLLEN>(chars, 0)));
        if (rc == SQL_SUCCESS || chars < kChunkChars) return;
    }
}

// ---------------------------------------------------------------------------------------

TextList ReadColumnNames(CDatabase& database, const Text& table) {
    ColumnCatalog catalog(&database, table);
    catalog.Open(CRecordset::forwardOnly);
    TextList names;
    // Open has already moved to the first row, so the loop reads before it moves.
    for (; !catalog.IsEOF(); catalog.MoveNext()) {
        catalog.GetFieldValue(kColumnNameField, names.emplace_back());
    }
    return names;
}
