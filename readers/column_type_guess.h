#pragma once
// The column type a table's values call for, as the published table sorts by it:
// "num" when every value reads as a plain number, "num-fmt" when some carry a currency
// sign, a percent sign or thousands marks, "date" when every value is a date of a form
// the browser reads, "string" otherwise. With a decimal comma (the table's decimal mark
// "," as many European files have it) numbers are read with that mark and "." as a
// thousands mark, and "15.03.2024" is a date too: the page sorts such columns by a type
// of its own that reads them so.
#include <string_view>

#include "core/column_definition.h"

// The mark between a number's whole part and its fraction.
enum class DecimalMark { kPoint, kComma };

// m_strLangDecimal: a comma when it begins with one, else a point.
DecimalMark DecimalMarkOf(std::u16string_view setting);

// "12", "-0.5", "1e3": the page's plain numeric sort reads it as written; with a decimal
// comma "-1234,56".
bool IsPlainNumber(std::u16string_view value, DecimalMark mark = DecimalMark::kPoint);
// "$1,234.50", "12 %", "1'234", "-€5": the formatted sort drops the signs and marks first;
// with a decimal comma "1.500,00" and "12,5 %".
bool IsFormattedNumber(std::u16string_view value, DecimalMark mark = DecimalMark::kPoint);
// ISO "2024-03-15" (also with "/" or "."), US "03/15/2024" and "3/15/24", "March 15, 2024",
// "Mar 15 2024", "15 March 2024" (these two also after a weekday, "Friday, March 15, 2024"),
// "19-Sep-03", each with an optional time "10:30",
// "10:30:15.5" or "10:30 PM"; the ISO form also "T10:30:00Z". "15.03.2024" only with a
// decimal comma: the browser does not read it, the page's own sort does.
bool IsDate(std::u16string_view value, DecimalMark mark = DecimalMark::kPoint);

class ColumnTypeGuess {
public:
    explicit ColumnTypeGuess(DecimalMark mark = DecimalMark::kPoint) : m_mark(mark) {}

    // Blanks around the value are ignored; an empty value, "-" or a missing-value marker
    // ("NA", "N/A", "null", ...) does not vote.
    void Add(std::u16string_view value);
    // kString for a column without a voting value.
    ColumnType Type() const;

private:
    DecimalMark m_mark;
    bool m_anyValue = false;
    bool m_allPlain = true;
    bool m_allNumbers = true;
    bool m_allDates = true;
};
