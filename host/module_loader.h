#pragma once
// The module as the host sees it: loaded with dlopen, the five functions found by
// name, table objects created and deleted through them and driven only through the
// virtual interface.
#include <memory>
#include <string>
#include <vector>

#include "core/extension.h"
#include "platform/bitmap.h"
#include "platform/text.h"

class Module;

// Deletes through the module's DeleteExtensionObject.
struct TableObjectDeleter {
    const Module* module = nullptr;
    void operator()(CCorvaneExtension* object) const;
};
using TableObject = std::unique_ptr<CCorvaneExtension, TableObjectDeleter>;

// requested (from --module) when given, else $FOLDGRID_MODULE, else the first of
// ModuleCandidates for the running program that exists; HostError when none does.
std::string FindModulePath(const std::string& requested);

// Where the module is looked for, first to last: beside the program (a build folder),
// then in lib/foldgrid beside the program's folder (an installed tree: bin/foldgrid).
std::vector<std::string> ModuleCandidates(const std::string& programFolder);

class Module {
public:
    // HostError when the file cannot be loaded or lacks one of the five functions.
    explicit Module(const std::string& path);
    // The module stays loaded until the process ends: Qt code inside it cannot be
    // unloaded safely while Qt itself lives on.
    ~Module() = default;
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    const std::string& Path() const { return m_path; }
    // A new object holding the defaults; HostError when the module yields none.
    TableObject CreateObject() const;
    // The caller owns the bitmap (DeleteObject); null when the module has none.
    HBITMAP ToolbarBitmap() const { return m_getToolbarBitmap(); }
    Text ToolbarText() const;
    Text Description() const;

private:
    friend struct TableObjectDeleter;

    std::string m_path;
    HBITMAP (*m_getToolbarBitmap)() = nullptr;
    int (*m_getToolbarText)(char16_t*, int) = nullptr;
    int (*m_getDescription)(char16_t*, int) = nullptr;
    CCorvaneExtension* (*m_createExtensionObject)() = nullptr;
    void (*m_deleteExtensionObject)(CCorvaneExtension*) = nullptr;
};
