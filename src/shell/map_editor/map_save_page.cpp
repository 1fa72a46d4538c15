// The item browser's Save on the Map Editor page: the mission settings read from their controls,
// the map, mission, spawn-point and upgrade files written as the save mode says, the messages
// shown, the refusal sound or the jingle.
#include "shell/map_editor/map_save_page.h"

#include "buildtree/upgrade_table.h"
#include "maps/map_save.h"
#include "maps/state.h"
#include "platform/audio/sounds.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/model.h"
#include "shell/app/state.h"
#include "shell/map_editor/map_edits.h"
#include "shell/map_editor/map_page.h"
#include "shell/map_editor/map_saved_jingle.h"
#include "shell/map_editor/mission_panel.h"

#include <algorithm>

namespace shell {

maps::MissionForm mission_form_from_controls()
{
    const ui::Model& m = ui::model();
    maps::MissionForm form;
    form.lose_picture = m.text(COMBO_LOSE_PICTURE);
    form.win_picture = m.text(COMBO_WIN_PICTURE);
    form.briefing_picture = m.text(COMBO_BRIEFING_PICTURE);
    form.map_number = m.text(FIELD_MAP_NUMBER);
    form.scale_32 = m.state(OPTION_SCALE_32) == 1;
    form.timer = m.text(FIELD_TIMER);
    for (int i = 0; i < maps::WIN_CONDITION_COUNT; ++i)
        form.win_checked[static_cast<std::size_t>(i)] = m.item_checked(LIST_WIN_CONDITIONS, i);
    for (int i = 0; i < maps::LOSE_CONDITION_COUNT; ++i)
        form.lose_checked[static_cast<std::size_t>(i)] = m.item_checked(LIST_LOSE_CONDITIONS, i);
    for (std::size_t h = 0; h < form.credits.size(); ++h) {
        const int k = static_cast<int>(h);
        form.credits[h] = m.text(FIRST_CREDITS_FIELD + k);
        form.max_units[h] = m.text(FIRST_MAX_UNITS_FIELD + k);
        form.spice_limit[h] = m.text(FIRST_SPICE_LIMIT_FIELD + k);
    }
    // The lists are the mission's own, which their controls only show.
    form.lists = maps::state().mission_lists;
    return form;
}

maps::UpgradeRowEdit upgrade_row_from_controls(const MapPageState& page)
{
    const ui::Model& m = ui::model();
    maps::UpgradeRowEdit edit;
    edit.row = page.upgrade_row;
    for (std::size_t t = 0; t < edit.values.size(); ++t) {
        for (std::size_t c = 0; c < edit.values[t].size(); ++c) {
            const int spin = FIRST_UPGRADE_SPIN + static_cast<int>(t * edit.values[t].size() + c);
            edit.values[t][c] = static_cast<std::uint8_t>(std::clamp(m.state(spin), 0, 255));
        }
    }
    return edit;
}

void save_map_page(MapPageState& page)
{
    State& s = state();
    if (static_cast<maps::MapSaveMode>(s.map_save_mode) != maps::MapSaveMode::MAP_ONLY &&
        !hold_mission_numbers()) {
        audio::play_sound(audio::REFUSAL_SOUND);
        return;
    }
    const maps::UpgradeRowEdit upgrades = upgrade_row_from_controls(page);
    const maps::MapSaveResult result = maps::save_map_and_mission(
        mission_form_from_controls(), s.save_row, static_cast<maps::MapSaveMode>(s.map_save_mode),
        mission_rules(), s.expanded_map_option, page.upgrades_changed != 0 ? &upgrades : nullptr);
    if (result.refused) {
        audio::play_sound(audio::REFUSAL_SOUND);
        return;
    }
    if (result.play_jingle)
        play_map_saved_jingle();
    for (const maps::SaveMessage& message : result.messages)
        ui::message_box(message.title, message.text);
    if (result.upgrades_saved)
        page.upgrades_changed = 0;
    if (result.saved)
        mark_map_saved(page, static_cast<maps::MapSaveMode>(s.map_save_mode));
}

} // namespace shell
