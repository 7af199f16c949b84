# The programs share data only when they stand in one folder.
set(PROGRAM_FOLDER ${PROJECT_BINARY_DIR}/bin)

# Fills the program folder, without building the tests and benchmarks.
add_custom_target(programs ALL
    COMMAND ${CMAKE_COMMAND} -DSAMPLES=${PROJECT_SOURCE_DIR}/samples -DPROGRAM_FOLDER=${PROGRAM_FOLDER}
        -P ${CMAKE_CURRENT_LIST_DIR}/PlaceSamples.cmake
    COMMENT "The programs are in ${PROGRAM_FOLDER}"
    VERBATIM)

# workbench_library(<name> SOURCES <file>... [LINKS <target>...])
function(workbench_library name)
    cmake_parse_arguments(arg "" "" "SOURCES;LINKS" ${ARGN})
    add_library(${name} STATIC ${arg_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${arg_LINKS})
endfunction()

function(workbench_executable name folder)
    cmake_parse_arguments(arg "" "" "SOURCES;LINKS" ${ARGN})
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${folder})
endfunction()

# workbench_program(<name> SOURCES <file>... LINKS <target>...)
function(workbench_program name)
    workbench_executable(${name} ${PROGRAM_FOLDER} ${ARGN})
    add_dependencies(programs ${name})
endfunction()

# workbench_test(<name> SOURCES <file>... LINKS <target>...)
# Link `engine_test_main` for tests that need no toolkit, `window_test_main` for those that do.
include(GoogleTest)
function(workbench_test name)
    workbench_executable(${name} ${PROJECT_BINARY_DIR}/test-bin ${ARGN})
    gtest_discover_tests(${name} TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()

# workbench_bench(<name> SOURCES <file>... LINKS <target>...)
function(workbench_bench name)
    workbench_executable(${name} ${PROJECT_BINARY_DIR}/bench-bin ${ARGN})
    target_link_libraries(${name} PRIVATE bench_support)
endfunction()
