// The Dialogs page, headless on the sample tree: the house buttons and the mission list fill the
// editors and the password, the text rules, Save with its backup, the password's checks and the
// refusals that leave the tree unchanged.
#include "shell/app/problems_view.h"
#include "shell/texts/dialogs_page.h"
#include "shell/texts/texts_fixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace shelltest {
namespace {

using namespace shell;

const std::string DIALOGS = "texts/dialogs_hack.asm";
const std::string DIALOGS_BACKUP = "texts/dialogs_hack(backup).asm";
const std::string PASSWORDS = "texts/password.asm";

// The sample passwords file: a Save changes the passwords typed in it and keeps every other byte.
std::string sample_passwords()
{
    return testenv::read_bytes(testenv::sample_tree() / PASSWORDS);
}

void replace_once(std::string& text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

class DialogsPage : public TextsPages {
protected:
    void SetUp() override
    {
        TextsPages::SetUp();
        open_pages();
    }

    // The sample passwords file with `from` put as `to`, read, and the Ordos missions shown.
    std::string show_passwords_with(const std::string& from, const std::string& to)
    {
        std::string passwords = sample(PASSWORDS);
        replace_once(passwords, from, to);
        write(PASSWORDS, passwords);
        buildtree::load_passwords();
        click(BUTTON_ORDOS);
        return passwords;
    }
};

TEST_F(DialogsPage, HouseButtonsAndMissionListShowTextsAndPasswords)
{
    const struct {
        int button;
        const char* caption;
        const char* greeting;
        const char* briefing_mission_1;
        const char* password_mission_1;
    } houses[] = {
        {BUTTON_HARKONNEN, "Harkonnen", "HOUSE HARKONNEN GREETS YOU, COMMANDER.",
         "BRIEFING FOR MISSION 1 OF HOUSE HARK.", "ENHPASS00X"},
        {BUTTON_ATREIDES, "Atreides", "HOUSE ATREIDES GREETS YOU, COMMANDER.",
         "BRIEFING FOR MISSION 1 OF HOUSE ATR.", "ENAPASS00X"},
        {BUTTON_ORDOS, "Ordos", "HOUSE ORDOS GREETS YOU, COMMANDER.",
         "BRIEFING FOR MISSION 1 OF HOUSE ORD.", "ENOPASS00X"},
        {BUTTON_FREMENS, "Fremens", "HOUSE FREMEN GREETS YOU, COMMANDER.",
         "BRIEFING FOR MISSION 1 OF HOUSE FREM.", "ENFPASS00X"},
        {BUTTON_SARDAUKARS, "Sardaukars", "HOUSE SARDAUKAR GREETS YOU, COMMANDER.",
         "BRIEFING FOR MISSION 1 OF HOUSE SARD.", "ENSPASS00X"},
    };
    ui::Model& m = ui::model();
    EXPECT_FALSE(m.control_enabled(COMBO_MISSION));
    for (const auto& h : houses) {
        SCOPED_TRACE(h.caption);
        click(h.button);
        EXPECT_EQ(m.text(FRAME_HOUSE), h.caption);
        EXPECT_TRUE(m.control_enabled(COMBO_MISSION));
        EXPECT_EQ(m.state(COMBO_MISSION), 0);
        EXPECT_EQ(m.text(FIELD_PASSWORD), "");
        EXPECT_FALSE(m.control_enabled(FIELD_PASSWORD));
        EXPECT_EQ(m.text(EDITOR_GREETING), h.greeting);
        EXPECT_EQ(m.text(EDITOR_BRIEFING), h.briefing_mission_1);
        choose_mission(1);
        EXPECT_EQ(m.text(FIELD_PASSWORD), h.password_mission_1);
        EXPECT_TRUE(m.control_enabled(FIELD_PASSWORD));
        choose_mission(0);
        EXPECT_EQ(m.text(FIELD_PASSWORD), "");
        EXPECT_FALSE(m.control_enabled(FIELD_PASSWORD));
    }
    // Each editor shows its own kind; a text of three rows is one text.
    click(BUTTON_ORDOS);
    choose_mission(2);
    EXPECT_EQ(m.text(EDITOR_BRIEFING), "BRIEFING FOR MISSION 3 OF HOUSE ORD. THE SPICE MUST FLOW "
                                       "ACROSS THE OPEN SAND, SO GUARD THE HARVESTERS WELL!");
    EXPECT_EQ(m.text(EDITOR_VICTORY), "VICTORY FOR MISSION 3 OF HOUSE ORD.");
    EXPECT_EQ(m.text(EDITOR_DEFEAT), "DEFEAT FOR MISSION 3 OF HOUSE ORD.");
    EXPECT_EQ(m.text(EDITOR_ADVICE), "ADVICE FOR MISSION 3 OF HOUSE ORD.");
    EXPECT_EQ(m.text(FIELD_PASSWORD), "ENOPASS01X");
    choose_mission(8);
    EXPECT_EQ(m.text(FIELD_PASSWORD), "ENOPASS07X");
}

TEST_F(DialogsPage, LeavingAnEditorAppliesTheTextRules)
{
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"HELLO , WORLD .  BYE", "HELLO, WORLD.BYE."},
        {"", "."},
        {"it's a \"quoted\" word", "ITS A QUOTED WORD."},
        {"  where   now?  ", "WHERE NOW?"},
        {"stop!", "STOP!"},
        {"first row\r\nsecond row\nthird", "FIRST ROW SECOND ROW THIRD."},
        {"привет , мир", "ПРИВЕТ, МИР."},
    };
    click(BUTTON_ATREIDES);
    for (const auto& c : cases) {
        for (int editor :
             {EDITOR_GREETING, EDITOR_BRIEFING, EDITOR_ADVICE, EDITOR_VICTORY, EDITOR_DEFEAT}) {
            edit(editor, c.typed);
            EXPECT_EQ(ui::model().text(editor), c.shown) << c.typed << " in " << editor;
        }
    }
}

