// GetHtml: the table element the host places on the page, with the rows of a local
// source, or the PHP that queries MySQL when the page is served.
#include <cstring>
#include <new>
#include <string_view>
#include <type_traits>

#include "core/extension.h"
#include "core/helpers.h"
#include "output/access_reader.h"
#include "output/csv_reader.h"
#include "output/row_list.h"
#include "platform/text_scan.h"
#include "platform/trim_space.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

using namespace std::string_view_literals;

namespace {

enum DataSource { kCsvLocal = 0, kCsvOnline = 1, kMySql = 2, kAccessLocal = 3, kAjaxJson = 4 };

// The Access reader joins a record's values with this.
constexpr char16_t kAccessSeparator = u';';

struct ClassSwitch {
    int CCorvaneExtension::*member;
    std::u16string_view name;
};

// Written in this order, each followed by one blank.
constexpr ClassSwitch kClassSwitches[] = {
    {&CCorvaneExtension::m_bCellBorders, u"cell-border "sv},
    {&CCorvaneExtension::m_bHover, u"hover "sv},
    {&CCorvaneExtension::m_bOrderColumn, u"order-column "sv},
    {&CCorvaneExtension::m_bRowBorders, u"row-border "sv},
    {&CCorvaneExtension::m_bStripe, u"stripe "sv},
    {&CCorvaneExtension::m_bNoWrap, u"nowrap "sv},
};

// Cells of the generated PHP go out through this, so a value from the database is
// always text in the page, never markup.
constexpr std::u16string_view kPhpEscapeOpen = u"htmlspecialchars("sv;
constexpr std::u16string_view kPhpEscapeClose = u", ENT_QUOTES | ENT_SUBSTITUTE, 'UTF-8')"sv;

// The content of a single-quoted PHP literal that reads back as text.
void AppendPhpSingleQuoted(Text& out, const Text& text) {
    for (char16_t c : text) {
        if (c == u'\\' || c == u'\'') out += u'\\';
        out += c;
    }
}

// The content of a double-quoted PHP literal that reads back as text: nothing in it
// is interpolated or taken as an escape.
void AppendPhpDoubleQuoted(Text& out, const Text& text) {
    for (char16_t c : text) {
        if (c == u'\\' || c == u'"' || c == u'$') out += u'\\';
        out += c;
    }
}

// What htmlspecialchars makes of a text, for values known when the page is generated.
void AppendHtmlEscaped(Text& out, const Text& text) {
    for (char16_t c : text) {
        switch (c) {
            case u'&': out += u"&amp;"sv; break;
            case u'<': out += u"&lt;"sv; break;
            case u'>': out += u"&gt;"sv; break;
            case u'"': out += u"&quot;"sv; break;
            case u'\'': out += u"&#039;"sv; break;
            default: out += c;
        }
    }
}

void AppendPhpEscaped(Text& out, std::u16string_view variable) {
    out += kPhpEscapeOpen;
    out += variable;
    out += kPhpEscapeClose;
}

void AppendPhpAssignment(Text& out, std::u16string_view variable, const Text& value) {
    out += u"$"sv;
    out += variable;
    out += u" = '"sv;
    AppendPhpSingleQuoted(out, value);
    out += u"';\r\n"sv;
}

void AppendPhpLinkFunction(Text& out, const Text& target) {
    out += u"function format_link($url)\r\n"
           u"{\r\n"
           u"   if (!empty($url))\r\n"
           u"   {\r\n"
           u"      return \"<a href='\" . "sv;
    AppendPhpEscaped(out, u"$url"sv);
    out += u" . \"' target='"sv;
    Text attribute;
    AppendHtmlEscaped(attribute, target);
    AppendPhpDoubleQuoted(out, attribute);
    out += u"'>\" . "sv;
    AppendPhpEscaped(out, u"$url"sv);
    out += u" . \"</a>\";\r\n"
           u"   }\r\n"
           u"   return '';\r\n"
           u"}\r\n"sv;
}

void AppendPhpQuery(Text& out, const CCorvaneExtension& table) {
    if (!table.m_strCustomSql.empty()) {
        out += u"$sql = \""sv;
        AppendPhpDoubleQuoted(out, table.m_strCustomSql);
        out += u"\";\r\n"sv;
        return;
    }
    out += u"$sql = \"SELECT "sv;
    if (table.m_strMySqlFields.empty())
        out += u'*';
    else
        AppendPhpDoubleQuoted(out, table.m_strMySqlFields);
    out += u" FROM \".$mysql_table"sv;
    if (!table.m_strMySqlFilter.empty()) {
        out += u".\" WHERE "sv;
        AppendPhpDoubleQuoted(out, table.m_strMySqlFilter);
        out += u'"';
    }
    out += u";\r\n"sv;
}

void AppendPhpPrologue(Text& out, const CCorvaneExtension& table) {
    out += u"<?php\r\n"sv;
    if (table.m_bDetectUrls) AppendPhpLinkFunction(out, table.m_strUrlTarget);
    AppendPhpAssignment(out, u"mysql_host"sv, table.m_strMySqlServer);
    AppendPhpAssignment(out, u"mysql_user"sv, table.m_strMySqlUser);
    AppendPhpAssignment(out, u"mysql_password"sv, table.m_strMySqlPassword);
    AppendPhpAssignment(out, u"mysql_database"sv, table.m_strMySqlDatabase);
    AppendPhpAssignment(out, u"mysql_table"sv, table.m_strMySqlTable);
    out += u"$db = mysqli_connect($mysql_host, $mysql_user, $mysql_password);\r\n"
           u"mysqli_select_db($db, $mysql_database);\r\n"
           u"mysqli_set_charset($db, 'utf8');\r\n"sv;
    AppendPhpQuery(out, table);
    out += u"$result = mysqli_query($db, $sql);\r\n"
           u"?>\r\n"sv;
}

void AppendPhpRowLoop(Text& out, bool detectUrls) {
    out += u"<?php\r\n"
           u"while ($row = mysqli_fetch_row($result))\r\n"
           u"{\r\n"
           u"   echo \"   <tr>\\n\";\r\n"
           u"   foreach ($row as $cell)\r\n"
           u"   {\r\n"sv;
    if (detectUrls) {
        // The link test looks at the raw value; format_link escapes what it writes. A
        // NULL cell is read as empty text, which newer PHP no longer does by itself.
        out += u"      if ((strpos((string)$cell,'http:') !== false) || (strpos((string)$cell,'https:') !== false))\r\n"
               u"      {\r\n"
               u"         $cell = format_link($cell);\r\n"
               u"      }\r\n"
               u"      else\r\n"
               u"      {\r\n"
               u"         $cell = "sv;
        AppendPhpEscaped(out, u"(string)$cell"sv);
        out += u";\r\n"
               u"      }\r\n"
               u"      echo \"      <td>\" . $cell . \"</td>\\n\";\r\n"sv;
    } else {
        out += u"      echo \"      <td>\" . "sv;
        AppendPhpEscaped(out, u"(string)$cell"sv);
        out += u" . \"</td>\\n\";\r\n"sv;
    }
    out += u"   }\r\n"
           u"   echo \"   </tr>\\n\";\r\n"
           u"}\r\n"
           u"?>\r\n"sv;
}

void AppendTableStart(Text& out, const CCorvaneExtension& table) {
    out += u"<table class=\""sv;
    for (const ClassSwitch& entry : kClassSwitches)
        if (table.*entry.member) out += entry.name;
    out.resize(TrimSpace(std::u16string_view(out), TrimEnds::kBack).size());
    out += u" responsive\" id=\"$ID$\" width=\"100%\">\r\n"sv;
}

void AppendHeader(Text& out, const TextList& columns) {
    out += u"<thead>\r\n"
           u"   <tr>\r\n"sv;
    for (const Text& column : columns) {
        out += u"      <th>"sv;
        out += ExtractField(column, 0, u'|');
        out += u"</th>\r\n"sv;
    }
    out += u"   </tr>\r\n"
           u"</thead>\r\n"
           u"<tbody>\r\n"sv;
}

// How the cells of local rows are cut and written.
struct CellStyle {
    char16_t separator;
    bool detectUrls;
    std::u16string_view target;
};

constexpr std::u16string_view kRowOpen = u"   <tr>\r\n"sv;
constexpr std::u16string_view kRowClose = u"   </tr>\r\n"sv;
constexpr std::u16string_view kCellOpen = u"      <td>"sv;
constexpr std::u16string_view kCellClose = u"</td>\r\n"sv;
constexpr std::u16string_view kLinkOpen = u"<a href=\""sv;
constexpr std::u16string_view kLinkTarget = u"\" target=\""sv;
constexpr std::u16string_view kLinkText = u"\">"sv;
constexpr std::u16string_view kLinkClose = u"</a>"sv;
constexpr std::u16string_view kTableEnd = u"</tbody>\r\n"
                                          u"</table>\r\n"sv;

template <class Char>
constexpr std::basic_string_view<Char> Http() {
    if constexpr (std::is_same_v<Char, char>)
        return "http"sv;
    else
        return u"http"sv;
}

// Case-sensitive, anywhere in the cell: "http:" or "https:".
template <class Char>
bool IsLink(std::basic_string_view<Char> cell) {
    for (std::size_t at = cell.find(Http<Char>()); at != cell.npos; at = cell.find(Http<Char>(), at + 4)) {
        const std::basic_string_view<Char> rest = cell.substr(at + 4);
        if (rest.starts_with(Char(':')) || (rest.size() >= 2 && rest[0] == Char('s') && rest[1] == Char(':')))
            return true;
    }
    return false;
}

std::size_t FindSeparator(std::u16string_view row, char16_t separator) { return FindUnit(row, separator); }
// An ASCII row holds no separator beyond ASCII.
std::size_t FindSeparator(std::string_view row, char16_t separator) {
    return separator < 0x80 ? row.find(char(separator)) : row.npos;
}

std::size_t CountSeparators(std::u16string_view row, char16_t separator) { return CountUnit(row, separator); }
std::size_t CountSeparators(std::string_view row, char16_t separator) {
    return separator < 0x80 ? CountByte(row, char(separator)) : 0;
}

// Calls visit for field 0, 1, ... of row: k separators give k + 1 fields.
template <class Char, class Visit>
void ForEachField(std::basic_string_view<Char> row, char16_t separator, Visit&& visit) {
    for (;;) {
        const std::size_t cut = FindSeparator(row, separator);
        visit(row.substr(0, cut));
        if (cut == row.npos) return;
        row.remove_prefix(cut + 1);
    }
}

template <class Char>
std::size_t RowMarkupSize(std::basic_string_view<Char> row, const CellStyle& style) {
    std::size_t size = kRowOpen.size() + kRowClose.size();
    if (!style.detectUrls) {
        const std::size_t fields = CountSeparators(row, style.separator) + 1;
        return size + fields * (kCellOpen.size() + kCellClose.size()) + row.size() - (fields - 1);
    }
    ForEachField(row, style.separator, [&](std::basic_string_view<Char> field) {
        size += kCellOpen.size() + field.size() + kCellClose.size();
        if (IsLink(field))
            size += kLinkOpen.size() + kLinkTarget.size() + style.target.size() + kLinkText.size() + field.size() +
                    kLinkClose.size();
    });
    return size;
}

char16_t* Put(char16_t* at, std::u16string_view text) {
    std::memcpy(at, text.data(), text.size() * sizeof(char16_t));
    return at + text.size();
}

// ASCII bytes widened to the characters they are.
char16_t* Put(char16_t* at, std::string_view ascii) {
    const char* p = ascii.data();
    const char* const end = p + ascii.size();
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; end - p >= 16; p += 16, at += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(at), _mm_unpacklo_epi8(bytes, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(at + 8), _mm_unpackhi_epi8(bytes, zero));
    }
#endif
    while (p < end) *at++ = char16_t(static_cast<unsigned char>(*p++));
    return at;
}

