// The FM instrument editor's contract with the pages that ask for it (provided through the
// registry).
#pragma once

#include "shell/app/page_interfaces.h"

namespace shell {

namespace iface {

// The sound editors, on the tables the track list menu filled.
class FmInstrumentEditor : public ToolWindow {};

} // namespace iface

} // namespace shell
