# The C faults that GCC 14 (Debian 13) turns into errors by default are errors on GCC 12 too, so a
# dependency that only Debian 13 would refuse fails the test command on Debian 12 as well. Each
# build adds its own exemptions after these, named where they are needed. cmake/Libzip.cmake
# includes this; scripts/build-qt-windows.sh runs it (cmake -P) to have the flags printed.
set(TOMBOLIX_GCC14_C_ERRORS -Werror=incompatible-pointer-types
  -Werror=implicit-function-declaration -Werror=int-conversion)
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  list(JOIN TOMBOLIX_GCC14_C_ERRORS " " flags)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${flags}")
endif()