// Cells cut and copied in one pass over the row, as fields are short.
template <class Char>
char16_t* PutPlainCells(char16_t* at, std::basic_string_view<Char> row, char16_t separator) {
    at = Put(at, kCellOpen);
    for (const Char c : row) {
        const auto unit = char16_t(static_cast<std::make_unsigned_t<Char>>(c));
        if (unit == separator) {
            at = Put(Put(at, kCellClose), kCellOpen);
        } else {
            *at++ = unit;
        }
    }
    return Put(at, kCellClose);
}

// Rows are the bulk of a large page: each is sized first and then written in place.
template <class Char>
void AppendRow(Text& out, std::basic_string_view<Char> row, const CellStyle& style) {
    const std::size_t start = out.size();
    out.append(RowMarkupSize(row, style), u'\0');
    char16_t* at = Put(out.data() + start, kRowOpen);
    if (!style.detectUrls) {
        Put(PutPlainCells(at, row, style.separator), kRowClose);
        return;
    }
    ForEachField(row, style.separator, [&](std::basic_string_view<Char> field) {
        at = Put(at, kCellOpen);
        if (style.detectUrls && IsLink(field)) {
            at = Put(at, kLinkOpen);
            at = Put(at, field);
            at = Put(at, kLinkTarget);
            at = Put(at, style.target);
            at = Put(at, kLinkText);
            at = Put(at, field);
            at = Put(at, kLinkClose);
        } else {
            at = Put(at, field);
        }
        at = Put(at, kCellClose);
    });
    Put(at, kRowClose);
}

