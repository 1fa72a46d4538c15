// What the program carries with it: a file found by its path, and a picture a page lists.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace shell {

// Finds a file of the data carried in the program (a missing one gives an empty span).
using CarriedData = std::span<const std::uint8_t> (*)(std::string_view path);

// A picture the program carries ("pictures/<number>.png" or ".bmp"), with the size of the plain
// stand-in made when its file is missing.
struct CarriedPicture {
    int number;
    int width;
    int height;
};

} // namespace shell
