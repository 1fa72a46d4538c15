// The Sounds page's music database view on a copy of the sample tree, with the list address set
// to a real HTTPS server on 127.0.0.1 (its test authority handed over as the program's trusted
// one by the program's own setter, never by the environment): the list fetched through window 840,
// a song downloaded into the database folder and listed, its project played, imported into a game
// song and that song played from the track list; then the failures the user sees and the menu of
// the project list.
#include "shell/page_fixture.h"
#include "shell/recording_page.h"

#include "drivers/gems_player.h"
#include "drivers/opn_driver.h"
#include "drivers/psg.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/presenter.h"
#include "shell/app/event_loop.h"
#include "shell/app/page_interfaces.h"
#include "shell/app/startup.h"
#include "shell/music_database/music_database_view.h"
#include "shell/music_database/music_downloads.h"
#include "shell/recording_opener.h"
#include "shell/sounds/sounds_page.h"
#include "sound/sound_state.h"
#include "support/eventually.h"
#include "support/https_server.h"
#include "support/ui_fixture.h"

#include <cstdlib>
#include <functional>

namespace shelltest {

namespace {

namespace fs = std::filesystem;
using Rows = std::vector<std::string>;

constexpr int GAME_SHOT01_ROW = 3;

class MusicDatabase : public PageTree {
protected:
    static void SetUpTestSuite() { server = new testenv::HttpsServer(); }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }

    void SetUp() override
    {
        ASSERT_TRUE(server->running());
        register_pages();
        open_browser(&shell::TRACKS_KIND);
        shelltest::page_shown_as(shell::PAGE_SOUNDS)->create_controls();
        drivers::OpenOPNDriver(3);
        shell::State& s = shell::state();
        s.gems_database_folder = database.path() / "GEMSDATABASE";
        fs::create_directories(s.gems_database_folder);
        s.ini_path = tree() / "ZOQ/ZOQ.ini";
        set_list_address(server->address("list.txt"));
        shell::set_music_authority_file(server->authority_file().string());
        for (const std::string& row : shell::track_list_rows(false))
            ui::model().add_item(LIST_ITEMS, -1, row);
        click(shell::BUTTON_ONLINE);
    }
    void TearDown() override
    {
        // The view's downloads end with its page.
        reset_every_state();
        shell::set_music_authority_file("");
    }

    void set_list_address(const std::string& address) const
    {
        write("ZOQ/ZOQ.ini", "[MAIN]\r\nSplashScreen=2\r\nMusicListAddress=" + address + "\r\n");
    }

    // The sample tree's title song packed as the database song "night" (its own folder inside).
    std::string night_zip() const
    {
        std::vector<testenv::ZipMember> members = {{"night/", "", 040755}};
        for (const auto& item : fs::directory_iterator(tree() / "gems/game/title"))
            members.push_back(
                {"night/" + item.path().filename().string(), testenv::read_bytes(item.path())});
        return testenv::zip_bytes(members);
    }
    void serve_list(const std::string& zip) const
    {
        server->serve("night.zip", zip);
        server->serve("list.txt", "ZOQ music list 1\r\nnight\t" + server->address("night.zip") +
                                      "\t" + std::to_string(zip.size()) + "\r\nbroken\t" +
                                      server->address("garbage") + "\t3000\r\n");
    }

