// Exporting the open game screen into the build tree: its layers placed into temporary maps in
// ZOQ\temp\, the tiles counted against the screen's limit, then either the tile files carried
// over as they are or the combined tile set, and the maps, include list, animation settings,
// campaign settings, cursor files and palettes of the screen replaced in the tree as one unit.
#pragma once

#include "screens/combined_tiles.h"
#include "screens/state.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace screens {

// Files of the build tree written by one export, replaced together: a later put() of the same
// path replaces the earlier content.
class TreeUpdate {
public:
    void put(const std::string& tree_path, std::string bytes);
    // The content put for a path; nullptr when none was.
    const std::string* find(const std::string& tree_path) const;
    // Writes every file through one staged commit. False, the tree untouched, when any path
    // leaves the tree or any file cannot be written; `failed` then names that file.
    bool commit(std::string* failed = nullptr) const;
    // A step run after a commit that succeeded, for tables that must match what was written.
    void after_commit(std::function<void()> step);
    const std::vector<std::pair<std::string, std::string>>& files() const { return m_files; }

private:
    std::vector<std::pair<std::string, std::string>> m_files;
    std::vector<std::function<void()>> m_after_commit;
};

// The problems of the animation layers of the factory menu (layers 31..33) or the starport (34,
// 35) that stop an export, the last one found; "" when there is none or `code` is of another
// screen. A layer with a tile count of 0 is not checked.
std::string check_export_animations(int code);

// The settings text of the building menu's (`starport` false) or the starport's animations and
// their data files, taken from `data` after its first 3,584 bytes (the map). False when the data
// hold fewer words than the animations need.
bool write_animation_settings(bool starport, std::span<const std::uint8_t> data, TreeUpdate& out);

// The text of misc\camps.asm from the campaign and house-cursor tables; the cursor positions of
// the campaign table are updated on the way, as the game will read them.
std::string house_options_text(std::vector<HouseCamp>& camps,
                               const std::array<HouseSelect, HOUSE_RECORDS>& selects);

// The starport's flags file that switches its third and fourth animations off.
std::string starport_anim_flags_text();

// Carries the tile files named by a temporary include list into `tree_folder` (each as its bare
// name with ".smd") and puts an include list naming them at `tree_list`. Files of 0 bytes are
// left out. False with a problem when the list cannot be read, or a named file is missing or not
// a plain file name of the tree.
bool rewrite_gfx_include_list(const std::string& source_list, const std::string& tree_folder,
                              const std::string& tree_list, TreeUpdate& out,
                              buildtree::Problems& problems);

// What an export ended with: whether every file was written, and the screen (SCREEN_HERBS..) to
// open anew from the tree, NO_SCREEN for none.
constexpr int NO_SCREEN = -1;
struct ExportOutcome {
    bool done = false;
    int reopen_screen = NO_SCREEN;
};

// The whole export of the screen that layer `code` belongs to, logged line by line into
// `report`, with what went wrong in `report.problems`. The tree stays as it was unless the
// outcome is done.
ExportOutcome export_screen(int code, ExportReport& report);

} // namespace screens
