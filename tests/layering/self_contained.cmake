# Fails when a file of the checkout reaches for a folder outside it: a fresh clone on its
# own must build and pass its tests.
# Run as: cmake -DSOURCE_DIR=<checkout> -P self_contained.cmake
cmake_minimum_required(VERSION 3.25)
# Spelt in two pieces so that this file does not name it itself.
set(kOutside "\\.\\./")
string(APPEND kOutside "shared")

execute_process(COMMAND git -C ${SOURCE_DIR} ls-files
  OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  # Not a git checkout (an unpacked archive): every file below it counts.
  file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
else()
  string(REPLACE "\n" ";" files "${listing}")
endif()

set(faults "")
foreach(file IN LISTS files)
  if(file STREQUAL "" OR file MATCHES "(^|/)(build[^/]*|node_modules)/" OR NOT EXISTS ${SOURCE_DIR}/${file}
     OR IS_DIRECTORY ${SOURCE_DIR}/${file} OR file MATCHES "\\.(png|mdb|pdf|deb)$")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${file} hits REGEX "${kOutside}")
  foreach(line IN LISTS hits)
    string(STRIP "${line}" line)
    string(APPEND faults "  ${file}: ${line}\n")
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "These lines name a folder outside the checkout:\n${faults}")
endif()
