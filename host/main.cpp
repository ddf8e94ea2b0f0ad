// foldgrid: the host program. Loads Foldgrid.ucrv at run time and drives table
// objects only through the exported functions and the virtual interface.
#include <cstdio>
#include <cstring>
#include <exception>
#include <new>
#include <string>
#include <string_view>

#include "host/command.h"
#include "host/host_error.h"

namespace {

// FindCommand searches this table and the program help lists it in this order. That list shows
// only the first line of a summary, so the line must make sense alone. A usage text starts with
// the command's name, because the help prints just "foldgrid " before it.
const Command kCommands[] = {
    {"new", RunNew, "new FILE [--force] [--columns-from-data] [NAME=VALUE ...]",
     "Creates a table file holding the defaults, then applies the assignments.\n"
     "An existing FILE is refused unless --force is given; then it is replaced.\n"
     "--columns-from-data then replaces the column list with the columns read from the\n"
     "table's local CSV file (m_bHeaderRow=1: titles from its first line) or Access table,\n"
     "each column's type guessed from the first 1,000 rows."},
    {"set", RunSet, "set FILE [--columns-from-data] NAME=VALUE ...",
     "Changes settings of a stored table.\n"
     "Values: ints, flags and colours decimal or 0x-hex (a colour is 0x00BBGGRR, or #RRGGBB);\n"
     "texts as UTF-8; m_arrColumns+=TEXT appends a column, m_arrColumns= empties the list;\n"
     "m_arrColorRules+=COLUMN|TEST|VALUE|TEXT|BACKGROUND|BOLD|SCOPE appends a colour rule\n"
     "(TEST eq, ne, contains, begins, empty, notempty, lt, le, gt, ge or between with\n"
     "VALUE LOW;HIGH; colours or empty; BOLD 0 or 1; SCOPE cell or row);\n"
     "m_mapBreakpointData[KEY]=VALUE sets one breakpoint entry.\n"
     "A number the table cannot use (m_nDataSource=9, m_nPageLength=-5) is refused with the\n"
     "valid values, as with new.\n"
     "--columns-from-data reads the column list from the data after the assignments, as new does."},
    {"get", RunGet, "get FILE [--json] [NAME ...]",
     "Prints stored settings as NAME=VALUE lines, or as one JSON object with --json.\n"
     "The NAMEs given come in the order given, each once; with none, every setting comes\n"
     "in the stored order (lists as NAME[i]=..., the breakpoint map as NAME[KEY]=...)."},
    {"emit", RunEmit, "emit FILE WHAT [--folder ENTRY]...",
     "Prints one text exactly as the module returns it, UTF-8, nothing added.\n"
     "WHAT: html, header, css, script, start (what comes before the page's document)\n"
     "or breakpoint:N.\n"
     "--folder hands in one publish-folder entry such as js|scripts (repeatable)."},
    {"publish", RunPublish,
     "publish FILE DIR [--id ID] [--folder ENTRY]... [--page NAME] [--lang TAG] [--allow-missing-data]",
     "Writes the table's whole page into DIR with every file it needs.\n"
     "The page is index.html (index.php for a MySQL table; --page NAME overrides it);\n"
     "--id replaces $ID$ (default foldgrid1); --folder hands in one publish-folder entry\n"
     "such as js|scripts (repeatable); --lang names the page's language (default en);\n"
     "DIR is created when missing. A local CSV file or Access database that does not\n"
     "exist is refused; with --allow-missing-data the table is published without rows."},
    {"demo", RunDemo, "demo [DIR]",
     "Publishes the bundled sample order list into DIR (default out/demo).\n"
     "Prints where the page and the table file are."},
    {"info", RunInfo, "info [--icon FILE.png] [--sample]",
     "Prints the module's caption, description and version.\n"
     "--icon writes its toolbar bitmap as a PNG file; --sample prints only the path of\n"
     "the sample order list (orders.csv) that comes with the program."},
    {"preview", RunPreview,
     "preview FILE [--port N] [--id ID] [--folder ENTRY]... [--page NAME] [--lang TAG] [--allow-missing-data]",
     "Publishes the table into a temporary folder and serves it on this computer.\n"
     "The server is PHP's built-in server on 127.0.0.1; the command prints the page's\n"
     "address and serves until Ctrl-C, then removes the folder. --port picks the port\n"
     "(default: any free one); the other options are publish's."},
    {"edit", RunEdit, "edit FILE [--breakpoint N]",
     "Opens the table's property sheet and stores the table when it is closed with OK.\n"
     "--breakpoint N first switches the table to breakpoint N, as the editor does."},
    {"draw", RunDraw, "draw FILE WxH OUT.png",
     "Paints the table's editor placeholder into a WIDTH x HEIGHT picture on white."},
};

constexpr std::string_view kModuleOption = "--module";

// The match is exact, case included: "new" is found, while "New" and "ne" give null, which Run
// turns into an error.
const Command* FindCommand(std::string_view name) {
    for (const Command& command : kCommands) {
        if (name == command.name) return &command;
    }
    return nullptr;
}

// Copies up to the first newline, or the whole text when there is none, as in draw's one-line
// summary.
std::string FirstLine(const char* text) {
    const char* end = std::strchr(text, '\n');
    return end ? std::string(text, end) : std::string(text);
}

// The caller picks the stream: stderr when the command is missing, stdout when help was asked for.
void PrintProgramHelp(std::FILE* out) {
    std::fprintf(out,
                 "usage: foldgrid [--module PATH] COMMAND [ARGS...]\n"
                 "\n"
                 "Loads the Foldgrid module (--module PATH, or $FOLDGRID_MODULE, or beside this\n"
                 "program, or in ../lib/foldgrid from it) and works with its table files.\n"
                 "\n"
                 "commands:\n");
    for (const Command& command : kCommands) {
        // Names are padded to ten columns; a longer one would push its summary out of line.
        std::fprintf(out, "  %-10s %s\n", command.name, FirstLine(command.summary).c_str());
    }
    std::fprintf(out, "\nfoldgrid COMMAND --help describes one command.\n");
}

void PrintCommandHelp(const Command& command) {
    std::printf("usage: foldgrid %s\n\n%s\n", command.usage, command.summary);
}

bool IsHelp(std::string_view arg) { return arg == "--help" || arg == "-h"; }

// Takes --module PATH (or --module=PATH) out of args, wherever it stands.
std::string TakeModuleOption(CommandArgs& args) {
    std::string path;
    // Kept arguments go into a second list, so nothing shifts while the loop runs. The last
    // --module wins, and an empty path leaves the search to FindModulePath.
    CommandArgs rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == kModuleOption) {
            if (i + 1 == args.size()) throw HostError("--module needs the path of Foldgrid.ucrv");
            path = args[++i];
        } else if (args[i].rfind(std::string(kModuleOption) + "=", 0) == 0) {
            // For "--module=/a/b" the cut is at 8 + 1 = 9, which leaves "/a/b".
            path = args[i].substr(kModuleOption.size() + 1);
        } else {
            rest.push_back(args[i]);
        }
    }
    args = std::move(rest);
    return path;
}

