# Fails when a source file includes a header of a layer above its own.
# Run as: cmake -DSOURCE_DIR=<checkout> -P include_layers.cmake
#
# One rule per row: the folder, what its files must not include, what is allowed even
# so, and why. The host sees the table object as the real host does: through the class
# declaration and the stored format's pure data, never through the module's code; the one
# piece of output/ it uses is the column reader, which takes plain settings, not the object.
cmake_minimum_required(VERSION 3.25)
set(kQt "<Q[A-Za-z0-9_]*[>/]")
set(kRules
  "platform" "\"(core|output|dialogs|controls|host)/" "" "the platform is the bottom layer"
  "core" "${kQt}|\"(platform/ui|dialogs|controls|host)/" "" "core/ is free of Qt and of the windows"
  "output" "${kQt}|\"(platform/ui|dialogs|controls|host)/" "" "output/ is free of Qt and of the windows"
  "host" "\"(core|output|dialogs|controls)/"
         "\"(core/(extension|stored_layout|stored_values|data_sources)|output/columns_from_data)\\.h\""
         "the host reaches the module only by loading it"
)

set(faults "")
list(LENGTH kRules words)
math(EXPR last "${words} - 1")
foreach(at RANGE 0 ${last} 4)
  math(EXPR at1 "${at} + 1")
  math(EXPR at2 "${at} + 2")
  math(EXPR at3 "${at} + 3")
  list(GET kRules ${at} folder)
  list(GET kRules ${at1} forbidden)
  list(GET kRules ${at2} allowed)
  list(GET kRules ${at3} reason)
  file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR}
    ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(file IN LISTS files)
    file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
      if(line MATCHES "${forbidden}" AND (allowed STREQUAL "" OR NOT line MATCHES "${allowed}"))
        string(STRIP "${line}" line)
        string(APPEND faults "  ${file}: ${line}  (${reason})\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "includes that run up the layers:\n${faults}")
endif()
