#include "host/assignment.h"
#include "host/command.h"
#include "host/host_error.h"
#include "host/table_file.h"

int RunSet(HostContext& host, CommandArgs args) {
    if (args.size() < 2) throw HostError("set needs a FILE and at least one NAME=VALUE (foldgrid set --help)");
    const std::string path = args.front();
    args.erase(args.begin());
    const Bytes stored = ReadFileBytes(path);
    WriteFileAtomically(path, AssignAndRestore(host.module(), stored, args, path));
    return 0;
}
