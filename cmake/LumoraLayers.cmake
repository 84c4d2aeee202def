# The layers as docs/ARCHITECTURE.md states them are the layers as CMake
# builds them. Every row of its target table names one target, its folder,
# whether it is a Qt target, and in its last column the targets it depends
# on:
#
#   | `lumora_qt` | `platform/qt` | Qt | the Qt backend ... | `lumora_win` |
#
# Configuring fails when a row and the target differ: its declared
# dependencies (DEPS), its folder (the one its include root links), or its
# use of Qt: a target links Qt (Qt6::*, or a target of ours the table marks
# as Qt) if and only if its row says "Qt". Since a target sees no include
# directory it does not link, Qt's headers are found only in the targets so
# marked. A layered target with no row fails too. The table is read, not
# copied.
function(lumora_check_architecture doc)
    file(STRINGS ${doc} lines ENCODING UTF-8 REGEX "^\\| `lumora[^`]*` \\|")
    get_property(targets GLOBAL PROPERTY LUMORA_LAYER_TARGETS)
    set(documented "")
    set(qt_targets "")
    set(problems "")
    foreach(line IN LISTS lines)
        if(NOT line MATCHES "^\\| `([^`]*)` \\| `([^`]*)` \\|([^|]*)\\|")
            string(APPEND problems "\n  a row that is not | `target` | `folder` | Qt | holds | deps |: ${line}")
            continue()
        endif()
        set(target ${CMAKE_MATCH_1})
        set(folder ${CMAKE_MATCH_2})
        string(STRIP "${CMAKE_MATCH_3}" qt)
        string(REGEX REPLACE "^.*\\|([^|]*)\\|[ ]*$" "\\1" last "${line}")
        string(REGEX MATCHALL "`[^`]*`" named "${last}")
        list(TRANSFORM named REPLACE "`" "")
        list(SORT named)
        if(NOT target IN_LIST targets)
            continue()
        endif()
        list(APPEND documented ${target})
        get_property(declared GLOBAL PROPERTY LUMORA_LAYER_DEPS_${target})
        list(FILTER declared INCLUDE REGEX "^lumora_")
        list(SORT declared)
        if(NOT "${named}" STREQUAL "${declared}")
            string(REPLACE ";" ", " named_text "${named}")
            string(REPLACE ";" ", " declared_text "${declared}")
            string(APPEND problems
                   "\n  ${target}: the table says [${named_text}], CMake declares [${declared_text}]")
        endif()
        get_property(built_folder TARGET ${target} PROPERTY LUMORA_FOLDER)
        if(NOT folder STREQUAL built_folder)
            string(APPEND problems
                   "\n  ${target}: the table says folder ${folder}, CMake builds ${built_folder}")
        endif()
        if(qt STREQUAL "Qt")
            list(APPEND qt_targets ${target})
        elseif(NOT qt STREQUAL "—" AND NOT qt STREQUAL "")
            string(APPEND problems "\n  ${target}: the Qt column says \"${qt}\", not \"Qt\" or \"—\"")
        endif()
    endforeach()
    foreach(target IN LISTS targets)
        if(NOT target IN_LIST documented)
            string(APPEND problems "\n  ${target}: no row in the table")
            continue()
        endif()
        # Everything the target links, however it was linked.
        get_property(linked TARGET ${target} PROPERTY LINK_LIBRARIES)
        get_property(interface TARGET ${target} PROPERTY INTERFACE_LINK_LIBRARIES)
        list(APPEND linked ${interface})
        set(qt_links "")
        foreach(item IN LISTS linked)
            if(item MATCHES "Qt6?::" OR item IN_LIST qt_targets)
                list(APPEND qt_links ${item})
            endif()
        endforeach()
        list(REMOVE_DUPLICATES qt_links)
        if(qt_links AND NOT target IN_LIST qt_targets)
            string(REPLACE ";" ", " qt_text "${qt_links}")
            string(APPEND problems
                   "\n  ${target} links ${qt_text}, but the table does not mark it as a Qt target")
        elseif(NOT qt_links AND target IN_LIST qt_targets)
            string(APPEND problems
                   "\n  ${target}: the table marks it as a Qt target, but it links no Qt")
        endif()
    endforeach()
    if(problems)
        file(RELATIVE_PATH doc_name ${PROJECT_SOURCE_DIR} ${doc})
        message(FATAL_ERROR "${doc_name} and the build disagree:${problems}")
    endif()
endfunction()

# Prints every layered target with its declared dependencies.
function(lumora_print_layers)
    get_property(targets GLOBAL PROPERTY LUMORA_LAYER_TARGETS)
    foreach(target IN LISTS targets)
        get_property(declared GLOBAL PROPERTY LUMORA_LAYER_DEPS_${target})
        message(STATUS "layer ${target}: ${declared}")
    endforeach()
endfunction()
