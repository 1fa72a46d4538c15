// The list files: values looked up as their labels' tables in any form the assembler takes,
// changed in place with every other byte kept, failures reported with the flag kept.
#include "buildtree/asm_line_list.h"

#include "buildtree/state.h"
#include "buildtree/unit_table.h"

#include "tree_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace buildtree {
namespace {

using test::ansi_lines;
using test::TreeCwd;
using test::units_save_with;

// A units_extras.asm in forms the assembler reads as the game's bytes: a byte a flag, a word a
// value, four words for the special infantry (offsets in the comments).
const std::vector<std::string> EXTRAS_LINES = {
    "; extra unit parameters",
    "",
    "units_return_to_pos:",
    "\t\tdc.b\t1\t; возврат юнитов", // 0
    "thopter_attack_units:\tdc.b 0", // 1
    "saboteur_dmg:",
    "\t\tdc.w\t300\t; damage", // 2
    "fst_ranges:",
    "\t\tdc.w\t5, 4\t; list with blanks ; second comment", // 4, 6
    "sardaukar_ranges:",                                   // a label inside the table
    "\t\tdcb.w\t2,$6",                                     // 8, 10
    "   ",
    "fst_damage:",
    "\t\tdc\t10,6\t; size-less words", // 12, 14
    "\t\tdc.b\t0,14",                  // 16: one word of two bytes
    "\t\tdc.w\t8",                     // 18
    "worm_eat_cnt:\tdc.b 4",           // 20
    "orka_attack_units:",
    "\t\tdc.b\t1", // 21
    "Текст:  ; кириллица",
};

TEST(AsmLineList, ASaveWithNoChangeWritesTheFileBackByteForByte)
{
    TreeCwd tree;
    const std::string bytes = ansi_lines(EXTRAS_LINES);
    tree.write("units/units_extras.asm", bytes);
    load_units_extras();
    ASSERT_TRUE(units_save_with(&State::units_extras_dirty).empty());
    EXPECT_EQ(testenv::read_bytes("units/units_extras.asm"), bytes);
}

// Each value is the element the game reads at its label's offset, whatever labels, repeats, line
// breaks or data sizes lay out its bytes.
TEST(AsmLineList, UnitExtrasAreTheElementsTheGameReads)
{
    TreeCwd tree;
    tree.write("units/units_extras.asm", ansi_lines(EXTRAS_LINES));
    load_units_extras();
    struct Case {
        const char* label;
        int n;
        std::optional<std::string> shown;
        std::uint32_t maximum;
    };
    const Case cases[] = {
        {"units_return_to_pos", 1, "1", 255},
        {"thopter_attack_units", 1, "0", 255},
        {"saboteur_dmg", 1, "300", 65535},
        {"fst_ranges", 2, "4", 65535},
        {"fst_ranges", 3, "6", 65535}, // past the label inside, in the repeat
        {"fst_ranges", 4, "6", 65535},
        {"fst_damage", 2, "6", 65535},  // a size-less dc lays out words
        {"fst_damage", 3, "14", 65535}, // the word two dc.b make
        {"fst_damage", 4, "8", 65535},
        {"worm_eat_cnt", 1, "4", 255},
        {"orka_attack_units", 1, "1", 255},
        {"fst_ranges", 5, std::nullopt, 0},          // past the four the game reads
        {"infantry_to_soldier", 1, std::nullopt, 0}, // no such label
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label) + " " + std::to_string(c.n));
        EXPECT_EQ(units_extras_value(c.label, c.n), c.shown);
        EXPECT_EQ(units_extras_maximum(c.label, c.n), c.maximum);
    }
}

