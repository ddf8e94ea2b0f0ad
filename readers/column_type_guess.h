#pragma once
// The column type a table's values call for, as the published table sorts by it:
// "num" when every value reads as a plain number, "num-fmt" when some carry a currency
// sign, a percent sign or thousands marks, "date" when every value is a date of a form
// the browser reads, "string" otherwise.
#include <string_view>

// The column types the guess gives, as the column definitions store them.
inline constexpr const char16_t* kTypeNum = u"num";
inline constexpr const char16_t* kTypeNumFmt = u"num-fmt";
inline constexpr const char16_t* kTypeDate = u"date";
inline constexpr const char16_t* kTypeString = u"string";

// "12", "-0.5", "1e3": the page's plain numeric sort reads it as written.
bool IsPlainNumber(std::u16string_view value);
// "$1,234.50", "12 %", "1'234", "-€5": the formatted sort drops the signs and marks first.
bool IsFormattedNumber(std::u16string_view value);
// ISO "2024-03-15" (also with "/" or "."), US "03/15/2024" and "3/15/24", "March 15, 2024",
// "Mar 15 2024", "15 March 2024", each with an optional time "10:30", "10:30:15.5" or
// "10:30 PM"; the ISO form also "T10:30:00Z". Not "15.03.2024": the browser does not read it.
bool IsDate(std::u16string_view value);

class ColumnTypeGuess {
public:
    // Blanks around the value are ignored; an empty value or "-" does not vote.
    void Add(std::u16string_view value);
    // kTypeString for a column without a voting value.
    const char16_t* Type() const;

private:
    bool m_anyValue = false;
    bool m_allPlain = true;
    bool m_allNumbers = true;
    bool m_allDates = true;
};
