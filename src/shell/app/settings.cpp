// Reading ZOQ.ini and sampleseditor.cfg, and allocating the GEMS banks.
#include "shell/app/settings.h"

#include "buildtree/asm_text.h"
#include "buildtree/ini_values.h"
#include "buildtree/tree_file.h"
#include "buildtree/tree_text.h"
#include "platform/ui/dialogs.h"
#include "shell/app/state.h"

#include <charconv>
#include <cstdint>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

namespace {

// A decimal number with an optional fraction, as a frequency is stored; "$" and "%" forms read as
// whole numbers.
float read_float(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    text.remove_prefix(i);
    if (text.find_first_of("$%") != std::string_view::npos)
        return static_cast<float>(buildtree::read_number(text));
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return static_cast<float>(value);
}

enum class ValueKind { TEXT, BYTE, NUMBER };

struct IniKey {
    std::string_view key;
    ValueKind kind;
    std::string State::*text = nullptr;
    std::uint8_t State::*byte = nullptr;
    std::int32_t State::*number = nullptr;
};

constexpr IniKey text_key(SettingKey key, std::string State::*field)
{
    return {key.name, ValueKind::TEXT, field, nullptr, nullptr};
}
constexpr IniKey byte_key(SettingKey key, std::uint8_t State::*field)
{
    return {key.name, ValueKind::BYTE, nullptr, field, nullptr};
}
constexpr IniKey number_key(SettingKey key, std::int32_t State::*field)
{
    return {key.name, ValueKind::NUMBER, nullptr, nullptr, field};
}

const IniKey INI_KEYS[] = {
    text_key(SETTING_EMULATOR_PATH, &State::emulator_path),
    text_key(SETTING_SPLASH_SCREEN, &State::splash_screen_setting),
    text_key(SETTING_GEMS_GAME, &State::gems_game_setting),
    text_key(SETTING_GEMS_INTRO, &State::gems_intro_setting),
    text_key(SETTING_AUTO_CONVERT, &State::auto_convert_setting),
    text_key(SETTING_NO_MESSAGE_82, &State::no_message_82_setting),
    text_key(SETTING_DITHER, &State::dither_setting),
    byte_key(SETTING_SAVE_ALL_TILES, &State::save_all_tiles),
    number_key(SETTING_WELCOME_SOUND, &State::welcome_sound_enabled),
    text_key(SETTING_ALT_BAT_FILE_NAME, &State::alt_bat_file_name),
    byte_key(SETTING_ALT_BAT_ENABLE, &State::alt_bat_enabled),
    byte_key(SETTING_DISABLE_MISSION_CHECKS, &State::mission_checks_disabled),
    byte_key(SETTING_MAP_SAVE_FLAG, &State::map_save_mode),
};

void store_ini_value(State& s, const IniKey& entry, const std::string& value)
{
    switch (entry.kind) {
    case ValueKind::TEXT:
        s.*entry.text = value;
        break;
    case ValueKind::BYTE:
        s.*entry.byte = static_cast<std::uint8_t>(buildtree::read_number(value) & 0xFF);
        break;
    case ValueKind::NUMBER:
        s.*entry.number = static_cast<std::int32_t>(buildtree::read_number(value));
        break;
    }
    if (entry.text == &State::dither_setting && value == "1")
        s.dither_enabled = 1;
}

// Key and value of a "key=value" line after the sample editor's clean-up: comment cut, tabs and
// blanks removed. False for a line that is empty after it.
bool split_cfg_line(std::string line, std::string& key, std::string& value)
{
    line = line.substr(0, line.find(';'));
    std::erase(line, '\t');
    std::erase(line, ' ');
    if (line.empty())
        return false;
    const std::size_t eq = line.find('=');
    key = line.substr(0, eq);
    value.clear();
    if (eq != std::string::npos)
        value = line.substr(eq + 1, line.find('=', eq + 1) - eq - 1);
    return true;
}

// Index 1..9 of a key "<prefix>NN<suffix>", or 0.
int band_key_index(std::string_view key, std::string_view prefix, std::string_view suffix)
{
    if (key.size() != prefix.size() + 2 + suffix.size() || !key.starts_with(prefix) ||
        !key.ends_with(suffix) || key[prefix.size()] != '0')
        return 0;
    const char digit = key[prefix.size() + 1];
    return digit >= '1' && digit <= '9' ? digit - '0' : 0;
}

void store_cfg_value(State& s, const std::string& key, const std::string& value)
{
    const auto byte = static_cast<std::uint8_t>(buildtree::read_number(value) & 0xFF);
    if (key == "BASSEQ")
        s.bass_eq_enabled = byte;
    else if (key == "BASSNORM")
        s.bass_normalize = byte;
    else if (key == "SEIMPFREQ")
        s.sample_import_frequency = byte;
    else if (key == "SOXNORM")
        s.sox_normalize = byte;
    else if (key == "SOXDITH")
        s.sox_dither = byte;
    else if (const int level = band_key_index(key, "BASSEQ", ""); level != 0)
        s.eq_levels[level] = byte;
    else if (const int band = band_key_index(key, "BASSEQ", "FR"); band != 0)
        s.eq_bands[band].centre_frequency = read_float(value);
}

} // namespace

int write_setting(SettingKey key, const std::string& value)
{
    return buildtree::write_ini_value(state().ini_path, "MAIN", std::string(key.name), value);
}

void read_settings()
{
    State& s = state();
    std::vector<std::string> lines;
    buildtree::read_file_lines(s.ini_path, lines);
    for (const std::string& line : lines) {
        // The whole text after the first "=" is the value, so a path holding "=" survives.
        const buildtree::KeyValueLine kv = buildtree::split_key_value_line(line);
        for (const IniKey& entry : INI_KEYS) {
            if (entry.key == kv.key) {
                store_ini_value(s, entry, kv.rest);
                break;
            }
        }
    }
    if (s.auto_convert_setting.empty())
        s.auto_convert_setting.assign(1, '2');
}

void read_samples_editor_cfg()
{
    State& s = state();
    std::vector<std::string> lines;
    if (!buildtree::read_file_lines("sampleseditor.cfg", lines)) {
        for (int i = 1; i <= 9; ++i)
            s.eq_levels[i] = 15;
    }
    for (const std::string& line : lines) {
        std::string key;
        std::string value;
        if (split_cfg_line(line, key, value))
            store_cfg_value(s, key, value);
    }
    for (int i = 1; i <= 9; ++i) {
        s.eq_bands[i].working_centre = s.eq_bands[i].centre_frequency;
        s.eq_bands[i].bandwidth = 1.0f;
        s.eq_bands[i].channel = -1;
    }
}

bool allocate_gems_banks()
{
    State& s = state();
    try {
        s.modulation_bank.assign(MODULATION_BANK_SIZE, 0);
        s.patch_bank.assign(PATCH_BANK_SIZE, 0);
        s.sample_bank.assign(SAMPLE_BANK_SIZE, 0);
        s.sequence_bank.assign(SEQUENCE_BANK_SIZE, 0);
    } catch (const std::bad_alloc&) {
        ui::message_box("error | ошибка",
                        "memory allocations for GEMS banks is fail | резервирование памяти для "
                        "банков GEMS завершилось ошибкой");
        return false;
    }
    return true;
}

} // namespace shell
