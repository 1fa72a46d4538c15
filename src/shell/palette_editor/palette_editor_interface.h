// The Palette Editor's contract with the pages that ask for it (provided through the registry).
#pragma once

#include "shell/app/page_interfaces.h"

namespace shell {

namespace iface {

// The Palette Editor.
class PaletteEditor : public ToolWindow {};

} // namespace iface

} // namespace shell
