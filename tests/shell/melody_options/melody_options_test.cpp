// The melody options window on hand-written projects as users keep them (CR LF, Windows-1251,
// mode 0644): the project and its files shown, the tempo and master volume edited and saved into
// the code file with every other byte kept, a failed write keeping the edit, the question on
// closing, names that would leave the project's folder not followed, and the three ways in (a
// song of the browser, the test kit's project, a project of the music collection).
#include "shell/page_fixture.h"

#include "shell/app/page_interfaces.h"
#include "shell/melody_options/melody_options.h"
#include "shell/sounds/sounds_page.h"

#include <sys/stat.h>

namespace shelltest {

namespace {

namespace fs = std::filesystem;
using namespace shell;

constexpr int TEST_ROW = 0;
constexpr int SONG_ROW = 2;
constexpr int HOSTILE_ROW = 3;

// "; мелодия" and "; песня" in Windows-1251.
const std::string CODE_COMMENT = "; \xEC\xE5\xEB\xEE\xE4\xE8\xFF\r\n";
const std::string CFG_COMMENT = "; \xEF\xE5\xF1\xED\xFF\r\n";

const std::string SONG_CFG = "code 'song.code'\r\n" + CFG_COMMENT +
                             "\r\n"
                             "instrument lead,'lead.ins'\r\n"
                             "instrument \xC1\xE0\xF1,'bass.ins'\r\n" // "Бас", no file
                             "instrument escape,'..\\..\\outside.ins'\r\n"
                             "sample kick,'kick.sfx'\r\n"
                             "modulation wob,'wob.mod'\r\n";

// 17 + 9 + 17 + 2 + 15 + 11 + 13 + 12 + 13 + 11 + 6 = 126 bytes.
const std::string SONG_CODE = " SECTION HEADER\r\n"
                              " dc.b 1\r\n"
                              " dc.t channel_0\r\n"
                              "\r\n"
                              " SECTION CODE\r\n" +
                              CODE_COMMENT +
                              "channel_0: \r\n"
                              " tempo 120\r\n"
                              " patch lead\r\n"
                              " note $40\r\n"
                              " eos\r\n";

int mode_of(const fs::path& file)
{
    struct stat st {};
    return ::stat(file.c_str(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

class MelodyOptionsTest : public PageTree {
protected:
    MelodyOptions options;

    void SetUp() override
    {
        set_folders(tree());
        register_pages();
        open_browser(&shell::TRACKS_KIND);
        for (const char* row :
             {"My\\000\\000.cfg", "", "game\\song\\song.cfg", "game\\hostile\\hostile.cfg"})
            ui::model().add_item(LIST_ITEMS, -1, row);
        user_file("gems/game/song/song.cfg", SONG_CFG);
        user_file("gems/game/song/song.code", SONG_CODE);
        user_file("gems/game/song/lead.ins", "importraw 'lead.raw'\r\n");
        user_file("gems/game/song/kick.sfx", "RAW 'kick.snd'\r\n");
        user_file("gems/game/song/wob.mod", std::string("\0\0\1\1\0\0", 6));
        user_file("gems/outside.ins", "importraw 'song/lead.raw'\r\n");
        // A project whose code file lies outside its folder, holding a tempo.
        user_file("gems/game/hostile/hostile.cfg",
                  "code '..\\evil.code'\r\ninstrument far,'/tmp/far.ins'\r\n");
        user_file("gems/game/evil.code", "channel_0:\r\n tempo 50\r\n eos\r\n");
    }
    void TearDown() override { close_melody_options(); }

    void user_file(const std::string& name, const std::string& bytes) const
    {
        write(name, bytes);
        fs::permissions(tree() / name, fs::perms(0644));
    }
    void open_row(int row)
    {
        ui::model().user_select_row(LIST_ITEMS, row, false);
        dispatch();
        ASSERT_TRUE(open_melody_options(options, melody_project_file(MELODY_SELECTED_SONG, "")));
    }
    void pump()
    {
        while (auto event = ui::model().poll_event())
            handle_melody_options_event(options, *event);
    }
    void type(int control, const std::string& text)
    {
        ui::model().user_set_text(control, text);
        pump();
    }
    void click_save()
    {
        ui::model().user_click(BUTTON_MELODY_SAVE);
        pump();
    }
    void close_box()
    {
        ui::model().user_close_window(WINDOW_MELODY_OPTIONS);
        pump();
    }
    static std::vector<std::string> file_rows()
    {
        ui::Model& m = ui::model();
        std::vector<std::string> rows;
        for (int row = 0; row < m.item_count(LIST_MELODY_FILES); ++row) {
            std::string text;
            for (int column = 0; column < 4; ++column)
                text += (column ? " / " : "") + m.item_text(LIST_MELODY_FILES, row, column);
            rows.push_back(text);
        }
        return rows;
    }
};

const std::string ASK = "Attention | Внимание / Save the changes of the song? | Сохранить "
                        "изменения мелодии?";
const std::string DONE = "Attention | Внимание / Done | Сохранено";

TEST_F(MelodyOptionsTest, ShowsTheProjectItsFilesAndTheSongsSettings)
{
    open_row(SONG_ROW);
    ui::Model& m = ui::model();
    EXPECT_EQ(m.find_window(WINDOW_MELODY_OPTIONS)->title,
              "Melody Options | опции мелодии - song.cfg");
    EXPECT_FALSE(m.find_window(MAIN_WINDOW)->enabled);
    EXPECT_EQ(m.text(FIELD_MELODY_PROJECT), "gems/game/song/song.cfg");
    EXPECT_EQ(file_rows(), (std::vector<std::string>{
                               "code | код /  / song.code / 126",
                               "instrument | инструмент / lead / lead.ins / 22",
                               "instrument | инструмент / Бас / bass.ins / missing | нет файла",
                               "instrument | инструмент / escape / ..\\..\\outside.ins / outside "
                               "the folder | вне папки",
                               "sample | сэмпл / kick / kick.sfx / 16",
                               "modulation | модуляция / wob / wob.mod / 6",
                           }));
    EXPECT_EQ(m.text(FIELD_MELODY_TEMPO), "120");
    EXPECT_EQ(m.text(FIELD_MELODY_MASTER_VOLUME), "0");
    EXPECT_EQ(m.text(TEXT_MELODY_STATUS), "saved in song.code | сохраняется в song.code");
    EXPECT_TRUE(m.control_enabled(BUTTON_MELODY_SAVE));
}

TEST_F(MelodyOptionsTest, SaveChangesOnlyTheSettingsLines)
{
    shelltest::keep_gems_project("gems\\game\\song\\song.cfg");
    open_row(SONG_ROW);
    type(FIELD_MELODY_TEMPO, "96");
    type(FIELD_MELODY_MASTER_VOLUME, "-300"); // held to the signed byte
    expect_boxes(1);
    click_save();
    EXPECT_EQ(take_boxes(), std::vector<std::string>{DONE});
    EXPECT_EQ(ui::model().text(FIELD_MELODY_MASTER_VOLUME), "-128");
    EXPECT_EQ(file("gems/game/song/song.code"),
              " SECTION HEADER\r\n dc.b 1\r\n dc.t channel_0\r\n\r\n SECTION CODE\r\n" +
                  CODE_COMMENT +
                  "channel_0: \r\n mastervolume -128\r\n tempo 96\r\n patch lead\r\n"
                  " note $40\r\n eos\r\n");
    EXPECT_EQ(file("gems/game/song/song.cfg"), SONG_CFG);
    EXPECT_EQ(mode_of(tree() / "gems/game/song/song.code"), 0644);
    EXPECT_EQ(state().players.gems_project(), "") << "the next play compiles the song again";
    close_box(); // saved: no question
    EXPECT_TRUE(options.quit);
}

// An emptied tempo or master volume is no number: the Save is refused with a box naming the
// field, and the code file keeps its lines.
TEST_F(MelodyOptionsTest, AnEmptiedFieldRefusesTheSave)
{
    open_row(SONG_ROW);
    const struct {
        int field;
        const char* name;
    } cases[] = {{FIELD_MELODY_TEMPO, "tempo"}, {FIELD_MELODY_MASTER_VOLUME, "master volume"}};
    for (const auto& c : cases) {
        const std::string shown = ui::model().text(c.field);
        ui::model().user_focus(c.field);
        type(c.field, "");
        ui::model().user_focus(BUTTON_MELODY_SAVE);
        pump();
        expect_boxes(1);
        click_save();
        EXPECT_EQ(take_boxes(),
                  std::vector<std::string>{std::string("error | ошибка / \"") + c.name +
                                           "\": \"\" is not a number, nothing is "
                                           "saved | \"" +
                                           c.name + "\": \"\" не число, ничего не сохранено"});
        EXPECT_EQ(file("gems/game/song/song.code"), SONG_CODE);
        EXPECT_EQ(ui::model().text(c.field), "");
        type(c.field, shown);
    }
}

TEST_F(MelodyOptionsTest, AFailedWriteKeepsTheEditAndClosingAsks)
{
    const fs::path code = tree() / "gems/game/song/song.code";
    fs::permissions(code, fs::perms(0444));
    open_row(SONG_ROW);
    type(FIELD_MELODY_TEMPO, "200");
    expect_boxes(1);
    click_save();
    EXPECT_EQ(take_boxes(), std::vector<std::string>{"error | ошибка / file song.code is not "
                                                     "written: it is read-only | файл song.code "
                                                     "не записан: он только для чтения"});
    EXPECT_EQ(file("gems/game/song/song.code"), SONG_CODE);
    EXPECT_EQ(ui::model().text(FIELD_MELODY_TEMPO), "200");

    // Cancel stays; Yes saves, and a failed save stays too.
    for (ui::MessageAnswer answer : {ui::MessageAnswer::CANCEL, ui::MessageAnswer::YES}) {
        ui::headless().answer_message(answer);
        if (answer == ui::MessageAnswer::YES)
            expect_boxes(1);
        close_box();
        EXPECT_FALSE(options.quit);
    }
    take_boxes();
    fs::permissions(code, fs::perms(0644));
    ui::headless().answer_message(ui::MessageAnswer::YES);
    close_box();
    EXPECT_EQ(take_boxes(), std::vector<std::string>{ASK});
    EXPECT_TRUE(options.quit);
    EXPECT_EQ(file("gems/game/song/song.code"),
              replaced(SONG_CODE, " tempo 120\r\n", " tempo 200\r\n"));
}

TEST_F(MelodyOptionsTest, ClosingWithoutSavingDropsTheEdit)
{
    open_row(SONG_ROW);
    type(FIELD_MELODY_TEMPO, "121");
    type(FIELD_MELODY_TEMPO, "120"); // back to what the file says: nothing to ask
    close_box();
    EXPECT_TRUE(options.quit);
    options.quit = false;
    type(FIELD_MELODY_MASTER_VOLUME, "5");
    ui::headless().answer_message(ui::MessageAnswer::NO);
    close_box();
    EXPECT_EQ(take_boxes(), std::vector<std::string>{ASK});
    EXPECT_TRUE(options.quit);
    EXPECT_EQ(file("gems/game/song/song.code"), SONG_CODE);
}

TEST_F(MelodyOptionsTest, NamesLeavingTheProjectFolderAreNotFollowed)
{
    open_row(HOSTILE_ROW);
    ui::Model& m = ui::model();
    EXPECT_EQ(file_rows(), (std::vector<std::string>{
                               "code | код /  / ..\\evil.code / outside the folder | вне папки",
                               "instrument | инструмент / far / /tmp/far.ins / outside the "
                               "folder | вне папки",
                           }));
    EXPECT_EQ(m.text(TEXT_MELODY_STATUS),
              "cant read file ..\\evil.code | не удалось прочитать файл ..\\evil.code");
    EXPECT_EQ(m.text(FIELD_MELODY_TEMPO), "") << "the tempo of the file outside is not shown";
    for (int control : {FIELD_MELODY_TEMPO, FIELD_MELODY_MASTER_VOLUME, BUTTON_MELODY_SAVE})
        EXPECT_FALSE(m.control_enabled(control)) << control;
    click_save();
    close_box();
    EXPECT_TRUE(options.quit);
    EXPECT_EQ(file("gems/game/evil.code"), "channel_0:\r\n tempo 50\r\n eos\r\n");
}

TEST_F(MelodyOptionsTest, ProjectFilesOfEachMode)
{
    const fs::path db = tree().parent_path() / "Documents" / "GEMSDATABASE";
    state().gems_database_folder = db;
    ui::model().user_select_row(LIST_ITEMS, SONG_ROW, false);
    dispatch();
    const struct {
        int mode;
        std::string project;
        fs::path file; // empty: refused
    } cases[] = {
        {MELODY_SELECTED_SONG, "", tree() / "gems/game/song/song.cfg"},
        {MELODY_COLLECTION, db.string() + "\\Song\\sub\\x.cfg", db / "Song/sub/x.cfg"},
        {MELODY_COLLECTION, db.string() + "/Song/../../x.cfg", {}},
        {MELODY_COLLECTION, (tree() / "gems/game/song/song.cfg").string(), {}},
        {MELODY_TEST_PROJECT, (tree() / "ZOQ\\gemstest\\My\\000\\000.cfg").string(),
         tree() / "ZOQ/gemstest/My/000/000.cfg"},
        {MELODY_TEST_PROJECT, (tree() / "ZOQ\\gemstest\\..\\..\\x.cfg").string(), {}},
        {MELODY_TEST_PROJECT, (tree() / "gems\\x.cfg").string(), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(melody_project_file(c.mode, c.project), c.file) << c.project;
    ui::model().user_select_row(LIST_ITEMS, -1, false);
    dispatch();
    EXPECT_EQ(melody_project_file(MELODY_SELECTED_SONG, ""), fs::path());
}

// The whole way in, as the user takes it: the window opened by its caller runs its own loop, in
// which the user clicks Save and closes it; what the window shows is read when the Save's box
// comes up.
class MelodyOptionsWayIn : public MelodyOptionsTest {
protected:
    std::vector<std::string> seen;

    // `open` runs the window after the user's clicks are queued.
    void run_with_save(const std::function<void()>& open)
    {
        ui::headless().set_unexpected_dialog_hook([this](const ui::DialogRequest& request) {
            ui::Model& m = ui::model();
            seen.push_back(m.text(FIELD_MELODY_PROJECT) + " tempo " + m.text(FIELD_MELODY_TEMPO) +
                           " / " + request.text);
        });
        ui::post_control_event(WINDOW_MELODY_OPTIONS, BUTTON_MELODY_SAVE);
        ui::Event close;
        close.kind = ui::EVENT_CLOSE_WINDOW;
        close.window = WINDOW_MELODY_OPTIONS;
        ui::model().post_event(close);
        open();
        ui::headless().set_unexpected_dialog_hook([](const ui::DialogRequest& request) {
            ADD_FAILURE() << "unexpected dialog: " << request.text;
        });
        EXPECT_FALSE(ui::model().window_exists(WINDOW_MELODY_OPTIONS));
        EXPECT_TRUE(ui::model().find_window(MAIN_WINDOW)->enabled);
    }
    void choose(int row, int item)
    {
        ui::model().user_select_row(LIST_ITEMS, row, false);
        dispatch();
        ui::model().user_menu(item, MAIN_WINDOW);
        run_with_save([] { dispatch(); });
    }
};

TEST_F(MelodyOptionsWayIn, TheSongsOptionsItem)
{
    choose(SONG_ROW, 26);
    EXPECT_EQ(seen,
              std::vector<std::string>{"gems/game/song/song.cfg tempo 120 / Done | Сохранено"});
}

TEST_F(MelodyOptionsWayIn, TheTestProjectsOptionsItem)
{
    user_file("ZOQ/gemstest/My/000/000.cfg", "code '000.code'\r\n");
    user_file("ZOQ/gemstest/My/000/000.code", "channel_0:\r\n tempo 77\r\n eos\r\n");
    // The first row's menu names the test project whatever the row says.
    choose(TEST_ROW, 27);
    EXPECT_EQ(seen,
              std::vector<std::string>{"ZOQ/gemstest/My/000/000.cfg tempo 77 / Done | Сохранено"});
}

TEST_F(MelodyOptionsWayIn, AProjectOfTheMusicCollection)
{
    const fs::path db = tree().parent_path() / "Documents" / "GEMSDATABASE";
    state().gems_database_folder = db;
    testenv::write_bytes(db / "Song/sub/x.cfg", "code 'x.code'\r\n");
    testenv::write_bytes(db / "Song/sub/x.code", "channel_0:\r\n tempo $50\r\n eos\r\n");
    run_with_save([&db] {
        state().registry.need<iface::MelodyOptions>().run(MELODY_COLLECTION,
                                                          db.string() + "\\Song\\sub\\x.cfg");
    });
    EXPECT_EQ(seen, std::vector<std::string>{(db / "Song/sub/x.cfg").string() +
                                             " tempo 80 / Done | Сохранено"});
    EXPECT_EQ(testenv::read_bytes(db / "Song/sub/x.code"), "channel_0:\r\n tempo $50\r\n eos\r\n")
        << "nothing changed, nothing written";
}

TEST_F(MelodyOptionsWayIn, AProjectThatCannotBeReadIsToldAndOpensNoWindow)
{
    expect_boxes(2);
    ui::model().user_menu(27, MAIN_WINDOW); // the kit has no project yet
    dispatch();
    state().registry.need<iface::MelodyOptions>().run(MELODY_COLLECTION, "/etc/x.cfg");
    EXPECT_EQ(take_boxes(),
              (std::vector<std::string>{
                  "error | ошибка / cant read file 000.cfg | не удалось прочитать файл 000.cfg",
                  "error | ошибка / cant read file x.cfg | не удалось прочитать файл x.cfg"}));
    EXPECT_FALSE(ui::model().window_exists(WINDOW_MELODY_OPTIONS));
    EXPECT_TRUE(ui::model().find_window(MAIN_WINDOW)->enabled);
}

TEST_F(MelodyOptionsTest, ControlsCoverNoOtherAndStayInside)
{
    open_row(SONG_ROW);
    const ui::Model& m = ui::model();
    const ui::Rect window = m.find_window(WINDOW_MELODY_OPTIONS)->rect;
    std::vector<const ui::Control*> controls;
    for (int n = WINDOW_MELODY_OPTIONS + 1; n <= LAST_MELODY_CONTROL; ++n) {
        const ui::Control* c = m.find_control(n);
        ASSERT_NE(c, nullptr) << n;
        EXPECT_EQ(c->window, WINDOW_MELODY_OPTIONS) << n;
        EXPECT_LE(c->rect.x + c->rect.width, window.width) << n;
        EXPECT_LE(c->rect.y + c->rect.height, window.height) << n;
        if (c->kind != ui::ControlKind::FRAME)
            controls.push_back(c);
    }
    EXPECT_EQ(covering_controls(controls), std::vector<std::string>{});
}

} // namespace

} // namespace shelltest
