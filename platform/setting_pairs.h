#pragma once
// Settings stored as key/value texts, read alike by the module and the host program:
// a flag as "0" or "1", an int exactly as IntToStr writes it, a text as it is. A key
// this build does not know is kept as it came, so that a newer build's settings
// survive an older one.
#include <span>
#include <string_view>
#include <vector>

#include "platform/text.h"

// A key this build knows. A list's key comes once for each of its entries, in order, and
// not at all for an empty list.
struct KnownSettingKey {
    std::string_view name;
    bool list = false;
};

struct SortedSettingPairs {
    std::vector<TextList> known;  // by place in the known keys: the values read, in order
    TextPairs unknown;            // in the order read, repeated keys included
};

// ArchiveError when a known key that is no list comes twice: no build of ours writes
// that, and one of the two would be lost on the next store.
SortedSettingPairs SortSettingPairs(const TextPairs& pairs, std::span<const KnownSettingKey> knownKeys);

// ArchiveError naming the key when the text is not what storing writes.
int ParseStoredFlag(std::string_view key, const Text& value);
int ParseStoredInt(std::string_view key, const Text& value);
