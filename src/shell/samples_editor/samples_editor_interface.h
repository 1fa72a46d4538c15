// The samples editor's contract with the pages that ask for it (provided through the registry).
#pragma once

#include "shell/app/page_interfaces.h"

namespace shell {

namespace iface {

class SamplesEditor : public ToolWindow {};

} // namespace iface

} // namespace shell
