/*
 * Get loads the module on first use and looks up its functions by name into one shared table of
 * pointers. Create wraps a new object so that its release goes back through that table to the
 * module that made it. Load and lookup failures are recorded as test failures.
 */
#pragma once
// The built module, loaded with dlopen and used through its five functions and the
// virtual interface, as the host uses it.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/extension.h"
#include "platform/bitmap.h"

struct ModuleUnderTest {
    HBITMAP (*GetToolbarBitmap)() = nullptr;
    int (*GetToolbarText)(char16_t*, int) = nullptr;
    int (*GetDescription)(char16_t*, int) = nullptr;
    CCorvaneExtension* (*CreateExtensionObject)() = nullptr;
    void (*DeleteExtensionObject)(CCorvaneExtension*) = nullptr;

    static std::string Path() { return std::string(FOLDGRID_BUILD_DIR) + "/Foldgrid.ucrv"; }

    // Loaded once per test program and never unloaded (Qt code lives inside).
    static const ModuleUnderTest& Get() {
        // The initializer runs once, so a failed load is not tried again.
        static const ModuleUnderTest module = Load();
        return module;
    }

    struct Deleter {
        void operator()(CCorvaneExtension* object) const { Get().DeleteExtensionObject(object); }
    };
    using Object = std::unique_ptr<CCorvaneExtension, Deleter>;

    Object Create() const { return Object(CreateExtensionObject()); }

private:
    static ModuleUnderTest Load() {
        ModuleUnderTest module;
        // RTLD_NOW makes an unresolved symbol fail here, not at a later call.
        void* handle = dlopen(Path().c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            ADD_FAILURE() << "cannot load " << Path() << ": " << dlerror();
            // All five pointers are still null here.
            return module;
        }
        Bind(handle, "GetToolbarBitmap", module.GetToolbarBitmap);
        Bind(handle, "GetToolbarText", module.GetToolbarText);
        Bind(handle, "GetDescription", module.GetDescription);
        Bind(handle, "CreateExtensionObject", module.CreateExtensionObject);
        Bind(handle, "DeleteExtensionObject", module.DeleteExtensionObject);
        return module;
    }

    // Function is deduced from the member passed in; dlsym checks no signature, so the member's
    // declaration must match the export.
    template <class Function>
    static void Bind(void* handle, const char* name, Function& function) {
        function = reinterpret_cast<Function>(dlsym(handle, name));
        if (!function) ADD_FAILURE() << "the module does not export " << name;
    }
};
