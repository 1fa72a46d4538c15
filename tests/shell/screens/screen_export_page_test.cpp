// The Screens tab's export as a user runs it on a copy of the sample tree: an element moved and
// saved, "<<", then Build rom with stand-in programs; only the screen's own tree files change,
// and the screen opened again from the tree shows the element where it was moved. Also the
// animation check that keeps the export from starting, and the window left open by a failure.
#include "platform/ui/model.h"
#include "platform/ui/presenter.h"
#include "screens/state.h"
#include "shell/app/event_loop.h"
#include "shell/app/main_window.h"
#include "shell/app/startup.h"
#include "shell/options/build_rom.h"
#include "shell/page_of.h"
#include "shell/program_fixture.h"
#include "shell/screen_export/export_window.h"
#include "shell/screens/screen_layer_view.h"
#include "shell/screens/screens_page.h"
#include "shell/screens/screens_tab_fixture.h"
#include "support/stand_ins.h"
#include "support/ui_fixture.h"

#include <gtest/gtest.h>

#include <map>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

class ScreenExportTab : public shelltest::ScreensTabProgram {
protected:
    static void drag_right_by_one_cell()
    {
        m().user_mouse(shell::CANVAS_CONSTRUCTOR, ui::TYPE_LEFT_DOWN, 40, 40);
        m().user_mouse(shell::CANVAS_CONSTRUCTOR, ui::TYPE_MOUSE_MOVE, 48, 40);
        m().user_mouse(shell::CANVAS_CONSTRUCTOR, ui::TYPE_LEFT_UP, 48, 40);
        idle();
    }

    testenv::TreeSnapshot snapshot() const { return testenv::tree_snapshot(tree(), "ZOQ/temp/"); }
    static std::vector<std::string> changed(const testenv::TreeSnapshot& before,
                                            const testenv::TreeSnapshot& after)
    {
        return testenv::changed_files(before, after);
    }

    // Runs the export of the open screen to its end as a user does: the boxes it shows, in order,
    // then the window closed.
    static std::vector<std::string> export_boxes()
    {
        std::vector<std::string> boxes;
        ui::headless().set_unexpected_dialog_hook([&](const ui::DialogRequest& request) {
            boxes.push_back(request.title + " / " + request.text);
        });
        m().user_click(shell::BUTTON_EXPORT);
        ui::Event close;
        close.kind = ui::EVENT_CLOSE_WINDOW;
        close.window = shell::WINDOW_SCREEN_EXPORT;
        ui::post_event(close);
        idle();
        ui::headless().set_unexpected_dialog_hook({});
        return boxes;
    }
};

