// The Language page, headless on the sample tree: the option pairs follow the flags, Apply writes
// language_info.asm and reads the other language's files, brings the Dialogs page up to date,
// checks the dialogs file again and calls the hooks of the pages that depend on the flags.
#include "screens/state.h"
#include "shell/page_of.h"
#include "shell/screens/screens_page.h"
#include "shell/texts/dialogs_page.h"
#include "shell/texts/texts_fixture.h"
#include "shell/units/units_page.h"
#include "sound/sound_state.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace shelltest {
namespace {

using namespace shell;

const std::string RUSSIAN_DIALOGS = "texts/dialogs_hack_RUS.asm";

// language_info.asm as Apply writes it, for the five values in file order.
std::string language_info(const std::vector<int>& values)
{
    const char* const lines[] = {
        "RU_DIALOGS = %d\t; текст ментата", "RU_NAMES = %d\t; имена юнитов и зданий",
        "RU_GFX = %d\t; элементы графики", "RU_PASSWORD = %d\t; пароли", "RU_SOUND = %d\t; звуки"};
    std::string utf8;
    for (std::size_t i = 0; i < values.size(); ++i) {
        std::string line = lines[i];
        line.replace(line.find("%d"), 2, std::to_string(values[i]));
        utf8 += line + "\r\n";
    }
    return os::utf8_to_ansi(utf8);
}

class LanguagePage : public TextsPages {
protected:
    void SetUp() override
    {
        TextsPages::SetUp();
        open_pages();
    }

    // The user picks the options of each row (true: Russian) and presses Apply.
    static void apply(const std::vector<bool>& russian)
    {
        const int first_options[] = {OPTION_DIALOGS_ENGLISH, OPTION_NAMES_ENGLISH,
                                     OPTION_GFX_ENGLISH, OPTION_PASSWORDS_ENGLISH,
                                     OPTION_SOUNDS_ENGLISH};
        for (std::size_t row = 0; row < russian.size(); ++row)
            ui::model().user_click(first_options[row] + (russian[row] ? 1 : 0));
        click(BUTTON_LANGUAGE_APPLY);
    }
};

TEST_F(LanguagePage, OptionPairsFollowTheFlags)
{
    ui::Model& m = ui::model();
    const int russian_options[] = {OPTION_DIALOGS_RUSSIAN, OPTION_NAMES_RUSSIAN, OPTION_GFX_RUSSIAN,
                                   OPTION_PASSWORDS_RUSSIAN, OPTION_SOUNDS_RUSSIAN};
    buildtree::State& s = buildtree::state();
    s.lang_ru_names = 1;
    s.lang_ru_sound = 1;
    init_language_option_pairs();
    const int expected[] = {0, 1, 0, 0, 1};
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(m.state(russian_options[row]), expected[row]) << row;
        EXPECT_EQ(m.state(russian_options[row] - 1), 1 - expected[row]) << row;
    }
    // A click on one option of a row leaves the other rows alone.
    m.user_click(OPTION_DIALOGS_RUSSIAN);
    EXPECT_EQ(m.state(OPTION_DIALOGS_ENGLISH), 0);
    EXPECT_EQ(m.state(OPTION_NAMES_RUSSIAN), 1);
}