    // Hands the waiting events to the program one by one until `enough` holds after one (given
    // the event just handled) or none waits; whether it held.
    static bool handle_events_until(const std::function<bool(const ui::Event&)>& enough)
    {
        while (const std::optional<ui::Event> event = ui::poll_event()) {
            shell::handle_event(*event);
            if (enough(*event))
                return true;
        }
        return false;
    }
    // Runs the event loop until the event `kind` has been handled (the workers post it).
    static bool run_until(int kind)
    {
        bool handled = false;
        return testenv::eventually([&handled] { return handled; },
                                   [&handled, kind] {
                                       handled = handle_events_until(
                                           [kind](const ui::Event& e) { return e.kind == kind; });
                                   });
    }
    static bool download_window_open(int cancel_button)
    {
        const ui::Model& m = ui::model();
        return m.window_exists(shell::WINDOW_DOWNLOAD) && m.control_exists(cancel_button) &&
               m.control_exists(shell::PROGRESS_DOWNLOAD) &&
               !m.find_window(shell::MAIN_WINDOW)->enabled;
    }
    static bool download_window_gone()
    {
        const ui::Model& m = ui::model();
        return !m.window_exists(shell::WINDOW_DOWNLOAD) &&
               m.find_window(shell::MAIN_WINDOW)->enabled;
    }
    static Rows rows(int list)
    {
        Rows out;
        for (int row = 0; row < ui::model().item_count(list); ++row)
            out.push_back(ui::model().item_text(list, row));
        return out;
    }
    // The user's click and the worker's event go through the loop, which may see the event
    // before the click's handler has returned.
    void get_list()
    {
        ui::model().user_click(shell::BUTTON_GET_MUSIC_LIST, ui::TYPE_LEFT_CLICK);
        ASSERT_TRUE(run_until(shell::EVENT_MUSIC_LIST_LOADED));
        EXPECT_TRUE(download_window_gone());
    }
    void download(int row)
    {
        ui::model().user_select_row(shell::LIST_MUSIC, row, false);
        dispatch();
        ui::model().user_click(shell::BUTTON_DOWNLOAD_SONG, ui::TYPE_LEFT_CLICK);
        ASSERT_TRUE(run_until(shell::EVENT_MUSIC_ARCHIVE_LOADED));
        EXPECT_TRUE(download_window_gone());
    }
    // A download from the stalling server (10 bytes of the 20 the list announces, then nothing),
    // the bar followed until it shows the half (or a minute has passed).
    void start_stalled_download()
    {
        server->serve("list.txt",
                      "ZOQ music list 1\r\nslow\t" + server->address("stall?size=20") + "\t20\r\n");
        get_list();
        ui::model().user_select_row(shell::LIST_MUSIC, 0, false);
        click(shell::BUTTON_DOWNLOAD_SONG);
        ASSERT_TRUE(download_window_open(shell::BUTTON_CANCEL_ARCHIVE));
        const auto half = [] { return ui::model().state(shell::PROGRESS_DOWNLOAD) == 50; };
        testenv::eventually(
            half, [&half] { handle_events_until([&half](const ui::Event&) { return half(); }); });
    }
    void open_song(int row)
    {
        ui::model().user_select_row(shell::LIST_LOCAL_MUSIC, row, false);
        click(shell::LIST_LOCAL_MUSIC, ui::TYPE_DOUBLE_CLICK);
    }

    static testenv::HttpsServer* server;
    testenv::TempDir database;
};

testenv::HttpsServer* MusicDatabase::server = nullptr;

TEST_F(MusicDatabase, ASongGoesFromTheListIntoAGameSongAndPlays)
{
    const std::string zip = night_zip();
    serve_list(zip);
    get_list();
    EXPECT_EQ(rows(shell::LIST_MUSIC), (Rows{"night", "broken"}));

    download(0);
    const fs::path song = shell::state().gems_database_folder / "night";
    EXPECT_EQ(testenv::read_bytes(song / "title.cfg"), file("gems/game/title/title.cfg"));
    EXPECT_EQ(rows(shell::LIST_LOCAL_MUSIC), Rows{"night"});

    open_song(0);
    EXPECT_EQ(ui::model().column_title(shell::LIST_MUSIC_TRACKS, 0), "night");
    EXPECT_EQ(rows(shell::LIST_MUSIC_TRACKS), Rows{"title.cfg"});

    ui::model().user_select_row(shell::LIST_MUSIC_TRACKS, 0, false);
    click(shell::LIST_MUSIC_TRACKS, ui::TYPE_DOUBLE_CLICK);
    EXPECT_EQ(shell::state().players.gems_project(), (song / "title.cfg").string());
    EXPECT_FALSE(shell::state().players.gems_banks().sequence.empty());

    // Into the game's first shot sound; the other shots of its folder stay as they were.
    const std::string shot02 = file("gems/game/sfx/shot02.cfg");
    ui::model().user_select_row(LIST_ITEMS, GAME_SHOT01_ROW, false);
    ui::headless().answer_message(ui::MessageAnswer::YES);
    expect_boxes(1);
    click(shell::BUTTON_IMPORT_SONG);
    const Rows boxes = take_boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].rfind("Attention! | Внимание! / These files of the game's song will be "
                             "replaced:",
                             0),
              0u)
        << boxes[0];
    EXPECT_NE(boxes[0].find("\nshot01.cfg"), std::string::npos);
    EXPECT_EQ(boxes[1], "Attention! | Внимание! / Import is succesfully | Ипорт успешно завершен");
    EXPECT_EQ(file("gems/game/sfx/shot01.cfg"), file("gems/game/title/title.cfg"));
    EXPECT_EQ(file("gems/game/sfx/title.code"), file("gems/game/title/title.code"));
    EXPECT_FALSE(fs::exists(tree() / "gems/game/sfx/title.cfg"));
    EXPECT_EQ(file("gems/game/sfx/shot02.cfg"), shot02);

    // Played from the track list, the game song now compiles the imported project.
    shell::state().players.forget_gems_project();
    ui::model().user_select_row(LIST_ITEMS, GAME_SHOT01_ROW, false);
    click(LIST_ITEMS, ui::TYPE_DOUBLE_CLICK);
    EXPECT_EQ(shell::state().players.gems_project(), "gems/game\\sfx\\shot01.cfg");
    EXPECT_FALSE(shell::state().players.gems_banks().sequence.empty());
}

