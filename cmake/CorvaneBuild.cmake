# Build settings shared by every target of the tree.

option(CORVANE_WERROR "Treat compiler warnings as errors" ON)
set(CORVANE_SANITIZE "" CACHE STRING "Sanitizers to build with: empty, 'address' (with undefined) or 'thread'")

set(CMAKE_AUTOMOC ON)
# Generating a target's moc files needs no other target built first.
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)
# Static libraries end up inside the device plug-in modules too.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_AUTOUIC ON)
set(CMAKE_AUTORCC ON)
# The first resource format stores no file dates: the generated sources read
# alike in every checkout, so ccache shares them between clones.
set(CMAKE_AUTORCC_OPTIONS --format-version 1)

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    # Precompiled headers need this sloppiness or ccache never hits. Paths
    # below the checkout are hashed relative to it, so that another clone of
    # the same commit finds what this one compiled.
    set(CMAKE_CXX_COMPILER_LAUNCHER "${CMAKE_COMMAND}" -E env
        "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
        "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}"
        "${CCACHE_PROGRAM}")
endif()

set(CORVANE_UNITY_BATCH 8 CACHE STRING "How many sources of a target compile as one unit; 1 compiles each on its own")
# Test files of one folder share their fixtures' headers, whose parsing and
# inline code took most of each unit's time: their units are larger.
set(CORVANE_TEST_UNITY_BATCH 16 CACHE STRING "How many sources of a test suite compile as one unit; 1 compiles each on its own")

add_compile_options(-Wall -Wextra)
if(CORVANE_WERROR)
    add_compile_options(-Werror)
endif()

# The fuzz targets as libFuzzer binaries: the whole tree is built by clang
# with libFuzzer's coverage and the address and undefined-behaviour checks.
option(CORVANE_FUZZ "Build fuzz/ as libFuzzer binaries (clang only)" OFF)
if(CORVANE_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "CORVANE_FUZZ needs clang: -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++")
    endif()
    if(CORVANE_SANITIZE STREQUAL "")
        set(CORVANE_SANITIZE address)
    elseif(NOT CORVANE_SANITIZE STREQUAL "address")
        message(FATAL_ERROR "CORVANE_FUZZ goes with the address sanitizer only")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(CORVANE_SANITIZE STREQUAL "address")
    # Every test and fuzz binary links the client's libraries statically:
    # compressed debug sections keep such a build near a third of its size.
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined -gz)
    add_link_options(-fsanitize=address,undefined -gz)
elseif(CORVANE_SANITIZE STREQUAL "thread")
    add_compile_options(-fsanitize=thread)
    add_link_options(-fsanitize=thread)
elseif(NOT CORVANE_SANITIZE STREQUAL "")
    message(FATAL_ERROR "Unknown CORVANE_SANITIZE value '${CORVANE_SANITIZE}'")
endif()

# lld links in about a quarter of GNU ld's time, and every test, fuzz and
# benchmark executable takes in the client's static libraries: those folders
# call corvane_link_fast(). The client, its libraries and plug-ins keep the
# default linker, which orders the libraries they name as it always did. The
# two linkers take the same library members while no strong symbol is defined
# twice (tools/doubled-symbols.py, run by ctest -L layout).
option(CORVANE_USE_LLD "Link the tests, fuzz targets and benchmarks with lld where it is installed" ON)
if(CORVANE_USE_LLD)
    include(CheckLinkerFlag)
    check_linker_flag(CXX -fuse-ld=lld CORVANE_HAVE_LLD)
    if(NOT CORVANE_HAVE_LLD)
        message(STATUS "lld is not installed (Debian package lld): the tests link with the default linker, about four times slower")
    endif()
endif()

# The targets defined from here on in the calling folder and below link with
# lld where it is used.
function(corvane_link_fast)
    if(CORVANE_USE_LLD AND CORVANE_HAVE_LLD)
        add_link_options(-fuse-ld=lld)
    endif()
endfunction()

# The heap of the client and of its benchmarks. Alarms, log rows and device
# reports are made on one thread and freed on another; glibc's heap takes such a
# block back under the lock of the arena it came from, and the thread of the
# alarm center's cycle spent over a quarter of its time in it. jemalloc hands
# blocks freed by other threads back in batches. It stands first among the
# executable's libraries so that the loader finds its malloc before the C
# library's; its settings are in ui/CorvaApplication/HeapSettings.c. The
# sanitizers bring heaps of their own, so their builds keep glibc's.
function(corvane_use_heap target)
    if(CORVANE_SANITIZE STREQUAL "")
        target_sources(${target} PRIVATE "${PROJECT_SOURCE_DIR}/ui/CorvaApplication/HeapSettings.c")
        target_link_options(${target} PRIVATE "LINKER:--push-state,--no-as-needed" -ljemalloc "LINKER:--pop-state")
    endif()
