// The Unit GFX Editor provided through the registry (page_interfaces.h): the Units page opens it
// from its sprite.
#pragma once

#include <memory>

namespace shell {

class Page;

std::unique_ptr<Page> make_unit_gfx_editor_page();

} // namespace shell
