// The Buildings page's contract with the pages that ask for it (provided through the registry).
#pragma once

#include "shell/app/page_interfaces.h"

namespace shell {

namespace iface {

// The Buildings page: the pictures of the record it remembers shown again (none remembered:
// nothing); the footprint canvas freed (its tiles were read again).
class BuildingsPage : public Interface {
public:
    virtual void show_remembered_pictures() = 0;
    virtual void free_footprint() = 0;
};

} // namespace iface

} // namespace shell