endfunction()

set(CORVANE_STD_PCH <algorithm> <atomic> <cstdint> <functional> <map> <memory> <mutex> <string> <vector>)
set(CORVANE_QT_PCH <QtCore/QObject> <QtCore/QString> <QtCore/QStringList> <QtCore/QVariant> <QtWidgets/QWidget>)

# One library per folder of the tree, built from every source below it
# (main.cpp files belong to executables). A folder with no sources yet gives an
# interface library, so that its dependants link already. Libraries are static
# unless SHARED: those hold state that the client and the plug-ins it loads
# must see as one (the last error, the simulated site). UNITY compiles the
# sources in batches (see corvane_unity_build). EXCLUDE names subfolders (paths
# relative to dir) that are libraries of their own.
function(corvane_add_area target dir)
    cmake_parse_arguments(AREA "QT;SHARED;UNITY" "INCLUDE_ROOT" "DEPS;EXCLUDE" ${ARGN})
    if(NOT AREA_INCLUDE_ROOT)
        set(AREA_INCLUDE_ROOT "${PROJECT_SOURCE_DIR}")
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        "${dir}/*.cpp" "${dir}/*.h" "${dir}/*.ui" "${dir}/*.qrc")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    list(FILTER sources EXCLUDE REGEX "/CMakeLists\\.txt$")
    foreach(excluded IN LISTS AREA_EXCLUDE)
        set(kept "")
        foreach(source IN LISTS sources)
            string(FIND "${source}" "${dir}/${excluded}/" position)
            if(NOT position EQUAL 0)
                list(APPEND kept "${source}")
            endif()
        endforeach()
        set(sources "${kept}")
    endforeach()
    set(has_cpp FALSE)
    foreach(source IN LISTS sources)
        if(source MATCHES "\\.cpp$")
            set(has_cpp TRUE)
        endif()
    endforeach()
    if(NOT has_cpp)
        add_library(${target} INTERFACE)
        target_link_libraries(${target} INTERFACE ${AREA_DEPS})
        target_include_directories(${target} INTERFACE "${AREA_INCLUDE_ROOT}")
        return()
    endif()
    if(AREA_SHARED)
        add_library(${target} SHARED ${sources})
    else()
        add_library(${target} STATIC ${sources})
    endif()
    target_include_directories(${target} PUBLIC "${AREA_INCLUDE_ROOT}")
    target_link_libraries(${target} PUBLIC ${AREA_DEPS})
    set_target_properties(${target} PROPERTIES AUTOUIC_SEARCH_PATHS "${dir}")
    if(AREA_UNITY)
        corvane_unity_build(${target})
    endif()
    # Qt's headers are worth precompiling; the standard ones alone parse in
    # less time than their precompiled form takes to build for a small library.
    if(AREA_QT)
        target_precompile_headers(${target} PRIVATE ${CORVANE_STD_PCH} ${CORVANE_QT_PCH})
    endif()
endfunction()

# The open-source libraries the client links or compiles in, each with the
# package of debian-packages.txt whose Debian copyright file holds its licence.
set(CORVANE_LICENSED_LIBRARIES
    "Qt 5 (Core, GUI, Widgets, Network, XML, Concurrent, Print Support)=qtbase5-dev"
    "Qt 5 SVG=libqt5svg5-dev"
    "Qt 5 Multimedia=qtmultimedia5-dev"
    "Qt 5 Charts=libqt5charts5-dev"
    "SQLite=libsqlite3-dev"
    "libxml2=libxml2-dev"
    "Apache log4cxx=liblog4cxx-dev"
    "Boost=libboost-dev"
    "JsonCpp=libjsoncpp-dev"
    "TinyXML=libtinyxml-dev"
    "OpenSSL=libssl-dev"
    "libcurl=libcurl4-openssl-dev")

# The folder a target's executable is written to, known at configure time.
function(corvane_output_directory target variable)
    get_target_property(directory ${target} RUNTIME_OUTPUT_DIRECTORY)
    if(NOT directory)
        set(directory "${CMAKE_CURRENT_BINARY_DIR}")
    endif()
    set(${variable} "${directory}" PARENT_SCOPE)
endfunction()

