// The surfaces editor on files written by hand (Windows-1251, CR LF): what it shows, the save of
// misc\surfaces.asm and of the two fix files only on a change, the FIX_HOLES and FIX_HARVESTER
// options, and a fix file that cannot be written.
#include "shell/mosaic_editor/surfaces_editor.h"

#include "maps/state.h"
#include "maps/surfaces.h"
#include "platform/ui/model.h"
#include "shell/app/main_window.h"
#include "support/problem_lines.h"
#include "support/temp_tree.h"
#include "support/ui_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

using shell::SurfacesEditor;

// Seventeen surfaces; surface 1 ("песок") carries values in every shown field, surface 16 has
// the mountain harvester fix.
std::vector<std::string> surfaces_lines()
{
    std::vector<std::string> lines{"; terrain", "COUNT = 17", ""};
    for (int i = 0; i < 17; ++i) {
        lines.push_back(i == 1 ? "; песок:" : "; s" + std::to_string(i) + ":");
        lines.push_back(i == 1 ? "\t\tdc.w\t$5, $7, $102, $304, $506, 1, 0, 1, 0, $99, 2, 3, 1, 4"
                               : "\t\tdc.w\t" + std::to_string(i) +
                                     ", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0");
    }
    return lines;
}

const std::string SHTT = "\t\tdc.b\t0,1,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n";
const std::string HARVESTER = "\r\n\t\tcmpi.w #$10,4(sp)\r\n\t\tbeq subFixNewTypesOldMountain\r\n";

class SurfacesEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tree.write_lines("misc/surfaces.asm", surfaces_lines());
        tree.write("plugins/fixes/shtt.asm", SHTT);
        tree.write("plugins/fixes/harvesternewsurfaces.asm", HARVESTER);
        EXPECT_TRUE(testenv::no_problems(maps::load_surfaces()));
        ui::Model& m = ui::model();
        m.open_window(shell::MAIN_WINDOW, 0, 0, 1015, 680, "ZOQ");
        m.open_window(shell::WINDOW_MOSAIC_EDITOR, 0, 0, 890, 675, "metatile 1", 0,
                      shell::MAIN_WINDOW);
        m.enable_window(shell::MAIN_WINDOW, false);
    }
    void open(int surface, bool holes = true, bool harvester = true)
    {
        ASSERT_TRUE(shell::open_surfaces_editor(editor, surface, holes, harvester));
    }
    void pump()
    {
        while (auto event = ui::model().poll_event())
            shell::handle_surfaces_editor_event(editor, *event);
    }
    void press(int control)
    {
        ui::model().user_click(control);
        pump();
    }
    void save_and_close()
    {
        press(shell::BUTTON_SURFACE_SAVE);
        EXPECT_TRUE(editor.quit);
        shell::close_surfaces_editor();
    }
    static const maps::Surface& surface(int i)
    {
        return maps::state().surfaces[static_cast<std::size_t>(i)];
    }
    static bool enabled(int control) { return ui::model().find_control(control)->enabled; }
    static int state(int control) { return ui::model().state(control); }

    testenv::TempTree tree;
    SurfacesEditor editor;
};

TEST_F(SurfacesEditorTest, ShowsTheRecordAndTheTrackBarsValuesAtOnce)
{
    open(1);
    ui::Model& m = ui::model();
    EXPECT_EQ(m.find_window(shell::WINDOW_SURFACES_EDITOR)->title, "песок");
    EXPECT_FALSE(m.find_window(shell::WINDOW_MOSAIC_EDITOR)->enabled);
    EXPECT_EQ(m.text(shell::FIELD_SURFACE_NAME_ID), "5");
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(state(shell::FIRST_SPEED_TRACK_BAR + k), k + 1) << k;
        EXPECT_EQ(m.text(shell::FIRST_SPEED_VALUE + k), std::to_string(k + 1)) << k;
    }
    EXPECT_EQ(state(shell::CHECK_SURFACE_SHAKE), 1);
    EXPECT_EQ(state(shell::CHECK_SURFACE_BUILDING), 0);
    EXPECT_EQ(state(shell::CHECK_SURFACE_SAND), 1);
    EXPECT_EQ(state(shell::CHECK_SURFACE_SLAB), 0);
    EXPECT_EQ(state(shell::OPTION_EARTH_CRATERS), 1);
    EXPECT_EQ(state(shell::FIRST_HOLES_OPTION + 2), 1);  // holes 2
    EXPECT_EQ(state(shell::FIRST_BULLET_OPTION + 1), 1); // bullet 1

    m.user_set_state(shell::FIRST_SPEED_TRACK_BAR + 2, 171);
    pump();
    EXPECT_EQ(m.text(shell::FIRST_SPEED_VALUE + 2), "AB");
    EXPECT_EQ(surface(1).speeds[2], 3);
    m.user_close_window(shell::WINDOW_SURFACES_EDITOR);
    pump();
    EXPECT_TRUE(editor.quit);
    shell::close_surfaces_editor();
    EXPECT_EQ(surface(1).speeds[2], 3);
    EXPECT_TRUE(m.find_window(shell::WINDOW_MOSAIC_EDITOR)->enabled);
    EXPECT_FALSE(m.find_window(shell::MAIN_WINDOW)->enabled);
}

