// The start-up sequence on a copy of the sample tree: it reaches the event loop without a dialog,
// and every stop ends the program with its own message (or none).
#include "objgfx/palette_lookup.h"
#include "platform/audio/output.h"
#include "platform/os/single_instance.h"
#include "platform/ui/image_files.h"
#include "platform/ui/model.h"
#include "shell/app/event_loop.h"
#include "shell/app/main_window.h"
#include "shell/app/splash.h"
#include "shell/app/startup.h"
#include "shell/app/state.h"
#include "shell/program_fixture.h"
#include "support/eventually.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using shelltest::ProgramTest;

class StartUp : public ProgramTest {};

TEST_F(StartUp, ReachesTheEventLoopWithoutDialog)
{
    splash_off();
    ASSERT_EQ(shell::start_up(options), shell::StartupResult::READY);
    EXPECT_TRUE(ui::headless().shown().empty());
    const ui::Window* main = ui::model().find_window(shell::MAIN_WINDOW);
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->visible);
    EXPECT_EQ(main->rect.width, 1015);
    EXPECT_EQ(main->rect.height, 680);
    EXPECT_EQ(main->title.rfind("ZOQ 0.9c (82 only) ", 0), 0u);
    EXPECT_FALSE(ui::model().window_exists(shell::WINDOW_SPLASH));
    EXPECT_EQ(ui::model().text(shell::FRAME_ITEM_BROWSER), "units found | найденные юниты");
    // The loop takes the first mentat click that start-up queued, then waits.
    EXPECT_FALSE(shell::run_event_loop(shell::LoopMode::UNTIL_IDLE));
    EXPECT_EQ(shell::state().quit_requested, 0);
    EXPECT_TRUE(ui::headless().shown().empty());
}

TEST_F(StartUp, PreparesTheColourChartAndTheNearestColourSearch)
{
    splash_off();
    ASSERT_EQ(shell::start_up(options), shell::StartupResult::READY);
    // Chart cell of red digit 3, green 5, blue 6: x = 32 x 6 + 4 x 3, y = 4 x 5.
    const ui::Picture chart = ui::model().pictures().get(1126);
    EXPECT_EQ(chart.pixel(204 + 3, 20 + 3) & 0xFFFFFF, ui::rgb(109, 181, 219));
    EXPECT_EQ(shell::state().md_colour_rgb.at(1 + 3 + 8 * 5 + 64 * 6), ui::rgb(109, 181, 219));
    // The search holds the sixteen text colours until a page prepares its own: light red is
    // 4,552,150 away, brown 8,755,400.
    EXPECT_EQ(objgfx::nearest_palette_color(ui::rgb(200, 90, 80)), ui::rgba(255, 85, 85, 255));
}

// Pixels of the carried pictures that say what their controls do.
TEST_F(StartUp, CarriedPicturesShowTheSendArrowAndTheBulletHits)
{
    splash_off();
    ASSERT_EQ(shell::start_up(options), shell::StartupResult::READY);
    const ui::PictureTable& pictures = ui::model().pictures();
    // Send: two arrow heads pointing up, tips at rows 0 and 5, on a clear ground.
    const ui::Picture send = pictures.get(914);
    ASSERT_EQ(send.width(), 7);
    ASSERT_EQ(send.height(), 10);
    const auto opaque = [&send](int x, int y) { return send.pixel(x, y) >> 24 == 255; };
    for (const auto& [x, y] : {std::pair{3, 0}, {3, 5}, {0, 3}, {6, 3}, {0, 8}, {6, 8}})
        EXPECT_TRUE(opaque(x, y)) << x << "," << y;
    for (const auto& [x, y] : {std::pair{0, 0}, {6, 0}, {0, 5}, {6, 5}, {0, 4}, {3, 9}})
        EXPECT_EQ(send.pixel(x, y) >> 24, 0u) << x << "," << y;

    // The bullet pictures: the shot runs along row 19 from the bullet at the left to a block of
    // ground at x 34..45; it passes, stops in a burst, or passes with 100 before and 50 after.
    const auto red = [](const ui::Picture& p, int x, int y) {
        const ui::Colour c = p.pixel(x, y);
        return ui::red(c) > 180 && ui::green(c) < 80 && ui::blue(c) < 80;
    };
    const auto dark_pixels = [](const ui::Picture& p, int x0, int x1) {
        int n = 0;
        for (int y = 1; y <= 12; ++y)
            for (int x = x0; x <= x1; ++x)
                n += ui::red(p.pixel(x, y)) < 90 && ui::green(p.pixel(x, y)) < 90;
        return n;
    };
    const ui::Picture pass = pictures.get(2262);
    const ui::Picture stop = pictures.get(2263);
    const ui::Picture weaken = pictures.get(2264);
    for (const ui::Picture* p : {&pass, &stop, &weaken}) {
        ASSERT_EQ(p->width(), 79);
        ASSERT_EQ(p->height(), 28);
        EXPECT_TRUE(red(*p, 20, 19));
        EXPECT_EQ(p->pixel(39, 4) & 0xFFFFFFu, ui::rgb(150, 108, 66)) << "the ground";
    }
    EXPECT_TRUE(red(pass, 60, 19));
    EXPECT_TRUE(red(weaken, 60, 19));
    EXPECT_FALSE(red(stop, 60, 19));
    EXPECT_TRUE(red(stop, 33, 19)) << "the burst on the block";
    EXPECT_EQ(dark_pixels(pass, 12, 32) + dark_pixels(pass, 50, 70), 0);
    EXPECT_GT(dark_pixels(weaken, 12, 32), 10) << "100";
    EXPECT_GT(dark_pixels(weaken, 50, 70), 10) << "50";
}

