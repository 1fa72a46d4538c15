// The Units page's contract with the pages that ask for it (provided through the registry).
#pragma once

#include "shell/app/page_interfaces.h"

namespace shell {

namespace iface {

// The Units page: the pictures of the record it remembers shown again (none remembered:
// nothing); the game's shoot sounds listed anew.
class UnitsPage : public Interface {
public:
    virtual void show_remembered_pictures() = 0;
    virtual void fill_game_shoot_sounds() = 0;
};

} // namespace iface

} // namespace shell
