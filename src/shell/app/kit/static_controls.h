// Frames and captions of a window that no handler needs: created from one table.
#pragma once

#include "platform/ui/model.h"

#include <span>

namespace shell {

struct StaticControl {
    int control;
    ui::ControlKind kind;
    int x, y, w, h;
    const char* text;
};

// Creates each control of `controls` in the current window.
inline void create_static_controls(std::span<const StaticControl> controls)
{
    for (const StaticControl& s : controls)
        ui::model().create_control(s.control, s.kind, s.x, s.y, s.w, s.h, s.text);
}

} // namespace shell
