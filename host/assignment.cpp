/*
 * Turns NAME=VALUE texts into changes of a TableSettings and passes the changed settings through
 * the module to get the bytes to store. ApplyAssignment splits the text and finds the named field,
 * then AssignValue picks a parser by the type of that field's member; a single map entry takes its
 * own path through ApplyMapEntry. AssignAndRestore decodes the stored bytes, applies the
 * assignments in the order given, reads columns from the data if asked, and has a module object
 * load and store the result. It works on a local copy, so a throw half way changes nothing for its
 * caller.
 */
#include "host/assignment.h"

#include <cstdint>
#include <optional>
#include <string>

#include "core/color_rule.h"
#include "core/colors.h"
#include "core/stored_codec.h"
#include "host/data_columns.h"
#include "host/host_error.h"
#include "host/setting_limits.h"
#include "host/unknown_setting.h"
#include "platform/int_text.h"
#include "platform/overload.h"

namespace {

constexpr std::string_view kMapName = "m_mapBreakpointData";

// Being noreturn lets callers use a value right after checking it, and lets ParseColor end on a
// refusal without a return.
[[noreturn]] void Refuse(std::string_view name, const std::string& why) {
    throw HostError(std::string(name) + ": " + why);
}

// Decimal with an optional sign within [min, max], or 0x-hex of up to 32 bits (kept as
// the bit pattern).
std::optional<std::int64_t> ParseNumber(std::string_view text, std::int64_t min, std::int64_t max) {
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        std::uint32_t bits = 0;
        if (!ParseHexDigits(text.substr(2), bits)) return std::nullopt;
        // With a max of INT32_MAX, 0xFFFFFFFF becomes -1; with a larger max it would be
        // 4294967295. Hex digits are not held to min and max, so a caller with a narrower range
        // has to test the result itself.
        return max > INT32_MAX ? std::int64_t{bits} : std::int64_t{static_cast<std::int32_t>(bits)};
    }
    std::int64_t value = 0;
    if (!ParseBoundedNumber(text, min, max, value)) return std::nullopt;
    return value;
}

std::int32_t ParseInt(std::string_view name, std::string_view text) {
    const auto value = ParseNumber(text, INT32_MIN, INT32_MAX);
    if (!value) Refuse(name, "'" + std::string(text) + "' is not a whole number (decimal or 0x-hex)");
    return static_cast<std::int32_t>(*value);
}

std::int32_t ParseFlag(std::string_view name, std::string_view text) {
    const auto value = ParseNumber(text, 0, 1);
    // The second test is for hex input: 0x2 comes back from ParseNumber as 2 in spite of the range
    // 0 to 1.
    if (!value || (*value != 0 && *value != 1)) Refuse(name, "'" + std::string(text) + "' is not a flag (0 or 1)");
    return static_cast<std::int32_t>(*value);
}

COLORREF ParseColor(std::string_view name, std::string_view text) {
    if (const std::optional<COLORREF> color = ReadColorText(text)) return *color;
    if (!text.empty() && text[0] == '#') Refuse(name, "'" + std::string(text) + "' is not a colour of the form #RRGGBB");
    Refuse(name, "'" + std::string(text) + "' is not a colour (0x00BBGGRR, decimal or #RRGGBB)");
}

// The key as the plain decimal number publishing reads; of the value only the size before
// a "|" is read, and the rest is kept as typed.
void ApplyMapEntry(TableSettings& settings, std::string_view assignment) {
    // The first "]=" after the opening bracket ends the key, so a later one belongs to the value.
    // m_mapBreakpointData[768]=9|x gives the key 768, the value "9|x", the size "9" and, for
    // messages, the entry m_mapBreakpointData[768].
    const std::size_t close = assignment.find("]=", kMapName.size() + 1);
    if (close == std::string_view::npos) Refuse(kMapName, "write m_mapBreakpointData[KEY]=VALUE");
    const std::string_view key = assignment.substr(kMapName.size() + 1, close - kMapName.size() - 1);
    const std::string_view value = assignment.substr(close + 2);
    const std::string_view size = value.substr(0, value.find('|'));
    const std::string entry(assignment.substr(0, close + 1));
    std::int64_t breakpoint = 0, fontSize = 0;
    if (!ParseBoundedNumber(key, INT32_MIN, INT32_MAX, breakpoint))
        Refuse(entry, "the breakpoint '" + std::string(key) + "' is not a whole number");
    if (!ParseBoundedNumber(size, INT32_MIN, INT32_MAX, fontSize))
        Refuse(entry, "the font size '" + std::string(size) + "' is not a whole number");
    CheckBreakpointEntry(entry, std::int32_t(breakpoint), std::int32_t(fontSize));
    // IntToStr gives one key per number, so setting a breakpoint again replaces its entry. The
    // right side is evaluated before the subscript, so a value refused as invalid UTF-8 leaves no
    // empty entry behind.
    settings.m_mapBreakpointData[IntToStr(std::int32_t(breakpoint))] = ParseTextValue(kMapName, value);
}