TEST_F(DialogsPage, SaveWritesTheWholeFileAfterABackupAndAChangedPassword)
{
    // The first Save writes the unchanged table in the program's own layout.
    click(BUTTON_ORDOS);
    choose_mission(2);
    save();
    const std::string unchanged = file(DIALOGS);
    EXPECT_EQ(file(DIALOGS_BACKUP), sample(DIALOGS));
    EXPECT_EQ(file(PASSWORDS), sample(PASSWORDS)); // the same password: not written
    EXPECT_NE(
        unchanged.find("OrdM2:\r\n\tdc.b 'BRIEFING FOR MISSION 3 OF HOUSE ORD. THE SPICE "
                       "MUST FLOW ACROSS THE OPEN SAND, SO GUARD THE HARVESTERS WELL!',0\r\n"),
        std::string::npos);

    edit(EDITOR_BRIEFING, "Take the north ridge , then hold it");
    edit(EDITOR_GREETING, "Ordos welcomes you");
    type_password("newpass02x");
    EXPECT_EQ(ui::model().text(FIELD_PASSWORD), "NEWPASS02X");
    save();
    EXPECT_TRUE(ui::model().control_enabled(BUTTON_DIALOGS_SAVE));

    std::string expected = unchanged;
    replace_once(expected,
                 "OrdM2:\r\n\tdc.b 'BRIEFING FOR MISSION 3 OF HOUSE ORD. THE SPICE MUST "
                 "FLOW ACROSS THE OPEN SAND, SO GUARD THE HARVESTERS WELL!',0\r\n",
                 "OrdM2:\r\n\tdc.b 'TAKE THE NORTH RIDGE, THEN HOLD IT.',0\r\n");
    replace_once(expected, "OrdBegins:\r\n\tdc.b 'HOUSE ORDOS GREETS YOU, COMMANDER.',0\r\n",
                 "OrdBegins:\r\n\tdc.b 'ORDOS WELCOMES YOU.',0\r\n");
    EXPECT_EQ(file(DIALOGS), expected);
    EXPECT_EQ(file(DIALOGS_BACKUP), unchanged);
    std::string passwords = sample_passwords();
    replace_once(passwords, "\"ENOPASS01X\"", "\"NEWPASS02X\"");
    EXPECT_EQ(file(PASSWORDS), passwords);

    // What was written reads back as the page shows it.
    buildtree::load_dialog_texts();
    buildtree::load_passwords();
    click(BUTTON_HARKONNEN);
    click(BUTTON_ORDOS);
    choose_mission(2);
    EXPECT_EQ(ui::model().text(EDITOR_BRIEFING), "TAKE THE NORTH RIDGE, THEN HOLD IT.");
    EXPECT_EQ(ui::model().text(EDITOR_GREETING), "ORDOS WELCOMES YOU.");
    EXPECT_EQ(ui::model().text(FIELD_PASSWORD), "NEWPASS02X");
}

