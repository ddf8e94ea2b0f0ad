/*
 * Reads a stored table, passes it with the assignments through AssignAndRestore and writes the
 * result to the same path; an exception before the write leaves the file as it was.
 */
#include "host/assignment.h"
#include "host/command.h"
#include "host/data_columns.h"
#include "host/host_error.h"
#include "host/table_file.h"

int RunSet(HostContext& host, CommandArgs args) {
    const ColumnList columns = TakeFlagOption(args, kColumnsFromDataOption) ? ColumnList::kFromData : ColumnList::kAsAssigned;
    // With --columns-from-data the file alone is enough.
    if (args.empty() || (args.size() < 2 && columns == ColumnList::kAsAssigned))
        throw HostError("set needs a FILE and at least one NAME=VALUE or --columns-from-data (foldgrid set --help)");
    const std::string path = args.front();
    args.erase(args.begin());
    const Bytes stored = ReadFileBytes(path);
    WriteFileAtomically(path, AssignAndRestore(host.module(), stored, args, path, columns));
    return 0;
}
