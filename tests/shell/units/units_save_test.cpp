// The Units Save, headless on the sample tree: the record file patched in exactly the bytes the
// user changed, each source file written only when its values changed, refusals and failed
// writes reported with the tree unchanged and the edits waiting for the next Save.
#include "shell/units/units_fixture.h"

#include "platform/os/text_codec.h"
#include "shell/app/kit/rename_window.h"

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

namespace shelltest {
namespace {

using namespace shell;

const char* const SOURCE_FILES[] = {"units/unit_names_eng.asm", "units/units_extras.asm",
                                    "misc/house_info.asm", "units/script_id.asm",
                                    "gfx/sprites_gfx/4_units_enable_flags.asm"};

TEST_F(UnitsPage, SaveWithoutChangeChangesNoFile)
{
    const std::uint64_t before = testenv::hash_tree(tree());
    for (int row : {0, 3, 8, 25, 31}) {
        select(row);
        save();
    }
    EXPECT_EQ(testenv::hash_tree(tree()), before);
}

TEST_F(UnitsPage, FirstUnitsHealthAndAFlagChangeExactlyThoseBytesAndSurviveARestart)
{
    select(0);
    type(FIELD_HIT_POINTS, "4660"); // 0x1234
    click(CHECK_ATTACK_AIR);
    save();
    std::string expected = sample("units/carryall.bin");
    expected[16] = '\x12';
    expected[17] = '\x34';
    expected[12] = static_cast<char>(expected[12] | 0x10);
    EXPECT_EQ(file("units/carryall.bin"), expected);
    for (const char* source : SOURCE_FILES) {
        EXPECT_EQ(file(source), sample(source)) << source;
    }

    restart();
    select(0);
    EXPECT_EQ(ui::model().text(FIELD_HIT_POINTS), "4660");
    EXPECT_EQ(ui::model().state(CHECK_ATTACK_AIR), 1);
}

TEST_F(UnitsPage, EveryKindOfControlReachesItsBytes)
{
    ui::Model& m = ui::model();
    select(9);                        // the tank
    type(FIELD_COST, "70000");        // clamped to 65535
    type(FIELD_MENU_PRIORITY, "300"); // clamped to 255
    type(FIELD_SPRITE_TYPE, "300");   // the word reaches the file
    m.user_set_state(COMBO_PLAYER_COMMAND, 0);
    m.user_set_state(COMBO_AI_COMMAND, 1);
    m.user_set_state(COMBO_EARTH_DAMAGE, 5); // Death Hand
    m.user_set_state(COMBO_PROJECTILE, 0);
    m.user_set_state(COMBO_SIGHT_MOVING, 4);
    m.user_check_row(LIST_PREREQUISITES, 18, true); // outpost
    m.user_check_row(LIST_PREREQUISITES, 4, false); // heavy factory
    click(CHECK_MERCENARY);
    click(CHECK_DEVIATOR_RESIST);
    click(CHECK_FOOTED_SMASH);
    dispatch();
    save();
    std::string expected = sample("units/tank.bin");
    auto put = [&](int offset, int high, int low) {
        expected[static_cast<std::size_t>(offset)] = static_cast<char>(high);
        expected[static_cast<std::size_t>(offset) + 1] = static_cast<char>(low);
    };
    put(22, 0xFF, 0xFF);
    expected[32] = '\xFF';
    put(76, 0x01, 0x2C);
    put(40, 0x00, 0xFF);
    put(74, 0x00, 0x00);
    put(86, 0x00, 0x0B);
    put(88, 0xFF, 0xFF);
    put(58, 0x00, 0x20);
    expected[29] = '\x04';
    expected[31] = '\x00';
    expected[50] = '\x1F';
    expected[56] = static_cast<char>(expected[56] | 0x10);
    expected[57] = static_cast<char>(expected[57] & ~0x20);
    EXPECT_EQ(file("units/tank.bin"), expected);
    EXPECT_EQ(buildtree::state().units[10].sprite_type, 44);
    for (const char* source : SOURCE_FILES) {
        EXPECT_EQ(file(source), sample(source)) << source;
    }
}

TEST_F(UnitsPage, ExtrasAreWrittenOnlyWhenChanged)
{
    ui::Model& m = ui::model();
    select(3); // troopers: the Sardaukar troopers' range
    type(209, "7");
    save();
    EXPECT_EQ(file("units/units_extras.asm"),
              replaced(sample("units/units_extras.asm"), "\t\tdc.w\t6\t; ", "\t\tdc.w\t7\t; "));
    EXPECT_EQ(file("misc/house_info.asm"), sample("misc/house_info.asm"));
    EXPECT_EQ(file("units/troopers.bin"), sample("units/troopers.bin"));

    select(8); // the deviator's five house values
    type(172, "25");
    save();
    EXPECT_EQ(file("misc/house_info.asm"),
              replaced(sample("misc/house_info.asm"), "\t\tdc.b\t20\t; ", "\t\tdc.b\t25\t; "));

    select(0);
    click(163);
    save();
    EXPECT_EQ(buildtree::units_extras_value("units_return_to_pos", 1), "0");
    EXPECT_EQ(m.state(163), 0);
}

// The Saboteur's damage written on its label's own line, as the assembler allows: the field shows
// it and a Save changes that line alone.
TEST_F(UnitsPage, AValueOnItsLabelsOwnLineIsTheLabelsValue)
{
    const std::string extras =
        replaced(sample("units/units_extras.asm"), "saboteur_dmg:\r\n\t\tdc.w\t500\t;",
                 "saboteur_dmg:\t\tdc.w\t500\t;");
    write("units/units_extras.asm", extras);
    buildtree::load_units_extras();
    select(6); // the saboteur
    EXPECT_EQ(ui::model().text(239), "500");
    save();
    EXPECT_EQ(file("units/units_extras.asm"), extras);
    type(239, "600");
    save();
    EXPECT_EQ(file("units/units_extras.asm"),
              replaced(extras, "saboteur_dmg:\t\tdc.w\t500\t;", "saboteur_dmg:\t\tdc.w\t600\t;"));
}

// A comment and a blank line among the five house rows, as the assembler allows: the fields show
// the five values and a Save writes each into its own row.
TEST_F(UnitsPage, HouseValuesAreTheNextFiveValueRowsPastCommentsAndBlankLines)
{
    std::string info = sample("misc/house_info.asm");
    const std::size_t label = info.find("house_weakness:\r\n");
    ASSERT_NE(label, std::string::npos);
    const std::size_t second = info.find("\r\n", label + 17) + 2;
    info.insert(second, "; \xE0\xF2\xF0\xE5\xE9\xE4\xE5\xF1\xFB\r\n\r\n");
    write("misc/house_info.asm", info);
    buildtree::load_house_info();
    select(8); // the deviator
    const char* const shown[5] = {"40", "30", "20", "60", "10"};
    for (int h = 0; h < 5; ++h) {
        EXPECT_EQ(ui::model().text(170 + h), shown[h]) << h;
    }
    save();
    EXPECT_EQ(file("misc/house_info.asm"), info);
    type(171, "35");
    save();
    EXPECT_EQ(file("misc/house_info.asm"), replaced(info, "\t\tdc.b\t30\t; ", "\t\tdc.b\t35\t; "));
}

// The house values and an extra value in other forms the assembler takes: the fields show the
// file's values, a Save with no edit writes the files as they were, and an edit changes only its
// operand.
TEST_F(UnitsPage, ExtrasInEveryFormShowTheirValuesAndAnEditChangesOnlyItsOperand)
{
    struct Case {
        const char* name;
        const char* file;
        std::string from; // the sample's text ...
        std::string to;   // ... written in another form
        int row;          // the unit showing the value
        int control;
        const char* shown;
        const char* typed;
        std::string edited; // `to` after the edit
    };
    const std::string weakness_rows = "house_weakness:\r\n"
                                      "\t\tdc.b\t40\t; \xF5\xE0\xF0\xEA\xEE\xED\xED\xE5\xED\xFB\r\n"
                                      "\t\tdc.b\t30\t; \xE0\xF2\xF0\xE5\xE9\xE4\xE5\xF1\xFB\r\n"
                                      "\t\tdc.b\t20\t; \xEE\xF0\xE4\xEE\xF1\xFB\r\n"
                                      "\t\tdc.b\t60\t; \xF4\xF0\xE8\xEC\xE5\xED\xFB\r\n"
                                      "\t\tdc.b\t10\t; \xF1\xE0\xF0\xE4\xF3\xEA\xE0\xF0\xFB\r\n";
    const Case cases[] = {
        {"five houses on the label's line", "misc/house_info.asm", weakness_rows,
         "house_weakness:\tdc.b\t40, 30, 20, 60, 10\r\n", 8, 174, "10", "15",
         "house_weakness:\tdc.b\t40, 30, 20, 60, 15\r\n"},
        {"split two and three, upper case, hexadecimal", "misc/house_info.asm", weakness_rows,
         "house_weakness:\r\n\tDC.B $28,$1E ; hrk, atr\r\n\tDC.B\t20,60,10\r\n", 8, 171, "30", "35",
         "house_weakness:\r\n\tDC.B $28,$23 ; hrk, atr\r\n\tDC.B\t20,60,10\r\n"},
        {"a label without its colon", "units/units_extras.asm", "saboteur_dmg:\r\n",
         "saboteur_dmg\r\n", 6, 239, "500", "600", ""},
        {"a label without its colon, its value on its line", "units/units_extras.asm",
         "saboteur_dmg:\r\n\t\tdc.w\t500", "saboteur_dmg\tdc.w 500", 6, 239, "500", "450",
         "saboteur_dmg\tdc.w 450"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bytes = replaced(sample(c.file), c.from, c.to);
        write(c.file, bytes);
        buildtree::load_units_extras();
        buildtree::load_house_info();
        select(c.row == 0 ? 1 : 0); // the page shows the values read now
        select(c.row);
        EXPECT_EQ(ui::model().text(c.control), c.shown);
        save();
        EXPECT_TRUE(ui::headless().shown().empty());
        EXPECT_EQ(file(c.file), bytes);
        type(c.control, c.typed);
        save();
        const std::string edited =
            c.edited.empty() ? replaced(bytes, "dc.w\t500", std::string("dc.w\t") + c.typed)
                             : replaced(bytes, c.to, c.edited);
        EXPECT_EQ(file(c.file), edited);
        write(c.file, sample(c.file));
    }
}

// An emptied extras field keeps its value, and a number past what the element the game reads
// holds is held to that: own values and house values alike, the field showing what is written.
TEST_F(UnitsPage, ExtrasFieldsKeepAnEmptiedValueAndHoldToTheirElementsSize)
{
    ui::Model& m = ui::model();
    const std::string extras = sample("units/units_extras.asm");
    struct Case {
        int row;
        int control;
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {6, 239, "", "500"},         // saboteur damage, dc.w
        {6, 239, "99999", "65535"},  //
        {23, 252, "", "12"},         // bullet accuracy, a word
        {25, 198, "300", "255"},     // the worm's count, a byte
        {8, 172, "300", "255"},      // deviator weakness chance, dc.b
        {8, 173, "", "60"},          //
        {26, 168, "99999", "65535"}, // frigate delivery time, dc.w
        {26, 169, "", "1000"},       //
    };
    for (const Case& c : cases) {
        select(c.row);
        type(c.control, c.typed);
        save();
        EXPECT_EQ(m.text(c.control), c.shown) << c.control << " " << c.typed;
    }
    std::string expected = replaced(extras, "\t\tdc.w\t500\t; ", "\t\tdc.w\t65535\t; ");
    expected = replaced(expected, "\t\tdc.b\t3\t; ", "\t\tdc.b\t255\t; ");
    EXPECT_EQ(file("units/units_extras.asm"), expected);
    std::string info =
        replaced(sample("misc/house_info.asm"), "\t\tdc.b\t20\t; ", "\t\tdc.b\t255\t; ");
    info = replaced(info, "\t\tdc.w\t1200\t; ", "\t\tdc.w\t65535\t; ");
    EXPECT_EQ(file("misc/house_info.asm"), info);
}

// The saboteur's damage laid out as two bytes: the field shows the word the game reads, a Save
// without an edit keeps every byte, and an edit, which no one datum can take, is refused naming
// the table: no file is written and the field keeps the edit for the next Save.
TEST_F(UnitsPage, AnExtraTheGameReadsFromSeveralDataIsShownAndItsEditRefused)
{
    const std::string extras =
        replaced(sample("units/units_extras.asm"), "saboteur_dmg:\r\n\t\tdc.w\t500\t;",
                 "saboteur_dmg:\r\n\t\tdc.b\t$01,$F4\t;");
    write("units/units_extras.asm", extras);
    buildtree::load_units_extras();
    select(6); // the saboteur
    EXPECT_EQ(ui::model().text(239), "500");
    save();
    EXPECT_TRUE(ui::headless().shown().empty());
    EXPECT_EQ(file("units/units_extras.asm"), extras);

    type(239, "600");
    testenv::expect_boxes(1);
    save();
    const std::vector<std::string> boxes = testenv::take_boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("saboteur_dmg"), std::string::npos) << boxes[0];
    EXPECT_EQ(file("units/units_extras.asm"), extras);
    EXPECT_EQ(file("units/saboteur.bin"), sample("units/saboteur.bin"));
    EXPECT_EQ(ui::model().text(239), "600");
}

// ctrl+a and BackSpace in a number field, then Tab to the next field or a click on Save: the field
// keeps the value it showed, and its row or record byte stays as the file has it.
TEST_F(UnitsPage, AnEmptiedFieldKeepsItsValueWhenItLosesTheFocus)
{
    ui::Model& m = ui::model();
    struct Case {
        int row;
        int control;
        int next; // where the focus goes
        const char* shown;
    };
    const Case cases[] = {
        {6, 239, FIELD_COST, "500"},                      // saboteur damage
        {6, 239, BUTTON_SAVE, "500"},                     //
        {26, 165, 166, "900"},                            // frigate delivery time, Harkonnen
        {26, 165, BUTTON_SAVE, "900"},                    //
        {8, FIELD_MENU_PRIORITY, FIELD_ICON_NUMBER, "7"}, // deviator menu, byte 32
        {8, FIELD_MENU_PRIORITY, BUTTON_SAVE, "7"},       //
        {2, FIELD_CAPTURE, FIELD_SIGHT, "128"},           // infantry capture, word 42
    };
    for (const Case& c : cases) {
        select(c.row);
        m.user_focus(c.control);
        type(c.control, "");
        m.user_focus(c.next);
        dispatch();
        EXPECT_EQ(m.text(c.control), "") << c.control << " on leaving it";
        save();
        EXPECT_EQ(m.text(c.control), c.shown) << c.control;
    }
    EXPECT_TRUE(ui::headless().shown().empty());
    EXPECT_EQ(file("units/units_extras.asm"), sample("units/units_extras.asm"));
    EXPECT_EQ(file("misc/house_info.asm"), sample("misc/house_info.asm"));
    EXPECT_EQ(file("units/saboteur.bin"), sample("units/saboteur.bin"));
    EXPECT_EQ(file("units/frigate.bin"), sample("units/frigate.bin"));
    EXPECT_EQ(file("units/deviator.bin"), sample("units/deviator.bin"));
    EXPECT_EQ(file("units/infantry.bin"), sample("units/infantry.bin"));
    EXPECT_EQ(m.text(LABEL_CAPTURE_PERCENT), "50 % hp");
}

TEST_F(UnitsPage, BehaviourAndGraphicsFlagsChangeOnlyTheirValues)
{
    ui::Model& m = ui::model();
    select(2);
    m.user_menu(55); // infantry's graphics off
    dispatch();
    select(0);
    m.user_set_state(COMBO_BEHAVIOUR, 26);
    dispatch();
    save();
    EXPECT_EQ(file("gfx/sprites_gfx/4_units_enable_flags.asm"),
              replaced(sample("gfx/sprites_gfx/4_units_enable_flags.asm"), "UNIT_03_GFX_ENABLE = 1",
                       "UNIT_03_GFX_ENABLE = 0"));
    EXPECT_EQ(file("units/script_id.asm"),
              replaced(sample("units/script_id.asm"), "\tdc.b\t$04,", "\tdc.b\t$1A,"));
    EXPECT_EQ(buildtree::state().gfx_flags_dirty, 0);
    EXPECT_EQ(file("units/units_extras.asm"), sample("units/units_extras.asm"));
}

TEST_F(UnitsPage, BehaviourAndGraphicsFlagsInOtherFormsKeepEveryByteNotEdited)
{
    const std::string ids_file = "units/script_id.asm";
    const std::string flags_file = "gfx/sprites_gfx/4_units_enable_flags.asm";
    const std::string ids = "; behaviour\n"
                            "unit_script_id\tDC.B\t4, 5,1 ,1,\t1,1,9,2 ; first eight\n"
                            "\tdc.b %10,0,0,3,2,0,0,0, 6,7,8,8,8,8,8,8\n"
                            "\tdc.b 8,10,11\n"
                            "\n"
                            "\tDC.B 2,2,0,0,5";
    const std::string flags = replaced(sample(flags_file), "UNIT_03_GFX_ENABLE = 1\r\n",
                                       "\tUNIT_03_GFX_ENABLE:\tEQU\t1 ; infantry\n");
    write(ids_file, ids);
    write(flags_file, flags);
    buildtree::read_unit_script_ids();
    buildtree::read_unit_gfx_flags();

    // The infantry's graphics off and on again: the flags file is written with the same bytes.
    ui::Model& m = ui::model();
    select(2);
    for (int k = 0; k < 2; ++k) {
        m.user_menu(55);
        dispatch();
    }
    save();
    EXPECT_EQ(file(flags_file), flags);
    EXPECT_EQ(file(ids_file), ids);

    m.user_menu(55);
    dispatch();
    select(0);
    m.user_set_state(COMBO_BEHAVIOUR, 26);
    dispatch();
    save();
    EXPECT_EQ(file(flags_file), replaced(flags, "EQU\t1 ; infantry", "EQU\t0 ; infantry"));
    EXPECT_EQ(file(ids_file), replaced(ids, "DC.B\t4,", "DC.B\t26,"));
}

TEST_F(UnitsPage, RenameRoundTripsThroughTheNamesFile)
{
    reset_every_state();
    buildtree::state().lang_ru_names = 1;
    start();
    ui::Model& m = ui::model();
    select(9);
    m.user_menu(1);
    dispatch();
    m.set_text(FIELD_NEW_NAME, "Боевой Танк");
    click(BUTTON_RENAME_OK);
    save();
    EXPECT_EQ(file("units/unit_names_rus.asm"),
              replaced(sample("units/unit_names_rus.asm"), os::utf8_to_ansi("'Танк'"),
                       os::utf8_to_ansi("'Боевой Танк'")));
    EXPECT_EQ(file("units/unit_names_eng.asm"), sample("units/unit_names_eng.asm"));
    EXPECT_EQ(m.item_text(COMBO_DEGENERATION_TYPE, 9), "Боевой Танк");

    reset_every_state();
    buildtree::state().lang_ru_names = 1;
    buildtree::load_unit_building_names();
    buildtree::load_include_asm();
    EXPECT_EQ(buildtree::state().units[10].name, "Боевой Танк");
    EXPECT_EQ(buildtree::state().units[10].name_loaded, "Боевой Танк");
}

TEST_F(UnitsPage, MissingOrShortRecordFileIsRefusedAndNothingIsWritten)
{
    struct Case {
        std::string bytes;
        const char* text;
    };
    const Case cases[] = {
        {"gone", "ошибка сохранения! файл не существует.\n\nfile is not exist. cant save file."},
        {std::string(91, '\x01'),
         "record file units\\tank.bin is shorter than a record (92 bytes), not saved | файл "
         "записи units\\tank.bin короче записи (92 байт), не сохранён"},
    };
    for (const auto& [bytes, text] : cases) {
        select(9);
        if (bytes == "gone") {
            std::filesystem::remove(tree() / "units/tank.bin");
        } else {
            testenv::write_bytes(tree() / "units/tank.bin", bytes);
        }
        const std::uint64_t before = testenv::hash_tree(tree());
        type(FIELD_HIT_POINTS, "1");
        ui::model().user_set_state(COMBO_BEHAVIOUR, 3);
        ui::headless().answer_message(ui::MessageAnswer::OK);
        save();
        EXPECT_EQ(testenv::hash_tree(tree()), before) << bytes.size();
        ASSERT_EQ(ui::headless().shown().size(), 1u);
        EXPECT_EQ(ui::headless().shown()[0].title, "error | внимание!");
        EXPECT_EQ(ui::headless().shown()[0].text, text);
        EXPECT_EQ(buildtree::state().units[10].hit_points, 200u);
        ui::headless().clear_shown();
    }
}

TEST_F(UnitsPage, FailedWritesAreReportedAndWrittenByTheNextSave)
{
    select(3);
    type(209, "8");
    // Folders in the files' places: their replacement fails.
    for (const char* name : {"units/units_extras.asm", "units/script_id.asm"}) {
        std::filesystem::remove(tree() / name);
        std::filesystem::create_directories(tree() / name / "busy");
    }
    ui::model().user_set_state(COMBO_BEHAVIOUR, 20);
    ui::headless().answer_message(ui::MessageAnswer::OK);
    save();
    ASSERT_EQ(ui::headless().shown().size(), 1u);
    EXPECT_EQ(ui::headless().shown()[0].text,
              "file units\\units_extras.asm is busy for rewrite | файл units\\units_extras.asm "
              "занят другим "
              "приложением, nothing is saved | ничего не сохранено");
    EXPECT_EQ(file("units/troopers.bin"), sample("units/troopers.bin"));
    for (const char* name : {"units/units_extras.asm", "units/script_id.asm"}) {
        std::filesystem::remove_all(tree() / name);
    }
    select(4); // nothing changed on this unit: the waiting files are written all the same
    save();
    EXPECT_NE(file("units/units_extras.asm").find("\tdc.w\t8\t; "), std::string::npos);
    EXPECT_NE(file("units/script_id.asm").find("$14"), std::string::npos);
}

// The unit's record and the other file its edit reaches are one Save: while the other file is
// read-only, neither is written, the box names it, and the edit stays shown, in the record and
// unsaved; once the file is writable the next Save writes both.
TEST_F(UnitsPage, ASaveWithAReadOnlyFileWritesNoneOfItsFilesUntilItCanWriteAll)
{
    ui::Model& m = ui::model();
    struct Case {
        const char* read_only;
        const char* name;
        std::function<void()> edit;
        const char* from;
        const char* to;
        const char* hit_points;
        char low_byte;
    };
    const Case cases[] = {
        {"units/script_id.asm", "units\\script_id.asm",
         [&m] {
             m.user_set_state(COMBO_BEHAVIOUR, 20);
             dispatch();
         },
         "\t\tdc.b\t$04,$05,$01,$01,", "\t\tdc.b\t$04,$05,$01,$14,", "4660", '\x34'},
        {"units/units_extras.asm", "units\\units_extras.asm", [] { type(209, "7"); },
         "\t\tdc.w\t6\t; ", "\t\tdc.w\t7\t; ", "4661", '\x35'},
        {"units/unit_names_eng.asm", "units\\unit_names_eng.asm",
         [&m] {
             m.user_menu(1);
             dispatch();
             m.set_text(FIELD_NEW_NAME, "Guards");
             click(BUTTON_RENAME_OK);
         },
         "'Troopers'", "'Guards'", "4662", '\x36'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.read_only);
        const std::string record = file("units/troopers.bin");
        const std::string other = file(c.read_only);
        ASSERT_EQ(::chmod((tree() / c.read_only).c_str(), 0444), 0);
        select(3); // troopers, unit record 4
        type(FIELD_HIT_POINTS, c.hit_points);
        c.edit();
        ui::headless().answer_message(ui::MessageAnswer::OK);
        save();
        ASSERT_EQ(ui::headless().shown().size(), 1u);
        EXPECT_EQ(ui::headless().shown()[0].text,
                  "file " + std::string(c.name) + " is not written: it is read-only | файл " +
                      c.name +
                      " не записан: он только для чтения, nothing is saved | ничего не сохранено");
        ui::headless().clear_shown();
        EXPECT_EQ(file("units/troopers.bin"), record);
        EXPECT_EQ(file(c.read_only), other);
        EXPECT_TRUE(page_shown_as(PAGE_UNITS)->unsaved_at_end());
        EXPECT_EQ(buildtree::files_awaiting_write().front(), "units\\troopers.bin");
        EXPECT_EQ(m.text(FIELD_HIT_POINTS), c.hit_points);
        EXPECT_EQ(std::to_string(buildtree::state().units[4].hit_points), c.hit_points);

        ASSERT_EQ(::chmod((tree() / c.read_only).c_str(), 0644), 0);
        save();
        EXPECT_TRUE(ui::headless().shown().empty());
        std::string written = record;
        written[16] = '\x12';
        written[17] = c.low_byte;
        EXPECT_EQ(file("units/troopers.bin"), written);
        EXPECT_EQ(file(c.read_only), replaced(other, c.from, c.to));
        EXPECT_FALSE(page_shown_as(PAGE_UNITS)->unsaved_at_end());
        EXPECT_TRUE(buildtree::files_awaiting_write().empty());
    }
}

// A units folder shared with another tree through a folder link: Save writes nothing out there,
// tells the user where the file really is, and keeps the edit, which the next Save writes once the
// link leads to a folder inside the tree.
TEST_F(UnitsPage, ASaveThroughAFolderLinkLeadingOutOfTheTreeWritesNothingAndKeepsTheEdit)
{
    const std::filesystem::path shared = link_folder_out_of_tree("units");
    const testenv::TreeSnapshot before = testenv::tree_snapshot(shared);
    select(0);
    type(FIELD_HIT_POINTS, "4660"); // 0x1234
    ui::headless().answer_message(ui::MessageAnswer::OK);
    save();
    EXPECT_TRUE(testenv::tree_snapshot(shared) == before) << "a file outside the tree changed";
    ASSERT_EQ(ui::headless().shown().size(), 1u);
    EXPECT_EQ(ui::headless().shown()[0].title, "error | ошибка");
    EXPECT_EQ(
        ui::headless().shown()[0].text,
        "file units\\carryall.bin is not written: its real place lies outside the build tree (a "
        "link leads out) | файл units\\carryall.bin не записан: его настоящее место вне дерева "
        "сборки (ссылка ведёт наружу), nothing is saved | ничего не сохранено");
    EXPECT_EQ(ui::model().text(FIELD_HIT_POINTS), "4660");
    EXPECT_EQ(buildtree::state().units[1].hit_points, 4660u);
    ui::headless().clear_shown();

    // The folder moved into the tree, the link kept: the same Save goes through it.
    link_folder_into_tree("units", "shared_units");
    save();
    EXPECT_TRUE(ui::headless().shown().empty());
    std::string expected = sample("units/carryall.bin");
    expected[16] = '\x12';
    expected[17] = '\x34';
    EXPECT_EQ(file("shared_units/carryall.bin"), expected);
    EXPECT_TRUE(std::filesystem::is_symlink(tree() / "units"));
}

} // namespace
} // namespace shelltest
