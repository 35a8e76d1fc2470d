# The build keeps a module's internals to itself: every header in src/platform/<module>/internal/
# opens with a guard that fails the compile unless QUILLON_MODULE_<MODULE>_INTERNAL is defined, and
# only that module's target and its tests define it (see quillon_module and quillon_tests). This
# check finds internal headers without the guard, and files that define the macro themselves.
#
# Runs when the project is configured, and as a test: cmake -DQUILLON_ROOT=<repo> -P <this file>.

function(quillon_check_internal_headers root)
    set(problems "")
    file(GLOB module_dirs LIST_DIRECTORIES true ${root}/src/platform/*)
    foreach(dir ${module_dirs})
        if(NOT IS_DIRECTORY ${dir}/internal)
            continue()
        endif()
        get_filename_component(module ${dir} NAME)
        string(TOUPPER ${module} upper)
        set(macro QUILLON_MODULE_${upper}_INTERNAL)
        file(GLOB_RECURSE headers ${dir}/internal/*.h ${dir}/internal/*.hpp)
        foreach(header ${headers})
            file(RELATIVE_PATH shown ${root}/src/platform ${header})
            file(STRINGS ${header} guard REGEX "^#ifndef ${macro}$")
            if(NOT guard)
                string(APPEND problems "\n  src/platform/${shown}: an internal header must start, after #pragma once, with\n"
                       "    #ifndef ${macro}\n"
                       "    #error \"${shown} is private to the ${module} module; use its public headers\"\n"
                       "    #endif")
            endif()
        endforeach()
    endforeach()

    file(GLOB_RECURSE sources ${root}/src/*.h ${root}/src/*.cpp ${root}/tests/*.h ${root}/tests/*.cpp
         ${root}/bench/*.h ${root}/bench/*.cpp)
    foreach(source ${sources})
        file(STRINGS ${source} grants REGEX "^[ \t]*#[ \t]*define[ \t]+QUILLON_MODULE_[A-Z0-9_]+_INTERNAL")
        if(grants)
            file(RELATIVE_PATH shown ${root} ${source})
            string(APPEND problems "\n  ${shown}: defines a module's internal macro itself; a module's internals "
                   "are granted in CMake (quillon_module INTERNALS_OF, quillon_tests) only")
        endif()
    endforeach()

    if(problems)
        message(FATAL_ERROR "Module boundaries:${problems}")
    endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
    quillon_check_internal_headers(${QUILLON_ROOT})
endif()
