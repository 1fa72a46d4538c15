// The maps browser's menu items "Open map folder", "Open mission folder" and "Export to yaml".
#include "shell/map_editor/map_browser_menu.h"

#include "buildtree/build_options.h"
#include "maps/map_lists.h"
#include "platform/os/paths.h"
#include "platform/os/process.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/model.h"
#include "shell/app/main_window.h"
#include "shell/app/page_interfaces.h"
#include "shell/app/state.h"
#include "shell/map_editor/map_page.h"
#include "shell/map_editor/yaml_export_window.h"

#include <memory>

namespace shell {

namespace fs = std::filesystem;

std::string slot_file_folder(const fs::path& root, const std::string& file, bool mission,
                             const std::string& expanded_map_option)
{
    if (file.empty() || !maps::is_safe_slot_path(file)) {
        return {};
    }
    std::string relative = buildtree::build_switch_on(expanded_map_option) ? "x128\\" : "";
    relative += (mission ? "missions\\" : "maps\\") + file;
    const std::optional<fs::path> path = os::tree_path(root, relative);
    if (!path) {
        return {};
    }
    // The desktop gets the folder (it cannot be told to select the file), and only a real
    // folder whose real place is inside the tree.
    std::error_code ec;
    const fs::path folder = fs::absolute(*path, ec).parent_path();
    const std::optional<fs::path> real_folder =
        ec ? std::nullopt : os::real_folder_within(folder, root);
    return real_folder ? real_folder->string() : std::string();
}

void open_slot_folder(bool mission)
{
    ui::Model& m = ui::model();
    State& s = state();
    const int row = m.state(LIST_ITEMS);
    if (row < 0 || row >= m.item_count(LIST_ITEMS)) {
        return;
    }
    const std::string file = m.item_text(LIST_ITEMS, row, mission ? 1 : 0);
    const std::string folder =
        slot_file_folder(s.program_folder, file, mission, s.expanded_map_option);
    if (!folder.empty()) {
        s.registry.need<iface::DesktopOpener>().open_folder(folder);
    }
}

void export_yaml_item(MapPageState& page)
{
    page.yaml_export_path =
        ui::save_file_requester("set file path name | укажите путь файла", page.yaml_export_path,
                                "yaml file (*.yaml)|*.yaml;");
    if (!page.yaml_export_path.empty()) {
        run_yaml_ally_dialog(page, page.yaml_export_path);
    }
}

namespace {

class Opener final : public iface::DesktopOpener {
public:
    void open_folder(const std::string& folder) override { os::open_in_desktop(folder); }
};

} // namespace

void register_map_browser_menu(Registry& registry, MapPageState& page)
{
    registry.add_menu_items({ITEM_OPEN_MAP_FOLDER},
                            [](const ui::Event&) { open_slot_folder(false); });
    registry.add_menu_items({ITEM_OPEN_MISSION_FOLDER},
                            [](const ui::Event&) { open_slot_folder(true); });
    registry.add_menu_items({ITEM_EXPORT_YAML},
                            [&page](const ui::Event&) { export_yaml_item(page); });
    registry.provide<iface::DesktopOpener>(std::make_unique<Opener>());
}

} // namespace shell
