#include "output/copy_resource_to_file.h"

#include <cstdio>

#include "output/lower_case.h"
#include "platform/resources.h"

namespace {

Text TextOf(const char16_t* text) { return text ? Text(text) : Text(); }

bool WriteFile(const std::string& path, const unsigned char* data, std::size_t size) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(data, 1, size, file) == size && std::fflush(file) == 0;
    return std::fclose(file) == 0 && written;
}

}  // namespace

int CopyResourceToFile(const char16_t* name, const char16_t* type, const char16_t* folder) {
    const Text fileName = TextOf(name);
    const ResourceEntry* resource = FindResource(fileName, TextOf(type));
    if (!resource) return 1;
    Text path = TextOf(folder);
    while (!path.empty() && path.back() == u'/') path.pop_back();
    // The folder is the host's and stays as given: this file system tells case apart.
    path += u'/';
    path += LowerCase(fileName);
    return WriteFile(ToUtf8(path), resource->data, resource->size) ? 1 : 0;
}
