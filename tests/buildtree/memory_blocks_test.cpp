// Whole-file memory blocks: slots, appends and include lists.
#include "buildtree/memory_blocks.h"

#include "tree_fixture.h"

#include <gtest/gtest.h>

namespace buildtree {
namespace {

using test::boxes_of;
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

    EXPECT_TRUE(load_file_to_memory_block("a.bin", 1, 0).empty());
    // append: the block keeps its bytes
    EXPECT_EQ(boxes_of(load_file_to_memory_block("missing.bin", 1, 1)), Boxes{"! / missing.bin"});
    EXPECT_EQ(state().screen_map_blocks[1], block_of("abc"));
    // growing by 0 bytes is fine
    EXPECT_TRUE(load_file_to_memory_block("empty.bin", 1, 1).empty());
    EXPECT_EQ(state().screen_map_blocks[1], block_of("abc"));
    // replace: the slot is emptied first
    EXPECT_EQ(boxes_of(load_file_to_memory_block("missing.bin", 1, 0)), Boxes{"! / missing.bin"});
    EXPECT_TRUE(state().screen_map_blocks[1].empty());
    // a block of 0 bytes cannot be allocated
    EXPECT_EQ(boxes_of(load_file_to_memory_block("empty.bin", 1, 0)),
              Boxes{"Error! / Memory Error."});
    EXPECT_EQ(boxes_of(append_file_to_export_block_a("empty.bin")),
              Boxes{"Error! / Memory Error."});
    EXPECT_TRUE(state().screen_map_blocks[1].empty());
    EXPECT_TRUE(state().export_block_a.empty());
    // outside the tree: as unreadable; a folder is not a file
    EXPECT_EQ(boxes_of(load_file_to_memory_block("..\\a.bin", 1, 0)), Boxes{"! / ..\\a.bin"});
    EXPECT_EQ(boxes_of(load_file_to_memory_block("gfx", 1, 0)), Boxes{"! / gfx"});
    EXPECT_TRUE(state().screen_map_blocks[1].empty());
}

TEST(AppendFileToBlock, EachBlockGrowsByWholeFiles)
{
    TreeCwd tree;
    tree.write("ZOQ/temp/a.bin", "AA");
    tree.write("ZOQ/temp/b.bin", "B");
    append_file_to_export_block_a("ZOQ\\temp\\a.bin");
    append_file_to_export_block_a("ZOQ\\temp\\b.bin");
    append_file_to_export_block_b("ZOQ\\temp\\b.bin");
    EXPECT_EQ(boxes_of(append_file_to_export_block_b("ZOQ\\temp\\missing.bin")),
              Boxes{"! / ZOQ\\temp\\missing.bin"});
    append_file_to_export_block_b("ZOQ\\temp\\a.bin");
    append_file_to_screen_gfx_block("ZOQ\\temp\\a.bin");
    EXPECT_EQ(state().export_block_a, block_of("AAB"));
    EXPECT_EQ(state().export_block_b, block_of("BAA"));
    EXPECT_EQ(state().screen_tiles_block, block_of("AA"));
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
    // the missing file is reported and the list goes on; the empty one is not
    EXPECT_EQ(boxes_of(load_incbin_list_to_screen_gfx_block("gfx\\menu\\1_gfxinclude.asm")),
              Boxes{"! / gfx\\menu\\missing.smd"});
    EXPECT_EQ(state().screen_tiles_block, block_of("11222"));

    state().export_block_a = block_of("old");
    EXPECT_EQ(boxes_of(load_incbin_list_to_export_block("gfx\\menu\\1_gfxinclude.asm")),
              Boxes{"! / gfx\\menu\\missing.smd"});
    EXPECT_EQ(state().export_block_a, block_of("11222"));
}

// The list in the forms the assembler takes: a label on the incbin's line, any case, a quoted
// name, a "*" comment that names a file, LF line ends.
TEST(LoadIncbinList, ListsInEveryFormGiveTheSameBlock)
{
    TreeCwd tree;
    tree.write("gfx/menu/t1.smd", "11");
    tree.write("gfx/menu/t2.smd", "222");
    tree.write("gfx/menu/list.asm", "tiles:\tINCBIN\t\"gfx\\menu\\t1.smd\"\n"
                                    "* incbin gfx\\menu\\t1.smd\n"
                                    "\tIncbin gfx\\menu\\t2.smd\t; second");
    state().screen_tiles_block = block_of("old");
    EXPECT_TRUE(load_incbin_list_to_screen_gfx_block("gfx\\menu\\list.asm").empty());
    EXPECT_EQ(state().screen_tiles_block, block_of("11222"));
}

TEST(LoadIncbinList, ListsWithoutFilesLeaveTheBlockEmptyAndMissingListsLeaveItAlone)
{
    TreeCwd tree;
    tree.write("list.asm", test::ansi_lines({"; nothing here", "\tdc.w 1"}));
    state().export_block_a = block_of("old");
    EXPECT_TRUE(load_incbin_list_to_export_block("list.asm").empty());
    EXPECT_TRUE(state().export_block_a.empty());

    state().screen_tiles_block = block_of("old");
    EXPECT_EQ(boxes_of(load_incbin_list_to_screen_gfx_block("missing.asm")),
              Boxes{"! / missing.asm"});
    EXPECT_EQ(state().screen_tiles_block, block_of("old"));
}

} // namespace
} // namespace buildtree
