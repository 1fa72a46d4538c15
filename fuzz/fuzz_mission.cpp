// Fuzz target: a mission file or a map file (terrain and spawn points), loaded with the sample
// tree's other half as the map page loads a slot. The input's first byte picks the file (even:
// the mission, odd: the map); the rest are its bytes.
#include "fuzz_tree.h"
#include "maps/mission_load.h"
#include "maps/state.h"

namespace {
constexpr const char* MAP = "maps\\hrk\\map_19.bin";
constexpr const char* MISSION = "missions\\hrk\\scenh001.bin";
std::string g_sample_map;
std::string g_sample_mission;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzztree::enter_sample_tree();
    g_sample_map = fuzztree::read(MAP);
    g_sample_mission = fuzztree::read(MISSION);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const bool map = (data[0] & 1) != 0;
    fuzztree::put({map ? MAP : MISSION}, data + 1, size - 1);
    fuzztree::put_text(map ? MISSION : MAP, map ? g_sample_mission : g_sample_map);
    fuzztree::start_run();
    maps::reset_state();
    maps::load_mission(MAP, MISSION, maps::MissionRules::CHECKED);
    return 0;
}
