// Tables whose numbers have a decimal comma: which columns the script gives a sort type of
// the table's own, and what those types make of the values a European file holds, run
// under node as the page runs them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/extension.h"
#include "core/stored_values.h"
#include "tests/support/ready_script_run.h"

namespace {

std::string Script(CCorvaneExtension& table) { return ToUtf8(table.GetDocumentReadyScript()); }

void European(CCorvaneExtension& table) {
    table.m_strLangDecimal = u",";
    table.m_strLangThousands = u".";
    table.m_arrColumns = {u"Betrag|num-fmt|true|true|true", u"Tag|date|true|true|true", u"Nr|num|true|true|true",
                          u"Name|string|true|true|true", u"Frei|auto|true|true|true"};
}

const char kEuropeanColumns[] =
    "      columns: [{ type: 'comma-num-$ID$', orderable: true, searchable: true, visible: true},\r\n"
    "                { type: 'comma-date-$ID$', orderable: true, searchable: true, visible: true},\r\n"
    "                { type: 'comma-num-$ID$', orderable: true, searchable: true, visible: true},\r\n"
    "                { type: 'string', orderable: true, searchable: true, visible: true},\r\n"
    "                { type: null, orderable: true, searchable: true, visible: true}],\r\n";

TEST(CommaSortTypes, NumberAndDateColumnsOfEverySourceThatSortsInThePage) {
    for (const int source : {kCsvLocal, kCsvOnline, kMySql, kAccessLocal, kSpreadsheetLocal}) {
        CCorvaneExtension table;
        table.m_nDataSource = source;
        European(table);
        const std::string script = Script(table);
        EXPECT_NE(script.find(kEuropeanColumns), std::string::npos) << source << "\n" << script;
        // Registered once, before the table that sorts by them is made.
        const std::size_t types = script.find("      order['comma-num-$ID$' + '-pre'] = number;\r\n");
        EXPECT_LT(types, script.find("   $('#$ID$').DataTable(\r\n")) << source;
        EXPECT_NE(script.find("      var thousands = '.';\r\n"), std::string::npos) << source;
        EXPECT_EQ(script.find("order['comma-num-$ID$'"), script.rfind("order['comma-num-$ID$'")) << source;
    }
}

// A point as the decimal mark, a server that sorts, no column of those types: the plug-in's
// own types as they always were, and no program.
TEST(CommaSortTypes, OtherTablesNameThePluginsTypes) {
    const struct {
        const char* name;
        void (*setUp)(CCorvaneExtension&);
    } cases[] = {
        {"decimal point", [](CCorvaneExtension& t) { t.m_strLangDecimal = u"."; }},
        {"server", [](CCorvaneExtension& t) { t.m_nDataSource = kAjaxJson; }},
        {"text columns only",
         [](CCorvaneExtension& t) { t.m_arrColumns = {u"A|string|true|true|true", u"B|auto|true|true|true"}; }},
    };
    for (const auto& c : cases) {
        CCorvaneExtension table;
        table.m_nDataSource = kCsvLocal;
        European(table);
        c.setUp(table);
        const std::string script = Script(table);
        EXPECT_EQ(script.find("comma-"), std::string::npos) << c.name;
        EXPECT_EQ(script.find("thousands = "), std::string::npos) << c.name;
    }
    CCorvaneExtension table;
    European(table);
    table.m_strLangDecimal = u".";
    EXPECT_NE(Script(table).find("      columns: [{ type: 'num-fmt', orderable: true, searchable: true, visible: true},\r\n"
                                 "                { type: 'date', orderable: true, searchable: true, visible: true},\r\n"
                                 "                { type: 'num', orderable"),
              std::string::npos);
}

struct SortedValue {
    const char* value;
    const char* key;  // what the column sorts by, as node prints it
};

// The keys of an online table's fetched cells: a row for each value, after a first cell
// that keeps an empty value's row from being blank.
std::vector<std::string> Keys(const std::vector<std::string>& values, const char16_t* type, const char16_t* thousands) {
    CCorvaneExtension table;
    table.m_nDataSource = kCsvOnline;
    table.m_strUrl = u"data.csv";
    table.m_strSeparator = u"\t";
    table.m_strLangDecimal = u",";
    table.m_strLangThousands = thousands;
    table.m_arrColumns = {u"Row|string|true|true|true", Text(u"Value|") + type + u"|true|true|true"};
    std::string file;
    for (const std::string& value : values) file += "row\t" + value + "\r\n";
    const auto [status, output] = RunInNode(Script(table), file);
    std::vector<std::string> keys;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("cell.") && line.find(".1.order = ") != std::string::npos) keys.push_back(line.substr(line.find(" = ") + 3));
    if (status != 0 || keys.size() != values.size()) return {"(failed) " + output};
    return keys;
}

