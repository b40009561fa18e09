# Writes the CTest tests of one test binary, run after it is linked: one CTest test per GoogleTest
# suite, and for a parameterised suite one per test with all its values. A process per case
# would spend more time starting than most cases take; a group still names the failing case in
# its output, and the binary's --gtest_filter runs one case alone.
#   -D EXECUTABLE=test binary  -D CTEST_FILE=file to write  -D TIMEOUT=seconds  [-D ENVIRONMENT=VAR=value]
#   [-D FIXTURE=name -D FIXTURE_GROUPS=regex: the groups whose names match wait for that CTest fixture]
#   [-D LONG_GROUPS=regex: the groups whose names match start first on a fresh build]
execute_process(COMMAND "${EXECUTABLE}" --gtest_list_tests OUTPUT_VARIABLE listing RESULT_VARIABLE status
                TIMEOUT 60)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${EXECUTABLE} --gtest_list_tests failed (${status}):\n${listing}")
endif()

# Value and type comments ("  # GetParam() = ...") are no part of a name.
string(REGEX REPLACE "  #[^\n]*" "" listing "${listing}")
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(groups)
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ ]+)\\.$")
    set(suite "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^  ([^ /]+)/" AND suite)
    list(APPEND groups "${suite}.${CMAKE_MATCH_1}|${suite}.${CMAKE_MATCH_1}/*")
  elseif(line MATCHES "^  [^ ]" AND suite)
    list(APPEND groups "${suite}|${suite}.*")
  endif()
endforeach()
list(REMOVE_DUPLICATES groups)

# A group whose every case skipped (no display, an uncounted allocator) shows as skipped; a
# failure prints more after the skipped list, so it never matches.
set(all_skipped "\\[  PASSED  \\] 0 tests\\.\n(\\[  SKIPPED \\][^\n]*\n)+$")
set(script "")
foreach(group IN LISTS groups)
  string(REPLACE "|" ";" parts "${group}")
  list(GET parts 0 name)
  list(GET parts 1 filter)
  string(APPEND script "add_test([==[${name}]==] [==[${EXECUTABLE}]==] [==[--gtest_filter=${filter}]==])\n")
  string(APPEND script "set_tests_properties([==[${name}]==] PROPERTIES TIMEOUT ${TIMEOUT} "
                       "SKIP_REGULAR_EXPRESSION [==[${all_skipped}]==]")
  if(ENVIRONMENT)
    string(APPEND script " ENVIRONMENT [==[${ENVIRONMENT}]==]")
  endif()
  # CTest learns each test's time on its first run; until then the long ones are named.
  if(LONG_GROUPS AND name MATCHES "${LONG_GROUPS}")
    string(APPEND script " COST 10")
  endif()
  if(FIXTURE_GROUPS AND name MATCHES "${FIXTURE_GROUPS}")
    string(APPEND script " FIXTURES_REQUIRED ${FIXTURE}")
  endif()
  string(APPEND script ")\n")
endforeach()
file(WRITE "${CTEST_FILE}" "${script}")