TEST_F(LanguagePage, ApplyWritesTheFlagsAndReadsTheOtherLanguage)
{
    ui::Model& m = ui::model();
    click(BUTTON_ATREIDES);
    choose_mission(1);
    ASSERT_EQ(m.text(FIELD_PASSWORD), "ENAPASS00X");

    apply({true, true, false, true, false});
    EXPECT_EQ(file("language_info.asm"), language_info({1, 1, 0, 1, 0}));
    const buildtree::State& s = buildtree::state();
    EXPECT_EQ(s.lang_ru_dialogs, 1);
    EXPECT_EQ(s.lang_ru_gfx, 0);
    EXPECT_EQ(s.units[1].name, "Транспортник");
    // The Dialogs page shows the shown house and mission in the new language.
    EXPECT_EQ(m.text(EDITOR_GREETING), "ДОМ АТРЕЙДЕС ПРИВЕТСТВУЕТ ТЕБЯ, КОМАНДИР.");
    EXPECT_EQ(m.text(EDITOR_BRIEFING), "ИНСТРУКТАЖ МИССИИ 2 ДОМА ATR.");
    EXPECT_EQ(m.text(FIELD_PASSWORD), "RUAPASS00X");
    EXPECT_EQ(m.state(COMBO_MISSION), 1);

    // Save now writes the Russian files only.
    edit(EDITOR_ADVICE, "держи оборону");
    type_password("RUNEWPASS0");
    save();
    EXPECT_EQ(file("texts/dialogs_hack_RUS(backup).asm"), sample(RUSSIAN_DIALOGS));
    EXPECT_NE(
        file(RUSSIAN_DIALOGS).find(os::utf8_to_ansi("AtrM1Advice:\r\n\tdc.b 'ДЕРЖИ ОБОРОНУ.',0")),
        std::string::npos);
    EXPECT_NE(file("texts/password_rus.asm").find("\"RUNEWPASS0\""), std::string::npos);
    EXPECT_EQ(file("texts/dialogs_hack.asm"), sample("texts/dialogs_hack.asm"));
    EXPECT_EQ(file("texts/password.asm"), sample("texts/password.asm"));
    EXPECT_FALSE(std::filesystem::exists(tree() / "texts/dialogs_hack(backup).asm"));

    apply({false, false, false, false, false});
    EXPECT_EQ(file("language_info.asm"), sample("language_info.asm"));
    EXPECT_EQ(m.text(EDITOR_GREETING), "HOUSE ATREIDES GREETS YOU, COMMANDER.");
    EXPECT_EQ(m.text(FIELD_PASSWORD), "ENAPASS00X");
    EXPECT_EQ(buildtree::state().units[1].name, "Carryall");
}

// Texts a refused Dialogs Save left in memory stay through an Apply that reads their files again;
// an Apply that would switch them to the other language's files asks first, and "no" keeps both
// the language and the texts.
TEST_F(LanguagePage, TextsWaitingForTheirWriteStayOrTheSwitchAsksFirst)
{
    const std::vector<std::string> waiting = {"texts\\dialogs_hack.asm", "texts\\password.asm"};
    for (const char* name : {"texts/dialogs_hack.asm", "texts/password.asm"}) {
        ASSERT_EQ(::chmod((tree() / name).c_str(), 0444), 0);
    }
    ui::Model& m = ui::model();
    const buildtree::State& s = buildtree::state();
    click(BUTTON_ATREIDES);
    choose_mission(1);
    edit(EDITOR_ADVICE, "hold the line");
    type_password("ATRNEWPASS");
    expect_boxes(1);
    save();
    ASSERT_EQ(take_boxes().size(), 1u);

    apply({false, true, false, false, false});
    EXPECT_EQ(s.lang_ru_names, 1);
    EXPECT_EQ(m.text(EDITOR_ADVICE), "HOLD THE LINE.");
    EXPECT_EQ(m.text(FIELD_PASSWORD), "ATRNEWPASS");
    EXPECT_EQ(buildtree::files_awaiting_write(), waiting);

    ui::headless().answer_message(ui::MessageAnswer::NO);
    apply({true, true, false, true, false});
    ASSERT_EQ(ui::headless().shown().size(), 1u);
    const std::string question = ui::headless().shown()[0].text;
    for (const std::string& file : waiting) {
        EXPECT_NE(question.find(file), std::string::npos) << question;
    }
    ui::headless().clear_shown();
    EXPECT_EQ(s.lang_ru_dialogs, 0);
    EXPECT_EQ(s.lang_ru_password, 0);
    EXPECT_EQ(m.state(OPTION_DIALOGS_ENGLISH), 1);
    EXPECT_EQ(m.text(EDITOR_ADVICE), "HOLD THE LINE.");
    EXPECT_EQ(buildtree::files_awaiting_write(), waiting);

    ui::headless().answer_message(ui::MessageAnswer::YES);
    apply({true, true, false, true, false});
    ui::headless().clear_shown();
    EXPECT_EQ(s.lang_ru_dialogs, 1);
    EXPECT_EQ(m.text(FIELD_PASSWORD), "RUAPASS00X");
    EXPECT_TRUE(buildtree::files_awaiting_write().empty());
}

