// The music database view's contract with the pages that ask for it (provided through the
// registry).
#pragma once

#include "shell/app/page_interfaces.h"

namespace shell {

namespace iface {

// The music database view's controls, made within the Sounds page's.
class MusicDatabaseView : public Interface {
public:
    virtual void create() = 0;
};

} // namespace iface

} // namespace shell
