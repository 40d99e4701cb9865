# Shared settings for the project's own targets.

function(quorvel_warnings target)
  # GCC 12 warns falsely about std::optional members (GCC PR 80635), so
  # that one warning is off.
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror
    $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
endfunction()

# quorvel_add_test(NAME name SOURCES ... LIBS ... [GUI])
# One GoogleTest executable per source folder; GUI tests run on the
# offscreen platform, and are left out of a build without the window. Table
# rows carry names, so CTest lists those rather than a dump of each row.
function(quorvel_add_test)
  cmake_parse_arguments(T "GUI" "NAME" "SOURCES;LIBS" ${ARGN})
  if(T_GUI AND NOT QUORVEL_BUILD_WINDOW)
    return()
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  quorvel_warnings(${T_NAME})
  target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${T_NAME} PRIVATE
    QUORVEL_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data"
    QUORVEL_SAMPLES="${PROJECT_SOURCE_DIR}/samples")
  if(T_GUI)
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} quorvel_qt_test_main GTest::gtest GTest::gmock)
    gtest_discover_tests(${T_NAME} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  else()
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest_main GTest::gmock)
    gtest_discover_tests(${T_NAME} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES)
  endif()
endfunction()
