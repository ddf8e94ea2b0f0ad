#pragma once
// Module resources: bitmaps, dialog templates and carried files, looked up by name
// and type ignoring letter case. The module registers its table when it is loaded
// and removes it when it is unloaded, as a library joins the resource search chain.
#include <cstddef>

#include "platform/text.h"

struct ResourceEntry {
    const char16_t* type;  // "JS", "CSS", "BITMAP", ...
    const char16_t* name;  // file name, or "#32759" for a numbered resource
    const unsigned char* data;
    std::size_t size;
};

void RegisterResources(const ResourceEntry* entries, std::size_t count);
void UnregisterResources(const ResourceEntry* entries);
// Null when no registered table holds a resource of that name and type.
const ResourceEntry* FindResource(const Text& name, const Text& type);
