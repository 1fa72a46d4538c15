// The Metatile Editor page on a copy of the sample tree: its Save of five files, the paste and
// apply of a footprint picture, the footprint's range, and the animation preview playing while
// the metatiles change.
#include "shell/metatile_editor/metatile_page.h"

#include "buildtree/asm_text.h"
#include "buildtree/state.h"
#include "buildtree/unit_table.h"
#include "maps/surfaces.h"
#include "objgfx/animations.h"
#include "objgfx/blocks.h"
#include "objgfx/metatiles.h"
#include "objgfx/palettes.h"
#include "objgfx/state.h"
#include "objgfx/tile_budget.h"
#include "shell/app/colour_menus.h"
#include "shell/app/event_loop.h"
#include "shell/app/main_window.h"
#include "shell/app/page_switch.h"
#include "shell/app/state.h"
#include "shell/metatile_editor/footprint_views.h"
#include "shell/mosaic_editor/mosaic_editor.h"
#include "shell/page_fixture.h"
#include "shell/page_of.h"
#include "shell/recording_page.h"
#include "support/eventually.h"
#include "support/problem_lines.h"
#include "support/ui_fixture.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>

namespace shelltest {
namespace {

constexpr const char* PAGE_FILES[] = {"gfx/game.smd", "gfx/metatiles.bin", "gfx/blk_anims.asm",
                                      "misc/block_type.asm", "misc/radar_map_colors.asm"};

class MetatilePage : public PageTree {
protected:
    void SetUp() override
    {
        register_pages();
        open_browser(nullptr);
        buildtree::read_unit_gfx_flags();
        ASSERT_TRUE(objgfx::load_tileset_and_metatiles().empty());
        objgfx::load_anims();
        objgfx::load_game_palettes();
        objgfx::load_block_types();
        objgfx::load_radar_colors();
        objgfx::rebuild_metatile_images();
        face().create_controls();
        shell::select_main_page(shell::PAGE_METATILE_EDITOR);
        shell::show_list_kind(shell::ANIMATIONS_KIND);
        testenv::take_boxes();
    }
    static shell::MetatilePageState& page()
    {
        return shelltest::page_of<shell::MetatileEditorPage>().own_state();
    }
    static shell::Page& face() { return *shelltest::page_shown_as(shell::PAGE_METATILE_EDITOR); }
    static void choose(int metatile)
    {
        ui::model().user_select_row(shell::LIST_METATILES, metatile);
        dispatch();
    }

