// Reading and writing build_rom_info.asm. One table of the options serves the reader and the
// writer, so the two cannot drift apart.
#include "shell/options/build_options.h"

#include "buildtree/asm_text.h"
#include "buildtree/tree_file.h"
#include "platform/ui/dialogs.h"
#include "shell/app/state.h"

#include <cstdint>
#include <string>

namespace shell {

namespace {

// One line of the file: the key, where its value lives, and the comment after it ("" for the
// empty lines between groups). The first three comments follow a tab, the others a blank.
struct OptionLine {
    const char* key;
    std::string State::*text;
    std::uint8_t State::*byte;
    const char* comment;
};

const OptionLine OPTION_LINES[] = {
    {"EXPANDED_MAP", &State::expanded_map_option, nullptr,
     "\t; 1 = собирать ром с картами 128x128."},
    {"EXT_RES", &State::ext_res_option, nullptr, "\t; 1 = собирать ром с разрешением 480x464."},
    {"NEW_SOUND_DRV", nullptr, &State::new_sound_driver_option,
     "\t; 0 - оригинальная музыка и движок, 1 - gems 2.8 + новая."},
    {nullptr, nullptr, nullptr, ""},
    {"TEST_MISSION", nullptr, &State::test_mission_option, " ; старт с миссии (1-9, 10 finale)"},
    {"SKIP_INTRO", nullptr, &State::skip_intro_option,
     " ; 0 - обычный, 1 - сразу экран выбор дома; 2 - выбор дома, но с наличием логотипа "
     "sega."},
    {"INIT_DIFFICULTY", nullptr, &State::init_difficulty_option,
     " ; сложность по умолчанию (0-3)."},
    {nullptr, nullptr, nullptr, ""},
    {"TEST_HOUSE", nullptr, nullptr, " ; выбор дома (0-4). 6 - выбор дома вручную в игре."},
    {nullptr, nullptr, nullptr, ""},
    {"MAP_LOADMODIF", nullptr, &State::map_loadmodif_option,
     " ; замена одиночных спайсов на карте."},
    {nullptr, nullptr, nullptr, ""},
    {"NEW_MOVE_TYPE", nullptr, &State::new_move_type_option,
     " ; вариант передвижения юнитов по прямой без лишних поворотов."},
    {"ADD_ELECTRO", nullptr, &State::add_electro_option,
     " ; дополнительное здание электростанции."},
    {"MIXED_TEAMS", nullptr, &State::mixed_teams_option,
     " ; отключение проверки на тип юнита в команде AI."},
    {"CUST_PALACE", nullptr, &State::cust_palace_option, " ; настройка юнитов из дворца."},
    {"CUST_SPLURGEOLA", nullptr, &State::cust_splurgeola_option,
     " ; изменение чит кода splurgeola."},
    {"FIX_TIMER", nullptr, &State::fix_timer_option,
     " ; включать ли перенос таймера в видеопамяти к таблице спрайтов."},
    {"FIX_HOLES", nullptr, &State::fix_holes_option,
     " ; включить возможность выбора воронок (песочные или земляные) для новых типов "
     "поверхностей."},
    {"FIX_HARVESTER", nullptr, &State::fix_harvester_option,
     " ; включить возможность выбора поведения юнитов (обычно, гора или стена) для новых "
     "типов поверхностей."},
};

const std::string TEST_HOUSE_KEY = "TEST_HOUSE";

// Stores one key's value; false for a key that is not a build option.
bool store_option(State& s, const std::string& key, const std::string& value)
{
    if (key == TEST_HOUSE_KEY) {
        s.test_house_option = static_cast<std::int8_t>(buildtree::read_number(value) & 0xFF);
        return true;
    }
    for (const OptionLine& line : OPTION_LINES) {
        if (line.key == nullptr || key != line.key)
            continue;
        if (line.text)
            s.*line.text = value;
        else
            s.*line.byte = static_cast<std::uint8_t>(buildtree::read_number(value) & 0xFF);
        return true;
    }
    return false;
}

std::string option_value(const State& s, const OptionLine& line)
{
    if (line.text)
        return s.*line.text;
    if (line.byte)
        return std::to_string(s.*line.byte);
    return std::to_string(static_cast<int>(s.test_house_option));
}

} // namespace

void read_build_rom_info()
{
    State& s = state();
    buildtree::TreeFile file;
    if (!file.open(buildtree::resolve_tree_path("build_rom_info.asm"))) {
        ui::message_box("Error! | Ошибка!",
                        "cant find build_rom_info.asm | не могу найти файл build_rom_info.asm");
        s.test_house_option = 6;
        return;
    }
    bool test_house_seen = false;
    while (!file.at_end()) {
        const std::string line = file.read_line();
        if (line.empty())
            continue;
        std::string text = buildtree::field_at(line, ";", 1);
        text = buildtree::remove_all(buildtree::remove_all(text, "\t"), " ");
        if (text.empty())
            continue;
        const std::string key = buildtree::field_at(text, "=", 1);
        if (store_option(s, key, buildtree::field_at(text, "=", 2)) && key == TEST_HOUSE_KEY)
            test_house_seen = true;
    }
    if (!test_house_seen)
        s.test_house_option = 6;
}

void save_build_rom_info()
{
    const State& s = state();
    buildtree::TreeFile file;
    file.create(buildtree::resolve_tree_path("build_rom_info.asm"));
    for (const OptionLine& line : OPTION_LINES) {
        if (line.key == nullptr) {
            file.write_line("");
            continue;
        }
        std::string key = line.key;
        key.resize(16, ' ');
        file.write_line(key + "= " + option_value(s, line) + line.comment);
    }
    if (!file.commit())
        ui::message_box("Error! | Ошибка!",
                        "cant create build_rom_info.asm | не могу создать файл build_rom_info.asm");
}

} // namespace shell
