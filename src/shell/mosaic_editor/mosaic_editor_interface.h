// The mosaic editor's contract with the pages that ask for it (provided through the registry).
#pragma once

#include "shell/app/page_interfaces.h"

namespace shell {

namespace iface {

// The mosaic editor of one metatile, opened by a double click in the metatile list.
class MosaicEditor : public Interface {
public:
    virtual void run(int metatile) = 0;
};

} // namespace iface

} // namespace shell
