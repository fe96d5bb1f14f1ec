# Replays one reproducer of a fault not mended yet (reproducers/KnownFaults.txt):
# passes while the fuzz target still fails on it, and fails once it no longer
# does, since the reproducer then belongs with those replayed as passing.
#   cmake -DTARGET=<fuzz target> -DINPUT=<reproducer> -P ExpectFault.cmake
execute_process(COMMAND "${TARGET}" "${INPUT}" RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(result EQUAL 0)
    get_filename_component(target_name "${TARGET}" NAME)
    get_filename_component(file_name "${INPUT}" NAME)
    message(FATAL_ERROR "${target_name} no longer fails on ${INPUT}: take the line of ${target_name}/${file_name} "
                        "out of fuzz/reproducers/KnownFaults.txt, so that it is replayed with the passing inputs.")
endif()
message(STATUS "Fails as known (${result}): ${INPUT}")