// The assembler takes a password as the text between its row's quotes: ":", ";" and blanks are
// letters of it, and it comes back as it was typed.
TEST_F(DialogsPage, PasswordsWithColonsSemicolonsAndBlanksComeBackAsTyped)
{
    for (const std::string password : {"AB:CDEFGHI", "AB;CDEFGHI", "AB CDEFGHI"}) {
        SCOPED_TRACE(password);
        click(BUTTON_ORDOS);
        choose_mission(2);
        type_password(password);
        save();
        std::string expected = sample_passwords();
        replace_once(expected, "\"ENOPASS01X\"", "\"" + password + "\"");
        EXPECT_EQ(file(PASSWORDS), expected);

        // Read back as start-up reads it.
        buildtree::load_passwords();
        click(BUTTON_HARKONNEN);
        click(BUTTON_ORDOS);
        choose_mission(2);
        EXPECT_EQ(ui::model().text(FIELD_PASSWORD), password);
        choose_mission(3);
        EXPECT_EQ(ui::model().text(FIELD_PASSWORD), "ENOPASS02X"); // the next label still found
        save();
        EXPECT_EQ(file(PASSWORDS), expected);

        choose_mission(2);
        type_password("ENOPASS01X");
        save();
        EXPECT_EQ(file(PASSWORDS), sample_passwords());
    }
}

TEST_F(DialogsPage, ATextSavedWhileItsEditorHasTheFocusStillMakesOneRow)
{
    click(BUTTON_ATREIDES);
    ui::model().user_focus(EDITOR_BRIEFING);
    ui::model().user_set_text(EDITOR_BRIEFING, "don't\r\nstop");
    dispatch();
    save();
    EXPECT_NE(file(DIALOGS).find("AtrM0:\r\n\tdc.b 'DONT STOP.',0\r\nAtrM0Comp:"),
              std::string::npos);
    buildtree::load_dialog_texts();
    EXPECT_EQ(buildtree::state().dialog_texts[41], "DONT STOP.");
    EXPECT_EQ(buildtree::state().dialogs_damaged, 0);
    EXPECT_EQ(ui::model().text(EDITOR_BRIEFING), "DONT STOP.");
}

TEST_F(DialogsPage, AnEditIsLostWhenAnotherMissionIsChosenWithoutSave)
{
    click(BUTTON_ATREIDES);
    choose_mission(3);
    edit(EDITOR_VICTORY, "a victory never saved");
    choose_mission(4);
    choose_mission(3);
    EXPECT_EQ(ui::model().text(EDITOR_VICTORY), "VICTORY FOR MISSION 4 OF HOUSE ATR.");
    EXPECT_EQ(testenv::hash_tree(tree()), testenv::hash_tree(testenv::sample_tree()));
}

