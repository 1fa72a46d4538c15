// Fixtures of the map tests: a temporary tree made the current folder, with the map layer and
// the UI model reset, plus small helpers to build tables and read the boxes shown.
#pragma once

#include "maps/state.h"
#include "platform/os/text_codec.h"
#include "platform/ui/model.h"
#include "platform/ui/presenter.h"
#include "support/test_env.h"
#include "support/ui_fixture.h"

#include <filesystem>
#include <string>
#include <vector>

namespace maps::test {

// The small map fixtures' tables: metatile t has block type t below 19 (0 sand, 4 earth,
// 5 building ground, 6 mountain, 10 slab, 11 wall); building and unit records with their sizes
// and facings.
constexpr int SAND = 0;
constexpr int EARTH = 4;
constexpr int ROCK = 5;
constexpr int MOUNTAIN = 6;
constexpr int SLAB_MT = 10;
constexpr int WALL_MT = 11;
constexpr int PALACE = 3;     // 3 x 3
constexpr int FACTORY = 5;    // 3 x 2
constexpr int WINDTRAP = 10;  // 2 x 2
constexpr int TURRET = 16;    // 1 x 1
constexpr int SOLDIER = 1;    // footed, eight facings
constexpr int TANK = 9;       // wheeled, four facings
constexpr int HARVESTER = 12; // one facing
constexpr int FREMEN = 3;

// The tables of the small map fixtures: metatile t of block type t, slab and wall metatiles,
// the building records' size codes and pictures, and every surface passable at full speed except
// mountains.
inline void fill_fixture_tables()
{
    State& s = state();
    s.tables.block_types.assign(300, 0);
    for (int t = 0; t < 19; ++t) {
        s.tables.block_types[static_cast<std::size_t>(t)] = static_cast<std::uint8_t>(t);
    }
    s.tables.metatile_count = 300;
    s.tables.slab_metatile = SLAB_MT;
    s.tables.wall_metatile = WALL_MT;
    const int codes[20] = {0, 0, 1, 3, 1, 2, 2, 1, 1, 1, 1, 1, 3, 2, 2, 0, 0, 0, 1, 1};
    for (int b = 1; b <= 19; ++b) {
        s.tables.buildings[static_cast<std::size_t>(b)] = {static_cast<std::uint8_t>(codes[b]),
                                                           100 + 10 * b, "", 0};
    }
    s.surfaces.assign(20, Surface{});
    for (auto& surface : s.surfaces) {
        surface.speeds = {100, 100, 100, 100, 100, 100};
    }
    s.surfaces[MOUNTAIN].speeds = {50, 0, 0, 0, 255, 0};
}

// A fresh tree (empty, or a copy of the sample tree) that is the current folder while the
// object lives; the map state and the UI model are reset on both ends.
class MapsTree {
public:
    explicit MapsTree(bool with_sample = false) : m_previous(std::filesystem::current_path())
    {
        if (with_sample) {
            testenv::copy_sample_tree(m_dir.path() / "tree");
        } else {
            std::filesystem::create_directories(m_dir.path() / "tree");
        }
        std::filesystem::current_path(m_dir.path() / "tree");
        reset_state();
        testenv::reset_ui();
    }
    ~MapsTree()
    {
        std::filesystem::current_path(m_previous);
        reset_state();
    }
    MapsTree(const MapsTree&) = delete;
    MapsTree& operator=(const MapsTree&) = delete;

    std::filesystem::path path() const { return m_dir.path() / "tree"; }

    // Writes a file at a tree-relative path ("/" separated), creating its folders.
    void write(const std::string& name, const std::string& bytes) const
    {
        testenv::write_bytes(path() / name, bytes);
    }

private:
    testenv::TempDir m_dir;
    std::filesystem::path m_previous;
};

// The ANSI bytes of UTF-8 lines, each ended by CR LF.
inline std::string ansi_lines(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += os::utf8_to_ansi(line) + "\r\n";
    }
    return bytes;
}

// Lets the next `count` message boxes be shown (each answered OK).
inline void expect_boxes(int count)
{
    for (int i = 0; i < count; ++i) {
        ui::headless().answer_message(ui::MessageAnswer::OK);
    }
}

// Every message box shown since the last call, as "title / text", oldest first.
inline std::vector<std::string> take_boxes()
{
    std::vector<std::string> boxes;
    for (const ui::DialogRequest& request : ui::headless().shown()) {
        boxes.push_back(request.title + " / " + request.text);
    }
    ui::headless().clear_shown();
    return boxes;
}

} // namespace maps::test
