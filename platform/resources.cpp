#include "platform/resources.h"

#include <algorithm>
#include <vector>

namespace {

struct ResourceTable {
    const ResourceEntry* entries;
    std::size_t count;
};

// Tables in the order they joined; the latest is searched first, as a library that
// joins the resource search chain goes in front.
// Never destroyed: a module's unload step still removes its tables after the
// program's static objects are gone.
std::vector<ResourceTable>& Tables() {
    static auto* tables = new std::vector<ResourceTable>;
    return *tables;
}

char16_t FoldCase(char16_t c) { return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - u'a' + u'A') : c; }

bool EqualIgnoringCase(const char16_t* a, const Text& b) {
    std::size_t i = 0;
    for (; a[i] && i < b.size(); ++i) {
        if (FoldCase(a[i]) != FoldCase(b[i])) return false;
    }
    return a[i] == u'\0' && i == b.size();
}

}  // namespace

void RegisterResources(const ResourceEntry* entries, std::size_t count) {
    if (entries) Tables().push_back({entries, count});
}

void UnregisterResources(const ResourceEntry* entries) {
    auto& tables = Tables();
    tables.erase(std::remove_if(tables.begin(), tables.end(),
                                [entries](const ResourceTable& t) { return t.entries == entries; }),
                 tables.end());
}

const ResourceEntry* FindResource(const Text& name, const Text& type) {
    const auto& tables = Tables();
    for (auto table = tables.rbegin(); table != tables.rend(); ++table) {
        for (std::size_t i = 0; i < table->count; ++i) {
            const ResourceEntry& entry = table->entries[i];
            if (EqualIgnoringCase(entry.name, name) && EqualIgnoringCase(entry.type, type)) return &entry;
        }
    }
    return nullptr;
}
