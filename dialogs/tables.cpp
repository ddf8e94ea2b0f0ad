#include "dialogs/tables.h"

#include <sqlucode.h>

#include "platform/message_box.h"

namespace {

SQLWCHAR* ParamOrNull(Text& param) {
    // The driver wants no restriction as a null pointer, not as an empty text.
    return param.empty() ? nullptr : reinterpret_cast<SQLWCHAR*>(param.data());
}

}  // namespace

CTables::CTables(CDatabase* pDatabase) : CRecordset(pDatabase) {}

bool CTables::OpenCatalog(OpenType openType) {
    if (!m_pDatabase || !m_pDatabase->IsOpen()) return false;
    return Open(openType, nullptr, readOnly);
}

void CTables::ExecuteStatement(const Text&) {
    SQLRETURN result;
    do {
        result = SQLTablesW(m_hstmt, ParamOrNull(m_strQualifierParam), SQL_NTS,
                            ParamOrNull(m_strOwnerParam), SQL_NTS, ParamOrNull(m_strNameParam),
                            SQL_NTS, ParamOrNull(m_strTypeParam), SQL_NTS);
    } while (result == SQL_STILL_EXECUTING);
    ThrowIfOdbcError(result, SQL_HANDLE_STMT, m_hstmt);
}

void CTables::DoFieldExchange(CFieldExchange* pFX) {
    RFX_Text(pFX, u"table_qualifier", m_strQualifier);
    RFX_Text(pFX, u"table_owner", m_strOwner);
    RFX_Text(pFX, u"table_name", m_strName);
    RFX_Text(pFX, u"table_type", m_strType);
    RFX_Text(pFX, u"remarks", m_strRemarks);
}

Text DatabaseErrorText(const CDBException& error, const Text& fileName) {
    if (!error.m_strError.empty()) return error.m_strError;
    return u"The database \"" + fileName + u"\" could not be opened or read.";
}

TextList ListAccessTables(const Text& fileName) {
    TextList names;
    try {
        CDatabase database;
        if (database.OpenEx(u"DRIVER={Microsoft Access Driver (*.mdb)};DBQ=" + fileName)) {
            CTables tables(&database);
            tables.m_strTypeParam = u"'TABLE'";
            if (tables.OpenCatalog(CRecordset::forwardOnly)) {
                // Every Access database has system tables; a catalog without a single row
                // means the driver opened a file it could not read, and said nothing.
                if (tables.IsEOF()) throw CDBException(SQL_ERROR, {});
                // The driver ignores the type filter and also lists views and system tables.
                for (; !tables.IsEOF(); tables.MoveNext())
                    if (tables.m_strType == u"TABLE") names.push_back(tables.m_strName);
                tables.Close();
            }
            database.Close();
        }
    } catch (const CDBException& error) {
        ShowMessageBox(DatabaseErrorText(error, fileName), MB_ICONEXCLAMATION);
    }
    return names;
}
