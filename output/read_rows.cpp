#include "output/read_rows.h"

#include "core/extension.h"
#include "output/access_reader.h"
#include "output/csv_reader.h"

namespace {

struct ReaderCall {
    RowReader reader;
    void (*read)(const CCorvaneExtension& table, RowList& rows);
};

// A reader's errors are its own to show or swallow: publishing goes on with the rows read.
constexpr ReaderCall kReaderCalls[] = {
    {RowReader::kCsvFile, [](const CCorvaneExtension& table, RowList& rows) { ReadCsvRows(table.m_strFileName, rows); }},
    {RowReader::kAccessTable,
     [](const CCorvaneExtension& table, RowList& rows) { ReadAccessRows(table.m_strFileName, table.m_strDbTable, rows); }},
};

}  // namespace

void ReadRows(RowReader reader, const CCorvaneExtension& table, RowList& rows) {
    for (const ReaderCall& call : kReaderCalls)
        if (call.reader == reader) call.read(table, rows);
}

char16_t RowSeparator(SeparatorRule rule, const Text& setting) {
    switch (rule) {
        case SeparatorRule::kSettingOrComma: return setting.empty() ? u',' : setting.front();
        case SeparatorRule::kAccessJoin: return kAccessValueSeparator;
        case SeparatorRule::kNone: break;
    }
    return u'\0';  // no rows to cut
}
