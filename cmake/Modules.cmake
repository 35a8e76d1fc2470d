# One library per engine module and one for the game, each globbing its own folder, so a
# module builds and tests on its own. They are shared libraries because types register
# themselves from static initialisers (behaviours, configuration assets, extenders): a static
# archive would drop the object files nothing calls into, and their registrations with them.

# A module's internal/ headers compile only where QUILLON_MODULE_<MODULE>_INTERNAL is defined
# (cmake/CheckInternalHeaders.cmake keeps every such header guarded). The module's own target
# defines it privately, so it never reaches the module's users.
include(${CMAKE_CURRENT_LIST_DIR}/CheckInternalHeaders.cmake)
quillon_check_internal_headers(${PROJECT_SOURCE_DIR})

function(quillon_internal_macro out module)
    string(TOUPPER ${module} upper)
    set(${out} QUILLON_MODULE_${upper}_INTERNAL PARENT_SCOPE)
endfunction()

# Lets `target` include the internal headers of each named module (physics, scene, ...).
function(quillon_grant_internals target)
    foreach(module ${ARGN})
        quillon_internal_macro(macro ${module})
        target_compile_definitions(${target} PRIVATE ${macro})
    endforeach()
endfunction()

# quillon_module(<name> DIR <dir> [DEPS <targets>...] [INTERNALS_OF <modules>...])
# The module's own internals are always visible to it; INTERNALS_OF names other modules whose
# internals it shares (keep this rare and say why where it is used).
function(quillon_module name)
    cmake_parse_arguments(ARG "" "DIR" "DEPS;INTERNALS_OF" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
    if(sources)
        add_library(${name} SHARED ${sources})
        # Nothing interposes our symbols: calls inside a library may bind and inline directly, and
        # calls between libraries skip the PLT stub.
        target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-fno-semantic-interposition> -fno-plt)
        target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${name} PUBLIC ${ARG_DEPS})
        get_filename_component(module ${ARG_DIR} NAME)
        quillon_grant_internals(${name} ${module} ${ARG_INTERNALS_OF})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    endif()
endfunction()

# quillon_tests(<name> DIR <dir> [DEPS <targets>...] [INTERNALS_OF <modules>...]): one test program
# per folder of tests/. A module's tests may include its internal headers (INTERNALS_OF <module>).
function(quillon_tests name)
    cmake_parse_arguments(ARG "" "DIR" "DEPS;INTERNALS_OF" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_definitions(${name} PRIVATE QUILLON_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    quillon_grant_internals(${name} ${ARG_INTERNALS_OF})
    # Test fixtures live in anonymous namespaces; batched together that is only noise.
    target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
    # A folder whose tests drive a third-party library that keeps memory to the end (the GL
    # driver) holds LeakSanitizer suppressions for that library's own allocations in lsan.supp.
    # The test's own ENVIRONMENT holds one variable only (gtest_discover_tests splits a list), so
    # the suppressions come through `cmake -E env` in front of every run of the program.
    if(EXISTS ${ARG_DIR}/lsan.supp)
        set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR
            "${CMAKE_COMMAND};-E;env;LSAN_OPTIONS=suppressions=${ARG_DIR}/lsan.supp")
    endif()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
endfunction()
