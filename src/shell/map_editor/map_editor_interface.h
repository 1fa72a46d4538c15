// The Map Editor page's contract with the pages that ask for it (provided through the registry).
#pragma once

#include "shell/app/page_interfaces.h"

#include <string>

namespace shell {

namespace iface {

// The Map Editor page: the map and mission lists read again for the new map size, and the tile
// set with its metatiles, their pictures and the radar colours read again from the tree; its
// object strip, and with a map loaded its view and minimap, drawn again from the tables. (Its
// loaded map is the core's iface::LoadedMap.)
class MapEditor : public Interface {
public:
    virtual void reload_map_lists() = 0;
    virtual void reload_tileset() = 0;
    virtual void redraw_strip() = 0;
    virtual void redraw_map() = 0;
};

// The desktop's opener, handed a folder of the tree.
class DesktopOpener : public Interface {
public:
    virtual void open_folder(const std::string& folder) = 0;
};

} // namespace iface

} // namespace shell