    // The browser's last animation, whose frames run to the end of the list: its row and the
    // metatiles of its first and last frame; row -1 when it has not two frames of different
    // metatiles or has a time of -1.
    struct Animation {
        int row = -1;
        int first = 0;
        int last = 0;
    };
    static Animation last_animation()
    {
        const ui::Model& m = ui::model();
        const auto metatile = [&m](int row) {
            return buildtree::read_number(m.item_text(LIST_ITEMS, row, 2));
        };
        const int end = m.item_count(LIST_ITEMS) - 1;
        int head = end;
        while (head > 0 && m.item_text(LIST_ITEMS, head, 0).empty())
            --head;
        for (int row = head; row <= end; ++row)
            if (m.item_text(LIST_ITEMS, row, 3) == "-1")
                return {};
        if (head < 0 || head == end || metatile(head) == metatile(end))
            return {};
        return {head, metatile(head), metatile(end)};
    }
    // A double click on the animation's row plays it (unless a preview still plays).
    static void play(const Animation& animation)
    {
        select(animation.row);
        click(LIST_ITEMS, ui::TYPE_DOUBLE_CLICK);
    }
    static bool preview_ends()
    {
        return testenv::eventually([] { return !page().anim_preview.running(); });
    }
    // Metatile `metatile` alone, its grid in palette line 0 and a picture of colour `index` of
    // game palette row 1 pasted; the apply is left to the caller.
    static void paste_one_colour(int metatile, int index)
    {
        choose(metatile);
        ui::model().user_set_state(shell::COMBO_FOOTPRINT, 0);
        dispatch();
        ui::model().user_menu(shell::ITEM_FIRST_PALETTE_LINE);
        dispatch();
        ui::model().clipboard().set_picture(ui::Picture(
            32, 32, 32,
            objgfx::state().game_palettes[1].colours[std::size_t(index)] | 0xFF000000u));
        click(shell::BUTTON_PASTE_PICTURE);
    }
    static ui::Colour shown_colour()
    {
        return ui::model().canvas_picture(shell::CANVAS_FOOTPRINT_PICTURES).pixel(16, 16) &
               0xFFFFFFu;
    }
    static ui::Colour palette_colour(int index)
    {
        return objgfx::state().game_palettes[1].colours[std::size_t(index)] & 0xFFFFFFu;
    }
};

TEST_F(MetatilePage, SaveWithEveryFlagSetWritesTheTreeFilesAsTheyWere)
{
    ASSERT_GT(ui::model().item_count(LIST_ITEMS), 0);
    page().tileset_dirty = 1;
    page().block_anims_dirty = 1;
    page().block_types_dirty = 1;
    page().radar_colours_dirty = 1;
    save();
    EXPECT_TRUE(testenv::take_boxes().empty());
    for (const char* name : PAGE_FILES)
        EXPECT_EQ(file(name), sample(name)) << name;
    EXPECT_FALSE(face().has_unsaved_changes());
}

// The page's five files are one set: with any of them read-only, the Save writes none of them,
// its box names the file and why, and every edit stays shown and unsaved; once the file may be
// written, the same Save writes them all.
TEST_F(MetatilePage, ASaveWritesEveryFileOrNone)
{
    const std::uint8_t block_type = objgfx::state().block_types.at(9);
    const std::uint8_t radar = objgfx::state().radar_colour_index.at(7);
    int round = 0;
    for (const char* read_only : PAGE_FILES) {
        SCOPED_TRACE(read_only);
        ++round;
        // Each round changes every file again: a new tile, animation time, radar colour and
        // block type.
        paste_one_colour(5, 1 + round);
        click(shell::BUTTON_APPLY_TILES);
        select(0); // blkanim_00
        type(shell::FIELD_ANIM_TIME, std::to_string(100 + round));
        click(shell::BUTTON_STORE_ANIM_ROW);
        choose(7);
        const int radar_pick = (radar + round) % 13;
        ui::model().user_mouse(shell::CANVAS_RADAR_STRIP, ui::TYPE_LEFT_DOWN,
                               3 + 13 * radar_pick + 2, 5);
        dispatch();
        click(shell::BUTTON_STORE_RADAR);
        objgfx::state().block_types[9] = std::uint8_t((block_type + round) % 15);
        page().block_types_dirty = 1;
        testenv::take_boxes();

        std::vector<std::string> before;
        for (const char* name : PAGE_FILES)
            before.push_back(file(name));
        ASSERT_EQ(::chmod((tree() / read_only).c_str(), 0444), 0);
        testenv::expect_boxes(1);
        save();
        const std::vector<std::string> boxes = testenv::take_boxes();
        ASSERT_EQ(boxes.size(), 1u);
        std::string tree_path = read_only;
        std::replace(tree_path.begin(), tree_path.end(), '/', '\\');
        EXPECT_NE(boxes[0].find("file " + tree_path + " is not written: it is read-only"),
                  std::string::npos)
            << boxes[0];
        EXPECT_NE(boxes[0].find("nothing is saved"), std::string::npos) << boxes[0];
        for (std::size_t k = 0; k < std::size(PAGE_FILES); ++k)
            EXPECT_TRUE(file(PAGE_FILES[k]) == before[k]) << PAGE_FILES[k];
        EXPECT_TRUE(face().unsaved_at_end());
        EXPECT_EQ(objgfx::state().metatile_images[5].pixel(16, 16) & 0xFFFFFFu,
                  palette_colour(1 + round));
        EXPECT_EQ(objgfx::state().radar_colour_index[7], radar_pick);
        EXPECT_EQ(page().anim_rows.at(0).time, 100 + round);

        ASSERT_EQ(::chmod((tree() / read_only).c_str(), 0644), 0);
        save();
        EXPECT_TRUE(testenv::take_boxes().empty());
        // The new tile may take the number of the one it replaced: the metatile words then stay.
        for (std::size_t k = 0; k < std::size(PAGE_FILES); ++k)
            if (std::string(PAGE_FILES[k]) != "gfx/metatiles.bin")
                EXPECT_TRUE(file(PAGE_FILES[k]) != before[k]) << PAGE_FILES[k];
        EXPECT_FALSE(face().unsaved_at_end());
    }
}

// An animation row takes a metatile of the set and a time its word holds: 70000 in either is
// held (to the last metatile, to $FFFF), the fields show the values and blk_anims.asm gets them.
TEST_F(MetatilePage, AnAnimationRowIsHeldToTheSetAndItsWords)
{
    const int last = objgfx::state().metatile_count - 1;
    char expected_last[16];
    std::snprintf(expected_last, sizeof expected_last, "$%X", last);
    select(0); // blkanim_00, its only frame $1, $3C
    type(shell::FIELD_ANIM_METATILE, "70000");
    type(shell::FIELD_ANIM_TIME, "70000");
    click(shell::BUTTON_STORE_ANIM_ROW);
    EXPECT_EQ(ui::model().text(shell::FIELD_ANIM_METATILE), std::to_string(last));
    EXPECT_EQ(ui::model().text(shell::FIELD_ANIM_TIME), "65535");
    save();
    EXPECT_TRUE(testenv::take_boxes().empty());
    EXPECT_EQ(file("gfx/blk_anims.asm"),
              replaced(sample("gfx/blk_anims.asm"), "blkanim_00:\r\n\t\tdc.w\t$1,\t$3C\r\n",
                       std::string("blkanim_00:\r\n\t\tdc.w\t") + expected_last + ",\t$FFFF\r\n"));
}

// A stored frame is the page's until its Save: the list shown again (the page's own button)
// shows it, and the Save writes it.
TEST_F(MetatilePage, AStoredAnimationRowOutlivesTheListShownAgain)
{
    select(0); // blkanim_00, its only frame $1, $3C
    type(shell::FIELD_ANIM_METATILE, "2");
    type(shell::FIELD_ANIM_TIME, "100");
    click(shell::BUTTON_STORE_ANIM_ROW);
    click(shell::BUTTON_METATILE_EDITOR);
    EXPECT_EQ(ui::model().item_text(LIST_ITEMS, 0, 2), "2");
    EXPECT_EQ(ui::model().item_text(LIST_ITEMS, 0, 3), "100");
    save();
    EXPECT_TRUE(testenv::take_boxes().empty());
    EXPECT_EQ(file("gfx/blk_anims.asm"),
              replaced(sample("gfx/blk_anims.asm"), "blkanim_00:\r\n\t\tdc.w\t$1,\t$3C\r\n",
                       "blkanim_00:\r\n\t\tdc.w\t$2,\t$64\r\n"));
}

// Each frame is a row of the list: the label of its animation and the footprint of the first
// building that plays it head the animation's first row, and the words show signed.
TEST_F(MetatilePage, TheListShowsEveryFrameUnderItsAnimation)
{
    write("gfx/blk_anims.asm",
          testenv::ansi_lines({"; анимации", "blkanim_00:", "\t\tdc.w\t$1,\t$3C",
                               "blkanim_01:", "\t\tdc.w\t$100,\t$8", "\t\tdc.w\t$101,\t$FFFE"}));
    // Buildings 3 and 5 play blkanim_01, no other building an animation.
    buildtree::State& b = buildtree::state();
    b.building_animations[0].label = "blkanim_01";
    for (auto& building : b.buildings)
        building.anim_ref = -1;
    b.buildings.at(3).anim_ref = 0;
    b.buildings.at(3).size = 2;
    b.buildings.at(5).anim_ref = 0;
    b.buildings.at(5).size = 3;
    ASSERT_TRUE(objgfx::load_anims().empty());
    shell::show_list_kind(shell::ANIMATIONS_KIND);

    const std::vector<std::vector<std::string>> expected = {
        {"blkanim_00", "-1", "1", "60"}, {"blkanim_01", "2", "256", "8"}, {"", "", "257", "-2"}};
    const ui::Model& m = ui::model();
    ASSERT_EQ(m.item_count(LIST_ITEMS), static_cast<int>(expected.size()));
    for (std::size_t row = 0; row < expected.size(); ++row)
        for (std::size_t column = 0; column < expected[row].size(); ++column)
            EXPECT_EQ(m.item_text(LIST_ITEMS, static_cast<int>(row), static_cast<int>(column)),
                      expected[row][column])
                << row << ", " << column;

    // The follower row chooses its metatile with its animation's footprint.
    select(2);
    EXPECT_EQ(ui::model().state(shell::COMBO_FOOTPRINT), 2);
    EXPECT_EQ(ui::model().text(shell::FIELD_ANIM_METATILE), "257");
    EXPECT_EQ(ui::model().text(shell::FIELD_ANIM_TIME), "-2");
}

TEST_F(MetatilePage, SampleTreeStaysWithinTheTileBudget)
{
    // The enabled units' sprite files: infantry 28, troopers 28, launcher 32, tank 32, heavy tank
    // 32, trike 80, quad 80, harvester 32, sandworm 160 tiles.
    const int sprites = objgfx::count_sprite_path_tiles();
    EXPECT_EQ(sprites, 504);
    buildtree::Problems problems;
    const int tiles = objgfx::count_unique_metatile_tiles(problems).metatile_tiles;
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(tiles, objgfx::state().tileset_tile_count);
    EXPECT_LE(tiles + sprites, objgfx::TILE_BUDGET);
    EXPECT_TRUE(testenv::take_boxes().empty());

    // The page's budget canvas shows them in its "new:" row (3 tiles a pixel from x 40): the
    // metatile tiles, a light green line, then the sprite tiles.
    const objgfx::TileCount shown = shell::count_and_show_metatile_tiles(problems);
    EXPECT_EQ(shown.metatile_tiles, tiles);
    EXPECT_EQ(shown.sprite_tiles, sprites);
    const ui::Picture bar = ui::model().canvas_picture(shell::CANVAS_TILE_BUDGET);
    const auto at = [&bar](int x) { return bar.pixel(x, 33) & 0xFFFFFFu; };
    EXPECT_EQ(at(40), ui::rgb(100, 0, 0));
    EXPECT_EQ(at(40 + tiles / 3), ui::rgb(100, 255, 100));
    EXPECT_EQ(at(40 + tiles / 3 + sprites / 3), ui::rgb(100, 0, 0));
    EXPECT_EQ(at(41 + tiles / 3 + sprites / 3), 0u);
}

TEST_F(MetatilePage, SaveWithoutChangesWritesNothing)
{
    for (const char* name : PAGE_FILES)
        write(name, "kept");
    save();
    for (const char* name : PAGE_FILES)
        EXPECT_EQ(file(name), "kept") << name;
}

TEST_F(MetatilePage, PastedPictureIsAppliedSavedAndShownAfterLoading)
{
    constexpr int METATILE = 5;
    choose(METATILE);
    ASSERT_EQ(page().selected_metatile, METATILE);
    ui::model().user_menu(shell::ITEM_FIRST_PALETTE_LINE + 1); // "pal 1": game palette row 2
    dispatch();
    const auto& row = objgfx::state().game_palettes[2].colours;
    ui::Picture picture(32, 32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            picture.set_pixel(x, y, row[std::size_t(1 + (x * 3 + y) % 15)] | 0xFF000000u);
    ui::model().clipboard().set_picture(picture);
    click(shell::BUTTON_PASTE_PICTURE);
    // Sixteen new tiles still fit the sample tree's budget: the apply does not warn.
    click(shell::BUTTON_APPLY_TILES);
    EXPECT_TRUE(testenv::take_boxes().empty());
    EXPECT_TRUE(face().has_unsaved_changes());
    save();
    EXPECT_TRUE(testenv::take_boxes().empty());
    EXPECT_EQ(page().tileset_dirty, 0);

    // As after a restart: the files read again.
    ASSERT_TRUE(objgfx::load_tileset_and_metatiles().empty());
    objgfx::rebuild_metatile_images();
    const ui::Picture& shown = objgfx::state().metatile_images[METATILE];
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            ASSERT_EQ(shown.pixel(x, y) & 0xFFFFFFu, picture.pixel(x, y) & 0xFFFFFFu)
                << x << "," << y;
    EXPECT_EQ(objgfx::state().metatiles[METATILE].palette_line[7], 1);

    // A second Save without a change leaves the files alone.
    write("gfx/game.smd", "kept");
    save();
    EXPECT_EQ(file("gfx/game.smd"), "kept");
}

// The pictures the model tells the presenter of.
struct PictureNotices : ui::HeadlessPresenter {
    std::set<int> told;
    void picture_changed(int picture) override { told.insert(picture); }
};

TEST_F(MetatilePage, SaveAndResetRedrawOnlyTheMetatilesThatChanged)
{
    constexpr int METATILE = 5;
    const auto count = objgfx::state().metatile_count;
    ASSERT_GT(count, METATILE);
    choose(METATILE);
    ui::Picture picture(32, 32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            picture.set_pixel(
                x, y, objgfx::state().game_palettes[1].colours[1 + (x ^ y) % 15] | 0xFF000000u);
    ui::model().clipboard().set_picture(picture);
    click(shell::BUTTON_PASTE_PICTURE);
    click(shell::BUTTON_APPLY_TILES);
    ASSERT_EQ(page().tileset_dirty, 1);
    dispatch();
    auto notices = std::make_unique<PictureNotices>();
    PictureNotices& seen = *notices;
    ui::model().set_presenter(std::move(notices));
    const auto metatile_pictures = [&] {
        ui::model().flush_surfaces();
        std::set<int> metatiles;
        for (int number : seen.told)
            if (number >= objgfx::METATILE_PICTURE_BASE &&
                number < objgfx::METATILE_PICTURE_BASE + count)
                metatiles.insert(number - objgfx::METATILE_PICTURE_BASE);
        seen.told.clear();
        return metatiles;
    };

    // The Save reads the tile set back and refills the list: the metatile applied before was
    // shown then, and no other one looks different now.
    save();
    EXPECT_TRUE(metatile_pictures().empty());
    EXPECT_EQ(ui::model().item_count(shell::LIST_METATILES), count);

    // Edited again and reset: that one metatile comes back from the files.
    ui::model().clipboard().set_picture(
        ui::Picture(32, 32, 32, objgfx::state().game_palettes[1].colours[3] | 0xFF000000u));
    click(shell::BUTTON_PASTE_PICTURE);
    click(shell::BUTTON_APPLY_TILES);
    EXPECT_EQ(metatile_pictures(), std::set<int>{METATILE});
    seen.answer_message(ui::MessageAnswer::YES);
    ASSERT_TRUE(face().ask_and_reset());
    EXPECT_EQ(metatile_pictures(), std::set<int>{METATILE});
    EXPECT_EQ(ui::model().pictures().get(objgfx::METATILE_PICTURE_BASE + METATILE),
              objgfx::state().metatile_images[METATILE]);
}

TEST_F(MetatilePage, PasteRefusesMissingAndMisfittingPictures)
{
    choose(0);
    ui::model().set_state(shell::COMBO_FOOTPRINT, 2);
    ui::model().user_set_state(shell::COMBO_FOOTPRINT, 2);
    dispatch();
    ui::model().clipboard().clear();
    testenv::expect_boxes(2);
    click(shell::BUTTON_PASTE_PICTURE);
    ui::model().clipboard().set_picture(ui::Picture(64, 64, 32));
    click(shell::BUTTON_PASTE_PICTURE);
    EXPECT_EQ(testenv::take_boxes(),
              (std::vector<std::string>{"error / clipboard no have image to import",
                                        "error / wrong image size. should be 96x64"}));
    EXPECT_EQ(page().building_tiles_present, 0);
    // Nothing pasted: the apply does nothing.
    click(shell::BUTTON_APPLY_TILES);
    EXPECT_EQ(page().tileset_dirty, 0);
}

TEST_F(MetatilePage, FootprintPastTheLastMetatileFallsBackToOneByOne)
{
    const int count = objgfx::state().metatile_count;
    ui::model().user_set_state(shell::COMBO_FOOTPRINT, 3);
    dispatch();
    choose(count - 2);
    EXPECT_EQ(page().footprint_code, 0);
    EXPECT_EQ(ui::model().state(shell::COMBO_FOOTPRINT), 0);
    choose(count - 9);
    ui::model().user_set_state(shell::COMBO_FOOTPRINT, 3);
    dispatch();
    EXPECT_EQ(page().footprint_code, 3);
}

TEST_F(MetatilePage, PaletteClickAfterAPasteKeepsTheApplyFromActing)
{
    choose(3);
    ui::model().clipboard().set_picture(ui::Picture(32, 32, 32));
    click(shell::BUTTON_PASTE_PICTURE);
    EXPECT_EQ(page().building_tiles_present, 1);
    ui::model().user_mouse(shell::CANVAS_GRID_PALETTES, ui::TYPE_LEFT_DOWN, 9, 1);
    dispatch();
    EXPECT_EQ(page().building_tiles_present, 0);
    click(shell::BUTTON_APPLY_TILES);
    EXPECT_EQ(page().tileset_dirty, 0);
}

TEST_F(MetatilePage, HouseColourCellIsStoredAsFourteen)
{
    choose(7);
    ui::model().user_mouse(shell::CANVAS_RADAR_STRIP, ui::TYPE_LEFT_DOWN, 3 + 13 * 13 + 2, 5);
    dispatch();
    click(shell::BUTTON_STORE_RADAR);
    EXPECT_EQ(objgfx::state().radar_colour_index[7], objgfx::RADAR_HOUSE_COLOUR);
    save();
    const std::string radar = file("misc/radar_map_colors.asm");
    const std::size_t first = radar.find("dc.b\t");
    ASSERT_NE(first, std::string::npos);
    // Metatile 7 is the eighth value of the first line.
    std::string line = radar.substr(first, radar.find('\r', first) - first);
    std::size_t at = 0;
    for (int k = 0; k < 7; ++k)
        at = line.find(", \t", at) + 3;
    EXPECT_EQ(line.substr(at, 3), "$FF");
}

// Colour 14 of row 3 ($0E) and the house flag ($FF) are two values: a radar edit of another
// metatile writes both back as they were.
TEST_F(MetatilePage, RadarColourFourteenStaysApartFromTheHouseFlag)
{
    std::string radar = file("misc/radar_map_colors.asm");
    const std::string first = "\t\tdc.b\t$6, \t$7, \t$7, ";
    const std::size_t at = radar.find(first);
    ASSERT_NE(at, std::string::npos);
    radar.replace(at, first.size(), "\t\tdc.b\t$0E, \t$FF, \t14, ");
    write("misc/radar_map_colors.asm", radar);
    objgfx::load_radar_colors();
    EXPECT_EQ(objgfx::state().radar_colour_rgb[0], objgfx::state().game_palettes[3].colours[14]);
    choose(7);
    ui::model().user_mouse(shell::CANVAS_RADAR_STRIP, ui::TYPE_LEFT_DOWN, 3 + 13 * 3 + 2, 5);
    dispatch();
    click(shell::BUTTON_STORE_RADAR);
    save();
    // Only the stored metatile's value changes; the others keep their text.
    const std::string saved = file("misc/radar_map_colors.asm");
    EXPECT_NE(saved.find("\t\tdc.b\t$0E, \t$FF, \t14, \t$7, \t$7, \t$7, \t$7, \t$3, "),
              std::string::npos);
}

// The radar file as a user may keep it: a DC.B line and lower-case hex. Every metatile keeps its
// own value, and a Save writes only the value the user stored.
TEST_F(MetatilePage, RadarFileInAnotherFormIsReadAndSavedInPlace)
{
    const std::vector<std::uint8_t> before = objgfx::state().radar_colour_index;
    std::string radar = file("misc/radar_map_colors.asm");
    const std::string second = "\t\tdc.b\t$4, \t$4, \t$4, \t$4, \t$4, \t$4, \t$4, \t$4, \t$4, "
                               "\t$4\t; 010-019";
    const std::size_t at = radar.find(second);
    ASSERT_NE(at, std::string::npos);
    radar.replace(at, second.size(),
                  "\t\tDC.B\t$04, \t$4, \t$4, \t$4, \t$4, \t$4, \t$4, \t$4, \t$4, \t$4\t; 010-019");
    write("misc/radar_map_colors.asm", radar);
    objgfx::load_radar_colors();
    EXPECT_EQ(objgfx::state().radar_colour_index, before);

    page().radar_colours_dirty = 1;
    save();
    EXPECT_EQ(file("misc/radar_map_colors.asm"), radar);

    choose(7);
    ui::model().user_mouse(shell::CANVAS_RADAR_STRIP, ui::TYPE_LEFT_DOWN, 3 + 13 * 3 + 2, 5);
    dispatch();
    click(shell::BUTTON_STORE_RADAR);
    save();
    std::string expected = radar;
    const std::string tail = "\t$7, \t$7, \t$4\t; 000-009";
    expected.replace(expected.find(tail), tail.size(), "\t$3, \t$7, \t$4\t; 000-009");
    EXPECT_EQ(file("misc/radar_map_colors.asm"), expected);
}

// The preview shows the metatiles as they were when it started, unsaved edits included: an apply
// while it plays leaves its frames alone. The page's own redraw after that apply is held back, so
// the canvas shows only what the preview drew.
TEST_F(MetatilePage, PreviewShowsTheMetatilesAsTheyWereWhenItStarted)
{
    const Animation animation = last_animation();
    ASSERT_GE(animation.row, 0);
    ASSERT_NE(palette_colour(3), palette_colour(5));
    select(animation.row);
    paste_one_colour(animation.last, 3);
    click(shell::BUTTON_APPLY_TILES);
    ASSERT_EQ(shown_colour(), palette_colour(3));
    click(LIST_ITEMS, ui::TYPE_DOUBLE_CLICK);
    paste_one_colour(animation.last, 5);
    ui::model().user_click(shell::BUTTON_APPLY_TILES);
    const auto apply = ui::model().poll_event();
    ASSERT_TRUE(apply.has_value());
    ASSERT_TRUE(shell::state().registry.dispatch_control(*apply));
    ASSERT_EQ(page().tileset_dirty, 1);
    ASSERT_TRUE(preview_ends());
    // The last frame is the animation's last metatile, 1x1, as the preview took it.
    EXPECT_EQ(shown_colour(), palette_colour(3));
    // The page itself shows the edit once its redraw runs.
    dispatch();
    EXPECT_EQ(shown_colour(), palette_colour(5));
}

// A double click plays the animation of its row only, from the animation's first row to the next
// animation's; a double click on another animation while one plays starts that one at once. Once
// played, the left column shows the row the user chose again, not the animation's last frame.
TEST_F(MetatilePage, APreviewPlaysItsOwnAnimationAndEndsOnTheChosenRow)
{
    // blkanim_02 shows two metatiles unlike each other (the sample's two differ in a few pixels).
    std::string anims = file("gfx/blk_anims.asm");
    const std::string was = "blkanim_02:\r\n\t\tdc.w\t$100,\t$8\r\n\t\tdc.w\t$14C,\t$8\r\n";
    ASSERT_NE(anims.find(was), std::string::npos);
    anims.replace(anims.find(was), was.size(),
                  "blkanim_02:\r\n\t\tdc.w\t$10,\t$8\r\n\t\tdc.w\t$30,\t$8\r\n");
    write("gfx/blk_anims.asm", anims);
    objgfx::load_anims();
    shell::show_list_kind(shell::ANIMATIONS_KIND);
    const ui::Model& m = ui::model();
    int head = 0;
    while (head < m.item_count(LIST_ITEMS) && m.item_text(LIST_ITEMS, head, 0) != "blkanim_02")
        ++head;
    ASSERT_LT(head + 2, m.item_count(LIST_ITEMS));
    const auto shown = [] { return ui::model().canvas_picture(shell::CANVAS_FOOTPRINT_PICTURES); };
    const auto end_preview = [] {
        for (const ui::Event& event : dispatch())
            shell::handle_event(event);
    };
    select(head + 1);
    const ui::Picture last_frame = shown();
    select(head);
    const ui::Picture chosen = shown();
    ASSERT_FALSE(chosen == last_frame);

    // Its two frames alone: the last shows, then the chosen row again.
    click(LIST_ITEMS, ui::TYPE_DOUBLE_CLICK);
    ASSERT_TRUE(preview_ends());
    EXPECT_TRUE(shown() == last_frame);
    end_preview();
    EXPECT_TRUE(shown() == chosen);

    // The list's last animation, then this one while that one plays.
    play(last_animation());
    select(head);
    click(LIST_ITEMS, ui::TYPE_DOUBLE_CLICK);
    ASSERT_TRUE(preview_ends());
    EXPECT_TRUE(shown() == last_frame);
    end_preview();
    EXPECT_TRUE(shown() == chosen);
}

// The page's Save, a paste and the mosaic editor change the metatiles' pictures and numbers
// while previews play on their own thread, round after round; the files hold the last round.
TEST_F(MetatilePage, SavePasteAndMosaicEditorWhilePreviewsPlay)
{
    ASSERT_TRUE(testenv::no_problems(maps::load_surfaces()));
    const Animation animation = last_animation();
    ASSERT_GE(animation.row, 0);
    shell::MosaicEditor editor;
    const auto pump = [&editor] {
        while (!editor.quit) {
            const auto event = ui::model().poll_event();
            if (!event)
                break;
            shell::handle_mosaic_editor_event(editor, *event);
        }
    };
    for (int round = 0; round < 8; ++round) {
        play(animation);
        paste_one_colour(animation.first, 3 + round % 2);
        click(shell::BUTTON_APPLY_TILES);

        // Cell 3 of the last frame's metatile a palette line up (or down) in the mosaic editor,
        // opened as the page opens it.
        ASSERT_TRUE(shell::open_mosaic_editor(editor, animation.last, page().tileset_dirty != 0));
        ui::model().user_mouse(shell::CANVAS_MOSAIC_PALETTES,
                               round % 2 == 0 ? ui::TYPE_LEFT_DOWN : ui::TYPE_RIGHT_DOWN,
                               24 * 3 + 5, 5);
        pump();
        ui::model().user_click(shell::BUTTON_SAVE_MOSAIC);
        pump();
        ASSERT_TRUE(editor.quit);
        shell::close_mosaic_editor();
        dispatch();

        save();
        ASSERT_TRUE(testenv::take_boxes().empty()) << round;
        ASSERT_EQ(page().tileset_dirty, 0) << round;
    }
    ASSERT_TRUE(preview_ends());

    // As after a restart: the last round's paste and mosaic edit were saved.
    const int line = objgfx::state().metatiles[std::size_t(animation.last)].palette_line[3];
    ASSERT_TRUE(objgfx::load_tileset_and_metatiles().empty());
    objgfx::rebuild_metatile_images();
    EXPECT_EQ(objgfx::state().metatile_images[std::size_t(animation.first)].pixel(16, 16) &
                  0xFFFFFFu,
              palette_colour(4));
    EXPECT_EQ(objgfx::state().metatiles[std::size_t(animation.last)].palette_line[3], line);
}

} // namespace
} // namespace shelltest