// One value edited changes only the operand that lays out its bytes, in its notation; an element
// no one datum lays out is refused with its table named, the list as it was.
TEST(AsmLineList, AnEditedUnitExtraChangesOnlyItsBytes)
{
    struct Case {
        const char* label;
        int n;
        const char* typed;
        std::size_t line;   // the line that changes
        std::string edited; // its new text ("" when refused)
    };
    const Case cases[] = {
        {"saboteur_dmg", 1, "450", 6, "\t\tdc.w\t450\t; damage"},
        {"fst_ranges", 2, "7", 8, "\t\tdc.w\t5, 7\t; list with blanks ; second comment"},
        // A copy of the repeat: the two copies on one dc line.
        {"fst_ranges", 3, "9", 10, "\t\tdc.w\t$9,$6"},
        {"fst_ranges", 4, "$1F", 10, "\t\tdc.w\t$6,$1F"},
        {"fst_damage", 2, "7", 13, "\t\tdc\t10,7\t; size-less words"},
        {"fst_damage", 3, "15", 14, ""},
        {"fst_damage", 4, "9", 15, "\t\tdc.w\t9"},
        {"worm_eat_cnt", 1, "5", 16, "worm_eat_cnt:\tdc.b 5"},
        {"orka_attack_units", 1, "0", 18, "\t\tdc.b\t0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label) + " " + std::to_string(c.n));
        TreeCwd tree;
        tree.write("units/units_extras.asm", ansi_lines(EXTRAS_LINES));
        load_units_extras();
        const Problems problems = set_units_extras_value(c.label, c.n, c.typed);
        std::vector<std::string> expected = EXTRAS_LINES;
        if (c.edited.empty()) {
            ASSERT_EQ(problems.size(), 1u);
            EXPECT_NE(problems[0].text.find(c.label), std::string::npos) << problems[0].text;
            EXPECT_EQ(state().units_extras_dirty, 0u);
        } else {
            EXPECT_TRUE(problems.empty());
            EXPECT_EQ(state().units_extras_dirty, 1u);
            expected[c.line] = c.edited;
        }
        ASSERT_TRUE(units_save_with(&State::units_extras_dirty).empty());
        EXPECT_EQ(testenv::read_bytes("units/units_extras.asm"), ansi_lines(expected));
    }

    // A number that reads as the element already, in another notation, changes nothing.
    TreeCwd tree;
    tree.write("units/units_extras.asm", ansi_lines(EXTRAS_LINES));
    load_units_extras();
    EXPECT_TRUE(set_units_extras_value("fst_ranges", 3, "6").empty());
    EXPECT_TRUE(set_units_extras_value("saboteur_dmg", 1, "$12C").empty());
    EXPECT_EQ(state().units_extras_dirty, 0u);
    EXPECT_EQ(state().units_extras.bytes(), ansi_lines(EXTRAS_LINES));
}

// The five house values of a label in the forms the assembler takes: each gives the sample's
// values, a Save with no edit keeps the bytes, and one edit changes only its operand's text.
TEST(AsmLineList, HouseValuesAreTheLabelsTableHoweverItIsWritten)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::string edited; // the bytes after the third value became 25
    };
    // Five bytes before it: the words' label follows an `even`, or it would name the pad.
    const std::string next =
        "\t\teven\r\nhouse_frigate_time:\r\n\t\tdc.w\t900, 800,700,1200,1000\r\n";
    const std::string next_lf = "\teven\nhouse_frigate_time:\n\t\tdc.w\t900, 800,700,1200,1000";
    const Case cases[] = {
        {"one row a house",
         "house_weakness:\r\n\t\tdc.b\t40\t; \xF5\r\n\t\tdc.b\t30\r\n\t\tdc.b\t20\r\n"
         "\t\tdc.b\t60\r\n\t\tdc.b\t10\r\n" +
             next,
         "house_weakness:\r\n\t\tdc.b\t40\t; \xF5\r\n\t\tdc.b\t30\r\n\t\tdc.b\t25\r\n"
         "\t\tdc.b\t60\r\n\t\tdc.b\t10\r\n" +
             next},
        {"on the label's line", "house_weakness:\tdc.b\t40, 30, 20, 60, 10\r\n" + next,
         "house_weakness:\tdc.b\t40, 30, 25, 60, 10\r\n" + next},
        {"no colon, upper case, split and hexadecimal, LF, no last line end",
         "house_weakness\tDC.B 40,30 ; \xF5\n* note\n\n\tDC.B\t$14,60,\t10\n" + next_lf,
         "house_weakness\tDC.B 40,30 ; \xF5\n* note\n\n\tDC.B\t$19,60,\t10\n" + next_lf},
        {"binary", "house_weakness:\tdc.b\t40, 30, %010100, 60, 10\r\n" + next,
         "house_weakness:\tdc.b\t40, 30, %011001, 60, 10\r\n" + next},
        {"a second label stacked on the first",
         "house_weakness:\r\nweakness_alias:\r\n\t\tdc.b\t40,30,20,60,10\r\n" + next,
         "house_weakness:\r\nweakness_alias:\r\n\t\tdc.b\t40,30,25,60,10\r\n" + next},
        {"a label among the values",
         "house_weakness:\tdc.b\t40,30\r\nweakness_tail:\tdc.b\t20,60,10\r\n" + next,
         "house_weakness:\tdc.b\t40,30\r\nweakness_tail:\tdc.b\t25,60,10\r\n" + next},
        {"repeated values",
         "house_weakness:\tdc.b\t40,30\r\n\t\tdcb.b\t1,20\r\n\t\tdc.b\t60,10\r\n" + next,
         "house_weakness:\tdc.b\t40,30\r\n\t\tdc.b\t25\r\n\t\tdc.b\t60,10\r\n" + next},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TreeCwd tree;
        tree.write("misc/house_info.asm", c.bytes);
        ASSERT_TRUE(load_house_info().empty());
        const auto values = house_info_values("house_weakness");
        const std::array<std::string, 5> numbers = {"40", "30", "20", "60", "10"};
        for (std::size_t h = 0; h < 5; ++h) {
            ASSERT_TRUE(values[h].has_value()) << h;
            EXPECT_EQ(parse_asm_number(*values[h]), parse_asm_number(numbers[h])) << h;
        }
        EXPECT_EQ(house_info_values("house_frigate_time")[4], "1000");
        EXPECT_EQ(house_info_maximum("house_weakness", 5), 255u);
        EXPECT_EQ(house_info_maximum("house_frigate_time", 1), 65535u);

        ASSERT_TRUE(set_house_info_values("house_weakness", numbers).empty());
        ASSERT_TRUE(save_house_info().empty());
        EXPECT_EQ(testenv::read_bytes("misc/house_info.asm"), c.bytes);

        ASSERT_TRUE(
            set_house_info_values("house_weakness", {"40", "30", "25", "60", "10"}).empty());
        ASSERT_TRUE(save_house_info().empty());
        EXPECT_EQ(testenv::read_bytes("misc/house_info.asm"), c.edited);
    }
}

