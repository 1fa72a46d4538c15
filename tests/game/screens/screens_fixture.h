// Fixtures of the screen tests: a temporary tree as the current folder with every state fresh,
// the screen pictures the layers are drawn on, and pictures read as digits.
#pragma once

#include "buildtree/state.h"
#include "game/objgfx/objgfx_fixture.h"
#include "objgfx/state.h"
#include "platform/ui/model.h"
#include "screens/screen_render.h"
#include "screens/state.h"
#include "support/fresh_state.h"
#include "support/problem_lines.h"
#include "support/temp_tree.h"
#include "support/ui_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace screens::test {

using testenv::expect_boxes;
using testenv::take_boxes;

class TreeCwd : public testenv::TempTree {
public:
    explicit TreeCwd(bool sample = false)
        : TempTree(sample ? testenv::TreeStart::SAMPLE : testenv::TreeStart::EMPTY,
                   testenv::reset_every_state)
    {
    }
};

// A screen-sized picture as a fresh canvas holds it: white.
inline ui::Picture screen_picture()
{
    return ui::Picture(CANVAS_WIDTH, CANVAS_HEIGHT, 24, ui::rgba(255, 255, 255, 255));
}

// Layer `code`'s element pictures rebuilt and the layer drawn on `canvas`; the problems.
inline buildtree::Problems draw_layer(int code, bool keep, bool border, ui::Picture& canvas)
{
    buildtree::Problems problems = render_layer_elements(code);
    draw_screen_layer(code, keep, border, canvas);
    return problems;
}

using objgfx::test::index_map;

// Bytes from a list of values (for hand-made fixtures).
inline std::string bytes(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values) {
        out += char(v);
    }
    return out;
}

} // namespace screens::test
