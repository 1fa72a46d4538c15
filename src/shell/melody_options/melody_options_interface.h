// The melody options's contract with the pages that ask for it (provided through the registry).
#pragma once

#include "shell/app/page_interfaces.h"

#include <string>

namespace shell {

namespace iface {

// The melody options of one GEMS project: mode 0 the item browser's song (empty path), 1 a
// project of the music collection, 2 the test project.
class MelodyOptions : public Interface {
public:
    virtual void run(int mode, const std::string& project) = 0;
};

} // namespace iface

} // namespace shell
