// Map templates: reading the template files, icons and previews.
#include "maps/state.h"
#include "maps/templates.h"
#include "maps_fixture.h"
#include "platform/ui/image_files.h"

#include <gtest/gtest.h>

namespace maps {
namespace {

using test::MapsTree;

// Metatile pictures of one flat colour each (red = id), so a preview shows which id it drew.
void flat_metatiles(int count)
{
    auto& images = state().tables.metatile_images;
    images.clear();
    for (int id = 0; id < count; ++id) {
        images.emplace_back(32, 32, 32, ui::rgba(id & 0xFF, 10, 20, 255));
    }
}

const MapTemplate& templ(int n)
{
    return state().map_templates[static_cast<std::size_t>(n)];
}

TEST(Templates, ReadingRulesAndPreview)
{
    MapsTree tree;
    flat_metatiles(200);
    tree.write("ZOQ/mapeditor/1.ini", test::ansi_lines({"[SHABLON]", "block13=127"}));
    tree.write("ZOQ/mapeditor/2.ini",
               test::ansi_lines({"[SHABLON]", "   name=dunes and rock   ", "block7=$1F",
                                 "block1 = 5", "Block2=6", "block26=9", "block3"}));
    tree.write("ZOQ/mapeditor/3.ini",
               test::ansi_lines({"[SHABLON]", "name =x", "name=a=b", "[Other]", "name=c"}));
    load_map_templates();

    const MapTemplate& one = templ(1);
    EXPECT_EQ(one.blocks[12], 127);
    EXPECT_EQ(one.preview.width(), 160);
    EXPECT_EQ(one.preview.pixel(64, 64) & 0xFFFFFFu, ui::rgb(127, 10, 20) & 0xFFFFFFu);
    EXPECT_EQ(one.preview.pixel(95, 95) >> 24, 255u);
    EXPECT_EQ(one.preview.pixel(0, 0) >> 24, 0u); // empty blocks are transparent
    EXPECT_EQ(one.preview.pixel(159, 159) >> 24, 0u);
    EXPECT_TRUE(one.icon.empty()); // no ico line: the icon it had, none at start-up

    const MapTemplate& two = templ(2);
    EXPECT_EQ(two.name, "dunes and rock");
    EXPECT_EQ(two.blocks[6], 31);
    // Keys are found as in every ini file: blanks around them and letter case do not count.
    EXPECT_EQ(two.blocks[0], 5);
    EXPECT_EQ(two.blocks[1], 6);
    EXPECT_EQ(two.blocks[2], 0);

    EXPECT_EQ(templ(3).name, "a");
    EXPECT_EQ(templ(30).name, "");
    EXPECT_EQ(templ(30).icon, default_template_icon());
}

TEST(Templates, IconsMustBeSixteenSquareFilesInTheTemplateFolder)
{
    MapsTree tree;
    flat_metatiles(10);
    ui::Picture good(16, 16, 24, ui::rgb(1, 2, 3));
    ui::Picture big(32, 32, 24, ui::rgb(1, 2, 3));
    std::filesystem::create_directories(tree.path() / "ZOQ/mapeditor");
    ASSERT_TRUE(ui::save_png(good, (tree.path() / "ZOQ/mapeditor/ico1").string()));
    ASSERT_TRUE(ui::save_png(big, (tree.path() / "ZOQ/mapeditor/ico2").string()));
    ASSERT_TRUE(ui::save_png(good, (tree.path() / "ZOQ/outside.png").string()));
    tree.write("ZOQ/mapeditor/empty", "");
    tree.write("ZOQ/mapeditor/1.ini", test::ansi_lines({"[SHABLON]", "ico=ico1"}));
    tree.write("ZOQ/mapeditor/2.ini", test::ansi_lines({"[SHABLON]", "ico=ico2"}));
    tree.write("ZOQ/mapeditor/3.ini", test::ansi_lines({"[SHABLON]", "ico=..\\outside.png"}));
    tree.write("ZOQ/mapeditor/4.ini", test::ansi_lines({"[SHABLON]", "ico=empty"}));
    tree.write("ZOQ/mapeditor/5.ini", test::ansi_lines({"[SHABLON]", "ico="}));
    load_map_templates();
    EXPECT_EQ(templ(1).icon.pixel(3, 3) & 0xFFFFFFu, ui::rgb(1, 2, 3) & 0xFFFFFFu);
    for (int n = 2; n <= 5; ++n) {
        EXPECT_EQ(templ(n).icon, default_template_icon()) << n;
    }
}

TEST(Templates, SampleWorkingFolderTemplatesLoad)
{
    MapsTree tree(true);
    flat_metatiles(512);
    load_map_templates();
    int painted = 0;
    for (int n = 1; n <= TEMPLATE_COUNT; ++n) {
        EXPECT_EQ(templ(n).icon.width(), 16) << n;
        for (std::uint16_t block : templ(n).blocks) {
            painted += block != 0 ? 1 : 0;
        }
    }
    EXPECT_GT(painted, 0);
}

} // namespace
} // namespace maps
