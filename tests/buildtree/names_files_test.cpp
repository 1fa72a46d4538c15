// Names files: parsing name lines, loading the language's pair, and renames saved with the file's
// other bytes untouched; a failed write is reported and the rename stays unsaved.
#include "buildtree/names_files.h"

#include "buildtree/asm_layout.h"
#include "buildtree/record_saves.h"
#include "buildtree/state.h"
#include "platform/os/text_codec.h"
#include "support/test_env.h"
#include "tree_fixture.h"

#include <gtest/gtest.h>

namespace buildtree {
namespace {

using test::ansi_lines;
using test::boxes_of;
using test::TreeCwd;

// The renames of a kind saved as the pages' Saves save them.
Problems save_renames(NameKind kind)
{
    StagedSave save;
    stage_renames(save, kind);
    return save.commit();
}

TEST(NameLine, TakesLabelAndQuotedText)
{
    struct Case {
        std::vector<std::string> lines; // the name's label on the first line
        bool is_name;
        const char* label;
        const char* text;
    };
    const Case cases[] = {
        {{"nm_tank:\tdc.b\t'Tank',0\t; unit 10"}, true, "nm_tank", "Tank"},
        {{" nm_x:  dc.b 'Танк', 0, 0 ; comment"}, true, "nm_x", "Танк"},
        {{"nm_b:\tdc.b\t\"Palace\",0"}, true, "nm_b", "Palace"},
        // A ";" inside the quotes is part of the name.
        {{"nm_c:\tdc.b\t'Semi;colon'"}, true, "nm_c", "Semi;colon"},
        // Other forms of the same bytes: the label without its colon or on its own line, the
        // directive in any case, the name split over operands and lines.
        {{"nm_tank\tDC.B\t'Tank',0"}, true, "nm_tank", "Tank"},
        {{"nm_tank:", "\t; the tank", "\tDc.b 'Tank', 0"}, true, "nm_tank", "Tank"},
        {{"nm_heavy:\tdc.b\t'Siege',\" Tank\",0"}, true, "nm_heavy", "Siege Tank"},
        {{"nm_heavy", "\tdc.b 'Sie'", "", "\tdc.b 'ge Tank'", "\tdc.b $0"},
         true,
         "nm_heavy",
         "Siege Tank"},
        {{"nm_mud:\tdc.b\t'Muad''Dib',0"}, true, "nm_mud", "Muad'Dib"},
        // Characters written as numbers are the name's bytes too, up to the terminator.
        {{"nm_carryall:\tdc.b\t\"Carry\",$61,'ll',0"}, true, "nm_carryall", "Carryall"},
        {{"nm_car:\tdc.b\t$43,97,%01110010,0,'x'"}, true, "nm_car", "Car"},
        {{"nm_tank:", "\tdc.b 'Ta'", "\tdc.b $6E,'k'", "\tdc.b 0"}, true, "nm_tank", "Tank"},
        {{"; dc.w comment only"}, false, "", ""},
        {{"\t\teven"}, false, "", ""},
        // The game reads a name from its label's offset to the 0, through any labels.
        {{"nm_none:", "nm_next:\tdc.b 'x',0"}, true, "nm_none", "x"},
        {{"nm_car:\tdc.b \"Car\"", "nm_tail:\tdc.b \"ryall\",0"}, true, "nm_car", "Carryall"},
        {{"nm_x:\tdcb.b 2,$41", "\tdc.b 'h',0"}, true, "nm_x", "AAh"},
        {{"nm_eq\tequ 3"}, false, "", ""},
    };
    for (const Case& c : cases) {
        const AsmSource source = AsmSource::from_bytes(ansi_lines(c.lines));
        NameEntry entry;
        EXPECT_EQ(read_name_entry(AsmLayout(source), source, 0, entry), c.is_name)
            << c.lines.front();
        if (c.is_name) {
            EXPECT_EQ(entry.label, c.label) << c.lines.front();
            EXPECT_EQ(entry.text, c.text) << c.lines.front();
        }
    }
}

// Forms that lay out the same bytes: the layout reads every datum by its bytes.
TEST(NameLine, CharactersAsRepeatsAndWordsAreTheNamesBytes)
{
    struct Case {
        std::vector<std::string> lines;
        const char* text;
    };
    const Case cases[] = {
        {{"nm_x:\tdcb.b 2,'A'", "\tdc.b 'h',0"}, "AAh"},
        {{"nm_x:\tdc.w $4142", "\tdc.b 0"}, "AB"},
        {{"nm_x:\tdc.b 'TA'", "\tdc.l $4E4B0000"}, "TANK"},
        {{"nm_x:\tdc.b 'T',$40+1,'NK',0"}, "TANK"},
        // A long at an odd offset is evened: the pad byte ends the name.
        {{"nm_x:\tdc.b 'T'", "\tdc.l $414E4B00"}, "T"},
    };
    for (const Case& c : cases) {
        const AsmSource source = AsmSource::from_bytes(ansi_lines(c.lines));
        NameEntry entry;
        ASSERT_TRUE(read_name_entry(AsmLayout(source), source, 0, entry)) << c.lines.front();
        EXPECT_EQ(entry.text, c.text) << c.lines.front();
    }
}

TEST(NamesFiles, LoadTheFilesOfTheNameLanguage)
{
    TreeCwd tree;
    testenv::copy_sample_tree(tree.path());
    load_unit_building_names();
    const State& s = state();
    ASSERT_EQ(s.unit_name_lines.size(), 35u); // entry 0, 32 names, an empty line, "even"
    EXPECT_EQ(s.unit_name_entries.size(), 33u);
    EXPECT_EQ(s.unit_name_entries[1].label, "nm_carryall_eng");
    EXPECT_EQ(s.unit_name_entries[1].text, "Carryall");
    EXPECT_EQ(s.building_name_entries[19].text, "Outpost");

    state().lang_ru_names = 1;
    load_unit_building_names();
    EXPECT_EQ(s.unit_name_lines.size(), 35u);
    EXPECT_EQ(s.unit_name_entries[2].text, "Орнитоптёр");
    EXPECT_EQ(s.building_name_entries[1].text, "Плита");

    std::filesystem::remove(tree.path() / "units/unit_names_rus.asm");
    load_unit_building_names();
    EXPECT_EQ(s.unit_name_lines.size(), 1u);
    EXPECT_EQ(s.unit_name_entries.size(), 1u);
}

TEST(NamesFiles, RewriteChangesOneLineAndKeepsTheOtherBytes)
{
    TreeCwd tree;
    testenv::copy_sample_tree(tree.path());
    state().lang_ru_names = 1;
    load_unit_building_names();
    const std::string before = testenv::read_bytes(tree.path() / "units/unit_names_rus.asm");
    UnitRecord& unit = state().units[10];
    unit.name_loaded = "Танк";
    unit.name = "Танк";
    ASSERT_TRUE(save_renames(NameKind::UNITS).empty());
    EXPECT_EQ(testenv::read_bytes(tree.path() / "units/unit_names_rus.asm"), before);

    unit.name = "Большая тяжёлая бронь";
    ASSERT_TRUE(save_renames(NameKind::UNITS).empty());
    EXPECT_EQ(unit.name_loaded, unit.name);
    std::string expected = before;
    const std::string old_line = os::utf8_to_ansi("nm_tank_rus:\tdc.b\t'Танк',0");
    // The game's font lacks small я, ю and ь: the file gets the capitals.
    expected.replace(expected.find(old_line), old_line.size(),
                     os::utf8_to_ansi("nm_tank_rus:\tdc.b\t'БолЬшаЯ тЯжёлаЯ бронЬ',0"));
    EXPECT_EQ(testenv::read_bytes(tree.path() / "units/unit_names_rus.asm"), expected);
    EXPECT_EQ(state().unit_name_lines[10], "nm_tank_rus:\tdc.b\t'БолЬшаЯ тЯжёлаЯ бронЬ',0");
}

// A names file in other forms the assembler reads as the same bytes: the record's name is found
// by its label, a rename changes only the operands that held the name, and saving the loaded name
// leaves every byte.
TEST(NamesFiles, RenameInEveryFormChangesOnlyTheNamesOperands)
{
    struct Case {
        const char* bytes;
        const char* renamed;
    };
    const Case cases[] = {
        {"nm_a_eng:\tdc.b\t'Carryall',0\r\nnm_b_eng:\tdc.b\t'Tank',0\r\n",
         "nm_a_eng:\tdc.b\t'Carryall',0\r\nnm_b_eng:\tdc.b\t'Siege Tank',0\r\n"},
        {"; units\nnm_a_eng\tDC.B\t'Carryall',0\nnm_b_eng\n\tdc.b \"Ta\",'nk' ; t\n\tdc.b 0",
         "; units\nnm_a_eng\tDC.B\t'Carryall',0\nnm_b_eng\n\tdc.b \"Siege Tank\" ; t\n\tdc.b 0"},
        {"nm_b_eng: dc.b 'Ta'\r\n\tdc.b 'nk',0\r\n\r\n* air\r\n  nm_a_eng:  Dc.b  'Carryall' , "
         "0\r\n",
         "nm_b_eng: dc.b 'Siege Tank'\r\n\tdc.b 0\r\n\r\n* air\r\n  nm_a_eng:  Dc.b  'Carryall' , "
         "0\r\n"},
        // Characters written as numbers go with the quoted runs; the terminator stays.
        {"nm_a_eng:\tdc.b\t\"Carry\",$61,'ll',0\r\nnm_b_eng:\tdc.b\t\"T\",$61,'nk',0\r\n",
         "nm_a_eng:\tdc.b\t\"Carry\",$61,'ll',0\r\nnm_b_eng:\tdc.b\t\"Siege Tank\",0\r\n"},
        {"nm_b_eng:\r\n\tdc.b 'Ta'\r\n\tdc.b $6E,'k',0\r\nnm_a_eng: dc.b $43,'arryall',0\r\n",
         "nm_b_eng:\r\n\tdc.b 'Siege Tank'\r\n\tdc.b 0\r\nnm_a_eng: dc.b $43,'arryall',0\r\n"},
    };
    for (const Case& c : cases) {
        TreeCwd tree;
        testenv::copy_sample_tree(tree.path());
        const auto file = tree.path() / "units/unit_names_eng.asm";
        testenv::write_bytes(file, c.bytes);
        load_unit_building_names();
        UnitRecord& unit = state().units[2];
        unit.name_label = "nm_b_eng";
        unit.name_loaded = "Tank";
        unit.name = "Tank";
        ASSERT_TRUE(save_renames(NameKind::UNITS).empty()) << c.bytes;
        EXPECT_EQ(testenv::read_bytes(file), c.bytes);
        unit.name = "Siege Tank";
        ASSERT_TRUE(save_renames(NameKind::UNITS).empty()) << c.bytes;
        EXPECT_EQ(testenv::read_bytes(file), c.renamed);
        EXPECT_EQ(unit.name_loaded, "Siege Tank");
        load_unit_building_names();
        ASSERT_EQ(state().unit_name_entries.size(), 3U) << c.bytes;
        EXPECT_EQ(state().unit_name_entries[1].text + "|" + state().unit_name_entries[2].text,
                  c.bytes[3] == 'b' ? "Siege Tank|Carryall" : "Carryall|Siege Tank");
    }
}

// A name the game reads through a label or from a repeat: the rename changes only the record's
// own bytes, and the name from the label on stays another's.
TEST(NamesFiles, RenameThroughLabelsAndRepeatsKeepsTheOtherNames)
{
    struct Case {
        const char* bytes;
        const char* loaded;
        const char* renamed;
        const char* tail; // the name under nm_tail afterwards; "" when there is none
    };
    const Case cases[] = {
        {"nm_b_eng:\tdc.b \"Car\"\r\nnm_tail:\tdc.b \"ryall\",0\r\n", "Carryall",
         "nm_b_eng:\tdc.b \"Tank\",0\r\nnm_tail:\tdc.b \"ryall\",0\r\n", "ryall"},
        {"nm_b_eng:\r\n\tdc.b 'Ca'\r\n\tdc.b 'r'\r\nnm_tail:\r\n\tdc.b 'ryall',0\r\n", "Carryall",
         "nm_b_eng:\r\n\tdc.b 'Tank',0\r\nnm_tail:\r\n\tdc.b 'ryall',0\r\n", "ryall"},
        {"nm_b_eng:\tdcb.b 3,$41\r\n\tdc.b 0\r\n", "AAA", "nm_b_eng:\tdc.b 'Tank'\r\n\tdc.b 0\r\n",
         ""},
        {"nm_b_eng:\tdc.b 'T'\r\n\tdcb.b 2,$41\r\n\tdc.b 'NK',0\r\n", "TAANK",
         "nm_b_eng:\tdc.b 'Tank'\r\n\tdc.b 0\r\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        TreeCwd tree;
        testenv::copy_sample_tree(tree.path());
        const auto file = tree.path() / "units/unit_names_eng.asm";
        testenv::write_bytes(file, c.bytes);
        load_unit_building_names();
        ASSERT_GE(state().unit_name_entries.size(), 2U);
        EXPECT_EQ(state().unit_name_entries[1].text, c.loaded);
        UnitRecord& unit = state().units[2];
        unit.name_label = "nm_b_eng";
        unit.name_loaded = c.loaded;
        unit.name = c.loaded;
        ASSERT_TRUE(save_renames(NameKind::UNITS).empty());
        EXPECT_EQ(testenv::read_bytes(file), c.bytes);
        unit.name = "Tank";
        ASSERT_TRUE(save_renames(NameKind::UNITS).empty());
        EXPECT_EQ(testenv::read_bytes(file), c.renamed);
        load_unit_building_names();
        EXPECT_EQ(state().unit_name_entries[1].text, "Tank");
        const std::string tail = state().unit_name_entries.size() > 2
                                     ? state().unit_name_entries.back().text
                                     : std::string();
        EXPECT_EQ(tail, c.tail);
    }
}

// The assembler evens word data at an odd offset, as `even` does: a name of another length moves
// the pad byte, and what the game reads after the name must stay what it was.
TEST(NamesFiles, RenameKeepsTheBytesAfterTheNameWhereTheAssemblerEvensTheOffset)
{
    struct Case {
        const char* why;
        const char* bytes;
        const char* renamed;
        const char* after; // the name under nm_b_eng afterwards
    };
    const Case cases[] = {
        {"a label on its own line before words: one more 0 keeps it off the pad",
         "nm_a_eng:\tdc.b\t'Tan',0\r\nnm_b_eng:\r\n\t\tdc.w\t$4142,$4300\r\n",
         "nm_a_eng:\tdc.b\t'Tank',0,0\r\nnm_b_eng:\r\n\t\tdc.w\t$4142,$4300\r\n", "ABC"},
        {"the pad ends the name: the longer name brings its own 0",
         "nm_a_eng:\tdc.b\t'Tan'\r\n\t\tdc.w\t$4100\r\nnm_b_eng:\tdc.b\t'X',0\r\n",
         "nm_a_eng:\tdc.b\t'Tank',0\r\n\t\tdc.w\t$4100\r\nnm_b_eng:\tdc.b\t'X',0\r\n", "X"},
        {"a label before an even: one more 0 keeps it off the pad",
         "nm_a_eng:\tdc.b\t'Tan',0\r\nnm_b_eng:\r\n\t\teven\r\n\t\tdc.b\t'X',0\r\n",
         "nm_a_eng:\tdc.b\t'Tank',0,0\r\nnm_b_eng:\r\n\t\teven\r\n\t\tdc.b\t'X',0\r\n", "X"},
        {"a label on the words' own line moves with them",
         "nm_a_eng:\tdc.b\t'Tan',0\r\nnm_b_eng:\tdc.w\t$4142,$4300\r\n",
         "nm_a_eng:\tdc.b\t'Tank',0\r\nnm_b_eng:\tdc.w\t$4142,$4300\r\n", "ABC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TreeCwd tree;
        testenv::copy_sample_tree(tree.path());
        const auto file = tree.path() / "units/unit_names_eng.asm";
        testenv::write_bytes(file, c.bytes);
        load_unit_building_names();
        ASSERT_EQ(state().unit_name_entries.size(), 3U);
        EXPECT_EQ(state().unit_name_entries[1].text, "Tan");
        EXPECT_EQ(state().unit_name_entries[2].text, c.after);
        UnitRecord& unit = state().units[1];
        unit.name_label = "nm_a_eng";
        unit.name_loaded = "Tan";
        unit.name = "Tank";
        ASSERT_TRUE(save_renames(NameKind::UNITS).empty());
        EXPECT_EQ(testenv::read_bytes(file), c.renamed);
        load_unit_building_names();
        EXPECT_EQ(state().unit_name_entries[1].text, "Tank");
        EXPECT_EQ(state().unit_name_entries[2].text, c.after);
    }
}

// A name value that is neither a quoted text nor a number (here `= "DEF"`, as "=" ends the
// mnemonic) is no text: the rename is refused with a message and stays unsaved.
TEST(NamesFiles, NameHeldInNoTextIsNotRenamed)
{
    TreeCwd tree;
    testenv::copy_sample_tree(tree.path());
    const auto file = tree.path() / "units/unit_names_eng.asm";
    const std::string bytes = "nm_a_eng:\tdc.b 'Carryall',0\r\nnm_b_eng:\r\n\tdc.b= \"DEF\",0\r\n";
    testenv::write_bytes(file, bytes);
    load_unit_building_names();
    ASSERT_EQ(state().unit_name_entries.size(), 3U);
    EXPECT_EQ(state().unit_name_entries[2].text, "");
    UnitRecord& unit = state().units[2];
    unit.name_label = "nm_b_eng";
    unit.name_loaded = "";
    unit.name = "Tank";
    EXPECT_EQ(
        boxes_of(save_renames(NameKind::UNITS)),
        std::vector<std::string>{
            "error | ошибка / file units\\unit_names_eng.asm holds a value in the text that is "
            "neither a text nor a number in line 2, the name is not saved | в файле "
            "units\\unit_names_eng.asm в тексте есть значение, которое не текст и не число в "
            "строке 2, имя не сохранено"});
    EXPECT_EQ(testenv::read_bytes(file), bytes);
    EXPECT_EQ(unit.name_loaded, "");
}

TEST(NamesFiles, FailedRewriteIsReportedAndTheNameStaysUnsaved)
{
    TreeCwd tree;
    testenv::copy_sample_tree(tree.path());
    load_unit_building_names();
    UnitRecord& unit = state().units[1];
    unit.name_loaded = "Carryall";
    unit.name = "Lifter";
    // A folder in the file's place: the rename over it fails.
    const auto file = tree.path() / "units/unit_names_eng.asm";
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    std::filesystem::create_directory(file / "keep");
    EXPECT_EQ(boxes_of(save_renames(NameKind::UNITS)),
              std::vector<std::string>{
                  "error | ошибка / file units\\unit_names_eng.asm is busy for rewrite | "
                  "файл units\\unit_names_eng.asm занят другим приложением, nothing is "
                  "saved | ничего не сохранено"});
    EXPECT_EQ(unit.name_loaded, "Carryall");
    EXPECT_EQ(state().unit_name_lines[1], "nm_carryall_eng:\tdc.b\t'Carryall',0");

    // A names file that never loaded is not written from nothing.
    state().unit_name_lines.assign(1, "");
    EXPECT_EQ(save_renames(NameKind::UNITS).size(), 1u);
    EXPECT_TRUE(std::filesystem::is_directory(file));
}

// Building names may stand between double quotes: a rename keeps them.
TEST(NamesFiles, DoubleQuotedLinesAreRenamedInTheirQuotes)
{
    TreeCwd tree;
    testenv::copy_sample_tree(tree.path());
    const auto file = tree.path() / "buildings/builds_names_eng.asm";
    testenv::write_bytes(file, "nm_slab:\tdc.b\t\"Slab\",0\r\nnm_wall:\tdc.b\t'Wall',0\r\n");
    load_unit_building_names();
    ASSERT_EQ(name_quote(NameKind::BUILDINGS, 1), '"');
    ASSERT_EQ(name_quote(NameKind::BUILDINGS, 2), '\'');
    BuildingRecord& slab = state().buildings[1];
    slab.name_loaded = "Slab";
    slab.name = "Don't walk";
    ASSERT_TRUE(save_renames(NameKind::BUILDINGS).empty());
    EXPECT_EQ(testenv::read_bytes(file),
              "nm_slab:\tdc.b\t\"Don't walk\",0\r\nnm_wall:\tdc.b\t'Wall',0\r\n");
    EXPECT_EQ(slab.name_loaded, "Don't walk");

    // A line that does not hold the loaded name is not believed renamed.
    BuildingRecord& wall = state().buildings[2];
    wall.name_loaded = "Concrete wall";
    wall.name = "Wall 2";
    const std::string before = testenv::read_bytes(file);
    EXPECT_EQ(boxes_of(save_renames(NameKind::BUILDINGS)),
              std::vector<std::string>{
                  "error | ошибка / file buildings\\builds_names_eng.asm has no name 'Concrete "
                  "wall' in line 2, the name is not saved | в файле "
                  "buildings\\builds_names_eng.asm нет имени 'Concrete wall' в строке 2, имя "
                  "не сохранено"});
    EXPECT_EQ(testenv::read_bytes(file), before);
    EXPECT_EQ(wall.name_loaded, "Concrete wall");
}

TEST(NamesFiles, UnfitCharactersFollowTheLinesQuote)
{
    TreeCwd tree;
    testenv::copy_sample_tree(tree.path());
    testenv::write_bytes(tree.path() / "buildings/builds_names_eng.asm",
                         "nm_slab:\tdc.b\t\"Slab\",0\r\n");
    load_unit_building_names();

    struct Case {
        NameKind kind;
        const char* name;
        const char* unfit;
    };
    const auto U = NameKind::UNITS;
    const auto B = NameKind::BUILDINGS;
    const Case cases[] = {
        {U, "Тяжёлый танк №1 €", ""},
        {U, "Tank's", "'"},
        {U, "Say \"hi\"", ""},
        {U, "a;b;c", ""}, // text between the quotes, not a comment
        {B, "Don't", ""},
        {B, "Say \"hi\"", "\""},
        {B, "x;\"y\";'z'", "\""},
        {U, "Танк ☢ ☢ 日", "☢日"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(unfit_name_characters(c.kind, 1, c.name), c.unfit) << c.name;

    // A unit's name between double quotes takes an apostrophe and refuses a double quote.
    testenv::write_bytes(tree.path() / "units/unit_names_eng.asm", "nm_c:\tdc.b\t\"Car\",0\r\n");
    state().units[2].name_label = "nm_c";
    load_unit_building_names();
    EXPECT_EQ(unfit_name_characters(NameKind::UNITS, 2, "Tank's \"A\""), "\"");
}

} // namespace
} // namespace buildtree
