// The rule files of the buildings folder: which units each factory builds (can_build.asm), the
// turret weapons (turret_dmg.asm) and the starport stock and prices (starport_stock.asm), read
// into structures and changed in place.
#pragma once

#include "buildtree/asm_source.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace buildtree {

class AsmSource;

constexpr const char* CAN_BUILD_FILE = "buildings\\can_build.asm";
constexpr const char* TURRET_DMG_FILE = "buildings\\turret_dmg.asm";
constexpr const char* STARPORT_STOCK_FILE = "buildings\\starport_stock.asm";

// The rule files, as bits (State::rule_files_pending).
enum RuleFileBit : std::uint8_t {
    RULE_CAN_BUILD = 1,
    RULE_TURRET_DMG = 2,
    RULE_STARPORT_STOCK = 4,
};

constexpr int RULE_HOUSE_COUNT = 5;   // Harkonnen, Atreides, Ordos, Fremen, Sardaukar
constexpr int CAN_BUILD_ENTRIES = 16; // entries 1..16 of a list are read
constexpr int CAN_BUILD_WRITTEN = 15; // a written list holds 15 units and an end mark
constexpr int EQU_NAME_COUNT = 32;    // one symbol per unit type
constexpr const char* LIST_END_MARK = "$ff";

// One row of a factory list.
struct CanBuildEntry {
    std::string equ_name;        // the row's text as written, or "$ff"; empty when never set
    std::uint8_t unit_index = 0; // unit type + 1, from the file's equates; 0 when unresolved
};

// Entry 0 is not used.
using CanBuildList = std::array<CanBuildEntry, CAN_BUILD_ENTRIES + 1>;

// The six lists of can_build.asm, in file order.
enum CanBuildListId : int {
    CAN_BUILD_LF,
    CAN_BUILD_HF,
    CAN_BUILD_HI_TECH,
    CAN_BUILD_IX,
    CAN_BUILD_WOR,
    CAN_BUILD_BARRACKS,
    CAN_BUILD_LIST_COUNT
};

// What can_build.asm holds.
struct FactoryRules {
    bool loaded = false; // the file was read; an unread file is never written from these zeros
    std::uint8_t player_one_factory = 0;
    std::uint8_t player_one_barrack = 0;
    std::array<std::uint8_t, RULE_HOUSE_COUNT> player_barracks{}; // 0 barracks, 1 WOR
    std::uint8_t palace_free_repair = 0;
    std::uint8_t palace_no_limit = 0;
    std::array<CanBuildList, CAN_BUILD_LIST_COUNT> can_build; // no {}: clang 14 crashes on it
    // Entry n (1..32) is the symbol whose equate gives it the value n-1 (the first one).
    std::array<std::string, EQU_NAME_COUNT + 1> unit_equ_names{};
    // The file as read (or last written): a Save changes only what differs from it.
    AsmSource source;
};

struct TurretParams {
    bool loaded = false;
    std::uint16_t r_turret_missile_damage = 0;
    std::uint16_t r_turret_missile_reload = 0;
    std::uint16_t r_turret_bullet_damage = 0;
    std::uint16_t r_turret_bullet_reload = 0;
    std::uint16_t turret_bullet_damage = 0;
    std::uint16_t turret_bullet_reload = 0;
    std::uint16_t turret_range = 0;
    std::uint16_t r_turret_range = 0;
    std::uint16_t rturret_switch_range = 0;
    std::uint8_t turret_weapon = 0;
    std::uint8_t rturret_weapon1 = 0;
    std::uint8_t rturret_weapon2 = 0;
    std::uint8_t dmg_build_flag = 0;
    std::uint8_t turret_centered = 0;
    std::uint8_t turrets_winlose_flags = 0;
    std::array<std::uint8_t, 32> turret_attack_units{}; // entry u = unit type u
    std::array<std::uint8_t, 32> r_turret_attack_units{};
};

struct StarportStock {
    bool loaded = false;
    std::uint16_t max_stock = 0;
    std::uint32_t add_timer = 0;                             // dc.l; smaller is faster
    std::array<std::uint16_t, RULE_HOUSE_COUNT> min_price{}; // percent of the price
    std::array<std::uint16_t, RULE_HOUSE_COUNT> max_price{};
};

// Reads can_build.asm: each rule is the first value under its label, each list the values under
// its label up to and with the end mark (at most 16), symbols resolved through the file's
// equates. Sets `loaded` and keeps the source.
void read_can_build(const AsmSource& source, FactoryRules& rules);

// The kept source with the rules changed in place: a rule or list row whose value differs gets the
// new one (a number in its row's notation, a unit's symbol); rows that keep their meaning keep
// their text, and a list that grows past the file's rows gets rows after its last. Equates and
// every other line stay as they are. A list is read to its end mark; its rows go over its own
// spare rows up to the next list. What could not be put in (a list longer than its room, a rule
// byte its label lacks where other data follow) is told in `refusal`.
AsmSource can_build_source(const FactoryRules& rules, std::string* refusal = nullptr);

// Readers over a file's source: each value is the value at its place in its label's table,
// however the table is split over lines; a value the file lacks leaves its field alone. Each sets
// `loaded`.
void read_turret_dmg(const AsmSource& source, TurretParams& params);
void read_starport_stock(const AsmSource& source, StarportStock& stock);

// The file with the values put in place: a value that reads as its field already keeps its text,
// every other byte stays; a file that cannot be read is made in its fixed layout. What refused a
// value (a short table other data follow) in `refusal`.
std::string turret_dmg_bytes(const TurretParams& params, std::string* refusal);
std::string starport_stock_bytes(const StarportStock& stock, std::string* refusal);

// The lines of each file in its fixed layout (without line ends): what a Save writes where the
// file is gone.
std::vector<std::string> turret_dmg_lines(const TurretParams& params);
std::vector<std::string> starport_stock_lines(const StarportStock& stock);

// Start-up: reads the three files of the tree in the current folder; a file that cannot be read
// is skipped silently and leaves its structure as it was (not loaded).
void load_rule_files(FactoryRules& rules, TurretParams& params, StarportStock& stock);

} // namespace buildtree
