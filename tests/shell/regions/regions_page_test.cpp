// The Regions tab in the running program on a copy of the sample tree: the block tools and their
// undo, dragging blocks on the map, Save graphics (one unit, refused rows, a file that cannot be
// written), Save missions to the right lines, and everything there again after a restart.
#include "game/maps/region_scene.h"
#include "maps/region_map_view.h"
#include "maps/region_pictures.h"
#include "maps/state.h"
#include "objgfx/state.h"
#include "platform/ui/draw.h"
#include "platform/ui/model.h"
#include "platform/ui/presenter.h"
#include "shell/app/event_loop.h"
#include "shell/app/main_window.h"
#include "shell/app/state.h"
#include "shell/page_of.h"
#include "shell/program_fixture.h"
#include "shell/regions/region_block_dialog.h"
#include "shell/regions/regions_page.h"
#include "support/temp_tree.h"
#include "support/test_env.h"
#include "support/ui_fixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace shell {
namespace {

using maps::RegionBlock;
using maps::RegionPart;

constexpr int CANVAS_MAP = CANVAS_REGION_MAP;
constexpr int CANVAS_BLOCK = CANVAS_REGION_BLOCK;
constexpr int FIRST_CELL = 1956;

RegionsPageState& regions_tab()
{
    return shelltest::page_of<RegionsPage>().tab();
}

// Files of the graphics Save, as the sample tree has them.
const char* const GRAPHICS_FILES[] = {
    "gfx/palettes/regions.asm",       "gfx/region_earth/region_parts.asm",
    "gfx/region_earth/region_01.smd", "gfx/region_earth/region_02.smd",
    "gfx/region_earth/region_10.smd",
};

class RegionsTab : public shelltest::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        splash_off();
        start();
    }

    void restart()
    {
        shelltest::reset_program();
        start();
    }

    static ui::Model& m() { return ui::model(); }
    static maps::Regions& regions() { return maps::state().regions; }
    static const RegionPart& edited() { return regions().editor_state; }

    static void choose_part(int part)
    {
        m().user_select_row(LIST_REGION_PARTS, part - 1, false);
        idle();
    }
    static void choose_block(int block)
    {
        m().user_select_row(LIST_REGION_BLOCKS, block - 1, false);
        idle();
    }
    // A press and release at canvas point (x, y), as the mouse gives them.
    static void press(int canvas, int x, int y)
    {
        m().user_mouse(canvas, ui::TYPE_LEFT_DOWN, x, y);
        m().user_mouse(canvas, ui::TYPE_LEFT_UP, x, y);
        m().user_click(canvas);
        idle();
    }
    static void drag(int canvas, int x1, int y1, int x2, int y2)
    {
        m().user_mouse(canvas, ui::TYPE_LEFT_DOWN, x1, y1);
        m().user_mouse(canvas, ui::TYPE_MOUSE_MOVE, (x1 + x2) / 2, (y1 + y2) / 2);
        m().user_mouse(canvas, ui::TYPE_MOUSE_MOVE, x2, y2);
        m().user_mouse(canvas, ui::TYPE_LEFT_UP, x2, y2);
        idle();
    }

    std::string file(const std::string& name) const { return testenv::read_bytes(tree() / name); }

    // Lines of a tree file, CR LF removed.
    std::vector<std::string> lines(const std::string& name) const
    {
        std::vector<std::string> out;
        const std::string bytes = file(name);
        std::size_t start = 0;
        for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos;
             start = end + 2) {
            out.push_back(bytes.substr(start, end - start));
        }
        return out;
    }
    // The `k`-th line (0-based) after the line `label`.
    std::string line_after(const std::string& name, const std::string& label, int k) const
    {
        const std::vector<std::string> all = lines(name);
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (all[i] == label && i + 1 + std::size_t(k) < all.size()) {
                return all[i + 1 + std::size_t(k)];
            }
        }
        ADD_FAILURE() << label << " not in " << name;
        return {};
    }

    // Part 1's first block made a hand-drawn 8 x 8 fixture: columns 0..3 colour 1, 4..7 colour 2.
    static void fixture_block()
    {
        choose_part(1);
        RegionBlock& block = regions().editor_state.blocks[1];
        block = maps::make_region_block(block.x, block.y, 0);
        for (int x = 0; x < 8; ++x) {
            for (int y = 0; y < 8; ++y) {
                block.pixels[std::size_t(x)][std::size_t(y)] = x < 4 ? 1 : 2;
            }
        }
        choose_block(1);
    }
    static std::uint8_t px(int x, int y)
    {
        return edited().blocks[1].pixels[std::size_t(x)][std::size_t(y)];
    }
};

TEST_F(RegionsTab, FillsItsTabWithThePartsAndTheChosenMission)
{
    ASSERT_EQ(m().item_count(LIST_REGION_PARTS), 20);
    EXPECT_EQ(m().item_text(LIST_REGION_PARTS, 0), "region_01");
    EXPECT_EQ(m().state(CHECK_REGION_SHADOW), 1);
    EXPECT_EQ(m().state(COMBO_REGION_HOUSE), 0);
    EXPECT_EQ(m().state(COMBO_REGION_MISSION), 0);
    EXPECT_FALSE(m().control_enabled(TOOL_REGION_PENCIL));
    // The black cell and the edited row's colour 1 ($8CE: red E, green C, blue 8; levels 0, 2, ..
    // E are 0, 36, 72, 109, 145, 181, 219, 255).
    EXPECT_EQ(m().canvas_picture(FIRST_CELL + 1).pixel(5, 5) & 0xFFFFFFu, ui::rgb(255, 219, 145));
    EXPECT_EQ(m().canvas_picture(CELL_REGION_BLACK).pixel(5, 5) & 0xFFFFFFu, 0u);
    // Every control inside its frame, none over another of the same half.
    const ui::Control* graphics = m().find_control(FRAME_REGION_GRAPHICS);
    const ui::Control* missions = m().find_control(FRAME_REGION_MISSIONS);
    ASSERT_TRUE(graphics && missions);
    for (int c = 1935; c <= 2071; ++c) {
        const ui::Control* control = m().find_control(c);
        if (!control || control == graphics || control == missions ||
            control->kind == ui::ControlKind::FRAME) {
            continue;
        }
        const ui::Rect frame = c < FRAME_REGION_MISSIONS ? graphics->rect : missions->rect;
        SCOPED_TRACE(c);
        EXPECT_GE(control->rect.x, frame.x);
        EXPECT_LE(control->rect.x + control->rect.width, frame.x + frame.width);
        EXPECT_GE(control->rect.y, frame.y);
    }
}

