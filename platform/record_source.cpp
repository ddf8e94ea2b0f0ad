/*
 * Runs a query over ODBC and hands out one record per Fetch, with Open and Close keeping the
 * connection and the recordset bound to it in step.
 */
#include "platform/record_source.h"

#include "platform/odbc.h"

namespace {

class OdbcRecordSource final : public RecordSource {
public:
    void Open(const Text& connect, const Text& sql) override {
        Close();
        m_database.OpenEx(connect);
        m_recordset.Open(CRecordset::snapshot, sql.c_str());
        m_started = false;
    }

    bool Fetch(TextList& values) override {
        if (!m_recordset.IsOpen()) return false;
        // The open recordset already stands on record one, so the first Fetch must not move: of
        // three records, moving at once would return only two.
        if (m_started) m_recordset.MoveNext();
        m_started = true;
        if (m_recordset.IsEOF()) return false;
        const short columns = m_recordset.GetODBCFieldCount();
        values.resize(size_t(columns));
        for (short i = 0; i < columns; ++i) m_recordset.GetFieldValue(i, values[size_t(i)]);
        return true;
    }

    void Close() override {
        m_recordset.Close();
        m_database.Close();
    }

private:
    CDatabase m_database;
    CRecordset m_recordset{&m_database};
    bool m_started = false;
};

}  // namespace

std::unique_ptr<RecordSource> MakeOdbcRecordSource() { return std::make_unique<OdbcRecordSource>(); }
