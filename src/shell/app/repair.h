// The repair behind the start-up check's "fix" button: rebuilds the working folder, the plugins
// tree and the outdated tree files from data carried inside the program.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace shell {

// The carried data by its path under resources/ ("workfolder/ZOQ/TylesLimit.ini"); nullopt when
// the program carries no such file.
using CarriedFileFinder = std::function<std::optional<std::string_view>(std::string_view)>;

// The data embedded in the program (resources::find), empty files included.
CarriedFileFinder carried_resources();

// What the repair needs from the rest of the program.
struct RepairHooks {
    CarriedFileFinder carried = carried_resources();
    // Rewrites build_rom_info.asm from the build options in memory, after plugin files were made.
    std::function<void()> save_build_rom_info;
};

enum class RepairResult { CONTINUE, END_PROGRAM };

// Carried path of the list of files the repair writes, one "/"-separated path under
// "workfolder/" per line in writing order; a path ending in "/" is a folder to create.
inline constexpr std::string_view REPAIR_MANIFEST = "workfolder/manifest.txt";

// Runs the repair for the items the start-up check left in the shell state. Files it replaces in
// the tree (include.asm, maps_64.asm, maps_128.asm, the frigate sprite configuration) are kept
// beside them as "<name>.bak" first. Returns END_PROGRAM when include.asm is faulty in a way only
// the user can mend (after the explanation box, with the lines to search for on the clipboard);
// CONTINUE otherwise, after the failure box when something could not be made.
RepairResult repair_work_folder(const RepairHooks& hooks);

} // namespace shell
