/*
 * Turns NAME=VALUE strings into changes to a stored table and runs the result through a module
 * object. ApplyAssignment splits the string, looks up the setting's kind and hands the value to
 * the parser for that kind; entries of the breakpoint map take a path of their own. The parsers
 * throw HostError through Refuse instead of returning a failure, so a setting is only written once
 * its value has parsed. AssignAndRestore applies a whole list in order, so later assignments build
 * on or replace earlier ones.
 */
#include "host/assignment.h"

#include <cstdint>
#include <optional>
#include <string>

#include "host/data_columns.h"
#include "host/host_error.h"

namespace {

constexpr std::string_view kMapName = "m_mapBreakpointData";

// Must stay noreturn: callers dereference their optional right after the check, and the version
// case relies on it to not fall into the next one.
[[noreturn]] void Refuse(std::string_view name, const std::string& why) {
    throw HostError(std::string(name) + ": " + why);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::uint32_t> ParseHexDigits(std::string_view digits) {
    // Eight hex digits are exactly 32 bits, so the sum below cannot overflow.
    if (digits.empty() || digits.size() > 8) return std::nullopt;
    std::uint32_t value = 0;
    for (char c : digits) {
        const int digit = HexDigit(c);
        if (digit < 0) return std::nullopt;
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    return value;
}

// Decimal with an optional sign within [min, max], or 0x-hex of up to 32 bits (kept as
// the bit pattern).
std::optional<std::int64_t> ParseNumber(std::string_view text, std::int64_t min, std::int64_t max) {
    // A bare "0x" is too short for this branch and fails below as a decimal, at the x.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        const auto bits = ParseHexDigits(text.substr(2));
        if (!bits) return std::nullopt;
        // The range decides how the bits are read: 0xFFFFFFFF gives 4294967295 for a colour, but
        // -1 for an int. Hex values are not checked against min and max here, so a caller with a
        // narrower range must check again.
        return max > INT32_MAX ? std::int64_t{*bits} : std::int64_t{static_cast<std::int32_t>(*bits)};
    }
    std::size_t i = 0;
    // The i++ runs for either sign, so "+5" and "-5" both continue at the digit, but only the
    // minus makes it negative.
    const bool negative = !text.empty() && (text[0] == '-' || text[0] == '+') && text[i++] == '-';
    // Refuses an empty text or a lone sign. Ten digits hold every 32-bit value and keep the 64-bit
    // sum from overflowing; leading zeros count towards the ten.
    if (i == text.size() || text.size() - i > 10) return std::nullopt;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    if (negative) value = -value;
    if (value < min || value > max) return std::nullopt;
    return value;
}

std::int32_t ParseInt(std::string_view name, std::string_view text) {
    const auto value = ParseNumber(text, INT32_MIN, INT32_MAX);
    if (!value) Refuse(name, "'" + std::string(text) + "' is not a whole number (decimal or 0x-hex)");
    return static_cast<std::int32_t>(*value);
}

std::int32_t ParseFlag(std::string_view name, std::string_view text) {
    const auto value = ParseNumber(text, 0, 1);
    // The second test catches hex such as 0x2, which ParseNumber lets through regardless of the
    // range.
    if (!value || (*value != 0 && *value != 1)) Refuse(name, "'" + std::string(text) + "' is not a flag (0 or 1)");
    return static_cast<std::int32_t>(*value);
}

std::int32_t ParseColor(std::string_view name, std::string_view text) {
    if (!text.empty() && text[0] == '#') {
        const auto rgb = text.size() == 7 ? ParseHexDigits(text.substr(1)) : std::nullopt;
        if (!rgb) Refuse(name, "'" + std::string(text) + "' is not a colour of the form #RRGGBB");
        // The red byte comes first in the text but lowest in the stored value: #FF8000 gives red
        // 255, green 128, blue 0, stored as 0x000080FF.
        const std::uint32_t red = *rgb >> 16, green = (*rgb >> 8) & 0xFF, blue = *rgb & 0xFF;
        return static_cast<std::int32_t>(red | (green << 8) | (blue << 16));
    }
    const auto value = ParseNumber(text, 0, UINT32_MAX);
    if (!value) Refuse(name, "'" + std::string(text) + "' is not a colour (0x00BBGGRR, decimal or #RRGGBB)");
    // Goes through unsigned to keep the bit pattern, so 4294967295 is stored as -1.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(*value));
}

Text ParseText(std::string_view name, std::string_view text) {
    Text value = FromUtf8(text);
    // Malformed input shows up as a difference after the round trip through Text.
    if (ToUtf8(value) != text) Refuse(name, "the value is not valid UTF-8");
    return value;
}

void ApplyMapEntry(StoredTable& table, std::string_view assignment) {
    // The first "]=" ends the key, so a value may contain that pair but a key may not. For
    // m_mapBreakpointData[768]=9 the name is 19 characters long, the key starts at 20, close is 23
    // and the value starts at 25.
    const std::size_t close = assignment.find("]=", kMapName.size() + 1);
    if (close == std::string_view::npos) Refuse(kMapName, "write m_mapBreakpointData[KEY]=VALUE");
    const std::string_view key = assignment.substr(kMapName.size() + 1, close - kMapName.size() - 1);
    const std::string_view value = assignment.substr(close + 2);
    // The index is used directly, so kMapName has to remain the name of a stored setting.
    table[FindStoredSetting(kMapName)].map[ParseText(kMapName, key)] = ParseText(kMapName, value);
}

}  // namespace

void ApplyAssignment(StoredTable& table, std::string_view assignment) {
    // Tested before the general split, which would take the bracketed key as part of the setting's
    // name.
    if (assignment.substr(0, kMapName.size() + 1) == std::string(kMapName) + "[") {
        ApplyMapEntry(table, assignment);
        return;
    }
    // Splits at the first equals sign, so values may contain more of them.
    const std::size_t equals = assignment.find('=');
    // Refusing a leading equals sign also keeps equals - 1 below within the text.
    if (equals == std::string_view::npos || equals == 0) {
        throw HostError("'" + std::string(assignment) + "' is not an assignment NAME=VALUE");
    }
    const bool append = assignment[equals - 1] == '+';
    const std::string_view name = assignment.substr(0, append ? equals - 1 : equals);
    const std::string_view text = assignment.substr(equals + 1);
    const int index = FindStoredSetting(name);
    if (index < 0) throw HostError("unknown setting '" + std::string(name) + "'");

    StoredValue& value = table[index];
    const StoredKind kind = kStoredSettings[index].kind;
    if (append && kind != StoredKind::kTextList) Refuse(name, "+= appends to a list only");
    switch (kind) {
        case StoredKind::kVersion: Refuse(name, "the version is written by the module and cannot be set");
        case StoredKind::kInt: value.number = ParseInt(name, text); return;
        case StoredKind::kFlag: value.number = ParseFlag(name, text); return;
        case StoredKind::kColor: value.number = ParseColor(name, text); return;
        case StoredKind::kText: value.text = ParseText(name, text); return;
        case StoredKind::kTextList:
            if (append) {
                // An empty text after += appends an empty entry; only a plain = clears the list.
                value.list.push_back(ParseText(name, text));
            } else if (text.empty()) {
                value.list.clear();
            } else {
                Refuse(name, "use " + std::string(name) + "+=TEXT to append an entry or " + std::string(name) +
                                 "= to empty the list");
            }
            return;
        case StoredKind::kTextMap:
            if (!text.empty()) Refuse(name, "use m_mapBreakpointData[KEY]=VALUE to set an entry");
            value.map.clear();
            return;
    }
}

Bytes AssignAndRestore(const Module& module, const Bytes& stored, const CommandArgs& assignments,
                       const std::string& origin, ColumnList columns) {
    StoredTable table = DecodeTableFile(stored, origin);
    for (const std::string& assignment : assignments) ApplyAssignment(table, assignment);
    // Runs after the whole list, because the assignments may change which data the columns are
    // read from.
    if (columns == ColumnList::kFromData) ReadColumnsFromTableData(table);
    // The edited table is encoded and loaded again, so the returned bytes are what the module
    // itself writes, not this code's encoding.
    TableObject object = LoadTableObject(module, EncodeStoredTable(table), origin);
    return StoreObject(*object);
}
