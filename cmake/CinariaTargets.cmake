# Helpers shared by every folder: one static library per source folder, one QtTest
# executable per test folder.

# Variable location tracking doubles the compile time of the large test and form files for
# little in a debugger: the debug information keeps lines and types, not every variable's place.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fno-var-tracking-assignments>)
endif()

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

# QtTest for the test targets, with the same macros in every folder: Qt6::Test itself defines
# the test's source and build folders per target, which would stop the tests from sharing one
# compiled header. No test looks its data up through those folders.
add_library(cv_qttest INTERFACE)
target_link_libraries(cv_qttest INTERFACE $<LINK_ONLY:Qt6::Test>)
target_include_directories(cv_qttest INTERFACE
  $<TARGET_PROPERTY:Qt6::Test,INTERFACE_INCLUDE_DIRECTORIES>)
target_compile_definitions(cv_qttest INTERFACE QT_TESTLIB_LIB
  QT_TESTCASE_BUILDDIR="${CMAKE_BINARY_DIR}/tests" QT_TESTCASE_SOURCEDIR="${PROJECT_SOURCE_DIR}/tests")
# The tests' own code is compiled for debugging rather than speed (the code they test keeps its
# optimisation): a third less compile time, and a failing test still shows its lines. The
# tests' compiled header gets the same flags through this target.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(cv_qttest INTERFACE $<$<AND:$<COMPILE_LANGUAGE:CXX>,$<CONFIG:RelWithDebInfo>>:-Og -g1>)
endif()

# The tests' compiled header: the common headers plus QtTest and what nearly every test uses.
# QtTest's header looks at the Gui, Widgets and Network module macros, so every test target
# gets those three modules, the same as the header was compiled with.
if(CV_PCH)
  file(WRITE ${CMAKE_BINARY_DIR}/cv_pch_tests.cpp "// The target that compiles the tests' headers.\n")
  add_library(cv_pch_tests STATIC ${CMAKE_BINARY_DIR}/cv_pch_tests.cpp)
  target_compile_options(cv_pch_tests PRIVATE ${CV_WARNINGS})
  target_link_libraries(cv_pch_tests PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Network cv_qttest)
  target_precompile_headers(cv_pch_tests PRIVATE
    "$<$<COMPILE_LANGUAGE:CXX>:${PROJECT_SOURCE_DIR}/cmake/pch/EntetesTests.h>")
endif()

# cv_use_pch(<target> [TESTS]): the target's C++ files start from the common compiled header,
# or from the tests' one.
function(cv_use_pch target)
  cmake_parse_arguments(ARG "TESTS" "" "" ${ARGN})
  if(CV_PCH)
    if(ARG_TESTS)
      target_precompile_headers(${target} REUSE_FROM cv_pch_tests)
      target_link_libraries(${target} PRIVATE Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Network cv_qttest)
    else()
      target_precompile_headers(${target} REUSE_FROM cv_pch)
      target_link_libraries(${target} PRIVATE Qt6::Core Qt6::Gui Qt6::Widgets)
    endif()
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
  target_link_libraries(${name} PRIVATE cv_testsupport cv_qttest ${ARG_DEPS})
  cv_use_pch(${name} TESTS)
  # The test's moc file is empty (its moc is included by the test itself): no header for it.
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp
    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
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

# cv_test_x11(<name> <width>x<height>) runs the test executable <name> (made by cv_test, which
# skips its X tests offscreen) under a private Xvfb of that size as well: <name>_x11 without a
# window manager and <name>_openbox under openbox, each where the tool is installed.
function(cv_test_x11 name screen)
  find_program(CV_XVFB_RUN xvfb-run)
  find_program(CV_OPENBOX openbox)
  if(NOT CV_XVFB_RUN)
    return()
  endif()
  set(x11 ${CV_XVFB_RUN} -a -s "-screen 0 ${screen}x24 -nolisten tcp")
  set(environment "QT_QPA_PLATFORM=xcb;CINARIA_LIB=${CMAKE_BINARY_DIR}/bin/lib;CINARIA_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data")
  add_test(NAME ${name}_x11 COMMAND ${x11} $<TARGET_FILE:${name}>)
  set_tests_properties(${name}_x11 PROPERTIES TIMEOUT 600 ENVIRONMENT "${environment}")
  if(CV_OPENBOX)
    add_test(NAME ${name}_openbox COMMAND ${x11} ${PROJECT_SOURCE_DIR}/tests/support/avec-openbox.sh $<TARGET_FILE:${name}>)
    set_tests_properties(${name}_openbox PROPERTIES TIMEOUT 600 ENVIRONMENT "${environment}")
  endif()
endfunction()
