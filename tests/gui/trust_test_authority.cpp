// Linked into a copy of the program for the desktop tests of its downloads: that copy trusts the
// authority named by ZOQ_TEST_AUTHORITY (the test HTTPS server's), as the shell tests make the
// program do. The program itself trusts the system's authorities only.
#include "shell/music_database/music_downloads.h"

#include <cstdlib>

namespace {

const bool trusted = [] {
    if (const char* file = std::getenv("ZOQ_TEST_AUTHORITY"))
        shell::set_music_authority_file(file);
    return true;
}();

} // namespace
