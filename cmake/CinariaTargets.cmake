# Helpers shared by every folder: one static library per source folder, one QtTest
# executable per test folder.

set(CV_WARNINGS -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor
    -Woverloaded-virtual -Wformat=2 -Wimplicit-fallthrough)

# cv_library(<target> SOURCES ... [DEPS ...])
function(cv_library target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${target} STATIC ${ARG_SOURCES})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE ${CV_WARNINGS})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
endfunction()

# cv_test(<name> SOURCES ... [DEPS ...]) registers a QtTest executable with CTest.
# Each test runs offscreen; tests/support gives it a private CINARIA_HOME.
function(cv_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${CV_WARNINGS})
  target_link_libraries(${name} PRIVATE cv_testsupport Qt6::Test ${ARG_DEPS})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;CINARIA_LIB=${CMAKE_BINARY_DIR}/bin/lib;CINARIA_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data"
    TIMEOUT 600)
endfunction()
