#pragma once
// CTables: the tables of an open database, as the ODBC catalog lists them.
#include "platform/odbc.h"

class CTables : public CRecordset {
public:
    explicit CTables(CDatabase* pDatabase);

    // Runs the catalog query with the parameters below. False when the connection is
    // not open; throws CDBException when the driver refuses; else on the first row.
    bool OpenCatalog(OpenType openType);

    Text GetDefaultConnect() { return u"ODBC;"; }
    // Never run: the listing calls the catalog function instead.
    Text GetDefaultSQL() override { return u"!"; }
    void DoFieldExchange(CFieldExchange* pFX) override;

    // Output fields, in result column order.
    Text m_strQualifier;
    Text m_strOwner;
    Text m_strName;
    Text m_strType;
    Text m_strRemarks;

    // Catalog parameters; an empty one means no restriction.
    Text m_strQualifierParam;
    Text m_strOwnerParam;
    Text m_strNameParam;
    Text m_strTypeParam;

protected:
    void ExecuteStatement(const Text& sql) override;
};

// The names of the database file's tables of type "TABLE", in the driver's order.
// A database error shows the database-error box and yields what was listed so far.
TextList ListAccessTables(const Text& fileName);
// The database-error box's text: the driver's message, or one naming the file when
// the driver gives none.
Text DatabaseErrorText(const CDBException& error, const Text& fileName);