// House values written as copies: shown and saved, an edit splitting only the copy it changes; a
// table too short with other data after it is refused, named. (Size-less words are bytes of two
// house values each: HouseValuesAreTheBytesTheGameReads.)
TEST(AsmLineList, HouseValuesInRepeatedOrWordFormsAreShownAndSaved)
{
    const std::string next = "house_frigate_time:\r\n\t\tdc.w\t900, 800,700,1200,1000\r\n";
    struct Case {
        const char* name;
        std::string bytes;
        std::array<const char*, 5> shown;
        std::string edited; // the bytes after the third value became 25
        std::uint32_t maximum;
    };
    const Case cases[] = {
        {"dcb.b",
         "house_weakness:\tdcb.b\t5,40\r\n" + next,
         {"40", "40", "40", "40", "40"},
         "house_weakness:\tdcb.b\t2,40\r\n\t\tdc.b\t25\r\n\t\tdcb.b\t2,40\r\n" + next,
         255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TreeCwd tree;
        tree.write("misc/house_info.asm", c.bytes);
        ASSERT_TRUE(load_house_info().empty());
        const auto values = house_info_values("house_weakness");
        for (std::size_t h = 0; h < 5; ++h) {
            EXPECT_EQ(values[h], c.shown[h]) << h;
        }
        EXPECT_EQ(house_info_maximum("house_weakness", 3), c.maximum);
        std::array<std::string, 5> typed;
        std::copy(c.shown.begin(), c.shown.end(), typed.begin());
        typed[2] = "25";
        ASSERT_TRUE(set_house_info_values("house_weakness", typed).empty());
        ASSERT_TRUE(save_house_info().empty());
        EXPECT_EQ(testenv::read_bytes("misc/house_info.asm"), c.edited);
    }

    TreeCwd tree;
    const std::string short_table =
        "house_weakness:\tdc.b\t40,30\r\n\t\tinclude\t\"more.asm\"\r\n" + next;
    tree.write("misc/house_info.asm", short_table);
    ASSERT_TRUE(load_house_info().empty());
    EXPECT_EQ(house_info_values("house_weakness")[2], std::nullopt);
    const Problems problems = set_house_info_values("house_weakness", {"40", "30", "20", "", ""});
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].text.find("house_weakness"), std::string::npos) << problems[0].text;
    EXPECT_EQ(state().house_info.bytes(), short_table);
}