TEST_F(MusicDatabase, ImportAnsweredNoChangesNothing)
{
    const fs::path song = shell::state().gems_database_folder / "night";
    testenv::write_bytes(song / "night.cfg", "code 'title.code'\r\n");
    click(shell::BUTTON_RESCAN_MUSIC);
    open_song(0);
    ui::model().user_select_row(shell::LIST_MUSIC_TRACKS, 0, false);
    ui::model().user_select_row(LIST_ITEMS, GAME_SHOT01_ROW, false);
    const testenv::TreeSnapshot before = testenv::tree_snapshot(tree());
    ui::headless().answer_message(ui::MessageAnswer::NO);
    click(shell::BUTTON_IMPORT_SONG);
    take_boxes();
    EXPECT_EQ(testenv::changed_files(before, testenv::tree_snapshot(tree())), Rows{});
}

TEST_F(MusicDatabase, FailuresAreShownAndLeaveTheListsAsTheyWere)
{
    const struct {
        const char* why;
        std::string address;
        std::string box_start;
    } cases[] = {
        {"garbage", server->address("garbage"),
         "Attention! | Внимание! / The music list is damaged | Список музыки повреждён"},
        {"server error", server->address("fail"),
         "Attention! | Внимание! / Cant download the music list | Невозможно скачать список "
         "музыки\n\nthe server answered 500"},
        {"plain http", "http://127.0.0.1/list.txt",
         "Attention! | Внимание! / Cant download the music list"},
    };
    for (const auto& c : cases) {
        set_list_address(c.address);
        expect_boxes(1);
        get_list();
        const Rows boxes = take_boxes();
        ASSERT_EQ(boxes.size(), 1u) << c.why;
        EXPECT_EQ(boxes[0].rfind(c.box_start, 0), 0u) << c.why << ": " << boxes[0];
        EXPECT_EQ(rows(shell::LIST_MUSIC), Rows{}) << c.why;
    }

    serve_list(night_zip());
    set_list_address(server->address("list.txt"));
    get_list();
    expect_boxes(1);
    download(1);
    EXPECT_EQ(take_boxes(), Rows{"Error! | Ошибка! / Cant download and unpack archive | "
                                 "Невозможно скачать и распаковать архив"});
    EXPECT_TRUE(fs::is_empty(shell::state().gems_database_folder));
}

TEST_F(MusicDatabase, TheEnvironmentCannotChooseTheTrustedAuthorities)
{
    // The authority the test code handed over is dropped; one named by the environment, as the
    // program's earlier test variable did, is not taken.
    shell::set_music_authority_file("");
    ::setenv("ZOQ_TEST_AUTHORITY_FILE", server->authority_file().c_str(), 1);
    serve_list(night_zip());
    expect_boxes(1);
    get_list();
    ::unsetenv("ZOQ_TEST_AUTHORITY_FILE");
    const Rows boxes = take_boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind("Attention! | Внимание! / Cant download the music list", 0), 0u)
        << boxes[0];
    EXPECT_EQ(rows(shell::LIST_MUSIC), Rows{});
}

