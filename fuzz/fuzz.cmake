# libFuzzer targets: a clang build of the fuzz targets and the libraries they link, nothing else.
# Each fuzz_*.cpp is one target; it links the game library (every file format lives below the
# shell).
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "The fuzz targets need clang (CC=clang CXX=clang++)")
endif()
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)
set(ZOQ_TESTS OFF)
set(ZOQ_BENCH OFF)
set(ZOQ_WITH_WX OFF)
include(cmake/libraries.cmake)
# Libraries are built only as far as a target links them.
foreach(lib zoq_platform zoq_drivers zoq_buildtree zoq_game zoq_shell)
    set_target_properties(${lib} PROPERTIES EXCLUDE_FROM_ALL TRUE)
endforeach()

file(GLOB fuzz_srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/fuzz/fuzz_*.cpp)
foreach(src ${fuzz_srcs})
    get_filename_component(name ${src} NAME_WE)
    add_executable(${name} ${src})
    target_link_libraries(${name} PRIVATE zoq_game)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/fuzz)
    target_compile_definitions(${name} PRIVATE ZOQ_SAMPLE_TREE="${PROJECT_SOURCE_DIR}/sample-tree")
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endforeach()
