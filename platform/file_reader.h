#pragma once
// Whole-file reads, behind an interface so that a test can make them fail on purpose.
#include "platform/page_buffer.h"
#include "platform/text.h"

class FileReader {
public:
    virtual ~FileReader() = default;
    // Replaces bytes with the file's content (exactly its length, possibly an empty
    // buffer); false when the file cannot be opened or read to its end.
    virtual bool ReadAll(const Text& path, PageBuffer& bytes) = 0;
};

// The local file system.
FileReader& LocalFiles();
