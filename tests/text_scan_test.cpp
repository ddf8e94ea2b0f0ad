// The fast paths over long texts agree with the plain definitions, whatever the length
// and wherever the interesting character falls.
#include "platform/text_scan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "platform/code_page.h"
#include "platform/text.h"

namespace {

// The UTF-8 form one character at a time.
std::string Utf8ByDefinition(std::u16string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A high half followed by a low half is joined, and the extra step of i consumes the low
        // half. For 0xD83D 0xDE00 that is 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A half without
        // its partner becomes U+FFFD.
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        else if (c >= 0xD800 && c <= 0xDFFF)
            c = 0xFFFD;
        // The thresholds pick one to four bytes, six bits in each trailing byte. U+20AC takes
        // three: 0xE0 | 0x2 = 0xE2, 0x80 | 0x02 = 0x82 and 0x80 | 0x2C = 0xAC.
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

TEST(TextScanTest, ToUtf8Cases) {
    // The expected bytes are spelled out, so these cases do not lean on Utf8ByDefinition. The last
    // one sits on both sides of each length limit: 0x7F and 0x80, then 0x7FF and 0x800.
    const std::pair<Text, std::string> cases[] = {
        {u"", ""},
        {u"plain ascii text longer than sixteen", "plain ascii text longer than sixteen"},
        {u"0123456789abcdeé", "0123456789abcde\xc3\xa9"},
        {u"€ and 😀 in 0123456789012345", "\xe2\x82\xac and \xf0\x9f\x98\x80 in 0123456789012345"},
        {Text(u"lone \xD800 then \xDC00 end"), "lone \xef\xbf\xbd then \xef\xbf\xbd end"},
        {Text(u"high at end \xD83D"), "high at end \xef\xbf\xbd"},
        {Text(u"\u007F\u0080\u07FF\u0800\uFFFF"), "\x7f\xc2\x80\xdf\xbf\xe0\xa0\x80\xef\xbf\xbf"},
    };
    for (const auto& [text, utf8] : cases) EXPECT_EQ(ToUtf8(text), utf8);
}

TEST(TextScanTest, FastPathsAgreeWithDefinitions) {
    // Both halves of a surrogate pair are in the list, so random texts contain whole pairs as well
    // as lone halves.
    const char16_t units[] = {u'a', u';', u'\n', u'\r', u'é', u'€', 0xD83D, 0xDE00, 0xDC00, 0x7F, 0x80, 0x800, 0xFFFF, u'$'};
    // The seed is fixed, so a failing text comes up again on the next run.
    std::mt19937 random(7);
    for (std::size_t length = 0; length < 200; ++length) {
        for (int round = 0; round < 8; ++round) {
            Text text(length, u'x');
            // Mostly plain text, so that the wide steps run, with a few others anywhere.
            for (char16_t& c : text)
                if (random() % 4 == 0) c = units[random() % std::size(units)];
            EXPECT_EQ(ToUtf8(text), Utf8ByDefinition(text));
            // Converted in place, whole or up to the first "$".
            std::string room(3 * length + 1, '\0');
            // A unit needs at most three bytes, and a pair needs four for its two units, so 3 *
            // length is enough room.
            EXPECT_EQ(std::string(room.data(), PutUtf8(text, room.data())), Utf8ByDefinition(text));
            // The call moves end past the last byte written and returns the number of units it
            // converted.
            char* end = room.data();
            const std::size_t converted = PutUtf8Until(text, u'$', end);
            // Without a "$" find returns npos, the largest value, and the minimum is then the
            // whole length.
            EXPECT_EQ(converted, std::min(text.find(u'$'), length));
            EXPECT_EQ(std::string(room.data(), end), Utf8ByDefinition(text.substr(0, converted)));
            for (char16_t unit : {u';', u'\n', u'€', char16_t(0xFFFF)}) {
                EXPECT_EQ(CountUnit(text, unit), std::size_t(std::count(text.begin(), text.end(), unit)));
                // For texts of up to 20 units this includes a start equal to the length, where
                // nothing can be found.
                for (std::size_t from = 0; from <= std::min<std::size_t>(length, 20); ++from)
                    EXPECT_EQ(FindUnit(text, unit, from), text.find(unit, from));
            }
            std::string bytes(length, 'x');
            for (char& b : bytes)
                if (random() % 8 == 0) b = char("\n;\x80\xff\r"[random() % 5]);
            EXPECT_EQ(CountByte(bytes, ';'), std::size_t(std::count(bytes.begin(), bytes.end(), ';')));
            EXPECT_EQ(IsAscii(bytes), std::all_of(bytes.begin(), bytes.end(), [](char b) { return b >= 0; }));
        }
    }
    // A start at the end or far beyond it finds nothing and must not read past the text.
    EXPECT_EQ(FindUnit(u"abc", u'a', 3), Text::npos);
    EXPECT_EQ(FindUnit(u"abc", u'a', 99), Text::npos);
}

// Long runs of ASCII with valid sequences and stray bytes at every offset.
TEST(TextScanTest, AnsiDecodingAtEveryOffset) {
    // Bytes paired with the text they must decode to. Valid UTF-8 sequences give their character;
    // stray bytes are read as Windows-1252, so 0x80 gives "€", and 0x81, which has no character
    // there, gives U+0081.
    struct Piece {
        std::string bytes;
        Text text;
    };
    // None of these can join its neighbour into another sequence.
    const Piece pieces[] = {{"a", u"a"},          {"\xc3\xa9", u"é"},     {"\xe2\x82\xac", u"€"},
                            {"\xf0\x9f\x98\x80", u"😀"}, {"\x80", u"€"},        {"\x9f", u"Ÿ"},
                            {"\xa4", u"¤"},        {"\xff", u"ÿ"},          {"\x81", u"\u0081"}};
    std::mt19937 random(11);
    for (int round = 0; round < 400; ++round) {
        std::string bytes;
        Text expected;
        const std::size_t count = random() % 60;
        for (std::size_t i = 0; i < count; ++i) {
            // At least two picks in three are the plain "a", which builds the ASCII runs between
            // the other pieces.
            const Piece& piece = random() % 3 ? pieces[0] : pieces[random() % std::size(pieces)];
            bytes += piece.bytes;
            expected += piece.text;
        }
        EXPECT_EQ(AnsiToText(bytes), expected);
    }
}

}  // namespace
