// Reading and writing build_rom_info.asm. One table of the options serves the reader and the
// writer, so the two cannot drift apart.
#include "buildtree/build_options.h"

#include "buildtree/asm_source.h"
#include "buildtree/asm_text.h"
#include "buildtree/tree_text.h"

#include <algorithm>
#include <optional>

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

// An equate line: "KEY = value", "KEY equ value" (any case), and the indented "KEY = value"
// the program has always read. The value lies at [begin, end) of the line.
struct Equate {
    std::string key;
    std::string value;
    std::size_t begin = 0;
    std::size_t end = 0;
};

std::optional<Equate> equate_at(const AsmSource& source, std::size_t line)
{
    const AsmStatement& statement = source.statement(line);
    const std::string& text = source.text(line);
    Equate equate;
    std::size_t after = 0; // where the value field starts
    if (!statement.label.empty() && (statement.is("=") || statement.is("equ"))) {
        equate.key = statement.label;
        after = statement.mnemonic_begin + statement.mnemonic.size();
    } else if (statement.label.empty() && !statement.operands.empty() &&
               statement.operands[0].text.starts_with('=')) {
        equate.key = statement.mnemonic;
        after = statement.operands[0].begin + 1;
    } else {
        return std::nullopt;
    }
    if (!statement.operands.empty() && statement.operands[0].begin >= after) {
        equate.begin = statement.operands[0].begin;
        equate.end = statement.operands[0].end;
    } else {
        const std::size_t end = statement.operands.empty() ? after : statement.operands[0].end;
        equate.begin = std::min(text.find_first_not_of(" \t", after), end);
        equate.end = end;
    }
    equate.value = text.substr(equate.begin, equate.end - equate.begin);
    return equate;
}

// A line in the layout the program writes: the key padded to 16 columns.
std::string option_line(std::string key, const std::string& value)
{
    key.resize(16, ' ');
    return key + "= " + value;
}

std::string option_value(const BuildOptions& s, const OptionLine& line)
{
    if (line.text)
        return s.*line.text;
    if (line.byte)
        return std::to_string(s.*line.byte);
    return std::to_string(static_cast<int>(s.test_house_option));
}

bool is_blank(char c)
{
    return c == ' ' || c == '\t';
}

// Sets an equate's value in place; an empty value gets it after the blank that follows its "=" or
// "equ".
void set_equate_value(AsmSource& source, std::size_t line, const Equate& equate,
                      const std::string& value)
{
    std::string text = source.text(line);
    const std::size_t at = equate.begin;
    if (equate.begin != equate.end)
        text.replace(at, equate.end - at, value);
    else if (at < text.size() && is_blank(text[at]))
        text.insert(at + 1, value);
    else
        text.insert(at, at > 0 && !is_blank(text[at - 1]) ? " " + value : value);
    source.set_line(line, text);
}

void remember_values(BuildOptions& options)
{
    options.values_in_file.clear();
    for (const OptionLine& line : OPTION_LINES)
        options.values_in_file.push_back(line.key == nullptr ? "" : option_value(options, line));
}

} // namespace

bool build_switch_on(std::string_view value)
{
    return read_number(value) == 1;
}

void read_build_options(const AsmSource& source, BuildOptions& options)
{
    bool test_house_seen = false;
    for (std::size_t i = 0; i < source.size(); ++i) {
        const std::optional<Equate> equate = equate_at(source, i);
        if (equate && store_option(options, equate->key, equate->value) &&
            equate->key == TEST_HOUSE_KEY)
            test_house_seen = true;
    }
    if (!test_house_seen)
        options.test_house_option = TEST_HOUSE_CHOSEN_IN_GAME;
}

void change_options(AsmSource& source, const BuildOptions& options)
{
    BuildOptions in_file;
    read_build_options(source, in_file);
    for (std::size_t k = 0; k < std::size(OPTION_LINES); ++k) {
        const OptionLine& line = OPTION_LINES[k];
        if (line.key == nullptr)
            continue;
        const std::string value = option_value(options, line);
        // The assembler takes the last definition of an equate; that one is changed.
        std::optional<std::size_t> at;
        std::optional<Equate> last;
        for (std::size_t i = 0; i < source.size(); ++i) {
            std::optional<Equate> equate = equate_at(source, i);
            if (equate && equate->key == line.key) {
                at = i;
                last = std::move(equate);
            }
        }
        if (at) {
            // A number keeps the notation the file gave it.
            const std::optional<std::int64_t> number = parse_asm_number(value);
            if (value != option_value(in_file, line))
                set_equate_value(source, *at, *last,
                                 number && parse_asm_number(last->value)
                                     ? format_asm_number_like(last->value, *number)
                                     : value);
            continue;
        }
        // An option the file lacks gets its line only once it was changed since the file was
        // read (or, with nothing read, once it differs from what a fresh program holds).
        const std::string before = k < options.values_in_file.size() ? options.values_in_file[k]
                                                                     : option_value(in_file, line);
        if (value != before)
            source.insert_line(source.size(), option_line(line.key, value.empty() ? "0" : value));
    }
}

std::vector<std::string> build_options_lines(const BuildOptions& options)
{
    std::vector<std::string> lines;
    for (const OptionLine& line : OPTION_LINES) {
        if (line.key == nullptr) {
            lines.emplace_back();
            continue;
        }
        lines.push_back(option_line(line.key, option_value(options, line)) + line.comment);
    }
    return lines;
}

bool read_build_rom_info(BuildOptions& options)
{
    const std::optional<AsmSource> source = AsmSource::read(BUILD_OPTIONS_FILE);
    if (!source) {
        options.test_house_option = TEST_HOUSE_CHOSEN_IN_GAME;
        return false;
    }
    read_build_options(*source, options);
    remember_values(options);
    return true;
}

AsmEquates build_option_equates()
{
    const std::optional<AsmSource> source = AsmSource::read(BUILD_OPTIONS_FILE);
    return source ? AsmLayout(*source).equates() : AsmEquates{};
}

std::string build_rom_info_bytes(const BuildOptions& options)
{
    std::optional<AsmSource> source = AsmSource::read(BUILD_OPTIONS_FILE);
    if (!source)
        return tree_text_bytes(build_options_lines(options));
    change_options(*source, options);
    return source->bytes();
}

void build_rom_info_written(BuildOptions& options)
{
    remember_values(options);
}

bool write_build_rom_info(BuildOptions& options)
{
    if (!write_tree_bytes(BUILD_OPTIONS_FILE, build_rom_info_bytes(options)))
        return false;
    remember_values(options);
    return true;
}

} // namespace buildtree
