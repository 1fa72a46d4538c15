// Writes pictures of the sample tree's graphics for looking at: every metatile, and every unit's
// sprites in the five house colours (build/<flavour>/artefacts/).
#include "objgfx/metatiles.h"
#include "objgfx/sprites.h"
#include "objgfx/startup_config.h"
#include "platform/ui/draw.h"
#include "platform/ui/image_files.h"
#include "objgfx_fixture.h"

namespace objgfx {
namespace {

// Sprite number (offset 70) and sprite kind (offset 76) of a unit record file.
std::pair<int, int> sprite_of(const std::filesystem::path& record)
{
    const std::string bytes = testenv::read_bytes(record);
    if (bytes.size() < 92) {
        return {0, 5};
    }
    const auto word = [&bytes](int at) {
        return std::uint8_t(bytes[at]) << 8 | std::uint8_t(bytes[at + 1]);
    };
    return {word(70), word(76) & 0xFF};
}

const char* UNIT_STEMS[] = {
    "carryall", "thopter", "infantry", "troopers", "soldier", "trooper", "saboteur", "launcher",
    "deviator", "tank", "heavy_tank", "devastator", "sonic_tank", "trike", "raider_trike", "quad",
    "harvester", "mcv", "death_hand", "rocket", "arocket", "grocket", "minirocket", "bullet",
    "sonic_blast", "sandworm", "frigate", "superlauncher", "rocketquad", "lastertank", "hovertank",
    "orka"};

TEST(Artefacts, AllMetatilesAndEveryUnitInTheFiveHouses)
{
    test::TreeCwd tree(true);
    ASSERT_TRUE(load_tileset_and_metatiles());
    load_map_editor_graphics(false);
    test::expect_boxes(1);
    ASSERT_TRUE(load_graphics_configuration({tree.path() / "none.ini", tree.path() / "none"}));
    const State& s = state();
    std::filesystem::create_directories(ZOQ_TEST_ARTEFACTS);

    // 32 metatiles a row with a one-pixel gap.
    ui::Picture sheet(32 * 33, 16 * 33, 24, ui::rgba(0, 0, 0, 255));
    {
        ui::Drawing drawing(sheet);
        for (int m = 0; m < s.metatile_count; ++m) {
            drawing.draw_picture(s.metatile_images[m], (m % 32) * 33, (m / 32) * 33);
        }
    }
    EXPECT_TRUE(ui::save_png(sheet, std::string(ZOQ_TEST_ARTEFACTS) + "/metatiles.png"));

    // One row per unit: the 40 slots (eight directions per house), doubled, on sand.
    const int cell = 34;
    ui::Picture units(40 * cell * 2, 32 * cell * 2, 24, s.game_palettes[1].colours[7] | 0xFF000000u);
    {
        ui::Drawing drawing(units);
        for (int u = 1; u <= 32; ++u) {
            const auto [number, kind] =
                sprite_of(tree.path() / "units" / (std::string(UNIT_STEMS[u - 1]) + ".bin"));
            build_unit_sprite_images(u, number, kind);
            for (int slot = 0; slot < SPRITE_SLOTS; ++slot) {
                const ui::Picture& p = s.unit_sprite_images[u][slot];
                if (!p.empty()) {
                    drawing.draw_picture_alpha(ui::resize_picture(p, 64, 64, ui::ResizeMode::NEAREST),
                                               slot * cell * 2, (u - 1) * cell * 2);
                }
            }
        }
    }
    EXPECT_TRUE(ui::save_png(units, std::string(ZOQ_TEST_ARTEFACTS) + "/unit_sprites.png"));
    // Every unit kind the sample tree uses draws something in slot 0 of every house.
    for (int u = 1; u <= 32; ++u) {
        for (int house = 0; house < 5; ++house) {
            EXPECT_FALSE(s.unit_sprite_images[u][house * 8].empty()) << UNIT_STEMS[u - 1];
        }
    }
}

} // namespace
} // namespace objgfx
