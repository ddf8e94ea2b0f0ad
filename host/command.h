#pragma once
// One host command: a record in main.cpp's table and a run function in its own
// host/cmd_NAME.cpp. A run function throws HostError for bad input.
#include <memory>
#include <string>
#include <vector>

#include "host/module_loader.h"

using CommandArgs = std::vector<std::string>;

// What every command may need; the module is loaded on first use only, so --help and
// commands that need no module work without one.
class HostContext {
public:
    explicit HostContext(std::string moduleOption) : m_moduleOption(std::move(moduleOption)) {}
    const Module& module();

private:
    std::string m_moduleOption;
    std::unique_ptr<Module> m_module;
};

struct Command {
    const char* name;
    int (*run)(HostContext& host, CommandArgs args);  // args follow the command name
    const char* usage;    // e.g. "new FILE [NAME=VALUE ...]"
    const char* summary;  // what it does; the first line also goes in the command list
};

int RunNew(HostContext& host, CommandArgs args);
int RunSet(HostContext& host, CommandArgs args);
int RunGet(HostContext& host, CommandArgs args);
int RunEmit(HostContext& host, CommandArgs args);
int RunInfo(HostContext& host, CommandArgs args);
int RunPublish(HostContext& host, CommandArgs args);
int RunDemo(HostContext& host, CommandArgs args);
int RunPreview(HostContext& host, CommandArgs args);
int RunEdit(HostContext& host, CommandArgs args);
int RunDraw(HostContext& host, CommandArgs args);
