#include "host/setting_limits.h"

#include <array>
#include <climits>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "core/data_sources.h"
#include "core/stored_values.h"
#include "host/host_error.h"

namespace {

using S = TableSettings;

// The data sources' numbers with the names the sheet lists them by.
constexpr auto kDataSourceLabels = [] {
    std::array<StoredLabel, std::size(kDataSources)> labels{};
    for (std::size_t i = 0; i < labels.size(); ++i) labels[i] = {kDataSources[i].source, kDataSources[i].label};
    return labels;
}();

struct ListedSetting {
    int S::*member;
    std::span<const StoredLabel> values;
};

// The stored enumerations: the numbers the sheet's lists offer.
constexpr ListedSetting kListedSettings[] = {
    {&S::m_nDataSource, kDataSourceLabels},
    {&S::m_nFontStyle, kFontStyleLabels},
    {&S::m_nHeaderFontStyle, kFontStyleLabels},
    {&S::m_nPagingType, kPagingTypeLabels},
    {&S::m_nLineEnding, kLineEndingLabels},
    {&S::m_nLargeTables, kLargeTablesLabels},
    {&S::m_nColumnFilterPlace, kColumnFilterPlaceLabels},
};

struct Range {
    std::int32_t least;
    std::int32_t most;
    const StoredLabel* besides = nullptr;  // one more value with a meaning of its own
};

constexpr std::int32_t kNoMost = INT32_MAX;
// The plug-in's page length that shows every row.
constexpr StoredLabel kAllRows = {-1, "all rows"};
// A column's position, or none.
constexpr StoredLabel kNoGroup = {kNoGroupColumn, "none"};
// The sheet's list of sizes runs from 6 to 160, and the pixel table ends at 160.
constexpr Range kFontSizes = {6, 160};
// Pixels: a negative one is no CSS length; the sheet's arrows stop at 99, its fields take more.
constexpr Range kPixels = {0, 999};

struct RangedSetting {
    int S::*member;
    Range range;
};

constexpr RangedSetting kRangedSettings[] = {
    {&S::m_nPageLength, {1, kNoMost, &kAllRows}},
    {&S::m_nFontSize, kFontSizes},
    {&S::m_nSortedAlpha, {0, 255}},  // a weight out of 255
    {&S::m_nPaddingTop, kPixels},
    {&S::m_nPaddingRight, kPixels},
    {&S::m_nPaddingBottom, kPixels},
    {&S::m_nPaddingLeft, kPixels},
    {&S::m_nButtonSpacing, kPixels},
    {&S::m_nButtonRadius, kPixels},
    {&S::m_nGroupColumn, {0, kNoMost, &kNoGroup}},
    {&S::m_nFixedHeaderOffset, kPixels},
};

// Breakpoint keys: -1, the breakpoint the editor starts on, or a width in pixels.
constexpr StoredLabel kStartingBreakpoint = {kDefaultBreakpoint, "the starting breakpoint"};
constexpr Range kBreakpoints = {1, kNoMost, &kStartingBreakpoint};

bool Within(const Range& range, std::int32_t value) {
    return (value >= range.least && value <= range.most) || (range.besides && value == range.besides->value);
}

std::string Described(const Range& range) {
    std::string text;
    if (range.besides) text = std::to_string(range.besides->value) + " (" + range.besides->label + ") or ";
    if (range.most == kNoMost) return text + "at least " + std::to_string(range.least);
    return text + "from " + std::to_string(range.least) + " to " + std::to_string(range.most);
}

std::string Refusal(std::string_view name, const std::string& valid, std::int32_t value) {
    return std::string(name) + " must be " + valid + "; not " + std::to_string(value);
}

std::optional<std::string> ListRefusal(std::string_view name, std::span<const StoredLabel> values, std::int32_t value) {
    std::string valid = "one of ";
    for (const StoredLabel& listed : values) {
        if (listed.value == value) return std::nullopt;
        if (&listed != values.data()) valid += ", ";
        valid += std::to_string(listed.value) + " (" + listed.label + ")";
    }
    return Refusal(name, valid, value);
}

std::optional<std::string> RangeRefusal(std::string_view name, const Range& range, std::int32_t value) {
    if (Within(range, value)) return std::nullopt;
    return Refusal(name, Described(range), value);
}

// Why value is no value for the field, or nothing when it is one.
std::optional<std::string> ValueRefusal(const StoredField& field, std::int32_t value) {
    const auto* member = std::get_if<int S::*>(&field.member);
    if (!member) return std::nullopt;
    for (const ListedSetting& listed : kListedSettings)
        if (listed.member == *member) return ListRefusal(field.name, listed.values, value);
    for (const RangedSetting& ranged : kRangedSettings)
        if (ranged.member == *member) return RangeRefusal(field.name, ranged.range, value);
    return std::nullopt;
}

}  // namespace

bool IsAllowedValue(const StoredField& field, std::int32_t value) { return !ValueRefusal(field, value); }

void CheckSettingValue(const StoredField& field, std::int32_t value) {
    if (std::optional<std::string> refusal = ValueRefusal(field, value)) throw HostError(*refusal);
}

void CheckBreakpointEntry(std::string_view entry, std::int32_t breakpoint, std::int32_t fontSize) {
    std::optional<std::string> refusal = RangeRefusal(std::string(entry) + ": the breakpoint", kBreakpoints, breakpoint);
    if (!refusal) refusal = RangeRefusal(entry, kFontSizes, fontSize);
    if (refusal) throw HostError(*refusal);
}
