// A local CSV file published as table rows, under every separator and link setting (the
// input's first byte picks one, the rest is the file). The body must hold exactly the
// file's non-blank lines, trimmed, each cut into cells at the separator and filled or cut
// to the table's three columns; a cell is its field, or, when the field is a web address
// and links are on, a link whose address and text are the field, with a typed "$ID$" that
// the host leaves alone.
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

struct Setting {
    std::u16string_view separator;
    bool detectUrls;
    std::u16string_view target;
};

// The separators a designer types, and those that meet the decoder's edges: beyond ASCII,
// the character Windows-1252 gives 0x80, the byte-order mark, half a surrogate pair.
constexpr std::u16string_view kSeparators[] = {
    u""sv, u";"sv, u","sv, u"\t"sv, u"|"sv, u" "sv, u";,"sv, u"<"sv,
    u"\u00E9"sv, u"\u20AC"sv, u"\uFEFF"sv, u"\U0001F600"sv,
};
constexpr std::u16string_view kTargets[] = {u"_blank"sv, u""sv, u"\"><b>x</b>"sv};

// Files of more lines are the publishing benchmark's; these reach every path.
constexpr std::size_t kMostLines = 256;

// The reader's rules: the non-blank lines, trimmed.
std::vector<Text> ExpectedRows(const std::uint8_t* data, std::size_t size) {
    std::vector<Text> rows;
    for (Text& line : DecodedLines(data, size))
        if (Text row = Trimmed(line); !row.empty()) rows.push_back(std::move(row));
    return rows;
}

// The default table's columns: every row has a cell for each.
constexpr std::size_t kColumns = 3;

std::vector<std::u16string_view> Fields(std::u16string_view row, std::u16string_view separator) {
    std::vector<std::u16string_view> fields;
    for (;;) {
        const std::size_t cut = row.find(separator);
        fields.push_back(row.substr(0, cut));
        if (cut == row.npos) break;
        row.remove_prefix(cut + separator.size());
    }
    fields.resize(kColumns);
    return fields;
}

[[noreturn]] void Fail(const char* what, const Setting& setting, std::u16string_view body) {
    std::fprintf(stderr, "%s (separator \"%s\", links %d)\nbody:\n%s\n", what, ToUtf8(setting.separator).c_str(),
                 int(setting.detectUrls), ToUtf8(body).c_str());
    std::abort();
}

// The target's form is the markup's to choose (it may escape it); the field's is not.
bool TakeLink(std::u16string_view& cell, std::u16string_view field) {
    std::u16string_view rest = cell;
    if (!Take(rest, u"<a href=\""sv) || !Take(rest, field) || !Take(rest, u"\" target=\""sv)) return false;
    const Text close = Text(u"\">") + Text(field) + u"</a>";
    const std::size_t end = rest.find(u"</td>\r\n"sv);
    if (end == rest.npos || end < close.size() || rest.substr(end - close.size(), close.size()) != close) return false;
    cell = rest.substr(end);
    return true;
}

void CheckBody(std::u16string_view body, const std::vector<Text>& rows, const Setting& setting) {
    // The setting's first character, a surrogate pair whole.
    const std::u16string_view typed = setting.separator.empty() ? u","sv : setting.separator;
    const bool pair = typed.size() > 1 && typed[0] >= 0xD800 && typed[0] <= 0xDBFF && typed[1] >= 0xDC00 &&
                      typed[1] <= 0xDFFF;
    const std::u16string_view separator = typed.substr(0, pair ? 2 : 1);
    std::u16string_view rest = body;
    for (const Text& row : rows) {
        if (!Take(rest, u"   <tr>\r\n"sv)) Fail("a row does not open where it should", setting, rest);
        for (const std::u16string_view field : Fields(row, separator)) {
            if (!Take(rest, u"      <td>"sv)) Fail("a cell does not open where it should", setting, rest);
            // A field becomes a link exactly when it is a web address.
            const Text cell = AsBodyCell(field);
            if (setting.detectUrls && IsWebAddress(field) ? !TakeLink(rest, cell) : !Take(rest, cell))
                Fail("a cell is not its field, or not its link", setting, rest);
            if (!Take(rest, u"</td>\r\n"sv)) Fail("a cell does not close after its field", setting, rest);
        }
        if (!Take(rest, u"   </tr>\r\n"sv)) Fail("a row does not close after its cells", setting, rest);
    }
    if (!rest.empty()) Fail("the body holds more than the file's rows", setting, rest);
}

void Publish(const Text& path, const std::vector<Text>& rows, const Setting& setting) {
    CCorvaneExtension table;
    table.m_nDataSource = kCsvLocal;
    table.m_strFileName = path;
    table.m_strSeparator = Text(setting.separator);
    table.m_bDetectUrls = setting.detectUrls;
    table.m_strUrlTarget = Text(setting.target);
    const Text html = table.GetHtml(nullptr);
    table.GetDocumentReadyScript();
    const std::optional<std::u16string_view> body = Between(html, u"<tbody>\r\n"sv, u"</tbody>\r\n</table>\r\n"sv);
    if (!body) Fail("no table body", setting, html);
    if (HoldsIdPlaceholder(*body)) Fail("a typed $ID$ would be filled in by the host", setting, *body);
    CheckBody(*body, rows, setting);
}

// The first byte picks the setting, the rest is the file: one publish a run, as a publish
// under the sanitizers costs most of a run.
Setting SettingOf(std::uint8_t choice, const std::uint8_t* file, std::size_t size, char16_t& own) {
    const std::size_t separators = std::size(kSeparators) + 1;
    const std::size_t links = choice / separators % (std::size(kTargets) + 1);
    const std::u16string_view separator =
        choice % separators < std::size(kSeparators) ? kSeparators[choice % separators] : OwnSeparator(file, size, own);
    return {separator, links != 0, links ? kTargets[links - 1] : u""sv};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return RunOnFile(data, size, kMostLines, [](const Text& path, std::uint8_t choice, const std::uint8_t* file,
                                                std::size_t fileSize) {
        char16_t own;
        Publish(path, ExpectedRows(file, fileSize), SettingOf(choice, file, fileSize, own));
    });
}
