# libFuzzer targets, built beside the tests in the sanitizer flavour: one clang build of the
# libraries serves both. The libraries the targets link carry libFuzzer's coverage hooks
# (fuzzer-no-link); the test programs link them without libFuzzer, whose hooks then do nothing.
# Each fuzz_*.cpp is one target; it links the game library (every file format lives below the
# shell). The targets land in <build>/fuzz; `fuzz_targets` builds them all. Every target runs its
# inputs through input_watch.cpp, which bounds an input by the CPU time it takes.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "The fuzz targets need clang (CC=clang CXX=clang++)")
endif()
if(NOT ZOQ_SANITIZE)
    message(FATAL_ERROR "The fuzz targets need the sanitizers (ZOQ_SANITIZE=ON)")
endif()

foreach(lib zoq_platform zoq_drivers zoq_buildtree zoq_game)
    target_compile_options(${lib} PRIVATE -fsanitize=fuzzer-no-link)
endforeach()

add_library(zoq_fuzz_input_watch OBJECT ${PROJECT_SOURCE_DIR}/fuzz/input_watch.cpp)
target_compile_options(zoq_fuzz_input_watch PRIVATE ${ZOQ_WARNINGS})

add_custom_target(fuzz_targets)
file(GLOB fuzz_srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/fuzz/fuzz_*.cpp)
foreach(src ${fuzz_srcs})
    get_filename_component(name ${src} NAME_WE)
    add_executable(${name} ${src})
    target_link_libraries(${name} PRIVATE zoq_game zoq_fuzz_input_watch)
    target_compile_options(${name} PRIVATE ${ZOQ_WARNINGS})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/fuzz)
    target_compile_definitions(${name} PRIVATE ZOQ_SAMPLE_TREE="${PROJECT_SOURCE_DIR}/sample-tree")
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer-no-link)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer -Wl,--wrap=LLVMFuzzerTestOneInput)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
    add_dependencies(fuzz_targets ${name})
endforeach()
