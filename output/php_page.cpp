#include "output/php_page.h"

#include "core/extension.h"

using namespace std::string_view_literals;

void AppendPhpSingleQuoted(Text& out, std::u16string_view text) {
    for (char16_t c : text) {
        if (c == u'\\' || c == u'\'') out += u'\\';
        out += c;
    }
}

void AppendPhpDoubleQuoted(Text& out, std::u16string_view text) {
    for (char16_t c : text) {
        if (c == u'\\' || c == u'"' || c == u'$') out += u'\\';
        out += c;
    }
}

void AppendHtmlEscaped(Text& out, std::u16string_view text) {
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

namespace {

// Cells of the generated PHP go out through this, so a value from the database is
// always text in the page, never markup.
constexpr std::u16string_view kPhpEscapeOpen = u"htmlspecialchars("sv;
constexpr std::u16string_view kPhpEscapeClose = u", ENT_QUOTES | ENT_SUBSTITUTE, 'UTF-8')"sv;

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

}  // namespace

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