TEST_F(DialogsPage, PasswordRulesLeaveThePasswordsFileAlone)
{
    const char* const too_short =
        "error | ошибка / password cant be less, than 10 symbols | пароль не может быть меньше 10 "
        "символов";
    const struct {
        int mission;
        const char* typed;
        const char* box;
    } cases[] = {
        {0, "", ""},             // mission 1 has no password: the field is not read
        {1, "SHORT", too_short}, // fewer than 10 characters
        {1, "", too_short},
        {1, "ENAPASS00X", ""}, // the password shown
        {1, "ENA\"PASS0X",     // would end the quoted text early
         "error | ошибка / password cant contain the \" sign | пароль не может содержать знак \""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        click(BUTTON_ATREIDES);
        choose_mission(c.mission);
        if (c.mission > 0)
            type_password(c.typed);
        if (*c.box)
            ui::headless().answer_message(ui::MessageAnswer::OK);
        save();
        EXPECT_EQ(take_boxes(),
                  *c.box ? std::vector<std::string>{c.box} : std::vector<std::string>{});
        EXPECT_EQ(file(PASSWORDS), sample(PASSWORDS));
    }
}

TEST_F(DialogsPage, APasswordForAMissionWithoutALabelIsRefusedWithAMessage)
{
    // The file has no label for the Ordos mission 3.
    const std::string passwords =
        show_passwords_with("PassO_02:\r\n\t\tdc.b \"ENOPASS02X\"\r\n\t\tdc.b 0\r\n", "");
    choose_mission(2);
    EXPECT_EQ(ui::model().text(FIELD_PASSWORD), "ENOPASS01X");
    choose_mission(3);
    EXPECT_EQ(ui::model().text(FIELD_PASSWORD), ""); // not the last mission's password
    save();                                          // nothing typed: nothing said
    EXPECT_TRUE(take_boxes().empty());

    type_password("ORDOSPASS3");
    ui::headless().answer_message(ui::MessageAnswer::OK);
    save();
    EXPECT_EQ(take_boxes(),
              std::vector<std::string>{
                  "error | ошибка / password not saved: there is no label PassO_02: in "
                  "the passwords file | пароль не сохранен: в файле паролей нет метки "
                  "PassO_02:"});
    EXPECT_EQ(file(PASSWORDS), passwords);
    EXPECT_EQ(buildtree::state().passwords[0].text, "");
}

// `dc.b= "..."`: "=" ends the mnemonic, so the password's operand is neither a text nor a number.
// The Save says so, writes nothing and keeps the password to be saved.
TEST_F(DialogsPage, APasswordHeldInNoTextIsRefusedWithAMessageAndStaysPending)
{
    const std::string passwords =
        show_passwords_with("\t\tdc.b \"ENOPASS01X\"", "\t\tdc.b= \"ENOPASS01X\"");
    choose_mission(2);
    EXPECT_EQ(ui::model().text(FIELD_PASSWORD), "");
    type_password("ORDOSPASS2");
    ui::headless().answer_message(ui::MessageAnswer::OK);
    save();
    EXPECT_EQ(take_boxes(),
              std::vector<std::string>{
                  "error / file texts\\password.asm, password PassO_01: holds a value in the text "
                  "that is neither a text nor a number, the passwords are not saved | в файле "
                  "texts\\password.asm, пароль PassO_01: в тексте есть значение, которое не текст "
                  "и не число, пароли не сохранены"});
    EXPECT_EQ(file(PASSWORDS), passwords);
    EXPECT_EQ(buildtree::state().passwords_dirty, 1);
}

TEST_F(DialogsPage, SaveIsRefusedWithoutAPlainClickOnAShownHouse)
{
    const auto before = testenv::hash_tree(tree());
    save(); // no house shown yet
    click(BUTTON_ATREIDES);
    for (int type : {ui::TYPE_RIGHT_CLICK, ui::TYPE_DOUBLE_CLICK}) {
        edit(EDITOR_GREETING, "never written");
        click(BUTTON_DIALOGS_SAVE, type);
    }
    EXPECT_EQ(testenv::hash_tree(tree()), before);
    EXPECT_TRUE(ui::model().control_enabled(BUTTON_DIALOGS_SAVE));
}

// Texts and passwords are saved together: a file that cannot be written is one box naming it,
// neither file changes, both stay waiting for their write (the close asks), and a later Save
// writes both.
TEST_F(DialogsPage, AFileThatCannotBeWrittenLeavesBothUnwrittenAndTheEditsWaiting)
{
    const struct {
        std::string blocked;
        std::string briefing;
        std::string password;
        std::string box;
    } cases[] = {
        {DIALOGS, "A BRIEFING NOT YET SAVED.", "ATRNEWPASS",
         "error | ошибка / file texts\\dialogs_hack.asm is not written: it is read-only | файл "
         "texts\\dialogs_hack.asm не записан: он только для чтения, nothing is saved | ничего не "
         "сохранено"},
        {PASSWORDS, "ANOTHER BRIEFING.", "ATRPASSTWO",
         "error | ошибка / cant save passwords data into file password.asm, nothing is saved | "
         "ничего не сохранено\n\nfile texts\\password.asm is not written: it is read-only | файл "
         "texts\\password.asm не записан: он только для чтения"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.blocked);
        const std::string dialogs = file(DIALOGS);
        const std::string passwords = file(PASSWORDS);
        std::filesystem::permissions(tree() / c.blocked, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::remove);
        click(BUTTON_ATREIDES);
        choose_mission(1);
        edit(EDITOR_BRIEFING, c.briefing);
        type_password(c.password);
        expect_boxes(1);
        save();
        EXPECT_EQ(take_boxes(), std::vector<std::string>{c.box});
        EXPECT_EQ(file(DIALOGS), dialogs);
        EXPECT_EQ(file(PASSWORDS), passwords);
        EXPECT_EQ(buildtree::files_awaiting_write(),
                  (std::vector<std::string>{"texts\\dialogs_hack.asm", "texts\\password.asm"}));

        std::filesystem::permissions(tree() / c.blocked, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
        save();
        EXPECT_EQ(take_boxes(), std::vector<std::string>{});
        EXPECT_NE(file(DIALOGS).find(c.briefing), std::string::npos);
        EXPECT_NE(file(PASSWORDS).find("\"" + c.password + "\""), std::string::npos);
        EXPECT_EQ(buildtree::files_awaiting_write(), std::vector<std::string>{});
    }
}

// A password typed for one mission stays while the user goes to other missions and houses, shows
// again on coming back, and each reaches the passwords file at the next Save. One that breaks a
// rule is refused with a box naming its label while the others are written.
TEST_F(DialogsPage, PasswordsTypedForSeveralMissionsAreKeptUntilTheSave)
{
    click(BUTTON_ATREIDES);
    choose_mission(1);
    type_password("ATRPASS001");
    choose_mission(2);
    type_password("ATRPASS002");
    choose_mission(3);
    type_password("ATRPASS003");
    choose_mission(1);
    EXPECT_EQ(ui::model().text(FIELD_PASSWORD), "ATRPASS001");
    click(BUTTON_ORDOS);
    choose_mission(1);
    type_password("SHORT");
    click(BUTTON_ATREIDES);
    choose_mission(2);
    EXPECT_EQ(ui::model().text(FIELD_PASSWORD), "ATRPASS002");
    choose_mission(3);
    ui::headless().answer_message(ui::MessageAnswer::OK);
    save();
    EXPECT_EQ(take_boxes(),
              std::vector<std::string>{
                  "error | ошибка / PassO_00: password cant be less, than 10 symbols | PassO_00: "
                  "пароль не может быть меньше 10 символов"});
    std::string expected = sample_passwords();
    replace_once(expected, "\"ENAPASS00X\"", "\"ATRPASS001\"");
    replace_once(expected, "\"ENAPASS01X\"", "\"ATRPASS002\"");
    replace_once(expected, "\"ENAPASS02X\"", "\"ATRPASS003\"");
    EXPECT_EQ(file(PASSWORDS), expected);

    // The refused one is still there to be mended.
    click(BUTTON_ORDOS);
    choose_mission(1);
    EXPECT_EQ(ui::model().text(FIELD_PASSWORD), "SHORT");
    type_password("ORDPASS001");
    save();
    replace_once(expected, "\"ENOPASS00X\"", "\"ORDPASS001\"");
    EXPECT_EQ(file(PASSWORDS), expected);
}

// Both files read-only: one box names the first and says nothing is saved, and nothing is
// written, not even the backup.
TEST_F(DialogsPage, ASaveRefusedForBothFilesIsOneBoxAndWritesNothing)
{
    for (const std::string& name : {DIALOGS, PASSWORDS}) {
        ASSERT_EQ(::chmod((tree() / name).c_str(), 0444), 0);
    }
    const auto before = testenv::hash_tree(tree());
    click(BUTTON_ATREIDES);
    choose_mission(1);
    edit(EDITOR_BRIEFING, "never written");
    type_password("ATRNEWPASS");
    expect_boxes(1);
    save();
    const std::vector<std::string> boxes = take_boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("dialogs_hack.asm"), std::string::npos) << boxes[0];
    EXPECT_NE(boxes[0].find("nothing is saved"), std::string::npos) << boxes[0];
    EXPECT_FALSE(std::filesystem::exists(tree() / DIALOGS_BACKUP));
    EXPECT_EQ(testenv::hash_tree(tree()), before);
}

TEST_F(DialogsPage, ADamagedFileDisablesThePageAndRefusesSave)
{
    // The Ordos greeting holds a name nothing equates: its bytes cannot be known.
    std::string damaged = sample(DIALOGS);
    replace_once(damaged, "\tdc.b 'House Ordos greets you, commander.',0\r\n",
                 "\tdc.b 'House Ordos greets you, ',commander,0\r\n");
    write(DIALOGS, damaged);
    ui::headless().answer_message(ui::MessageAnswer::OK);
    shell::show_problems(buildtree::load_dialog_texts()); // as the language page loads them
    EXPECT_EQ(take_boxes(),
              std::vector<std::string>{
                  "Attention | Внимание / file of dialogs probably is corrupted | файл "
                  "диалогов по всей видимости поврежден"});
    update_dialogs_button();
    EXPECT_FALSE(ui::model().control_enabled(BUTTON_DIALOGS));

    // Texts before the damage are kept, the rest is left empty; nothing is written.
    click(BUTTON_ATREIDES);
    EXPECT_EQ(ui::model().text(EDITOR_GREETING), "HOUSE ATREIDES GREETS YOU, COMMANDER.");
    EXPECT_EQ(ui::model().text(EDITOR_BRIEFING), "");
    const auto before = testenv::hash_tree(tree());
    ui::headless().answer_message(ui::MessageAnswer::OK);
    save();
    EXPECT_EQ(take_boxes().size(), 1u);
    EXPECT_EQ(testenv::hash_tree(tree()), before);
}

} // namespace
} // namespace shelltest
