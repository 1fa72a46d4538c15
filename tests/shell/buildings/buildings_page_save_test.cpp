// The Buildings Save from the page, headless on the sample tree: every edit reaches exactly the
// bytes and lines it owns, every other file stays byte for byte, and a refused Save changes
// neither the tree nor the tables.
#include "shell/buildings/buildings_fixture.h"

#include "buildtree/unit_table.h"
#include "platform/ui/model.h"
#include "support/ui_fixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <sys/stat.h>

namespace shelltest {
namespace {

using namespace shell;

constexpr int HEAVY_FACTORY_ROW = 4;
constexpr int STARPORT_ROW = 11;
constexpr int OUTPOST_ROW = 18;
constexpr int TANK_ITEM = 9; // unit record 10

// The bytes of a list of can_build.asm: its label and its 16 rows.
std::string list_block(const std::string& label, const std::vector<std::string>& units)
{
    std::string block = label + ":\r\n";
    for (std::size_t row = 0; row < 16; ++row) {
        block += "\t\tdc.b\t" + (row < units.size() ? units[row] : std::string("$ff")) + "\r\n";
    }
    return block;
}

// The text with the value of the line `line_after` lines after `label`'s line ("<tab>directive
// <tab>value<tab>; comment") changed in place.
std::string with_value_line(std::string text, const std::string& label, int line_after,
                            const std::string& directive, const std::string& value)
{
    std::size_t start = text.find(label + ":\r\n");
    EXPECT_NE(start, std::string::npos) << label;
    for (int i = 0; i < line_after; ++i) {
        start = text.find("\r\n", start) + 2;
    }
    const std::size_t at = text.find("\t" + directive + "\t", start) + directive.size() + 2;
    text.replace(at, text.find('\t', at) - at, value);
    return text;
}

// The text of `label`'s line and the `rows` lines after it, line ends included.
std::string label_block(const std::string& text, const std::string& label, int rows)
{
    const std::size_t start = text.find("\r\n" + label + ":") + 2;
    EXPECT_NE(start, std::string::npos + 2) << label;
    std::size_t end = start;
    for (int i = 0; i <= rows; ++i) {
        end = text.find("\r\n", end) + 2;
    }
    return text.substr(start, end - start);
}

// Rule files and house values in other forms the assembler takes (values joined on one line or
// on their label's line, split, upper case, hexadecimal, no colon): each building shows the
// file's values, a Save with no edit writes every file as it was, and an edit changes only its
// operand.
TEST_F(BuildingsPage, EveryFormShowsTheFilesValuesAndAnEditChangesOnlyItsOperand)
{
    const std::string info = sample("misc/house_info.asm");
    const std::string stock = sample("buildings/starport_stock.asm");
    const std::string turrets = sample("buildings/turret_dmg.asm");
    struct Case {
        const char* name;
        const char* file;
        std::string from; // the sample's text ...
        std::string to;   // ... in another form
        int row;          // the building showing the values
        int control;
        std::vector<std::string> shown; // in control, control + 1 ...
        const char* typed;              // into the last of them
        std::string edited;             // `to` after the edit
    };
    const Case cases[] = {
        {"decay speeds on the label's line",
         "misc/house_info.asm",
         label_block(info, "house_decay", 5),
         "house_decay:\tdc.b\t2,3,3,1,2\r\n",
         0,
         FIELD_DECAY,
         {"2", "3", "3", "1", "2"},
         "4",
         "house_decay:\tdc.b\t2,3,3,1,4\r\n"},
        {"palace lock times joined, no colon",
         "misc/house_info.asm",
         label_block(info, "lock_time", 5),
         "lock_time\r\n\tDC.W 60,60, 60\r\n\tDC.W\t60,$3C\r\n",
         2,
         FIELD_PALACE_LOCK,
         {"60", "60", "60", "60", "60"},
         "90",
         "lock_time\r\n\tDC.W 60,60, 60\r\n\tDC.W\t60,$5A\r\n"},
        {"fremen counts under their label",
         "misc/house_info.asm",
         "fremen_quanity:\tdc.b\t4\t;",
         "fremen_quanity:\t;\r\n\tdc.b\t4, 7\t;",
         2,
         FIELD_FREMEN_COUNT,
         {"4", "7"},
         "3",
         "fremen_quanity:\t;\r\n\tdc.b\t4, 3\t;"},
        {"max stock on its label's line",
         "buildings/starport_stock.asm",
         "starport_max_stock:\r\n\tdc.w\t12",
         "starport_max_stock:\tdc.w\t12",
         11,
         FIELD_MAX_STOCK,
         {"12"},
         "20",
         "starport_max_stock:\tdc.w\t20"},
        {"min prices joined",
         "buildings/starport_stock.asm",
         label_block(stock, "starport_min_price", 5),
         "starport_min_price: DC.W 70, 60, 80, 75, 90 ; hark..sard\r\n",
         11,
         FIELD_MIN_PRICE,
         {"70"},
         "65",
         "starport_min_price: DC.W 65, 60, 80, 75, 90 ; hark..sard\r\n"},
        {"turret damage and reload joined",
         "buildings/turret_dmg.asm",
         label_block(turrets, "turret_bullet", 2),
         "turret_bullet:\tdc.w\t40,90\r\n",
         15,
         FIELD_TURRET_DAMAGE,
         {"40"},
         "45",
         "turret_bullet:\tdc.w\t45,90\r\n"},
    };
    open();
    buildtree::State& s = buildtree::state();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bytes = replaced(sample(c.file), c.from, c.to);
        testenv::write_bytes(tree() / c.file, bytes);
        buildtree::load_house_info();
        buildtree::load_rule_files(s.build_rules, s.turret_params, s.starport_stock);
        select(c.row == 0 ? 1 : 0); // the page shows the values read now
        select(c.row);
        for (std::size_t i = 0; i < c.shown.size(); ++i) {
            EXPECT_EQ(ui::model().text(c.control + static_cast<int>(i)), c.shown[i]) << i;
        }
        save();
        EXPECT_TRUE(ui::headless().shown().empty());
        EXPECT_EQ(changed_files(), std::set<std::string>{c.file});
        EXPECT_EQ(file(c.file), bytes);
        type(c.control + static_cast<int>(c.shown.size()) - 1, c.typed);
        save();
        EXPECT_TRUE(ui::headless().shown().empty());
        EXPECT_EQ(file(c.file), replaced(bytes, c.to, c.edited));
        ui::headless().clear_shown();
        testenv::write_bytes(tree() / c.file, sample(c.file));
    }
}

TEST_F(BuildingsPage, SaveWithoutChangeWritesTheSameBytes)
{
    open();
    // Every building, the barracks too, whose list is not in unit order.
    for (int row = 0; row < 19; ++row) {
        select(row);
        save();
    }
    EXPECT_TRUE(ui::headless().shown().empty());
    // Records 1..5 always rewrite the house values they show, with the same values.
    EXPECT_EQ(changed_files(), std::set<std::string>{});
}

TEST_F(BuildingsPage, StarportPricesReachOnlyTheirLines)
{
    open();
    select(STARPORT_ROW);
    type(FIELD_MIN_PRICE, "65");
    type(FIELD_MAX_PRICE + 4, "170");
    type(FIELD_MAX_STOCK, "20");
    type(FIELD_BUILDING_COST, "550");
    save();
    std::string stock = sample("buildings/starport_stock.asm");
    stock = replaced(stock, "\tdc.w\t70\t; hark", "\tdc.w\t65\t; hark");
    stock = replaced(stock, "\tdc.w\t160\t; sard", "\tdc.w\t170\t; sard");
    stock = replaced(stock, "\tdc.w\t12\t;", "\tdc.w\t20\t;");
    EXPECT_EQ(file("buildings/starport_stock.asm"), stock);
    std::string record = sample("buildings/starport.bin");
    record[22] = '\x02';
    record[23] = '\x26';
    EXPECT_EQ(file("buildings/starport.bin"), record);
    EXPECT_EQ(changed_files(),
              (std::set<std::string>{"buildings/starport.bin", "buildings/starport_stock.asm"}));
    const buildtree::StarportStock& s = buildtree::state().starport_stock;
    EXPECT_EQ(s.min_price[0], 65);
    EXPECT_EQ(s.max_stock, 20);
}

TEST_F(BuildingsPage, AReadOnlyRuleFileIsRefusedAndTheEditWaitsForTheNextSave)
{
    const std::filesystem::path stock_file = tree() / "buildings" / "starport_stock.asm";
    ASSERT_EQ(::chmod(stock_file.c_str(), 0444), 0);
    open();
    select(STARPORT_ROW);
    type(FIELD_MIN_PRICE, "65");
    ui::headless().answer_message(ui::MessageAnswer::OK);
    save();
    ASSERT_EQ(ui::headless().shown().size(), 1u);
    EXPECT_EQ(ui::headless().shown()[0].text,
              "file buildings\\starport_stock.asm is not written: it is read-only | файл "
              "buildings\\starport_stock.asm не записан: он только для чтения, nothing is saved | "
              "ничего не "
              "сохранено");
    EXPECT_EQ(file("buildings/starport_stock.asm"), sample("buildings/starport_stock.asm"));
    EXPECT_EQ(changed_files(), std::set<std::string>{});
    EXPECT_EQ(buildtree::state().starport_stock.min_price[0], 65);

    ASSERT_EQ(::chmod(stock_file.c_str(), 0644), 0);
    ui::headless().clear_shown();
    save();
    EXPECT_TRUE(ui::headless().shown().empty());
    EXPECT_EQ(file("buildings/starport_stock.asm"),
              replaced(sample("buildings/starport_stock.asm"), "\tdc.w\t70\t; hark",
                       "\tdc.w\t65\t; hark"));
}

// A buildings folder reached through a folder link leading out of the tree is never written
// through: the box says why, and the edit waits until the link leads into the tree.
TEST_F(BuildingsPage, AFolderLinkLeadingOutOfTheTreeIsRefusedAndTheEditWaitsForTheNextSave)
{
    const std::filesystem::path shared = link_folder_out_of_tree("buildings");
    const testenv::TreeSnapshot before = testenv::tree_snapshot(shared);
    open();
    select(STARPORT_ROW);
    type(FIELD_MIN_PRICE, "65");
    type(FIELD_BUILDING_COST, "550");
    ui::headless().answer_message(ui::MessageAnswer::OK);
    save();
    EXPECT_TRUE(testenv::tree_snapshot(shared) == before) << "a file outside the tree changed";
    ASSERT_EQ(ui::headless().shown().size(), 1u);
    EXPECT_EQ(ui::headless().shown()[0].text,
              "file buildings\\starport.bin is not written: its real place lies outside the "
              "build tree (a link leads out) | файл buildings\\starport.bin не записан: его "
              "настоящее место вне дерева сборки (ссылка ведёт наружу), nothing is saved | "
              "ничего не сохранено");
    ui::headless().clear_shown();

    link_folder_into_tree("buildings", "shared_buildings");
    save();
    EXPECT_TRUE(ui::headless().shown().empty());
    std::string record = sample("buildings/starport.bin");
    record[22] = '\x02';
    record[23] = '\x26';
    EXPECT_EQ(file("shared_buildings/starport.bin"), record);
    EXPECT_EQ(file("shared_buildings/starport_stock.asm"),
              replaced(sample("buildings/starport_stock.asm"), "\tdc.w\t70\t; hark",
                       "\tdc.w\t65\t; hark"));
}

// The list keeps its rows in their order: the unit unticked goes, the others move up, the unit
// ticked comes after them.
TEST_F(BuildingsPage, HeavyFactoryListKeepsItsOrderAndChangesOnlyWhatWasTicked)
{
    open();
    select(HEAVY_FACTORY_ROW);
    tick(LIST_CAN_PRODUCE, 30, false); // hover tank out
    tick(LIST_CAN_PRODUCE, 28, true);  // rocket quad in
    type(FIELD_DEFECT, "12");
    click(CHECK_ONE_FACTORY);
    save();
    std::string rules = sample("buildings/can_build.asm");
    rules = replaced(rules,
                     list_block("can_build_hf", {"_HARVESTER", "_MCV", "_TANK", "_LAUNCHER",
                                                 "_HEAVY_TANK", "_HOVERTANK"}),
                     list_block("can_build_hf", {"_HARVESTER", "_MCV", "_TANK", "_LAUNCHER",
                                                 "_HEAVY_TANK", "_ROCKETQUAD"}));
    rules = replaced(rules, "player_one_factory:\tdc.b 0", "player_one_factory:\tdc.b 1");
    EXPECT_EQ(file("buildings/can_build.asm"), rules);
    EXPECT_EQ(file("misc/house_info.asm"),
              with_value_line(sample("misc/house_info.asm"), "house_lemonfactor", 1, "dc.b", "12"));
    EXPECT_EQ(changed_files(),
              (std::set<std::string>{"buildings/can_build.asm", "misc/house_info.asm"}));
    const auto& list = buildtree::state().build_rules.can_build[buildtree::CAN_BUILD_HF];
    EXPECT_EQ(list[6].equ_name, "_ROCKETQUAD");
    EXPECT_EQ(list[6].unit_index, 29);
    EXPECT_EQ(list[7].equ_name, "$ff");
}

std::string factory_refusal(const std::string& lost)
{
    return "can_build.asm keeps at most 15 units a factory, each with its equ line; not saved, it "
           "would lose: " +
           lost +
           " | can_build.asm хранит не больше 15 юнитов на завод, у каждого своя строка equ; не "
           "сохранено, потерялись бы: " +
           lost;
}

// The hi-tech factory lists carryall, ornithopter and orka; units 1..17 ticked make 18, the last
// three of them past the fifteenth row.
TEST_F(BuildingsPage, AFactoryKeepsFifteenUnitsAndRefusesToLoseMore)
{
    open();
    select(5); // hi-tech
    for (int u = 0; u < 17; ++u) {
        tick(LIST_CAN_PRODUCE, u, true);
    }
    const std::uint64_t before = testenv::hash_tree(tree());
    ui::headless().answer_message(ui::MessageAnswer::OK);
    save();
    ASSERT_EQ(ui::headless().shown().size(), 1u);
    EXPECT_EQ(ui::headless().shown()[0].text, factory_refusal("Raider Trike, Quad, Harvester"));
    EXPECT_EQ(testenv::hash_tree(tree()), before);

    for (const int u : {15, 16, 31}) {
        tick(LIST_CAN_PRODUCE, u, false);
    }
    save();
    EXPECT_EQ(ui::headless().shown().size(), 1u);
    const auto& names = buildtree::state().build_rules.unit_equ_names;
    std::vector<std::string> units;
    for (int u = 1; u <= 15; ++u) {
        units.push_back(names[static_cast<std::size_t>(u)]);
    }
    EXPECT_NE(file("buildings/can_build.asm").find(list_block("can_build_hi_tech", units)),
              std::string::npos);
}

// The file's last equ line (_ORKA) is gone and the hi-tech list holds a symbol no equ line names.
TEST_F(BuildingsPage, RowsWithoutAnEquLineAreKeptOrRefusedNeverDropped)
{
    std::string rules = sample("buildings/can_build.asm");
    rules = replaced(rules, "_ORKA:\t equ $1F\r\n", "");
    rules = replaced(
        rules, list_block("can_build_hi_tech", {"_CARRYALL", "_THOPTER", "_ORKA"}),
        list_block("can_build_hi_tech", {"_CARRYALL", "_THOPTER", "_ORKA", "_SECRET_WEAPON"}));
    testenv::write_bytes(tree() / "buildings" / "can_build.asm", rules);
    open();
    select(5);
    EXPECT_FALSE(ui::model().item_checked(LIST_CAN_PRODUCE, 31)); // no symbol for the orka
    save();
    EXPECT_TRUE(ui::headless().shown().empty());
    EXPECT_EQ(file("buildings/can_build.asm"), rules);

    tick(LIST_CAN_PRODUCE, 31, true);
    tick(LIST_CAN_PRODUCE, 2, true);
    ui::headless().answer_message(ui::MessageAnswer::OK);
    save();
    ASSERT_EQ(ui::headless().shown().size(), 1u);
    EXPECT_EQ(ui::headless().shown()[0].text, factory_refusal("Orka (no equ line)"));
    EXPECT_EQ(file("buildings/can_build.asm"), rules);

    tick(LIST_CAN_PRODUCE, 31, false);
    save();
    EXPECT_EQ(file("buildings/can_build.asm"),
              replaced(rules,
                       list_block("can_build_hi_tech",
                                  {"_CARRYALL", "_THOPTER", "_ORKA", "_SECRET_WEAPON"}),
                       list_block("can_build_hi_tech", {"_CARRYALL", "_THOPTER", "_ORKA",
                                                        "_SECRET_WEAPON", "_INFANTRY"})));
}

// The equ lines give each symbol its unit type by their values, whatever their order: a Save
// keeps them as they are, and the check boxes stand for the units the game builds.
TEST_F(BuildingsPage, EquLinesNumberTheirSymbolsByValueNotByPlace)
{
    std::string rules = sample("buildings/can_build.asm");
    rules = replaced(rules, "_TANK:\t equ 9\r\n", "_TRIKE:\t equ $D\r\n");
    rules = replaced(rules, "_TRIKE:\t equ $D\r\n_RAIDER", "_TANK:\t equ 9\r\n_RAIDER");
    ASSERT_LT(rules.find("_TRIKE:\t equ $D"), rules.find("_TANK:\t equ 9"));
    testenv::write_bytes(tree() / "buildings" / "can_build.asm", rules);
    open();
    select(3); // the light factory: trike, raider trike, quad, rocket quad
    EXPECT_TRUE(ui::model().item_checked(LIST_CAN_PRODUCE, 13));
    EXPECT_FALSE(ui::model().item_checked(LIST_CAN_PRODUCE, 9));
    save();
    EXPECT_TRUE(ui::headless().shown().empty());
    EXPECT_EQ(file("buildings/can_build.asm"), rules);
}

// Equates and rows in the forms the assembler takes: every symbol resolves, the rule reads as 1, a
// Save with no edit keeps the file, and an edit changes only the rows that changed.
TEST_F(BuildingsPage, HandKeptRuleFormsAreReadAndKeptByEverySave)
{
    std::string rules = sample("buildings/can_build.asm");
    rules = replaced(rules, "_TRIKE:\t equ $D\r\n", "_TRIKE:\tEQU\t$D\r\n");
    rules = replaced(rules, "_QUAD:\t equ $F\r\n", "_QUAD = $F\r\n");
    rules = replaced(rules, "\t\tdc.b\t_RAIDER_TRIKE\r\n", "\t\tDC.B _RAIDER_TRIKE\r\n");
    rules = replaced(rules, "player_one_barrack:\tdc.b 1", "player_one_barrack: DC.B 1");
    testenv::write_bytes(tree() / "buildings" / "can_build.asm", rules);
    open();
    select(3); // the light factory
    for (const int u : {13, 14, 15, 28}) {
        EXPECT_TRUE(ui::model().item_checked(LIST_CAN_PRODUCE, u)) << u;
    }
    save();
    select(10); // the barracks
    EXPECT_EQ(ui::model().state(CHECK_ONE_BARRACK), 1);
    save();
    EXPECT_TRUE(ui::headless().shown().empty());
    EXPECT_EQ(file("buildings/can_build.asm"), rules);

    select(3);
    tick(LIST_CAN_PRODUCE, 15, false); // quad out
    save();
    EXPECT_EQ(file("buildings/can_build.asm"),
              replaced(rules, "\t\tdc.b\t_QUAD\r\n\t\tdc.b\t_ROCKETQUAD\r\n\t\tdc.b\t$ff\r\n",
                       "\t\tdc.b\t_ROCKETQUAD\r\n\t\tdc.b\t$ff\r\n\t\tdc.b\t$ff\r\n"));
}

// A comment and a blank line among a label's five house rows: the palace shows the five values,
// and a Save with no change writes the file as it was.
TEST_F(BuildingsPage, HouseValuesAreTheNextFiveValueRowsPastCommentsAndBlankLines)
{
    std::string info = sample("misc/house_info.asm");
    const std::size_t label = info.find("special_recharge:\r\n");
    ASSERT_NE(label, std::string::npos);
    const std::size_t third = info.find("\r\n", info.find("\r\n", label + 19) + 2) + 2;
    info.insert(third, "\r\n; \xEE\xF0\xE4\xEE\xF1\r\n");
    testenv::write_bytes(tree() / "misc" / "house_info.asm", info);
    open();
    select(2); // the palace
    const char* const shown[5] = {"2400", "2000", "2200", "1800", "2600"};
    for (int h = 0; h < 5; ++h) {
        EXPECT_EQ(ui::model().text(FIELD_PALACE_RECHARGE + h), shown[h]) << h;
    }
    save();
    EXPECT_EQ(file("misc/house_info.asm"), info);
}

TEST_F(BuildingsPage, RecordFieldsReachTheirBytes)
{
    open();
    select(9); // windtrap
    type(FIELD_ENERGY, "-120");
    type(FIELD_BUILDING_COST, "70000");
    type(FIELD_BUILDING_HIT_POINTS, "300");
    pick(COMBO_BUILDING_SIZE, 3);
    pick(COMBO_BUILDING_ACCESS_LEVEL, 4);
    tick(LIST_BUILDING_PREREQUISITES, 18, true);
    click(CHECK_BUILDING_HARKONNEN + 5);
    click(CHECK_FLY_DECK);
    type(FIELD_BUILDING_MENU, "300");
    type(FIELD_ANIM_REF, "17");
    save();
    std::string record = sample("buildings/windtrap.bin");
    record[13] = static_cast<char>(record[13] | 0x10);
    record[16] = '\x01';
    record[17] = '\x2C';
    record[22] = '\xFF';
    record[23] = '\xFF';
    record[26] = '\x00';
    record[27] = '\x04';
    record[29] = static_cast<char>(record[29] | 0x04);
    record[32] = '\xFF';
    record[50] = static_cast<char>(record[50] & ~0x20);
    record[58] = '\xFF';
    record[59] = '\x88';
    record[60] = '\x00';
    record[61] = '\x06';
    record[62] = '\x00';
    record[63] = '\x11';
    EXPECT_EQ(file("buildings/windtrap.bin"), record);
    EXPECT_EQ(changed_files(), std::set<std::string>{"buildings/windtrap.bin"});
    EXPECT_EQ(buildtree::state().buildings[10].energy, -120);
    EXPECT_EQ(buildtree::state().buildings[10].cost, 65535);

    select(8); // the construction yard is always written with level 99
    pick(COMBO_BUILDING_ACCESS_LEVEL, 5);
    save();
    EXPECT_EQ(file("buildings/const_yard.bin"), sample("buildings/const_yard.bin"));
    EXPECT_EQ(buildtree::state().buildings[9].access_level, 5);
}

// The windtrap's energy word (bytes 58-59) for typed texts: a number past the signed word is held
// to it and shown as held; a text that is no number is refused with a box naming the field, and
// nothing is written. Numbers the word holds are written as ever, "$" and "%" forms included.
TEST_F(BuildingsPage, EnergyIsHeldToItsSignedWordOrRefusedWhenNoNumber)
{
    struct Case {
        const char* typed;
        const char* shown; // nullptr: refused
        char high, low;
    };
    const Case cases[] = {
        // The field takes five characters: "99999999999" arrives as "99999".
        {"99999999999", "32767", '\x7F', '\xFF'},
        {"40000", "32767", '\x7F', '\xFF'},
        {"-9999", "-9999", '\xD8', '\xF1'},
        {"-120", "-120", '\xFF', '\x88'},
        {"$10", "$10", '\x00', '\x10'},
        {"%11", "%11", '\x00', '\x03'},
        {"abc", nullptr, 0, 0},
        {"-", nullptr, 0, 0},
        {"0x10", nullptr, 0, 0},
        {"1e9", nullptr, 0, 0},
        {"", nullptr, 0, 0},
    };
    open();
    for (const Case& c : cases) {
        write("buildings/windtrap.bin", sample("buildings/windtrap.bin"));
        select(9); // windtrap
        type(FIELD_ENERGY, c.typed);
        if (c.shown == nullptr) {
            ui::headless().answer_message(ui::MessageAnswer::OK);
        }
        save();
        std::string record = sample("buildings/windtrap.bin");
        if (c.shown == nullptr) {
            ASSERT_EQ(ui::headless().shown().size(), 1u) << c.typed;
            EXPECT_EQ(ui::headless().shown()[0].text,
                      std::string("\"Energy Consumption\": \"") + c.typed +
                          "\" is not a number, nothing is saved | \"Energy Consumption\": \"" +
                          c.typed + "\" не число, ничего не сохранено");
            EXPECT_EQ(ui::model().text(FIELD_ENERGY), c.typed);
        } else {
            EXPECT_TRUE(ui::headless().shown().empty()) << c.typed;
            EXPECT_EQ(ui::model().text(FIELD_ENERGY), c.shown);
            record[58] = c.high;
            record[59] = c.low;
        }
        EXPECT_EQ(file("buildings/windtrap.bin"), record) << c.typed;
        ui::headless().clear_shown();
    }
}

// Every other number of a building is held to the row its file keeps it in: record words and
// bytes, the starport's prices and its dc.l refill timer, the turrets' words and the house values.
TEST_F(BuildingsPage, RuleAndHouseNumbersAreHeldToTheirRows)
{
    open();
    select(STARPORT_ROW);
    type(FIELD_REFILL_TIMER, "99999"); // a dc.l row: written as typed
    type(FIELD_MIN_PRICE, "70000");
    type(FIELD_BUILDING_HIT_POINTS, "99999");
    save();
    std::string stock = sample("buildings/starport_stock.asm");
    stock = replaced(stock, "\tdc.l\t600\t;", "\tdc.l\t99999\t;");
    stock = replaced(stock, "\tdc.w\t70\t; hark", "\tdc.w\t65535\t; hark");
    EXPECT_EQ(file("buildings/starport_stock.asm"), stock);
    EXPECT_EQ(ui::model().text(FIELD_REFILL_TIMER), "99999");
    EXPECT_EQ(ui::model().text(FIELD_MIN_PRICE), "65535");
    EXPECT_EQ(ui::model().text(FIELD_BUILDING_HIT_POINTS), "65535");
    std::string record = sample("buildings/starport.bin");
    record[16] = '\xFF';
    record[17] = '\xFF';
    EXPECT_EQ(file("buildings/starport.bin"), record);

    select(16); // rocket turret
    type(FIELD_R_TURRET_MISSILE_RANGE, "70000");
    type(FIELD_R_TURRET_SWITCH_RANGE, "65536");
    save();
    std::string turrets = sample("buildings/turret_dmg.asm");
    turrets = replaced(turrets, "\tdc.w\t1152\t; r-turret", "\tdc.w\t65535\t; r-turret");
    turrets = replaced(turrets, "dc.w\t$300", "dc.w\t$FFFF");
    EXPECT_EQ(file("buildings/turret_dmg.asm"), turrets);

    select(0); // concrete: the decay speeds are dc.b rows
    type(FIELD_DECAY + 1, "300");
    save();
    EXPECT_EQ(file("misc/house_info.asm"),
              with_value_line(sample("misc/house_info.asm"), "house_decay", 2, "dc.b", "255"));
    EXPECT_EQ(ui::model().text(FIELD_DECAY + 1), "255");
    EXPECT_TRUE(ui::headless().shown().empty());
}

TEST_F(BuildingsPage, RepairTurretAndPalaceRulesAreSaved)
{
    open();
    select(13); // repair: no unit
    for (int u = 0; u < 32; ++u) {
        tick(LIST_CAN_PRODUCE, u, false);
    }
    save();
    std::string repair = sample("buildings/repair.bin");
    repair.replace(52, 4, std::string(4, '\0'));
    EXPECT_EQ(file("buildings/repair.bin"), repair);

    select(15); // turret
    type(FIELD_TURRET_DAMAGE, "45");
    pick(COMBO_TURRET_WEAPON, 19);
    tick(LIST_TURRET_TARGETS, 2, false);
    click(CHECK_TURRET_DAMAGE_BUILDINGS);
    save();
    std::string turrets = sample("buildings/turret_dmg.asm");
    turrets = replaced(turrets, "turret_bullet:\r\n\tdc.w\t40\t", "turret_bullet:\r\n\tdc.w\t45\t");
    turrets = replaced(turrets, "turret_weapon:\r\n\tdc.w\t$17", "turret_weapon:\r\n\tdc.w\t$13");
    turrets = replaced(turrets, "dmg_build_flag:\r\n\tdc.w\t0", "dmg_build_flag:\r\n\tdc.w\t1");
    turrets =
        replaced(turrets, "%01111010000001111111111111111100", "%01111010000001111111111111111000");
    EXPECT_EQ(file("buildings/turret_dmg.asm"), turrets);

    select(16); // the rocket turret keeps the turret's values, shares the flags
    type(FIELD_R_TURRET_SWITCH_RANGE, "1024");
    click(CHECK_R_TURRET_DAMAGE_BUILDINGS); // off again
    save();
    turrets = replaced(turrets, "dc.w\t$300", "dc.w\t$400");
    turrets = replaced(turrets, "dmg_build_flag:\r\n\tdc.w\t1", "dmg_build_flag:\r\n\tdc.w\t0");
    EXPECT_EQ(file("buildings/turret_dmg.asm"), turrets);

    select(2); // palace
    pick(COMBO_PALACE_WEAPON, 3);
    type(FIELD_FREMEN_COUNT, "5");
    type(FIELD_FREMEN_COUNT + 1, "1");
    type(FIELD_WORMS_COUNT + 1, "3"); // empty fields at the end add nothing
    type(FIELD_PALACE_LOCK + 4, "90");
    click(CHECK_PALACE_NO_LIMIT);
    save();
    std::string info = sample("misc/house_info.asm");
    info = with_value_line(info, "house_special", 1, "dc.b", "3");
    info = with_value_line(info, "lock_time", 5, "dc.w", "90");
    info = replaced(info, "fremen_quanity:\tdc.b\t4\t;", "fremen_quanity:\tdc.b\t5,1\t;");
    info = replaced(info, "worms_quanity:\tdc.b\t2\t;", "worms_quanity:\tdc.b\t2,3\t;");
    EXPECT_EQ(file("misc/house_info.asm"), info);
    EXPECT_NE(file("buildings/can_build.asm").find("palace_no_limit:\tdc.b 1\r\n"),
              std::string::npos);
    EXPECT_EQ(changed_files(),
              (std::set<std::string>{"buildings/repair.bin", "buildings/turret_dmg.asm",
                                     "buildings/can_build.asm", "misc/house_info.asm"}));
}

// What no control of the page stands for passes a Save as the file has it: the flag byte's other
// bits, prerequisite bits past the 19 building types, the house byte's top bits and a footprint
// code the size combo has no item for (it shows "1x1"). An edit changes only its own bits.
TEST_F(BuildingsPage, ASaveKeepsTheBitsAndCodesNoControlShows)
{
    std::string record = sample("buildings/outpost.bin");
    record[13] = '\xE5'; // can be captured; bits 0, 2, 5 and 6 belong to no control
    record[29] = '\xF8'; // bits 19..23 of the prerequisites
    record[50] = '\xFF'; // bits 6 and 7 past the six houses
    record[60] = '\x00';
    record[61] = '\x04'; // no size of the combo
    write("buildings/outpost.bin", record);
    open();
    select(OUTPOST_ROW);
    EXPECT_EQ(ui::model().text(COMBO_BUILDING_SIZE), "1x1");
    save();
    EXPECT_EQ(file("buildings/outpost.bin"), record);

    click(CHECK_CAN_BE_CAPTURED);
    tick(LIST_BUILDING_PREREQUISITES, 18, true);
    click(CHECK_BUILDING_HARKONNEN);
    save();
    record[13] = '\x65';
    record[29] = '\xFC';
    record[50] = '\xFE';
    EXPECT_EQ(file("buildings/outpost.bin"), record);

    pick(COMBO_BUILDING_SIZE, 1);
    save();
    record[61] = '\x03';
    EXPECT_EQ(file("buildings/outpost.bin"), record);
    pick(COMBO_BUILDING_SIZE, 0);
    save();
    record[61] = '\x00';
    EXPECT_EQ(file("buildings/outpost.bin"), record);
    EXPECT_TRUE(ui::headless().shown().empty());
}

// The record and the rule file a building's edit reaches are one Save: while either is
// read-only, neither is written, the box names it, the edit stays in the page (shown again when
// the user comes back) and the close question lists both files; once the file is writable the
// next Save, of any building, writes both.
TEST_F(BuildingsPage, ASaveWithAReadOnlyFileWritesNoneOfItsFilesUntilItCanWriteAll)
{
    const std::string rules_after =
        replaced(sample("buildings/can_build.asm"),
                 list_block("can_build_hf", {"_HARVESTER", "_MCV", "_TANK", "_LAUNCHER",
                                             "_HEAVY_TANK", "_HOVERTANK"}),
                 list_block("can_build_hf",
                            {"_HARVESTER", "_MCV", "_LAUNCHER", "_HEAVY_TANK", "_HOVERTANK"}));
    std::string record_after = sample("buildings/heavy_factory.bin");
    record_after[22] = '\x04';
    record_after[23] = '\xD2';
    for (const char* read_only : {"buildings/heavy_factory.bin", "buildings/can_build.asm"}) {
        SCOPED_TRACE(read_only);
        reset_every_state();
        for (const char* name : {"buildings/heavy_factory.bin", "buildings/can_build.asm"}) {
            write(name, sample(name));
        }
        std::string shown_name = read_only;
        shown_name[shown_name.find('/')] = '\\';
        const std::filesystem::path read_only_file = tree() / read_only;
        ASSERT_EQ(::chmod(read_only_file.c_str(), 0444), 0);
        open();
        select(HEAVY_FACTORY_ROW);
        type(FIELD_BUILDING_COST, "1234");
        ASSERT_TRUE(ui::model().item_checked(LIST_CAN_PRODUCE, TANK_ITEM));
        tick(LIST_CAN_PRODUCE, TANK_ITEM, false);
        ui::headless().answer_message(ui::MessageAnswer::OK);
        save();
        ASSERT_EQ(ui::headless().shown().size(), 1u);
        EXPECT_EQ(ui::headless().shown()[0].text,
                  "file " + shown_name + " is not written: it is read-only | файл " + shown_name +
                      " не записан: он только для чтения, nothing is saved | ничего не сохранено");
        ui::headless().clear_shown();
        EXPECT_EQ(file("buildings/heavy_factory.bin"), sample("buildings/heavy_factory.bin"));
        EXPECT_EQ(file("buildings/can_build.asm"), sample("buildings/can_build.asm"));
        EXPECT_TRUE(page_shown_as(PAGE_BUILDINGS)->unsaved_at_end());
        EXPECT_EQ(
            buildtree::files_awaiting_write(),
            (std::vector<std::string>{"buildings\\heavy_factory.bin", "buildings\\can_build.asm"}));

        select(STARPORT_ROW);
        select(HEAVY_FACTORY_ROW);
        EXPECT_EQ(ui::model().text(FIELD_BUILDING_COST), "1234");
        EXPECT_FALSE(ui::model().item_checked(LIST_CAN_PRODUCE, TANK_ITEM));

        ASSERT_EQ(::chmod(read_only_file.c_str(), 0644), 0);
        select(STARPORT_ROW);
        save();
        EXPECT_TRUE(ui::headless().shown().empty());
        EXPECT_EQ(file("buildings/heavy_factory.bin"), record_after);
        EXPECT_EQ(file("buildings/can_build.asm"), rules_after);
        EXPECT_TRUE(buildtree::files_awaiting_write().empty());
    }
}

// Energy and Sprite hold signed words: the widest of them shows whole in its field (a toolkit
// shows nothing of a text longer than the field takes), and one typed with its minus sign reaches
// the file as typed.
TEST_F(BuildingsPage, SignedFieldsShowAndTakeEveryValueOfTheirWord)
{
    struct Case {
        int field;
        std::size_t at;
        const char* shown; // the value the file holds
        const char* typed;
        char high, low; // the word typed
    };
    const Case cases[] = {
        {FIELD_ENERGY, 58, "-32768", "-31440", '\x85', '\x30'},
        {FIELD_ANIM_REF, 62, "-31440", "-32768", '\x80', '\x00'},
    };
    std::string record = sample("buildings/heavy_factory.bin");
    record[58] = '\x80'; // -32768
    record[59] = '\x00';
    record[62] = '\x85'; // -31440
    record[63] = '\x30';
    write("buildings/heavy_factory.bin", record);
    open();
    select(HEAVY_FACTORY_ROW);
    const ui::Model& m = ui::model();
    for (const Case& c : cases) {
        const ui::Control* field = m.find_control(c.field);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(m.text(c.field), c.shown);
        EXPECT_TRUE(field->max_length == 0 ||
                    field->max_length >= static_cast<int>(std::string(c.shown).size()))
            << c.shown << " in " << field->max_length << " characters";
        type(c.field, c.typed);
        EXPECT_EQ(m.text(c.field), c.typed);
    }
    save();
    EXPECT_TRUE(ui::headless().shown().empty());
    for (const Case& c : cases) {
        record[c.at] = c.high;
        record[c.at + 1] = c.low;
    }
    EXPECT_EQ(file("buildings/heavy_factory.bin"), record);
}

// A count list of the palace takes its values in order: an empty field before a value, or the
// first one emptied, is refused with a box naming the list, and nothing is written.
TEST_F(BuildingsPage, AnEmptyFieldInsideAPalaceCountIsRefused)
{
    struct Case {
        int first;
        std::vector<const char*> typed;
        const char* name;
    };
    const Case cases[] = {
        {FIELD_FREMEN_COUNT, {"", "3"}, "Freemens count"}, // the first emptied
        {FIELD_WORMS_COUNT, {"2", "", "3"}, "Worms count"},
        {FIELD_FREMEN_COUNT, {""}, "Freemens count"},
    };
    open();
    const std::uint64_t before = testenv::hash_tree(tree());
    for (const Case& c : cases) {
        select(2); // palace
        for (std::size_t j = 0; j < c.typed.size(); ++j) {
            type(c.first + static_cast<int>(j), c.typed[j]);
        }
        ui::headless().answer_message(ui::MessageAnswer::OK);
        save();
        ASSERT_EQ(ui::headless().shown().size(), 1u) << c.name;
        EXPECT_EQ(ui::headless().shown()[0].text,
                  std::string("\"") + c.name + "\": \"\" is not a number, nothing is saved | \"" +
                      c.name + "\": \"\" не число, ничего не сохранено");
        ui::headless().clear_shown();
        EXPECT_EQ(testenv::hash_tree(tree()), before) << c.name;
    }
}

// The game reads a factory list to its end mark, whatever labels stand in it: the units past a
// label inside the light factory's list are ticked, a Save with no edit keeps every byte, and an
// unticked unit moves the rows after it up over the list's own rows, the label kept in place.
TEST_F(BuildingsPage, ALabelInsideAFactoryListNeitherHidesNorMovesItsUnits)
{
    constexpr int LIGHT_FACTORY_ROW = 3;
    constexpr int TRIKE_ITEM = 13;       // equ $D
    constexpr int ROCKET_QUAD_ITEM = 28; // equ $1C
    const std::string rows = "\t\tdc.b\t_TRIKE\r\n\t\tdc.b\t_RAIDER_TRIKE\r\n\t\tdc.b\t_QUAD\r\n"
                             "\t\tdc.b\t_ROCKETQUAD\r\n\t\tdc.b\t$ff\r\n";
    const std::string stacked = "\t\tdc.b\t_TRIKE\r\n\t\tdc.b\t_RAIDER_TRIKE\r\n\t\tdc.b\t_QUAD\r\n"
                                "lf_tail:\r\n\t\tdc.b\t_ROCKETQUAD\r\n\t\tdc.b\t$ff\r\n";
    std::string rules = sample("buildings/can_build.asm");
    ASSERT_NE(rules.find(rows), std::string::npos);
    rules.replace(rules.find(rows), rows.size(), stacked);
    write("buildings/can_build.asm", rules);
    open();
    select(LIGHT_FACTORY_ROW);
    EXPECT_TRUE(ui::model().item_checked(LIST_CAN_PRODUCE, ROCKET_QUAD_ITEM));
    save();
    EXPECT_TRUE(ui::headless().shown().empty());
    EXPECT_EQ(file("buildings/can_build.asm"), rules);

    tick(LIST_CAN_PRODUCE, TRIKE_ITEM, false);
    save();
    EXPECT_TRUE(ui::headless().shown().empty());
    std::string edited = rules;
    edited.replace(edited.find(stacked), stacked.size(),
                   "\t\tdc.b\t_RAIDER_TRIKE\r\n\t\tdc.b\t_QUAD\r\n\t\tdc.b\t_ROCKETQUAD\r\n"
                   "lf_tail:\r\n\t\tdc.b\t$ff\r\n\t\tdc.b\t$ff\r\n");
    EXPECT_EQ(file("buildings/can_build.asm"), edited);
}

// Palace counts laid out as a repeat take no count past its copies: the Save says so, naming the
// list, the file keeps its bytes and the typed count stays in its field.
TEST_F(BuildingsPage, APalaceCountTheListCannotTakeIsRefusedAloud)
{
    std::string info = sample("misc/house_info.asm");
    const std::string counts = "fremen_quanity:\tdc.b\t4\t;";
    ASSERT_NE(info.find(counts), std::string::npos);
    info.replace(info.find(counts), counts.size(), "fremen_quanity:\tdcb.b\t2,4\t;");
    write("misc/house_info.asm", info);
    open();
    select(2); // palace
    EXPECT_EQ(ui::model().text(FIELD_FREMEN_COUNT + 1), "4");
    type(FIELD_FREMEN_COUNT + 2, "3");
    ui::headless().answer_message(ui::MessageAnswer::OK);
    save();
    ASSERT_EQ(ui::headless().shown().size(), 1u);
    EXPECT_NE(ui::headless().shown()[0].text.find("fremen_quanity"), std::string::npos)
        << ui::headless().shown()[0].text;
    EXPECT_EQ(file("misc/house_info.asm"), info);
    EXPECT_EQ(ui::model().text(FIELD_FREMEN_COUNT + 2), "3");
}

TEST_F(BuildingsPage, RefusedSaveLeavesTreeAndTablesAlone)
{
    open();
    std::filesystem::remove(tree() / "buildings/heavy_factory.bin");
    const std::uint64_t before = testenv::hash_tree(tree());
    select(HEAVY_FACTORY_ROW);
    type(FIELD_BUILDING_COST, "999");
    tick(LIST_CAN_PRODUCE, 30, false);
    type(FIELD_DEFECT, "50");
    ui::headless().answer_message(ui::MessageAnswer::OK);
    save();
    ASSERT_EQ(ui::headless().shown().size(), 1u);
    EXPECT_EQ(ui::headless().shown()[0].title, "error | внимание!");
    EXPECT_EQ(ui::headless().shown()[0].text,
              "ошибка сохранения! файл не существует.\n\nfile is not exist. cant save file.");
    EXPECT_EQ(testenv::hash_tree(tree()), before);
    const buildtree::State& s = buildtree::state();
    EXPECT_EQ(s.buildings[5].cost, 600);
    EXPECT_EQ(s.build_rules.can_build[buildtree::CAN_BUILD_HF][6].equ_name, "_HOVERTANK");
    EXPECT_EQ(buildtree::house_info_values("house_lemonfactor")[0], "10");
    EXPECT_EQ(s.house_info_dirty, 0u);
}

} // namespace
} // namespace shelltest
