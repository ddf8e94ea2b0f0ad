#pragma once
// The numbers of an .xlsx file as its number formats show them. A format holds up to
// four sections (positive; negative; zero; text), each of digit placeholders (0 # ?),
// thousands marks, percent, scientific notation and literals ("quoted", \c, [$€-407]),
// or of date and time codes (y m d h s, AM/PM, elapsed [h] [m] [s]). Colours are
// ignored; `_x` is one blank and `*x` nothing. A format or a value beyond what is read
// here (conditions, fractions, calendars, a negative date) shows the number in General
// form: never a wrong text.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The workbook's date system: serial 1 is 1900-01-01 (and 60 the 29th of February
// 1900, which never was, as the spreadsheet counts it), or serial 0 is 1904-01-01.
enum class DateSystem { k1900, k1904 };

// How the shown text reads, for the column's type.
enum class NumberLook {
    kPlain,      // digits, a point, a minus, an exponent: General, "0.00", "0.00E+00"
    kFormatted,  // with thousands marks, a percent sign, a currency or other literals
    kDate,       // a date, a time or both
};

class NumberFormat {
public:
    NumberFormat();  // General
    ~NumberFormat();
    NumberFormat(const NumberFormat&);
    NumberFormat& operator=(const NumberFormat&);
    NumberFormat(NumberFormat&&) noexcept;
    NumberFormat& operator=(NumberFormat&&) noexcept;

    // A format record's code, as in numFmt's formatCode.
    static NumberFormat Parse(std::string_view code);
    // A built-in format (numFmtId below 164 without a record of its own), as the
    // spreadsheet shows it in English (United States); General for an id it has none for.
    static NumberFormat BuiltIn(int id);

    // Appends value as the format shows it, in UTF-8, without blanks at either end.
    void Append(std::string& out, double value, DateSystem system) const;
    // Appends the number written as text in the file (a cell's value) as the format shows
    // it, without reading the number, where the text already is what it shows: a whole
    // number of up to eleven digits in General form, a decimal of no more places than
    // "0", "0.00", "0.000" ... give. False, with nothing appended, when it must be read.
    bool AppendWritten(std::string& out, std::string_view written) const;
    NumberLook Look() const { return m_look; }
    bool IsGeneral() const { return m_sections.empty(); }

    struct Section;

private:
    std::vector<Section> m_sections;  // none: General
    NumberLook m_look = NumberLook::kPlain;
    int m_fixedPlaces = -1;  // of a format that is "0", "0.0", "0.00" ... alone
};

// value in General form, as the spreadsheet's standard column shows it: at most eleven
// characters besides the sign ("0.333333333", "1234.56789", "12345678901"), else in
// scientific form with six digits ("1.23457E+11"); from 1E-5 on, smaller in scientific form.
void AppendGeneralNumber(std::string& out, double value);
