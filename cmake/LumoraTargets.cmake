# Shared build settings for the project's own targets.

if(LUMORA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# The fuzz build (clang): every object is instrumented for coverage and
# checked by the sanitizers; only the fuzz executables link libFuzzer's main.
if(LUMORA_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# Loading costs at every start: the linker optimises the hash tables, only
# the libraries a binary uses are recorded as needed, and a shared library's
# calls to its own functions bind inside it (no symbol lookup at load time).
add_link_options(-Wl,-O1 -Wl,--as-needed -Wl,--hash-style=gnu
                 $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,SHARED_LIBRARY>:-Wl,-Bsymbolic-functions>)
# Inline functions are not exported: fewer symbols to look up and to bind.
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fvisibility-inlines-hidden>)

# lumora_warnings(target): warnings are errors in our own code.
function(lumora_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                             -Wold-style-cast -Wcast-align -Wunused -Woverloaded-virtual
                                             -Wformat=2 -Werror)
endfunction()

# lumora_include_root(target PRIVATE [folder]): the target's headers are
# found, under the same names as in the source tree ("platform/win/Window.h"),
# through an include root of the target's own in the build tree that holds a
# link to the target's folder only (the current source folder unless named).
# The root is the target's alone (PRIVATE) and is recorded in its
# LUMORA_INCLUDE_ROOT property; no include directory of ours flows to the
# targets that link it. A target that uses another's headers adds that
# target's root for itself (lumora_use_headers), one step and no further:
# a header of any target it does not name is not found, also when a target
# it names depends on it, so an include that crosses the layers the wrong
# way fails the build.
#
# In a target's own folder (no folder named) a subfolder holding a
# CMakeLists.txt of its own is another target's folder and is left out of
# the root (editor/plot is not part of editor's root); the folder's other
# entries are linked one by one then, and a new entry there configures
# again. A named folder (tests for the tests) is linked whole.
function(lumora_include_root target visibility)
    if(NOT visibility STREQUAL "PRIVATE")
        message(FATAL_ERROR "lumora_include_root(${target} ${visibility}): an include root is "
                            "PRIVATE; dependents add it with lumora_use_headers")
    endif()
    set(own_folder OFF)
    if(ARGC GREATER 2)
        set(folder ${ARGV2})
    else()
        file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
        set(own_folder ON)
    endif()
    set(source ${PROJECT_SOURCE_DIR}/${folder})
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    set(link ${root}/${folder})
    get_filename_component(parent ${link} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})

    set(entries "")
    set(nested OFF)
    if(own_folder)
        file(GLOB entries LIST_DIRECTORIES true RELATIVE ${source} ${source}/*)
        foreach(entry IN LISTS entries)
            if(EXISTS ${source}/${entry}/CMakeLists.txt)
                set(nested ON)
            endif()
        endforeach()
    endif()
    if(nested)
        # A new header in such a folder needs its link: the build looks again.
        file(GLOB entries CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE ${source} ${source}/*)
    endif()

    # Whatever an earlier configuration made here goes: a link to the folder,
    # or a folder of links (only links are removed, never what they point to).
    if(IS_SYMLINK ${link})
        file(REMOVE ${link})
    elseif(IS_DIRECTORY ${link})
        file(GLOB old LIST_DIRECTORIES true ${link}/*)
        foreach(entry IN LISTS old)
            if(NOT IS_SYMLINK ${entry})
                message(FATAL_ERROR "${link}: ${entry} is not a link; remove ${root} by hand")
            endif()
            file(REMOVE ${entry})
        endforeach()
    endif()

    if(nested)
        file(MAKE_DIRECTORY ${link})
        foreach(entry IN LISTS entries)
            if(NOT EXISTS ${source}/${entry}/CMakeLists.txt)
                file(CREATE_LINK ${source}/${entry} ${link}/${entry} SYMBOLIC)
            endif()
        endforeach()
    else()
        if(IS_DIRECTORY ${link})
            file(REMOVE_RECURSE ${link})
        endif()
        file(CREATE_LINK ${source} ${link} SYMBOLIC)
    endif()
    target_include_directories(${target} PRIVATE ${root})
    set_property(TARGET ${target} PROPERTY LUMORA_INCLUDE_ROOT ${root})
    set_property(TARGET ${target} PROPERTY LUMORA_FOLDER ${folder})
endfunction()

# lumora_use_headers(target dep...): the target sees the headers of each
# named target of ours (lumora_*), through that target's include root; other
# names (Qt6::Widgets, GTest::gtest) bring their own usage requirements
# when linked, as CMake does.
function(lumora_use_headers target)
    foreach(dep IN LISTS ARGN)
        if(NOT dep MATCHES "^lumora_")
            continue()
        endif()
        if(TARGET ${dep})
            get_property(roots TARGET ${dep} PROPERTY LUMORA_INCLUDE_ROOT)
        else()
            set(roots "$<TARGET_PROPERTY:${dep},LUMORA_INCLUDE_ROOT>")
        endif()
        target_include_directories(${target} PRIVATE ${roots})
    endforeach()
endfunction()

# lumora_link(target dep...): links an executable of ours (a program, a
# test, a fuzzer) to the named targets and lets it see their headers, and
# only theirs.
function(lumora_link target)
    target_link_libraries(${target} PRIVATE ${ARGN})
    lumora_use_headers(${target} ${ARGN})
endfunction()

# lumora_header_group(name member...): a target that stands for several of
# ours and links them (the interface lumora_m48_platform, the plug-in's
# library lumora_m48): naming it lets a target see the headers of every
# member, and not those of the members' own dependencies. The members are
# defined before the group.
function(lumora_header_group name)
    set(roots "")
    foreach(member IN LISTS ARGN)
        if(NOT TARGET ${member})
            message(FATAL_ERROR "lumora_header_group(${name}): ${member} is not defined yet")
        endif()
        get_property(member_roots TARGET ${member} PROPERTY LUMORA_INCLUDE_ROOT)
        list(APPEND roots ${member_roots})
    endforeach()
    set_property(TARGET ${name} PROPERTY LUMORA_INCLUDE_ROOT ${roots})
endfunction()

# Every shared library is linked with all its symbols defined: a call into a
# library that is not declared as a dependency fails the link.
function(lumora_no_undefined target)
    # clang links the sanitizer runtimes into executables only, so a
    # sanitized shared library has undefined runtime symbols by design.
    if(LUMORA_FUZZ)
        return()
    endif()
    target_link_options(${target} PRIVATE -Wl,-z,defs)
endfunction()

# Own include root, dependencies, warnings, and a place in the layers that
# configuring checks against docs/ARCHITECTURE.md (cmake/LumoraLayers.cmake).
# DEPS are the targets of ours whose headers the target compiles, directly
# or through another's header: those and no others it sees.
function(lumora_layered_target target)
    cmake_parse_arguments(ARG "" "" "DEPS;LINK" ${ARGN})
    lumora_include_root(${target} PRIVATE)
    # Linking is transitive (an object library's dependencies reach the
    # library it ends in; third-party usage requirements reach whoever
    # compiles our headers that include theirs), headers are not.
    target_link_libraries(${target} PUBLIC ${ARG_LINK} ${ARG_DEPS})
    lumora_use_headers(${target} ${ARG_LINK} ${ARG_DEPS})
    lumora_warnings(${target})
    set_property(GLOBAL APPEND PROPERTY LUMORA_LAYER_TARGETS ${target})
    set_property(GLOBAL PROPERTY LUMORA_LAYER_DEPS_${target} ${ARG_DEPS})
endfunction()

# lumora_library(name SOURCES ... DEPS ...): a shared library of the project.
# Shared so that process-wide state (windows, atoms, the clock) exists once
# even when the host loads the plug-in at run time.
function(lumora_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_library(${name} SHARED ${ARG_SOURCES})
    lumora_layered_target(${name} DEPS ${ARG_DEPS})
    lumora_no_undefined(${name})
endfunction()

# lumora_plugin_part(name SOURCES ... DEPS ...): one subsystem of the plug-in,
# lumora_m48_<name>, compiled on its own with its own include root and
# linked into the one plug-in library. DEPS are the lower subsystems it may
# use (lumora_m48_core, ...); every part may use the platform.
function(lumora_plugin_part name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    set(target lumora_m48_${name})
    add_library(${target} OBJECT ${ARG_SOURCES})
    lumora_layered_target(${target} DEPS ${ARG_DEPS} LINK lumora_m48_platform)
endfunction()

# lumora_test(name SOURCES ... DEPS ...): a GoogleTest executable run by CTest.
function(lumora_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    # Tests see their own tree (tests/support and the like) and the headers
    # of what they link directly.
    lumora_link(${name} ${ARG_DEPS} GTest::gtest GTest::gtest_main)
    lumora_include_root(${name} PRIVATE tests)
    lumora_warnings(${name})
    gtest_discover_tests(${name} TEST_PREFIX "${name}." DISCOVERY_TIMEOUT 30
                         PROPERTIES ENVIRONMENT "LUMORA_TEST=1")
endfunction()
