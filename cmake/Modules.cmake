# One library per engine module and one for the game, each globbing its own folder, so a
# module builds and tests on its own. They are shared libraries because types register
# themselves from static initialisers (behaviours, configuration assets, extenders): a static
# archive would drop the object files nothing calls into, and their registrations with them.

# Unity builds keep a clean build within CI's time on two cores. These files define the same
# file-local helpers as their neighbours, or (the generated entities) are large enough to compile
# on their own, in parallel.
set(QUILLON_NO_UNITY_PATTERN "Matcher\\.cpp$|/Generated/[A-Za-z]+/[A-Za-z]+Entity\\.cpp$|/Features/Stage/[A-Za-z]*System\\.cpp$|/tests/platform/di/|/tests/platform/physics/")

function(quillon_exclude_from_unity)
    foreach(source ${ARGN})
        if(source MATCHES "${QUILLON_NO_UNITY_PATTERN}")
            set_source_files_properties(${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
        endif()
    endforeach()
endfunction()

# quillon_module(<name> DIR <dir> [DEPS <targets>...])
function(quillon_module name)
    cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
    quillon_exclude_from_unity(${sources})
    if(sources)
        add_library(${name} SHARED ${sources})
        target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    endif()
endfunction()

# quillon_tests(<name> DIR <dir> [DEPS <targets>...]): one test program per folder of tests/.
function(quillon_tests name)
    cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
    quillon_exclude_from_unity(${sources})
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_definitions(${name} PRIVATE QUILLON_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    # Test fixtures live in anonymous namespaces; batched together that is only noise.
    target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
endfunction()
