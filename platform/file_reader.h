#pragma once
// Whole-file reads, behind an interface so that a test can make them fail on purpose.
#include <cstddef>

#include "platform/page_buffer.h"
#include "platform/text.h"

class FileReader {
public:
    virtual ~FileReader() = default;
    // Replaces bytes with the file's content (exactly its length, possibly an empty
    // buffer); false when the file cannot be opened or read to its end.
    virtual bool ReadAll(const Text& path, PageBuffer& bytes) = 0;
    // As ReadAll, for at most the first maxBytes bytes; whole tells whether that is all
    // of the file.
    virtual bool ReadFront(const Text& path, std::size_t maxBytes, PageBuffer& bytes, bool& whole) = 0;
};

// The local file system.
FileReader& LocalFiles();
