/*
 * Opens a stored table's property sheet and writes the file back only if the object's stored bytes
 * differ afterwards. The arguments are parsed before the table is opened; the object then goes
 * through the optional breakpoint switch, a first snapshot, the sheet and a second snapshot.
 */
#include <cstdio>

#include "host/command.h"
#include "host/gui_app.h"
#include "host/host_error.h"
#include "host/table_file.h"
#include "platform/int_text.h"

namespace {

struct EditArgs {
    std::string path;
    bool hasBreakpoint = false;
    int breakpoint = 0;
};

EditArgs ParseEditArgs(const CommandArgs& args) {
    // A repeated --breakpoint overwrites the earlier number, while a second path is refused.
    EditArgs parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--breakpoint") {
            if (i + 1 == args.size()) throw HostError("--breakpoint needs a number");
            if (!ParseWholeNumber(FromUtf8(args[++i]), parsed.breakpoint)) {
                throw HostError("--breakpoint needs a whole number, not '" + args[i] + "'");
            }
            parsed.hasBreakpoint = true;
        } else if (parsed.path.empty()) {
            parsed.path = args[i];
        } else {
            throw HostError("edit takes one FILE, not also '" + args[i] + "'");
        }
    }
    if (parsed.path.empty()) throw HostError("edit needs a FILE (foldgrid edit --help)");
    return parsed;
}

}  // namespace

int RunEdit(HostContext& host, CommandArgs args) {
    const EditArgs parsed = ParseEditArgs(args);
    TableObject object = OpenTable(host.module(), parsed.path);
    const auto app = StartGuiApplication(false);
    // This has to precede the snapshot below, or the switch alone could count as a change and
    // rewrite the file after a cancelled sheet.
    if (parsed.hasBreakpoint) object->LoadBreakpointData(parsed.breakpoint, 0);
    // Only an OK changes the object, so the stored bytes tell how the sheet ended.
    const Bytes before = StoreObject(*object);
    object->Properties(nullptr);
    if (StoreObject(*object) == before) return 0;
    StoreTable(*object, parsed.path);
    std::printf("%s saved\n", parsed.path.c_str());
    return 0;
}
