/*
 * Parses a spreadsheet format code once into sections of tokens and then writes numbers by them.
 * Parse splits the code at its semicolons, cuts a section into tokens and then settles what the
 * ambiguous ones mean. Append picks a section by the value's sign, hands it to the date, General
 * or digit writer and trims the blanks; an unsupported section falls back to General form. Section
 * holds indexes into its own token list, so after tokenizing the tokens may change in place but
 * not move. AppendWritten is a shortcut that copies number text which already has the shown form.
 */
#include "readers/number_format.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "readers/date_serial.h"
#include "readers/decimal_digits.h"

namespace {

// The order carries meaning: IsDatePart takes whatever stands from kYear on as a date or time
// part, so a new number part belongs above kYear and a new date part below it.
enum class Part : std::uint8_t {
    kLiteral,
    kDigit,  // 0 # ?
    kPoint,
    kComma,
    kPercent,
    kExponent,  // E+ E- e+ e-
    kText,      // @
    kGeneral,
    kYear,
    kMonth,
    kMinute,
    kDay,
    kHour,
    kSecond,
    kSubSecond,  // .0 .00 .000 after seconds
    kAmPm,
    kElapsedHours,
    kElapsedMinutes,
    kElapsedSeconds,
};

struct Token {
    Part part;
    // Letters in a date code, decimals in a sub-second part, 2 for AM/PM against 1 for A/P; digit
    // places and literals leave it 0.
    int width = 0;
    char digit = 0;
    bool plus = false;  // an exponent that shows "+"
    std::string text;   // a literal; "E"/"e"; AM/PM as written
};

bool IsDatePart(Part part) { return part >= Part::kYear; }

// The built-in formats that have no record in the file, as shown in English (United States).
struct BuiltInFormat {
    int id;
    std::string_view code;
};
constexpr BuiltInFormat kBuiltInFormats[] = {
    {1, "0"},
    {2, "0.00"},
    {3, "#,##0"},
    {4, "#,##0.00"},
    {5, "\"$\"#,##0_);\\(\"$\"#,##0\\)"},
    {6, "\"$\"#,##0_);[Red]\\(\"$\"#,##0\\)"},
    {7, "\"$\"#,##0.00_);\\(\"$\"#,##0.00\\)"},
    {8, "\"$\"#,##0.00_);[Red]\\(\"$\"#,##0.00\\)"},
    {9, "0%"},
    {10, "0.00%"},
    {11, "0.00E+00"},
    {12, "# ?/?"},  // fractions show in General form here
    {13, "# ?\?/?\?"},
    {14, "m/d/yyyy"},
    {15, "d-mmm-yy"},
    {16, "d-mmm"},
    {17, "mmm-yy"},
    {18, "h:mm AM/PM"},
    {19, "h:mm:ss AM/PM"},
    {20, "h:mm"},
    {21, "h:mm:ss"},
    {22, "m/d/yyyy h:mm"},
    {37, "#,##0_);\\(#,##0\\)"},
    {38, "#,##0_);[Red]\\(#,##0\\)"},
    {39, "#,##0.00_);\\(#,##0.00\\)"},
    {40, "#,##0.00_);[Red]\\(#,##0.00\\)"},
    {41, "_(* #,##0_);_(* \\(#,##0\\);_(* \"-\"_);_(@_)"},
    {42, "_(\"$\"* #,##0_);_(\"$\"* \\(#,##0\\);_(\"$\"* \"-\"_);_(@_)"},
    {43, "_(* #,##0.00_);_(* \\(#,##0.00\\);_(* \"-\"??_);_(@_)"},
    {44, "_(\"$\"* #,##0.00_);_(\"$\"* \\(#,##0.00\\);_(\"$\"* \"-\"??_);_(@_)"},
    {45, "mm:ss"},
    {46, "[h]:mm:ss"},
    {47, "mm:ss.0"},
    {48, "##0.0E+0"},
    {49, "@"},
};

constexpr std::string_view kColors[] = {"black", "blue", "cyan", "green", "magenta", "red", "white", "yellow"};

char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (Lower(text[i]) != Lower(prefix[i])) return false;
    return true;
}

// Judges by the lead byte alone; a stray continuation byte counts as one. A character cut off at
// the end may give a length past it, which the callers bear: substr clamps the length and their
// loops stop once i reaches the end.
std::size_t Utf8Length(char lead) {
    const auto byte = static_cast<unsigned char>(lead);
    return byte < 0xC0 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
}