TEST_F(MusicDatabase, TheProgramsOwnListServesWithoutAnAddress)
{
    set_list_address("");
    get_list();
    EXPECT_EQ(rows(shell::LIST_MUSIC), (Rows{"march", "nocturne"}));
    download(1);
    EXPECT_EQ(rows(shell::LIST_LOCAL_MUSIC), Rows{"nocturne"});
    open_song(0);
    EXPECT_EQ(rows(shell::LIST_MUSIC_TRACKS), Rows{"nocturne.cfg"});
}

TEST_F(MusicDatabase, TheBarFollowsTheDownloadAndCancelLeavesNothing)
{
    ASSERT_NO_FATAL_FAILURE(start_stalled_download());
    EXPECT_EQ(ui::model().state(shell::PROGRESS_DOWNLOAD), 50);
    click(shell::BUTTON_CANCEL_ARCHIVE);
    EXPECT_TRUE(download_window_gone());
    EXPECT_TRUE(fs::is_empty(shell::state().gems_database_folder));
    EXPECT_EQ(rows(shell::LIST_LOCAL_MUSIC), Rows{});

    set_list_address(server->address("stall"));
    click(shell::BUTTON_GET_MUSIC_LIST);
    ASSERT_TRUE(download_window_open(shell::BUTTON_CANCEL_LIST));
    click(shell::BUTTON_CANCEL_LIST);
    EXPECT_TRUE(download_window_gone());
    // No list event follows a cancel.
    while (const auto event = ui::wait_event(300))
        EXPECT_NE(event->kind, shell::EVENT_MUSIC_LIST_LOADED);
}

// Closing the program mid-download: the end cancels the transfer, which removes its half-written
// archive, instead of leaving it in the database folder.
TEST_F(MusicDatabase, TheProgramsEndLeavesNoHalfDownloadedArchive)
{
    ASSERT_NO_FATAL_FAILURE(start_stalled_download());
    ASSERT_FALSE(fs::is_empty(shell::state().gems_database_folder)); // the transfer is under way
    shell::common_end();
    EXPECT_TRUE(fs::is_empty(shell::state().gems_database_folder));
}

TEST_F(MusicDatabase, TheProjectMenuOpensOnlyFoldersOfTheSongAndItsOptions)
{
    const fs::path song = shell::state().gems_database_folder / "night";
    testenv::write_bytes(song / "alt/alt.cfg", "code 'a.code'\r\n");
    testenv::write_bytes(song / "night.cfg", "code 'title.code'\r\n");
    click(shell::BUTTON_RESCAN_MUSIC);
    open_song(0);
    const Rows projects = rows(shell::LIST_MUSIC_TRACKS);
    ASSERT_EQ(projects.size(), 2u);
    std::vector<std::string> opened;
    // The view is the asker here: what it hands the opener and the melody options is recorded.
    struct Options final : shell::iface::MelodyOptions {
        std::vector<std::pair<int, std::string>> asked;
        void run(int mode, const std::string& project) override
        {
            asked.emplace_back(mode, project);
        }
    };
    shell::Registry& registry = shell::state().registry;
    RecordingOpener::provide(registry, opened);
    auto recording = std::make_unique<Options>();
    const std::vector<std::pair<int, std::string>>& options = recording->asked;
    registry.stand_in<shell::iface::MelodyOptions>(std::move(recording));
    const int alt = projects[0] == "alt\\alt.cfg" ? 0 : 1;
    ui::model().user_select_row(shell::LIST_MUSIC_TRACKS, alt, false);
    ui::model().user_menu(shell::ITEM_OPEN_FOLDER, shell::MAIN_WINDOW);
    ui::model().user_menu(shell::ITEM_FOLDER_OPTIONS, shell::MAIN_WINDOW);
    dispatch();
    EXPECT_EQ(opened, Rows{(song / "alt").string()});
    ASSERT_EQ(options.size(), 1u);
    EXPECT_EQ(options[0], std::make_pair(1, (song / "alt/alt.cfg").string()));

    // A project folder that became a link to elsewhere is not opened.
    fs::remove_all(song / "alt");
    fs::create_directory_symlink(tree(), song / "alt");
    ui::model().user_menu(shell::ITEM_OPEN_FOLDER, shell::MAIN_WINDOW);
    dispatch();
    EXPECT_EQ(opened.size(), 1u);
}

} // namespace

} // namespace shelltest
