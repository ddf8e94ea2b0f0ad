#pragma once
// Settings stored as key/value texts, read alike by the module and the host program:
// a flag as "0" or "1", an int exactly as IntToStr writes it, a text as it is. A key
// this build does not know is kept as it came, so that a newer build's settings
// survive an older one.
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/text.h"

struct SortedSettingPairs {
    std::vector<std::optional<Text>> known;  // by place in the known keys
    TextPairs unknown;                       // in the order read
};

// ArchiveError when a known key comes twice: no build of ours writes that, and one of
// the two would be lost on the next store.
SortedSettingPairs SortSettingPairs(const TextPairs& pairs, std::span<const std::string_view> knownKeys);

// ArchiveError naming the key when the text is not what storing writes.
int ParseStoredFlag(std::string_view key, const Text& value);
int ParseStoredInt(std::string_view key, const Text& value);
