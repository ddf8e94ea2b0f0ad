// A local CSV file of quoted fields published as body rows or as data, with or without a
// title row and links (the input's first byte picks the settings, the rest is the file).
// The rows must be the file's records as the quoting rules cut them, written plainly
// below: a record ends at a line feed outside quotes; a field that begins with a quote
// (after blanks) runs to the closing one, "" inside is one quote, blanks after it are
// dropped and other text kept; any other field runs to the separator.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include "core/extension.h"
#include "core/stored_values.h"
#include "csv_fuzz_support.h"

using namespace std::string_view_literals;

namespace {

// The quote among them turns quoting off.
constexpr std::u16string_view kSeparators[] = {
    u";"sv, u","sv, u"\t"sv, u" "sv, u"|"sv, u"\""sv, u"\u00E9"sv, u"\u20AC"sv, u"\U0001F600"sv,
};
constexpr std::size_t kColumns = 3;  // what both forms fill or cut each row to
constexpr std::size_t kMostLines = 256;

struct Setting {
    std::u16string_view separator;  // the typed setting's first character, a surrogate pair whole
    std::u16string_view typed;  // m_strSeparator
    bool headerRow;
    bool links;
    bool asData;
};

bool IsQuoteBlank(char16_t c, std::u16string_view separator) {
    return (c == u' ' || c == u'\t') && separator != std::u16string_view(&c, 1);
}

// Whether a record's text ends inside quotes, so that the next line belongs to it.
bool EndsInQuotes(std::u16string_view record, std::u16string_view separator) {
    enum { kFieldStart, kUnquoted, kInQuotes, kQuoteSeen, kAfterQuote } state = kFieldStart;
    for (std::size_t i = 0; i < record.size(); ++i) {
        const char16_t c = record[i];
        const bool cut = record.substr(i).starts_with(separator);
        if (cut) i += separator.size() - 1;
        switch (state) {
            case kFieldStart:
                if (cut) break;
                if (IsQuoteBlank(c, separator)) break;
                state = c == u'"' ? kInQuotes : kUnquoted;
                break;
            case kUnquoted:
            case kAfterQuote:
                if (cut) state = kFieldStart;
                break;
            case kInQuotes:
                if (c == u'"') state = kQuoteSeen;
                break;
            case kQuoteSeen:
                state = c == u'"' ? kInQuotes : cut ? kFieldStart : kAfterQuote;
                break;
        }
    }
    return state == kInQuotes;
}

std::vector<Text> Records(std::vector<Text> lines, std::u16string_view separator, bool quoted) {
    std::vector<Text> records;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Text record = std::move(lines[i]);
        while (quoted && i + 1 < lines.size() && EndsInQuotes(Trimmed(record), separator))
            record += u'\n' + lines[++i];
        if (Text trimmed = Trimmed(record); !trimmed.empty()) records.push_back(std::move(trimmed));
    }
    return records;
}

std::vector<Text> Fields(std::u16string_view record, std::u16string_view separator, bool quoted) {
    std::vector<Text> fields;
    for (std::size_t at = 0;;) {
        std::size_t open = at;
        while (quoted && open < record.size() && IsQuoteBlank(record[open], separator)) ++open;
        std::size_t cut;
        if (quoted && open < record.size() && record[open] == u'"') {
            Text value;
            std::size_t i = open + 1;
            for (;;) {
                const std::size_t quote = record.find(u'"', i);
                if (quote == record.npos) {
                    value += record.substr(i);
                    i = record.size();
                    break;
                }
                value += record.substr(i, quote - i);
                i = quote + 1;
                if (i == record.size() || record[i] != u'"') break;
                value += u'"';
                ++i;
            }
            cut = record.find(separator, i);
            const std::u16string_view rest = record.substr(i, cut == record.npos ? record.npos : cut - i);
            for (const char16_t c : rest) {
                if (!IsQuoteBlank(c, separator)) {
                    value += rest;
                    break;
                }
            }
            fields.push_back(std::move(value));
        } else {
            cut = record.find(separator, at);
            fields.emplace_back(record.substr(at, cut == record.npos ? record.npos : cut - at));
        }
        if (cut == record.npos) return fields;
        at = cut + separator.size();
    }
}

