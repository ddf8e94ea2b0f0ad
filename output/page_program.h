#pragma once
// The programs the published page runs beside the table plug-in: real script and PHP files
// in resources/page/, embedded into the module when it is built, that a generator writes
// out with the table's values spliced in. Each file is a program of its own (its tests run
// it as one), written by these rules:
//
//   //@ ...                 a line of the file only, never written: a note for the reader
//   //@ if NAME            the lines up to the matching "//@ else" or "//@ end" are written
//   //@ else                only when switch NAME is on; those after "//@ else" only when it
//   //@ end                 is off. Blocks may nest; a switch the generator does not name is off.
//   /*=NAME*/default/*=*/   a value: the generator writes the table's text for NAME (a whole
//                           literal of the file's language) in place of the marker, default
//                           included; a value it does not name keeps the default. A marker
//                           stays within one line.
//
// Everything else, "$ID$" included (the host fills it in), is written byte for byte with the
// file's own "\r\n" line ends. As it stands, every switch's lines in and every value at its
// default, a file must still parse; the switch "standalone", which no generator turns on,
// holds what makes a file a whole page script when it runs by itself.
#include <string_view>
#include <vector>

#include "platform/text.h"

struct ProgramSwitch {
    std::u16string_view name;
    bool on;
};

struct ProgramValue {
    std::u16string_view name;
    Text text;
};

// The embedded file of that name ("csv_loader.js"), or nothing when there is none.
std::string_view PageProgram(std::u16string_view name);

// Appends program (UTF-8, as the file holds it) by the rules above.
void AppendProgram(Text& out, std::string_view program, const std::vector<ProgramSwitch>& switches,
                   const std::vector<ProgramValue>& values);
