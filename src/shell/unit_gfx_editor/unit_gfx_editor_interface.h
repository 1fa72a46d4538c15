// The Unit GFX Editor's contract with the pages that ask for it (provided through the registry).
#pragma once

#include "shell/app/page_interfaces.h"

namespace shell {

namespace iface {

// The Unit GFX Editor on a unit record in a game palette row.
class UnitGfxEditor : public Interface {
public:
    virtual void run(int unit, int row) = 0;
};

} // namespace iface

} // namespace shell
