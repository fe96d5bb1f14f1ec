# Writes the licences of the open-source libraries the client uses into one
# text file, run at build time:
#   cmake -DOUTPUT=<file> -DPACKAGES=<name=package|...> [-DDOC_DIR=<dir>] -P WriteLicences.cmake
# Each entry is a library's name and the Debian package whose copyright file
# (DOC_DIR/<package>/copyright, DOC_DIR being /usr/share/doc unless given)
# states its copyright and licence; the common licences of the system that
# these files refer to follow. A package whose file is missing is named
# without text: the build goes on.

if(NOT OUTPUT OR NOT PACKAGES)
    message(FATAL_ERROR "WriteLicences.cmake needs OUTPUT and PACKAGES")
endif()
if(NOT DOC_DIR)
    set(DOC_DIR /usr/share/doc)
endif()
set(COMMON_DIR /usr/share/common-licenses)

string(REPLACE "|" ";" entries "${PACKAGES}")
set(rule "--------------------------------------------------------------------------------")
set(index "")
set(sections "")
foreach(entry IN LISTS entries)
    string(FIND "${entry}" "=" separator REVERSE)
    string(SUBSTRING "${entry}" 0 ${separator} name)
    math(EXPR package_start "${separator} + 1")
    string(SUBSTRING "${entry}" ${package_start} -1 package)
    set(copyright "${DOC_DIR}/${package}/copyright")
    string(APPEND index "  ${name} (Debian package ${package})\n")
    string(APPEND sections "\n${rule}\n${name}\nDebian package ${package}\n${rule}\n\n")
    if(EXISTS "${copyright}" AND NOT IS_DIRECTORY "${copyright}")
        file(READ "${copyright}" text)
        string(APPEND sections "${text}")
    else()
        message(WARNING "No copyright file ${copyright}: ${name} is listed without its licence text")
        string(APPEND sections "The licence text was not found when this client was built (${copyright}).\n")
    endif()
endforeach()

# The copyright files refer to the common licences of a Debian system by
# path; their texts follow, as a client may run where those files are not.
string(REGEX MATCHALL "${COMMON_DIR}/[A-Za-z0-9.+_-]*[A-Za-z0-9+_-]" referred "${sections}")
list(REMOVE_DUPLICATES referred)
list(SORT referred)
set(common "")
foreach(licence IN LISTS referred)
    if(EXISTS "${licence}" AND NOT IS_DIRECTORY "${licence}")
        file(READ "${licence}" text)
        string(APPEND common "\n${rule}\n${licence}\n${rule}\n\n${text}")
    endif()
endforeach()

file(WRITE "${OUTPUT}"
    "Open Source Software Licenses\n\n"
    "This client uses the open-source software below. The copyright and licence\n"
    "terms of each follow, as the Debian package it was built with states them,\n"
    "then the common licence texts they refer to.\n\n"
    "${index}${sections}${common}")
