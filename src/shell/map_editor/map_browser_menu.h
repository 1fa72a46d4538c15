// The maps browser's menu items: the folders of a slot's map and mission files opened on the
// desktop, and the YAML export of the loaded map.
#pragma once

#include "shell/app/registry.h"
#include "shell/map_editor/map_page_state.h"

#include <filesystem>
#include <string>

namespace shell {

// The folder holding a slot's map file (`mission` false) or mission file, below the tree root
// `root`: "maps\" or "missions\", with "x128\" in front while the expanded-map option is on.
// "" when the name is unsafe or the folder is not a real folder inside the tree (a link that
// leads out of it, or missing).
std::string slot_file_folder(const std::filesystem::path& root, const std::string& file,
                             bool mission, const std::string& expanded_map_option);

// "Open map folder" / "Open mission folder": the selected row's map (mission) file's folder goes
// to the desktop's opener. Nothing without a selection, with an empty cell or a refused folder.
void open_slot_folder(bool mission);

// "Export to yaml": asks for the file and opens the ally window for it.
void export_yaml_item(MapPageState& page);

// Registers items 30, 31 and 33 of the maps menu and the desktop opener of the folders.
void register_map_browser_menu(Registry& registry, MapPageState& page);

} // namespace shell