std::size_t RunLength(std::string_view code, std::size_t at) {
    std::size_t end = at;
    while (end < code.size() && Lower(code[end]) == Lower(code[at])) ++end;
    return end - at;
}

}  // namespace

// Filled in stages: Tokenize sets the tokens, the two indexes, percents and the general and
// twelveHour flags, then FinishSection and ShapeNumber add date, the place counts, thousands and
// scale. An unsupported section may be left half filled, so that flag is tested before the rest is
// used.
struct NumberFormat::Section {
    std::vector<Token> tokens;
    bool unsupported = false;
    bool date = false;
    bool general = false;
    bool twelveHour = false;
    bool thousands = false;
    bool marked = false;  // literals that make the text more than a plain number
    int subSecondDigits = 0;
    int scale = 0;  // thousands divided out by trailing commas
    int percents = 0;
    // SIZE_MAX here and in exponent means there is none. As it is larger than a token's index, i <
    // point then holds for the whole section and i > exponent for none of it.
    std::size_t point = SIZE_MAX;     // index of the point token
    std::size_t exponent = SIZE_MAX;  // index of the exponent token
    int integerPlaces = 0;
    int fractionPlaces = 0;
    int exponentPlaces = 0;
    bool digits() const { return integerPlaces + fractionPlaces > 0; }
};

