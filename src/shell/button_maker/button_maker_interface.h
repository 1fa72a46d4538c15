// The button maker's contract with the pages that ask for it (provided through the registry).
#pragma once

#include "shell/app/page_interfaces.h"

namespace shell {

namespace iface {

// The button maker of the Screens page.
class ButtonMaker : public ToolWindow {};

} // namespace iface

} // namespace shell
