// The build options of build_rom_info.asm: the switches the ROM is assembled with, read from the
// file's equates and changed in place.
#pragma once

#include "buildtree/asm_layout.h"
#include "buildtree/asm_source.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace buildtree {

inline constexpr std::string_view BUILD_OPTIONS_FILE = "build_rom_info.asm";

// TEST_HOUSE's value for "the player chooses the house in the game".
constexpr std::int8_t TEST_HOUSE_CHOSEN_IN_GAME = 6;

struct BuildOptions {
    std::string expanded_map_option;
    std::string ext_res_option;
    std::uint8_t new_sound_driver_option = 0;
    std::uint8_t test_mission_option = 0;
    std::uint8_t skip_intro_option = 0;
    std::uint8_t init_difficulty_option = 0;
    std::int8_t test_house_option = 0;
    std::uint8_t map_loadmodif_option = 0;
    std::uint8_t new_move_type_option = 0;
    std::uint8_t add_electro_option = 0;
    std::uint8_t mixed_teams_option = 0;
    std::uint8_t cust_palace_option = 0;
    std::uint8_t cust_splurgeola_option = 0;
    std::uint8_t fix_timer_option = 0;
    std::uint8_t fix_holes_option = 0;
    std::uint8_t fix_harvester_option = 0;
    // Each option's value as the file last gave it or was written with (empty before either),
    // so that only a changed option adds a line the file lacks.
    std::vector<std::string> values_in_file;
};

// Whether a switch kept as text (EXPANDED_MAP, EXT_RES) is on as the tree's sources test it
// ("if EXPANDED_MAP=1"): its value, read as a number, is 1 ("1", "01", "$1"). "0", "2" and an
// empty value are off.
bool build_switch_on(std::string_view value);

// Reads the file's equates ("KEY = value", "KEY equ value"; numbers cut to a byte) into the
// options; a key the file lacks keeps its value, except TEST_HOUSE, which becomes
// TEST_HOUSE_CHOSEN_IN_GAME.
void read_build_options(const AsmSource& source, BuildOptions& options);

// Changes the operand of each equate whose option differs from what the file gives; an option
// the file lacks gets a line at the end only when it changed since the file was read. Every other
// byte stays.
void change_options(AsmSource& source, const BuildOptions& options);

// The file's twenty lines for the options (UTF-8, without line ends), for a file that is missing.
std::vector<std::string> build_options_lines(const BuildOptions& options);

// Reads build_rom_info.asm of the tree. False when it cannot be read: the options keep their
// values, TEST_HOUSE becomes TEST_HOUSE_CHOSEN_IN_GAME.
bool read_build_rom_info(BuildOptions& options);

// The numbers build_rom_info.asm of the tree equates (its switches), for the sources the game
// assembles after it to test; none when it cannot be read.
AsmEquates build_option_equates();

// The whole new content of build_rom_info.asm for the options: the file with change_options, or
// the twenty lines when it is missing.
std::string build_rom_info_bytes(const BuildOptions& options);

// After build_rom_info.asm was written with build_rom_info_bytes: the options remember what the
// file holds now.
void build_rom_info_written(BuildOptions& options);

// Writes the options into build_rom_info.asm (build_rom_info_bytes). False, nothing written, when
// it cannot.
bool write_build_rom_info(BuildOptions& options);

} // namespace buildtree
