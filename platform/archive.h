#pragma once
// The host's serialisation archive. Its primitives are virtual so that the module
// always writes and reads through the host's own implementation, and the host's
// own error type is what reaches the host when loading fails.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/text.h"

// Raised for premature end of data, malformed strings and failed writes.
class ArchiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class CArchive {
public:
    virtual ~CArchive() = default;
    virtual bool IsStoring() const = 0;

    virtual void WriteInt(std::int32_t value) = 0;
    virtual void WriteText(const Text& value) = 0;
    virtual void WriteTextList(const TextList& value) = 0;
    virtual void WriteTextMap(const TextMap& value) = 0;
    virtual void WriteTextPairs(const TextPairs& value) = 0;

    virtual std::int32_t ReadInt() = 0;
    virtual Text ReadText() = 0;
    virtual TextList ReadTextList() = 0;
    // Adds each entry read to map, replacing entries with the same key.
    virtual void ReadTextMap(TextMap& map) = 0;
    virtual TextPairs ReadTextPairs() = 0;
};
