// The picture importer's contract with the pages that ask for it (provided through the registry).
#pragma once

#include "platform/ui/basics.h"
#include "shell/app/page_interfaces.h"

#include <cstdint>

namespace shell {

// What the picture importer's run gives back: the result bits beside the error code in the low
// byte, and the mentat face it made left in picture 1598.
constexpr std::uint32_t IMPORT_READY = 0x10000;
constexpr std::uint32_t IMPORT_PALETTE_TAKEN = 0x100;
constexpr std::uint32_t IMPORT_ERROR = 1;
constexpr int PICTURE_IMPORTED_MENTAT = 1598;

namespace iface {

// The picture importer (IMPORT_* above) in `mode` for the screen layer `layer_code` or the
// mentat `mentat`.
class GfxImporter : public Interface {
public:
    virtual std::uint32_t run(int mode, ui::Colour background, int layer_code, int mentat) = 0;
};

} // namespace iface

} // namespace shell
