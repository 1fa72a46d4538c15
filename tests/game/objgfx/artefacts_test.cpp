// Writes pictures of the sample tree's graphics for looking at: every metatile, every unit's
// sprites in the five house colours, every icon and large picture (build/<flavour>/artefacts/).
#include "buildtree/include_loader.h"
#include "buildtree/state.h"
#include "objgfx/animations.h"
#include "objgfx/icons.h"
#include "objgfx/metatiles.h"
#include "objgfx/sprites.h"
#include "objgfx/startup_config.h"
#include "objgfx_fixture.h"
#include "platform/ui/draw.h"
#include "platform/ui/image_files.h"
#include "support/test_env.h"

namespace objgfx {
namespace {

TEST(Artefacts, AllMetatilesAndEveryUnitInTheFiveHouses)
{
    test::TreeCwd tree(true);
    load_anims();
    buildtree::load_include_asm({block_animation_labels(), {}});
    take_record_icon_paths();
    ASSERT_TRUE(load_tileset_and_metatiles().empty());
    load_map_editor_graphics(false);
    buildtree::Problems problems; // the missing font's
    ASSERT_TRUE(
        load_graphics_configuration({tree.path() / "none.ini", tree.path() / "none"}, problems));
    const State& s = state();

    // 32 metatiles a row with a one-pixel gap.
    ui::Picture sheet(32 * 33, 16 * 33, 24, ui::rgba(0, 0, 0, 255));
    {
        ui::Drawing drawing(sheet);
        for (int m = 0; m < s.metatile_count; ++m) {
            drawing.draw_picture(s.metatile_images[m], (m % 32) * 33, (m / 32) * 33);
        }
    }
    EXPECT_TRUE(ui::save_png(sheet, (testenv::artefacts_dir() / "metatiles.png").string()));

    // One row per unit: the 40 slots (eight directions per house), doubled, on sand.
    const int cell = 34;
    ui::Picture units(40 * cell * 2, 32 * cell * 2, 24,
                      s.game_palettes[1].colours[7] | 0xFF000000u);
    {
        ui::Drawing drawing(units);
        build_all_unit_sprite_images();
        for (int u = 1; u <= 32; ++u) {
            for (int slot = 0; slot < SPRITE_SLOTS; ++slot) {
                const ui::Picture& p = s.unit_sprite_images[u][slot];
                if (!p.empty()) {
                    drawing.draw_picture_alpha(
                        ui::resize_picture(p, 64, 64, ui::ResizeMode::NEAREST), slot * cell * 2,
                        (u - 1) * cell * 2);
                }
            }
        }
    }
    EXPECT_TRUE(ui::save_png(units, (testenv::artefacts_dir() / "unit_sprites.png").string()));
    // Every unit kind the sample tree uses draws something in slot 0 of every house.
    for (int u = 1; u <= 32; ++u) {
        for (int house = 0; house < 5; ++house) {
            const ui::Picture& p = s.unit_sprite_images[u][house * 8];
            ASSERT_FALSE(p.empty()) << buildtree::state().units[u].label;
            int opaque = 0;
            for (int i = 0; i < 32 * 32; ++i) {
                opaque += ui::alpha(p.pixels()[i]) != 0;
            }
            EXPECT_GT(opaque, 0) << buildtree::state().units[u].label;
        }
    }

    // Icons: each unit and building's small icon (64 x 48) and large picture (96 x 56).
    draw_unit_icons(false);
    EXPECT_TRUE(test::take_boxes().empty());
    ui::Picture icons(8 * 170, 7 * 60, 24, ui::rgba(40, 40, 40, 255));
    {
        ui::Drawing drawing(icons);
        for (int k = 0; k < 51; ++k) {
            const IconRecord& r = k < 32 ? s.unit_icons[k + 1] : s.building_icons[k - 31];
            drawing.draw_picture(r.small_icon_image, (k % 8) * 170, (k / 8) * 60);
            drawing.draw_picture(r.large_icon_image, (k % 8) * 170 + 68, (k / 8) * 60);
        }
    }
    EXPECT_TRUE(ui::save_png(icons, (testenv::artefacts_dir() / "icons.png").string()));
}

} // namespace
} // namespace objgfx
