// The screen export's contract with the pages that ask for it (provided through the registry).
#pragma once

#include "shell/app/page_interfaces.h"

namespace shell {

namespace iface {

// The Export of a screen layer.
class ScreenExport : public Interface {
public:
    virtual void export_screen(int code) = 0;
};

} // namespace iface

} // namespace shell
