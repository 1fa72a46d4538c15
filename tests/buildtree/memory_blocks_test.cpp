// Whole-file memory blocks: slots, appends and include lists.
#include "buildtree/memory_blocks.h"

#include "tree_fixture.h"

#include <gtest/gtest.h>

namespace buildtree {
namespace {

using test::expect_boxes;
using test::take_boxes;
using test::TreeCwd;
using Boxes = std::vector<std::string>;

MemoryBlock block_of(const std::string& bytes)
{
    return MemoryBlock(bytes.begin(), bytes.end());
}

TEST(LoadFileToMemoryBlock, ReplacesOrAppendsInLoadingOrder)
{
    TreeCwd tree;
    const std::string first(1792, '\x11');
    const std::string second(1792, '\x22');
    tree.write("gfx/title/map1.bin", first);
    tree.write("gfx/title/map2.bin", second);

    load_file_to_memory_block("gfx\\title\\map1.bin", 1, 0);
    load_file_to_memory_block("gfx\\title\\map2.bin", 1, 1);
    EXPECT_EQ(state().screen_map_blocks[1].size(), 3584u);
    EXPECT_EQ(state().screen_map_blocks[1], block_of(first + second));

    load_file_to_memory_block("gfx\\title\\map2.bin", 1, 0);
    EXPECT_EQ(state().screen_map_blocks[1], block_of(second));

    load_file_to_memory_block("gfx\\title\\map1.bin", 4, 1); // append to an empty slot allocates
    EXPECT_EQ(state().screen_map_blocks[4], block_of(first));
}

TEST(LoadFileToMemoryBlock, SlotsOutside1To4ChangeNothing)
{
    TreeCwd tree;
    tree.write("a.bin", "abc");
    load_file_to_memory_block("a.bin", 2, 0);
    for (const int slot : {0, 5, -1}) {
        load_file_to_memory_block("a.bin", slot, 0);
        load_file_to_memory_block("a.bin", slot, 1);
    }
    for (std::size_t slot = 0; slot < state().screen_map_blocks.size(); ++slot) {
        EXPECT_EQ(state().screen_map_blocks[slot], slot == 2 ? block_of("abc") : MemoryBlock())
            << "slot " << slot;
    }
}

TEST(LoadFileToMemoryBlock, FailuresLeaveTheSlotAsTheirModeSays)
{
    TreeCwd tree;
    tree.write("a.bin", "abc");
    tree.write("empty.bin", "");
    std::filesystem::create_directories("gfx");

    load_file_to_memory_block("a.bin", 1, 0);
    expect_boxes(1);
    load_file_to_memory_block("missing.bin", 1, 1); // append: the block keeps its bytes
    EXPECT_EQ(state().screen_map_blocks[1], block_of("abc"));
    EXPECT_EQ(take_boxes(), Boxes{"! / missing.bin"});
    load_file_to_memory_block("empty.bin", 1, 1); // growing by 0 bytes is fine
    EXPECT_EQ(state().screen_map_blocks[1], block_of("abc"));
    expect_boxes(1);
    load_file_to_memory_block("missing.bin", 1, 0); // replace: the slot is emptied first
    EXPECT_TRUE(state().screen_map_blocks[1].empty());
    EXPECT_EQ(take_boxes(), Boxes{"! / missing.bin"});
    expect_boxes(2);
    load_file_to_memory_block("empty.bin", 1, 0); // a block of 0 bytes cannot be allocated
    append_file_to_export_block_a("empty.bin");
    EXPECT_TRUE(state().screen_map_blocks[1].empty());
    EXPECT_TRUE(state().export_block_a.empty());
    EXPECT_EQ(take_boxes(), (Boxes{"Error! / Memory Error.", "Error! / Memory Error."}));
    expect_boxes(2);
    load_file_to_memory_block("..\\a.bin", 1, 0); // outside the tree: as unreadable
    load_file_to_memory_block("gfx", 1, 0);       // a folder is not a file
    EXPECT_TRUE(state().screen_map_blocks[1].empty());
    EXPECT_EQ(take_boxes(), (Boxes{"! / ..\\a.bin", "! / gfx"}));
}

TEST(AppendFileToBlock, EachBlockGrowsByWholeFiles)
{
    TreeCwd tree;
    tree.write("ZOQ/temp/a.bin", "AA");
    tree.write("ZOQ/temp/b.bin", "B");
    append_file_to_export_block_a("ZOQ\\temp\\a.bin");
    append_file_to_export_block_a("ZOQ\\temp\\b.bin");
    append_file_to_export_block_b("ZOQ\\temp\\b.bin");
    expect_boxes(1);
    append_file_to_export_block_b("ZOQ\\temp\\missing.bin");
    append_file_to_export_block_b("ZOQ\\temp\\a.bin");
    append_file_to_screen_gfx_block("ZOQ\\temp\\a.bin");
    EXPECT_EQ(state().export_block_a, block_of("AAB"));
    EXPECT_EQ(state().export_block_b, block_of("BAA"));
    EXPECT_EQ(state().screen_tiles_block, block_of("AA"));
    EXPECT_EQ(take_boxes(), Boxes{"! / ZOQ\\temp\\missing.bin"});
}

TEST(LoadIncbinList, RebuildsTheBlockFromTheListsFiles)
{
    TreeCwd tree;
    tree.write("gfx/menu/t1.smd", "11");
    tree.write("gfx/menu/t2.smd", "222");
    tree.write("gfx/menu/empty.smd", "");
    tree.write("gfx/menu/1_gfxinclude.asm",
               test::ansi_lines({"\t\t; first tile", "\t\tincbin\tgfx\\menu\\t1.smd", "",
                                 "\t\tincbin\tgfx\\menu\\empty.smd", "\t\tdc.w 5",
                                 "\t\tincbin\tgfx\\menu\\missing.smd ; gone",
                                 "\t\tincbin\tgfx\\menu\\t2.smd"}));
    state().screen_tiles_block = block_of("old");
    expect_boxes(1); // the missing file is reported and the list goes on; the empty one is not
    load_incbin_list_to_screen_gfx_block("gfx\\menu\\1_gfxinclude.asm");
    EXPECT_EQ(state().screen_tiles_block, block_of("11222"));
    EXPECT_EQ(take_boxes(), Boxes{"! / gfx\\menu\\missing.smd"});

    state().export_block_a = block_of("old");
    expect_boxes(1);
    load_incbin_list_to_export_block("gfx\\menu\\1_gfxinclude.asm");
    EXPECT_EQ(state().export_block_a, block_of("11222"));
    EXPECT_EQ(take_boxes(), Boxes{"! / gfx\\menu\\missing.smd"});
}

TEST(LoadIncbinList, ListsWithoutFilesLeaveTheBlockEmptyAndMissingListsLeaveItAlone)
{
    TreeCwd tree;
    tree.write("list.asm", test::ansi_lines({"; nothing here", "\tdc.w 1"}));
    state().export_block_a = block_of("old");
    load_incbin_list_to_export_block("list.asm");
    EXPECT_TRUE(state().export_block_a.empty());

    state().screen_tiles_block = block_of("old");
    expect_boxes(1);
    load_incbin_list_to_screen_gfx_block("missing.asm");
    EXPECT_EQ(state().screen_tiles_block, block_of("old"));
    EXPECT_EQ(take_boxes(), Boxes{"! / missing.asm"});
}

} // namespace
} // namespace buildtree