TEST_F(RegionsTab, BlockToolsEditTheBlockAndUndoTheLastStep)
{
    fixture_block();
    ASSERT_TRUE(m().control_exists(CANVAS_BLOCK));
    EXPECT_EQ(m().find_control(CANVAS_BLOCK)->rect.width, 32);
    EXPECT_TRUE(m().control_enabled(TOOL_REGION_PENCIL));

    // Pencil with colour 7 at block pixel (5, 3): the canvas is four times larger.
    click(FIRST_CELL + 7);
    click(TOOL_REGION_PENCIL);
    press(CANVAS_BLOCK, 5 * 4 + 2, 3 * 4 + 1);
    EXPECT_EQ(px(5, 3), 7);
    EXPECT_EQ(px(5, 2), 2);
    // Right press picks the colour under the pencil.
    m().user_mouse(CANVAS_BLOCK, ui::TYPE_RIGHT_DOWN, 1, 1);
    idle();
    EXPECT_EQ(regions_tab().selected_colour, 1);

    // Fill with colour 3 from (0, 0): the left half only.
    click(FIRST_CELL + 3);
    click(TOOL_REGION_FILL);
    press(CANVAS_BLOCK, 0, 0);
    EXPECT_EQ(px(3, 7), 3);
    EXPECT_EQ(px(4, 0), 2);
    EXPECT_EQ(px(5, 3), 7);

    // Undo takes back the fill, not the pencil.
    click(BUTTON_REGION_UNDO_BLOCK);
    EXPECT_EQ(px(3, 7), 1);
    EXPECT_EQ(px(5, 3), 7);

    // Shift by (2, 1): what comes in from outside is empty.
    click(TOOL_REGION_SHIFT);
    drag(CANVAS_BLOCK, 4, 4, 2 * 4 + 4, 1 * 4 + 4);
    EXPECT_EQ(px(0, 5), 0);
    EXPECT_EQ(px(4, 0), 0);
    EXPECT_EQ(px(2, 1), 1);
    EXPECT_EQ(px(7, 4), 7);

    // A wider size keeps the pixels, the new column empty; the row shows the code.
    m().user_set_state(COMBO_REGION_BLOCK_SIZE_CODE, 4);
    idle();
    ASSERT_EQ(edited().blocks[1].width(), 16);
    EXPECT_EQ(px(7, 4), 7);
    EXPECT_EQ(px(12, 4), 0);
    EXPECT_EQ(m().item_text(LIST_REGION_BLOCKS, 0, 3), "4");
    EXPECT_EQ(m().find_control(CANVAS_BLOCK)->rect.width, 64);
    click(BUTTON_REGION_UNDO_BLOCK);
    EXPECT_EQ(edited().blocks[1].width(), 8);
    EXPECT_EQ(m().item_text(LIST_REGION_BLOCKS, 0, 3), "0");
    // The part itself keeps its old block until a Save.
    EXPECT_NE(regions().parts[1].blocks[1].pixels, edited().blocks[1].pixels);
}

TEST_F(RegionsTab, StampPutsTheClipboardDownInTheNearestColours)
{
    fixture_block();
    click(TOOL_REGION_STAMP); // nothing on the clipboard yet
    EXPECT_EQ(regions_tab().tool, TOOL_NONE);

    // Two pixels: near colour 5 of the earth row ($246: 109, 72, 36), and near the transparent
    // display colour, which leaves the pixel under it.
    ui::Picture clip(2, 1, 24, 0);
    clip.set_pixel(0, 0, ui::rgb(105, 75, 40));
    clip.set_pixel(1, 0, ui::rgb(250, 250, 250));
    m().clipboard().set_picture(clip);
    click(TOOL_REGION_STAMP);
    EXPECT_EQ(regions_tab().tool, TOOL_STAMP);
    press(CANVAS_BLOCK, 1 * 4, 1 * 4);
    EXPECT_EQ(px(1, 1), 5);
    EXPECT_EQ(px(2, 1), 1);

    // The copy tool puts the block on the clipboard; stamping it back changes nothing.
    click(TOOL_REGION_COPY);
    EXPECT_EQ(m().clipboard().picture().width(), 8);
    click(TOOL_REGION_STAMP);
    const auto before = edited().blocks[1].pixels;
    press(CANVAS_BLOCK, 0, 0);
    EXPECT_EQ(edited().blocks[1].pixels, before);
}

