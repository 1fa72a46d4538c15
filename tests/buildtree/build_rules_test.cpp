// The rule files: can_build.asm lists and equate resolution in every form and its changes in place,
// turret_dmg.asm and starport_stock.asm and their fixed layouts, and read -> write giving the
// sample tree's files byte for byte.
#include "buildtree/build_rules.h"

#include "buildtree/asm_source.h"

#include "buildtree/tree_file.h"
#include "buildtree/tree_text.h"
#include "platform/os/text_codec.h"
#include "support/test_env.h"
#include "tree_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace buildtree {
namespace {

AsmSource source_of(const std::vector<std::string>& lines)
{
    return AsmSource::from_bytes(test::ansi_lines(lines));
}

const CanBuildEntry& entry(const FactoryRules& rules, int list, int k)
{
    return rules.can_build[static_cast<std::size_t>(list)][static_cast<std::size_t>(k)];
}

TEST(CanBuildFile, ReadsRulesListsAndResolvesEquNamesCaseSensitively)
{
    std::vector<std::string> lines = {"player_one_factory:\tdc.b 1\t; comment",
                                      "player_barracks_ord:\tdc.b $1",
                                      "palace_no_limit:\tdc.b 1",
                                      "can_build_lf:",
                                      "\t\tdc.b\t_TANK",
                                      "; a comment",
                                      "\t\tdc.b\t_tank",
                                      "\t\tdc.b\t_NOPE",
                                      "\t\tdc.b\t$ff",
                                      "\t\tdc.b\t_QUAD",
                                      "can_build_hf:\tdc.b\t_MCV",
                                      "\t\tdc.b\t_MCV",
                                      "\t\tdc.b\t$ff"};
    lines.push_back("_A:\t equ 0");
    lines.push_back("_TANK:\t equ 1");
    lines.push_back("_MCV:\t equ 2");
    FactoryRules rules;
    read_can_build(source_of(lines), rules);
    EXPECT_TRUE(rules.loaded);
    EXPECT_EQ(rules.player_one_factory, 1);
    EXPECT_EQ(rules.player_one_barrack, 0);
    EXPECT_EQ(rules.player_barracks[2], 1);
    EXPECT_EQ(rules.palace_no_limit, 1);
    struct Row {
        int list;
        int k;
        const char* name;
        int index;
    };
    // The row on the heavy factory's label line is its first.
    for (const Row& r : {Row{CAN_BUILD_LF, 1, "_TANK", 2}, Row{CAN_BUILD_LF, 2, "_tank", 0},
                         Row{CAN_BUILD_LF, 3, "_NOPE", 0}, Row{CAN_BUILD_LF, 4, "$ff", 0},
                         Row{CAN_BUILD_LF, 5, "", 0}, Row{CAN_BUILD_HF, 1, "_MCV", 3},
                         Row{CAN_BUILD_HF, 2, "_MCV", 3}, Row{CAN_BUILD_HF, 3, "$ff", 0}}) {
        EXPECT_EQ(entry(rules, r.list, r.k).equ_name, r.name) << r.list << "/" << r.k;
        EXPECT_EQ(entry(rules, r.list, r.k).unit_index, r.index) << r.list << "/" << r.k;
    }
    EXPECT_EQ(rules.unit_equ_names[1], "_A");
    EXPECT_EQ(rules.unit_equ_names[3], "_MCV");
}

TEST(CanBuildFile, ListLabelsAndListEnds)
{
    std::vector<std::string> lines = {"can_build_hi_tech:"};
    for (int i = 0; i < 17; ++i) {
        lines.push_back("\t\tdc.b\t_TANK");
    }
    lines.insert(lines.end(),
                 {"can_build_ix:\tdc.b\t_TANK", "\t\tdc.b\t_QUAD", "can_build_wor:\t; comment only",
                  "", "\t\tdc.b\t_QUAD", "\t\tdc.b\t$ff",
                  // after a list ending in $ff, a blank line still belongs
                  // to the next list, which is read whole
                  "can_build_barracks:", "", "\t\tdc.b\t_MCV"});
    FactoryRules rules;
    read_can_build(source_of(lines), rules); // the barracks list is open at the end of the file
    EXPECT_EQ(entry(rules, CAN_BUILD_IX, 1).equ_name, "_TANK");
    EXPECT_EQ(entry(rules, CAN_BUILD_IX, 2).equ_name, "_QUAD");
    EXPECT_EQ(entry(rules, CAN_BUILD_WOR, 1).equ_name, "_QUAD");
    EXPECT_EQ(entry(rules, CAN_BUILD_WOR, 2).equ_name, "$ff");
    EXPECT_EQ(entry(rules, CAN_BUILD_BARRACKS, 1).equ_name, "_MCV");
    EXPECT_EQ(entry(rules, CAN_BUILD_BARRACKS, 2).equ_name, "");
    // 16 rows without an end mark are read whole; the 17th is not a row of the list.
    EXPECT_EQ(entry(rules, CAN_BUILD_HI_TECH, 16).equ_name, "_TANK");
}

// The same rules written in the forms the assembler takes: equates with EQU, equ or "=", with or
// without a colon, in any notation; rows in any case, several on a line or on the label's line,
// numbers for symbols, comments and blank lines between.
TEST(CanBuildFile, EveryFormReadsAsTheSameRules)
{
    const char* const forms[] = {
        "player_one_barrack:\tdc.b 1\r\n"
        "player_barracks_atr:\tdc.b 1\r\n"
        "can_build_lf:\r\n\t\tdc.b\t_TRIKE\r\n\t\tdc.b\t_RAIDER_TRIKE\r\n\t\tdc.b\t$ff\r\n"
        "can_build_barracks:\r\n\t\tdc.b\t_QUAD\r\n\t\tdc.b\t$ff\r\n"
        "_TRIKE:\t equ $D\r\n_RAIDER_TRIKE:\t equ $E\r\n_QUAD:\t equ $F\r\n",

        "player_one_barrack: DC.B 1\n"
        "player_barracks_atr\tDc.B\t%1 ; atr\n"
        "_TRIKE:\tEQU\t$D\n_QUAD = $F\n_RAIDER_TRIKE equ 14\n"
        "can_build_lf\n* light factory\n\tDC.B _TRIKE\n\n\tDC.B _RAIDER_TRIKE,$FF\n"
        "can_build_barracks:\tdc.b _QUAD,255",

        "player_one_barrack:\r\n\tdc.b\t$01\r\n"
        "player_barracks_atr: dc.b _ONE\r\n_ONE = 1\r\n"
        "can_build_lf: dc.b 13, _RAIDER_TRIKE , $ff ; row\r\n"
        "can_build_barracks:\r\n\tdc.b\t$0F\r\n\tdc.b\t$ff\r\n"
        "_RAIDER_TRIKE:\tequ\t$0e\r\n",
    };
    for (const char* form : forms) {
        SCOPED_TRACE(form);
        FactoryRules rules;
        read_can_build(AsmSource::from_bytes(form), rules);
        EXPECT_EQ(rules.player_one_barrack, 1);
        EXPECT_EQ(rules.player_barracks[1], 1);
        EXPECT_EQ(entry(rules, CAN_BUILD_LF, 1).unit_index, 14);
        EXPECT_EQ(entry(rules, CAN_BUILD_LF, 2).unit_index, 15);
        EXPECT_EQ(entry(rules, CAN_BUILD_LF, 3).equ_name, LIST_END_MARK);
        EXPECT_EQ(entry(rules, CAN_BUILD_BARRACKS, 1).unit_index, 16);
        EXPECT_EQ(entry(rules, CAN_BUILD_BARRACKS, 2).equ_name, LIST_END_MARK);
        // Unchanged rules give the file back as it was.
        EXPECT_EQ(can_build_source(rules).bytes(), form);
    }
}

// A change replaces only the operands whose meaning changed; rows that keep their unit keep their
// text, a grown list gets rows in its own layout, equates are never touched.
TEST(CanBuildFile, AChangeEditsOnlyTheRowsThatChanged)
{
    const std::string kept = "player_one_factory: DC.B $0\t; один завод\n"
                             "_TRIKE:\tEQU\t$D\n"
                             "_QUAD = $F\n"
                             "_RAIDER_TRIKE equ 14\n"
                             "can_build_lf:\n"
                             "\t\tDC.B\t_TRIKE\n"
                             "\t\tDC.B\t14\n"
                             "\t\tDC.B\t_QUAD\n"
                             "\t\tDC.B\t$FF\n"
                             "can_build_hf:\tdc.b _QUAD,$ff";
    FactoryRules rules;
    read_can_build(AsmSource::from_bytes(os::utf8_to_ansi(kept)), rules);
    rules.player_one_factory = 1;
    // The raider trike out: the quad moves up.
    rules.can_build[CAN_BUILD_LF][2] = rules.can_build[CAN_BUILD_LF][3];
    rules.can_build[CAN_BUILD_LF][3] = {LIST_END_MARK, 0};
    // A second unit for the heavy factory: its list grows by a row.
    rules.can_build[CAN_BUILD_HF][2] = {"_TRIKE", 14};
    rules.can_build[CAN_BUILD_HF][3] = {LIST_END_MARK, 0};
    EXPECT_EQ(os::ansi_to_utf8(can_build_source(rules).bytes()),
              "player_one_factory: DC.B $1\t; один завод\n"
              "_TRIKE:\tEQU\t$D\n"
              "_QUAD = $F\n"
              "_RAIDER_TRIKE equ 14\n"
              "can_build_lf:\n"
              "\t\tDC.B\t_TRIKE\n"
              "\t\tDC.B\t_QUAD\n"
              "\t\tDC.B\t$FF\n"
              "\t\tDC.B\t$FF\n"
              "can_build_hf:\tdc.b _QUAD,_TRIKE\n"
              "\t\tdc.b $ff");
}

// Two changed rows inside one dcb: the first splits its line, and the second lands on its own
// copy of what is left.
TEST(CanBuildFile, TwoChangesInsideOneRepeatBothLand)
{
    FactoryRules rules;
    read_can_build(AsmSource::from_bytes("can_build_lf:\r\n"
                                         "\tdcb.b\t4,$02\r\n"
                                         "\tdc.b\t$ff\r\n"),
                   rules);
    ASSERT_EQ(entry(rules, CAN_BUILD_LF, 4).unit_index, 3);
    rules.can_build[CAN_BUILD_LF][2] = {"$05", 6};
    rules.can_build[CAN_BUILD_LF][3] = {"$07", 8};
    EXPECT_EQ(can_build_source(rules).bytes(), "can_build_lf:\r\n"
                                               "\tdc.b\t$02,$05\r\n"
                                               "\tdc.b\t$07,$02\r\n"
                                               "\tdc.b\t$ff\r\n");
}

// The game reads a list up to its end mark, whatever labels stand in it: every unit is shown, a
// Save without a change keeps every byte, and a change rewrites only the rows whose unit changed,
// over the list's own rows, never the next list's.
TEST(CanBuildFile, AListIsReadToItsEndMarkThroughALabelInsideIt)
{
    const std::string equates = "_TRIKE:\tequ\t$0D\r\n_QUAD:\tequ\t$0F\r\n"
                                "_ROCKETQUAD:\tequ\t$10\r\n_TANK:\tequ\t$03\r\n";
    const std::string form = "can_build_lf:\r\n"
                             "\t\tdc.b\t_TRIKE\r\n"
                             "\t\tdc.b\t_QUAD\r\n"
                             "lf_second_half:\r\n"
                             "\t\tdc.b\t_ROCKETQUAD\r\n"
                             "\t\tdc.b\t$ff\r\n"
                             "\t\tdc.b\t$ff\r\n"
                             "can_build_hf:\r\n"
                             "\t\tdc.b\t_TANK\r\n"
                             "\t\tdc.b\t$ff\r\n" +
                             equates;
    FactoryRules rules;
    read_can_build(AsmSource::from_bytes(form), rules);
    EXPECT_EQ(entry(rules, CAN_BUILD_LF, 3).unit_index, 0x11);
    EXPECT_EQ(entry(rules, CAN_BUILD_LF, 4).equ_name, LIST_END_MARK);
    EXPECT_EQ(entry(rules, CAN_BUILD_HF, 1).unit_index, 4);
    EXPECT_EQ(can_build_source(rules).bytes(), form);

    // The trike out, a quad for the heavy factory: its list grows at the end of the data.
    rules.can_build[CAN_BUILD_LF][1] = entry(rules, CAN_BUILD_LF, 2);
    rules.can_build[CAN_BUILD_LF][2] = entry(rules, CAN_BUILD_LF, 3);
    rules.can_build[CAN_BUILD_LF][3] = {LIST_END_MARK, 0};
    rules.can_build[CAN_BUILD_HF][2] = {"_QUAD", 0x10};
    rules.can_build[CAN_BUILD_HF][3] = {LIST_END_MARK, 0};
    std::string refusal = "not asked";
    EXPECT_EQ(can_build_source(rules, &refusal).bytes(), "can_build_lf:\r\n"
                                                         "\t\tdc.b\t_QUAD\r\n"
                                                         "\t\tdc.b\t_ROCKETQUAD\r\n"
                                                         "lf_second_half:\r\n"
                                                         "\t\tdc.b\t$ff\r\n"
                                                         "\t\tdc.b\t$ff\r\n"
                                                         "\t\tdc.b\t$ff\r\n"
                                                         "can_build_hf:\r\n"
                                                         "\t\tdc.b\t_TANK\r\n"
                                                         "\t\tdc.b\t_QUAD\r\n"
                                                         "\t\tdc.b\t$ff\r\n" +
                                                             equates);
    EXPECT_EQ(refusal, "");
}

// A list with no spare row before the next list cannot take one more unit: the Save is refused,
// naming the list, and the file stays as it was.
TEST(CanBuildFile, AListWithoutRoomForItsRowsIsRefused)
{
    test::TreeCwd tree;
    const std::string form = "can_build_lf:\tdc.b\t_TRIKE,$ff\r\n"
                             "can_build_hf:\tdc.b\t_TANK,$ff\r\n"
                             "_TRIKE:\tequ\t$0D\r\n_TANK:\tequ\t$03\r\n";
    tree.write("buildings/can_build.asm", form);
    FactoryRules& rules = state().build_rules;
    read_can_build(*AsmSource::read(CAN_BUILD_FILE), rules);
    rules.can_build[CAN_BUILD_LF][2] = {"_TANK", 4};
    rules.can_build[CAN_BUILD_LF][3] = {LIST_END_MARK, 0};
    const Problems refused = test::buildings_save_with(RULE_CAN_BUILD);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_NE(refused[0].text.find("can_build_lf"), std::string::npos) << refused[0].text;
    EXPECT_EQ(tree.read("buildings/can_build.asm"), form);
}

// Equates that stand for no unit type of their own are kept: a second symbol of a type resolves
// to that type, symbols past the 32 types or with expressions stay unresolved.
TEST(CanBuildFile, EquatesOfNoUnitTypeOfTheirOwnAreKeptAsRead)
{
    const std::vector<std::string> lines = {
        "can_build_lf:",
        "\t\tdc.b\t_ROCKET_TANK",
        "\t\tdc.b\t_TANK",
        "\t\tdc.b\t_NEXT",
        "\t\tdc.b\t$ff",
        "_TANK equ %1001",                // no colon, binary
        "_LAUNCHER:\t equ 7",             //
        "_ROCKET_TANK:\t equ 7\t; alias", // a second symbol of type 7
        "_FAR:\t equ $20",                // past the 32 types
        "_NEXT:\t equ _TANK+1",           // an expression
        "_ZERO:\tequ\t$00",               // tabs around equ, leading zeros
    };
    FactoryRules rules;
    read_can_build(source_of(lines), rules);
    EXPECT_EQ(rules.unit_equ_names[10], "_TANK");
    EXPECT_EQ(rules.unit_equ_names[8], "_LAUNCHER");
    EXPECT_EQ(rules.unit_equ_names[1], "_ZERO");
    EXPECT_EQ(entry(rules, CAN_BUILD_LF, 2).unit_index, 10);
    EXPECT_EQ(entry(rules, CAN_BUILD_LF, 1).unit_index, 8);
    EXPECT_EQ(entry(rules, CAN_BUILD_LF, 3).unit_index, 0);
    EXPECT_EQ(can_build_source(rules).bytes(), test::ansi_lines(lines));
}

TEST(TurretFile, ReadsLabelsValuesAndTargetBits)
{
    TurretParams params;
    params.turret_attack_units[0] = 1;
    params.turret_attack_units[31] = 1;
    params.rturret_switch_range = 768;
    params.rturret_weapon1 = 20;
    params.turret_range = 70000 & 0xFFFF;
    const std::vector<std::string> out = turret_dmg_lines(params);
    EXPECT_EQ(out[31], "\tdc.l\t%1" + std::string(30, '0') + "1");
    EXPECT_EQ(out[24], "\tdc.w\t$300\t; дальность на какой переключается оружие ($300 - 768)");
    TurretParams back;
    read_turret_dmg(source_of(out), back);
    EXPECT_TRUE(back.loaded);
    EXPECT_EQ(back.turret_attack_units, params.turret_attack_units);
    EXPECT_EQ(back.rturret_switch_range, 768);
    EXPECT_EQ(back.rturret_weapon1, 20);
    EXPECT_EQ(back.turret_range, params.turret_range);

    // Labels with comments; a short bit row is the number it writes, bit u for unit type u.
    TurretParams odd;
    read_turret_dmg(
        source_of({"turrets_range:\t; x", "\tdc.w\t5", "\tdc.w\t6",
                   "r_turret_attack_units:", "\tdc.l\t%11", "turret_weapon:", "\tdc.w\t$117"}),
        odd);
    EXPECT_EQ(odd.turret_range, 5);
    EXPECT_EQ(odd.r_turret_range, 6);
    EXPECT_EQ(odd.r_turret_attack_units[0], 1);
    EXPECT_EQ(odd.r_turret_attack_units[1], 1);
    EXPECT_EQ(odd.r_turret_attack_units[2], 0);
    EXPECT_EQ(odd.r_turret_attack_units[31], 0);
    EXPECT_EQ(odd.turret_weapon, 0x17); // a byte keeps its low 8 bits
}

// A turret or starport value is the bytes the game reads at its size, whatever directives lay them
// out: a word made of two dc.b, a long made of two dc.w. A change that would have to write one
// word across two dc.b is refused, naming the table; one that falls on a whole datum of the
// value's size changes only it.
TEST(RuleFiles, ValuesAreTheBytesTheGameReadsAtTheirSize)
{
    test::TreeCwd tree;
    const std::string turrets = "r_turret_missile:\tdc.b\t0,40\r\n\t\tdc.w\t30\r\n";
    const std::string stock =
        "starport_max_stock:\tdc.w\t12\r\nstartport_add_timer:\tdc.w\t0,600\r\n";
    tree.write("buildings/turret_dmg.asm", turrets);
    tree.write("buildings/starport_stock.asm", stock);
    TurretParams& params = state().turret_params;
    read_turret_dmg(*AsmSource::read(TURRET_DMG_FILE), params);
    EXPECT_EQ(params.r_turret_missile_damage, 40);
    EXPECT_EQ(params.r_turret_missile_reload, 30);
    StarportStock timer;
    read_starport_stock(*AsmSource::read(STARPORT_STOCK_FILE), timer);
    EXPECT_EQ(timer.add_timer, 600u);

    params.r_turret_missile_reload = 35;
    ASSERT_TRUE(test::buildings_save_with(RULE_TURRET_DMG).empty());
    EXPECT_EQ(tree.read("buildings/turret_dmg.asm"),
              "r_turret_missile:\tdc.b\t0,40\r\n\t\tdc.w\t35\r\n");
    params.r_turret_missile_damage = 50;
    const Problems refused = test::buildings_save_with(RULE_TURRET_DMG);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_NE(refused[0].text.find("r_turret_missile"), std::string::npos) << refused[0].text;
    EXPECT_EQ(tree.read("buildings/turret_dmg.asm"),
              "r_turret_missile:\tdc.b\t0,40\r\n\t\tdc.w\t35\r\n");
}

// An operand the assembler computes reads as its value; a Save keeps it as written unless its
// field changed.
TEST(RuleFiles, ExpressionsReadAsTheAssemblerComputesThemAndStayAsWritten)
{
    test::TreeCwd tree;
    const std::string turrets = "r_turret_missile:\tdc.w\t40+5,RELOAD*2\t; damage, reload\r\n"
                                "RELOAD\tequ\t$F\r\n"
                                "turret_bullet:\tdc.w\t(2+3)*4,7\r\n";
    tree.write("buildings/turret_dmg.asm", turrets);
    TurretParams& params = state().turret_params;
    read_turret_dmg(*AsmSource::read(TURRET_DMG_FILE), params);
    EXPECT_EQ(params.r_turret_missile_damage, 45);
    EXPECT_EQ(params.r_turret_missile_reload, 30);
    EXPECT_EQ(params.turret_bullet_damage, 20);
    EXPECT_EQ(params.turret_bullet_reload, 7);

    params.turret_bullet_reload = 8;
    ASSERT_TRUE(test::buildings_save_with(RULE_TURRET_DMG).empty());
    EXPECT_EQ(tree.read("buildings/turret_dmg.asm"),
              "r_turret_missile:\tdc.w\t40+5,RELOAD*2\t; damage, reload\r\n"
              "RELOAD\tequ\t$F\r\n"
              "turret_bullet:\tdc.w\t(2+3)*4,8\r\n");
    params.r_turret_missile_damage = 50;
    ASSERT_TRUE(test::buildings_save_with(RULE_TURRET_DMG).empty());
    EXPECT_EQ(tree.read("buildings/turret_dmg.asm"),
              "r_turret_missile:\tdc.w\t50,RELOAD*2\t; damage, reload\r\n"
              "RELOAD\tequ\t$F\r\n"
              "turret_bullet:\tdc.w\t(2+3)*4,8\r\n");
}

TEST(StarportFile, ReadsLabelsWithCommentsAndWritesTimerAsLong)
{
    StarportStock stock;
    stock.max_stock = 10;
    stock.add_timer = 300;
    stock.min_price = {50, 60, 70, 80, 90};
    stock.max_price = {150, 160, 170, 180, 65535};
    const std::vector<std::string> out = starport_stock_lines(stock);
    EXPECT_EQ(out[3],
              "\tdc.l\t300\t; скорость пополнения кол-ва юнитов в старпорте (меньше - быстрее).");
    EXPECT_EQ(out[9], "\tdc.w\t90\t; sard");
    StarportStock back;
    read_starport_stock(source_of(out), back);
    EXPECT_EQ(back.max_stock, 10);
    EXPECT_EQ(back.add_timer, 300u);
    EXPECT_EQ(back.min_price, stock.min_price);
    EXPECT_EQ(back.max_price, stock.max_price);
}

// The assembler passes over comment-only and blank lines between the value rows of a label; the
// readers count only the rows.
TEST(RuleFiles, CommentAndBlankLinesBetweenValueRowsAreSkipped)
{
    TurretParams turret;
    read_turret_dmg(
        source_of({"r_turret_missile:", "\tdc.w\t60\t; damage", "; перезарядка:", "",
                   "\tdc.w\t120\t; reload time", "rturret_weapon1:", "\t; по умолчанию $14",
                   "\tdc.w\t$14", "turret_attack_units:", "", "\tdc.l\t%1"}),
        turret);
    EXPECT_EQ(turret.r_turret_missile_damage, 60);
    EXPECT_EQ(turret.r_turret_missile_reload, 120);
    EXPECT_EQ(turret.rturret_weapon1, 0x14);
    EXPECT_EQ(turret.turret_attack_units[0], 1);

    StarportStock stock;
    read_starport_stock(
        source_of({"starport_max_stock:", "; максимум", "\tdc.w\t12", "startport_add_timer:", "",
                   "\tdc.l\t600", "starport_min_price:", "\tdc.w\t70\t; hark", "\tdc.w\t60\t; atr",
                   "\tdc.w\t80\t; ord", "; фримены и сардаукары:", "\tdc.w\t75\t; frem", "\t\t",
                   "\tdc.w\t90\t; sard", "starport_max_price:", "\tdc.w\t130"}),
        stock);
    EXPECT_EQ(stock.max_stock, 12);
    EXPECT_EQ(stock.add_timer, 600u);
    EXPECT_EQ(stock.min_price, (std::array<std::uint16_t, RULE_HOUSE_COUNT>{70, 60, 80, 75, 90}));
    // A short list leaves the missing prices 0.
    EXPECT_EQ(stock.max_price, (std::array<std::uint16_t, RULE_HOUSE_COUNT>{130, 0, 0, 0, 0}));
}

TEST(RuleFiles, SampleTreeFilesRoundTripByteForByte)
{
    test::TreeCwd tree;
    testenv::copy_sample_tree(tree.path());
    FactoryRules& rules = state().build_rules;
    TurretParams& params = state().turret_params;
    StarportStock& stock = state().starport_stock;
    load_rule_files(rules, params, stock);
    ASSERT_TRUE(rules.loaded && params.loaded && stock.loaded);
    EXPECT_NE(entry(rules, CAN_BUILD_HF, 1).unit_index, 0);
    EXPECT_NE(stock.max_price[0], 0);
    const std::string before =
        testenv::read_bytes(tree.path() / "buildings" / "can_build.asm") +
        testenv::read_bytes(tree.path() / "buildings" / "turret_dmg.asm") +
        testenv::read_bytes(tree.path() / "buildings" / "starport_stock.asm");
    ASSERT_TRUE(test::buildings_save_with(RULE_CAN_BUILD).empty());
    ASSERT_TRUE(write_tree_lines(TURRET_DMG_FILE, turret_dmg_lines(params)));
    ASSERT_TRUE(write_tree_lines(STARPORT_STOCK_FILE, starport_stock_lines(stock)));
    EXPECT_EQ(testenv::read_bytes(tree.path() / "buildings" / "can_build.asm") +
                  testenv::read_bytes(tree.path() / "buildings" / "turret_dmg.asm") +
                  testenv::read_bytes(tree.path() / "buildings" / "starport_stock.asm"),
              before);
}

// The values joined on one line, on their label's line, in upper case, hexadecimal, without a
// colon, with LF line ends: read as the sample's layout reads, written back byte for byte, an
// edit changing only its operand.
TEST(RuleFiles, EveryFormReadsTheSameAndAnEditChangesOnlyItsOperand)
{
    test::TreeCwd tree;
    const std::string turret = "; \xCD\xE0\xF1\xF2\xF0\xEE\xE9\xEA\xE0\n"
                               "r_turret_missile:\tdc.w\t60, 120\n"
                               "r_turret_bullet\n\tDC.W\t$1E\t; damage\n\tDC.W\t80\n"
                               "turret_bullet:\tdc.w 40,90\n"
                               "turrets_range: dc.w 640\n* r-turret\n\tdc.w 1152\n"
                               "dmg_build_flag: dc.w 0\nturret_centered: dc.w 1\n"
                               "rturret_weapon1:\tdc.w\t$14\nrturret_weapon2:\tdc.w\t$17\n"
                               "rturret_switch_range:\tdc.w\t$300\nturret_weapon:\tdc.w\t$17\n"
                               "turrets_winlose_flags:\tdc.w\t0\n"
                               "turret_attack_units:\tdc.l\t%01111010000001111111111111111100\n"
                               "r_turret_attack_units:\tdc.l\t$FA07FFFF";
    const std::string stock = "starport_max_stock:\tdc.w\t12\t; max\r\n"
                              "startport_add_timer: DC.L 600\r\n"
                              "starport_min_price:\tdc.w 70,60,80,75,90\r\n"
                              "starport_max_price:\r\n\tdc.w\t130,120\r\n\tdc.w 150, 140, 160\r\n";
    tree.write("buildings/turret_dmg.asm", turret);
    tree.write("buildings/starport_stock.asm", stock);
    FactoryRules& rules = state().build_rules;
    TurretParams& params = state().turret_params;
    StarportStock& prices = state().starport_stock;
    load_rule_files(rules, params, prices);

    // The same values as the sample's layout gives.
    TurretParams sample;
    read_turret_dmg(*AsmSource::read_file(testenv::sample_tree() / "buildings" / "turret_dmg.asm"),
                    sample);
    EXPECT_EQ(turret_dmg_lines(params), turret_dmg_lines(sample));
    EXPECT_EQ(params.turret_bullet_damage, 40);
    EXPECT_EQ(params.r_turret_bullet_damage, 30);
    EXPECT_EQ(params.r_turret_range, 1152);
    EXPECT_EQ(prices.max_stock, 12);
    EXPECT_EQ(prices.add_timer, 600u);
    EXPECT_EQ(prices.min_price, (std::array<std::uint16_t, RULE_HOUSE_COUNT>{70, 60, 80, 75, 90}));
    EXPECT_EQ(prices.max_price,
              (std::array<std::uint16_t, RULE_HOUSE_COUNT>{130, 120, 150, 140, 160}));

    ASSERT_TRUE(test::buildings_save_with(RULE_TURRET_DMG | RULE_STARPORT_STOCK).empty());
    EXPECT_EQ(testenv::read_bytes(tree.path() / "buildings" / "turret_dmg.asm"), turret);
    EXPECT_EQ(testenv::read_bytes(tree.path() / "buildings" / "starport_stock.asm"), stock);

    params.turret_bullet_damage = 45;
    params.r_turret_bullet_damage = 31;
    params.r_turret_attack_units[0] = 0;
    prices.max_stock = 20;
    prices.max_price[3] = 141;
    ASSERT_TRUE(test::buildings_save_with(RULE_TURRET_DMG | RULE_STARPORT_STOCK).empty());
    std::string edited = turret;
    edited.replace(edited.find("40,90"), 5, "45,90");
    edited.replace(edited.find("$1E"), 3, "$1F");
    edited.replace(edited.find("$FA07FFFF"), 9, "$FA07FFFE");
    EXPECT_EQ(testenv::read_bytes(tree.path() / "buildings" / "turret_dmg.asm"), edited);
    std::string edited_stock = stock;
    edited_stock.replace(edited_stock.find("12"), 2, "20");
    edited_stock.replace(edited_stock.find("140"), 3, "141");
    EXPECT_EQ(testenv::read_bytes(tree.path() / "buildings" / "starport_stock.asm"), edited_stock);
}

// A value the file lacks is added on a line after its label's last one, laid out like it, or
// under a label of its own.
TEST(RuleFiles, AChangedValueTheFileLacksIsAdded)
{
    test::TreeCwd tree;
    tree.write("buildings/starport_stock.asm",
               "starport_max_stock:\tdc.w\t12\r\nstarport_min_price:\tdc.w 70,60\r\n");
    StarportStock& stock = state().starport_stock;
    read_starport_stock(*AsmSource::read(STARPORT_STOCK_FILE), stock);
    EXPECT_EQ(stock.min_price, (std::array<std::uint16_t, RULE_HOUSE_COUNT>{70, 60, 0, 0, 0}));
    stock.min_price[3] = 75;
    stock.max_price[1] = 120;
    ASSERT_TRUE(test::buildings_save_with(RULE_STARPORT_STOCK).empty());
    EXPECT_EQ(testenv::read_bytes(tree.path() / "buildings" / "starport_stock.asm"),
              "starport_max_stock:\tdc.w\t12\r\nstarport_min_price:\tdc.w 70,60\r\n"
              "\t\tdc.w 0,75\r\nstarport_max_price:\r\n\tdc.w\t0,120\r\n");
}

TEST(RuleFiles, MissingFilesStayUnloaded)
{
    test::TreeCwd tree;
    FactoryRules rules;
    TurretParams params;
    StarportStock stock;
    load_rule_files(rules, params, stock);
    EXPECT_FALSE(rules.loaded || params.loaded || stock.loaded);
}

} // namespace
} // namespace buildtree
