// The Regions tab's contract with the pages that ask for it (provided through the registry).
#pragma once

#include "shell/app/page_interfaces.h"

namespace shell {

namespace iface {

// The Regions page: the region part's blocks first..last listed after an import.
class RegionsPage : public Interface {
public:
    virtual void list_region_blocks(int first, int last) = 0;
};

} // namespace iface

} // namespace shell