// The pictures the pages show are loaded, each with the size of its carried file or, where the
// program carries none, of its stand-in.
TEST_F(StartUp, LoadsThePicturesEveryPageShows)
{
    splash_off();
    ASSERT_EQ(shell::start_up(options), shell::StartupResult::READY);
    const struct {
        int number, width, height;
    } cases[] = {
        {26, 16, 16},     {32, 32, 32},    {33, 241, 102},  {423, 64, 48},   {427, 64, 48},
        {428, 64, 48},    {552, 100, 120}, {563, 103, 133}, {564, 702, 657}, {591, 370, 169},
        {596, 70, 90},    {602, 85, 90},   {607, 288, 357}, {612, 276, 343}, {839, 65, 48},
        {898, 16, 16},    {902, 17, 23},   {903, 42, 16},   {904, 42, 16},   {905, 187, 359},
        {906, 187, 398},  {914, 7, 10},    {1158, 16, 16},  {1160, 16, 16},  {1425, 187, 398},
        {1426, 187, 398}, {1428, 17, 19},  {1430, 17, 19},  {1571, 21, 26},  {1573, 21, 26},
        {1746, 58, 40},   {1758, 58, 40},  {1799, 16, 16},  {1810, 80, 16},  {1861, 16, 16},
        {1944, 16, 16},   {1946, 16, 16},  {1947, 16, 16},  {2060, 16, 16},  {2063, 16, 16},
        {2248, 32, 32},   {2249, 32, 32},  {2262, 79, 28},  {2264, 79, 28},
    };
    const ui::PictureTable& pictures = ui::model().pictures();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        const std::string stem = "pictures/" + std::to_string(c.number);
        std::span<const std::uint8_t> file = shelltest::carried_source_file(stem + ".png");
        if (file.empty())
            file = shelltest::carried_source_file(stem + ".bmp");
        const ui::Picture carried = ui::decode_picture(file);
        EXPECT_EQ(pictures.width(c.number), carried.empty() ? c.width : carried.width());
        EXPECT_EQ(pictures.height(c.number), carried.empty() ? c.height : carried.height());
    }
}

// Each page's button in its slot of the bar, where it always was.
TEST_F(StartUp, TheBarPlacesEachPageButtonInItsSlot)
{
    splash_off();
    ASSERT_EQ(shell::start_up(options), shell::StartupResult::READY);
    const int ys[] = {11, 66, 121, 176, 231, 286, 341, 396, 451, 506, 561};
    const std::vector<shell::PageButton> bar = shell::page_bar();
    ASSERT_EQ(bar.size(), std::size(ys));
    for (std::size_t k = 0; k < bar.size(); ++k) {
        SCOPED_TRACE(bar[k].tooltip);
        const ui::Control* button = ui::model().find_control(bar[k].control);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->rect.x, 945);
        EXPECT_EQ(button->rect.y, ys[k]);
    }
}

} // namespace

