// The whole program on a copy of the sample tree with the Map Editor page shown, for the map
// page's tests: the user's clicks handed to the event loop, the map grid's terrain read and
// painted.
#pragma once

#include "maps/map_grid.h"
#include "maps/state.h"
#include "platform/ui/events.h"
#include "platform/ui/model.h"
#include "shell/app/event_loop.h"
#include "shell/app/main_window.h"
#include "shell/app/startup.h"
#include "shell/map_editor/map_page.h"
#include "shell/page_of.h"
#include "shell/program_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace shelltest {

class MapTools : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        splash_off();
    }

    // Starts the program and shows the Map Editor page with the campaign maps in the browser.
    void start()
    {
        ProgramTest::start();
        click(shell::BUTTON_MAP_EDITOR);
    }

    // The page's view and tools.
    static maps::EditorView& view() { return page_of<shell::MapEditorPage>().state().view; }

    static void select(int row)
    {
        ui::model().user_select_row(shell::LIST_ITEMS, row);
        idle();
    }

    static void menu(int item)
    {
        ui::model().user_menu(item);
        idle();
    }

    // The terrain of every cell, the border ring included, row by row.
    static std::vector<std::int16_t> terrain()
    {
        std::vector<std::int16_t> ids;
        for (const auto& row : maps::state().map_cells)
            for (const maps::MapCell& cell : row)
                ids.push_back(cell.terrain);
        return ids;
    }
    static void set_terrain(const std::vector<std::int16_t>& ids)
    {
        std::size_t k = 0;
        for (auto& row : maps::state().map_cells)
            for (maps::MapCell& cell : row)
                cell.terrain = ids[k++];
    }

    // Paints an ellipse of `id` on the map proper, as a user painting without edges would.
    static void ellipse(int cx, int cy, int rx, int ry, int id)
    {
        const int last = maps::state().map_size - 1;
        for (int row = cy - ry; row <= cy + ry; ++row) {
            for (int col = cx - rx; col <= cx + rx; ++col) {
                const double dx = double(col - cx) / rx;
                const double dy = double(row - cy) / ry;
                if (dx * dx + dy * dy <= 1.0 && col >= 1 && row >= 1 && col <= last && row <= last)
                    maps::map_cell(col, row)->terrain = static_cast<std::int16_t>(id);
            }
        }
    }
};

} // namespace shelltest
