# Fails when the host program holds code of the table object: a non-virtual call would
# then run the host's copy instead of the loaded module's.
# Run as: cmake -DNM=<nm> -DPROGRAM=<foldgrid> -P host_symbols.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${NM} -C --defined-only ${PROGRAM}
  OUTPUT_VARIABLE symbols ERROR_VARIABLE problem RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${NM} could not list ${PROGRAM}: ${problem}")
endif()
# Members, and the class's virtual table and type information.
string(REGEX MATCHALL "[^\n]*(CCorvaneExtension::[^\n]*| for CCorvaneExtension)\n" found "${symbols}\n")
if(found)
  list(JOIN found "" found)
  message(FATAL_ERROR "${PROGRAM} defines parts of the table object:\n${found}")
endif()