namespace {

using Section = NumberFormat::Section;

// Text next to text joins the last token, so a run of escaped characters is judged and written as
// one literal. Joining adds no token and so shifts no stored index.
void AddLiteral(Section& section, std::string_view text) {
    if (text.empty()) return;
    if (!section.tokens.empty() && section.tokens.back().part == Part::kLiteral) {
        section.tokens.back().text += text;
        return;
    }
    section.tokens.push_back({Part::kLiteral, 0, 0, false, std::string(text)});
}

void AddPart(Section& section, Part part, int width = 0) { section.tokens.push_back({part, width, 0, false, {}}); }

void ParseBracket(Section& section, std::string_view content) {
    if (content.empty()) {
        section.unsupported = true;
        return;
    }
    if (content[0] == '$') {
        // The symbol ends before the first hyphen, where the locale starts: $€-407 gives €, while
        // $-409 gives an empty symbol and adds nothing.
        const std::string_view symbol = content.substr(1, content.find('-') == content.npos ? content.npos : content.find('-') - 1);
        AddLiteral(section, symbol);
        if (!symbol.empty()) section.marked = true;
        return;
    }
    const char first = Lower(content[0]);
    // The run must fill the bracket: [hh] is elapsed hours padded to two digits. An m in brackets
    // needs no resolving later, as elapsed minutes have a part of their own.
    if ((first == 'h' || first == 'm' || first == 's') && RunLength(content, 0) == content.size()) {
        const Part part = first == 'h' ? Part::kElapsedHours : first == 'm' ? Part::kElapsedMinutes : Part::kElapsedSeconds;
        AddPart(section, part, int(content.size()));
        return;
    }
    // A colour is accepted but leaves no token, since the output is bare text.
    for (const std::string_view color : kColors)
        if (content.size() == color.size() && StartsWithIgnoringCase(content, color)) return;
    if (StartsWithIgnoringCase(content, "color") && content.size() > 5 &&
        std::all_of(content.begin() + 5, content.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return;
    section.unsupported = true;  // a condition, a calendar, a numeral system
}

// The order of the tests matters: E+ and E- come before the lone e of an era, and the word General
// before the lone g, or either would make the section unsupported. Scanning stops at the first
// code it cannot read.
void Tokenize(Section& section, std::string_view code) {
    for (std::size_t i = 0; i < code.size() && !section.unsupported;) {
        const char c = code[i];
        const char lower = Lower(c);
        if (c == '"') {
            std::size_t close = code.find('"', i + 1);
            // An unclosed quote takes the rest of the code as its text; i then lands past the end,
            // which ends the loop.
            if (close == code.npos) close = code.size();
            AddLiteral(section, code.substr(i + 1, close - i - 1));
            i = close + 1;
        } else if (c == '\\' || c == '_' || c == '*') {
            // These three take the next character with them: a backslash shows it, an underscore
            // stands for a blank of its width and gives one space, an asterisk would repeat it to
            // fill the column and gives nothing. At the code's end there is no next character and
            // length is 0.
            const std::size_t length = i + 1 < code.size() ? Utf8Length(code[i + 1]) : 0;
            if (c == '\\') AddLiteral(section, code.substr(i + 1, length));
            if (c == '_') AddLiteral(section, " ");
            i += 1 + length;
        } else if (c == '[') {
            const std::size_t close = code.find(']', i);
            if (close == code.npos) {
                section.unsupported = true;
                break;
            }
            ParseBracket(section, code.substr(i + 1, close - i - 1));
            i = close + 1;
        } else if (c == '0' || c == '#' || c == '?') {
            section.tokens.push_back({Part::kDigit, 0, c, false, {}});
            ++i;
        } else if (c == '.') {
            // Zeros after a point are decimals of the second once a seconds part came earlier in
            // the section: mm:ss.0 gets a sub-second part of width 1. Zeros past the third are
            // skipped and show no digit.
            const std::size_t zeros = i + 1 < code.size() && code[i + 1] == '0' ? RunLength(code, i + 1) : 0;
            const bool afterSeconds = std::any_of(section.tokens.begin(), section.tokens.end(), [](const Token& t) {
                return t.part == Part::kSecond || t.part == Part::kElapsedSeconds;
            });
            if (afterSeconds && zeros) {
                AddPart(section, Part::kSubSecond, int(std::min<std::size_t>(zeros, 3)));
                i += 1 + zeros;
            } else {
                // The first point splits integer from fraction and its index is kept; a later one
                // is mere text, so 0.0.0 has one integer place and two fraction places.
                AddPart(section, section.point == SIZE_MAX ? Part::kPoint : Part::kLiteral);
                if (section.tokens.back().part == Part::kPoint) section.point = section.tokens.size() - 1;
                else section.tokens.back().text = ".";
                ++i;
            }
        } else if (c == ',') {
            AddPart(section, Part::kComma);
            ++i;
        } else if (c == '%') {
            AddPart(section, Part::kPercent);
            ++section.percents;
            ++i;
        } else if (lower == 'e' && i + 1 < code.size() && (code[i + 1] == '+' || code[i + 1] == '-')) {
            section.tokens.push_back({Part::kExponent, 0, 0, code[i + 1] == '+', std::string(1, c)});
            section.exponent = section.tokens.size() - 1;
            i += 2;
        } else if (c == '@') {
            AddPart(section, Part::kText);
            ++i;
        } else if (StartsWithIgnoringCase(code.substr(i), "general")) {
            AddPart(section, Part::kGeneral);
            section.general = true;
            i += 7;
        } else if (StartsWithIgnoringCase(code.substr(i), "am/pm") || StartsWithIgnoringCase(code.substr(i), "a/p")) {
            const std::size_t length = StartsWithIgnoringCase(code.substr(i), "am/pm") ? 5 : 3;
            // Keeps the letters as written, since AppendDate picks them out by position and so
            // shows am or AM as the code has it.
            section.tokens.push_back({Part::kAmPm, int(length == 5 ? 2 : 1), 0, false, std::string(code.substr(i, length))});
            section.twelveHour = true;
            i += length;
        } else if (lower == 'y' || lower == 'm' || lower == 'd' || lower == 'h' || lower == 's') {
            const std::size_t run = RunLength(code, i);
            const Part part = lower == 'y' ? Part::kYear : lower == 'm' ? Part::kMonth : lower == 'd' ? Part::kDay
                              : lower == 'h' ? Part::kHour : Part::kSecond;
            int width = int(run);
            // Runs are brought to the widths AppendDate knows: y counts as yy, yyy as yyyy, ddddd
            // as dddd and hhh as hh. The longest month, mmmmm, is the one that shows a single
            // letter.
            if (part == Part::kYear) width = run <= 2 ? 2 : 4;
            if (part == Part::kDay) width = std::min(width, 4);
            if (part == Part::kMonth) width = std::min(width, 5);
            if (part == Part::kHour || part == Part::kSecond) width = std::min(width, 2);
            AddPart(section, part, width);
            i += run;
        } else if (lower == 'b' || lower == 'g' || lower == 'e') {
            section.unsupported = true;  // calendars and eras
        } else {
            AddLiteral(section, code.substr(i, Utf8Length(c)));
            i += Utf8Length(c);
        }
    }
}

// The date or time code nearest to tokens[i] on the side step (-1 or 1) takes, AM/PM
// aside; kLiteral when there is none. Before the first token the index wraps past the end.
Part NearestDateCode(const std::vector<Token>& tokens, std::size_t i, int step) {
    for (std::size_t j = i + std::size_t(step); j < tokens.size(); j += std::size_t(step))
        if (IsDatePart(tokens[j].part) && tokens[j].part != Part::kAmPm) return tokens[j].part;
    return Part::kLiteral;
}

// m and mm are minutes after hours or before seconds.
void ResolveMinutes(Section& section) {
    // In m/d/yyyy h:mm the first m has no code before it and a day after it, so it stays a month;
    // the second follows hours and becomes minutes. Runs such as mmm are month names and are left
    // alone.
    std::vector<Token>& tokens = section.tokens;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].part != Part::kMonth || tokens[i].width > 2) continue;
        const Part before = NearestDateCode(tokens, i, -1), after = NearestDateCode(tokens, i, 1);
        if (before == Part::kHour || before == Part::kElapsedHours || after == Part::kSecond ||
            after == Part::kElapsedSeconds)
            tokens[i].part = Part::kMinute;
    }
}

