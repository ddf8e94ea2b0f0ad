#include "readers/column_type_guess.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "platform/ascii_case.h"
#include "platform/trim_space.h"

namespace {

// What the page's formatted numeric sort drops before it reads the number.
constexpr char16_t kCurrencySigns[] = {u'$',      u'\u00A3', u'\u20AC', u'\u00A5', u'\u20BD',
                                       u'\u20A9', u'\u20BA', u'\u0243', u'\u039E'};
constexpr char16_t kDroppedBlanks[] = {u'\u00A0', u'\u2009', u'\u202F'};
constexpr char16_t kGroupMarks[] = {u',', u'\'', u'\u00A0', u'\u2009', u'\u202F'};
// With a decimal comma, the point takes the comma's place among the thousands marks.
constexpr char16_t kCommaGroupMarks[] = {u'.', u'\'', u'\u00A0', u'\u2009', u'\u202F'};

// As R, spreadsheets and databases write a value that is not there.
constexpr std::u16string_view kMissingValues[] = {u"NA", u"N/A", u"NaN", u"null", u"NULL", u"None", u"#N/A"};

constexpr const char16_t* kWeekdays[] = {u"monday", u"tuesday", u"wednesday", u"thursday",
                                         u"friday", u"saturday", u"sunday"};
constexpr const char16_t* kMonths[] = {u"january", u"february", u"march",     u"april",   u"may",      u"june",
                                       u"july",    u"august",   u"september", u"october", u"november", u"december"};

template <std::size_t N>
bool OneOf(char16_t c, const char16_t (&set)[N]) {
    return std::find(std::begin(set), std::end(set), c) != std::end(set);
}

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
char16_t DecimalChar(DecimalMark mark) { return mark == DecimalMark::kComma ? u',' : u'.'; }
bool IsGroupMark(char16_t c, DecimalMark mark) {
    return mark == DecimalMark::kComma ? OneOf(c, kCommaGroupMarks) : OneOf(c, kGroupMarks);
}
bool IsSign(char16_t c) { return c == u'-' || c == u'+'; }
bool IsCurrency(char16_t c) { return OneOf(c, kCurrencySigns); }
bool IsDroppedBlank(char16_t c) { return OneOf(c, kDroppedBlanks); }
bool IsBlank(char16_t c) { return c == u' ' || c == u'\t' || IsDroppedBlank(c); }
bool IsSpace(char16_t c) { return c == u' '; }
bool IsLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// Reads a trimmed value from left to right; every Take moves past what it matched.
class Scan {
public:
    explicit Scan(std::u16string_view value) : m_text(TrimSpace(value)) {}

