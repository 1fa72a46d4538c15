// The Dialogs page's contract with the pages that ask for it (provided through the registry).
#pragma once

#include "shell/app/page_interfaces.h"

namespace shell {

namespace iface {

// The Dialogs page: passwords typed for missions and not yet saved; those dropped (the passwords
// file is read again); the shown house's texts and mission shown again.
class DialogsPage : public Interface {
public:
    virtual bool holds_typed_passwords() const = 0;
    virtual void drop_typed_passwords() = 0;
    virtual void refresh() = 0;
};

} // namespace iface

} // namespace shell
