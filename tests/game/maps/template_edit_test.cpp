// Map tools: the template strip's choice and scrolling, the template editor's grid, icon and save
// with its files, and the whole-map fills.
#include "maps/map_edit.h"
#include "maps/map_grid.h"
#include "maps/state.h"
#include "maps/template_edit.h"
#include "maps/templates.h"
#include "maps_fixture.h"
#include "platform/ui/image_files.h"

#include <gtest/gtest.h>

namespace maps {
namespace {

using test::MapsTree;

void small_map()
{
    State& s = state();
    s.map_size = 33;
    s.minimap_cell_px = 4;
    resize_map_grid(33);
    set_border_terrain();
}

TEST(TemplateEdit, StripChoosesAndScrollsWithinTheThirtyTemplates)
{
    MapsTree tree;
    small_map();
    EditorView view;
    view.placing_object = 5; // a metatile tool
    EXPECT_EQ(template_at_strip_point(view, 45), 3);
    EXPECT_EQ(choose_template_on_strip(view, 45), 3);
    EXPECT_EQ(view.placing_object, TEMPLATE_BASE + 3);
    EXPECT_EQ(view.selected_template, 3);

    EXPECT_TRUE(scroll_template_strip(view, 1) == false); // already the first
    for (int i = 0; i < 20; ++i) {
        scroll_template_strip(view, -1);
    }
    EXPECT_EQ(view.template_strip_scroll, 15);
    EXPECT_EQ(template_at_strip_point(view, 15 * 20), 30);
    EXPECT_EQ(template_at_strip_point(view, 16 * 20), 0);
    EXPECT_EQ(choose_template_on_strip(view, 16 * 20), 0);
    EXPECT_EQ(view.placing_object, TEMPLATE_BASE + 3);
    EXPECT_TRUE(scroll_template_strip(view, 1));
    EXPECT_EQ(view.template_strip_scroll, 14);
}

TEST(TemplateEdit, SavingWritesTheIniAndTheIconOnlyWhenANewOneWasChosen)
{
    MapsTree tree;
    EditorView view; // the page's template strip and editor
    std::filesystem::create_directories(tree.path() / "ZOQ/mapeditor");
    State& s = state();
    s.map_templates[4].blocks[0] = 127;
    s.map_templates[4].name = "old";
    open_template_for_edit(view, 4);
    EXPECT_EQ(s.edited_template.icon, default_template_icon()); // it had none
    EXPECT_EQ(select_template_grid_cell(view, 70, 40), 8);
    EXPECT_EQ(select_template_grid_cell(view, 500, 500), 25);
    set_template_grid_block(view, 143);
    select_template_grid_cell(view, 0, 0);
    set_template_grid_block(view, 0);             // the "x" button
    EXPECT_EQ(s.map_templates[4].blocks[0], 127); // the table keeps it until saved

    buildtree::Problems problems;
    ASSERT_TRUE(save_edited_template(view, "dunes=big\r\n", problems));
    EXPECT_EQ(s.map_templates[4].name, "dunesbig");
    EXPECT_EQ(s.map_templates[4].blocks[0], 0);
    EXPECT_EQ(s.map_templates[4].blocks[24], 143);
    std::vector<std::string> lines{"[SHABLON]", "ico=ico4", "name=dunesbig"};
    for (int k = 1; k <= 25; ++k) {
        lines.push_back("block" + std::to_string(k) + "=" + (k == 25 ? "143" : "0"));
    }
    EXPECT_EQ(testenv::read_bytes(tree.path() / "ZOQ/mapeditor/4.ini"), test::ansi_lines(lines));
    EXPECT_FALSE(std::filesystem::exists(tree.path() / "ZOQ/mapeditor/ico4"));

    // A new icon is written as PNG beside the file, once.
    const ui::Picture icon(16, 16, 24, ui::rgb(9, 8, 7));
    ASSERT_TRUE(ui::save_png(icon, (tree.path() / "pick.png").string()));
    EXPECT_EQ(choose_template_icon((tree.path() / "pick.png").string(), problems), ICON_TAKEN);
    EXPECT_EQ(s.template_icon_changed, 1);
    ASSERT_TRUE(save_edited_template(view, "dunes", problems));
    EXPECT_TRUE(testenv::no_problems(problems));
    EXPECT_EQ(s.template_icon_changed, 0);
    const ui::Picture saved = ui::load_picture((tree.path() / "ZOQ/mapeditor/ico4").string());
    EXPECT_EQ(saved.pixel(5, 5) & 0xFFFFFFu, ui::rgb(9, 8, 7) & 0xFFFFFFu);

    // The files read back into the same template.
    s.map_templates[4] = MapTemplate{};
    load_map_templates();
    EXPECT_EQ(s.map_templates[4].name, "dunes");
    EXPECT_EQ(s.map_templates[4].blocks[24], 143);
    EXPECT_EQ(s.map_templates[4].icon.pixel(5, 5) & 0xFFFFFFu, ui::rgb(9, 8, 7) & 0xFFFFFFu);
}

TEST(TemplateEdit, NothingIsWrittenForATemplateTheUserDidNotOpen)
{
    MapsTree tree;
    EditorView view; // the page's template strip and editor
    const std::string sand = "[SHABLON]\r\nico=ico1\r\nname=sand\r\nblock1=127\r\n";
    tree.write("ZOQ/mapeditor/1.ini", sand);
    State& s = state();
    s.map_templates[1].name = "sand";
    s.map_templates[1].blocks.fill(127);
    copy_template_to_editor(view, 1); // what the page shows before a row is picked
    EXPECT_EQ(s.edited_template.blocks[0], 127);
    EXPECT_EQ(select_template_grid_cell(view, 40, 5), 0);
    buildtree::Problems problems;
    EXPECT_FALSE(save_edited_template(view, "", problems));
    EXPECT_TRUE(testenv::no_problems(problems));
    EXPECT_EQ(testenv::read_bytes(tree.path() / "ZOQ/mapeditor/1.ini"), sand);
    EXPECT_EQ(s.map_templates[1].name, "sand");
    EXPECT_EQ(s.map_templates[1].blocks[0], 127);
}

TEST(TemplateEdit, StripMetatilesFillTheSelectedGridCell)
{
    MapsTree tree;
    EditorView view; // the page's template strip and editor
    State& s = state();
    s.tables.plain_metatiles = {0, 127, 143, 160};
    open_template_for_edit(view, 6);
    EXPECT_FALSE(put_strip_metatile_in_template(view, 2)); // no cell selected yet
    EXPECT_EQ(select_template_grid_cell(view, 40, 40), 7);
    struct Case {
        bool all_blocks;
        int entry;
        bool taken;
        int block;
    };
    for (const Case& c : {Case{false, 2, true, 143}, Case{false, 4, false, 143},
                          Case{true, 200, true, 200}, Case{false, 3, true, 160}}) {
        view.show_all_blocks = c.all_blocks ? 1 : 0;
        EXPECT_EQ(put_strip_metatile_in_template(view, c.entry), c.taken) << c.entry;
        EXPECT_EQ(s.edited_template.blocks[6], c.block) << c.entry;
    }
    EXPECT_EQ(s.map_templates[6].blocks[6], 0); // the table changes only on save
}

TEST(TemplateEdit, FilesThatCannotBeWrittenAreReportedAndTheEditorStaysChanged)
{
    MapsTree tree;
    EditorView view; // the page's template strip and editor
    // Folders where the files should be: the rename over them fails.
    std::filesystem::create_directories(tree.path() / "ZOQ/mapeditor/4.ini");
    std::filesystem::create_directories(tree.path() / "ZOQ/mapeditor/ico4");
    State& s = state();
    open_template_for_edit(view, 4);
    ASSERT_TRUE(ui::save_png(ui::Picture(16, 16, 24), (tree.path() / "pick.png").string()));
    buildtree::Problems problems;
    ASSERT_EQ(choose_template_icon((tree.path() / "pick.png").string(), problems), ICON_TAKEN);
    ASSERT_TRUE(testenv::no_problems(problems));
    select_template_grid_cell(view, 0, 0);
    set_template_grid_block(view, 143);
    EXPECT_FALSE(save_edited_template(view, "rocks", problems));
    EXPECT_EQ(testenv::problem_lines(problems),
              (std::vector<std::string>{
                  "error | ошибка / file ZOQ\\mapeditor\\ico4 is busy for rewrite | файл "
                  "ZOQ\\mapeditor\\ico4 занят другим приложением",
                  "error | ошибка / file ZOQ\\mapeditor\\4.ini is busy for rewrite | файл "
                  "ZOQ\\mapeditor\\4.ini занят другим приложением"}));
    EXPECT_EQ(s.template_icon_changed, 1); // the next save tries the icon again
    EXPECT_EQ(s.map_templates[4].blocks[0], 143);
    EXPECT_TRUE(std::filesystem::is_directory(tree.path() / "ZOQ/mapeditor/4.ini"));
}

TEST(TemplateEdit, IconsOfAnotherSizeOrUnreadableAreRefusedWithTheirMessage)
{
    MapsTree tree;
    EditorView view; // the page's template strip and editor
    open_template_for_edit(view, 2);
    const ui::Picture before = state().edited_template.icon;
    ASSERT_TRUE(ui::save_png(ui::Picture(16, 17, 24), (tree.path() / "tall.png").string()));
    tree.write("broken.png", "not a picture");
    buildtree::Problems problems;
    EXPECT_EQ(choose_template_icon((tree.path() / "tall.png").string(), problems), ICON_WRONG_SIZE);
    EXPECT_EQ(choose_template_icon((tree.path() / "broken.png").string(), problems),
              ICON_UNREADABLE);
    EXPECT_EQ(testenv::problem_lines(problems),
              (std::vector<std::string>{"Ошибка / Изображение должно быть 16х16.",
                                        "Ошибка / Загрузка изображения не удалась."}));
    EXPECT_EQ(state().edited_template.icon, before);
    EXPECT_EQ(state().template_icon_changed, 0);
}

TEST(TemplateEdit, FillsChangeTheTerrainOnly)
{
    MapsTree tree;
    small_map();
    MapCell& cell = *map_cell(5, 6);
    cell.unit = 1;
    cell.unit_type = 3;
    cell.spice_blow = 1;
    cell.spawn_point = 1;
    cell.overlay = 120;
    const EditorView view;
    for (const int metatile : {FILL_SPICE, FILL_THICK_SPICE, FILL_EARTH, FILL_SAND}) {
        fill_whole_map(view, metatile);
        for (int r = 1; r < 33; ++r) {
            for (int c = 1; c < 33; ++c) {
                ASSERT_EQ(map_cell(c, r)->terrain, metatile);
            }
        }
        EXPECT_EQ(map_cell(0, 0)->terrain, BORDER_METATILE);
        EXPECT_EQ(cell.unit, 1);
        EXPECT_EQ(cell.unit_type, 3);
        EXPECT_EQ(cell.spice_blow, 1);
        EXPECT_EQ(cell.spawn_point, 1);
        EXPECT_EQ(cell.overlay, 120);
    }
}

} // namespace
} // namespace maps