// A house table is the bytes from its label's offset: past comments, blank lines, line breaks and
// other labels, from the first line with its label (case kept), as far as the data run.
TEST(AsmLineList, HouseValuesAreReadPastCommentsBlankLinesAndLabels)
{
    TreeCwd tree;
    tree.write("misc/house_info.asm",
               ansi_lines({"house_decay: dc.b 5", "house_lemonfactor:", "\tdc.b 1", "\tdc.b 2", "",
                           "house_select_sound:", "\tdc.b 10", "; gap", "\tdc.b 11,12",
                           "house_lemonfactor:", "\tdc.b 9", "LOCK_TIME:\tdc.b 7", "last_label:"}));
    load_house_info();
    struct Case {
        const char* label;
        int n;
        std::optional<std::string> value;
    };
    const Case cases[] = {
        {"house_decay", 1, "5"}, // the value stands on the label line
        {"house_decay", 2, "1"}, // the game reads on past the next label
        {"house_decay", 5, "11"},       {"house_lemonfactor", 1, "1"}, // the first one counts
        {"house_lemonfactor", 3, "10"}, {"house_lemonfactor", 5, "12"},
        {"house_select_sound", 4, "9"}, {"house_select_sound", 5, "7"}, // under LOCK_TIME
        {"lock_time", 1, std::nullopt}, // the case of a label counts
    };
    for (const Case& c : cases) {
        const std::optional<AsmValue> value = house_info_value(c.label, c.n);
        EXPECT_EQ(value ? std::optional<std::string>(value->shown()) : std::nullopt, c.value)
            << c.label << " " << c.n;
    }
}

// A count list grows after its last value and shrinks from its end, its other bytes kept; the game
// reads it up to the next list's label.
TEST(AsmLineList, AListOfValuesGrowsAndShrinksInPlace)
{
    TreeCwd tree;
    const std::string end = "house_select_sound:\r\n";
    struct Case {
        std::string before;
        std::vector<std::string> texts;
        std::string after;
    };
    const Case cases[] = {
        {"worms_quanity:\tdc.b\t2\t; c\r\n" + end,
         {"2", "3", "4"},
         "worms_quanity:\tdc.b\t2,3,4\t; c\r\n" + end},
        {"worms_quanity:\r\n\tdc.b 1, 2\r\n\tdc.b 3 ; c\r\n" + end,
         {"1", "2", "3", "9"},
         "worms_quanity:\r\n\tdc.b 1, 2\r\n\tdc.b 3,9 ; c\r\n" + end},
        {"worms_quanity:\r\n\tdc.b 1, 2\r\n\tdc.b 3 ; c\r\n\teven\r\n" + end,
         {"1"},
         "worms_quanity:\r\n\tdc.b 1\r\n\teven\r\n" + end},
        {"worms_quanity: dc.b 4,5 ; c\n" + end, {}, "worms_quanity: ; c\n" + end},
        // A repeat: each copy edited where the game reads it, copies past the values dropped.
        {"worms_quanity:\tdcb.b\t3,1\r\n" + end,
         {"2", "1", "2"},
         "worms_quanity:\tdc.b\t2\r\n\t\tdc.b\t1,2\r\n" + end},
        {"worms_quanity:\tdcb.b\t$3,1\r\n" + end,
         {"1", "1"},
         "worms_quanity:\tdcb.b\t$2,1\r\n" + end},
    };
    for (const Case& c : cases) {
        state().house_info = AsmSource::from_bytes(c.before);
        EXPECT_TRUE(set_house_info_list("worms_quanity", c.texts).empty()) << c.before;
        EXPECT_EQ(state().house_info.bytes(), c.after) << c.before;
    }
}

