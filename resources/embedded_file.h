#pragma once
// A file pulled into the binary at build time (see resources/embed.cmake).
#include <cstddef>

struct EmbeddedFile {
    const char16_t* type;
    const char16_t* name;
    const unsigned char* begin;
    const unsigned char* end;

    std::size_t size() const { return static_cast<std::size_t>(end - begin); }
};

// The files the module carries into every published site, under their published names.
extern const EmbeddedFile kCarriedFiles[];
extern const std::size_t kCarriedFilesCount;

// The files only the host program carries: jQuery and the demo's sample table.
extern const EmbeddedFile kHostFiles[];
extern const std::size_t kHostFilesCount;
