// The house-select sounds of the house selection screen: one song of the game's GEMS
// configuration per house, kept in misc\house_info.asm under house_select_sound.
#include "buildtree/asm_line_list.h"
#include "buildtree/asm_table_writer.h"
#include "buildtree/state.h"
#include "buildtree/unit_table.h"
#include "platform/ui/model.h"
#include "shell/app/page_interfaces.h"
#include "shell/app/problems_view.h"
#include "shell/app/state.h"
#include "shell/screens/screens_page.h"
#include "sound/game_sounds.h"

#include <array>
#include <optional>

namespace shell {

namespace {

using ui::ControlKind;

constexpr const char* LABEL = "house_select_sound";
constexpr const char* NO_SONG = "пусто";
constexpr const char* NO_SONG_VALUE = "$FF";
constexpr int NO_SONG_NUMBER = 255;

struct HouseSound {
    const char* caption;
    int x;
    int y;
    int value_row; // value n (1..) of LABEL's table
};

// In control order (play button 1815 + k, combo 1820 + k).
constexpr std::array<HouseSound, 5> HOUSES = {{
    {"атр", 60, 465, 2},
    {"орд", 147, 465, 3},
    {"хрк", 233, 465, 1},
    {"фрм", 105, 515, 4},
    {"срд", 192, 515, 5},
}};

// The song house k's combo chooses where it differs from the file's row.
std::optional<int> changed_house_sound(std::size_t k)
{
    const ui::Model& m = ui::model();
    const auto row = buildtree::house_info_value(LABEL, HOUSES[k].value_row);
    if (!row)
        return std::nullopt;
    const int combo = COMBO_FIRST_HOUSE_SOUND + int(k);
    const int chosen = m.state(combo);
    // A combo with no chosen item (a song number the game's list lacks, or no list at all)
    // keeps the number the file holds; so does a row whose song the user left as it was.
    const int value = m.text(combo) == NO_SONG ? NO_SONG_NUMBER : chosen;
    if (chosen < 0 || row->number() == value)
        return std::nullopt;
    return value;
}

void play_house_sound(int button)
{
    const std::string song = ui::model().text(button + 5);
    if (song == NO_SONG || song.empty())
        return;
    state().registry.need<iface::TrackPlayer>().play_project("gems\\game\\" + song);
}

} // namespace

bool house_sounds_unsaved()
{
    for (std::size_t k = 0; k < HOUSES.size(); ++k) {
        if (changed_house_sound(k))
            return true;
    }
    return false;
}

bool save_house_sounds()
{
    for (std::size_t k = 0; k < HOUSES.size(); ++k) {
        const std::optional<int> value = changed_house_sound(k);
        if (!value)
            continue;
        const auto row = buildtree::house_info_value(LABEL, HOUSES[k].value_row);
        buildtree::write_datum(buildtree::state().house_info, *row,
                               *value == NO_SONG_NUMBER ? std::string(NO_SONG_VALUE)
                                                        : std::to_string(*value),
                               buildtree::Notation::CALLERS_PREFIX);
    }
    const buildtree::Problems problems = buildtree::save_house_info();
    show_problems(problems);
    return problems.empty();
}

void create_house_sound_controls()
{
    ui::Model& m = ui::model();
    m.create_control(FRAME_HOUSE_SOUNDS, ControlKind::FRAME, 15, 445, 320, 155,
                     "звуки выбора дома");
    m.create_control(BUTTON_SAVE_HOUSE_SOUNDS, ControlKind::BUTTON, 145, 565, 60, 20, "save");
    for (std::size_t k = 0; k < HOUSES.size(); ++k) {
        const HouseSound& h = HOUSES[k];
        m.create_control(BUTTON_FIRST_HOUSE_PLAY + int(k), ControlKind::BUTTON, h.x, h.y, 60, 20,
                         h.caption);
        m.create_control(COMBO_FIRST_HOUSE_SOUND + int(k), ControlKind::COMBO, h.x, h.y + 20, 60,
                         20);
    }
}

void fill_house_select_sounds()
{
    ui::Model& m = ui::model();
    const bool russian = buildtree::state().lang_ru_sound != 0;
    const std::vector<std::string> songs = sound::read_configuration_projects(
        sound::read_tree_text(russian ? "gems\\game\\game_rus.cfg" : "gems\\game\\game.cfg"));
    for (std::size_t k = 0; k < HOUSES.size(); ++k) {
        const int combo = COMBO_FIRST_HOUSE_SOUND + int(k);
        m.clear_items(combo);
        for (const std::string& song : songs)
            m.add_item(combo, -1, song);
        m.add_item(combo, -1, NO_SONG);
        const auto row = buildtree::house_info_value(LABEL, HOUSES[k].value_row);
        const auto number = row ? row->number() : std::nullopt;
        if (!number || *number < 0 || *number > NO_SONG_NUMBER) {
            m.set_state(combo, -1);
            continue;
        }
        const int value = int(*number);
        if (value == NO_SONG_NUMBER)
            m.set_state(combo, int(songs.size()));
        else
            m.set_state(combo, value >= 0 && value < int(songs.size()) ? value : -1);
    }
}

void on_house_sound_control(const ui::Event& event)
{
    if (event.type != ui::TYPE_LEFT_CLICK)
        return;
    if (event.control == BUTTON_SAVE_HOUSE_SOUNDS)
        save_house_sounds();
    else if (event.control >= BUTTON_FIRST_HOUSE_PLAY && event.control < COMBO_FIRST_HOUSE_SOUND)
        play_house_sound(event.control);
}

} // namespace shell