// The rows the table must show: its records' fields, the title row left out.
std::vector<std::vector<Text>> ExpectedRows(const std::uint8_t* data, std::size_t size, const Setting& setting) {
    const bool quoted = setting.separator != u"\"";
    std::vector<Text> records = Records(DecodedLines(data, size), setting.separator, quoted);
    std::vector<std::vector<Text>> rows;
    for (std::size_t i = setting.headerRow ? 1 : 0; i < records.size(); ++i)
        rows.push_back(Fields(records[i], setting.separator, quoted));
    return rows;
}

[[noreturn]] void Fail(const char* what, const Setting& setting, std::u16string_view text) {
    std::fprintf(stderr, "%s (separator \"%s\", title row %d, links %d, %s)\nat:\n%s\n", what,
                 ToUtf8(setting.typed).c_str(), int(setting.headerRow), int(setting.links),
                 setting.asData ? "data" : "body rows", ToUtf8(text.substr(0, 2000)).c_str());
    std::abort();
}

// A cell is its field, or a link made of it: the target's form is the markup's to choose.
bool IsCellOf(std::u16string_view cell, std::u16string_view field, bool links) {
    if (!links || !IsWebAddress(field)) return cell == field;
    if (!Take(cell, u"<a href=\""sv) || !Take(cell, field) || !Take(cell, u"\" target=\""sv)) return false;
    const Text close = Text(u"\">") + Text(field) + u"</a>";
    return cell.size() >= close.size() && cell.substr(cell.size() - close.size()) == close;
}

// ---- Body rows ------------------------------------------------------------------------

void CheckBody(std::u16string_view rest, const std::vector<std::vector<Text>>& rows, const Setting& setting) {
    for (std::vector<Text> row : rows) {
        if (!Take(rest, u"   <tr>\r\n"sv)) Fail("a row does not open where it should", setting, rest);
        row.resize(kColumns);
        for (const Text& field : row) {
            if (!Take(rest, u"      <td>"sv)) Fail("a cell does not open where it should", setting, rest);
            const std::size_t end = rest.find(u"</td>\r\n"sv);
            if (end == rest.npos || !IsCellOf(rest.substr(0, end), AsBodyCell(field), setting.links))
                Fail("a cell is not its field", setting, rest);
            rest.remove_prefix(end + 7);
        }
        if (!Take(rest, u"   </tr>\r\n"sv)) Fail("a row does not close after its cells", setting, rest);
    }
    if (!rest.empty()) Fail("the body holds more than the file's rows", setting, rest);
}

// ---- Data -----------------------------------------------------------------------------

