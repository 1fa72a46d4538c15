// Building pictures, the graphics tables taken from the graphics layer, and the animation
// preview thread.
#include "buildtree/state.h"
#include "map_scene.h"
#include "maps/building_images.h"
#include "maps/game_tables.h"
#include "objgfx/state.h"
#include "support/eventually.h"
#include "support/ui_fixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <mutex>

namespace maps {
namespace {

ui::Colour tile_colour(int id)
{
    return scene::metatile(id).pixel(16, 16) & 0xFFFFFFu;
}

class BuildingImagesTest : public ::testing::Test {
protected:
    void SetUp() override { scene::make_tables(); }
};

TEST_F(BuildingImagesTest, FootprintsOfEachSizeCode)
{
    GameTables& t = state().tables;
    t.buildings[9] = {2, scene::YARD, "3 x 2"};
    t.buildings[10] = {7, scene::YARD, "unknown size"};
    build_building_images();
    const auto& images = state().building_images;
    EXPECT_TRUE(images[0].empty());
    EXPECT_TRUE(images[10].empty());

    const struct {
        int building, width, height;
        std::vector<int> ids; // row by row
    } cases[] = {
        {BUILDING_SLAB, 32, 32, {scene::SLAB}},
        {BUILDING_SLABX4, 64, 64, {scene::SLAB, scene::SLAB, scene::SLAB, scene::SLAB}},
        {BUILDING_WALL, 32, 32, {scene::WALL}},
        {7, 64, 64, {30, 31, 32, 33}},
        {9, 96, 64, {20, 21, 22, 23, 24, 25}},
        {5, 96, 96, {20, 21, 22, 23, 24, 25, 26, 27, 28}},
    };
    for (const auto& c : cases) {
        const ui::Picture& p = images[static_cast<std::size_t>(c.building)];
        ASSERT_EQ(p.width(), c.width) << c.building;
        ASSERT_EQ(p.height(), c.height) << c.building;
        EXPECT_EQ(p.depth(), 32) << c.building;
        const int columns = c.width / 32;
        for (std::size_t k = 0; k < c.ids.size(); ++k) {
            const int x = static_cast<int>(k) % columns * 32 + 16;
            const int y = static_cast<int>(k) / columns * 32 + 16;
            EXPECT_EQ(p.pixel(x, y) & 0xFFFFFFu, tile_colour(c.ids[k])) << c.building << " " << k;
        }
    }
}

TEST_F(BuildingImagesTest, GraphicsTablesComeFromTheGraphicsLayer)
{
    objgfx::State& g = objgfx::state();
    g.metatile_count = 3;
    g.metatile_images.assign(4, ui::Picture(32, 32, 24, ui::rgb(1, 2, 3)));
    g.radar_colour_rgb = {ui::rgb(9, 9, 9), 0, 0, 0};
    g.plain_metatiles = {0, 2};
    g.slab_metatile = 2;
    g.game_palettes[8].colours[14] = ui::rgb(7, 8, 9);
    g.unit_sprite_images[14][13] = ui::Picture(32, 32, 32, ui::rgba(4, 5, 6, 255));
    g.building_icons[6].small_icon_image = ui::Picture(64, 48, 24, ui::rgb(6, 6, 6));
    // Animations: 1 has a single frame, 2 has three (the display frame is the second).
    g.block_animations.resize(3);
    g.block_animations[1].frames.push_back({17, 5});
    g.block_animations[2].frames.push_back({40, 5});
    g.block_animations[2].frames.push_back({44, 5});
    g.block_animations[2].frames.push_back({48, 5});
    auto& refs = buildtree::state().building_animations;
    refs[3].index = 1;
    refs[4].index = 2;
    refs[5].index = 999; // a damaged reference
    auto& records = buildtree::state().buildings;
    records[6] = {};
    records[6].size = 3;
    records[6].anim_ref = 4;
    records[7].anim_ref = 3;
    records[8].anim_ref = 5;
    records[9].anim_ref = -1;
    records[10].anim_ref = 60000;

    fill_graphics_tables();
    const GameTables& t = state().tables;
    EXPECT_EQ(t.metatile_count, 3);
    EXPECT_EQ(t.metatile_images.size(), 4u);
    EXPECT_EQ(t.radar_colour_rgb[0], ui::rgb(9, 9, 9));
    EXPECT_EQ(t.plain_metatiles, (std::vector<std::uint16_t>{0, 2}));
    EXPECT_EQ(t.slab_metatile, 2);
    EXPECT_EQ(t.game_palettes[8][14], ui::rgb(7, 8, 9));
    EXPECT_EQ(t.unit_sprite_images[14][13].pixel(0, 0), ui::rgba(4, 5, 6, 255));
    EXPECT_EQ(t.building_icons[6].pixel(0, 0) & 0xFFFFFFu, ui::rgb(6, 6, 6));
    EXPECT_EQ(t.buildings[6].size_code, 3);
    EXPECT_EQ(t.buildings[6].base_metatile, 44);
    for (int b : {7, 8, 9, 10}) {
        EXPECT_EQ(t.buildings[static_cast<std::size_t>(b)].base_metatile, 0) << b;
    }
}

// Records the frames a preview draws, with the time each was drawn.
struct DrawLog {
    std::mutex mutex;
    std::vector<std::pair<int, int>> frames;
    std::vector<std::chrono::steady_clock::time_point> times;
    TileViewDrawer drawer()
    {
        return [this](int metatile, int size) {
            std::lock_guard lock(mutex);
            frames.emplace_back(metatile, size);
            times.push_back(std::chrono::steady_clock::now());
        };
    }
};

TEST(AnimPreview, PlaysOnceWithTheDurationsAndTheCurrentSize)
{
    DrawLog log;
    const std::vector<AnimPreviewFrame> frames = {{}, {20, 5}, {24, 5}, {28, 10}};
    std::atomic<std::uint8_t> size{1};
    std::atomic<std::uint8_t> stop{0};
    const auto start = std::chrono::steady_clock::now();
    // The size changes while the second frame shows, as a click on the size buttons would.
    TileViewDrawer draw = log.drawer();
    auto drawer = [&](int metatile, int shown_size) {
        draw(metatile, shown_size);
        if (metatile == 24)
            size.store(3);
    };
    building_anim_preview_thread(frames, drawer, size, stop);
    const auto took = std::chrono::steady_clock::now() - start;
    ASSERT_EQ(log.frames.size(), 3u);
    EXPECT_EQ(log.frames[0], std::make_pair(20, 1));
    EXPECT_EQ(log.frames[1], std::make_pair(24, 1));
    EXPECT_EQ(log.frames[2], std::make_pair(28, 3)); // the next frame takes the new size
    EXPECT_GE(took, std::chrono::milliseconds(400));
    EXPECT_GE(log.times[2] - log.times[0], std::chrono::milliseconds(200));
}

// Waits until the log holds `count` frames; false when it never does.
bool wait_for_frames(DrawLog& log, std::size_t count)
{
    return testenv::eventually([&] {
        std::lock_guard lock(log.mutex);
        return log.frames.size() >= count;
    });
}

// A frame's longest time, in 20 ms steps.
constexpr std::int16_t LONGEST_FRAME = INT16_MAX;

TEST(AnimPreview, AnEmptyTableEndsAtOnceAndAStopEndsEarly)
{
    DrawLog log;
    AnimPreview preview;
    std::atomic<int> ended{0};
    const auto count_end = [&ended] { ++ended; };
    preview.start({{}}, log.drawer(), count_end);
    EXPECT_TRUE(testenv::eventually([&] { return !preview.running(); }));
    preview.stop();
    EXPECT_TRUE(log.frames.empty());
    EXPECT_EQ(ended.load(), 1);

    // The longest frame (11 minutes): a second start stops it and plays its own frame at once,
    // to its end; one that waited for the frame would not be back for minutes.
    preview.start({{}, {5, LONGEST_FRAME}}, log.drawer(), count_end);
    ASSERT_TRUE(wait_for_frames(log, 1));
    preview.start({{}, {6, 1}}, log.drawer(), count_end);
    ASSERT_TRUE(wait_for_frames(log, 2));
    testenv::eventually([&] { return !preview.running(); });
    preview.stop();
    EXPECT_EQ(ended.load(), 2);

    // stop() ends the longest frame, and a stopped preview does not say it ended.
    preview.start({{}, {7, LONGEST_FRAME}}, log.drawer(), count_end);
    ASSERT_TRUE(wait_for_frames(log, 3));
    preview.stop();
    EXPECT_FALSE(preview.running());
    EXPECT_EQ(log.frames, (std::vector<std::pair<int, int>>{{5, 0}, {6, 0}, {7, 0}}));
    EXPECT_EQ(ended.load(), 2);
}

} // namespace
} // namespace maps