TEST_F(RegionsTab, DraggingABlockMovesOnlyThatBlock)
{
    choose_part(1);
    const RegionPart start = edited();
    ASSERT_GE(start.last_block(), 4);
    struct Case {
        int block;
        bool whole_part; // the first block carries the rest with it
    };
    for (const Case c : {Case{2, false}, Case{1, true}}) {
        SCOPED_TRACE(c.block);
        regions().editor_state = start;
        choose_block(c.block);
        drag(CANVAS_MAP, 100, 100, 105, 97);
        const RegionPart& now = edited();
        EXPECT_EQ(now.blocks[std::size_t(c.block)].x, start.blocks[std::size_t(c.block)].x + 5);
        EXPECT_EQ(now.blocks[std::size_t(c.block)].y, start.blocks[std::size_t(c.block)].y - 3);
        for (int b = 1; b < start.last_block(); ++b) {
            if (b == c.block) {
                continue;
            }
            const maps::BlockPosition was = maps::region_block_position(start, b);
            const maps::BlockPosition is = maps::region_block_position(now, b);
            const int moved = c.whole_part && b > c.block ? 1 : 0;
            EXPECT_EQ(is.x, was.x + 5 * moved) << b;
            EXPECT_EQ(is.y, was.y - 3 * moved) << b;
            EXPECT_EQ(now.blocks[std::size_t(b)].pixels, start.blocks[std::size_t(b)].pixels);
        }
        EXPECT_EQ(m().item_text(LIST_REGION_BLOCKS, c.block - 1, 1),
                  std::to_string(start.blocks[std::size_t(c.block)].x + 5));
        EXPECT_TRUE(m().control_enabled(LIST_REGION_BLOCKS));
        // Undo part puts the part back as before the drag.
        click(BUTTON_REGION_UNDO_PART);
        EXPECT_EQ(edited().blocks[std::size_t(c.block)].x, start.blocks[std::size_t(c.block)].x);
    }
}

TEST_F(RegionsTab, SaveGraphicsWithoutChangesRewritesTheSameBytes)
{
    std::vector<std::string> before;
    for (const char* name : GRAPHICS_FILES) {
        before.push_back(file(name));
    }
    choose_part(2);
    click(BUTTON_REGION_SAVE_GRAPHICS);
    for (std::size_t k = 0; k < before.size(); ++k) {
        EXPECT_EQ(file(GRAPHICS_FILES[k]), before[k]) << GRAPHICS_FILES[k];
    }
}

// The three files in other forms the assembler takes (LF line ends, comments of the user's own,
// labels without colons, values joined or split over lines, other case and notation): a Save
// with no edit leaves each byte for byte, and a moved block changes only its operand.
TEST_F(RegionsTab, SavesOfFilesInOtherFormsChangeOnlyWhatWasEdited)
{
    const auto lf = [](std::string bytes) {
        for (std::size_t at = bytes.find("\r\n"); at != std::string::npos;
             at = bytes.find("\r\n", at)) {
            bytes.erase(at, 1);
        }
        return bytes;
    };
    const auto replaced = [](std::string bytes, const std::string& from, const std::string& to) {
        const std::size_t at = bytes.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? bytes : bytes.replace(at, from.size(), to);
    };
    std::string parts = "* parts of the map\n" + lf(file("gfx/region_earth/region_parts.asm"));
    parts = replaced(parts, "region_03:\tdc.w\t$BE,\t$E,\t$F\n\t\tdc.w\t$20,\t$0,\t$F\n",
                     "region_03\tDC.W $be,$e,$f, $20,$0,$F\n");
    const std::string palettes =
        "; region palettes\npalette_region\tDC.W 0,$8ce,$6ac,$48a\n\tDC.W $468,$246,$224,$002\n"
        "\n\tdc.w 0,$66E,$44C,$22A,$028,$006,$004,$002, 0,$E86,$C64,$A42,$820,$600,$400,$200\n"
        "* ordos\n\tdc.w\t0,\t$6E6,\t$4C4,\t$2A2,\t$080,\t$060,\t$040,\t$020\n"
        "\tdc.w 0,$E6C,$C4A,$A28,$806,$604,$402,$202\n\tdc.w 0,$8EE,$6CE,$4AC,$28A,$068,$046,$024";
    const std::string colors = replaced(lf(file("misc/region_colors.asm")), "region_map_H:\n",
                                        "; the arrows\nregion_map_H:\n\n");
    testenv::write_bytes(tree() / "gfx/region_earth/region_parts.asm", parts);
    testenv::write_bytes(tree() / "gfx/palettes/regions.asm", palettes);
    testenv::write_bytes(tree() / "misc/region_colors.asm", colors);
    restart();
    ASSERT_EQ(regions().parts[3].blocks[1].x, 0xBE);
    ASSERT_EQ(regions().parts[3].blocks[2].x, 0x20);
    ASSERT_EQ(regions().palettes[1].file_words[2], 0x44C);

    choose_part(3);
    click(BUTTON_REGION_SAVE_GRAPHICS);
    click(BUTTON_REGION_SAVE_MISSIONS);
    EXPECT_EQ(file("gfx/region_earth/region_parts.asm"), parts);
    EXPECT_EQ(file("gfx/palettes/regions.asm"), palettes);
    EXPECT_EQ(file("misc/region_colors.asm"), colors);

    choose_block(1);
    drag(CANVAS_MAP, 50, 50, 52, 50);
    click(BUTTON_REGION_SAVE_GRAPHICS);
    EXPECT_EQ(file("gfx/region_earth/region_parts.asm"),
              replaced(parts, "region_03\tDC.W $be,", "region_03\tDC.W $c0,"));
    EXPECT_EQ(file("gfx/palettes/regions.asm"), palettes);
}