int HexDigit(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

void SkipSpace(std::u16string_view& json) {
    while (!json.empty() && (json.front() == u' ' || json.front() == u'\r' || json.front() == u'\n')) json.remove_prefix(1);
}

std::optional<Text> JsonString(std::u16string_view& json) {
    if (!Take(json, u"\""sv)) return std::nullopt;
    Text out;
    while (!json.empty()) {
        const char16_t c = json.front();
        json.remove_prefix(1);
        if (c == u'"') return out;
        if (c < 0x20 || c == u'<' || c == 0x2028 || c == 0x2029) return std::nullopt;  // must be escaped
        if (c != u'\\') {
            out += c;
            continue;
        }
        if (json.empty()) return std::nullopt;
        const char16_t e = json.front();
        json.remove_prefix(1);
        constexpr std::u16string_view kFrom = u"\"\\/bfnrt", kTo = u"\"\\/\b\f\n\r\t";
        if (const std::size_t k = kFrom.find(e); k != kFrom.npos) {
            out += kTo[k];
        } else if (e == u'u' && json.size() >= 4) {
            int unit = 0;
            for (int i = 0; i < 4; ++i) {
                const int digit = HexDigit(json[std::size_t(i)]);
                if (digit < 0) return std::nullopt;
                unit = unit * 16 + digit;
            }
            json.remove_prefix(4);
            out += char16_t(unit);
        } else {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// The data form's rows: a JSON array of arrays of texts, and nothing after it.
std::optional<std::vector<std::vector<Text>>> JsonRows(std::u16string_view json) {
    std::vector<std::vector<Text>> rows;
    SkipSpace(json);
    if (!Take(json, u"["sv)) return std::nullopt;
    for (SkipSpace(json); !Take(json, u"]"sv); SkipSpace(json)) {
        if (!rows.empty() && !Take(json, u","sv)) return std::nullopt;
        SkipSpace(json);
        if (!Take(json, u"["sv)) return std::nullopt;
        std::vector<Text>& row = rows.emplace_back();
        for (SkipSpace(json); !Take(json, u"]"sv); SkipSpace(json)) {
            if (!row.empty() && !Take(json, u","sv)) return std::nullopt;
            SkipSpace(json);
            std::optional<Text> cell = JsonString(json);
            if (!cell) return std::nullopt;
            row.push_back(std::move(*cell));
        }
    }
    SkipSpace(json);
    if (!json.empty()) return std::nullopt;
    return rows;
}

// As the plug-in trims a body cell: a no-break space and U+0085 are kept.
bool IsCellBlank(char16_t c) { return IsTrimmedSpace(c) && c != 0x0085 && c != 0x00A0; }

void CheckData(std::u16string_view json, const std::vector<std::vector<Text>>& rows, const Setting& setting) {
    const std::optional<std::vector<std::vector<Text>>> cells = JsonRows(json);
    if (!cells) Fail("the rows are not a JSON array of arrays of texts", setting, json);
    if (cells->size() != rows.size()) Fail("the data holds another number of rows than the file", setting, json);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::vector<Text>& got = (*cells)[r];
        if (got.size() != kColumns) Fail("a data row has not one cell per column", setting, json);
        for (std::size_t c = 0; c < kColumns; ++c) {
            // A body cell trimmed: a link is whole, made of the field as it stands.
            const Text field = c < rows[r].size() ? rows[r][c] : Text();
            const bool link = setting.links && IsWebAddress(field);
            if (!IsCellOf(got[c], link ? field : TrimmedBy(field, IsCellBlank), setting.links))
                Fail("a data cell is not its field", setting, got[c]);
        }
    }
}

// ---- Publishing -----------------------------------------------------------------------

void Publish(const Text& path, const std::vector<std::vector<Text>>& rows, const Setting& setting) {
    CCorvaneExtension table;
    table.m_nDataSource = kCsvLocal;
    table.m_strFileName = path;
    table.m_strSeparator = Text(setting.typed);
    table.m_bQuotedFields = 1;
    table.m_bHeaderRow = setting.headerRow;
    table.m_bDetectUrls = setting.links;
    table.m_strUrlTarget = u"_blank";
    table.m_nLargeTables = setting.asData ? kLargeTablesAlwaysData : kLargeTablesAlwaysRows;
    table.m_arrColumns.assign(kColumns, u"C|string|true|true|true|");
    const Text html = table.GetHtml(nullptr);
    const std::u16string_view page(html);
    if (setting.asData) {
        const std::optional<std::u16string_view> data =
            Between(page, u"<script type=\"application/json\" id=\"$ID$_rows\">"sv, u"</script>\r\n"sv);
        if (!data) Fail("no rows element", setting, page);
        if (HoldsIdPlaceholder(*data)) Fail("a typed $ID$ would be filled in by the host", setting, *data);
        CheckData(*data, rows, setting);
    } else {
        const std::optional<std::u16string_view> body = Between(page, u"<tbody>\r\n"sv, u"</tbody>\r\n</table>\r\n"sv);
        if (!body) Fail("no table body", setting, page);
        if (HoldsIdPlaceholder(*body)) Fail("a typed $ID$ would be filled in by the host", setting, *body);
        CheckBody(*body, rows, setting);
    }
}

// Bit 0 the form, bit 1 the title row, bit 2 links, the rest the separator; one past the
// list is the file's first byte as its own separator.
Setting SettingOf(std::uint8_t choice, const std::uint8_t* file, std::size_t size, char16_t& own) {
    const std::size_t pick = std::size_t(choice >> 3) % (std::size(kSeparators) + 1);
    const std::u16string_view typed = pick < std::size(kSeparators) ? kSeparators[pick] : OwnSeparator(file, size, own);
    return {typed, typed, (choice & 2) != 0, (choice & 4) != 0, (choice & 1) != 0};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return RunOnFile(data, size, kMostLines, [](const Text& path, std::uint8_t choice, const std::uint8_t* file,
                                                std::size_t fileSize) {
        char16_t own;
        const Setting setting = SettingOf(choice, file, fileSize, own);
        Publish(path, ExpectedRows(file, fileSize, setting), setting);
    });
}
