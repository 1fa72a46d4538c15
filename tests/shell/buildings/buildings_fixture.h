// The Buildings page on a copy of the sample tree, headless: the tree and its rule files loaded as
// start-up loads them, and the browser listing the buildings.
#pragma once

#include "shell/page_fixture.h"
#include "shell/recording_page.h"

#include "buildtree/asm_line_list.h"
#include "buildtree/build_rules.h"
#include "buildtree/building_bin.h"
#include "buildtree/include_loader.h"
#include "buildtree/language_info.h"
#include "buildtree/names_files.h"
#include "buildtree/state.h"
#include "platform/ui/model.h"
#include "shell/app/page_switch.h"
#include "shell/buildings/buildings_page.h"

#include <filesystem>
#include <set>
#include <string>

namespace shelltest {

class BuildingsPage : public PageTree {
protected:
    // The tree's tables as start-up reads them, then the page (tests may change the tree first).
    static void open()
    {
        register_pages();
        buildtree::read_language_info();
        buildtree::load_unit_building_names();
        buildtree::IncludeAsmHooks hooks;
        hooks.decode_building = buildtree::decode_building_file;
        buildtree::load_include_asm(hooks);
        buildtree::load_house_info();
        buildtree::State& s = buildtree::state();
        buildtree::load_rule_files(s.build_rules, s.turret_params, s.starport_stock);
        ui::Model& m = ui::model();
        open_browser(&shell::BUILDINGS_KIND);
        for (const shell::BuildingRow& row : shell::building_rows()) {
            m.add_item(LIST_ITEMS, -1, row.name + "\n" + row.bin_path);
        }
        page_shown_as(shell::PAGE_BUILDINGS)->create_controls();
        shell::select_main_page(shell::PAGE_BUILDINGS);
    }

    static void tick(int list, int row, bool checked)
    {
        ui::model().user_check_row(list, row, checked);
        dispatch();
    }
    static void pick(int combo, int item)
    {
        ui::model().user_set_state(combo, item);
        dispatch();
    }

    // The tree's files ("/" separated) whose bytes differ from the sample tree's, and new ones.
    std::set<std::string> changed_files() const
    {
        std::set<std::string> changed;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(tree())) {
            const std::string name =
                std::filesystem::relative(entry.path(), tree()).generic_string();
            if (entry.is_regular_file() &&
                (!std::filesystem::exists(testenv::sample_tree() / name) ||
                 sample(name) != file(name))) {
                changed.insert(name);
            }
        }
        return changed;
    }
};

} // namespace shelltest