# The static library targets defined in dir and the folders below it.
function(corvane_static_libraries dir variable)
    set(found "")
    get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "STATIC_LIBRARY")
            list(APPEND found ${target})
        endif()
    endforeach()
    get_property(subdirectories DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        corvane_static_libraries("${subdirectory}" below)
        list(APPEND found ${below})
    endforeach()
    set(${variable} "${found}" PARENT_SCOPE)
endfunction()

# Files the client reads from its application directory are copied beside the
# executable; the licences of CORVANE_LICENSED_LIBRARIES are gathered there
# into "Open Source Software Licenses.txt" (Help menu).
function(corvane_ship_resources target)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND "${CMAKE_COMMAND}" -E copy_directory
                "${PROJECT_SOURCE_DIR}/resources" "$<TARGET_FILE_DIR:${target}>"
        COMMENT "Copying the shipped resources beside ${target}")

    corvane_output_directory(${target} directory)
    set(licences "${directory}/Open Source Software Licenses.txt")
    set(script "${PROJECT_SOURCE_DIR}/cmake/WriteLicences.cmake")
    set(copyrights "")
    foreach(entry IN LISTS CORVANE_LICENSED_LIBRARIES)
        string(REGEX REPLACE "^.*=" "" package "${entry}")
        if(EXISTS "/usr/share/doc/${package}/copyright")
            list(APPEND copyrights "/usr/share/doc/${package}/copyright")
        endif()
    endforeach()
    string(REPLACE ";" "|" packages "${CORVANE_LICENSED_LIBRARIES}")
    add_custom_command(OUTPUT "${licences}"
        COMMAND "${CMAKE_COMMAND}" "-DOUTPUT=${licences}" "-DPACKAGES=${packages}" -P "${script}"
        DEPENDS "${script}" ${copyrights}
        COMMENT "Gathering the open-source licences beside ${target}"
        VERBATIM)
    add_custom_target(${target}_licences DEPENDS "${licences}")
    add_dependencies(${target} ${target}_licences)
endfunction()

# The operator's guide, kept as HTML under docs/manual, is written beside the
# executable as "User Manual.pdf" (Help > User Manual) by WriteManualPdf.
function(corvane_ship_manual target)
    corvane_output_directory(${target} directory)
    set(manual "${directory}/User Manual.pdf")
    set(source "${PROJECT_SOURCE_DIR}/docs/manual/UserManual.html")
    add_custom_command(OUTPUT "${manual}"
        COMMAND WriteManualPdf "${source}" "${manual}"
        DEPENDS WriteManualPdf "${source}"
        COMMENT "Writing the user manual beside ${target}"
        VERBATIM)
    add_custom_target(${target}_manual DEPENDS "${manual}")
    add_dependencies(${target} ${target}_manual)
endfunction()

# Compiles the target's .cpp files in batches of CORVANE_UNITY_BATCH (or of
# BATCH sources), sorted by path so that a batch shares its folder's headers.
# Each batch is a generated file that includes its sources by their path
# relative to it: the units read alike in every checkout, so ccache shares
# them between clones (CMake's own unity files name the sources by absolute
# path). Call it once the target has all its sources. Files of one target then
# share a unit, so their file-local names must differ: a test file keeps its
# helpers in a namespace named after the file, a library file names them after
# what it serves.
#   corvane_unity_build(<target> [BATCH <sources a unit>])
function(corvane_unity_build target)
    cmake_parse_arguments(UNITY "" "BATCH" "" ${ARGN})
    set(batch_size ${CORVANE_UNITY_BATCH})
    if(UNITY_BATCH)
        set(batch_size ${UNITY_BATCH})
    endif()
    if(batch_size LESS_EQUAL 1)
        return()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    set(batched "")
    foreach(source IN LISTS sources)
        if(source MATCHES "\\.cpp$")
            get_filename_component(path "${source}" ABSOLUTE BASE_DIR "${source_dir}")
            list(APPEND batched "${path}")
        endif()
    endforeach()
    list(SORT batched)
    list(LENGTH batched count)
    if(count LESS 2)
        return()
    endif()
    set_source_files_properties(${batched} PROPERTIES HEADER_FILE_ONLY ON)

    set(batch_dir "${CMAKE_CURRENT_BINARY_DIR}/${target}_unity")
    set(position 0)
    set(last_batch 0)
    foreach(path IN LISTS batched)
        math(EXPR last_batch "${position} / ${batch_size}")
        file(RELATIVE_PATH relative "${batch_dir}" "${path}")
        string(APPEND batch_${last_batch} "#include \"${relative}\"\n")
        math(EXPR position "${position} + 1")
    endforeach()
    set(units "")
    foreach(index RANGE ${last_batch})
        file(GENERATE OUTPUT "${batch_dir}/unit_${index}.cpp" CONTENT "${batch_${index}}")
        list(APPEND units "${batch_dir}/unit_${index}.cpp")
    endforeach()
    set_source_files_properties(${units} PROPERTIES GENERATED ON SKIP_AUTOGEN ON)
    target_sources(${target} PRIVATE ${units})
endfunction()