// What was typed on the Dialogs page and not saved stays through an Apply that reads its file in
// the same language, and the page still holds it for the close; an Apply that would show the
// other language's file in its place asks first: "no" keeps the language and the text, "yes"
// shows the other file's.
TEST_F(LanguagePage, TextsAndPasswordsTypedButNotSavedStayOrTheSwitchAsksFirst)
{
    struct Case {
        int control;
        std::string typed;
        std::vector<bool> switched;
        const char* file;
        std::string shown_after_switch;
    };
    const Case cases[] = {
        {EDITOR_BRIEFING,
         "TYPED BUT NOT SAVED.",
         {true, false, false, false, false},
         "texts\\dialogs_hack.asm",
         "ИНСТРУКТАЖ МИССИИ 2 ДОМА ORD."},
        {FIELD_PASSWORD,
         "NEWPASS77",
         {false, false, false, true, false},
         "texts\\password.asm",
         "RUOPASS00X"},
    };
    ui::Model& m = ui::model();
    const shell::Page& dialogs = *page_shown_as(PAGE_DIALOGS);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        apply({false, false, false, false, false});
        click(BUTTON_ORDOS);
        choose_mission(1);
        if (c.control == FIELD_PASSWORD)
            type_password(c.typed);
        else
            edit(c.control, c.typed);
        ASSERT_TRUE(dialogs.unsaved_at_end());

        apply({false, false, false, false, false});
        EXPECT_TRUE(ui::headless().shown().empty());
        EXPECT_EQ(m.text(c.control), c.typed);
        EXPECT_TRUE(dialogs.unsaved_at_end());

        ui::headless().answer_message(ui::MessageAnswer::NO);
        apply(c.switched);
        ASSERT_EQ(ui::headless().shown().size(), 1u);
        const std::string question = ui::headless().shown()[0].text;
        EXPECT_NE(question.find(c.file), std::string::npos) << question;
        ui::headless().clear_shown();
        EXPECT_EQ(buildtree::state().lang_ru_dialogs, 0);
        EXPECT_EQ(buildtree::state().lang_ru_password, 0);
        EXPECT_EQ(m.text(c.control), c.typed);

        ui::headless().answer_message(ui::MessageAnswer::YES);
        apply(c.switched);
        ui::headless().clear_shown();
        EXPECT_EQ(m.text(c.control), c.shown_after_switch);
        EXPECT_FALSE(dialogs.unsaved_at_end());
    }
}

TEST_F(LanguagePage, ApplyWithoutAHouseShownChangesNoDialogsControl)
{
    ui::Model& m = ui::model();
    apply({true, false, false, true, false});
    EXPECT_EQ(m.text(FRAME_HOUSE), "");
    EXPECT_EQ(m.text(EDITOR_GREETING), "");
    EXPECT_EQ(m.text(FIELD_PASSWORD), "");
    EXPECT_FALSE(m.control_enabled(COMBO_MISSION));
    EXPECT_EQ(buildtree::state().passwords[1].text, "RUAPASS00X");
}

TEST_F(LanguagePage, TextsOfTheOtherLanguageNeverStayBehind)
{
    // The Russian file lacks the Sardaukar greeting.
    std::string russian = sample(RUSSIAN_DIALOGS);
    const std::size_t from = russian.find("SardBegins:");
    const std::size_t to = russian.find("AtrM0:");
    ASSERT_LT(from, to);
    russian.erase(from, to - from);
    write(RUSSIAN_DIALOGS, russian);
    click(BUTTON_SARDAUKARS);
    ASSERT_EQ(ui::model().text(EDITOR_GREETING), "HOUSE SARDAUKAR GREETS YOU, COMMANDER.");
    apply({true, false, false, false, false});
    EXPECT_EQ(ui::model().text(EDITOR_GREETING), "");
}