// The rows' memory goes back to the system as the markup takes their place.
void AppendRows(Text& out, RowList& rows, const CellStyle& style) {
    std::size_t size = out.size() + kTableEnd.size();
    for (std::size_t i = 0; i < rows.Count(); ++i)
        size += rows[i].Visit([&](auto row) { return RowMarkupSize(row, style); });
    out.reserve(size);
    rows.Drain([&](RowView row) { row.Visit([&](auto text) { AppendRow(out, text, style); }); });
}

Text BuildMarkup(const CCorvaneExtension& table, RowList& rows, char16_t separator) {
    Text out;
    if (table.m_nDataSource == kMySql) AppendPhpPrologue(out, table);
    AppendTableStart(out, table);
    AppendHeader(out, table.m_arrColumns);
    if (table.m_nDataSource == kCsvLocal || table.m_nDataSource == kAccessLocal)
        AppendRows(out, rows, {separator, table.m_bDetectUrls != 0, table.m_strUrlTarget});
    else if (table.m_nDataSource == kMySql)
        AppendPhpRowLoop(out, table.m_bDetectUrls != 0);
    out += kTableEnd;
    return out;
}

}  // namespace

Text CCorvaneExtension::GetHtml(const char16_t*) {
    RowList rows;
    char16_t separator = kAccessSeparator;
    if (m_nDataSource == kCsvLocal) {
        ReadCsvRows(m_strFileName, rows);
        separator = m_strSeparator.empty() ? u',' : m_strSeparator.front();
    } else if (m_nDataSource == kAccessLocal) {
        ReadAccessRows(m_strFileName, m_strDbTable, rows);
    }
    try {
        return BuildMarkup(*this, rows, separator);
    } catch (const std::bad_alloc&) {
        // Too many rows for the memory there is: the table without them still works.
        rows.Clear();
        try {
            return BuildMarkup(*this, rows, separator);
        } catch (const std::bad_alloc&) {
            return {};
        }
    }
}
