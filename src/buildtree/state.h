// The build-tree layer's own state: the whole-file memory blocks, the list files and the
// flags that the tree readers leave for the pages.
#pragma once

#include "buildtree/asm_line_list.h"
#include "buildtree/building_record.h"
#include "buildtree/mission_texts.h"
#include "buildtree/names_files.h"
#include "buildtree/unit_record.h"
#include "buildtree/upgrade_table.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace buildtree {

// Value of `dialogs_damaged` once a dialog text was found damaged (one signed-byte convention:
// written and tested as -1, the byte 255).
constexpr std::int8_t DIALOGS_DAMAGED = -1;

// A whole-file memory block: the bytes of the files loaded into it, in loading order. An empty
// block is a block that is not allocated (a block never holds 0 bytes).
using MemoryBlock = std::vector<std::uint8_t>;

// The unit table as allocated at start-up: every graphics flag of records 1..32 on.
std::array<UnitRecord, UNIT_COUNT + 1> new_unit_table();

struct State {
    std::int8_t dialogs_damaged = 0;

    // Slots 1..4 hold the tile maps of the current game screen; slot 0 is not used.
    std::array<MemoryBlock, 5> screen_map_blocks;
    MemoryBlock screen_tiles_block;
    MemoryBlock export_block_a;
    MemoryBlock export_block_b;

    // The mentat texts (upper case) and the passwords of the current language; passwords entry 0
    // holds no label. `passwords_dirty` is set while `passwords` holds a password the file does
    // not, `dialogs_dirty` while `dialog_texts` holds texts the dialogs file does not (their
    // write failed).
    std::vector<std::string> dialog_texts = std::vector<std::string>(DIALOG_TEXT_COUNT);
    std::uint8_t dialogs_dirty = 0;
    std::vector<PasswordEntry> passwords = std::vector<PasswordEntry>(1);
    std::uint8_t passwords_dirty = 0;

    // `units\units_extras.asm` and `misc\house_info.asm` as read, with the values the pages put in.
    AsmSource units_extras;
    AsmSource house_info;
    // Nonzero while the list holds values the file does not. Only a successful write clears them:
    // a refused Save keeps them set, so the next Save writes the file again.
    std::uint32_t units_extras_dirty = 0;
    std::uint32_t house_info_dirty = 0;

    // The five language flags of language_info.asm (0 English, 1 Russian).
    std::uint8_t lang_ru_dialogs = 0;
    std::uint8_t lang_ru_names = 0;
    std::uint8_t lang_ru_gfx = 0;
    std::uint8_t lang_ru_password = 0;
    std::uint8_t lang_ru_sound = 0;

    // The names files of the current language: line k as read, and one entry per name line.
    // Entry 0 of each is not used.
    std::vector<std::string> unit_name_lines = std::vector<std::string>(1);
    std::vector<std::string> building_name_lines = std::vector<std::string>(1);
    std::vector<NameEntry> unit_name_entries = std::vector<NameEntry>(1);
    std::vector<NameEntry> building_name_entries = std::vector<NameEntry>(1);

    // Records 1..32 and 1..19; record 0 is not used.
    std::array<UnitRecord, UNIT_COUNT + 1> units = new_unit_table();
    // Entry k holds the sprite type word of unit record k while its record file misses the edit
    // the record holds (its Save was refused): the next Units Save writes it with the rest.
    std::array<std::optional<std::uint16_t>, UNIT_COUNT + 1> unit_records_pending{};
    std::array<BuildingRecord, BUILDING_COUNT + 1> buildings{};
    // Entry k is 1 while building record k's file misses the edit the record holds (its Save was
    // refused): the next Buildings Save writes it with the rest.
    std::array<std::uint8_t, BUILDING_COUNT + 1> building_records_pending{};
    std::array<BuildingAnimationRef, BUILDING_ANIMATION_COUNT> building_animations{};
    BuildRules build_rules;
    TurretParams turret_params;
    StarportStock starport_stock;
    // Rule files that miss values the structures hold (bits of the Buildings Save, its Save
    // refused); written by the next.
    std::uint8_t rule_files_pending = 0;
    // Set while a graphics flag differs from 4_units_enable_flags.asm; cleared only when the
    // file was written.
    std::uint8_t gfx_flags_dirty = 0;
    // Set while a behaviour number differs from units\script_id.asm (a Save was refused).
    std::uint8_t script_ids_dirty = 0;

    // The upgrade limits of misc\upgrades.asm, tables 1..3.
    UpgradeTables upgrade_tables{};
    // Set once misc\upgrades.asm was read: tables that never loaded are not written back.
    std::uint8_t upgrades_loaded = 0;

    // Plugin settings (plugins\poloska, plugins\dvorec, plugins\splurgeola).
    std::uint8_t electro_building_id = 0;
    // Entries 1..4: the Atreides palace's units, 6..9: the Fremen palace's; 0 and 5 unused.
    std::array<std::int16_t, 10> palace_units{};
    std::int32_t splurgeola_value = 0;
};

// The layer's state.
State& state();

// The tree files that hold less than memory because their write failed or was refused: unit and
// building record files, the names files of renames waiting, the list files, the rule files, the
// behaviour numbers, the graphics flags, the dialogs file and the passwords file of the current
// language (tree paths).
std::vector<std::string> files_awaiting_write();

// Back to the start-up state (tests); false when the state could not be made afresh.
bool reset_state();

} // namespace buildtree
