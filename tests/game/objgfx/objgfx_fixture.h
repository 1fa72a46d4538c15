// Fixtures of the graphics tests: a temporary tree as the current folder with every state fresh,
// and pictures read as digits of a small palette.
#pragma once

#include "objgfx/state.h"
#include "platform/ui/model.h"
#include "support/fresh_state.h"
#include "support/temp_tree.h"
#include "support/ui_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace objgfx::test {

using testenv::boxes_of;
using testenv::expect_boxes;
using testenv::take_boxes;

// A tree folder (empty, or a copy of the sample tree) that is the current folder while the
// object lives.
class TreeCwd : public testenv::TempTree {
public:
    explicit TreeCwd(bool sample = false)
        : TempTree(sample ? testenv::TreeStart::SAMPLE : testenv::TreeStart::EMPTY,
                   testenv::reset_every_state)
    {
    }
};

// A picture's pixels as one hexadecimal digit per pixel, rows joined by "|": the digit is the
// index of the pixel's colour among `colours` ("." transparent, "?" none of them).
inline std::string index_map(const ui::Picture& picture, const std::vector<ui::Colour>& colours)
{
    std::string out;
    for (int y = 0; y < picture.height(); ++y) {
        if (y > 0) {
            out += '|';
        }
        for (int x = 0; x < picture.width(); ++x) {
            const ui::Colour c = picture.pixel(x, y);
            if (ui::alpha(c) == 0) {
                out += '.';
                continue;
            }
            char digit = '?';
            for (std::size_t i = 0; i < colours.size(); ++i) {
                if ((colours[i] & 0xFFFFFFu) == (c & 0xFFFFFFu)) {
                    digit = "0123456789ABCDEF"[i];
                    break;
                }
            }
            out += digit;
        }
    }
    return out;
}

// 16 distinct test colours: index i is rgb(16 i, 255 - 16 i, 8 i).
inline std::array<ui::Colour, 16> test_colours()
{
    std::array<ui::Colour, 16> colours{};
    for (int i = 0; i < 16; ++i) {
        colours[i] = ui::rgb(16 * i, 255 - 16 * i, 8 * i);
    }
    return colours;
}

inline std::vector<ui::Colour> as_vector(const std::array<ui::Colour, 16>& colours)
{
    return {colours.begin(), colours.end()};
}

} // namespace objgfx::test