TEST_F(RegionsTab, SaveGraphicsWritesTheEditedPartItsTilesAndThePalettes)
{
    // Part 3's first block: pixel (0, 0) and (1, 0) become colour 7 and 6, a byte $76 at the
    // start of its tile file; the block moves 2 to the right; earth colour 1 becomes $E00.
    choose_part(3);
    choose_block(1);
    const RegionBlock old = edited().blocks[1];
    click(TOOL_REGION_PENCIL);
    click(FIRST_CELL + 7);
    press(CANVAS_BLOCK, 0, 0);
    click(FIRST_CELL + 6);
    press(CANVAS_BLOCK, 4, 0);
    drag(CANVAS_MAP, 50, 50, 52, 50);
    click(FIRST_CELL + 1);
    regions_tab().pending_colour = ui::rgb(0, 0, 255);
    click(BUTTON_REGION_SEND);
    click(BUTTON_REGION_SAVE_GRAPHICS);

    EXPECT_EQ(static_cast<unsigned char>(file("gfx/region_earth/region_03.smd")[0]), 0x76u);
    EXPECT_EQ(file("gfx/region_earth/region_03.smd").size(),
              testenv::sample_file("gfx/region_earth/region_03.smd").size());
    EXPECT_EQ(line_after("gfx/palettes/regions.asm", "palette_region:", 0).substr(0, 17),
              " dc.w     0,\t$E00");
    char expected[64];
    std::snprintf(expected, sizeof expected, "region_03:\tdc.w\t$%X,\t$%X,\t$%X",
                  unsigned(std::uint16_t(old.x + 2)), unsigned(std::uint16_t(old.y)),
                  unsigned(old.size_code));
    const std::vector<std::string> parts = lines("gfx/region_earth/region_parts.asm");
    EXPECT_NE(std::find(parts.begin(), parts.end(), expected), parts.end()) << expected;
    EXPECT_EQ(regions().parts[3].blocks[1].x, old.x + 2);
}

TEST_F(RegionsTab, SaveGraphicsRefusesAZeroRowAndAFileThatCannotBeWritten)
{
    const std::string parts_before = file("gfx/region_earth/region_parts.asm");
    choose_part(4);
    // A new 1x1 block stays at 0, 0: its row reads "0", "0", "0".
    const int rows = m().item_count(LIST_REGION_BLOCKS);
    m().user_click(BUTTON_REGION_ADD_BLOCK);
    // The dialog's "ok" waits behind the click that opens it.
    ui::post_control_event(WINDOW_REGION_BLOCK_SIZE, BUTTON_REGION_BLOCK_OK);
    idle();
    ASSERT_EQ(m().item_count(LIST_REGION_BLOCKS), rows + 1);
    EXPECT_EQ(m().item_text(LIST_REGION_BLOCKS, rows, 3), "0");
    testenv::expect_boxes(1);
    click(BUTTON_REGION_SAVE_GRAPHICS);
    EXPECT_EQ(testenv::take_boxes(),
              std::vector<std::string>{
                  "Error | Ошибка / In a list of regions cant be item with 0 0 0 values\n\nВ "
                  "листе регионов не может быть значения с тремя нулями"});
    EXPECT_EQ(m().find_control(LIST_REGION_BLOCKS)->items[std::size_t(rows)].background,
              ui::rgb(200, 100, 100));
    EXPECT_EQ(file("gfx/region_earth/region_parts.asm"), parts_before);

    // Resized, the block saves, unless files of the Save are read-only: then nothing is written,
    // one box names each file, and the edit stays for the next Save.
    choose_block(rows + 1);
    m().user_set_state(COMBO_REGION_BLOCK_SIZE_CODE, 5);
    idle();
    const std::string palettes_before = file("gfx/palettes/regions.asm");
    const char* const locked[] = {"gfx/palettes/regions.asm", "gfx/region_earth/region_07.smd"};
    for (const char* path : locked)
        ASSERT_EQ(::chmod((tree() / path).c_str(), 0444), 0) << path;
    testenv::expect_boxes(1);
    click(BUTTON_REGION_SAVE_GRAPHICS);
    EXPECT_EQ(testenv::take_boxes(),
              std::vector<std::string>{
                  "error | ошибка / file gfx\\palettes\\regions.asm is not written: it is "
                  "read-only | файл gfx\\palettes\\regions.asm не записан: он только для "
                  "чтения\nfile gfx\\region_earth\\region_07.smd is not written: it is read-only "
                  "| файл gfx\\region_earth\\region_07.smd не записан: он только для чтения, "
                  "nothing is saved | ничего не сохранено"});
    EXPECT_EQ(file("gfx/region_earth/region_parts.asm"), parts_before);
    EXPECT_EQ(file("gfx/palettes/regions.asm"), palettes_before);
    for (const char* path : locked)
        ASSERT_EQ(::chmod((tree() / path).c_str(), 0644), 0) << path;
    click(BUTTON_REGION_SAVE_GRAPHICS);
    EXPECT_NE(file("gfx/region_earth/region_parts.asm"), parts_before);
    EXPECT_EQ(regions().parts[4].last_block(), edited().last_block());
}

// The answers to the question before a switch would drop the edits of the part or mission shown:
// Cancel stays with the edits, No drops them, Yes saves them first, and a Save refused on a
// read-only file stays with the edits unsaved and the file and tables as they were.
struct SwitchAnswer {
    const char* what;
    ui::MessageAnswer answer;
    const char* read_only; // a file made read-only for the answer, or nullptr
    bool switched;
    bool written;
};
const SwitchAnswer SWITCH_ANSWERS[] = {
    {"cancel", ui::MessageAnswer::CANCEL, nullptr, false, false},
    {"no", ui::MessageAnswer::NO, nullptr, true, false},
    {"yes, refused", ui::MessageAnswer::YES, "", false, false},
    {"yes", ui::MessageAnswer::YES, nullptr, true, true},
};

// Answers the switch's question; with a read-only file, the Save's box follows it.
void answer_switch(const SwitchAnswer& c)
{
    ui::headless().answer_message(c.answer);
    if (c.read_only != nullptr)
        testenv::expect_boxes(1);
}