TEST_F(ScreenExportTab, AMovedElementReachesTheTreeAndTheBuiltRomAndNothingElseChanges)
{
    // Stand-ins for the assembler and the emulator, recording that they ran.
    testenv::write_script(tree() / "ASM68k.exe",
                          "eval last=\\${$#}\nprintf 'ROM' > \"${last#include.asm,}\"\n");
    const fs::path emulator_record = outside() / "emulator.args";
    testenv::write_script(outside() / "emulator",
                          "printf '%s\\n' \"$@\" > '" + emulator_record.string() + "'\n");
    shell::state().emulator_path = (outside() / "emulator").string();

    open_screen(1762); // the final screen
    ASSERT_EQ(shelltest::page_of<shell::ScreensPage>().tab().screen, screens::SCREEN_FINAL);
    const auto start = snapshot();
    EXPECT_TRUE(m().control_enabled(shell::BUTTON_EXPORT));

    // The screen exported as it is gives the view the moved element is compared with.
    click(shell::BUTTON_EXPORT);
    EXPECT_FALSE(m().window_exists(shell::WINDOW_SCREEN_EXPORT));
    EXPECT_TRUE(m().find_window(shell::MAIN_WINDOW)->enabled);
    const ui::Picture plain = m().canvas_picture(shell::CANVAS_GAME_VIEW);
    const auto exported = snapshot();

    // The first element (15 x 14 cells at 0, 0) moves one cell right and is saved.
    m().user_select_row(shell::ELEMENT_LIST_1, 0);
    idle();
    drag_right_by_one_cell();
    click(shell::ELEMENT_LIST_1 + 5);
    const auto saved = snapshot();
    EXPECT_EQ(changed(exported, saved),
              std::vector<std::string>{"ZOQ/final/1_ElementsConfigs.txt"});
    click(shell::BUTTON_EXPORT);
    EXPECT_FALSE(m().window_exists(shell::WINDOW_SCREEN_EXPORT));
    EXPECT_EQ(changed(saved, snapshot()), std::vector<std::string>{"gfx/final/final_tilemap.bin"});

    // Opened again from the tree, the game view shows the element one cell to the right (up to
    // column 14, where the second element starts over it).
    EXPECT_EQ(shelltest::page_of<shell::ScreensPage>().tab().screen, screens::SCREEN_FINAL);
    EXPECT_EQ(screens::state().screen_layers[8].elements.at(1).x, 8);
    const ui::Picture moved = m().canvas_picture(shell::CANVAS_GAME_VIEW);
    int differing = 0;
    for (int y = 0; y < 112; ++y)
        for (int x = 0; x < 112; ++x)
            differing += moved.pixel(x + 8, y) != plain.pixel(x, y);
    EXPECT_EQ(differing, 0);
    EXPECT_NE(moved.pixel(4, 4), plain.pixel(4, 4));

    click(shell::CANVAS_BUILD_ROM);
    EXPECT_EQ(testenv::read_bytes(tree() / "VuzeReri_r82_NEW.bin"), "ROM");
    EXPECT_TRUE(testenv::take_boxes().empty());

    // Over the whole run only the final screen's own files, its element list and the ROM.
    for (const std::string& name : changed(start, snapshot())) {
        const bool own = name.rfind("gfx/final/", 0) == 0 ||
                         name == "ZOQ/final/1_ElementsConfigs.txt" ||
                         name == "VuzeReri_r82_NEW.bin";
        EXPECT_TRUE(own) << name;
    }
}

TEST_F(ScreenExportTab, AnimationFramesThatDoNotMatchTheirSettingsStopTheExport)
{
    open_screen(1763); // the factory menu
    ASSERT_EQ(shelltest::page_of<shell::ScreensPage>().tab().screen, screens::SCREEN_MENU);
    const auto start = snapshot();
    screens::state().screen_layers[31].frmcnt = 3; // the sample's first animation has 4 frames
    testenv::expect_boxes(1);
    click(shell::BUTTON_EXPORT);
    EXPECT_EQ(testenv::take_boxes(),
              std::vector<std::string>{
                  "Ошибка / количество кадров анимации 2 не совпадает с заявленным"});
    EXPECT_FALSE(m().window_exists(shell::WINDOW_SCREEN_EXPORT));
    EXPECT_TRUE(changed(start, snapshot()).empty());
}

