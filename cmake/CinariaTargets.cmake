# Helpers shared by every folder: one static library per source folder, one QtTest
# executable per test folder.

set(CV_WARNINGS -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor
    -Woverloaded-virtual -Wformat=2 -Wimplicit-fallthrough)

# The precompiled header of the standard and Qt headers: built once by cv_pch and reused by
# every library, test and program of the project. Their flags are the same (the executables'
# -fPIE is overridden by -fPIC); each user gets the Core, Gui and Widgets macros the compiled
# header was made with, and the other Qt module macros appear in none of its headers, so one
# compiled header serves them all.
option(CV_PCH "Compile the common standard and Qt headers once" ON)
if(CV_PCH)
  file(WRITE ${CMAKE_BINARY_DIR}/cv_pch.cpp "// The target that compiles the common headers.\n")
  add_library(cv_pch STATIC ${CMAKE_BINARY_DIR}/cv_pch.cpp)
  target_compile_options(cv_pch PRIVATE ${CV_WARNINGS})
  target_link_libraries(cv_pch PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets)
  target_precompile_headers(cv_pch PRIVATE
    "$<$<COMPILE_LANGUAGE:CXX>:${PROJECT_SOURCE_DIR}/cmake/pch/EntetesCommunes.h>")
endif()

# cv_use_pch(<target>): the target's C++ files start from the common compiled header.
function(cv_use_pch target)
  if(CV_PCH)
    target_precompile_headers(${target} REUSE_FROM cv_pch)
    target_link_libraries(${target} PRIVATE Qt6::Core Qt6::Gui Qt6::Widgets)
  endif()
endfunction()

# cv_library(<target> SOURCES ... [DEPS ...])
function(cv_library target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${target} STATIC ${ARG_SOURCES})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE ${CV_WARNINGS})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  cv_use_pch(${target})
endfunction()

# cv_test(<name> SOURCES ... [DEPS ...] [SCREENS <width>x<height> ...]) registers a QtTest
# executable with CTest. Each test runs offscreen; tests/support gives it a private CINARIA_HOME.
# With SCREENS the executable runs once per screen size given (tests <name>_<width>x<height>),
# on an offscreen screen of that size.
function(cv_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;SCREENS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${CV_WARNINGS})
  target_link_libraries(${name} PRIVATE cv_testsupport Qt6::Test ${ARG_DEPS})
  cv_use_pch(${name})
  set(environment "QT_QPA_PLATFORM=offscreen;CINARIA_LIB=${CMAKE_BINARY_DIR}/bin/lib;CINARIA_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data")
  if(NOT ARG_SCREENS)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 600)
  endif()
  foreach(screen IN LISTS ARG_SCREENS)
    string(REPLACE "x" ";" size ${screen})
    list(GET size 0 width)
    list(GET size 1 height)
    set(config ${CMAKE_CURRENT_BINARY_DIR}/${name}_${screen}.json)
    file(WRITE ${config} "{ \"screens\": [ { \"name\": \"ecran\", \"x\": 0, \"y\": 0, \"width\": ${width}, \"height\": ${height}, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1 } ] }\n")
    add_test(NAME ${name}_${screen} COMMAND ${name} -platform offscreen:configfile=${config})
    set_tests_properties(${name}_${screen} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 600)
  endforeach()
endfunction()
