# Compiler settings shared by every target, and the helper that makes a library from a source folder.

# Our own code (src, tests, bench, fuzz targets) builds without warnings in every flavour; the
# third-party libraries never see these options.
set(ZOQ_WARNINGS -Wall -Wextra -Wno-unused-parameter)
# g++ 12 at -O3 warns -Wrestrict inside libstdc++'s own inlined `"literal" + std::string&&`
# (char_traits.h): a false positive of that compiler's restrict check on code it inlined, not on
# ours.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    list(APPEND ZOQ_WARNINGS -Wno-restrict)
endif()
if(ZOQ_WERROR)
    list(APPEND ZOQ_WARNINGS -Werror)
endif()
if(ZOQ_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# lld links the large sanitizer test programs several times faster than the default linker.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld ZOQ_HAS_LLD)
if(ZOQ_HAS_LLD)
    add_link_options(-fuse-ld=lld)
endif()

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

# zoq_sources(<out-var> <folder>...): every .cpp of the folders (recursively), without the
# on-screen presenter files (wx_*), which live in a library of their own.
function(zoq_sources out)
    set(all "")
    foreach(dir ${ARGN})
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
        list(APPEND all ${found})
    endforeach()
    list(FILTER all EXCLUDE REGEX "/wx_[^/]*\\.cpp$")
    set(${out} ${all} PARENT_SCOPE)
endfunction()

# zoq_library(<name> FOLDERS <folder>... [LINK <lib>...])
function(zoq_library name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;LINK" ${ARGN})
    zoq_sources(srcs ${ARG_FOLDERS})
    if(NOT srcs)
        set(srcs ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
    endif()
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_compile_options(${name} PRIVATE ${ZOQ_WARNINGS})
    target_link_libraries(${name} PUBLIC ${ARG_LINK})
endfunction()
