# zengero_add_test_suite(<name>
#                        SOURCES <file>...
#                        [LIBRARIES <target>...]
#                        [DEFINITIONS <definition>...]
#                        [DEPENDS <target>...]
#                        [TEST_PROPERTIES <property> <value>...])
#
# A GoogleTest suite: an executable in build/tests linked with the test
# helpers and GoogleTest's main, whose tests CTest lists when they run (so a
# cross build lists them under its emulator, not during the build). DEPENDS
# names programs the suite runs, built before it.
function(zengero_add_test_suite name)
  cmake_parse_arguments(PARSE_ARGV 1 suite "" "" "SOURCES;LIBRARIES;DEFINITIONS;DEPENDS;TEST_PROPERTIES")
  if(NOT suite_SOURCES)
    message(FATAL_ERROR "zengero_add_test_suite(${name}): no SOURCES")
  endif()
  add_executable(${name} ${suite_SOURCES})
  target_link_libraries(${name} PRIVATE ${suite_LIBRARIES} zengero_test_support GTest::gtest_main)
  if(suite_DEFINITIONS)
    target_compile_definitions(${name} PRIVATE ${suite_DEFINITIONS})
  endif()
  if(suite_DEPENDS)
    add_dependencies(${name} ${suite_DEPENDS})
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  if(suite_TEST_PROPERTIES)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES ${suite_TEST_PROPERTIES})
  else()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
  endif()
endfunction()
