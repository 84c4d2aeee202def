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

# lumora_warnings(target): warnings are errors in our own code.
function(lumora_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                             -Wold-style-cast -Wcast-align -Wunused -Woverloaded-virtual
                                             -Wformat=2 -Werror)
endfunction()

# lumora_include_root(target visibility [folder]): the target's headers are
# found, under the same names as in the source tree ("platform/win/Window.h"),
# through an include root of the target's own in the build tree that holds a
# link to the target's folder only (the current source folder unless named).
# A target sees its own root and, through their usage requirements, the
# roots of the targets it declares it depends on; a header of any other
# target is not found, so an include that crosses the layers the wrong way
# fails the build.
function(lumora_include_root target visibility)
    if(ARGC GREATER 2)
        set(folder ${ARGV2})
    else()
        file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    set(link ${root}/${folder})
    get_filename_component(parent ${link} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(IS_SYMLINK ${link})
        file(REMOVE ${link})
    endif()
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${link} SYMBOLIC)
    target_include_directories(${target} ${visibility} ${root})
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
function(lumora_layered_target target)
    cmake_parse_arguments(ARG "" "" "DEPS;LINK" ${ARGN})
    lumora_include_root(${target} PUBLIC)
    target_link_libraries(${target} PUBLIC ${ARG_LINK} ${ARG_DEPS})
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
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
    # Tests see their own tree (tests/support and the like) and the roots
    # of what they link.
    lumora_include_root(${name} PRIVATE tests)
    lumora_warnings(${name})
    gtest_discover_tests(${name} TEST_PREFIX "${name}." DISCOVERY_TIMEOUT 30
                         PROPERTIES ENVIRONMENT "LUMORA_TEST=1")
endfunction()
