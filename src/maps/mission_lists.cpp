// The names of the mission lists' values.
#include "maps/mission_lists.h"

#include "maps/map_grid.h"
#include "maps/state.h"

#include <array>

namespace maps {

namespace {

constexpr std::array<std::string_view, 2> AI_NAMES = {"normal", "kamikadze"};
constexpr std::array<std::string_view, 3> MOVE_NAMES = {"foot", "wheel", "track"};

} // namespace

std::string_view group_ai_name(GroupAi ai)
{
    return AI_NAMES[static_cast<std::size_t>(ai)];
}

GroupAi group_ai_of_name(std::string_view name)
{
    return name == group_ai_name(GroupAi::NORMAL) ? GroupAi::NORMAL : GroupAi::KAMIKAZE;
}

std::string_view group_move_name(GroupMove move)
{
    return MOVE_NAMES[static_cast<std::size_t>(move)];
}

GroupMove group_move_of_name(std::string_view name)
{
    for (const GroupMove move : {GroupMove::WHEEL, GroupMove::TRACK}) {
        if (name == group_move_name(move)) {
            return move;
        }
    }
    return GroupMove::FOOT;
}

int house_of_short_name(std::string_view name)
{
    for (int h = 0; h < HOUSE_COUNT; ++h) {
        if (house_short_name(h) == name) {
            return h;
        }
    }
    return 0;
}

std::string unit_type_name(int unit_type)
{
    const auto& units = state().tables.units;
    const auto record = static_cast<std::size_t>(unit_type + 1);
    return unit_type >= 0 && record < units.size() && unit_type < UNIT_COUNT ? units[record].name
                                                                             : std::string();
}

int unit_type_of_name(std::string_view name)
{
    for (int k = 1; k <= UNIT_COUNT; ++k) {
        if (state().tables.units[static_cast<std::size_t>(k)].name == name) {
            return k - 1;
        }
    }
    return 0;
}

} // namespace maps
