#pragma once
// Reading a query's records as text, behind an interface so that a test can stand in
// a source that fails where it likes.
#include <memory>

#include "platform/text.h"

class RecordSource {
public:
    virtual ~RecordSource() = default;
    // Connects and runs sql. Throws CDBException.
    virtual void Open(const Text& connect, const Text& sql) = 0;
    // Replaces values with the next record's column values (NULL as empty text);
    // false when no record is left. Throws CDBException.
    virtual bool Fetch(TextList& values) = 0;
    // Releases the result set and the connection; safe to call at any time.
    virtual void Close() = 0;
};

// The real thing: a static result set over an ODBC connection.
std::unique_ptr<RecordSource> MakeOdbcRecordSource();
