# Writes the manual page foldgrid.1 from the program's own help: "foldgrid --help" gives
# the synopsis, the description and the command list, "foldgrid COMMAND --help" each
# command's usage and text. Run at build time:
#   cmake -DPROGRAM=build/foldgrid -DVERSION=1.0.0 -DOUTPUT=foldgrid.1 -P man_page.cmake
foreach(required PROGRAM VERSION OUTPUT)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "man_page.cmake needs -D${required}=...")
  endif()
endforeach()

function(run_help out)
  execute_process(COMMAND ${PROGRAM} ${ARGN} --help
    OUTPUT_VARIABLE text RESULT_VARIABLE result ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} ${ARGN} --help failed (${result}): ${errors}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Text as roff reads it: backslashes and minus signs spelled out, no line taken for a
# request, lines joined into one paragraph that roff fills.
function(roff_text out text)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(STRIP "${text}" text)
  string(REGEX REPLACE "\n+" " " text "${text}")
  if(text MATCHES "^[.']")
    set(text "\\&${text}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

run_help(help)
# usage: foldgrid SYNOPSIS, a blank line, the description, a blank line, "commands:" and
# one line per command: two blanks, its name, its summary.
if(NOT help MATCHES "^usage: foldgrid ([^\n]*)\n\n(.*)\n\ncommands:\n(.*)$")
  message(FATAL_ERROR "${PROGRAM} --help is not a usage line, a description and a command list:\n${help}")
endif()
set(synopsis "${CMAKE_MATCH_1}")
set(description "${CMAKE_MATCH_2}")
string(REGEX MATCHALL "(^|\n)  [a-z]+ " listed "${CMAKE_MATCH_3}")
set(commands "")
foreach(entry IN LISTS listed)
  string(STRIP "${entry}" entry)
  list(APPEND commands "${entry}")
endforeach()
if(commands STREQUAL "")
  message(FATAL_ERROR "${PROGRAM} --help lists no commands:\n${help}")
endif()

roff_text(synopsis "${synopsis}")
roff_text(description "${description}")
set(page ".TH FOLDGRID 1 \"\" \"Foldgrid ${VERSION}\" \"User Commands\"\n")
# Setting names and paths stay whole: no hyphenation, a ragged right margin.
string(APPEND page ".nh\n.ad l\n")
string(APPEND page ".SH NAME\nfoldgrid \\- create, publish, preview and edit Foldgrid tables\n")
string(APPEND page ".SH SYNOPSIS\n.B foldgrid\n${synopsis}\n.br\n.B foldgrid\n\\-\\-help\n.br\n")
string(APPEND page ".B foldgrid\n.I COMMAND\n\\-\\-help\n")
string(APPEND page ".SH DESCRIPTION\n${description}\n")
string(APPEND page ".SH COMMANDS\n")
foreach(command IN LISTS commands)
  run_help(commandHelp ${command})
  if(NOT commandHelp MATCHES "^usage: foldgrid ([^\n]*)\n\n(.*)$")
    message(FATAL_ERROR "${PROGRAM} ${command} --help does not begin with its usage line:\n${commandHelp}")
  endif()
  set(usage "${CMAKE_MATCH_1}")
  roff_text(text "${CMAKE_MATCH_2}")
  roff_text(usage "${usage}")
  string(APPEND page ".TP\n.B foldgrid ${usage}\n${text}\n")
endforeach()
string(APPEND page ".SH EXIT STATUS\n0 when the command did its work; 2 when it refused its input or could not do its\nwork, with one line on standard error that says why.\n")
string(APPEND page ".SH \"SEE ALSO\"\nThe user guide, Foldgrid.pdf: in /usr/share/doc/foldgrid/ when installed from the\npackage, beside the module in a build folder.\n")
file(WRITE "${OUTPUT}" "${page}")
