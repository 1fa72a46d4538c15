// The element editor's contract with the pages that ask for it (provided through the registry).
#pragma once

#include "shell/app/page_interfaces.h"

#include <string>

namespace shell {

namespace iface {

// The element editor on row `row` of a layer (true when it changed the layer).
class ElementEditor : public Interface {
public:
    virtual bool run(int code, int row, const std::string& gfx, const std::string& matrix,
                     int palette) = 0;
};

} // namespace iface

} // namespace shell