TEST_F(SurfacesEditorTest, SaveWritesTheRecordAndOnlyTheChangedFixFiles)
{
    open(1);
    ui::Model& m = ui::model();
    m.user_set_text(shell::FIELD_SURFACE_NAME_ID, "300");
    m.user_set_state(shell::FIRST_SPEED_TRACK_BAR, 171);
    press(shell::CHECK_SURFACE_SLAB);
    press(shell::FIRST_HOLES_OPTION);      // holes 0
    press(shell::FIRST_BULLET_OPTION + 2); // bullet -1
    save_and_close();
    const std::string written = tree.read("misc/surfaces.asm");
    EXPECT_NE(written.find("COUNT = 17\r\n"), std::string::npos);
    // name id, unk, speeds in pairs, shake, building, sand, slab, spice, holes, radar, bullet,
    // reserved: the changed values in place in their own notation, the rest as they were.
    EXPECT_NE(
        written.find("; \xEF\xE5\xF1\xEE\xEA:\r\n\t\tdc.w\t$12C, $7, $AB02, $304, $506, 1, 0, "
                     "1, 1, $99, 0, 3, -1, 4\r\n"),
        std::string::npos);
    EXPECT_EQ(tree.read("plugins/fixes/shtt.asm"), SHTT);
    EXPECT_EQ(tree.read("plugins/fixes/harvesternewsurfaces.asm"), HARVESTER);

    const maps::Surface saved = surface(1);
    // Only the surfaces are read afresh: the windows the editor opens over stay for the next
    // save.
    maps::reset_state();
    EXPECT_TRUE(testenv::no_problems(maps::load_surfaces()));
    EXPECT_EQ(surface(1), saved);
    EXPECT_EQ(surface(1).name_id, 300);
    EXPECT_EQ(surface(1).bullet, -1);

    // Nothing changed: misc\surfaces.asm is written again, the same.
    open(1);
    save_and_close();
    EXPECT_EQ(tree.read("misc/surfaces.asm"), written);
}

TEST_F(SurfacesEditorTest, BuildOptionsEnableTheirGroups)
{
    struct Case {
        bool holes, harvester;
        int surface;
        bool holes_on, harvester_on;
    };
    const Case cases[] = {
        {false, false, 16, false, false},
        {true, false, 16, true, false},
        {false, true, 16, false, true},
        {true, true, 3, true, false}, // surfaces below 15 have no harvester fix
    };
    for (const Case& c : cases) {
        open(c.surface, c.holes, c.harvester);
        for (int control :
             {shell::TEXT_HOLES_TYPE, shell::OPTION_SAND_CRATERS, shell::OPTION_EARTH_CRATERS,
              shell::PICTURE_SAND_CRATERS, shell::PICTURE_EARTH_CRATERS})
            EXPECT_EQ(enabled(control), c.holes_on) << c.surface << " " << control;
        for (int control = shell::TEXT_HARVESTER_FIX; control <= shell::FIRST_HARVESTER_OPTION + 2;
             ++control)
            EXPECT_EQ(enabled(control), c.harvester_on) << c.surface << " " << control;
        EXPECT_TRUE(enabled(shell::BUTTON_SURFACE_SAVE));
        ui::model().user_close_window(shell::WINDOW_SURFACES_EDITOR);
        pump();
        shell::close_surfaces_editor();
    }
}

TEST_F(SurfacesEditorTest, CraterKindReachesShttOnlyWithFixHoles)
{
    // Off: the kind is neither stored nor written, whatever the options show.
    open(4, false, false);
    ui::model().set_state(shell::OPTION_SAND_CRATERS, 1);
    ui::model().set_state(shell::OPTION_EARTH_CRATERS, 0);
    save_and_close();
    EXPECT_EQ(surface(4).holes_type, 1);
    EXPECT_EQ(tree.read("plugins/fixes/shtt.asm"), SHTT);

    open(4);
    press(shell::OPTION_SAND_CRATERS);
    save_and_close();
    EXPECT_EQ(surface(4).holes_type, 0);
    const std::string shtt = tree.read("plugins/fixes/shtt.asm");
    EXPECT_EQ(shtt, "\t\tdc.b\t0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n");
}

