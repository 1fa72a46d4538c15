// Reading ZOQ.ini.
#include "buildtree/program_settings.h"

#include "buildtree/asm_text.h"
#include "platform/os/profile_ini.h"

#include <vector>

namespace buildtree {

namespace {

// The writer and the readers find a key in the same lines: those of every [MAIN] section.
constexpr std::string_view SETTINGS_SECTION = "MAIN";

enum class ValueKind { TEXT, BYTE, NUMBER };

struct IniKey {
    std::string_view key;
    ValueKind kind;
    std::string ProgramSettings::*text = nullptr;
    std::uint8_t ProgramSettings::*byte = nullptr;
    std::int32_t ProgramSettings::*number = nullptr;
};

constexpr IniKey text_key(SettingKey key, std::string ProgramSettings::*field)
{
    return {key.name, ValueKind::TEXT, field, nullptr, nullptr};
}
constexpr IniKey byte_key(SettingKey key, std::uint8_t ProgramSettings::*field)
{
    return {key.name, ValueKind::BYTE, nullptr, field, nullptr};
}
constexpr IniKey number_key(SettingKey key, std::int32_t ProgramSettings::*field)
{
    return {key.name, ValueKind::NUMBER, nullptr, nullptr, field};
}

const IniKey INI_KEYS[] = {
    text_key(SETTING_EMULATOR_PATH, &ProgramSettings::emulator_path),
    text_key(SETTING_SPLASH_SCREEN, &ProgramSettings::splash_screen_setting),
    text_key(SETTING_GEMS_GAME, &ProgramSettings::gems_game_setting),
    text_key(SETTING_GEMS_INTRO, &ProgramSettings::gems_intro_setting),
    text_key(SETTING_AUTO_CONVERT, &ProgramSettings::auto_convert_setting),
    text_key(SETTING_NO_MESSAGE_82, &ProgramSettings::no_message_82_setting),
    text_key(SETTING_DITHER, &ProgramSettings::dither_setting),
    byte_key(SETTING_SAVE_ALL_TILES, &ProgramSettings::save_all_tiles),
    number_key(SETTING_WELCOME_SOUND, &ProgramSettings::welcome_sound_enabled),
    text_key(SETTING_ALT_BAT_FILE_NAME, &ProgramSettings::alt_bat_file_name),
    byte_key(SETTING_ALT_BAT_ENABLE, &ProgramSettings::alt_bat_enabled),
    byte_key(SETTING_DISABLE_MISSION_CHECKS, &ProgramSettings::mission_checks_disabled),
    byte_key(SETTING_MAP_SAVE_FLAG, &ProgramSettings::map_save_mode),
};

void store_ini_value(ProgramSettings& s, const IniKey& entry, const std::string& value)
{
    switch (entry.kind) {
    case ValueKind::TEXT:
        s.*entry.text = value;
        break;
    case ValueKind::BYTE:
        s.*entry.byte = static_cast<std::uint8_t>(read_number(value) & 0xFF);
        break;
    case ValueKind::NUMBER:
        s.*entry.number = static_cast<std::int32_t>(read_number(value));
        break;
    }
    if (entry.text == &ProgramSettings::dither_setting && value == "1")
        s.dither_enabled = 1;
}

} // namespace

int write_program_setting(const std::filesystem::path& ini_path, SettingKey key,
                          const std::string& value)
{
    return os::write_profile_string(ini_path, SETTINGS_SECTION, key.name, value,
                                    os::RepeatedKey::LAST)
               ? 1
               : 0;
}

std::string read_program_setting(const std::filesystem::path& ini_path, SettingKey key)
{
    const std::vector<std::string> values =
        os::profile_key_values(os::read_profile_file(ini_path), SETTINGS_SECTION, key.name);
    return values.empty() ? std::string() : values.back();
}

void read_program_settings(const std::filesystem::path& ini_path, ProgramSettings& s)
{
    const std::string text = os::read_profile_file(ini_path);
    for (const IniKey& entry : INI_KEYS) {
        // Each line of a key given twice is stored in turn, so its last value stays.
        for (const std::string& value : os::profile_key_values(text, SETTINGS_SECTION, entry.key))
            store_ini_value(s, entry, value);
    }
    if (s.auto_convert_setting.empty())
        s.auto_convert_setting.assign(1, '2');
}

} // namespace buildtree