TEST_F(ScreenExportTab, AFailedExportKeepsItsWindowAndLogUntilClosed)
{
    // The sample's victory screen has no element: the tile count finds nothing.
    open_screen(1767);
    ASSERT_EQ(shelltest::page_of<shell::ScreensPage>().tab().screen, screens::SCREEN_VICTORY);
    const auto start = snapshot();
    // The log as the window shows it when the box comes up.
    std::vector<std::string> log;
    std::vector<std::string> boxes;
    ui::headless().set_unexpected_dialog_hook([&](const ui::DialogRequest& request) {
        boxes.push_back(request.title + " / " + request.text);
        for (int i = 0; i < m().item_count(shell::LIST_SCREEN_EXPORT_LOG); ++i)
            log.push_back(m().item_text(shell::LIST_SCREEN_EXPORT_LOG, i));
    });
    m().user_click(shell::BUTTON_EXPORT);
    // The user reads the log, then clicks the close box.
    ui::Event close;
    close.kind = ui::EVENT_CLOSE_WINDOW;
    close.window = shell::WINDOW_SCREEN_EXPORT;
    ui::post_event(close);
    idle();
    EXPECT_EQ(boxes, std::vector<std::string>{"Error | Ошибка / Screen cant be emty | Экран не "
                                              "может быть пустой"});
    EXPECT_EQ(log, (std::vector<std::string>{
                       "start | начало", "1 map done | 1 карта успешно",
                       "2 map done | 2 карта успешно", "3 map done | 3 карта успешно",
                       "4 map done | 4 карта успешно", "list file done | список файлов успешно",
                       "tiles count | подсчет тайлов", "error | ошибка"}));
    EXPECT_FALSE(m().window_exists(shell::WINDOW_SCREEN_EXPORT));
    EXPECT_TRUE(m().find_window(shell::MAIN_WINDOW)->enabled);
    EXPECT_TRUE(changed(start, snapshot()).empty());
}

// The working folder moved out of the tree and linked back in: the export makes no folder out
// there and says once why it stops.
TEST_F(ScreenExportTab, AWorkFolderLinkedOutOfTheTreeStopsTheExportWithOneBoxSayingWhy)
{
    fs::rename(tree() / "ZOQ", outside() / "ZOQ");
    fs::create_directory_symlink(outside() / "ZOQ", tree() / "ZOQ");
    fs::remove_all(outside() / "ZOQ" / "temp");
    open_screen(1759); // the house selection
    ASSERT_EQ(shelltest::page_of<shell::ScreensPage>().tab().screen, screens::SCREEN_HERBS);
    const auto start = snapshot();
    const auto outside_start = testenv::hash_tree(outside() / "ZOQ");

    EXPECT_EQ(export_boxes(),
              std::vector<std::string>{
                  "Error | Ошибка / folder ZOQ\\temp\\ is not made: its real place lies outside "
                  "the build tree (a link leads out) | папка ZOQ\\temp\\ не создана: её настоящее "
                  "место вне дерева сборки (ссылка ведёт наружу)"});
    EXPECT_FALSE(fs::exists(outside() / "ZOQ" / "temp"));
    EXPECT_EQ(testenv::hash_tree(outside() / "ZOQ"), outside_start);
    EXPECT_TRUE(changed(start, snapshot()).empty());
}

// A file the export cannot put in place is named, with the reason where one is known.
TEST_F(ScreenExportTab, AFileThatCannotBePutInPlaceIsNamedWithItsReason)
{
    open_screen(1759);
    ASSERT_EQ(shelltest::page_of<shell::ScreensPage>().tab().screen, screens::SCREEN_HERBS);
    const struct {
        const char* file;
        bool read_only; // else a folder stands in its place
        const char* text;
    } cases[] = {
        {"herbsmap2.bin", true,
         "Error | Ошибка / Cant save file gfx\\herbs\\herbsmap2.bin | Ошибка при сохранении "
         "gfx\\herbs\\herbsmap2.bin\n\nfile gfx\\herbs\\herbsmap2.bin is not written: it is "
         "read-only | файл gfx\\herbs\\herbsmap2.bin не записан: он только для чтения"},
        {"herbsmap1.bin", false,
         "Error | Ошибка / Cant save file gfx\\herbs\\herbsmap1.bin | Ошибка при сохранении "
         "gfx\\herbs\\herbsmap1.bin"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const fs::path file = tree() / "gfx" / "herbs" / c.file;
        if (c.read_only) {
            ::chmod(file.c_str(), 0444);
        } else {
            fs::remove(file);
            fs::create_directory(file);
        }
        const auto start = snapshot();
        EXPECT_EQ(export_boxes(), std::vector<std::string>{c.text});
        EXPECT_TRUE(changed(start, snapshot()).empty());
        if (c.read_only)
            ::chmod(file.c_str(), 0644);
    }
}

} // namespace
