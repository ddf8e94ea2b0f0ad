/*
 * Finds a setting by name or fails with a message that suggests similar names. Only when
 * FindStoredField misses does UnknownSettingMessage measure the name against each stored field
 * with EditDistance, keeping the nearest ones within the limit MostSlips sets.
 */
#include "host/unknown_setting.h"

#include <algorithm>
#include <string>
#include <vector>

#include "host/host_error.h"
#include "platform/ascii_case.h"

namespace {

// Insertions, deletions, changes and swaps of two neighbours, each one step.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    // Cell (i, j) holds the distance between the first i characters of a and the first j of b; the
    // extra row and column stand for empty beginnings.
    const std::size_t width = b.size() + 1;
    std::vector<std::size_t> d((a.size() + 1) * width);
    const auto at = [&](std::size_t i, std::size_t j) -> std::size_t& { return d[i * width + j]; };
    for (std::size_t i = 0; i <= a.size(); ++i) at(i, 0) = i;
    for (std::size_t j = 0; j <= b.size(); ++j) at(0, j) = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const bool same = AsciiLower(a[i - 1]) == AsciiLower(b[j - 1]);
            at(i, j) = std::min({at(i - 1, j) + 1, at(i, j - 1) + 1, at(i - 1, j - 1) + (same ? 0 : 1)});
            // Makes Lenght one step from Length, where two changes would cost 2.
            if (i > 1 && j > 1 && AsciiLower(a[i - 1]) == AsciiLower(b[j - 2]) && AsciiLower(a[i - 2]) == AsciiLower(b[j - 1]))
                at(i, j) = std::min(at(i, j), at(i - 2, j - 2) + 1);
        }
    }
    return at(a.size(), b.size());
}

// A slip changes a few characters, fewer in a short name.
std::size_t MostSlips(std::string_view name) { return std::clamp<std::size_t>(name.size() / 4, 1, 3); }

std::string UnknownSettingMessage(std::string_view name) {
    std::string message = "unknown setting '" + std::string(name) + "'";
    // Starts one past the limit: 13 characters allow 13 / 4 = 3 slips, so 4 means nothing was near
    // enough.
    std::size_t nearest = MostSlips(name) + 1;
    std::vector<std::string_view> names;
    for (const StoredField& field : kStoredFields) {
        const std::size_t distance = EditDistance(name, field.name);
        if (distance > nearest) continue;
        // A closer name discards the farther ones, while equal distances gather.
        if (distance < nearest) names.clear();
        nearest = distance;
        names.push_back(field.name);
    }
    if (nearest > MostSlips(name)) return message;
    message += "; did you mean ";
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i) message += i + 1 == names.size() ? " or " : ", ";
        message += names[i];
    }
    return message + "?";
}

}  // namespace

const StoredField& NamedSetting(std::string_view name) {
    const StoredField* field = FindStoredField(name);
    if (!field) throw HostError(UnknownSettingMessage(name));
    return *field;
}