TEST_F(RegionsTab, ASwitchToAnotherMissionAsksBeforeItDropsTheEdits)
{
    const char* COLORS = "misc/region_colors.asm";
    const int battle = (m().state(COMBO_BATTLE_REGION) + 1) % 10;
    for (const SwitchAnswer& c : SWITCH_ANSWERS) {
        SCOPED_TRACE(c.what);
        m().user_set_state(COMBO_REGION_HOUSE, 0);
        m().user_set_state(COMBO_REGION_MISSION, 0);
        idle();
        ASSERT_EQ(m().state(COMBO_REGION_HOUSE), 0);
        const objgfx::CampaignMissionRegions record =
            objgfx::state().campaign_regions[0].missions[1];
        m().user_set_state(COMBO_BATTLE_REGION, battle);
        idle();
        const std::string colors = file(COLORS);
        if (c.read_only != nullptr)
            ASSERT_EQ(::chmod((tree() / COLORS).c_str(), 0444), 0);
        answer_switch(c);
        m().user_set_state(COMBO_REGION_HOUSE, 1);
        idle();
        const std::vector<std::string> boxes = testenv::take_boxes();
        ASSERT_EQ(boxes.size(), c.read_only != nullptr ? 2u : 1u);
        EXPECT_EQ(boxes[0],
                  "attention | внимание / mission hark 01 was changed. save "
                  "changes?\n\nбыли изменения в миссии hark 01. сохранить эти изменения?");
        if (c.read_only != nullptr) {
            EXPECT_EQ(boxes[1],
                      "error | ошибка / file misc\\region_colors.asm is not written: it is "
                      "read-only | файл misc\\region_colors.asm не записан: он только для "
                      "чтения");
            ASSERT_EQ(::chmod((tree() / COLORS).c_str(), 0644), 0);
        }
        EXPECT_EQ(m().state(COMBO_REGION_HOUSE), c.switched ? 1 : 0);
        EXPECT_EQ(file(COLORS) != colors, c.written);
        EXPECT_EQ(objgfx::state().campaign_regions[0].missions[1].battle_region,
                  c.written ? battle : record.battle_region);
        EXPECT_EQ(shelltest::page_of<RegionsPage>().unsaved_at_end(), !c.switched);
        if (!c.switched)
            EXPECT_EQ(m().state(COMBO_BATTLE_REGION), battle);
        // Dropped or saved, the mission shows what the file holds when it is shown again.
        if (c.switched) {
            m().user_set_state(COMBO_REGION_HOUSE, 0);
            idle();
            EXPECT_EQ(m().state(COMBO_BATTLE_REGION), c.written ? battle : record.battle_region);
        }
    }
}

TEST_F(RegionsTab, ASwitchToAnotherPartAsksBeforeItDropsTheEdits)
{
    const char* PARTS = "gfx/region_earth/region_parts.asm";
    for (const SwitchAnswer& c : SWITCH_ANSWERS) {
        SCOPED_TRACE(c.what);
        choose_part(4);
        ASSERT_EQ(regions_tab().part, 4);
        const RegionPart saved = regions().parts[4];
        choose_block(1);
        const int size = (edited().blocks[1].size_code + 1) % 6;
        m().user_set_state(COMBO_REGION_BLOCK_SIZE_CODE, size);
        idle();
        ASSERT_EQ(edited().blocks[1].size_code, size);
        const std::string parts = file(PARTS);
        if (c.read_only != nullptr)
            ASSERT_EQ(::chmod((tree() / PARTS).c_str(), 0444), 0);
        answer_switch(c);
        choose_part(5);
        const std::vector<std::string> boxes = testenv::take_boxes();
        ASSERT_EQ(boxes.size(), c.read_only != nullptr ? 2u : 1u);
        EXPECT_EQ(boxes[0], "attention | внимание / region part " + saved.label +
                                " was changed. save changes?\n\nбыли изменения в части региона " +
                                saved.label + ". сохранить эти изменения?");
        if (c.read_only != nullptr) {
            EXPECT_NE(boxes[1].find("gfx\\region_earth\\region_parts.asm is not written: it is "
                                    "read-only"),
                      std::string::npos)
                << boxes[1];
            ASSERT_EQ(::chmod((tree() / PARTS).c_str(), 0644), 0);
        }
        EXPECT_EQ(regions_tab().part, c.switched ? 5 : 4);
        EXPECT_EQ(m().state(LIST_REGION_PARTS), c.switched ? 4 : 3);
        EXPECT_EQ(file(PARTS) != parts, c.written);
        EXPECT_EQ(regions().parts[4].blocks[1].size_code,
                  c.written ? size : saved.blocks[1].size_code);
        EXPECT_EQ(shelltest::page_of<RegionsPage>().unsaved_at_end(), !c.switched);
        if (!c.switched)
            EXPECT_EQ(edited().blocks[1].size_code, size);
    }
}

