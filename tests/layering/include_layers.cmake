# Fails when a source file includes a header of a layer above its own.
# Run as: cmake -DSOURCE_DIR=<checkout> -P include_layers.cmake
#
# One rule per row: the folder, what its files must not include, what is allowed even
# so, and why. The host sees the table object as the real host does: through the class
# declaration, never through the module's code; it shares the stored format (the settings
# value, the codec and the column definitions of the foldgrid_stored library, which knows
# no table object) and, of the module's folders, only the readers, which take plain
# settings, not the object.
cmake_minimum_required(VERSION 3.25)
set(kQt "<Q[A-Za-z0-9_]*[>/]")
set(kPureCore "\"core/(table_settings|stored_layout|stored_values|data_sources|column_definition)\\.h\"")
set(kRules
  "platform" "\"(core|readers|output|dialogs|controls|resources|host)/" "" "the platform is the bottom layer"
  "core" "${kQt}|\"(platform/ui|readers|output|dialogs|controls|host)/" ""
         "core/ is free of Qt, of the windows and of what publishing writes"
  "readers" "${kQt}|\"(platform/ui|core|output|dialogs|controls|resources|host)/" "${kPureCore}"
            "the readers see plain settings and the stored format's pure data, never the table object"
  "output" "${kQt}|\"(platform/ui|dialogs|controls|resources|host)/" "\"resources/page_programs\\.h\""
          "output/ is free of Qt and of the windows, and of resources/ reads only the page programs it fills in"
  "controls" "\"(core|readers|output|dialogs|resources|host)/" "" "a control knows only the platform"
  "resources" "\"(core|readers|output|dialogs|controls|host)/" "" "templates and files are data over the platform"
  "dialogs" "\"host/" "" "the host reaches the sheet only by loading the module"
  "host" "\"(core|output|dialogs|controls)/"
         "\"core/(extension|table_settings|stored_layout|stored_codec|stored_values|data_sources|column_definition|color_rule|colors)\\.h\""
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
