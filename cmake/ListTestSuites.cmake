# Run after a test executable is linked: writes OUTPUT, a ctest file with one
# test per suite of EXECUTABLE, filtered with --gtest_filter=<suite>.*.
# Takes EXECUTABLE, OUTPUT, LABEL, ENVIRONMENT ("|" between its entries),
# TIMEOUT, WORKING_DIRECTORY and PORT_SUITES ("|" between them: the suites that
# listen on the client's fixed ports, which ctest runs one at a time).
string(REPLACE "|" ";" ENVIRONMENT "${ENVIRONMENT}")
string(REPLACE "|" ";" PORT_SUITES "${PORT_SUITES}")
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
    set(lock "")
    list(FIND PORT_SUITES "${suite}" port_suite)
    if(port_suite GREATER -1)
        set(lock " RESOURCE_LOCK client_fixed_ports")
    endif()
    string(APPEND content
        "add_test([=[${suite}]=] \"${EXECUTABLE}\" [=[--gtest_filter=${suite}.*]=])\n"
        "set_tests_properties([=[${suite}]=] PROPERTIES LABELS \"${LABEL}\" ENVIRONMENT \"${ENVIRONMENT}\""
        " TIMEOUT ${TIMEOUT} WORKING_DIRECTORY \"${WORKING_DIRECTORY}\"${lock})\n")
endforeach()
file(WRITE "${OUTPUT}" "${content}")
