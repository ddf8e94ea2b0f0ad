/*
 * Sorts stored key/value pairs into known and unknown keys, and reads single values strictly,
 * throwing ArchiveError for a text that storing would not write.
 */
#include "platform/setting_pairs.h"

#include <string>

#include "platform/archive.h"
#include "platform/int_text.h"

namespace {

[[noreturn]] void Refuse(std::string_view key, const Text& value, const char* expected) {
    throw ArchiveError(std::string(key) + " holds '" + ToUtf8(value) + "', not " + expected);
}

}  // namespace

SortedSettingPairs SortSettingPairs(const TextPairs& pairs, std::span<const KnownSettingKey> knownKeys) {
    SortedSettingPairs sorted;
    // One slot for each known key, so that a key that never comes leaves an empty list and i
    // serves both sequences.
    sorted.known.resize(knownKeys.size());
    for (const auto& [key, value] : pairs) {
        const std::string name = ToUtf8(key);
        std::size_t i = 0;
        while (i < knownKeys.size() && knownKeys[i].name != name) ++i;
        if (i == knownKeys.size()) {
            sorted.unknown.emplace_back(key, value);
        } else if (!knownKeys[i].list && !sorted.known[i].empty()) {
            // The slot's number of values is what counts, so a repeat is caught even when the
            // first value was empty text.
            throw ArchiveError(name + " comes twice");
        } else {
            sorted.known[i].push_back(value);
        }
    }
    return sorted;
}

int ParseStoredInt(std::string_view key, const Text& value) {
    // "+5", "007" and "-0" all parse, but IntToStr gives back "5", "7" and "0", so they are
    // refused.
    int number = 0;
    // Only the one form storing writes, so that what loads stores back the same.
    if (!ParseWholeNumber(value, number) || IntToStr(number) != value) Refuse(key, value, "a whole number");
    return number;
}

int ParseStoredFlag(std::string_view key, const Text& value) {
    if (value != u"0" && value != u"1") Refuse(key, value, "a flag (0 or 1)");
    return value == u"1" ? 1 : 0;
}