namespace {

const char* const NOT_IN_TREE_TITLE = "attention! | внимание!";
const char* const NOT_IN_TREE_TEXT =
    "this exe file need to be moved near include.asm at Zore 82 version folder.\n\n"
    "следует положить этот ехе'шник в папку со сборщиком 82 версии, рядом с include.asm и "
    "запускать оттуда!";

TEST_F(StartUp, OutsideABuildTreeTheProgramEndsWithItsMessage)
{
    const struct {
        const char* what;
        void (*spoil)(const fs::path& tree);
    } cases[] = {
        {"no include.asm", [](const fs::path& t) { fs::remove(t / "include.asm"); }},
        {"empty include.asm",
         [](const fs::path& t) { testenv::write_bytes(t / "include.asm", ""); }},
        {"include.asm a folder",
         [](const fs::path& t) {
             fs::remove(t / "include.asm");
             fs::create_directory(t / "include.asm");
         }},
        {"no build_rom_info.asm", [](const fs::path& t) { fs::remove(t / "build_rom_info.asm"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        shelltest::reset_program();
        fs::remove_all(tree());
        testenv::copy_sample_tree(tree());
        c.spoil(tree());
        const auto before = testenv::hash_tree(tree());
        ui::headless().answer_message(ui::MessageAnswer::OK);
        EXPECT_EQ(shell::start_up(options), shell::StartupResult::END_PROGRAM);
        EXPECT_EQ(shell::common_end(), 0);
        ASSERT_EQ(ui::headless().shown().size(), 1u);
        EXPECT_EQ(ui::headless().shown()[0].title, NOT_IN_TREE_TITLE);
        EXPECT_EQ(ui::headless().shown()[0].text, NOT_IN_TREE_TEXT);
        EXPECT_FALSE(ui::model().window_exists(shell::MAIN_WINDOW));
        EXPECT_EQ(testenv::hash_tree(tree()), before);
    }
}

TEST_F(StartUp, ASecondInstanceEndsSilently)
{
    os::SingleInstance first(options.executable.filename().string());
    ASSERT_TRUE(first.is_first());
    const auto before = testenv::hash_tree(tree());
    EXPECT_EQ(shell::start_up(options), shell::StartupResult::END_PROGRAM);
    EXPECT_EQ(shell::common_end(), 0);
    EXPECT_TRUE(ui::headless().shown().empty());
    EXPECT_FALSE(ui::model().window_exists(shell::MAIN_WINDOW));
    EXPECT_EQ(testenv::hash_tree(tree()), before);
}

// A run killed in the middle of a download leaves its archive and its unpacking folder in the
// database folder; the next start removes exactly those, by the names the download gives them.
TEST_F(StartUp, RemovesWhatAKilledDownloadLeftAndNothingElse)
{
    const fs::path database = testenv::test_home() / "Documents" / "GEMSDATABASE";
    const fs::path outside_song = outside() / "ночь";
    fs::create_directories(outside_song);
    testenv::write_bytes(outside_song / "ночь.cfg", "[song]\r\n");
    const std::vector<std::string> removed = {".download-Ab3xZ9.zip", ".unpack-q1W2e3"};
    testenv::write_bytes(database / removed[0], "0123456789");
    fs::create_directories(database / removed[1] / "ночь");
    testenv::write_bytes(database / removed[1] / "ночь" / "ночь.cfg", "[song]\r\n");
    // Near misses, a song, an older song set aside, and temporaries' names on a folder, a file
    // or a link of the wrong kind.
    const std::vector<std::string> kept_files = {
        ".download-Ab3xZ.zip",       ".download-Ab3xZ99.zip", ".download-Ab3-Z9.zip",
        ".download-Ab3xZ9.zip.part", ".Download-Ab3xZ9.zip",  "download-Ab3xZ9.zip",
        ".download-Ab3xZ9.ZIP",      ".unpack-File12",        "ночь.zip"};
    const std::vector<std::string> kept_folders = {
        ".unpack-q1W2e", ".unpack-q1W2e3x", ".unpack-Зq1W2e",
        ".old-q1W2e3",   "march",           ".download-Dir123.zip",
        "ночь"};
    for (const std::string& name : kept_files)
        testenv::write_bytes(database / name, "keep");
    for (const std::string& name : kept_folders)
        testenv::write_bytes(database / name / "march.cfg", "keep");
    fs::create_directory_symlink(outside_song, database / ".unpack-Link12");
    fs::create_symlink(outside_song / "ночь.cfg", database / ".download-Link12.zip");

    splash_off();
    ASSERT_EQ(shell::start_up(options), shell::StartupResult::READY);
    for (const std::string& name : removed)
        EXPECT_FALSE(fs::exists(fs::symlink_status(database / name))) << name;
    for (const std::string& name : kept_files)
        EXPECT_EQ(testenv::read_bytes(database / name), "keep") << name;
    for (const std::string& name : kept_folders)
        EXPECT_EQ(testenv::read_bytes(database / name / "march.cfg"), "keep") << name;
    EXPECT_TRUE(fs::is_symlink(database / ".unpack-Link12"));
    EXPECT_TRUE(fs::is_symlink(database / ".download-Link12.zip"));
    EXPECT_EQ(testenv::read_bytes(outside_song / "ночь.cfg"), "[song]\r\n");
    for (const auto& entry : fs::directory_iterator(database))
        fs::remove_all(entry.path());
}

TEST_F(StartUp, ClosingTheCheckWindowEndsTheProgramWithoutWriting)
{
    fs::remove_all(testenv::test_home() / "Documents" / "GEMSDATABASE");
    const auto before = testenv::hash_tree(tree());
    ui::Event close;
    close.kind = ui::EVENT_CLOSE_WINDOW;
    close.window = shell::MAIN_WINDOW;
    ui::post_event(close);
    EXPECT_EQ(shell::start_up(options), shell::StartupResult::END_PROGRAM);
    EXPECT_TRUE(ui::headless().shown().empty());
    EXPECT_FALSE(ui::model().window_exists(shell::MAIN_WINDOW));
    EXPECT_EQ(testenv::hash_tree(tree()), before);
}

TEST_F(StartUp, AFaultyIncludeAsmAfterFixEndsTheProgram)
{
    // A table the loader reads nothing under: "fix" cannot mend it.
    testenv::write_bytes(tree() / "include.asm", "bmenubuild_ico:\r\n\tinclude\ticons.asm\r\n");
    ui::post_control_event(shell::MAIN_WINDOW, 125);
    ui::headless().answer_message(ui::MessageAnswer::OK);
    EXPECT_EQ(shell::start_up(options), shell::StartupResult::END_PROGRAM);
    ASSERT_EQ(ui::headless().shown().size(), 1u);
    EXPECT_EQ(ui::headless().shown()[0].title, "Аttention | Внимание");
    EXPECT_FALSE(ui::model().window_exists(shell::MAIN_WINDOW));
}

TEST_F(StartUp, FirstStartShowsTheSplashThenTheMainWindow)
{
    ASSERT_EQ(shell::start_up(options), shell::StartupResult::READY);
    EXPECT_EQ(testenv::read_bytes(tree() / "ZOQ" / "ZOQ.ini").find("SplashScreen=2") !=
                  std::string::npos,
              true);
    EXPECT_TRUE(ui::model().window_exists(shell::WINDOW_SPLASH));
    EXPECT_FALSE(ui::model().find_window(shell::MAIN_WINDOW)->visible);
    EXPECT_EQ(ui::model().find_window(shell::WINDOW_SPLASH)->shape_picture, 591);
    // The animation lasts about three seconds and hands over by its event.
    testenv::eventually([] { return shell::state().splash_done != 0; });
    shell::run_event_loop(shell::LoopMode::UNTIL_IDLE);
    EXPECT_EQ(shell::state().splash_done, 1);
    EXPECT_FALSE(ui::model().window_exists(shell::WINDOW_SPLASH));
    EXPECT_TRUE(ui::model().find_window(shell::MAIN_WINDOW)->visible);
    EXPECT_TRUE(ui::headless().shown().empty());
}

TEST_F(StartUp, WithoutASoundOutputThePsgFailureIsShownAndStartUpGoesOn)
{
    splash_off();
    audio::close_output();
    audio::set_output_drivers({"no-such-driver"});
    ui::headless().answer_message(ui::MessageAnswer::OK);
    const shell::StartupResult result = shell::start_up(options);
    audio::set_output_drivers({"", "dummy"});
    EXPECT_EQ(result, shell::StartupResult::READY);
    ASSERT_EQ(ui::headless().shown().size(), 1u);
    EXPECT_EQ(ui::headless().shown()[0].title, "Error");
    EXPECT_EQ(ui::headless().shown()[0].text, "Unable to initialize PSG");
    EXPECT_EQ(ui::headless().shown()[0].icon, ui::MessageIcon::ERROR);
    EXPECT_TRUE(ui::model().find_window(shell::MAIN_WINDOW)->visible);
}

TEST_F(StartUp, AMissingHouseInfoIsReportedAndStartUpGoesOn)
{
    splash_off();
    fs::remove(tree() / "misc" / "house_info.asm");
    ui::headless().answer_message(ui::MessageAnswer::OK);
    EXPECT_EQ(shell::start_up(options), shell::StartupResult::READY);
    ASSERT_EQ(ui::headless().shown().size(), 1u);
    EXPECT_EQ(ui::headless().shown()[0].text, "Cant find house_info.asm file");
}

} // namespace
