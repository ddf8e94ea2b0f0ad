/*
 * Builds a table in the module, stores it as bytes, runs those through AssignAndRestore when there
 * is something to apply, and writes the file last, so that an exception on the way leaves the path
 * untouched.
 */
#include "host/assignment.h"
#include "host/command.h"
#include "host/data_columns.h"
#include "host/host_error.h"
#include "host/table_file.h"

int RunNew(HostContext& host, CommandArgs args) {
    // Flags come out first, because the first argument left is taken as the file.
    const Existing existing = TakeFlagOption(args, "--force") ? Existing::kReplace : Existing::kKeep;
    const ColumnList columns = TakeFlagOption(args, kColumnsFromDataOption) ? ColumnList::kFromData : ColumnList::kAsAssigned;
    if (args.empty()) throw HostError("new needs a FILE (foldgrid new --help)");
    const std::string path = args.front();
    args.erase(args.begin());
    const Module& module = host.module();
    TableObject object = module.CreateObject();
    Bytes stored = StoreObject(*object);
    if (!args.empty() || columns == ColumnList::kFromData)
        stored = AssignAndRestore(module, stored, args, path, columns);
    WriteFileAtomically(path, stored, existing);
    return 0;
}
