# Run after a test executable is linked: writes OUTPUT, a ctest file with one
# test per suite of EXECUTABLE, filtered with --gtest_filter=<suite>.*.
# Takes EXECUTABLE, OUTPUT, LABEL, ENVIRONMENT ("|" between its entries),
# TIMEOUT and WORKING_DIRECTORY.
string(REPLACE "|" ";" ENVIRONMENT "${ENVIRONMENT}")
execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env ${ENVIRONMENT} "${EXECUTABLE}" --gtest_list_tests
    OUTPUT_VARIABLE listing
    ERROR_VARIABLE errors
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    file(REMOVE "${OUTPUT}")
    message(FATAL_ERROR "Listing the tests of ${EXECUTABLE} failed (${result}):\n${errors}")
endif()

# Suite lines start at the margin and end in a dot, before any "# TypeParam" note.
string(REGEX MATCHALL "(^|\n)[^ \n]+\\." suite_lines "${listing}")
set(content "")
foreach(line IN LISTS suite_lines)
    string(STRIP "${line}" line)
    string(REGEX REPLACE "\\.$" "" suite "${line}")
    string(APPEND content
        "add_test([=[${suite}]=] \"${EXECUTABLE}\" [=[--gtest_filter=${suite}.*]=])\n"
        "set_tests_properties([=[${suite}]=] PROPERTIES LABELS \"${LABEL}\" ENVIRONMENT \"${ENVIRONMENT}\""
        " TIMEOUT ${TIMEOUT} WORKING_DIRECTORY \"${WORKING_DIRECTORY}\")\n")
endforeach()
file(WRITE "${OUTPUT}" "${content}")
