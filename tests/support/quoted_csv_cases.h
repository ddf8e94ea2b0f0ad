#pragma once
// CSV files of quoted fields, as spreadsheets write them and as they go wrong, with the
// cells a table of three columns shows for each: the same from the local reader and from
// the page's own reader of a fetched file.
#include <ostream>
#include <string>
#include <vector>

#include "core/stored_values.h"
#include "platform/text.h"

struct QuotedCsvCase {
    const char* name;
    std::string bytes;
    std::vector<TextList> rows;
    const char16_t* separator = u";";
    int lineEnding = kLineEndCrLf;  // how the page cuts the fetched file
    bool headerRow = false;
};

inline void PrintTo(const QuotedCsvCase& c, std::ostream* os) { *os << c.name; }

// UTF-16LE with its mark.
inline std::string Utf16File(std::u16string_view text) {
    std::string bytes = "\xFF\xFE";
    for (const char16_t c : text) {
        bytes += char(c & 0xFF);
        bytes += char(c >> 8);
    }
    return bytes;
}

inline const std::vector<QuotedCsvCase>& QuotedCsvCases() {
    static const std::vector<QuotedCsvCase> cases = {
        {"separator_inside_quotes", "\"a;b\";c;\"d;e;f\"\r\n", {{u"a;b", u"c", u"d;e;f"}}},
        {"doubled_quotes",
         "\"say \"\"hi\"\"\";\"\"\"\";\"\"\"x\"\"\"\r\n",
         {{u"say \"hi\"", u"\"", u"\"x\""}}},
        {"crlf_inside_quotes", "\"one\r\ntwo\";b;c\r\nd;e;f\r\n", {{u"one\ntwo", u"b", u"c"}, {u"d", u"e", u"f"}}},
        {"lf_inside_quotes", "\"one\ntwo\nthree\";b;\"c\n\"\"d\"\"\"\r\n", {{u"one\ntwo\nthree", u"b", u"c\n\"d\""}}},
        {"empty_quoted_fields", "\"\";\"\";x\r\n\"\";\"\";\"\"\r\n", {{u"", u"", u"x"}, {u"", u"", u""}}},
        {"quote_inside_unquoted_field", "5\" disk;a\"b\"c;x\"\"y\r\n", {{u"5\" disk", u"a\"b\"c", u"x\"\"y"}}},
        // Blanks around the quotes are dropped; other text after them stays.
        {"blanks_around_quotes", "a; \"b\" ;\t\"c\"\t\r\n\"x\" y;\"a\"b;w\r\n", {{u"a", u"b", u"c"}, {u"x y", u"ab", u"w"}}},
        // The field takes the rest of the file, without its final line end.
        {"unterminated_quote", "a;b;\"c;d\r\ne\"\"f\r\n", {{u"a", u"b", u"c;d\ne\"f"}}},
        {"blank_records", "\r\n   \r\n\"a\";b;c\r\n\r\n", {{u"a", u"b", u"c"}}},
        // Long enough for the sixteen-byte steps, with quotes and separators inside them.
        {"long_fields",
         "\"abcdefghijklmnopqrstuvwxyz;0123456789 \"\"quoted\"\" and;more\";"
         "plain field longer than sixteen bytes \" with a quote;\"x\r\ny\"\r\n",
         {{u"abcdefghijklmnopqrstuvwxyz;0123456789 \"quoted\" and;more", u"plain field longer than sixteen bytes \" with a quote",
           u"x\ny"}}},
        {"utf8", "\"M\xC3\xBCller; Sohn\";\"Stra\xC3\x9F" "e\n2\";\xE2\x82\xAC 5\r\n", {{u"Müller; Sohn", u"Straße\n2", u"€ 5"}}},
        {"utf8_mark_before_a_quote", "\xEF\xBB\xBF\"a\nb\";c;d\r\n", {{u"a\nb", u"c", u"d"}}},
        {"utf16",
         Utf16File(u"\"K\u00F6ln; Nord\";\"\u6771\u4EAC\";\"a \"\"b\"\"\"\r\n\"x\r\ny\";\U0001F600;z\r\n"),
         {{u"Köln; Nord", u"東京", u"a \"b\""}, {u"x\ny", u"😀", u"z"}}},
        {"separator_beyond_ascii",
         "\"a\xC2\xA7" "b\"\xC2\xA7" "c\xC2\xA7\"d\ne\"\r\n",
         {{u"a§b", u"c", u"d\ne"}},
         u"\u00A7"},
        {"separator_beyond_the_bmp",
         "\"a\xF0\x9F\x98\x80" "b\"\xF0\x9F\x98\x80" "c\xF0\x9F\x98\x81" "d\xF0\x9F\x98\x80\"e\ne\"\r\n",
         {{u"a\U0001F600b", u"c\U0001F601d", u"e\ne"}},
         u"\U0001F600"},
        {"comma_and_line_feeds", "a,\"b,\r\nc\",d\ne,f,g\n", {{u"a", u"b,\nc", u"d"}, {u"e", u"f", u"g"}}, u",",
         kLineEndLf},
        // One cell a column: a short record is filled, a long one cut, quotes or not.
        {"short_and_long_records", "\"a;b\"\r\nx;\"y\";z;\"w;v\"\r\nlonger;\"and\r\nquoted\"\r\n",
         {{u"a;b", u"", u""}, {u"x", u"y", u"z"}, {u"longer", u"and\nquoted", u""}}},
        // The first record is the titles, even where it spans lines.
        {"title_row", "\"Multi\nline\";\"B\";\"C\"\r\n1;\"2\";3\r\n", {{u"1", u"2", u"3"}}, u";", kLineEndCrLf, true},
        // A "$ID$" that only the dropped quotes make is typed text too.
        {"typed_id_placeholder_across_quotes", "\"$I\"D$;\"$\"\"ID$\";x$ID$\r\n\"$\"ID$;$\"ID$\";\"$ID\"\r\n",
         {{u"$ID$", u"$\"ID$", u"x$ID$"}, {u"$ID$", u"$\"ID$\"", u"$ID"}}},
    };
    return cases;
}
