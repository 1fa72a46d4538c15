// One unit type of the game: the record the Units page edits, its 92-byte big-endian record file
// (decoded at start-up, patched in place by the Save), and the command and crater value lists.
#pragma once

#include "buildtree/record_file.h"
#include "buildtree/tree_file.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace buildtree {

constexpr int UNIT_COUNT = 32;         // records 1..32; record k is game unit type k-1
constexpr int UNIT_RECORD_SIZE = 92;   // bytes of a unit record file
constexpr int PREREQUISITE_COUNT = 19; // building records 1..19
constexpr int SANDWORM_UNIT = 26;      // the record of the sandworm, which belongs to no house

// Command value meaning "no command" (stored as the word 0x00FF).
constexpr std::uint8_t NO_COMMAND = 0xFF;
// Word value meaning "none" for the crater kind, the projectile and the shoot sound; a stored
// 0x00FF also reads as none.
constexpr std::uint16_t NONE_WORD = 0xFFFF;

// The unit table's record. The icon pictures, their colours and palette row belong to the
// graphics side, which reads the paths below.
struct UnitRecord {
    std::string label;
    std::string name;
    std::string name_loaded;
    // The name a refused Save was to write: it waits for the names file over a change of row.
    std::optional<std::string> name_to_write;
    std::string name_label;
    std::string bin_path;
    std::string small_icon_path;
    std::string small_icon_label;
    std::string large_icon_path;
    std::string large_icon_label;
    std::string large_icon_palette_path;

    std::uint8_t carryall_evacuation = 0;
    std::uint32_t full_cpu = 0;
    std::uint8_t attack_air = 0;
    std::uint8_t turret_rotates = 0;
    std::uint8_t degeneration_type = 0;
    std::uint8_t degeneration_chance = 0;
    std::uint32_t hit_points = 0;
    std::uint32_t sight = 0;
    std::uint16_t icon_number = 0;
    std::uint32_t cost = 0;
    std::uint32_t build_time = 0;
    std::uint16_t access_level = 0;
    // Entry i (1..19): building record i must exist first; entry 0 is not used.
    std::array<std::uint32_t, PREREQUISITE_COUNT + 1> prerequisites{};
    std::uint8_t menu_priority = 0;
    std::uint8_t upgrades_needed = 0;
    std::uint8_t player_command = 0;
    // Harkonnen, Atreides, Ordos, Fremen, Sardaukar, Mercenary.
    std::array<std::uint8_t, 6> houses{};
    std::uint8_t deviator_resist = 0;
    std::uint8_t self_destruct = 0;
    std::uint8_t unaccurate = 0;
    std::uint8_t double_shoot = 0;
    std::uint8_t sand_impact = 0;
    std::uint8_t explode_on_death = 0;
    std::uint8_t sonic_resist = 0;
    std::uint8_t bumpy_movement = 0;
    std::uint8_t footed_smash = 0;
    std::uint8_t stay_on_map = 0;
    std::uint32_t sight_moving = 0;
    std::uint8_t movement_type = 0;
    std::uint32_t speed = 0;
    std::uint32_t turn_speed = 0;
    std::uint16_t sprite_number = 0;
    std::uint8_t ai_command = 0;
    std::uint8_t sprite_type = 0;
    std::uint32_t reload_time = 0;
    std::uint16_t shooting_range = 0;
    std::uint16_t attack = 0;
    std::uint16_t earth_damage = 0;
    std::uint16_t projectile = 0;
    std::uint16_t shoot_sound = 0;
    std::uint32_t behaviour = 0;
    std::uint16_t capture = 0;
    std::uint8_t gfx_enable = 0;
};

using UnitImage = std::array<std::uint8_t, UNIT_RECORD_SIZE>;

// Fills the numeric fields of `unit` from an open record file (bytes past its end read as 0).
void decode_unit_record(TreeFile& file, UnitRecord& unit);

// Patches the record's fields into a record file image read from disk: a word whose field still
// reads as the word reads is kept as it is, the flag and mask bytes (12, 13, 29..31, 50, 56, 57)
// change only their fields' bits, every byte no field owns stays as read. `sprite_type_word` is
// the 16-bit sprite type the page holds (the record keeps its low byte only); one equal to the
// word's low byte keeps the word.
void encode_unit_record(const UnitRecord& unit, std::uint16_t sprite_type_word, UnitImage& image);

// The unit's record file as a Save writes it, into `bytes`: the whole file with the record's
// fields patched into its first 92 bytes (every other byte kept); WRITTEN then. A missing
// (MISSING) or short (SHORT) file gets none: its missing bytes would have to come from somewhere
// else.
RecordSave unit_record_file_bytes(const UnitRecord& unit, std::uint16_t sprite_type_word,
                                  std::string& bytes);

} // namespace buildtree
