/*
 * Finds the module file, loads it and resolves the exported functions that make, delete and
 * describe table objects. The constructor resolves them all or throws, so a finished Module needs
 * no pointer checks. Each TableObject's deleter points back at its Module, which must therefore
 * outlive the object and stay at its address.
 */
#include "host/module_loader.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "host/host_error.h"
#include "host/program_folder.h"

namespace {

constexpr const char* kModuleFileName = "Foldgrid.ucrv";
constexpr const char* kInstalledFolder = "../lib/foldgrid";

// Function is deduced from the member passed in, which must be declared with the export's exact
// signature, as dlsym looks at the name alone.
template <class Function>
void Resolve(void* handle, const std::string& path, const char* name, Function& function) {
    function = reinterpret_cast<Function>(::dlsym(handle, name));
    if (!function) throw HostError(path + " is not a Foldgrid module: it has no " + name);
}

Text CallTextFunction(int (*function)(char16_t*, int)) {
    char16_t buffer[1024];
    const int length = function(buffer, static_cast<int>(std::size(buffer)));
    if (length <= 0) return {};
    // A text cut to fit reports the capacity; what was written ends at the terminator.
    return Text(buffer);
}

}  // namespace

// For /opt/bin the second candidate is /opt/lib/foldgrid/Foldgrid.ucrv, with the ".." folded away.
std::vector<std::string> ModuleCandidates(const std::string& programFolder) {
    const std::filesystem::path folder(programFolder);
    return {(folder / kModuleFileName).string(),
            (folder / kInstalledFolder / kModuleFileName).lexically_normal().string()};
}

// A requested path or a non-empty FOLDGRID_MODULE is returned without a look at the disk, so a
// wrong one fails in dlopen and does not fall back to another module.
std::string FindModulePath(const std::string& requested) {
    if (!requested.empty()) return requested;
    if (const char* fromEnvironment = std::getenv("FOLDGRID_MODULE"); fromEnvironment && *fromEnvironment) {
        return fromEnvironment;
    }
    const std::vector<std::string> candidates = ModuleCandidates(ProgramFolder());
    for (const std::string& candidate : candidates) {
        std::error_code error;
        if (std::filesystem::exists(candidate, error)) return candidate;
    }
    throw HostError("cannot find the module at " + candidates[0] + " or " + candidates[1] +
                    " (--module PATH or $FOLDGRID_MODULE names it)");
}

// The object goes back to the module that created it, not to the host's own delete.
void TableObjectDeleter::operator()(CCorvaneExtension* object) const {
    if (module) module->m_deleteExtensionObject(object);
}

Module::Module(const std::string& path) : m_path(path) {
    // RTLD_NOW makes an unresolved symbol fail here and not in the middle of a command.
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* reason = ::dlerror();
        throw HostError("cannot load the module " + path + ": " + (reason ? reason : "unknown error"));
    }
    Resolve(handle, path, "GetToolbarBitmap", m_getToolbarBitmap);
    Resolve(handle, path, "GetToolbarText", m_getToolbarText);
    Resolve(handle, path, "GetDescription", m_getDescription);
    Resolve(handle, path, "CreateExtensionObject", m_createExtensionObject);
    Resolve(handle, path, "DeleteExtensionObject", m_deleteExtensionObject);
}

TableObject Module::CreateObject() const {
    CCorvaneExtension* object = m_createExtensionObject();
    if (!object) throw HostError("the module could not create a table object");
    return TableObject(object, TableObjectDeleter{this});
}

Text Module::ToolbarText() const { return CallTextFunction(m_getToolbarText); }

Text Module::Description() const { return CallTextFunction(m_getDescription); }
