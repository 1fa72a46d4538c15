// Fixtures of the screen tests: a temporary tree as the current folder with fresh screen,
// graphics and build-tree state, the screens page's canvases, and pictures read as digits.
#pragma once

#include "buildtree/state.h"
#include "game/objgfx/objgfx_fixture.h"
#include "objgfx/state.h"
#include "platform/ui/model.h"
#include "screens/screen_controls.h"
#include "screens/state.h"
#include "support/problem_lines.h"
#include "support/temp_tree.h"
#include "support/ui_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace screens::test {

using testenv::expect_boxes;
using testenv::take_boxes;

inline void reset_all()
{
    screens::reset_state();
    objgfx::reset_state();
    buildtree::reset_state();
}

class TreeCwd : public testenv::TempTree {
public:
    explicit TreeCwd(bool sample = false)
        : TempTree(sample ? testenv::TreeStart::SAMPLE : testenv::TreeStart::EMPTY, reset_all)
    {
    }
};

// The canvases and the check box of the screens page that the drawing uses.
inline void make_screen_canvases()
{
    ui::Model& m = ui::model();
    m.open_window(1, 0, 0, 1100, 600, "main");
    m.create_control(SCREEN_CANVAS, ui::ControlKind::CANVAS, 0, 0, CANVAS_WIDTH, CANVAS_HEIGHT);
    m.create_control(1609, ui::ControlKind::CANVAS, 0, 230, CANVAS_WIDTH, CANVAS_HEIGHT);
    m.create_control(1786, ui::ControlKind::OPTION, 520, 0, 40, 20, "tiles");
    m.set_state(1786, 1);
    m.create_control(BORDER_CHECK, ui::ControlKind::CHECK_BOX, 520, 30, 40, 20, "B");
    m.set_state(BORDER_CHECK, 1);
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