// Blanks and hyphens do not mark a section, so the padding from _) leaves a plain number format
// plain. An empty text passes too.
bool IsTrivialLiteral(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '-'; });
}

// Cuts the number section into integer, fraction and exponent places, and settles what
// each comma is: a thousands mark between integer places, a division by a thousand after
// the last place, else a literal.
void ShapeNumber(Section& section) {
    std::vector<Token>& tokens = section.tokens;
    // With no exponent the mantissa runs to the last token, and with no point the integer part
    // takes the whole mantissa. In #,##0.00 the point is token 5, which gives four integer places
    // and two fraction places.
    const std::size_t mantissaEnd = section.exponent == SIZE_MAX ? tokens.size() : section.exponent;
    const std::size_t integerEnd = std::min(section.point, mantissaEnd);
    const auto digitBetween = [&](std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to; ++k)
            if (tokens[k].part == Part::kDigit) return true;
        return false;
    };
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        Token& token = tokens[i];
        if (token.part == Part::kDigit) {
            if (i < integerEnd) ++section.integerPlaces;
            else if (i < mantissaEnd) ++section.fractionPlaces;
            else ++section.exponentPlaces;
        } else if (token.part == Part::kComma) {
            // The comma in #,##0 has digits on both sides and turns grouping on. In 0.0,, neither
            // comma has a digit after it, so scale is 2 and 1234567 shows as 1.2. Both kinds stay
            // in the list as literals without text, which keeps the stored indexes right.
            const bool before = digitBetween(0, i);
            if (before && i < integerEnd && digitBetween(i + 1, integerEnd)) {
                section.thousands = true;
                token.part = Part::kLiteral;  // written as part of the grouped digits
            } else if (before && !digitBetween(i + 1, mantissaEnd)) {
                ++section.scale;
                token.part = Part::kLiteral;
            } else {
                token = {Part::kLiteral, 0, 0, false, ","};
            }
        } else if (token.part == Part::kLiteral) {
            // A slash between places is a fraction, which is not read here.
            if (token.text.find('/') != token.text.npos && digitBetween(0, i) && digitBetween(i + 1, tokens.size()))
                section.unsupported = true;
            if (!IsTrivialLiteral(token.text)) section.marked = true;
        }
    }
    // Normalize relies on a digit token being there and on at least one integer place to scale to,
    // so a code such as .00E+00 is turned away here.
    if (section.exponent != SIZE_MAX && (section.exponentPlaces == 0 || section.integerPlaces == 0))
        section.unsupported = true;
    if (section.thousands || section.percents) section.marked = true;
}

// One date or time part makes the whole section a date. Digit places, percent signs, exponents, @
// and General then make it unsupported, while points and commas become plain text.
void FinishSection(Section& section) {
    if (section.unsupported) return;
    section.date = std::any_of(section.tokens.begin(), section.tokens.end(),
                               [](const Token& t) { return IsDatePart(t.part); });
    if (!section.date) {
        ShapeNumber(section);
        return;
    }
    for (const Token& token : section.tokens) {
        if (token.part == Part::kDigit || token.part == Part::kPercent || token.part == Part::kExponent ||
            token.part == Part::kText || token.part == Part::kGeneral)
            section.unsupported = true;
        if (token.part == Part::kSubSecond) section.subSecondDigits = std::max(section.subSecondDigits, token.width);
    }
    for (Token& token : section.tokens) {
        if (token.part == Part::kPoint) token = {Part::kLiteral, 0, 0, false, "."};
        if (token.part == Part::kComma) token = {Part::kLiteral, 0, 0, false, ","};
    }
    ResolveMinutes(section);
}

