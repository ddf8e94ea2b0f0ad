#include "output/copy_resource_to_file.h"

#include "output/lower_case.h"
#include "platform/replacement_file.h"
#include "platform/resources.h"

namespace {

Text TextOf(const char16_t* text) { return text ? Text(text) : Text(); }

// The page may already refer to the file: it is replaced whole or left as it was.
bool WriteFile(const std::string& path, const unsigned char* data, std::size_t size) {
    ReplacementFile file(path);
    return file.Write(data, size) && file.Commit();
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
