// The Map Editor page in the whole program, headless, on a copy of the sample tree: start-up, the
// user's clicks, selections and typing handed to the event loop, and the files of a map slot.
#pragma once

#include "buildtree/tree_file.h"
#include "maps/map_lists.h"
#include "maps/state.h"
#include "platform/ui/model.h"
#include "shell/app/event_loop.h"
#include "shell/app/main_window.h"
#include "shell/app/startup.h"
#include "shell/app/state.h"
#include "shell/map_editor/map_page.h"
#include "shell/map_editor/map_tools_fixture.h"
#include "shell/map_editor/mission_panel.h"
#include "support/test_env.h"
#include "support/ui_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace shelltest {

// The three files a map slot saves.
struct SlotFiles {
    std::string map;
    std::string mission;
    std::string spawn;

    bool operator==(const SlotFiles&) const = default;
};

class MapProgram : public MapTools {
protected:
    static void type(int control, const std::string& text)
    {
        ui::model().user_set_text(control, text);
        idle();
    }
    static void pick(int control, int state)
    {
        ui::model().user_set_state(control, state);
        idle();
    }
    static void save() { click(shell::BUTTON_SAVE); }

    // The mission view with the settings opened by "options".
    static void open_settings()
    {
        if (view().mission_view == 0)
            click(shell::CHECK_MISSION_VIEW);
        click(shell::BUTTON_MISSION_OPTIONS);
    }

    static SlotFiles slot_files(int slot)
    {
        const std::string mission = maps::slot_mission_path(slot, "0");
        return {read(maps::slot_map_path(slot, "0")), read(mission), read(mission + ".toyaml")};
    }

    // The bytes of a tree file; "" when it does not exist.
    static std::string read(const std::string& tree_path)
    {
        const std::filesystem::path path = buildtree::resolve_tree_path(tree_path);
        return std::filesystem::exists(path) ? testenv::read_bytes(path) : std::string();
    }
};

} // namespace shelltest
