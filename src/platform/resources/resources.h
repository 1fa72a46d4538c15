// Data carried inside the program: every file under resources/ is embedded at build time and
// found by its path relative to that folder, e.g. "fonts/LiberationSans-Regular.ttf".
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace resources {

// The bytes of a carried file; an empty span when there is no such file.
std::span<const std::uint8_t> find(std::string_view path);

// The paths of every carried file, sorted.
std::vector<std::string> list();

// One embedded file (the generated table's rows).
struct Entry {
    const char* path;
    const unsigned char* begin;
    const unsigned char* end;
};
// The generated table and its length.
const Entry* entries(std::size_t& count);

} // namespace resources
