// The loaded map against what its files hold.
#include "shell/map_editor/map_edits.h"

#include "shell/map_editor/map_save_page.h"

namespace shell {

SavedMap map_as_held()
{
    const maps::State& ms = maps::state();
    SavedMap held;
    held.cells = ms.map_cells;
    for (std::size_t h = 0; h < held.houses.size(); ++h) {
        const maps::MissionHouse& house = ms.mission_houses[h];
        held.houses[h] = {house.enabled, house.human, house.alliance};
    }
    held.form = mission_form_from_controls();
    return held;
}

void mark_map_loaded(MapPageState& page)
{
    page.saved.reset();
    // A load that renumbered structures holds what the mission file does not: the map keeps it
    // (map_changed) until a Save writes the mission, so that a Save of the map alone still knows
    // what the files hold.
    if (maps::state().map_size != 0)
        page.saved = map_as_held();
}

void mark_map_saved(MapPageState& page, maps::MapSaveMode mode)
{
    SavedMap held = map_as_held();
    if (mode != maps::MapSaveMode::ALL && page.saved &&
        page.saved->cells.size() == held.cells.size()) {
        // One file written: the other still holds what it held, the cells' terrain being the
        // map file's part of them and the rest the mission file's.
        const SavedMap& before = *page.saved;
        const bool map_written = mode == maps::MapSaveMode::MAP_ONLY;
        SavedMap mixed = map_written ? before : held;
        for (std::size_t row = 0; row < mixed.cells.size(); ++row) {
            const auto& terrain = map_written ? held.cells[row] : before.cells[row];
            for (std::size_t col = 0; col < mixed.cells[row].size() && col < terrain.size();
                 ++col) {
                mixed.cells[row][col].terrain = terrain[col].terrain;
                // The spawn points' file is written in every mode.
                mixed.cells[row][col].spawn_point = held.cells[row][col].spawn_point;
            }
        }
        held = std::move(mixed);
    } else if (mode != maps::MapSaveMode::ALL) {
        return;
    }
    page.saved = std::move(held);
}

bool map_has_unsaved_edits(const MapPageState& page)
{
    if (maps::state().map_size == 0)
        return false;
    return page.upgrades_changed != 0 || maps::state().map_changed != 0 || !page.saved ||
           !(*page.saved == map_as_held());
}

} // namespace shell
