// Puts the carried files into the module's resource registry while the module is
// loaded, so that the publishing code finds them by name and type.
#include <array>

#include "platform/resources.h"
#include "resources/embedded_file.h"

namespace {

constexpr std::size_t kMaxCarriedFiles = 16;
std::array<ResourceEntry, kMaxCarriedFiles> gEntries;

__attribute__((constructor)) void RegisterCarriedFiles() {
    const std::size_t count = kCarriedFilesCount < kMaxCarriedFiles ? kCarriedFilesCount : kMaxCarriedFiles;
    for (std::size_t i = 0; i < count; ++i) {
        const EmbeddedFile& file = kCarriedFiles[i];
        gEntries[i] = {file.type, file.name, file.begin, file.size()};
    }
    RegisterResources(gEntries.data(), count);
}

__attribute__((destructor)) void UnregisterCarriedFiles() { UnregisterResources(gEntries.data()); }

}  // namespace