TEST_F(RegionsTab, SaveMissionsWritesTheChoicesToTheirLines)
{
    const char* COLORS = "misc/region_colors.asm";
    // Atreides (combo 1), mission 3.
    m().user_set_state(COMBO_REGION_HOUSE, 1);
    m().user_set_state(COMBO_REGION_MISSION, 2);
    idle();
    m().user_set_state(COMBO_BATTLE_REGION, 5);
    for (int s = 0; s < 4; ++s) {
        m().user_set_state(FIRST_SLOT_PALETTE_COMBO + s, 5 - s);
    }
    // Region 0 slot 1, region 9 slot 3.
    click(FIRST_REGION_SLOT_OPTION + 1);
    click(FIRST_REGION_SLOT_OPTION + 4 * 9 + 3);
    const int region_1_slot = m().state(FIRST_REGION_SLOT_OPTION + 4 + 1);
    click(FIRST_ARROW_OPTION + 1); // right
    // Each row of options is a group of its own: the stored "up" is no longer checked, and the
    // next row kept its choice.
    EXPECT_EQ(m().state(FIRST_ARROW_OPTION), 0);
    EXPECT_EQ(m().state(FIRST_REGION_SLOT_OPTION), 0);
    EXPECT_EQ(m().state(FIRST_REGION_SLOT_OPTION + 4 + 1), region_1_slot);
    // The arrow shown at (x, y) is dragged to (100, 60).
    const maps::RegionArrow arrow = regions().arrow;
    drag(CANVAS_MISSION_MAP, 150, 150, 150 + 100 - arrow.x, 150 + 60 - arrow.y);
    EXPECT_EQ(regions().arrow.x, 100);
    EXPECT_EQ(regions().arrow.y, 60);
    click(BUTTON_REGION_SAVE_MISSIONS);

    // House A is the second of the palette blocks and the first of the other two.
    EXPECT_EQ(line_after(COLORS, ";SPalettes_to_use:A", 2), "\t\tdc.b 5,4,3,2");
    EXPECT_EQ(line_after(COLORS, ";SRegion_color:A", 2), "\t\tdc.w 1, 2, 3, 2, 3, 2, 1, 2, 1, 3");
    EXPECT_EQ(line_after(COLORS, ";SRegion_map:A", 2), "\t\tdc.w $64, $3C, $120, 5");
    EXPECT_EQ(line_after(COLORS, ";SRegion_map:A", 1), "\t\tdc.w $AE, $A7, $360, 8");

    // An arrow near the top edge is stored off the map.
    drag(CANVAS_MISSION_MAP, 150, 150, 150, 100);
    click(BUTTON_REGION_SAVE_MISSIONS);
    EXPECT_EQ(line_after(COLORS, ";SRegion_map:A", 2), "\t\tdc.w $FFE0, $FFCE, $120, 5");
}

// A table the game reads further than the file has room for is refused with its name, and the
// file stays as it was.
TEST_F(RegionsTab, SaveMissionsRefusesATableWithNoRoomByItsName)
{
    const char* COLORS = "misc/region_colors.asm";
    std::string bytes = file(COLORS);
    const std::string last = "\t\tdc.w $19, $75, $120, 3\r\n;ERegion_map:S";
    const std::size_t at = bytes.rfind(last);
    ASSERT_NE(at, std::string::npos);
    bytes.insert(at, "\tincbin\tgfx\\arrows.bin\r\n");
    testenv::write_bytes(tree() / COLORS, bytes);
    restart();

    testenv::expect_boxes(1);
    click(BUTTON_REGION_SAVE_MISSIONS);
    const std::vector<std::string> boxes = testenv::take_boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind("error | ошибка / The table region_map_S ", 0), 0u) << boxes[0];
    EXPECT_EQ(file(COLORS), bytes);
}

TEST_F(RegionsTab, SaveMissionsForTheFinaleChangesOnlyItsRegionColours)
{
    const char* COLORS = "misc/region_colors.asm";
    const std::vector<std::string> before = lines(COLORS);
    m().user_set_state(COMBO_REGION_MISSION, 9);
    idle();
    EXPECT_FALSE(m().control_enabled(FIRST_SLOT_PALETTE_COMBO));
    click(FIRST_REGION_SLOT_OPTION + 4 * 2 + 0);
    click(BUTTON_REGION_SAVE_MISSIONS);
    const std::vector<std::string> after = lines(COLORS);
    ASSERT_EQ(after.size(), before.size());
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (after[i] != before[i]) {
            changed.push_back(i);
        }
    }
    // Harkonnen's finale: the tenth line after ";SRegion_color:H", region 2 now slot 0.
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(after[changed[0]], "\t\tdc.w 1, 1, 0, 1, 1, 1, 1, 1, 1, 1");
    EXPECT_EQ(after[changed[0]], line_after(COLORS, ";SRegion_color:H", 9));

    // A read-only file is reported and left as it was; the choice stays shown and unsaved, and the
    // tables keep what the file holds.
    std::filesystem::permissions(tree() / COLORS, std::filesystem::perms::owner_read);
    click(FIRST_REGION_SLOT_OPTION + 4 * 2 + 1);
    testenv::expect_boxes(1);
    click(BUTTON_REGION_SAVE_MISSIONS);
    EXPECT_EQ(testenv::take_boxes(),
              std::vector<std::string>{"error | ошибка / file misc\\region_colors.asm is not "
                                       "written: it is read-only | файл misc\\region_colors.asm "
                                       "не записан: он только для чтения"});
    EXPECT_EQ(lines(COLORS), after);
    EXPECT_EQ(objgfx::state().campaign_regions[0].missions[10].region_slots[2], 0);
    EXPECT_EQ(m().state(FIRST_REGION_SLOT_OPTION + 4 * 2 + 1), 1);
    EXPECT_TRUE(shelltest::page_of<RegionsPage>().unsaved_at_end());
}