TEST_F(LanguagePage, ApplyChecksTheDialogsFileAgain)
{
    // An instruction under AtrM0: the text's data end before its 0.
    std::string damaged = sample(RUSSIAN_DIALOGS);
    const std::size_t at = damaged.find("\tdc.b", damaged.find("AtrM0:"));
    damaged.insert(at, "\tnop\r\n");
    write(RUSSIAN_DIALOGS, damaged);
    ASSERT_TRUE(ui::model().control_enabled(BUTTON_DIALOGS));
    ui::headless().answer_message(ui::MessageAnswer::OK);
    apply({true, false, false, false, false});
    EXPECT_EQ(take_boxes().size(), 1u);
    EXPECT_FALSE(ui::model().control_enabled(BUTTON_DIALOGS));
    apply({false, false, false, false, false});
    EXPECT_TRUE(ui::model().control_enabled(BUTTON_DIALOGS));
}

TEST_F(LanguagePage, AFlagsFileThatCannotBeWrittenIsReportedAndTheFilesAreStillRead)
{
    std::filesystem::remove(tree() / "language_info.asm");
    std::filesystem::create_directory(tree() / "language_info.asm");
    ui::headless().answer_message(ui::MessageAnswer::OK);
    apply({false, false, false, true, false});
    EXPECT_EQ(take_boxes(),
              std::vector<std::string>{
                  "error | ошибка / file language_info.asm is busy for rewrite | файл "
                  "language_info.asm занят другим приложением"});
    EXPECT_EQ(buildtree::state().passwords[1].text, "RUAPASS00X");
}

// A switch reaches the pages that show what it read again: the game's sound list read again with
// the units' shoot sounds and the house-selection songs listed from it, and the Screens tab's
// house selection or first title picture loaded again as its button's double click loads it.
TEST_F(LanguagePage, ApplyHasThePagesThatShowTheLanguageFollowIt)
{
    ui::Model& m = ui::model();
    m.create_control(COMBO_SHOOT_SOUND, ui::ControlKind::COMBO, 0, 0, 60, 20);
    m.create_control(COMBO_FIRST_HOUSE_SOUND, ui::ControlKind::COMBO, 0, 20, 60, 20);
    const struct {
        int layer;
        int posted;
    } cases[] = {{0, -1},
                 {1, BUTTON_FIRST_SCREEN + screens::SCREEN_HERBS},
                 {4, BUTTON_FIRST_SCREEN + screens::SCREEN_TITLE},
                 {2, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layer);
        sound::state().game_sound_list.clear();
        m.clear_items(COMBO_SHOOT_SOUND);
        m.clear_items(COMBO_FIRST_HOUSE_SOUND);
        page_of<ScreensPage>().tab().current_layer_code = c.layer;
        // Only the click is handed over: what Apply posts for the Screens page stays queued.
        m.user_click(BUTTON_LANGUAGE_APPLY);
        const std::optional<ui::Event> apply = m.poll_event();
        ASSERT_TRUE(apply && state().registry.dispatch_control(*apply));
        std::vector<ui::Event> posted;
        while (const std::optional<ui::Event> event = m.poll_event())
            posted.push_back(*event);
        EXPECT_GT(sound::state().game_sound_list.size(), 1u);
        EXPECT_GT(m.item_count(COMBO_SHOOT_SOUND), 1);
        EXPECT_GT(m.item_count(COMBO_FIRST_HOUSE_SOUND), 1);
        if (c.posted < 0) {
            EXPECT_TRUE(posted.empty());
            continue;
        }
        ASSERT_EQ(posted.size(), 1u);
        EXPECT_EQ(posted[0].control, c.posted);
        EXPECT_EQ(posted[0].type, ui::TYPE_DOUBLE_CLICK);
        EXPECT_EQ(posted[0].window, MAIN_WINDOW);
    }
}

} // namespace
} // namespace shelltest
