// The plugins window's save as one set of files: build_rom_info.asm with the switches and the three
// plugin value files, each written only when its values change, every one of them or none.
#pragma once

#include "buildtree/build_options.h"
#include "buildtree/problems.h"

#include <array>
#include <cstdint>

namespace buildtree {

// The plugin values as a save is to leave them.
struct PluginValues {
    std::uint8_t electro_building_id = 0;
    std::array<std::int16_t, 10> palace_units{};
    std::int32_t splurgeola_value = 0;
};

// The values the layer's state holds: what the files held when read or last written.
PluginValues plugin_values();

// Writes build_rom_info.asm with `switches` (null: no switch changed) and each plugin file whose
// value in `values` differs from the state's, staged and put in place together. Written: the state
// takes `values` and `switches` remember what the file holds. Otherwise no file changes, nor the
// state, and why is reported, naming the file that could not be written.
Problems save_plugin_files(const PluginValues& values, BuildOptions* switches);

} // namespace buildtree