TEST_F(RegionsTab, ColourMenusPaletteRowsAndTheTransparentColour)
{
    ui::MenuTable& menus = m().menus();
    const auto row = [](int k) -> maps::RegionPaletteRow& {
        return regions().palettes[std::size_t(k)];
    };
    // Copy from earth colour 3, paste into colour 5: a preview until it is sent.
    click(FIRST_CELL + 3, ui::TYPE_RIGHT_CLICK);
    EXPECT_EQ(menus.last_popup(), 2072);
    m().user_menu(20);
    idle();
    EXPECT_EQ(shell::state().clipboard_colour, row(0).colours[3] & 0xFFFFFFu);
    click(FIRST_CELL + 5);
    click(CANVAS_REGION_PENDING, ui::TYPE_RIGHT_CLICK);
    EXPECT_EQ(menus.last_popup(), 2073);
    m().user_menu(21);
    idle();
    EXPECT_EQ(regions().composed_picture_palettes[0].colours[5], row(0).colours[3] & 0xFFFFFFu);
    EXPECT_NE(row(0).colours[5], row(0).colours[3]);
    click(BUTTON_REGION_SEND);
    EXPECT_EQ(row(0).colours[5], row(0).colours[3] & 0xFFFFFFu);
    EXPECT_EQ(m().canvas_picture(FIRST_CELL + 5).pixel(2, 2) & 0xFFFFFFu,
              row(0).colours[3] & 0xFFFFFFu);

    // The picker takes the colour under the press into the swatch.
    click(FIRST_CELL + 2);
    m().user_mouse(CANVAS_REGION_PICKER, ui::TYPE_LEFT_DOWN, 1, 1);
    idle();
    const ui::Colour picked = m().pictures().get(PICTURE_REGION_PICKER).pixel(1, 1) & 0xFFFFFFu;
    EXPECT_EQ(regions_tab().pending_colour, picked);
    EXPECT_EQ(m().canvas_picture(CANVAS_REGION_PENDING).pixel(5, 5) & 0xFFFFFFu, picked);

    // "atr" (item 102) becomes the edited row: its colours in the cells, its name on the button.
    m().user_menu(102);
    idle();
    EXPECT_EQ(regions().current_house, 2);
    EXPECT_EQ(m().text(BUTTON_REGION_PALETTE_ROW), "atr");
    EXPECT_EQ(m().canvas_picture(FIRST_CELL + 1).pixel(2, 2) & 0xFFFFFFu,
              row(2).colours[1] & 0xFFFFFFu);

    // The third transparent colour: colour 0 of the edited row and its cell show it.
    click(FIRST_REGION_KEY_BUTTON + 2);
    EXPECT_EQ(regions().pick_colour, 0xFF00FEu);
    EXPECT_EQ(regions().composed_picture_palettes[2].colours[0], 0xFF00FEu);
    EXPECT_EQ(m().canvas_picture(FIRST_CELL).pixel(2, 2) & 0xFFFFFFu, 0xFF00FEu);
    EXPECT_EQ(line_after("gfx/palettes/regions.asm", "palette_region:", 2).substr(0, 12),
              " dc.w     0,");

    // Nothing is sent to the black cell.
    click(CELL_REGION_BLACK);
    const maps::RegionPalettes before = regions().palettes;
    click(BUTTON_REGION_SEND);
    EXPECT_EQ(regions().palettes[2].colours, before[2].colours);
}

TEST_F(RegionsTab, EditsAreThereAfterARestart)
{
    // Recolour part 5's first block with the fill tool and move it.
    choose_part(5);
    choose_block(1);
    click(FIRST_CELL + 6);
    click(TOOL_REGION_FILL);
    const std::uint8_t old_colour = edited().blocks[1].pixels[0][0];
    ASSERT_NE(old_colour, 6);
    press(CANVAS_BLOCK, 0, 0);
    drag(CANVAS_MAP, 10, 10, 13, 14);
    const RegionPart saved = edited();
    click(BUTTON_REGION_SAVE_GRAPHICS);
    // Ordos mission 3: battle region 7, arrow left at (200, 120).
    m().user_set_state(COMBO_REGION_HOUSE, 2);
    m().user_set_state(COMBO_REGION_MISSION, 2);
    idle();
    m().user_set_state(COMBO_BATTLE_REGION, 7);
    click(FIRST_ARROW_OPTION + 3);
    const maps::RegionArrow arrow = regions().arrow;
    drag(CANVAS_MISSION_MAP, 100, 100, 100 + 200 - arrow.x, 100 + 120 - arrow.y);
    click(BUTTON_REGION_SAVE_MISSIONS);

    restart();
    const RegionPart& part = regions().parts[5];
    ASSERT_EQ(part.last_block(), saved.last_block());
    EXPECT_EQ(part.blocks[1].x, saved.blocks[1].x);
    EXPECT_EQ(part.blocks[1].y, saved.blocks[1].y);
    EXPECT_EQ(part.blocks[1].pixels, saved.blocks[1].pixels);
    EXPECT_EQ(part.blocks[1].pixels[0][0], 6);
    m().user_set_state(COMBO_REGION_HOUSE, 2);
    m().user_set_state(COMBO_REGION_MISSION, 2);
    idle();
    EXPECT_EQ(m().state(COMBO_BATTLE_REGION), 7);
    EXPECT_EQ(m().state(FIRST_ARROW_OPTION + 3), 1);
    EXPECT_EQ(regions().arrow.x, 200);
    EXPECT_EQ(regions().arrow.y, 120);
    // The mission map shows the arrow's picture where it was put.
    const ui::Picture left = m().pictures().get(maps::FIRST_ARROW_PICTURE + 3);
    const ui::Picture map = m().canvas_picture(CANVAS_MISSION_MAP);
    const ui::Picture plain = m().pictures().get(maps::PICTURE_MISSION_MAP);
    bool arrow_shown = false;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            arrow_shown =
                arrow_shown || map.pixel(200 + x, 120 + y) != plain.pixel(200 + x, 120 + y);
        }
    }
    EXPECT_TRUE(arrow_shown);
}