    bool AtEnd() const { return m_at == m_text.size(); }
    char16_t Peek(std::size_t ahead = 0) const { return m_at + ahead < m_text.size() ? m_text[m_at + ahead] : u'\0'; }
    void Skip(std::size_t count) { m_at = std::min(m_at + count, m_text.size()); }
    bool Take(char16_t c) { return TakeIf([c](char16_t next) { return next == c; }); }
    template <class Pick>
    bool TakeIf(Pick pick) {
        if (AtEnd() || !pick(Peek())) return false;
        ++m_at;
        return true;
    }
    // How many it took.
    template <class Pick>
    std::size_t TakeWhile(Pick pick) {
        const std::size_t from = m_at;
        while (TakeIf(pick)) {
        }
        return m_at - from;
    }
    // A run of minDigits to maxDigits digits whose value lies in [low, high].
    bool TakeNumber(std::size_t minDigits, std::size_t maxDigits, int low, int high) {
        int value = 0;
        std::size_t count = 0;
        for (; IsDigit(Peek()); ++count, Skip(1))
            if (count < maxDigits) value = value * 10 + (Peek() - u'0');
        return count >= minDigits && count <= maxDigits && value >= low && value <= high;
    }
    // The run of ASCII letters here, lower-cased.
    std::u16string TakeWord() {
        std::u16string word;
        while (IsLetter(Peek())) {
            word += AsciiLower(Peek());
            Skip(1);
        }
        return word;
    }

private:
    std::u16string_view m_text;
    std::size_t m_at = 0;
};

// "1,234,567": groups of exactly three digits after a lead of one to three.
bool TakeGroups(Scan& scan, std::size_t lead, DecimalMark mark) {
    bool grouped = false;
    while (lead >= 1 && lead <= 3 && IsGroupMark(scan.Peek(), mark) && IsDigit(scan.Peek(1)) &&
           IsDigit(scan.Peek(2)) && IsDigit(scan.Peek(3)) && !IsDigit(scan.Peek(4))) {
        scan.Skip(4);
        grouped = true;
    }
    return grouped;
}

// ---- dates ---------------------------------------------------------------------------

bool TakeMonthName(Scan& scan) {
    const std::u16string word = scan.TakeWord();
    for (const char16_t* month : kMonths) {
        const std::u16string_view full(month);
        if (word == full) return true;
        if (word == full.substr(0, 3) || (word == u"sept" && full == u"september")) {
            scan.Take(u'.');
            return true;
        }
    }
    return false;
}

bool TakeDay(Scan& scan) { return scan.TakeNumber(1, 2, 1, 31); }
bool TakeMonth(Scan& scan) { return scan.TakeNumber(1, 2, 1, 12); }
bool TakeYear(Scan& scan) { return scan.TakeNumber(4, 4, 0, 9999); }
// The year that ends "3/15/24", "19-Sep-2003" or "5.3.24": two digits or four.
bool TakeShortOrLongYear(Scan& scan) {
    const std::size_t digits = scan.TakeWhile(IsDigit);
    return digits == 2 || digits == 4;
}

// ", " or " " between the parts of "March 15, 2024".
bool TakeNameGap(Scan& scan) { return scan.Take(u',') ? (scan.TakeWhile(IsSpace), true) : scan.TakeWhile(IsSpace) > 0; }

// 2024-03-15, 2024/3/5, 2024.03.15
bool TakeYearFirst(Scan& scan) {
    if (!TakeYear(scan)) return false;
    const char16_t mark = scan.Peek();
    if (mark != u'-' && mark != u'/' && mark != u'.') return false;
    scan.Skip(1);
    return TakeMonth(scan) && scan.Take(mark) && TakeDay(scan);
}

// 03/15/2024, 3-15-24
bool TakeMonthFirst(Scan& scan) {
    if (!TakeMonth(scan)) return false;
    const char16_t mark = scan.Peek();
    if (mark != u'/' && mark != u'-') return false;
    scan.Skip(1);
    return TakeDay(scan) && scan.Take(mark) && TakeShortOrLongYear(scan);
}

// "Thursday, " or "Thu " before a date that names its month, which the browser passes over.
void TakeWeekday(Scan& scan) {
    Scan after = scan;
    const std::u16string word = after.TakeWord();
    for (const char16_t* weekday : kWeekdays) {
        const std::u16string_view full(weekday);
        if (word != full && word != full.substr(0, 3)) continue;
        if (word.size() == 3) after.Take(u'.');
        if (TakeNameGap(after)) scan = after;
        return;
    }
}

// March 15, 2024; Mar. 15 2024; Friday, March 15, 2024
bool TakeMonthNameFirst(Scan& scan) {
    TakeWeekday(scan);
    return TakeMonthName(scan) && scan.TakeWhile(IsSpace) > 0 && TakeDay(scan) && TakeNameGap(scan) && TakeYear(scan);
}

// 15 March 2024; 15 Mar, 2024; Fri, 15 Mar 2024
bool TakeDayFirst(Scan& scan) {
    TakeWeekday(scan);
    return TakeDay(scan) && scan.TakeWhile(IsSpace) > 0 && TakeMonthName(scan) && TakeNameGap(scan) && TakeYear(scan);
}

// 19-Sep-03, 19-Sep-2003
bool TakeDayMonthNameDashed(Scan& scan) {
    return TakeDay(scan) && scan.Take(u'-') && TakeMonthName(scan) && scan.Take(u'-') && TakeShortOrLongYear(scan);
}

// 15.03.2024, 5.3.24: day first, as the page's own date sort reads it
bool TakeDayFirstDotted(Scan& scan) {
    return TakeDay(scan) && scan.Take(u'.') && TakeMonth(scan) && scan.Take(u'.') && TakeShortOrLongYear(scan);
}

// 10:30, 10:30:15, 10:30:15.25, 10:30 PM (then the hour is 1 to 12)
bool TakeTime(Scan& scan) {
    Scan hour = scan;
    if (!scan.TakeNumber(1, 2, 0, 23) || !scan.Take(u':') || !scan.TakeNumber(2, 2, 0, 59)) return false;
    if (scan.Take(u':') && (!scan.TakeNumber(2, 2, 0, 59) || (scan.Take(u'.') && scan.TakeWhile(IsDigit) == 0)))
        return false;
    Scan meridiem = scan;
    meridiem.TakeWhile(IsSpace);
    const std::u16string word = meridiem.TakeWord();
    if (word != u"am" && word != u"pm") return true;
    scan = meridiem;
    return hour.TakeNumber(1, 2, 1, 12);
}

struct DateForm {
    bool (*takeDate)(Scan&);
    bool isoTime;       // the time may follow a "T" and end in "Z"
    bool commaDecimal;  // a form only a table with a decimal comma reads
};

constexpr DateForm kDateForms[] = {
    {TakeYearFirst, true, false},
    {TakeMonthFirst, false, false},
    {TakeMonthNameFirst, false, false},
    {TakeDayFirst, false, false},
    {TakeDayMonthNameDashed, false, false},
    {TakeDayFirstDotted, false, true},
};

bool IsDateOfForm(std::u16string_view value, const DateForm& form) {
    Scan scan(value);
    if (!form.takeDate(scan)) return false;
    if (scan.AtEnd()) return true;
    const bool isoTime = form.isoTime && scan.Take(u'T');
    if (!isoTime && scan.TakeWhile(IsSpace) == 0) return false;
    if (!TakeTime(scan)) return false;
    if (isoTime) scan.Take(u'Z');
    return scan.AtEnd();
}

// What stands in a cell for a value that is missing.
bool IsMissingValue(std::u16string_view trimmed) {
    return std::find(std::begin(kMissingValues), std::end(kMissingValues), trimmed) != std::end(kMissingValues);
}

}  // namespace

