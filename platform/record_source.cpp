#include "platform/record_source.h"

#include "platform/odbc.h"

namespace {

class OdbcRecordSource final : public RecordSource {
public:
    void Open(const Text& connect, const Text& sql) override {
        Close();
        database_.OpenEx(connect);
        recordset_.Open(CRecordset::snapshot, sql.c_str());
        started_ = false;
    }

    bool Fetch(TextList& values) override {
        if (!recordset_.IsOpen()) return false;
        if (started_) recordset_.MoveNext();
        started_ = true;
        if (recordset_.IsEOF()) return false;
        const short columns = recordset_.GetODBCFieldCount();
        values.resize(size_t(columns));
        for (short i = 0; i < columns; ++i) recordset_.GetFieldValue(i, values[size_t(i)]);
        return true;
    }

    void Close() override {
        recordset_.Close();
        database_.Close();
    }

private:
    CDatabase database_;
    CRecordset recordset_{&database_};
    bool started_ = false;
};

}  // namespace

std::unique_ptr<RecordSource> MakeOdbcRecordSource() { return std::make_unique<OdbcRecordSource>(); }
