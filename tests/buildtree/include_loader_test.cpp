// The include.asm loader on the sample tree and on small trees with the faults a modder's tree
// may have: missing record files and labels, pointer rows between incbin rows, a table on its
// label's line, sections cut short by the end of the file.
#include "buildtree/include_loader.h"

#include "buildtree/language_info.h"
#include "buildtree/names_files.h"
#include "buildtree/state.h"
#include "support/test_env.h"
#include "tree_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace buildtree {
namespace {

using test::ansi_lines;
using test::boxes_of;
using test::TreeCwd;

const std::string UNIT_BOX =
    "error | ошибка / ошибка при попытке прочтения файла юнита. или прочитался путь не верно, "
    "или файл отсутствует.\n\nuntranslatable Russian folklore. cant get access to file of unit.";

// A 92-byte record whose hit points are `hp`.
std::string unit_record(int hp)
{
    std::string bytes(UNIT_RECORD_SIZE, '\0');
    bytes[16] = static_cast<char>(hp >> 8);
    bytes[17] = static_cast<char>(hp);
    return bytes;
}

// "unit_types:" with its 32 pointer rows, then the 32 record rows; unit k's file is uk.bin.
std::vector<std::string> unit_types_lines(int count = UNIT_COUNT)
{
    std::vector<std::string> lines = {"unit_types:"};
    for (int k = 1; k <= count; ++k) {
        lines.push_back("\t\tdc.l _U" + std::to_string(k));
    }
    lines.push_back("");
    for (int k = 1; k <= count; ++k) {
        lines.push_back("_U" + std::to_string(k) + ":\t\tincbin\tunits\\u" + std::to_string(k) +
                        ".bin\t; unit " + std::to_string(k));
    }
    return lines;
}

void write_unit_records(const TreeCwd& tree, int count = UNIT_COUNT)
{
    for (int k = 1; k <= count; ++k) {
        tree.write("units/u" + std::to_string(k) + ".bin", unit_record(100 + k));
    }
}

void write_include(const TreeCwd& tree, const std::vector<std::string>& lines)
{
    tree.write("include.asm", ansi_lines(lines));
}

TEST(IncludeLoader, ReadsTheSampleTree)
{
    TreeCwd tree;
    testenv::copy_sample_tree(tree.path());
    read_language_info();
    load_unit_building_names();
    load_include_asm();
    const State& s = state();
    EXPECT_EQ(s.units[1].label, "_CARRYALL");
    EXPECT_EQ(s.units[1].bin_path, "units\\carryall.bin");
    EXPECT_EQ(s.units[1].name, "Carryall");
    EXPECT_EQ(s.units[1].name_loaded, "Carryall");
    EXPECT_EQ(s.units[1].name_label, "nm_carryall_eng");
    EXPECT_EQ(s.units[1].hit_points, 100u);
    EXPECT_EQ(s.units[1].player_command, NO_COMMAND);
    EXPECT_EQ(s.units[1].small_icon_path, "gfx\\small_icons\\carryall.smd");
    EXPECT_EQ(s.units[1].large_icon_palette_path, "gfx\\large_icons\\carryall_pal.bin");
    EXPECT_EQ(s.units[1].large_icon_path, "gfx\\large_icons\\carryall.bin");
    EXPECT_EQ(s.units[30].bin_path, "units\\lastertank.bin");
    EXPECT_EQ(s.units[32].label, "_ORKA");
    EXPECT_EQ(s.units[32].name, "Orka");
    EXPECT_EQ(s.units[10].attack, 25);
    EXPECT_EQ(s.units[10].turret_rotates, 1);
    // The projectiles borrow the launcher's icon label; only the launcher gets the file.
    EXPECT_EQ(s.units[8].small_icon_path, "gfx\\small_icons\\launcher.smd");
    for (int k : {20, 21, 22, 23, 24, 25, 27}) {
        EXPECT_EQ(s.units[k].small_icon_label, "icons_launcher") << k;
        EXPECT_EQ(s.units[k].small_icon_path, "") << k;
    }
    EXPECT_EQ(s.buildings[3].label, "PALACE");
    EXPECT_EQ(s.buildings[3].bin_path, "buildings\\palace.bin");
    EXPECT_EQ(s.buildings[3].name, "Palace");
    EXPECT_EQ(s.buildings[19].name, "Outpost");
    // The second slab shares the first one's icon and picture.
    EXPECT_EQ(s.buildings[1].small_icon_path, "gfx\\small_icons\\slab.smd");
    EXPECT_EQ(s.buildings[2].small_icon_path, "gfx\\small_icons\\slab.smd");
    EXPECT_EQ(s.buildings[2].large_picture_path, "gfx\\large_icons\\slab.bin");
    EXPECT_EQ(s.buildings[2].large_picture_palette_path, "gfx\\large_icons\\slab_pal.bin");
    EXPECT_EQ(s.building_animations[0].label, "blkanim_00");
    EXPECT_EQ(s.building_animations[59].label, "blkanim_59");
    EXPECT_EQ(s.building_animations[60].label, "");
}

TEST(IncludeLoader, RussianNamesComeFromTheRussianTable)
{
    TreeCwd tree;
    testenv::copy_sample_tree(tree.path());
    state().lang_ru_names = 1;
    load_unit_building_names();
    load_include_asm();
    EXPECT_EQ(state().units[1].name_label, "nm_carryall_rus");
    EXPECT_EQ(state().units[1].name, "Транспортник");
    EXPECT_EQ(state().units[26].name, "Песчаный ЧервЬ");
    EXPECT_EQ(state().buildings[12].name, "Космопорт");
}

TEST(IncludeLoader, MissingRecordFileGivesOneBoxAndTheNextUnitsAreRead)
{
    TreeCwd tree;
    write_include(tree, unit_types_lines());
    write_unit_records(tree);
    std::filesystem::remove(tree.path() / "units/u2.bin");
    state().units[2].hit_points = 55; // what start-up or a previous run left
    EXPECT_EQ(boxes_of(load_include_asm()), std::vector<std::string>{UNIT_BOX});
    EXPECT_EQ(state().units[1].hit_points, 101u);
    EXPECT_EQ(state().units[2].label, "_U2");
    EXPECT_EQ(state().units[2].bin_path, "units\\u2.bin");
    EXPECT_EQ(state().units[2].hit_points, 55u);
    EXPECT_EQ(state().units[3].hit_points, 103u);
    EXPECT_EQ(state().units[32].hit_points, 132u);
}

TEST(IncludeLoader, RecordPathLeavingTheTreeIsNeverOpened)
{
    TreeCwd tree;
    std::vector<std::string> lines = unit_types_lines(1);
    lines.back() = "_U1:\t\tincbin\t..\\outside.bin";
    write_include(tree, lines);
    testenv::write_bytes(tree.path().parent_path() / "outside.bin", unit_record(9));
    EXPECT_EQ(boxes_of(load_include_asm()), std::vector<std::string>{UNIT_BOX});
    EXPECT_EQ(state().units[1].hit_points, 0u);
    std::filesystem::remove(tree.path().parent_path() / "outside.bin");
}

TEST(IncludeLoader, MissingFileOrLabelReadsNothingSilently)
{
    TreeCwd tree;
    EXPECT_TRUE(load_include_asm().empty()); // no include.asm at all
    write_include(tree, {"; no tables here", "\t\tinclude\tbuild_rom_info.asm"});
    EXPECT_TRUE(load_include_asm().empty());
    EXPECT_EQ(state().units[1].label, "");
    EXPECT_EQ(state().units[1].bin_path, "");
}

TEST(IncludeLoader, PointerRowsAndCommentsBetweenIncbinRowsArePassedOver)
{
    TreeCwd tree;
    std::vector<std::string> lines = {"unit_types:"};
    for (int k = 1; k <= UNIT_COUNT; ++k) {
        lines.push_back("\t\tdc.l _U" + std::to_string(k));
        lines.push_back(k % 2 ? "; comment with no record" : "");
        lines.push_back("_U" + std::to_string(k) + ":\tincbin units\\u" + std::to_string(k) +
                        ".bin");
    }
    write_include(tree, lines);
    write_unit_records(tree);
    load_include_asm();
    for (int k = 1; k <= UNIT_COUNT; ++k) {
        EXPECT_EQ(state().units[k].label, "_U" + std::to_string(k));
        EXPECT_EQ(state().units[k].hit_points, 100u + k);
    }
}

TEST(IncludeLoader, SectionCutShortByTheEndOfTheFileEndsItsReader)
{
    TreeCwd tree;
    std::vector<std::string> lines = {"bmenuunits_ico:", "\t\tdc.l icons_a", "\t\tdc.l icons_b"};
    const std::vector<std::string> records = unit_types_lines(2);
    lines.insert(lines.end(), records.begin(), records.end());
    write_include(tree, lines);
    write_unit_records(tree, 2);
    load_include_asm();
    // The icon-label table reads on into the next label's data, as the game reads 32 pointers;
    // that label is still read as its own section.
    EXPECT_EQ(state().units[1].small_icon_label, "icons_a");
    EXPECT_EQ(state().units[2].small_icon_label, "icons_b");
    EXPECT_EQ(state().units[3].small_icon_label, "_U1");
    EXPECT_EQ(state().units[1].label, "_U1");
    EXPECT_EQ(state().units[2].hit_points, 102u);

    write_include(tree, records);
    load_include_asm();
    EXPECT_EQ(state().units[2].hit_points, 102u);
    EXPECT_EQ(state().units[3].label, "");
}

TEST(IncludeLoader, TableOnItsLabelLineCountsItsFirstRowAndTheLineAfterTheLastIsRead)
{
    TreeCwd tree;
    std::vector<std::string> lines = {"bmenuunits_ico:\tdc.l icons_u1", "", "; comment"};
    for (int k = 2; k <= UNIT_COUNT; ++k) {
        lines.push_back("\t\tdc.l icons_u" + std::to_string(k) + "\t; row " + std::to_string(k));
    }
    lines.push_back("icons_u1:"); // right after the 32nd row: a section of its own
    lines.push_back("\t\tincbin\tgfx\\u1.smd");
    lines.push_back("icons_u2:");
    lines.push_back("\t\tincbin\tgfx\\u2.smd");
    write_include(tree, lines);
    load_include_asm();
    EXPECT_EQ(state().units[1].small_icon_label, "icons_u1");
    EXPECT_EQ(state().units[32].small_icon_label, "icons_u32");
    EXPECT_EQ(state().units[1].small_icon_path, "gfx\\u1.smd");
    EXPECT_EQ(state().units[2].small_icon_path, "gfx\\u2.smd");
}

// The unit icon table in the forms the assembler takes: any case, several entries on a line, on
// the label's own line, a label without its colon, stacked labels. Every unit gets its own icon.
TEST(IncludeLoader, IconTablesReadTheSameInEveryForm)
{
    const auto rows = [](int from, int to, const char* directive) {
        std::vector<std::string> lines;
        for (int k = from; k <= to; ++k) {
            lines.push_back(std::string(directive) + "icons_u" + std::to_string(k));
        }
        return lines;
    };
    std::vector<std::vector<std::string>> forms;
    forms.push_back(rows(1, UNIT_COUNT, "\t\tdc.l "));
    forms.back().insert(forms.back().begin(), "bmenuunits_ico:");
    forms.push_back(rows(3, UNIT_COUNT, "\t\tdc.l\t"));
    forms.back().insert(forms.back().begin(),
                        {"bmenuunits_ico:", "\t\tdc.l icons_u1", "\t\tDC.L icons_u2"});
    forms.push_back(rows(4, UNIT_COUNT, "\tDc.L "));
    forms.back().insert(forms.back().begin(), {"bmenuunits_ico\tdc.l icons_u1,icons_u2 ; two",
                                               "* third:", "\tdc.l\ticons_u3"});
    forms.push_back(rows(3, UNIT_COUNT, "\t\tdc.l "));
    forms.back().insert(forms.back().begin(),
                        {"bmenuunits_ico:", "units_icons:", "\t\tdc.l icons_u1 , icons_u2"});
    for (const std::vector<std::string>& form : forms) {
        SCOPED_TRACE(form[0] + " / " + form[1]);
        TreeCwd tree;
        std::vector<std::string> lines = form;
        lines.insert(lines.end(), {"icons_u2:", "\t\tincbin\tgfx\\thopter.smd",
                                   "icons_u3:", "\t\tINCBIN\t\"gfx\\infantry.smd\""});
        write_include(tree, lines);
        load_include_asm();
        for (int k = 1; k <= UNIT_COUNT; ++k) {
            EXPECT_EQ(state().units[k].small_icon_label, "icons_u" + std::to_string(k)) << k;
        }
        EXPECT_EQ(state().units[2].small_icon_path, "gfx\\thopter.smd");
        EXPECT_EQ(state().units[3].small_icon_path, "gfx\\infantry.smd");
    }
}

TEST(IncludeLoader, StackedSlabIconLabelsAndSharedUnitIcons)
{
    TreeCwd tree;
    std::vector<std::string> lines = {"bmenubuild_ico:"};
    for (int b = 1; b <= BUILDING_COUNT; ++b) {
        lines.push_back("\t\tdc.l icons_b" + std::to_string(b));
    }
    lines.push_back("");
    lines.push_back("bmenuunits_ico:");
    for (int k = 1; k <= UNIT_COUNT; ++k) {
        lines.push_back(k == 8 || k == 20 ? "\t\tdc.l icons_launch" : "\t\tdc.l icons_x");
    }
    // Comment and blank lines before an incbin row are passed over, as the assembler does.
    lines.insert(lines.end(),
                 {"", "icons_b1:\t; concrete", "icons_b2:", "; плиты", "\t\tincbin\tslab.smd",
                  "icons_launch:", "", "\t\tincbin\tlaunch.smd", "iconl_b5:", "\t; палитра",
                  "\t\tincbin\tb5_pal.bin", "", "; картинка", "\t\tincbin\tb5.bin"});
    // Both slabs name one picture.
    std::vector<std::string> pictures = {"icons_struc_lg:", "\t\tdc.l iconl_b1"};
    for (int b = 2; b <= BUILDING_COUNT; ++b) {
        pictures.push_back("\t\tdc.l iconl_b" + std::to_string(b == 2 ? 1 : b));
    }
    pictures.push_back("");
    lines.insert(lines.begin(), pictures.begin(), pictures.end());
    write_include(tree, lines);
    load_include_asm();
    const State& s = state();
    EXPECT_EQ(s.buildings[1].small_icon_path, "slab.smd");
    EXPECT_EQ(s.buildings[2].small_icon_path, "slab.smd"); // by the slab fix-up
    EXPECT_EQ(s.units[8].small_icon_path, "launch.smd");
    EXPECT_EQ(s.units[20].small_icon_path, "");
    EXPECT_EQ(s.buildings[5].large_picture_palette_path, "b5_pal.bin");
    EXPECT_EQ(s.buildings[5].large_picture_path, "b5.bin");
}

TEST(IncludeLoader, BuildingRecordsGoThroughTheDecoderAndTheRepairMaskIsUnpacked)
{
    TreeCwd tree;
    std::vector<std::string> lines = {"builds_types:"};
    for (int b = 1; b <= BUILDING_COUNT; ++b) {
        lines.push_back("B" + std::to_string(b) + ":\tincbin\tbuildings\\b" + std::to_string(b) +
                        ".bin");
        std::string record(102, '\0');
        record[0] = static_cast<char>(b);
        if (b == REPAIR_BUILDING) {
            record[52] = '\x80'; // unit 32
            record[55] = '\x81'; // units 1 and 8
        }
        if (b != 7) {
            tree.write("buildings/b" + std::to_string(b) + ".bin", record);
        }
    }
    lines.insert(lines.end(), {"", "builds_anim:", "\t\tdc.l anim_b ; second", "\t\tdc.l anim_x"});
    write_include(tree, lines);
    std::vector<int> decoded;
    IncludeAsmHooks hooks;
    hooks.block_animation_labels = {"anim_a", "anim_b"};
    hooks.decode_building = [&](TreeFile& file, BuildingRecord& building) {
        decoded.push_back(file.read_byte());
        EXPECT_EQ(&building, &state().buildings[static_cast<std::size_t>(decoded.back())]);
    };
    state().building_animations[1].index = 5;
    EXPECT_EQ(boxes_of(load_include_asm(hooks)),
              std::vector<std::string>{
                  "error | ошибка / ошибка при попытке прочтения файла завода. или прочитался путь "
                  "не верно, или файл отсутствует.\n\nuntranslatable Russian folklore. cant get "
                  "access to file of building.\n\nbuildings\\b7.bin"});
    EXPECT_EQ(decoded.size(), 18u);
    const auto& repairable = state().build_rules.repairable;
    for (int k = 1; k <= UNIT_COUNT; ++k) {
        EXPECT_EQ(repairable[k], k == 1 || k == 8 || k == 32 ? 1 : 0) << k;
    }
    EXPECT_EQ(state().building_animations[0].label, "anim_b");
    EXPECT_EQ(state().building_animations[0].index, 1);
    EXPECT_EQ(state().building_animations[1].label, "anim_x");
    EXPECT_EQ(state().building_animations[1].index, 5); // no such animation: left as it was
}

TEST(IncludeLoader, UnpackFlagBitsWrapsAt256)
{
    TreeCwd tree;
    unpack_flag_bits(1, 0x81);
    const auto& repairable = state().build_rules.repairable;
    EXPECT_EQ(repairable[1], 1);
    for (int k = 2; k <= 7; ++k) {
        EXPECT_EQ(repairable[k], 0) << k;
    }
    EXPECT_EQ(repairable[8], 1);
    unpack_flag_bits(254, 0x0C);
    EXPECT_EQ(repairable[0], 1);
    EXPECT_EQ(repairable[1], 1);
    EXPECT_EQ(repairable[255], 0);
}

// A tab after "dc.l", as the assembler allows, and a table one row short: every table reads the
// pointers the game reads, a short one on into the next table, which still reads its own.
TEST(IncludeLoader, TablesWithATabAfterDcLAndShortTablesEndAtTheNextLabel)
{
    TreeCwd tree;
    tree.write("units/unit_names_eng.asm",
               ansi_lines({"nm_a:\tdc.b\t'Alpha',0", "nm_b:\tdc.b\t'Бета',0"}));
    tree.write("buildings/builds_names_eng.asm", ansi_lines({"nb_a:\tdc.b\t'Завод',0"}));
    std::vector<std::string> lines = {"bmenuunits_ico:"};
    for (int k = 1; k < UNIT_COUNT; ++k) {
        lines.push_back("\t\tdc.l\ticons_u" + std::to_string(k) + "\t");
    }
    lines.push_back("icons_struc_lg:\tdc.l\ticonl_b1");
    for (int b = 2; b <= BUILDING_COUNT; ++b) {
        lines.push_back("\t\tdc.l \t iconl_b" + std::to_string(b) + "\t; здание");
    }
    lines.insert(lines.end(),
                 {"iconl_b3:", "\t\tincbin\tb3_pal.bin", "\t\tincbin\tb3.bin", "unit_names_eng:",
                  "\t\tdc.l\tnm_b", "\tdc.l\tnm_a", "buildings_names_eng:", "\t\tdc.l\tnb_a",
                  "builds_anim:", "\t\tdc.l\tanim_b\t; second", "\t\tdc.l\tanim_a", "anim_a:"});
    write_include(tree, lines);
    load_unit_building_names();
    IncludeAsmHooks hooks;
    hooks.block_animation_labels = {"anim_a", "anim_b"};
    load_include_asm(hooks);
    const State& s = state();
    EXPECT_EQ(s.units[1].small_icon_label, "icons_u1");
    EXPECT_EQ(s.units[31].small_icon_label, "icons_u31");
    EXPECT_EQ(s.units[32].small_icon_label, "iconl_b1");
    EXPECT_EQ(s.buildings[1].large_picture_label, "iconl_b1");
    EXPECT_EQ(s.buildings[19].large_picture_label, "iconl_b19");
    EXPECT_EQ(s.buildings[3].large_picture_palette_path, "b3_pal.bin");
    EXPECT_EQ(s.buildings[3].large_picture_path, "b3.bin");
    EXPECT_EQ(s.units[1].name, "Бета");
    EXPECT_EQ(s.units[2].name, "Alpha");
    // A short name table reads on as the game does: into the data after it.
    EXPECT_EQ(s.units[3].name_label, "nb_a");
    EXPECT_EQ(s.buildings[1].name, "Завод");
    EXPECT_EQ(s.buildings[2].name_label, "anim_b");
    EXPECT_EQ(s.building_animations[0].label, "anim_b");
    EXPECT_EQ(s.building_animations[0].index, 1);
    EXPECT_EQ(s.building_animations[1].label, "anim_a");
    EXPECT_EQ(s.building_animations[1].index, 0);
    EXPECT_EQ(s.building_animations[2].label, "");
}

// The name and animation tables the game reads by their counts of `dc.l`, whatever labels stand
// among the rows: every unit, building and animation gets its own entry.
TEST(IncludeLoader, LabelsInsideTheNameAndAnimationTablesCutNoRow)
{
    TreeCwd tree;
    std::vector<std::string> names;
    std::vector<std::string> lines = {"unit_names_eng:"};
    for (int k = 1; k <= UNIT_COUNT; ++k) {
        if (k == 4) {
            lines.push_back("unit_names_tail:\t; after the third row");
        }
        lines.push_back("\t\tdc.l nm_u" + std::to_string(k));
        names.push_back("nm_u" + std::to_string(k) + ":\tdc.b 'Unit " + std::to_string(k) + "',0");
    }
    lines.push_back("buildings_names_eng:");
    for (int b = 1; b <= BUILDING_COUNT; ++b) {
        lines.push_back((b == 2 ? "builds_tail:\tdc.l nm_b" : "\t\tdc.l nm_b") + std::to_string(b));
    }
    lines.insert(lines.end(), {"builds_anim:", "\tdc.l anim_0,anim_1", "anim_tail:"});
    for (int a = 2; a < BUILDING_ANIMATION_COUNT - 1; ++a) {
        lines.push_back("\t\tdc.l anim_" + std::to_string(a));
    }
    write_include(tree, lines);
    tree.write("units/unit_names_eng.asm", ansi_lines(names));
    load_unit_building_names();
    IncludeAsmHooks hooks;
    for (int a = 0; a < BUILDING_ANIMATION_COUNT - 1; ++a) {
        hooks.block_animation_labels.push_back("anim_" + std::to_string(a));
    }
    load_include_asm(hooks);
    const State& s = state();
    for (int k = 1; k <= UNIT_COUNT; ++k) {
        EXPECT_EQ(s.units[k].name_label, "nm_u" + std::to_string(k)) << k;
        EXPECT_EQ(s.units[k].name, "Unit " + std::to_string(k)) << k;
    }
    for (int b = 1; b <= BUILDING_COUNT; ++b) {
        EXPECT_EQ(s.buildings[b].name_label, "nm_b" + std::to_string(b)) << b;
    }
    for (int a = 0; a < BUILDING_ANIMATION_COUNT - 1; ++a) {
        EXPECT_EQ(s.building_animations[a].label, "anim_" + std::to_string(a)) << a;
        EXPECT_EQ(s.building_animations[a].index, a) << a;
    }
    EXPECT_EQ(s.building_animations[BUILDING_ANIMATION_COUNT - 1].label, "");
    EXPECT_TRUE(unread_include_tables(AsmSource::from_bytes(ansi_lines(lines))).empty());
}

TEST(IncludeLoader, NameLabelsWithoutEntriesKeepTheName)
{
    TreeCwd tree;
    tree.write("units/unit_names_eng.asm",
               ansi_lines({"nm_a:\tdc.b\t'Alpha',0", "nm_b:\tdc.b\t'Бета',0"}));
    std::vector<std::string> lines = {"unit_names_eng:", "\t\tdc.l nm_b", "\t\tdc.l nm_missing", "",
                                      "\t\tdc.l  nm_a  "};
    write_include(tree, lines);
    load_unit_building_names();
    state().units[2].name = "kept";
    load_include_asm();
    EXPECT_EQ(state().units[1].name, "Бета");
    EXPECT_EQ(state().units[2].name_label, "nm_missing");
    EXPECT_EQ(state().units[2].name, "kept");
    EXPECT_EQ(state().units[3].name, "Alpha");
}

} // namespace
} // namespace buildtree
