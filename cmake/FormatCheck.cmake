# The layout of every C++ file is a test: a change that clang-format would lay out differently
# fails the suite (clang-format -i on the files it names fixes it). The layout is the same in
# every build folder, so only the plain native one checks it.
if(CMAKE_CROSSCOMPILING OR TOMBOLIX_SANITIZE OR TOMBOLIX_FUZZ)
  return()
endif()
file(GLOB_RECURSE tombolix_formatted RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h
  ${PROJECT_SOURCE_DIR}/tests/*.cpp ${PROJECT_SOURCE_DIR}/tests/*.h
  ${PROJECT_SOURCE_DIR}/bench/*.cpp ${PROJECT_SOURCE_DIR}/bench/*.h
  ${PROJECT_SOURCE_DIR}/fuzz/*.cpp ${PROJECT_SOURCE_DIR}/fuzz/*.h)
list(SORT tombolix_formatted)
add_test(NAME clang_format COMMAND clang-format --dry-run -Werror ${tombolix_formatted}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
set_tests_properties(clang_format PROPERTIES LABELS format)
