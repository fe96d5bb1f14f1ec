# The tests' temporary files go to memory where the machine has it: SQLite
# syncs every write to disk otherwise, and that wait, not the work, would set
# the pace of the tests and of the benchmarks' smoke runs.
if(IS_DIRECTORY /dev/shm)
    set(default_tmpdir /dev/shm)
endif()
set(CORVANE_TEST_TMPDIR "${default_tmpdir}" CACHE PATH "Where the tests keep their temporary files; empty for the system's")
set(test_environment "QT_QPA_PLATFORM=offscreen")
if(CORVANE_TEST_TMPDIR)
    list(APPEND test_environment "TMPDIR=${CORVANE_TEST_TMPDIR}")
endif()
# The machine's own time zone, named outright: with TZ unset the C library
# looks at /etc/localtime again at every conversion to local time, and the
# tests that read a hundred thousand log rows spent most of their time there.
list(APPEND test_environment "TZ=:/etc/localtime")

# Registers a GoogleTest executable with ctest as one test per test suite: the
# cases of a suite share one process, which costs a tenth of starting one per
# case, while suites still run side by side. The suites are listed right after
# each link; until the first, ctest shows the executable as not built.
# PORT_SUITES names the suites that listen on the client's fixed ports (its
# start checks them by listening a moment): ctest runs those one at a time, or
# one suite's check finds another's port taken and the start asks the operator.
#   corvane_discover_test_suites(<target> LABEL <label> ENVIRONMENT <list> TIMEOUT <seconds>
#                                [PORT_SUITES <suite>...])
function(corvane_discover_test_suites target)
    cmake_parse_arguments(DISCOVER "" "LABEL;TIMEOUT" "ENVIRONMENT;PORT_SUITES" ${ARGN})
    set(listed "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
    # A list would split the command's argument: it travels joined by "|".
    string(REPLACE ";" "|" environment "${DISCOVER_ENVIRONMENT}")
    string(REPLACE ";" "|" port_suites "${DISCOVER_PORT_SUITES}")
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND "${CMAKE_COMMAND}"
            "-DEXECUTABLE=$<TARGET_FILE:${target}>"
            "-DOUTPUT=${listed}"
            "-DLABEL=${DISCOVER_LABEL}"
            "-DENVIRONMENT=${environment}"
            "-DTIMEOUT=${DISCOVER_TIMEOUT}"
            "-DWORKING_DIRECTORY=${CMAKE_CURRENT_BINARY_DIR}"
            "-DPORT_SUITES=${port_suites}"
            -P "${PROJECT_SOURCE_DIR}/cmake/ListTestSuites.cmake"
        COMMENT "Listing the test suites of ${target}"
        VERBATIM)
    set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake")
    file(WRITE "${include_file}"
        "if(EXISTS \"${listed}\")\n"
        "    include(\"${listed}\")\n"
        "else()\n"
        "    add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
        "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
