// The mission's starport, group and reinforcement lists: one typed row per record of the mission
// file, from its load to its Save. What a list shows of a row is made from it, never read back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace maps {

// A unit the starport offers: its type (unit record - 1) and how many. A new row offers none of
// the first unit.
struct StarportRow {
    int unit_type = 0;
    std::uint16_t count = 0;

    bool operator==(const StarportRow&) const = default;
};

enum class GroupAi : std::uint8_t { NORMAL, KAMIKAZE };
enum class GroupMove : std::uint8_t { FOOT, WHEEL, TRACK };

// An AI group: its house (0..4), how it fights, how its units move and its least and most units.
struct GroupRow {
    int house = 0;
    GroupAi ai = GroupAi::NORMAL;
    GroupMove move = GroupMove::FOOT;
    std::uint16_t min = 1;
    std::uint16_t max = 1;

    bool operator==(const GroupRow&) const = default;
};

// A reinforcement: its house, unit type, where it comes (a side, a base or a position word),
// after what time and how many times. The file keeps the time in a byte and the repeat, 1..256,
// less one in a byte: each is written as its low byte.
struct ReinforcementRow {
    int house = 0;
    int unit_type = 0;
    std::uint16_t position = 7; // its own base
    std::uint16_t time = 1;
    std::uint16_t repeat = 1;

    bool operator==(const ReinforcementRow&) const = default;
};

struct MissionLists {
    std::vector<StarportRow> starport;
    std::vector<GroupRow> groups;
    std::vector<ReinforcementRow> reinforcements;

    bool operator==(const MissionLists&) const = default;
};

// The names the lists show and their editors offer, and the value a name stands for: a name of
// none is kamikadze, foot, house 0 or unit type 0.
std::string_view group_ai_name(GroupAi ai);
GroupAi group_ai_of_name(std::string_view name);
std::string_view group_move_name(GroupMove move);
GroupMove group_move_of_name(std::string_view name);
int house_of_short_name(std::string_view name);
// A unit type's name in the map code's game tables ("" past them); the type of the first unit
// of that name.
std::string unit_type_name(int unit_type);
int unit_type_of_name(std::string_view name);

} // namespace maps