DecimalMark DecimalMarkOf(std::u16string_view setting) {
    return setting.starts_with(u',') ? DecimalMark::kComma : DecimalMark::kPoint;
}

bool IsPlainNumber(std::u16string_view value, DecimalMark mark) {
    Scan scan(value);
    scan.TakeIf(IsSign);
    const std::size_t whole = scan.TakeWhile(IsDigit);
    const std::size_t fraction = scan.Take(DecimalChar(mark)) ? scan.TakeWhile(IsDigit) : 0;
    if (whole + fraction == 0) return false;
    if (scan.TakeIf([](char16_t c) { return c == u'e' || c == u'E'; })) {
        scan.TakeIf(IsSign);
        if (scan.TakeWhile(IsDigit) == 0) return false;
    }
    return scan.AtEnd();
}

bool IsFormattedNumber(std::u16string_view value, DecimalMark mark) {
    Scan scan(value);
    // The sort drops the signs and marks but no other blank: "- 5" is no number to it, "$ -5" is.
    bool sign = scan.TakeIf(IsSign);
    if (sign) scan.TakeWhile(IsDroppedBlank);
    const bool currency = scan.TakeIf(IsCurrency);
    if (currency) {
        if (sign) {
            scan.TakeWhile(IsDroppedBlank);
        } else {
            scan.TakeWhile(IsBlank);
            if (scan.TakeIf(IsSign)) scan.TakeWhile(IsDroppedBlank);
        }
    }
    const std::size_t whole = scan.TakeWhile(IsDigit);
    const bool grouped = TakeGroups(scan, whole, mark);
    const std::size_t fraction = scan.Take(DecimalChar(mark)) ? scan.TakeWhile(IsDigit) : 0;
    if (whole + fraction == 0) return false;
    scan.TakeWhile(IsBlank);
    const bool suffix = scan.TakeIf([](char16_t c) { return IsCurrency(c) || c == u'%'; });
    scan.TakeWhile(IsBlank);
    return scan.AtEnd() && (grouped || currency || suffix);
}

bool IsDate(std::u16string_view value, DecimalMark mark) {
    return std::any_of(std::begin(kDateForms), std::end(kDateForms), [value, mark](const DateForm& form) {
        return (!form.commaDecimal || mark == DecimalMark::kComma) && IsDateOfForm(value, form);
    });
}

void ColumnTypeGuess::Add(std::u16string_view value) {
    value = TrimSpace(value);
    if (value.empty() || value == u"-" || IsMissingValue(value)) return;
    m_anyValue = true;
    const bool plain = IsPlainNumber(value, m_mark);
    m_allPlain = m_allPlain && plain;
    m_allNumbers = m_allNumbers && (plain || IsFormattedNumber(value, m_mark));
    // A number is no date, although the browser reads "2024" and "12.5" as one.
    m_allDates = m_allDates && !plain && IsDate(value, m_mark);
}

ColumnType ColumnTypeGuess::Type() const {
    if (!m_anyValue) return ColumnType::kString;
    if (m_allPlain) return ColumnType::kNum;
    if (m_allNumbers) return ColumnType::kNumFmt;
    if (m_allDates) return ColumnType::kDate;
    return ColumnType::kString;
}
