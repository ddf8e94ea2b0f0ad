// The module's exported functions, found by name by the host, and its load and
// unload steps.
#include <algorithm>
#include <cstddef>
#include <new>

#include "core/extension.h"
#include "platform/bitmap.h"
#include "platform/bitmap_resource.h"
#include "platform/resources.h"
#include "resources/carried_files.h"
#include "resources/toolbar_bitmap.h"

namespace {

struct ModuleResources {
    const ResourceEntry* entries;
    const std::size_t* count;
};

// Every resource table the module carries; each joins the search chain at load.
const ModuleResources kModuleResources[] = {
    {kToolbarBitmapResources, &kToolbarBitmapResourceCount},
    {kCarriedFiles, &kCarriedFilesCount},
};

__attribute__((constructor)) void OnModuleLoad() {
    for (const ModuleResources& table : kModuleResources) RegisterResources(table.entries, *table.count);
}

__attribute__((destructor)) void OnModuleUnload() {
    for (const ModuleResources& table : kModuleResources) UnregisterResources(table.entries);
}

constexpr char16_t kToolbarText[] = u"Foldgrid";
constexpr char16_t kDescription[] =
    u"Display data from CSV files, a MS Access database MySQL tables and Ajax / JSON in a responsive table";

// At most capacity - 1 characters and a terminator; returns the smaller of the text's
// length and the capacity, compared as unsigned numbers.
int CopyToBuffer(const char16_t* text, std::size_t length, char16_t* buffer, int capacity) {
    const auto room = static_cast<unsigned>(capacity);
    if (buffer && room > 0) {
        const std::size_t copied = std::min<std::size_t>(length, room - 1);
        std::copy(text, text + copied, buffer);
        buffer[copied] = u'\0';
    }
    return static_cast<int>(std::min<unsigned>(static_cast<unsigned>(length), room));
}

}  // namespace

extern "C" {

FOLDGRID_EXPORT HBITMAP GetToolbarBitmap() { return LoadBitmapResource(u"#32759"); }

FOLDGRID_EXPORT int GetToolbarText(char16_t* buffer, int capacity) {
    return CopyToBuffer(kToolbarText, std::size(kToolbarText) - 1, buffer, capacity);
}

// Null when allocation yields nothing; no exception leaves the module.
FOLDGRID_EXPORT CCorvaneExtension* CreateExtensionObject() {
    try {
        return new CCorvaneExtension();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

FOLDGRID_EXPORT void DeleteExtensionObject(CCorvaneExtension* object) { delete object; }

FOLDGRID_EXPORT int GetDescription(char16_t* buffer, int capacity) {
    return CopyToBuffer(kDescription, std::size(kDescription) - 1, buffer, capacity);
}

}  // extern "C"
