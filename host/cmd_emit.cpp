/*
 * Prints one piece of text that a module object generates for a table file, chosen by name on the
 * command line. RunEmit takes the folder options out of the arguments, loads the table, gives the
 * object the folders and writes what Ask returns. Ask tries the breakpoint: prefix first, then an
 * exact match in the table of names.
 */
#include <cctype>
#include <cstdio>
#include <string>

#include "host/command.h"
#include "host/host_error.h"
#include "host/table_file.h"
#include "host/utf8_output.h"
#include "platform/int_text.h"

namespace {

struct EmittedText {
    const char* name;
    Text (*ask)(CCorvaneExtension& object);
};

// Lambdas without captures convert to the plain function pointers of EmittedText. A name added
// here also belongs in the message at the end of Ask.
const EmittedText kEmittedTexts[] = {
    {"html", [](CCorvaneExtension& object) { return object.GetHtml(u""); }},
    {"header", [](CCorvaneExtension& object) { return object.GetHeaderHtml(); }},
    {"css", [](CCorvaneExtension& object) { return object.GetCSS(); }},
    {"script", [](CCorvaneExtension& object) { return object.GetDocumentReadyScript(); }},
    {"start", [](CCorvaneExtension& object) { return object.GetStartofPageHTML(); }},
};

constexpr std::string_view kBreakpointPrefix = "breakpoint:";

// A sign or a digit first, then digits, within the int range.
int ParseBreakpoint(const std::string& what) {
    const std::string_view digits = std::string_view(what).substr(kBreakpointPrefix.size());
    const LeadingNumber number = ReadLeadingNumber(digits);
    // The empty test comes first so that digits[0] exists when it is read. The cast keeps isspace
    // defined for bytes above 127.
    if (digits.empty() || number.length != digits.size() || number.clamped ||
        std::isspace(static_cast<unsigned char>(digits[0]))) {
        throw HostError("'" + what + "' needs a whole number after breakpoint:");
    }
    return number.value;
}

Text Ask(CCorvaneExtension& object, const std::string& what) {
    if (what.rfind(kBreakpointPrefix, 0) == 0) return object.GetBreakPointCSS(0, 0, ParseBreakpoint(what), 0);
    for (const EmittedText& text : kEmittedTexts) {
        if (what == text.name) return text.ask(object);
    }
    throw HostError("cannot emit '" + what + "': choose html, header, css, script, start or breakpoint:N");
}

}  // namespace

int RunEmit(HostContext& host, CommandArgs args) {
    TextList folders = TakeFolderOptions(args);
    if (args.size() != 2) throw HostError("emit needs a FILE and WHAT (foldgrid emit --help)");
    const std::string& what = args[1];
    if (what.rfind(kBreakpointPrefix, 0) == 0) ParseBreakpoint(what);  // refuse before loading anything
    TableObject object = OpenTable(host.module(), args[0]);
    object->SetPublishFolders(folders);
    // Output is buffered, so an error such as a full disk may only appear at the flush.
    if (!WriteUtf8(stdout, Ask(*object, what)) || std::fflush(stdout) != 0) throw HostError("cannot write to standard output");
    return 0;
}