// Counts that cannot be put where the game reads them are refused with the list named, the file
// left as it was: a third count after a repeat (values added to a dcb line would not assemble),
// a list without values to lay new ones out like, a list other data follow before its end label,
// a missing list.
TEST(AsmLineList, ACountListThatCannotTakeTheCountsRefusesThem)
{
    TreeCwd tree;
    struct Case {
        std::string bytes;
        const char* label;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"fremen_quanity:\tdcb.b\t2,4\r\nworms_quanity:\tdc.b\t2\r\nhouse_select_sound:\r\n",
         "fremen_quanity",
         {"4", "4", "3"}},
        {"worms_quanity:\r\nhouse_select_sound:\r\n", "worms_quanity", {"4"}},
        {"worms_quanity:\tdc.b\t2\r\n\tinclude\t\"more.asm\"\r\n\tdc.b\t7\r\n"
         "house_select_sound:\r\n",
         "worms_quanity",
         {"2", "3"}},
        {"worms_quanity:\tdc.b\t4\r\nhouse_select_sound:\r\n", "fremen_quanity", {"1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        state().house_info = AsmSource::from_bytes(c.bytes);
        state().house_info_dirty = 0;
        const Problems problems = set_house_info_list(c.label, c.texts);
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].text.find(c.label), std::string::npos) << problems[0].text;
        EXPECT_EQ(state().house_info.bytes(), c.bytes);
        EXPECT_EQ(state().house_info_dirty, 0u);
    }
    // Two counts in place of the repeat's two copies fit.
    state().house_info = AsmSource::from_bytes(cases[0].bytes);
    EXPECT_TRUE(set_house_info_list("fremen_quanity", {"4", "3"}).empty());
    EXPECT_EQ(state().house_info.bytes(),
              "fremen_quanity:\tdc.b\t4,3\r\nworms_quanity:\tdc.b\t2\r\nhouse_select_sound:\r\n");
}

// A house value written as a quoted character shows as its number in the digits-only fields, and
// saving that number back keeps the character.
TEST(AsmLineList, ACharacterAsAHouseValueShowsItsNumber)
{
    TreeCwd tree;
    const std::string bytes = "house_decay:\tdc.b\t\"<\",3,'A',1,2\r\n"
                              "fremen_quanity:\tdc.b\t'!',5\r\nworms_quanity:\tdc.b\t2\r\n"
                              "house_select_sound:\tdc.b\t1,2,3,4,5\r\n";
    state().house_info = AsmSource::from_bytes(bytes);
    const auto values = house_info_values("house_decay");
    EXPECT_EQ(values[0], "60");
    EXPECT_EQ(values[2], "65");
    EXPECT_EQ(values[3], "1");
    EXPECT_EQ(house_value_text(house_info_table("fremen_quanity").at(0)), "33");
    ASSERT_TRUE(set_house_info_values("house_decay", {"60", "3", "65", "1", "2"}).empty());
    EXPECT_EQ(state().house_info.bytes(), bytes);
}

