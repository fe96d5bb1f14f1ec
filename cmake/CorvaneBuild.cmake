# Build settings shared by every target of the tree.

option(CORVANE_WERROR "Treat compiler warnings as errors" ON)
set(CORVANE_SANITIZE "" CACHE STRING "Sanitizers to build with: empty, 'address' (with undefined) or 'thread'")

set(CMAKE_AUTOMOC ON)
# Static libraries end up inside the device plug-in modules too.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_AUTOUIC ON)
set(CMAKE_AUTORCC ON)

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    # Precompiled headers need this sloppiness or ccache never hits.
    set(CMAKE_CXX_COMPILER_LAUNCHER "${CMAKE_COMMAND}" -E env
        "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
        "${CCACHE_PROGRAM}")
endif()

add_compile_options(-Wall -Wextra)
if(CORVANE_WERROR)
    add_compile_options(-Werror)
endif()

if(CORVANE_SANITIZE STREQUAL "address")
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
elseif(CORVANE_SANITIZE STREQUAL "thread")
    add_compile_options(-fsanitize=thread)
    add_link_options(-fsanitize=thread)
elseif(NOT CORVANE_SANITIZE STREQUAL "")
    message(FATAL_ERROR "Unknown CORVANE_SANITIZE value '${CORVANE_SANITIZE}'")
endif()

set(CORVANE_STD_PCH <algorithm> <atomic> <cstdint> <functional> <map> <memory> <mutex> <string> <vector>)
set(CORVANE_QT_PCH <QtCore/QObject> <QtCore/QString> <QtCore/QStringList> <QtCore/QVariant> <QtWidgets/QWidget>)

# One library per folder of the tree, built from every source below it
# (main.cpp files belong to executables). A folder with no sources yet gives an
# interface library, so that its dependants link already. Libraries are static
# unless SHARED: those hold state that the client and the plug-ins it loads
# must see as one (the last error, the simulated site).
function(corvane_add_area target dir)
    cmake_parse_arguments(AREA "QT;SHARED" "INCLUDE_ROOT" "DEPS" ${ARGN})
    if(NOT AREA_INCLUDE_ROOT)
        set(AREA_INCLUDE_ROOT "${PROJECT_SOURCE_DIR}")
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        "${dir}/*.cpp" "${dir}/*.h" "${dir}/*.ui" "${dir}/*.qrc")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    list(FILTER sources EXCLUDE REGEX "/CMakeLists\\.txt$")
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
    if(AREA_QT)
        target_precompile_headers(${target} PRIVATE ${CORVANE_STD_PCH} ${CORVANE_QT_PCH})
    else()
        target_precompile_headers(${target} PRIVATE ${CORVANE_STD_PCH})
    endif()
endfunction()

# Files the client reads from its application directory are copied beside the executable.
function(corvane_ship_resources target)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND "${CMAKE_COMMAND}" -E copy_directory
                "${PROJECT_SOURCE_DIR}/resources" "$<TARGET_FILE_DIR:${target}>"
        COMMENT "Copying the shipped resources beside ${target}")
endfunction()