// An entry of a list that holds values of a kind: refused with the value's own fault.
Text ListEntry(std::string_view name, std::string_view text) {
    Text entry = ParseTextValue(name, text);
    if (name == "m_arrColorRules") {
        const std::string fault = ColorRule::Parse(entry).Fault();
        if (!fault.empty()) Refuse(name, "'" + std::string(text) + "': " + fault);
    }
    return entry;
}

void AssignValue(TableSettings& settings, const StoredField& field, std::string_view text, bool append) {
    const std::string_view name = field.name;
    VisitSetting(settings, field,
                 Overload{
                     [&](int& value) {
                         value = field.kind == StoredKind::kFlag ? ParseFlag(name, text) : ParseInt(name, text);
                         // The number is already stored when it is checked, so if the check
                         // throws, the settings hold the refused value and should be dropped.
                         CheckSettingValue(field, value);
                     },
                     [&](COLORREF& value) { value = ParseColor(name, text); },
                     [&](Text& value) { value = ParseTextValue(name, text); },
                     [&](TextList& list) {
                         // For m_arrColumns, += with nothing after it appends an empty entry; only
                         // a plain = empties the list.
                         if (append) {
                             list.push_back(ListEntry(name, text));
                         } else if (text.empty()) {
                             list.clear();
                         } else {
                             Refuse(name, "use " + std::string(name) + "+=TEXT to append an entry or " +
                                              std::string(name) + "= to empty the list");
                         }
                     },
                     [&](TextMap& map) {
                         if (!text.empty()) Refuse(name, "use m_mapBreakpointData[KEY]=VALUE to set an entry");
                         map.clear();
                     },
                 });
}

}  // namespace

Text ParseTextValue(std::string_view name, std::string_view text) {
    Text value = FromUtf8(text);
    // The conversion reports no error here, so the text is encoded again and compared: bytes that
    // did not survive the round trip show up as a difference.
    if (ToUtf8(value) != text) Refuse(name, "the value is not valid UTF-8");
    return value;
}

void ApplyAssignment(TableSettings& settings, std::string_view assignment) {
    // The bracket is part of the test, so that m_mapBreakpointData= falls through to the general
    // path, where an empty value clears the map.
    if (assignment.substr(0, kMapName.size() + 1) == std::string(kMapName) + "[") {
        ApplyMapEntry(settings, assignment);
        return;
    }
    // The first = divides name and value, so m_arrColumns+=A=B appends "A=B". An = at position 0
    // is refused, which also keeps equals - 1 valid below.
    const std::size_t equals = assignment.find('=');
    if (equals == std::string_view::npos || equals == 0) {
        throw HostError("'" + std::string(assignment) + "' is not an assignment NAME=VALUE");
    }
    const bool append = assignment[equals - 1] == '+';
    const std::string_view name = assignment.substr(0, append ? equals - 1 : equals);
    const bool version = name == kVersionName;
    // The version has no StoredField, so field is null for it; both checks below must stay ahead
    // of the dereference in the AssignValue call.
    const StoredField* field = version ? nullptr : &NamedSetting(name);
    if (append && (version || field->kind != StoredKind::kTextList)) Refuse(name, "+= appends to a list only");
    if (version) Refuse(name, "the version is written by the module and cannot be set");
    AssignValue(settings, *field, assignment.substr(equals + 1), append);
}

Bytes RestoreThroughModule(const Module& module, const TableSettings& settings, const std::string& origin) {
    TableObject object = LoadTableObject(module, EncodeStoredTable(settings), origin);
    return StoreObject(*object);
}

Bytes AssignAndRestore(const Module& module, const Bytes& stored, const CommandArgs& assignments,
                       const std::string& origin, ColumnList columns) {
    TableSettings settings = DecodeTableFile(stored, origin).settings;
    for (const std::string& assignment : assignments) ApplyAssignment(settings, assignment);
    // Has to follow the loop, because the assignments may change which data the columns are read
    // from.
    if (columns == ColumnList::kFromData) ReadColumnsFromTableData(settings);
    return RestoreThroughModule(module, settings, origin);
}
