// The Options page's contract with the pages that ask for it (provided through the registry).
#pragma once

#include "shell/app/page_interfaces.h"

namespace shell {

namespace iface {

// The GEMS test ROM (Options page): the test kit's combiner and assembler, then the emulator.
class GemsTestRom : public Interface {
public:
    virtual void build_and_run() = 0;
};

// The build options' starting mission (Options page): the test ROM starts at the mission of the
// maps list's row (-1 none).
class StartingMission : public Interface {
public:
    virtual void set(int row) = 0;
};

} // namespace iface

} // namespace shell
