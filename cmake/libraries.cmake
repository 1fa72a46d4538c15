# The program's libraries. Dependencies point one way:
# platform <- drivers <- buildtree <- game <- shell.

pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(VORBIS REQUIRED IMPORTED_TARGET vorbisfile vorbis ogg)
pkg_check_modules(ARCHIVE REQUIRED IMPORTED_TARGET libarchive)
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile samplerate)
find_package(Freetype REQUIRED)
find_package(PNG REQUIRED)
find_package(ZLIB REQUIRED)
find_package(CURL REQUIRED)

zoq_library(zoq_platform FOLDERS src/platform
    LINK Threads::Threads ${CMAKE_DL_LIBS} Freetype::Freetype PNG::PNG ZLIB::ZLIB
         PkgConfig::SDL2 PkgConfig::VORBIS)
include(cmake/resources.cmake)
zoq_embed_resources(zoq_platform ${PROJECT_SOURCE_DIR}/resources)
zoq_library(zoq_drivers FOLDERS src/drivers LINK zoq_platform)
zoq_library(zoq_buildtree FOLDERS src/buildtree LINK zoq_drivers)
zoq_library(zoq_game FOLDERS src/objgfx src/maps src/screens src/sound src/layers
    LINK zoq_buildtree PkgConfig::ARCHIVE CURL::libcurl PkgConfig::SNDFILE)
zoq_library(zoq_shell FOLDERS src/shell LINK zoq_game)

if(ZOQ_WITH_WX)
    find_package(wxWidgets REQUIRED COMPONENTS core base)
    include(${wxWidgets_USE_FILE})
    file(GLOB wx_srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/platform/ui/wx_*.cpp)
    if(NOT wx_srcs)
        set(wx_srcs ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
    endif()
    add_library(zoq_ui_wx STATIC ${wx_srcs})
    target_include_directories(zoq_ui_wx PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_compile_options(zoq_ui_wx PRIVATE ${ZOQ_WARNINGS})
    if(ZOQ_PCH)
        target_precompile_headers(zoq_ui_wx PRIVATE <wx/wx.h>)
    endif()
    target_link_libraries(zoq_ui_wx PUBLIC zoq_platform ${wxWidgets_LIBRARIES})
    pkg_check_modules(GTK3 IMPORTED_TARGET gtk+-3.0 x11)
    if(GTK3_FOUND)
        target_link_libraries(zoq_ui_wx PUBLIC PkgConfig::GTK3)
    endif()

    add_executable(zoq src/main.cpp)
    target_compile_options(zoq PRIVATE ${ZOQ_WARNINGS})
    target_link_libraries(zoq PRIVATE zoq_shell zoq_ui_wx)
endif()
