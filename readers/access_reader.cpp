/*
 * Reads an Access table through a RecordSource, either one the caller passes or a new ODBC one.
 * The path overloads first check that the file exists, then hand over to the source overloads,
 * which open, fetch until the records end and close on success and on a caught error alike.
 * Reading reports database errors in a box, while counting stays silent and returns what it had
 * reached.
 */
#include "readers/access_reader.h"

#include <filesystem>
#include <new>

#include "platform/message_box.h"
#include "platform/odbc.h"
#include "platform/quoted_name.h"
#include "platform/trim_space.h"

namespace {

bool IsPrintableAscii(unsigned byte) { return byte >= 0x20 && byte <= 0x7E; }

// The Access driver sometimes reports nothing, or narrow text read as wide (each
// character then pairs two printable ASCII bytes), or stray control bytes.
bool IsReadableMessage(const Text& message) {
    if (message.empty()) return false;
    std::size_t pairedAscii = 0;
    for (std::size_t i = 0; i < message.size(); ++i) {
        const char16_t c = message[i];
        // U+FFFD marks text that was already decoded wrongly, so one is enough to reject the
        // message.
        if (c == 0xFFFD || (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || c == 0x7F) return false;
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 1 == message.size() || message[i + 1] < 0xDC00 || message[i + 1] > 0xDFFF) return false;
            ++i;
            continue;
        }
        if (c >= 0xDC00 && c <= 0xDFFF) return false;
        // Narrow "Er" read as one little-endian unit is 0x7245, whose bytes 0x72 and 0x45 are both
        // printable.
        if (IsPrintableAscii(c >> 8) && IsPrintableAscii(c & 0xFF)) ++pairedAscii;
    }
    // Some genuine wide characters look paired too, so up to half is accepted: 2 of 4 units pass,
    // 3 of 4 do not.
    return pairedAscii * 2 <= message.size();
}

Text Quoted(const Text& text) { return u"\"" + text + u"\""; }

Text CannotOpen(const Text& path) { return u"Could not open the Access database " + Quoted(path) + u"."; }

// The driver is not asked about a file that is not there: it would only print its own
// complaints on stderr (for an empty name a failed assertion of its library) and fail.
bool IsDatabaseFile(const Text& path) {
    // Passing an error code makes a failed file query answer false instead of throwing.
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(std::filesystem::path(ToUtf8(path)), error);
}

}  // namespace

Text AccessConnectionString(const Text& path) { return u"DRIVER={Microsoft Access Driver (*.mdb)};DBQ=" + path; }

Text AccessTableQuery(const Text& table) {
    Text query = u"SELECT * FROM ";
    AppendQuotedName(query, table, u'[', u']');
    return query;
}

Text AccessErrorMessage(const CDBException& error, const Text& path, const Text& table, bool connected) {
    const Text message(TrimSpace(std::u16string_view(error.m_strError)));
    if (IsReadableMessage(message)) return message;
    if (connected)
        return u"Could not read the table " + Quoted(table) + u" of the Access database " + Quoted(path) + u".";
    return CannotOpen(path);
}

bool ReadAccessRows(RecordSource& source, const Text& path, const Text& table, RowList& rows) {
    bool connected = false;
    try {
        source.Open(AccessConnectionString(path), AccessTableQuery(table));
        // Set only once Open has returned: if Open throws, the fallback message names the file
        // alone, and if Fetch throws, it names the table as well.
        connected = true;
        TextList values;
        Text row;
        while (source.Fetch(values)) {
            row.clear();
            for (std::size_t i = 0; i < values.size(); ++i) {
                // Separators go between values only, so "a", an empty value and "b" give "a;;b".
                if (i) row += kAccessValueSeparator;
                row += values[i];
            }
            rows.Append(row);
        }
    } catch (const CDBException& e) {
        // Closed before the box appears, so the source is not kept open while the box waits for an
        // answer.
        source.Close();
        ShowMessageBox(AccessErrorMessage(e, path, table, connected), MB_ICONEXCLAMATION);
        return false;
    } catch (const std::exception&) {
        source.Close();
        return false;
    }
    source.Close();
    return true;
}

bool ReadAccessRows(const Text& path, const Text& table, RowList& rows) {
    if (!IsDatabaseFile(path)) {
        ShowMessageBox(CannotOpen(path), MB_ICONEXCLAMATION);
        return false;
    }
    try {
        // The temporary source lives until the call returns. The handler below covers running out
        // of memory while the source is made, which lies outside the inner function's own
        // handlers.
        return ReadAccessRows(*MakeOdbcRecordSource(), path, table, rows);
    } catch (const std::bad_alloc&) {
        return false;
    }
}

std::size_t CountAccessRows(RecordSource& source, const Text& path, const Text& table, std::size_t atMost) {
    // Lives outside the try block so that the rows counted before an error are still returned.
    // With atMost 0 the source is opened but nothing is fetched.
    std::size_t count = 0;
    try {
        source.Open(AccessConnectionString(path), AccessTableQuery(table));
        TextList values;
        while (count < atMost && source.Fetch(values)) ++count;
    } catch (const std::exception&) {
        // The markup's reading of the same table has shown the error already.
    }
    source.Close();
    return count;
}

std::size_t CountAccessRows(const Text& path, const Text& table, std::size_t atMost) {
    if (!IsDatabaseFile(path)) return 0;
    try {
        return CountAccessRows(*MakeOdbcRecordSource(), path, table, atMost);
    } catch (const std::bad_alloc&) {
        return 0;
    }
}