TEST(CommaSortTypes, NumbersReadWithTheCommaAndTheMarks) {
    if (!HaveNode()) GTEST_SKIP() << "node is not installed";
    const SortedValue kNumbers[] = {
        {"1.500,00", "1500"},           {"-1.234,56", "-1234.56"},  {"-1234,56", "-1234.56"},
        {"12,5 %", "12.5"},             {"\u20AC 1.000", "1000"},   {"1.000.000,5", "1000000.5"},
        {"0,5", "0.5"},                 {"1 234,5", "1234.5"},      {"1'234,5", "1234.5"},
        {"1\u00A0234,5", "1234.5"},     {"1e3", "1000"},            {"<b>7,5</b>", "7.5"},
        {"1&nbsp;000,5", "1000.5"},     {"1_000,5", "1000.5"},
        // A point before other than three digits is a decimal point, as a database writes one.
        {"1500.5", "1500.5"},           {"1.5", "1.5"},             {"1,500.25", "1500.25"},
        // Empty, missing and what is no number: first, as the plug-in sorts an empty cell.
        {"", "\"-Infinity\""},          {"-", "\"-Infinity\""},     {"NA", "\"-Infinity\""},
        {"N/A", "\"-Infinity\""},       {"NaN", "\"-Infinity\""},   {"null", "\"-Infinity\""},
        {"NULL", "\"-Infinity\""},      {"None", "\"-Infinity\""},  {"#N/A", "\"-Infinity\""},
        {"abc", "\"-Infinity\""},       {"0x10", "\"-Infinity\""},  {"Infinity", "\"-Infinity\""},
    };
    std::vector<std::string> values;
    for (const SortedValue& number : kNumbers) values.push_back(number.value);
    const std::vector<std::string> keys = Keys(values, u"num-fmt", u"_");
    ASSERT_EQ(keys.size(), std::size(kNumbers)) << keys[0];
    for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(keys[i], kNumbers[i].key) << kNumbers[i].value;
}

TEST(CommaSortTypes, DatesReadDayFirstAndEveryOtherFormAsTheBrowserDoes) {
    if (!HaveNode()) GTEST_SKIP() << "node is not installed";
    // In the order they sort in; the empty and missing ones first, alike.
    const std::vector<std::string> dates = {
        "",         "NA",        "-",         "15.03.1999", "1.4.99",      "19-Sep-03",
        "31.12.2023 23:59",      "5.3.24",    "15.03.2024", "15.03.2024 10:30",
        "15.03.2024 10:30:15.5", "15.03.2024 2:30 PM",      "2024-03-18",  "March 19, 2024",
        "20.03.2024 1:00 am",    "01.01.2050",
    };
    const std::vector<std::string> keys = Keys(dates, u"date", u".");
    ASSERT_EQ(keys.size(), dates.size()) << keys[0];
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(keys[i], "\"-Infinity\"") << dates[i];
    for (std::size_t i = 3; i + 1 < keys.size(); ++i)
        EXPECT_LT(std::stod(keys[i]), std::stod(keys[i + 1])) << dates[i] << " before " << dates[i + 1];
    // Half a second after the minute's quarter.
    EXPECT_EQ(std::stod(keys[10]) - std::stod(keys[9]), 15500);
}

}  // namespace
