/*
 * Publishes a stored table into a folder and prints the path of the page. The option steps all
 * shrink the same argument list, so the checks for unknown options and for exactly two arguments
 * come after them. What is left is the file and the folder, and the file's name without its
 * extension becomes the page title.
 */
#include <cstdio>
#include <filesystem>

#include "host/command.h"
#include "host/host_error.h"
#include "host/local_data_file.h"
#include "host/publish_table.h"
#include "host/table_file.h"

namespace {

// Removes "--NAME VALUE" (or "--NAME=VALUE") from args; false when it is not there.
bool TakeValueOption(CommandArgs& args, const std::string& name, std::string& value) {
    bool found = false;
    // Kept arguments go into a new list, so a repeated option is removed each time and its last
    // value wins: "--id a --id=b" gives b.
    CommandArgs rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == name) {
            // Whatever follows the name is its value, even a text starting with "--"; only a
            // missing one is refused.
            if (i + 1 == args.size()) throw HostError(name + " needs a value");
            value = args[++i];
            found = true;
        } else if (args[i].rfind(name + "=", 0) == 0) {
            value = args[i].substr(name.size() + 1);
            found = true;
        } else {
            rest.push_back(args[i]);
        }
    }
    args = std::move(rest);
    return found;
}

}  // namespace

int RunPublish(HostContext& host, CommandArgs args) {
    PublishOptions options;
    options.folders = TakeFolderOptions(args);
    std::string id;
    if (TakeValueOption(args, "--id", id)) options.id = FromUtf8(id);
    TakeValueOption(args, "--page", options.pageName);
    if (std::string language; TakeValueOption(args, "--lang", language)) options.language = FromUtf8(language);
    const bool allowMissingData = TakeFlagOption(args, "--allow-missing-data");
    for (const std::string& arg : args) {
        if (arg.rfind("--", 0) == 0) throw HostError("unknown option " + arg + " (foldgrid publish --help)");
    }
    if (args.size() != 2) throw HostError("publish needs a FILE and a folder DIR (foldgrid publish --help)");
    const std::string& file = args[0];
    options.folder = args[1];
    options.title = FromUtf8(std::filesystem::path(file).stem().string());
    CheckPublishOptions(options);  // refuse before anything is read or written
    const Bytes stored = ReadFileBytes(file);
    if (!allowMissingData) RequireLocalDataFile(stored, file);
    const std::string page = PublishTable(host.module(), stored, file, options);
    std::printf("%s\n", page.c_str());
    return 0;
}