// The file a command works on, for a message: its first argument that is neither an
// option nor an assignment (whose value may be a password).
std::string Subject(const CommandArgs& args) {
    // Given "--force a.tbl m_nPageLength=5" this returns a.tbl; when nothing fits, the text is
    // empty and the message leaves the name out.
    for (const std::string& arg : args) {
        if (arg.rfind("-", 0) != 0 && arg.find('=') == std::string::npos) return arg;
    }
    return {};
}

// The module option comes out first, so that args[0] is the command wherever --module stood. Help
// is answered next, and only then is a host context made and the command run, whose result becomes
// the exit status.
int Run(CommandArgs args) {
    const std::string modulePath = TakeModuleOption(args);
    if (args.empty()) {
        PrintProgramHelp(stderr);
        return kExitBadInput;
    }
    if (IsHelp(args[0])) {
        PrintProgramHelp(stdout);
        return 0;
    }
    const Command* command = FindCommand(args[0]);
    if (!command) throw HostError("unknown command '" + args[0] + "' (foldgrid --help lists them)");
    args.erase(args.begin());
    // A help word anywhere after the command prints its help and runs nothing, even where it would
    // have been an option's value.
    for (const std::string& arg : args) {
        if (IsHelp(arg)) {
            PrintCommandHelp(*command);
            return 0;
        }
    }
    HostContext host(modulePath);
    // Must be read before args is moved into the command, since the catch below can no longer rely
    // on its contents.
    const std::string subject = Subject(args);
    // The text of bad_alloc names neither command nor file, so it becomes a HostError such as "get
    // ran out of memory working on a.tbl"; other exceptions go on to main.
    try {
        return command->run(host, std::move(args));
    } catch (const std::bad_alloc&) {
        throw HostError(std::string(command->name) + " ran out of memory" +
                        (subject.empty() ? std::string() : " working on " + subject));
    }
}

}  // namespace

// The first call finds and loads the module, later calls reuse it, and the reference lasts as long
// as the context. If the search or the load throws, m_module stays empty and another call would
// try again.
const Module& HostContext::module() {
    if (!m_module) m_module = std::make_unique<Module>(FindModulePath(m_moduleOption));
    return *m_module;
}

// Catches std::exception and not just HostError, so that errors from the standard library also end
// as one line with status 2.
int main(int argc, char** argv) {
    try {
        return Run(CommandArgs(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        // Flushed first so that output already printed comes before the error line when both
        // streams go to the same place.
        std::fflush(stdout);
        std::fprintf(stderr, "foldgrid: %s\n", error.what());
        return kExitBadInput;
    }
}