TEST_F(RegionsTab, MissionRecordFillsTheControls)
{
    const objgfx::CampaignMissionRegions& record = maps::scene::set_ordos_mission_four();
    m().user_set_state(COMBO_REGION_MISSION, 3);
    idle();
    // What the controls showed before: region 8's option stays, as its slot 7 sets none. The
    // file lacks it, so the switch asks first: dropped.
    for (int k = 0; k < 4; ++k) {
        m().set_state(FIRST_REGION_SLOT_OPTION + 4 * 8 + k, k == 1 ? 1 : 0);
    }
    ui::headless().answer_message(ui::MessageAnswer::NO);
    m().user_set_state(COMBO_REGION_HOUSE, 2);
    idle();
    EXPECT_EQ(testenv::take_boxes().size(), 1u);

    EXPECT_EQ(m().state(COMBO_BATTLE_REGION), 6);
    EXPECT_TRUE(m().control_enabled(COMBO_BATTLE_REGION));
    const int palettes[4] = {0, 3, 1, 5};
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(m().state(FIRST_SLOT_PALETTE_COMBO + slot), palettes[slot]);
    }
    for (int r = 0; r < maps::MAP_REGION_COUNT; ++r) {
        const int slot = r == 8 ? 1 : record.region_slots[static_cast<std::size_t>(r)];
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(m().state(FIRST_REGION_SLOT_OPTION + 4 * r + k), k == slot ? 1 : 0)
                << r << " " << k;
        }
    }
    EXPECT_EQ(m().state(FIRST_ARROW_OPTION + 2), 1);
    EXPECT_EQ(regions().arrow.picture, maps::FIRST_ARROW_PICTURE + 2);

    // The finale: the ninth mission's palettes, nothing of the arrow to change.
    m().user_set_state(COMBO_REGION_MISSION, 9);
    idle();
    EXPECT_FALSE(m().control_enabled(COMBO_BATTLE_REGION));
    EXPECT_FALSE(m().control_enabled(BUTTON_REGION_HIGHLIGHT));
    for (int k = 0; k < 4; ++k) {
        EXPECT_FALSE(m().control_enabled(FIRST_SLOT_PALETTE_COMBO + k));
        EXPECT_FALSE(m().control_enabled(FIRST_ARROW_OPTION + k));
    }
    EXPECT_EQ(m().state(FIRST_SLOT_PALETTE_COMBO + 2), 4);
    EXPECT_EQ(m().state(FIRST_ARROW_OPTION + 2), 1);
    EXPECT_EQ(regions().arrow.picture, maps::FIRST_ARROW_PICTURE + 2);
}

TEST_F(RegionsTab, MissionArrowOptionFollowsTheRecordsBase)
{
    struct Case {
        std::int16_t base;
        int option; // -1: as before (the right arrow)
    };
    m().user_set_state(COMBO_REGION_HOUSE, 1);
    for (const Case& c : {Case{0, 0}, Case{0x120, 1}, Case{0x240, 2}, Case{0x360, 3}, Case{100, -1},
                          Case{-1, -1}}) {
        objgfx::state().campaign_regions[1].missions[3].arrow_base = c.base;
        objgfx::state().campaign_regions[1].missions[2].arrow_base = 0x120;
        m().user_set_state(COMBO_REGION_MISSION, 1);
        idle();
        m().user_set_state(COMBO_REGION_MISSION, 2);
        idle();
        const int option = c.option == -1 ? 1 : c.option;
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(m().state(FIRST_ARROW_OPTION + k), k == option ? 1 : 0) << c.base;
        }
        EXPECT_EQ(regions().arrow.picture, maps::FIRST_ARROW_PICTURE + option) << c.base;
    }
}

TEST_F(RegionsTab, MissionMapTakesEachRegionsCheckedSlot)
{
    // Sample palettes in the slots; region 7's fourth option is set, region 3's none: both take
    // slot 3, whose palette is "atr".
    const int palettes[4] = {5, 1, 0, 2};
    for (int q = 0; q < maps::MAP_REGION_COUNT; ++q) {
        for (int k = 0; k < 4; ++k) {
            m().set_state(FIRST_REGION_SLOT_OPTION + 4 * q + k, k == q % 4 && q != 3 ? 1 : 0);
        }
    }
    m().set_state(FIRST_REGION_SLOT_OPTION + 4 * 7 + 3, 1);
    for (int s = 0; s < 4; ++s) {
        m().user_set_state(FIRST_SLOT_PALETTE_COMBO + s, palettes[s]);
    }
    idle();
    const ui::Picture map = m().pictures().get(maps::PICTURE_MISSION_MAP);
    int checked = 0;
    for (int q = 0; q < maps::MAP_REGION_COUNT; ++q) {
        // The part's last block, drawn over its others.
        const RegionPart& part = regions().parts[static_cast<std::size_t>(q + 1)];
        const int last = part.last_block() - 1;
        ASSERT_GE(last, 1) << q;
        const maps::BlockPosition at = maps::region_block_position(part, last);
        const RegionBlock& block = part.blocks[static_cast<std::size_t>(last)];
        bool found = false;
        for (int x = 0; x < block.width() && !found; ++x) {
            for (int y = 0; y < block.height() && !found; ++y) {
                const int v = block.pixels[std::size_t(x)][std::size_t(y)];
                const int sx = at.x + x;
                const int sy = at.y + y;
                if (v == 0 || sx < 0 || sy < 0 || sx >= 320 || sy >= 224) {
                    continue;
                }
                const ui::Colour expected =
                    regions()
                        .composed_picture_palettes[std::size_t(palettes[q % 4])]
                        .colours[std::size_t(v)];
                EXPECT_EQ(map.pixel(sx, sy) & 0xFFFFFFu, expected & 0xFFFFFFu) << q;
                found = true;
            }
        }
        checked += found ? 1 : 0;
    }
    EXPECT_GE(checked, 8);
}

TEST_F(RegionsTab, BlockToolsAreSwitchedTogether)
{
    enable_region_editor_gadgets(1);
    for (int control : REGION_BLOCK_TOOLS) {
        EXPECT_FALSE(m().control_enabled(control)) << control;
    }
    enable_region_editor_gadgets(0);
    for (int control : REGION_BLOCK_TOOLS) {
        EXPECT_TRUE(m().control_enabled(control)) << control;
    }
}

} // namespace
} // namespace shell