// The game reads a byte per house from house_weakness: a short table is followed by the next
// one's bytes, and a size-less dc lays out words.
TEST(AsmLineList, HouseValuesAreTheBytesTheGameReads)
{
    TreeCwd tree;
    const std::string frigate = "house_frigate_time:\r\n\t\tdc.w\t900,800,700,1200,1000\r\n";
    const std::string four = "house_weakness:\r\n\t\tdc.b\t40\r\n\t\tdc.b\t30\r\n"
                             "\t\tdc.b\t20\r\n\t\tdc.b\t60\r\n" +
                             frigate;
    state().house_info = AsmSource::from_bytes(four);
    const auto values = house_info_values("house_weakness");
    EXPECT_EQ(values[3], "60");
    EXPECT_EQ(values[4], "3"); // 900's high byte
    // The fifth weakness is half of Harkonnen's frigate time: no edit writes into it.
    EXPECT_FALSE(set_house_info_values("house_weakness", {"40", "30", "20", "60", "15"}).empty());
    EXPECT_EQ(state().house_info.bytes(), four);

    state().house_info = AsmSource::from_bytes("house_weakness:\tdc 40,30,20,60,10\r\n" + frigate);
    const auto words = house_info_values("house_weakness");
    const std::array<std::optional<std::string>, 5> bytes = {"0", "40", "0", "30", "0"};
    EXPECT_EQ(words, bytes);
}

TEST(AsmLineList, MissingFilesGiveEmptyLists)
{
    TreeCwd tree;
    state().units_extras = AsmSource::from_bytes("saboteur_dmg: dc.w 1\r\n");
    state().house_info = AsmSource::from_bytes("house_decay: dc.b 1\r\n");
    load_units_extras(); // silently
    EXPECT_EQ(test::boxes_of(load_house_info()),
              std::vector<std::string>{"Error! / Cant find house_info.asm file"});
    EXPECT_EQ(state().units_extras.size(), 0u);
    EXPECT_EQ(state().house_info.size(), 0u);
    EXPECT_EQ(units_extras_value("saboteur_dmg", 1), std::nullopt);
    EXPECT_EQ(house_info_values("house_decay")[0], std::nullopt);
}

TEST(AsmLineList, AFailedWriteKeepsTheFileAndTheDirtyFlag)
{
    TreeCwd tree;
    tree.write("units/units_extras.asm", ansi_lines(EXTRAS_LINES));
    tree.write("misc/house_info.asm", ansi_lines({"house_decay:", "\tdc.b 5"}));
    load_units_extras();
    load_house_info();
    // A folder standing where the files should go: neither can be replaced.
    std::filesystem::remove("units/units_extras.asm");
    std::filesystem::create_directories("units/units_extras.asm/inside");
    std::filesystem::remove("misc/house_info.asm");
    std::filesystem::create_directories("misc/house_info.asm");
    const std::uint64_t before = testenv::hash_tree(tree.path());

    ASSERT_TRUE(set_units_extras_value("saboteur_dmg", 1, "1").empty());
    EXPECT_EQ(test::boxes_of(units_save_with(&State::units_extras_dirty)),
              std::vector<std::string>{
                  "error | ошибка / file units\\units_extras.asm is busy for rewrite "
                  "| файл units\\units_extras.asm занят другим приложением, nothing "
                  "is saved | ничего не сохранено"});
    EXPECT_NE(state().units_extras_dirty, 0u);
    EXPECT_EQ(units_extras_value("saboteur_dmg", 1), "1");
    state().house_info_dirty = 0; // even a flag cleared before the copy comes back set
    EXPECT_EQ(test::boxes_of(save_house_info()),
              std::vector<std::string>{"error | ошибка / file house_info.asm is busy for rewrite | "
                                       "файл house_info.asm занят другим приложением"});
    EXPECT_NE(state().house_info_dirty, 0u);
    EXPECT_EQ(testenv::hash_tree(tree.path()), before);
}

} // namespace
} // namespace buildtree
