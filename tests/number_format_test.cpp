// Each expected text follows from the format's definition: the placeholders, sections,
// literals and date codes as the spreadsheet documents them, never from this reader.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>

#include "readers/number_format.h"

namespace {

struct FormatCase {
    std::string_view code;
    double value;
    std::string_view shown;
};

std::string Shown(const NumberFormat& format, double value, DateSystem system = DateSystem::k1900) {
    std::string out;
    format.Append(out, value, system);
    return out;
}

void ExpectShown(std::span<const FormatCase> cases) {
    for (const FormatCase& c : cases)
        EXPECT_EQ(Shown(NumberFormat::Parse(c.code), c.value), c.shown) << c.code << " " << c.value;
}

TEST(NumberFormatTest, GeneralFillsElevenCharacters) {
    const FormatCase cases[] = {
        {"General", 0, "0"},
        {"General", 100, "100"},
        {"General", 1234.5, "1234.5"},
        {"General", 0.1 + 0.2, "0.3"},
        {"General", 1.0 / 3, "0.333333333"},
        {"General", -1.0 / 3, "-0.333333333"},
        {"General", 12345678901, "12345678901"},
        {"General", 1234567890.5, "1234567891"},
        {"General", 123456789012, "1.23457E+11"},
        {"General", 0.00001, "0.00001"},
        {"General", 0.000001234, "1.234E-06"},
        {"General", 1e-10, "1E-10"},
        {"General", -2.5e20, "-2.5E+20"},
    };
    ExpectShown(cases);
}

// A cell's number as the file writes it is shown as it stands where the format would show
// it so; else it is read (nothing appended here).
TEST(NumberFormatTest, WrittenNumbersThatShowAsTheyStand) {
    struct Case {
        std::string_view code, written, shown;
    };
    const Case cases[] = {
        {"General", "42", "42"},
        {"General", "-7", "-7"},
        {"General", "0", "0"},
        {"General", "12345678901", "12345678901"},
        {"General", "123456789012", ""},  // scientific
        {"General", "12.5", ""},
        {"General", "007", ""},
        {"General", "-0", ""},
        {"General", "1E3", ""},
        {"0.00", "12345.67", "12345.67"},
        {"0.00", "-5.5", "-5.50"},
        {"0.00", "3", "3.00"},
        {"0.00", "0.25", "0.25"},
        {"0.00", "0.125", ""},  // rounds
        {"0.00", "-0.5", ""},
        {"0.00", "1.", ""},
        {"0", "17", "17"},
        {"0", "123456789012345", "123456789012345"},
        {"0", "1234567890123456", ""},  // past fifteen digits
        {"0.00", "1234567890123.4", "1234567890123.40"},
        {"0.00", "12345678901234.5", "12345678901234.50"},
        {"0.00", "123456789012345.5", ""},
        {"0", "1.5", ""},
        {"0.000", "2.5", "2.500"},
        {"#,##0.00", "5", ""},
        {"00.00", "5", ""},
        {"0.00%", "5", ""},
        {"yyyy-mm-dd", "45351", ""},
    };
    for (const Case& c : cases) {
        std::string out;
        EXPECT_EQ(NumberFormat::Parse(c.code).AppendWritten(out, c.written), !c.shown.empty()) << c.code << " " << c.written;
        EXPECT_EQ(out, c.shown) << c.code << " " << c.written;
    }
    std::string out;
    EXPECT_TRUE(NumberFormat::BuiltIn(2).AppendWritten(out, "4"));
    EXPECT_EQ(out, "4.00");
}

TEST(NumberFormatTest, NumbersThroughPlacesMarksAndSections) {
    const FormatCase cases[] = {
        // Rounded half away from zero at the fifteen digits the spreadsheet keeps.
        {"0.00", 2.675, "2.68"},
        {"0", 2.5, "3"},
        {"0", -2.5, "-3"},
        {"0.00", -1.5, "-1.50"},
        {"0.00", -0.001, "0.00"},
        {"00000", 42, "00042"},
        {"000-00-0000", 123456789, "123-45-6789"},
        {"#.##", 3.1, "3.1"},
        {"0.0#", 3, "3.0"},
        {"??.??", 1.5, "1.5"},
        {"#,##0", 1234567, "1,234,567"},
        {"#,##0", 0, "0"},
        {"#,###", 0, ""},
        {"#,##0.00", 1234.5, "1,234.50"},
        {"#,##0,", 1234567, "1,235"},
        {"0.0,,\" M\"", 1234567, "1.2 M"},
        {"0%", 0.125, "13%"},
        {"0.0%", 0.125, "12.5%"},
        {"0.00E+00", 12345, "1.23E+04"},
        {"0.00E+00", 0.00012345, "1.23E-04"},
        {"0.00E+00", 0, "0.00E+00"},
        {"0.0E-0", 9.96, "1.0E1"},
        {"##0.0E+0", 12345, "12.3E+3"},
        {"\"$\"#,##0.00", 1234.5, "$1,234.50"},
        {"\"$\"#,##0.00", -1234.5, "-$1,234.50"},
        {"\\$0", 5, "$5"},
        {"[$\xE2\x82\xAC-407] #,##0.00", 1234.5, "\xE2\x82\xAC 1,234.50"},
        {"#,##0.00 [$\xE2\x82\xAC-407]", -5, "-5.00 \xE2\x82\xAC"},
        {"[$-409]0.0", 5, "5.0"},
        {"#,##0.00_);(#,##0.00)", 1234.5, "1,234.50"},
        {"#,##0.00_);(#,##0.00)", -1234.5, "(1,234.50)"},
        {"#,##0.00_);[Red](#,##0.00)", -3, "(3.00)"},
        {"[Blue]0.00;[Color10]-0.00", -1, "-1.00"},
        {"0;-0;\"zero\"", 0, "zero"},
        {"0;-0;;@", 0, ""},
        {"0;;0", -4, ""},
        {"0 \"kg\"", 5, "5 kg"},
        {"0.00*-", 5, "5.00"},
        {"_(* #,##0_);_(* \\(#,##0\\);_(* \"-\"_);_(@_)", -1000, "(1,000)"},
        {"_(* #,##0.00_);_(* \\(#,##0.00\\);_(* \"-\"??_);_(@_)", 0, "-"},
        {"General;\"minus \"General", -2.5, "minus 2.5"},
        // Beyond what is read here: the number in General form.
        {"# ?/?", 1.5, "1.5"},
        {"[>100]0;0.0", 5, "5"},
        {"@", 5, "5"},
        {"[DBNum1]0", 12, "12"},
    };
    ExpectShown(cases);
}

TEST(NumberFormatTest, DatesAndTimesFromTheirCodes) {
    // 45292 is 2024-01-01, a Monday, in the 1900 system.
    const FormatCase cases[] = {
        {"yyyy-mm-dd", 45292, "2024-01-01"},
        {"m/d/yyyy", 45292, "1/1/2024"},
        {"d-mmm-yy", 45292.99, "1-Jan-24"},
        {"dddd, mmmm d, yyyy", 45292, "Monday, January 1, 2024"},
        {"ddd dd mmmmm", 45323, "Thu 01 F"},
        {"[$-409]d-mmm-yyyy;@", 45292, "1-Jan-2024"},
        // The 1900 system's 29th of February, and its weekdays before March one off.
        {"yyyy-mm-dd", 1, "1900-01-01"},
        {"yyyy-mm-dd", 59, "1900-02-28"},
        {"yyyy-mm-dd", 60, "1900-02-29"},
        {"yyyy-mm-dd", 61, "1900-03-01"},
        {"yyyy-mm-dd", 0, "1900-01-00"},
        {"dddd", 1, "Sunday"},
        {"dddd", 61, "Thursday"},
        // m is the month, unless it follows hours or comes before seconds.
        {"h:mm", 0.5, "12:00"},
        {"mm:ss", 90.0 / 86400, "01:30"},
        {"m/d h:m", 45292 + 0.25 + 5.0 / 1440, "1/1 6:5"},
        {"h:mm AM/PM", 0.5, "12:00 PM"},
        {"h:mm AM/PM", 0, "12:00 AM"},
        {"h:mm am/pm", 0.75, "6:00 pm"},
        {"h A/P", 0.75, "6 P"},
        {"hh:mm:ss", 86399.4 / 86400, "23:59:59"},
        {"yyyy-mm-dd hh:mm:ss", 45292 + 86399.6 / 86400, "2024-01-02 00:00:00"},
        {"mm:ss.0", 90.26 / 86400, "01:30.3"},
        {"[h]:mm:ss", 1.5, "36:00:00"},
        {"[mm]:ss", 0.05, "72:00"},
        {"yyyy-mm-dd hh:mm", 45292.75, "2024-01-01 18:00"},
        // No date to show: General.
        {"yyyy-mm-dd", -1, "-1"},
        {"yyyy-mm-dd", 3000000, "3000000"},
    };
    ExpectShown(cases);
}

TEST(NumberFormatTest, The1904SystemCountsFromItsFirstDay) {
    const NumberFormat format = NumberFormat::Parse("yyyy-mm-dd dddd");
    EXPECT_EQ(Shown(format, 0, DateSystem::k1904), "1904-01-01 Friday");
    EXPECT_EQ(Shown(format, 45292 - 1462, DateSystem::k1904), "2024-01-01 Monday");
}

TEST(NumberFormatTest, BuiltInFormatsByTheirIds) {
    struct BuiltInCase {
        int id;
        double value;
        std::string_view shown;
    };
    const BuiltInCase cases[] = {
        {0, 1234.5, "1234.5"},   {1, 1234.5, "1235"},        {2, 1234.5, "1234.50"},
        {3, 1234.5, "1,235"},    {4, -1234.5, "-1,234.50"},   {7, -1234.5, "($1,234.50)"},
        {9, 0.5, "50%"},         {10, 0.5, "50.00%"},        {11, 1234.5, "1.23E+03"},
        {14, 45292, "1/1/2024"}, {18, 0.75, "6:00 PM"},      {20, 0.75, "18:00"},
        {22, 45292.75, "1/1/2024 18:00"}, {38, -5, "(5)"},   {46, 1.25, "30:00:00"},
        {49, 5, "5"},            {12, 0.5, "0.5"},           {80, 7, "7"},
    };
    for (const BuiltInCase& c : cases) EXPECT_EQ(Shown(NumberFormat::BuiltIn(c.id), c.value), c.shown) << c.id;
}

TEST(NumberFormatTest, LookOfTheShownText) {
    struct LookCase {
        std::string_view code;
        NumberLook look;
    };
    const LookCase cases[] = {
        {"General", NumberLook::kPlain},           {"0.00", NumberLook::kPlain},
        {"0.00E+00", NumberLook::kPlain},          {"0;-0", NumberLook::kPlain},
        {"#,##0", NumberLook::kFormatted},         {"0%", NumberLook::kFormatted},
        {"\"$\"0.00", NumberLook::kFormatted},     {"[$\xE2\x82\xAC-407]0", NumberLook::kFormatted},
        {"0;(0)", NumberLook::kFormatted},         {"yyyy-mm-dd", NumberLook::kDate},
        {"h:mm", NumberLook::kDate},               {"[h]:mm", NumberLook::kDate},
        {"# ?/?", NumberLook::kPlain},
    };
    for (const LookCase& c : cases) EXPECT_EQ(NumberFormat::Parse(c.code).Look(), c.look) << c.code;
}

}  // namespace
