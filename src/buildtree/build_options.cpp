// Reading and writing build_rom_info.asm. One table of the options serves the reader and the
// writer, so the two cannot drift apart.
#include "buildtree/build_options.h"

#include "buildtree/asm_text.h"
#include "buildtree/tree_text.h"

namespace buildtree {

namespace {

// One line of the file: the key, where its value lives, and the comment after it ("" for the
// empty lines between groups). The first three comments follow a tab, the others a blank.
struct OptionLine {
    const char* key;
    std::string BuildOptions::*text;
    std::uint8_t BuildOptions::*byte;
    const char* comment;
};

const OptionLine OPTION_LINES[] = {
    {"EXPANDED_MAP", &BuildOptions::expanded_map_option, nullptr,
     "\t; 1 = собирать ром с картами 128x128."},
    {"EXT_RES", &BuildOptions::ext_res_option, nullptr,
     "\t; 1 = собирать ром с разрешением 480x464."},
    {"NEW_SOUND_DRV", nullptr, &BuildOptions::new_sound_driver_option,
     "\t; 0 - оригинальная музыка и движок, 1 - gems 2.8 + новая."},
    {nullptr, nullptr, nullptr, ""},
    {"TEST_MISSION", nullptr, &BuildOptions::test_mission_option,
     " ; старт с миссии (1-9, 10 finale)"},
    {"SKIP_INTRO", nullptr, &BuildOptions::skip_intro_option,
     " ; 0 - обычный, 1 - сразу экран выбор дома; 2 - выбор дома, но с наличием логотипа "
     "sega."},
    {"INIT_DIFFICULTY", nullptr, &BuildOptions::init_difficulty_option,
     " ; сложность по умолчанию (0-3)."},
    {nullptr, nullptr, nullptr, ""},
    {"TEST_HOUSE", nullptr, nullptr, " ; выбор дома (0-4). 6 - выбор дома вручную в игре."},
    {nullptr, nullptr, nullptr, ""},
    {"MAP_LOADMODIF", nullptr, &BuildOptions::map_loadmodif_option,
     " ; замена одиночных спайсов на карте."},
    {nullptr, nullptr, nullptr, ""},
    {"NEW_MOVE_TYPE", nullptr, &BuildOptions::new_move_type_option,
     " ; вариант передвижения юнитов по прямой без лишних поворотов."},
    {"ADD_ELECTRO", nullptr, &BuildOptions::add_electro_option,
     " ; дополнительное здание электростанции."},
    {"MIXED_TEAMS", nullptr, &BuildOptions::mixed_teams_option,
     " ; отключение проверки на тип юнита в команде AI."},
    {"CUST_PALACE", nullptr, &BuildOptions::cust_palace_option, " ; настройка юнитов из дворца."},
    {"CUST_SPLURGEOLA", nullptr, &BuildOptions::cust_splurgeola_option,
     " ; изменение чит кода splurgeola."},
    {"FIX_TIMER", nullptr, &BuildOptions::fix_timer_option,
     " ; включать ли перенос таймера в видеопамяти к таблице спрайтов."},
    {"FIX_HOLES", nullptr, &BuildOptions::fix_holes_option,
     " ; включить возможность выбора воронок (песочные или земляные) для новых типов "
     "поверхностей."},
    {"FIX_HARVESTER", nullptr, &BuildOptions::fix_harvester_option,
     " ; включить возможность выбора поведения юнитов (обычно, гора или стена) для новых "
     "типов поверхностей."},
};

const std::string TEST_HOUSE_KEY = "TEST_HOUSE";

// Stores one key's value; false for a key that is not a build option.
bool store_option(BuildOptions& s, const std::string& key, const std::string& value)
{
    if (key == TEST_HOUSE_KEY) {
        s.test_house_option = static_cast<std::int8_t>(read_number(value) & 0xFF);
        return true;
    }
    for (const OptionLine& line : OPTION_LINES) {
        if (line.key == nullptr || key != line.key)
            continue;
        if (line.text)
            s.*line.text = value;
        else
            s.*line.byte = static_cast<std::uint8_t>(read_number(value) & 0xFF);
        return true;
    }
    return false;
}

std::string option_value(const BuildOptions& s, const OptionLine& line)
{
    if (line.text)
        return s.*line.text;
    if (line.byte)
        return std::to_string(s.*line.byte);
    return std::to_string(static_cast<int>(s.test_house_option));
}

} // namespace

bool build_switch_on(std::string_view value)
{
    return read_number(value) == 1;
}

void read_build_options(const std::vector<std::string>& lines, BuildOptions& options)
{
    bool test_house_seen = false;
    for (const std::string& line : lines) {
        if (line.empty())
            continue;
        std::string text = field_at(line, ";", 1);
        text = remove_all(remove_all(text, "\t"), " ");
        if (text.empty())
            continue;
        const std::string key = field_at(text, "=", 1);
        if (store_option(options, key, field_at(text, "=", 2)) && key == TEST_HOUSE_KEY)
            test_house_seen = true;
    }
    if (!test_house_seen)
        options.test_house_option = TEST_HOUSE_CHOSEN_IN_GAME;
}

std::vector<std::string> build_options_lines(const BuildOptions& options)
{
    std::vector<std::string> lines;
    for (const OptionLine& line : OPTION_LINES) {
        if (line.key == nullptr) {
            lines.emplace_back();
            continue;
        }
        std::string key = line.key;
        key.resize(16, ' ');
        lines.push_back(key + "= " + option_value(options, line) + line.comment);
    }
    return lines;
}

bool read_build_rom_info(BuildOptions& options)
{
    std::vector<std::string> lines;
    if (!read_tree_lines(BUILD_OPTIONS_FILE, lines)) {
        options.test_house_option = TEST_HOUSE_CHOSEN_IN_GAME;
        return false;
    }
    read_build_options(lines, options);
    return true;
}

bool write_build_rom_info(const BuildOptions& options)
{
    return write_tree_lines(BUILD_OPTIONS_FILE, build_options_lines(options));
}

} // namespace buildtree