// A semicolon inside quotes or brackets, or after an escape, does not split. The result has at
// least one entry, even for an empty code, which lets Parse read the first section without a test.
// The views point into code and must not outlive it.
std::vector<std::string_view> SplitSections(std::string_view code) {
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    bool quoted = false, bracket = false;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (quoted) {
            quoted = c != '"';
        } else if (bracket) {
            bracket = c != ']';
        } else if (c == '"') {
            quoted = true;
        } else if (c == '[') {
            bracket = true;
        } else if (c == '\\' || c == '_' || c == '*') {
            // Skips the escaped character by the same length as Tokenize, so both agree on what is
            // text: 0\;0 is one section.
            if (i + 1 < code.size()) i += Utf8Length(code[i + 1]);
        } else if (c == ';') {
            sections.push_back(code.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(code.substr(start));
    return sections;
}

// ---- Numbers ------------------------------------------------------------------------

std::string Grouped(const std::string& digits) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Counts from the right: in 1234567 the digits with six and with three digits left to
        // write get a comma before them, giving 1,234,567.
        if (i && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// The integer digits each integer place shows, left to right: digits are given from the
// right, the leftmost place takes any more, and a place without one shows "0" for 0, a
// blank for ? and nothing for #.
std::vector<std::string> IntegerPlaces(const Section& section, const std::string& integer) {
    std::vector<char> places;
    for (std::size_t i = 0; i < section.tokens.size() && int(places.size()) < section.integerPlaces; ++i)
        if (section.tokens[i].part == Part::kDigit) places.push_back(section.tokens[i].digit);
    std::vector<std::string> shown(places.size());
    if (places.empty()) return shown;
    if (section.thousands) {
        // Grouped digits stand in the first place; the leftmost 0 sets how many show at least.
        std::size_t least = 0;
        for (std::size_t i = 0; i < places.size(); ++i)
            if (places[i] == '0') {
                least = places.size() - i;
                break;
            }
        // With 0,000 the leftmost 0 leaves four places, so 12 is filled up to 0012 and shown as
        // 0,012. The other places stay empty, and AppendNumber adds nothing for them.
        std::string digits = integer;
        if (digits.size() < least) digits.insert(0, least - digits.size(), '0');
        shown[0] = Grouped(digits);
        return shown;
    }
    const std::size_t count = places.size(), length = integer.size();
    for (std::size_t j = 0; j < count; ++j) {
        const std::size_t fromRight = count - 1 - j;
        if (fromRight < length) shown[j] = integer[length - 1 - fromRight];
        else if (places[j] == '0') shown[j] = "0";
        else if (places[j] == '?') shown[j] = " ";
    }
    // Digits beyond the places go in front: 1234 in 00 puts 123 in the first place and 4 in the
    // second.
    if (length > count) shown[0] = integer.substr(0, length - count + 1);
    return shown;
}

// The fraction's digits each place shows: trailing zeros of # places go, of ? places are blanks.
std::vector<std::string> FractionPlaces(const Section& section, const DecimalDigits& digits) {
    std::vector<char> places;
    const std::size_t end = section.exponent == SIZE_MAX ? section.tokens.size() : section.exponent;
    for (std::size_t i = section.point; i < end; ++i)
        if (section.tokens[i].part == Part::kDigit) places.push_back(section.tokens[i].digit);
    std::vector<std::string> shown(places.size());
    for (std::size_t k = 0; k < places.size(); ++k) shown[k] = digits.DigitAt(int(k));
    // Goes from the right and stops at a digit other than zero or at a 0 place: 1.5 in 0.0## keeps
    // the 5 and empties both # places. The point is written regardless, so 2 in 0.## shows as
    // "2.".
    for (std::size_t k = places.size(); k-- > 0;) {
        if (shown[k] != "0" || places[k] == '0') break;
        shown[k] = places[k] == '?' ? " " : "";
    }
    return shown;
}

std::string ExponentDigits(const Section& section, int exponent) {
    int least = 0;
    // E+00 has two 0 places, so an exponent of 5 becomes 05. The sign is left to AppendNumber.
    for (std::size_t i = section.exponent + 1; i < section.tokens.size(); ++i)
        if (section.tokens[i].part == Part::kDigit && section.tokens[i].digit == '0') ++least;
    std::string digits = std::to_string(std::abs(exponent));
    if (int(digits.size()) < least) digits.insert(0, std::size_t(least) - digits.size(), '0');
    return digits;
}

// Moves the point of digits so that the mantissa has its integer places; returns the exponent.
int Normalize(const Section& section, DecimalDigits& digits) {
    if (digits.IsZero()) return 0;
    const auto first = std::find_if(section.tokens.begin(), section.tokens.end(),
                                    [](const Token& t) { return t.part == Part::kDigit; });
    // A first place of # with more integer places after it, as in ##0.0E+0, asks for engineering
    // form: the exponent moves in steps of the place count, so 12345 shows as 12.3E+3.
    const bool engineering = first->digit == '#' && section.integerPlaces > 1;
    const int step = engineering ? section.integerPlaces : 1;
    const int width = engineering ? 1 : section.integerPlaces;
    // The digits stand for 0.d1d2... x 10^exponent, so what exceeds width goes to the power: 12345
    // in 0.00E+00 has exponent 5, of which 4 is shown and 1 stays, leaving 1.23.
    int exponent = digits.exponent - width;
    // Needs floor, as integer division would round negative powers up: 0.012 with step 3 has -2 /
    // 3, which floors to -1, so the exponent is -3 and the text 12.0E-3.
    if (engineering) exponent = int(std::floor(double(digits.exponent - 1) / step)) * step;
    digits.exponent -= exponent;
    digits.RoundToDecimals(section.fractionPlaces);
    const int most = engineering ? step : width;
    // 9.999 in 0.00E+00 rounds to 10.00, so one step moves over to the exponent and 1.00E+01
    // shows.
    if (digits.exponent > most) {  // rounded up to one more integer digit
        digits.exponent -= step;
        exponent += step;
    }
    return exponent;
}

void AppendNumber(std::string& out, const Section& section, double magnitude, bool minus) {
    // Percent signs and trailing commas change the value before its digits are taken, so that
    // rounding applies to what is shown: 0.1234 in 0.0% becomes 12.34 and then 12.3.
    double value = magnitude * std::pow(100.0, section.percents) / std::pow(1000.0, section.scale);
    DecimalDigits digits(value);
    int exponent = 0;
    if (section.exponent != SIZE_MAX) exponent = Normalize(section, digits);
    else digits.RoundToDecimals(section.fractionPlaces);
    // Tested after rounding, so -0.001 in 0.00 shows as 0.00 without a sign. The sign goes ahead
    // of the literals: -5 in "$"0 gives -$5.
    if (minus && !digits.IsZero()) out += '-';

    const std::vector<std::string> integer = IntegerPlaces(section, digits.Integer());
    const std::vector<std::string> fraction =
        section.point == SIZE_MAX ? std::vector<std::string>() : FractionPlaces(section, digits);
    std::size_t integerAt = 0, fractionAt = 0;
    bool exponentShown = false;
    for (std::size_t i = 0; i < section.tokens.size(); ++i) {
        const Token& token = section.tokens[i];
        switch (token.part) {
            case Part::kLiteral: out += token.text; break;
            case Part::kPoint: out += '.'; break;
            case Part::kPercent: out += '%'; break;
            case Part::kExponent:
                out += token.text;
                if (exponent < 0) out += '-';
                else if (token.plus) out += '+';
                break;
            case Part::kDigit:
                // The exponent's digits are written together at its first place; further places
                // there add nothing.
                if (i > section.exponent) {
                    if (!exponentShown) out += ExponentDigits(section, exponent);
                    exponentShown = true;
                } else if (i < section.point && integerAt < integer.size()) {
                    out += integer[integerAt++];
                } else if (fractionAt < fraction.size()) {
                    out += fraction[fractionAt++];
                }
                break;
            default: break;
        }
    }
}

// ---- Dates and times ------------------------------------------------------------------

constexpr std::string_view kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                            "July",    "August",   "September", "October", "November", "December"};
constexpr std::string_view kDayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Fills up with zeros but does not cut: 2024 with width 2 would keep its four digits, which is why
// AppendDate takes a two-digit year modulo 100 first.
void PutNumber(std::string& out, std::int64_t value, int width) {
    std::string digits = std::to_string(value);
    if (int(digits.size()) < width) out.append(std::size_t(width) - digits.size(), '0');
    out += digits;
}

// False when the value has no date the spreadsheet shows (before its first, past year 9999).
bool AppendDate(std::string& out, const Section& section, double value, DateSystem system) {
    // Tested before anything is appended, so that on failure Append can write General form in its
    // place.
    if (value < 0 || value >= double(LastSerial(system))) return false;
    // Time is counted in the smallest unit the section shows and rounded once, so a carry runs
    // through to the day: 0.99999999 without sub-seconds is 86400 seconds, day 1 at 0:00:00, not
    // 23:59:60.
    std::int64_t perSecond = 1;
    for (int i = 0; i < section.subSecondDigits; ++i) perSecond *= 10;
    const std::int64_t perDay = 86400 * perSecond;
    const std::int64_t units = std::llround(value * double(perDay));
    const std::int64_t day = units / perDay, inDay = units % perDay;
    const std::int64_t seconds = inDay / perSecond, parts = inDay % perSecond;
    const SerialDate date = DateOfSerial(day, system);
    const int hour = int(seconds / 3600), minute = int(seconds / 60 % 60), second = int(seconds % 60);

    for (const Token& token : section.tokens) {
        switch (token.part) {
            case Part::kLiteral: out += token.text; break;
            case Part::kYear:
                PutNumber(out, token.width == 2 ? date.year % 100 : date.year, token.width);
                break;
            case Part::kMonth:
                if (token.width <= 2) PutNumber(out, date.month, token.width);
                else if (token.width == 3) out += kMonthNames[date.month - 1].substr(0, 3);
                else if (token.width == 4) out += kMonthNames[date.month - 1];
                else out += kMonthNames[date.month - 1][0];
                break;
            case Part::kDay:
                if (token.width <= 2) PutNumber(out, date.day, token.width);
                else if (token.width == 3) out += kDayNames[date.weekday].substr(0, 3);
                else out += kDayNames[date.weekday];
                break;
            case Part::kHour: {
                int shown = hour;
                // Midnight and noon both show 12, and hour 13 shows 1.
                if (section.twelveHour) shown = hour % 12 == 0 ? 12 : hour % 12;
                PutNumber(out, shown, token.width);
                break;
            }
            case Part::kMinute: PutNumber(out, minute, token.width); break;
            case Part::kSecond: PutNumber(out, second, token.width); break;
            case Part::kSubSecond: {
                std::string digits;
                // parts counts in units of the widest sub-second part; a narrower one shows the
                // leading digits. Padding comes first, or 45 thousandths would show as .4 instead
                // of .0 in a one-digit part.
                PutNumber(digits, parts, section.subSecondDigits);
                out += '.';
                out += digits.substr(0, std::size_t(token.width));
                break;
            }
            case Part::kAmPm: {
                // The letters sit at fixed positions: AM/PM has its P at 3 and the M for both
                // halves at 1, A/P has its P at 2.
                const bool pm = hour >= 12;
                if (token.width == 1) {
                    out += pm ? token.text[2] : token.text[0];
                } else {
                    out += pm ? token.text[3] : token.text[0];
                    out += token.text[1];
                }
                break;
            }
            // Elapsed parts count from the whole value, not the time of day: 1.5 in [h]:mm is
            // 36:00, where mm still gives the minutes within the hour.
            case Part::kElapsedHours: PutNumber(out, units / (3600 * perSecond), token.width); break;
            case Part::kElapsedMinutes: PutNumber(out, units / (60 * perSecond), token.width); break;
            case Part::kElapsedSeconds: PutNumber(out, units / perSecond, token.width); break;
            default: break;
        }
    }
    return true;
}

// The sign goes before the literals: -5 in General" kg" gives -5 kg. For a section of negatives
// minus is false, so General;(General) shows -5 as (5).
void AppendGeneralSection(std::string& out, const Section& section, double magnitude, bool minus) {
    if (minus) out += '-';
    for (const Token& token : section.tokens) {
        if (token.part == Part::kLiteral) out += token.text;
        if (token.part == Part::kGeneral) AppendGeneralNumber(out, magnitude);
    }
}

// Leaves the caller's text before start alone. Blanks at the ends come from _ codes and ? places,
// which serve to line up a column; those between other characters stay.
void TrimBlanks(std::string& out, std::size_t start) {
    std::size_t end = out.size();
    while (end > start && out[end - 1] == ' ') --end;
    out.resize(end);
    std::size_t first = start;
    while (first < out.size() && out[first] == ' ') ++first;
    out.erase(start, first - start);
}

}  // namespace

// The container of sections needs the full Section type to be copied, moved or destroyed. That
// type is defined above, so these members are defaulted here.
NumberFormat::NumberFormat() = default;
NumberFormat::~NumberFormat() = default;
NumberFormat::NumberFormat(const NumberFormat&) = default;
NumberFormat& NumberFormat::operator=(const NumberFormat&) = default;
NumberFormat::NumberFormat(NumberFormat&&) noexcept = default;
NumberFormat& NumberFormat::operator=(NumberFormat&&) noexcept = default;

// An empty code or General gives a format without sections, which Append shows in General form.
NumberFormat NumberFormat::Parse(std::string_view code) {
    NumberFormat format;
    if (code.empty() || (StartsWithIgnoringCase(code, "general") && code.size() == 7)) return format;
    // Besides General, these are the codes AppendWritten can serve from text: 0 has no decimals,
    // and 0.00, four characters long, has 2.
    if (code == "0" || (code.size() > 2 && code.starts_with("0.") && code.find_first_not_of('0', 2) == code.npos))
        format.m_fixedPlaces = code == "0" ? 0 : int(code.size() - 2);
    for (const std::string_view text : SplitSections(code)) {
        Section section;
        Tokenize(section, text);
        FinishSection(section);
        format.m_sections.push_back(std::move(section));
        // Sections past the fourth are dropped.
        if (format.m_sections.size() == 4) break;
    }
    // The first section alone decides on a date. Otherwise one marked number section among the
    // first three is enough: 0;(0) counts as formatted through the brackets of its second.
    const Section& first = format.m_sections[0];
    if (first.date && !first.unsupported) {
        format.m_look = NumberLook::kDate;
    } else {
        for (std::size_t i = 0; i < format.m_sections.size() && i < 3; ++i)
            if (format.m_sections[i].marked && !format.m_sections[i].date && !format.m_sections[i].unsupported)
                format.m_look = NumberLook::kFormatted;
    }
    return format;
}

// Copies a number's text straight out when it already is what Append would show, without a
// conversion to double. False means nothing was appended and the value has to go through Append.
bool NumberFormat::AppendWritten(std::string& out, std::string_view written) const {
    if (!IsGeneral() && m_fixedPlaces < 0) return false;
    std::size_t at = written.starts_with('-') ? 1 : 0;
    const std::size_t whole = at;
    while (at < written.size() && written[at] >= '0' && written[at] <= '9') ++at;
    const std::size_t wholeDigits = at - whole;
    // No leading zero (nor a negative zero), which the shown text never has.
    if (wholeDigits == 0 || (written[whole] == '0' && (wholeDigits > 1 || whole == 1))) return false;
    std::size_t places = 0;
    if (at < written.size()) {
        // An exponent letter or other character ends the shortcut here, and under General so does
        // a point, which leaves General the whole numbers.
        if (written[at] != '.' || IsGeneral()) return false;
        const std::size_t point = at++;
        while (at < written.size() && written[at] >= '0' && written[at] <= '9') ++at;
        places = at - point - 1;
        if (at != written.size() || places == 0) return false;
    }
    // The spreadsheet shows fifteen digits of a number at most: more are read and rounded.
    if (IsGeneral() ? wholeDigits > 11 : (places > std::size_t(m_fixedPlaces) || wholeDigits + places > 15)) return false;
    out += written;
    // Missing decimals are filled up: 12.5 in 0.00 becomes 12.50, and 7 gets the point and two
    // zeros.
    if (m_fixedPlaces > 0 && places == 0) out += '.';
    if (m_fixedPlaces > 0) out.append(std::size_t(m_fixedPlaces) - places, '0');
    return true;
}

// Parses the code anew on each call. An id that is not in the table gives General form.
NumberFormat NumberFormat::BuiltIn(int id) {
    for (const BuiltInFormat& format : kBuiltInFormats)
        if (format.id == id) return Parse(format.code);
    return NumberFormat();
}

void NumberFormat::Append(std::string& out, double value, DateSystem system) const {
    const std::size_t start = out.size();
    // A fourth section is for text only.
    const std::size_t numeric = std::min<std::size_t>(m_sections.size(), 3);
    std::size_t index = 0;
    // With 0;(0) the value -5 takes the second section and zero stays with the first; a third
    // section, when there is one, takes zero.
    if (numeric >= 2 && value < 0) index = 1;
    if (numeric >= 3 && value == 0) index = 2;
    const Section* section = numeric && std::isfinite(value) ? &m_sections[index] : nullptr;
    // A section for negatives brings its own sign or brackets, so a minus is due only when the
    // first section has to serve a negative value.
    const bool minus = value < 0 && index == 0;
    const double magnitude = std::fabs(value);
    if (!section || section->unsupported) {
        AppendGeneralNumber(out, value);
    } else if (section->date) {
        // Gets the signed value, not the magnitude: a negative one has no date and then shows in
        // General form with its minus.
        if (!AppendDate(out, *section, value, system)) AppendGeneralNumber(out, value);
    } else if (section->general) {
        AppendGeneralSection(out, *section, magnitude, minus);
    } else if (!section->digits() &&
               std::any_of(section->tokens.begin(), section->tokens.end(), [](const Token& t) { return t.part == Part::kText; })) {
        AppendGeneralNumber(out, value);  // a text format shows a number as it is
    } else {
        // A section without digit places comes here too and shows just its literals, so ;;; leaves
        // a number blank.
        AppendNumber(out, *section, magnitude, minus);
    }
    TrimBlanks(out, start);
}