// Crater kinds the file lacks cannot go in front of what follows them: the Save says so, keeps
// the file and the kind, and the editor stays open with the edit.
TEST_F(SurfacesEditorTest, ACraterKindWithoutRoomIsRefusedAndStaysPending)
{
    const std::string short_shtt = "\t\tdc.b\t0,1\r\n\t\tincbin\tholes.bin\r\n";
    tree.write("plugins/fixes/shtt.asm", short_shtt);
    EXPECT_TRUE(testenv::no_problems(maps::load_surfaces()));
    open(1);
    press(shell::OPTION_SAND_CRATERS);
    testenv::expect_boxes(1);
    press(shell::BUTTON_SURFACE_SAVE);
    const std::vector<std::string> boxes = testenv::take_boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("shtt.asm"), std::string::npos) << boxes[0];
    EXPECT_FALSE(editor.quit);
    EXPECT_EQ(surface(1).holes_type, 1);
    EXPECT_EQ(tree.read("plugins/fixes/shtt.asm"), short_shtt);
    EXPECT_EQ(ui::model().state(shell::OPTION_SAND_CRATERS), 1);
}

TEST_F(SurfacesEditorTest, HarvesterFixIsKeptOnlyOnceItsFileIsWritten)
{
    // The file's place taken by a folder: the write fails.
    std::filesystem::remove(tree / "plugins/fixes/harvesternewsurfaces.asm");
    std::filesystem::create_directory(tree / "plugins/fixes/harvesternewsurfaces.asm");
    open(16);
    press(shell::FIRST_HARVESTER_OPTION + 2); // "wall"
    testenv::expect_boxes(1);
    press(shell::BUTTON_SURFACE_SAVE);
    EXPECT_EQ(testenv::take_boxes(),
              (std::vector<std::string>{"error / cant save file harvesternewsurfaces.asm"}));
    EXPECT_FALSE(editor.quit);
    EXPECT_EQ(surface(16).harvester_fix, 1);

    // Once it can be written, the same save writes it.
    std::filesystem::remove(tree / "plugins/fixes/harvesternewsurfaces.asm");
    save_and_close();
    EXPECT_EQ(surface(16).harvester_fix, 2);
    EXPECT_EQ(tree.read("plugins/fixes/harvesternewsurfaces.asm"),
              "\r\n\t\tcmpi.w #$10,4(sp)\r\n\t\tbeq subFixNewTypesOldWall\r\n\r\n\r\n");
}

// The surface's files are one set: with any of them read-only, the box names it, no file and no
// record changes and the editor stays open with the edit; once it may be written, the same save
// writes every file.
TEST_F(SurfacesEditorTest, ASaveWritesEveryFileOrNone)
{
    const struct {
        const char* read_only;
        const char* box;
    } cases[] = {
        {"misc/surfaces.asm", "error / cant save surfaces.asm file"},
        {"plugins/fixes/shtt.asm", "error / cant save shtt.asm file"},
        {"plugins/fixes/harvesternewsurfaces.asm",
         "error / cant save file harvesternewsurfaces.asm"},
    };
    const std::string surfaces = tree.read("misc/surfaces.asm");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.read_only);
        ASSERT_EQ(::chmod((tree / c.read_only).c_str(), 0444), 0);
        open(16);
        ui::model().user_set_text(shell::FIELD_SURFACE_NAME_ID, "17");
        press(shell::OPTION_EARTH_CRATERS);
        press(shell::FIRST_HARVESTER_OPTION + 2); // "wall"
        testenv::expect_boxes(1);
        press(shell::BUTTON_SURFACE_SAVE);
        const std::vector<std::string> boxes = testenv::take_boxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].rfind(c.box, 0), 0u) << boxes[0];
        EXPECT_FALSE(editor.quit);
        EXPECT_EQ(tree.read("misc/surfaces.asm"), surfaces);
        EXPECT_EQ(tree.read("plugins/fixes/shtt.asm"), SHTT);
        EXPECT_EQ(tree.read("plugins/fixes/harvesternewsurfaces.asm"), HARVESTER);
        EXPECT_EQ(surface(16).name_id, 16);
        EXPECT_EQ(surface(16).holes_type, 0);
        EXPECT_EQ(surface(16).harvester_fix, 1);
        ui::model().user_close_window(shell::WINDOW_SURFACES_EDITOR);
        pump();
        shell::close_surfaces_editor();
        ASSERT_EQ(::chmod((tree / c.read_only).c_str(), 0644), 0);
    }

    open(16);
    ui::model().user_set_text(shell::FIELD_SURFACE_NAME_ID, "17");
    press(shell::OPTION_EARTH_CRATERS);
    press(shell::FIRST_HARVESTER_OPTION + 2);
    save_and_close();
    EXPECT_NE(tree.read("misc/surfaces.asm").find("; s16:\r\n\t\tdc.w\t17, 0,"), std::string::npos);
    EXPECT_EQ(tree.read("plugins/fixes/shtt.asm"),
              "\t\tdc.b\t0,1,0,0,1,0,0,0,0,0,0,0,0,0,0,0,1,0\r\n");
    EXPECT_EQ(tree.read("plugins/fixes/harvesternewsurfaces.asm"),
              "\r\n\t\tcmpi.w #$10,4(sp)\r\n\t\tbeq subFixNewTypesOldWall\r\n\r\n\r\n");
}

} // namespace
