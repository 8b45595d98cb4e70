# brasswing_module(NAME SOURCES ... DEPS ...) declares one module library. Headers are
# included from the project root ("engine/core/GameObject.h").
function(brasswing_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# brasswing_test(NAME SOURCES ... DEPS ... [RUNTIME set]) declares one test executable and
# lets CTest discover its cases. Tests link only the modules they exercise; RUNTIME names
# the modules their fixture installs into each fresh Runtime (tests/support/CMakeLists.txt;
# core when not given).
function(brasswing_test name)
  cmake_parse_arguments(ARG "" "RUNTIME" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_RUNTIME)
    set(ARG_RUNTIME core)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} test_support test_runtime_${ARG_RUNTIME} test_main GTest::gtest
                                        GTest::gmock)
  # Cases are listed when ctest starts, not right after the link: running a program the
  # build has only just written fails now and then with "Text file busy".
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120 DISCOVERY_MODE PRE_TEST)
endfunction()
