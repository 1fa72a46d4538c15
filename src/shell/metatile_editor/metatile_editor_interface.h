// The Metatile Editor page's contract with the pages that ask for it (provided through the
// registry).
#pragma once

#include "shell/app/page_interfaces.h"

#include <vector>

namespace shell {

// One frame of an animation preview: the metatile shown and for how long.
struct AnimFrame {
    int metatile = 0;
    int time = 0;
};

namespace iface {

// The Metatile Editor page: its animation preview (started with the frames collected, in place of
// one that still plays);
// the mosaic editor's save of `metatile` taken in (the metatile chosen in its list, its Save's
// tiles and, when the surface changed, its block types marked); whether its tiles were changed
// since its last Save.
class MetatileEditor : public Interface {
public:
    virtual void start_anim_preview(const std::vector<AnimFrame>& frames) = 0;
    virtual void take_mosaic_metatile(int metatile, bool block_type_changed) = 0;
    virtual bool tiles_changed() = 0;
};

} // namespace iface

} // namespace shell
