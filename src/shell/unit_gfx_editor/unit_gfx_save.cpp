// The Unit GFX Editor's Save: the selected part's tiles and configuration line written, the
// edited tables made the program's, the unit's sprite pictures rebuilt.
#include "buildtree/state.h"
#include "objgfx/sprite_config.h"
#include "objgfx/sprites.h"
#include "platform/audio/sounds.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/model.h"
#include "shell/app/settings.h"
#include "shell/app/state.h"
#include "shell/unit_gfx_editor/unit_gfx_editor.h"

#include <string>

namespace shell {

namespace {

constexpr int COLUMN_TILES = 10;

} // namespace

void save_unit_gfx_part(UnitGfxEditor& editor)
{
    ui::Model& m = ui::model();
    const int row = m.state(LIST_UNIT_GFX_PARTS);
    if (row < 0 || !editor.sprite) {
        audio::play_sound(audio::REFUSAL_SOUND);
        return;
    }
    State& s = state();
    // Written when it differs from what the settings file holds since the last write.
    if (s.save_all_tiles != editor.save_all_at_opening &&
        write_setting(SETTING_SAVE_ALL_TILES, std::to_string(s.save_all_tiles)) == 1)
        editor.save_all_at_opening = s.save_all_tiles;

    objgfx::SpritePartEdit edit;
    edit.sprite = *editor.sprite;
    edit.part = editor.part;
    edit.pixels = editor.pixels;
    const int size = m.state(COMBO_UNIT_GFX_SIZE);
    edit.size_code = size >= 0 && size < int(objgfx::SPRITE_SIZE_CODES.size())
                         ? objgfx::SPRITE_SIZE_CODES[std::size_t(size)]
                         : m.item_text(LIST_UNIT_GFX_PARTS, row, 7);
    edit.x_offset = std::int16_t(editor.x_offset);
    edit.y_offset = std::int16_t(editor.y_offset);
    const bool xy = m.state(OPTION_UNIT_GFX_MIRROR_XY) == 1;
    edit.h_mirror = xy || m.state(OPTION_UNIT_GFX_MIRROR_X) == 1;
    edit.v_mirror = xy || m.state(OPTION_UNIT_GFX_MIRROR_Y) == 1;
    edit.listed_tiles = unit_gfx_list_number(row, COLUMN_TILES);
    edit.save_all_tiles = s.save_all_tiles != 0;

    const objgfx::SpriteSaveOutcome outcome = objgfx::save_sprite_part(edit);
    if (outcome.result != objgfx::SpriteSaveResult::SAVED) {
        audio::play_sound(audio::REFUSAL_SOUND);
        ui::message_box("Error | Ошибка", "Problem with save file. | Проблема с сохранением "
                                          "файла.\n\n" +
                                              outcome.failed_path);
        return;
    }
    editor.backup = editor.pixels;
    const buildtree::UnitRecord& unit = buildtree::state().units[std::size_t(editor.unit)];
    layout_unit_gfx_frames(editor);
    // The refilled list is selected again without reloading the part.
    if (row < m.item_count(LIST_UNIT_GFX_PARTS))
        m.set_state(LIST_UNIT_GFX_PARTS, row);
    objgfx::build_unit_sprite_images(editor.unit, unit.sprite_number, unit.sprite_type);
}

} // namespace shell
