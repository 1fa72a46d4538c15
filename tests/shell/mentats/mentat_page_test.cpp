// The Mentat tab in the whole program on a copy of the sample tree: a house picked, the face and
// an eyes frame painted, the demo run and closed, Save, and a new start that shows the edits.
#include "objgfx/state.h"
#include "platform/ui/model.h"
#include "screens/mentat_drawing.h"
#include "screens/mentat_files.h"
#include "shell/app/colour_menus.h"
#include "shell/app/event_loop.h"
#include "shell/app/main_window.h"
#include "shell/app/mentats_panel.h"
#include "shell/app/startup.h"
#include "shell/app/state.h"
#include "shell/mentats/mentat_demo.h"
#include "shell/mentats/mentat_page.h"
#include "shell/page_of.h"
#include "shell/program_fixture.h"
#include "support/ui_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using shell::MentatTool;

constexpr int ATREIDES = 2;

shell::MentatPage& mentat_page()
{
    return shelltest::page_of<shell::MentatsPage>().own_state();
}

// Every file under gfx/mentat with its bytes.
std::map<std::string, std::string> mentat_files(const std::filesystem::path& tree)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(tree / "gfx/mentat"))
        if (entry.is_regular_file())
            files[std::filesystem::relative(entry.path(), tree).generic_string()] =
                testenv::read_bytes(entry.path());
    return files;
}

class MentatPageTest : public shelltest::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        splash_off();
        start();
    }

    void restart()
    {
        shelltest::reset_program();
        start();
    }

    static void run() { ASSERT_FALSE(shell::run_event_loop(shell::LoopMode::UNTIL_IDLE)); }

    static void click(int control, int type = ui::TYPE_LEFT_CLICK)
    {
        ui::model().user_click(control, type);
        run();
    }

    static void mouse(int canvas, int type, int x, int y)
    {
        ui::model().user_mouse(canvas, type, x, y);
        run();
    }

    static objgfx::MentatPicture& record(int picture)
    {
        return objgfx::state().mentat_pixels[std::size_t(picture)];
    }
    static objgfx::MentatPalette& palette(int number)
    {
        return objgfx::state().mentat_palettes[std::size_t(number)];
    }
    static ui::Colour canvas_colour(int canvas, int x, int y)
    {
        return ui::model().canvas_picture(canvas).pixel(x, y) & 0xFFFFFFu;
    }
};

TEST_F(MentatPageTest, StartUpShowsTheFirstMentatInsideTheTab)
{
    ui::Model& m = ui::model();
    EXPECT_EQ(mentat_page().current, 1);
    const ui::Control* face = m.find_control(shell::MENTAT_FACE_CANVAS);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->parent, shell::CONTAINER_MENTAT);
    EXPECT_EQ(m.state(shell::MENTAT_FREMEN_STANDARD), 1);
    // The face canvas shows the face as loaded: pixel (0, 0) is slot 0, magenta.
    EXPECT_EQ(canvas_colour(shell::MENTAT_FACE_CANVAS, 0, 0), objgfx::MAGENTA);
    const int slot = record(1).face[std::size_t(72 * 144 + 60)];
    EXPECT_EQ(canvas_colour(shell::MENTAT_FACE_CANVAS, 4 * 72 + 3, 4 * 60 + 3),
              palette(1).colours[std::size_t(slot)]);
    EXPECT_EQ(m.text(shell::MENTAT_EYES_X), std::to_string(palette(1).eyes_x));
    // Every control of the tab lies inside its container.
    const ui::Control* container = m.find_control(shell::CONTAINER_MENTAT);
    ASSERT_NE(container, nullptr);
    for (int number = 1481; number <= 1603; ++number) {
        const ui::Control* c = m.find_control(number);
        if (c == nullptr || c->parent != shell::CONTAINER_MENTAT)
            continue;
        EXPECT_LE(c->rect.x + c->rect.width, container->rect.width) << number;
        EXPECT_LE(c->rect.y + c->rect.height, container->rect.height) << number;
    }
}

TEST_F(MentatPageTest, PaintedFaceAndCopiedEyesFrameSurviveSaveAndRestart)
{
    const auto before = mentat_files(tree());
    click(shell::MENTAT_FIRST_HOUSE + ATREIDES - 1);
    ASSERT_EQ(mentat_page().current, ATREIDES);

    // Pencil with slot 11 on face pixel (3, 2): the pixel's old slot becomes the secondary one.
    click(shell::MENTAT_PENCIL);
    click(shell::MENTAT_FIRST_CELL + 11);
    const int old_slot = record(ATREIDES).face[3 * 144 + 2];
    ASSERT_NE(old_slot, 11);
    mouse(shell::MENTAT_FACE_CANVAS, ui::TYPE_MOUSE_MOVE, 13, 9);
    mouse(shell::MENTAT_FACE_CANVAS, ui::TYPE_LEFT_UP, 13, 9);
    EXPECT_EQ(record(ATREIDES).face[3 * 144 + 2], 11);
    EXPECT_EQ(mentat_page().secondary_colour, old_slot);
    EXPECT_EQ(canvas_colour(shell::MENTAT_FACE_CANVAS, 12, 8), palette(ATREIDES).colours[11]);

    // Eyes frame 2 opened, painted in the editor and copied into frame 4.
    click(shell::MENTAT_FIRST_FRAME_CANVAS + 1, ui::TYPE_DOUBLE_CLICK);
    ASSERT_TRUE(ui::model().control_exists(shell::MENTAT_EYES_EDIT_CANVAS));
    mouse(shell::MENTAT_EYES_EDIT_CANVAS, ui::TYPE_LEFT_UP, 4 * 47, 4 * 23);
    EXPECT_EQ(mentat_page().frame_editor_copy.eye_frames[2][47 * 24 + 23], 11);
    EXPECT_NE(record(ATREIDES).eye_frames[2][47 * 24 + 23], 11) << "edits stay in the editor";
    click(shell::MENTAT_FIRST_FRAME_CANVAS + 3);
    click(shell::MENTAT_COPY_FRAME);
    auto expected_frame = record(ATREIDES).eye_frames[2];
    expected_frame[47 * 24 + 23] = 11;
    EXPECT_EQ(record(ATREIDES).eye_frames[4], expected_frame);
    EXPECT_EQ(canvas_colour(shell::MENTAT_FIRST_FRAME_CANVAS + 3, 47, 23),
              palette(ATREIDES).colours[11]);

    // The demo of the edited frame opens over the disabled main window and closes.
    ui::model().user_click(shell::MENTAT_DEMO_CURRENT);
    ui::Event close;
    close.kind = ui::EVENT_CLOSE_WINDOW;
    close.window = shell::WINDOW_MENTAT_DEMO;
    ui::post_event(close);
    run();
    EXPECT_FALSE(ui::model().window_exists(shell::WINDOW_MENTAT_DEMO));
    EXPECT_TRUE(ui::model().find_window(shell::MAIN_WINDOW)->enabled);
    EXPECT_EQ(mentat_page().demo_mode, 2);

    click(shell::MENTAT_SAVE);
    const objgfx::MentatPicture saved = record(ATREIDES);
    // The face's part 1 and the eyes changed; nothing of another mentat did.
    const std::set<std::string> changed = {"gfx/mentat/atreides/atreides_tors_p1.smd",
                                           "gfx/mentat/atreides/atreides_eye.smd"};
    const auto after = mentat_files(tree());
    for (const auto& [name, bytes] : before)
        EXPECT_EQ(after.at(name) == bytes, !changed.contains(name)) << name;

    restart();
    click(shell::MENTAT_FIRST_HOUSE + ATREIDES - 1);
    EXPECT_EQ(record(ATREIDES).face, saved.face);
    EXPECT_EQ(record(ATREIDES).eye_frames[4], expected_frame);
    EXPECT_EQ(canvas_colour(shell::MENTAT_FACE_CANVAS, 12, 8), palette(ATREIDES).colours[11]);
}

// The palette and the picture are saved together: a file that cannot be written is one box
// naming it, no file changes, the edit stays unsaved (the close asks), and a later Save once the
// file is writable writes it.
TEST_F(MentatPageTest, AFileThatCannotBeWrittenLeavesEveryFileAsItWas)
{
    const std::filesystem::path palette_file = tree() / "gfx/mentat/atreides/atreides_pal.bin";
    click(shell::MENTAT_FIRST_HOUSE + ATREIDES - 1);
    click(shell::MENTAT_PENCIL);
    click(shell::MENTAT_FIRST_CELL + 11);
    ASSERT_NE(record(ATREIDES).face[3 * 144 + 2], 11);
    mouse(shell::MENTAT_FACE_CANVAS, ui::TYPE_LEFT_UP, 13, 9);
    const shell::Page& page = shelltest::page_of<shell::MentatsPage>();
    ASSERT_TRUE(page.unsaved_at_end());
    const auto before = mentat_files(tree());
    std::filesystem::permissions(palette_file, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    testenv::expect_boxes(1);
    click(shell::MENTAT_SAVE);
    EXPECT_EQ(testenv::take_boxes(),
              std::vector<std::string>{
                  "error | ошибка / file gfx\\mentat\\atreides\\atreides_pal.bin is not written: "
                  "it is read-only | файл gfx\\mentat\\atreides\\atreides_pal.bin не записан: "
                  "он только для чтения, nothing is saved | ничего не сохранено"});
    EXPECT_EQ(mentat_files(tree()), before);
    EXPECT_TRUE(page.unsaved_at_end());

    std::filesystem::permissions(palette_file, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    click(shell::MENTAT_SAVE);
    EXPECT_TRUE(testenv::take_boxes().empty());
    EXPECT_NE(mentat_files(tree()).at("gfx/mentat/atreides/atreides_tors_p1.smd"),
              before.at("gfx/mentat/atreides/atreides_tors_p1.smd"));
    EXPECT_FALSE(page.unsaved_at_end());
}

TEST_F(MentatPageTest, AShiftThereAndBackKeepsEverySlotAndSaveEveryByte)
{
    // A mentat whose face has pixels in the later of two slots of one colour, and an edge all
    // background: a shift away from it and back loses only that edge.
    struct Edge {
        int x0, y0, dx, dy; // the edge's first pixel and the step along it
        int away_x, away_y; // the first drag, in canvas pixels
    };
    const Edge edges[] = {
        {0, 0, 0, 1, -4, 0}, {143, 0, 0, 1, 4, 0}, {0, 0, 1, 0, 0, -4}, {0, 143, 1, 0, 0, 4}};
    int chosen = 0;
    const Edge* edge = nullptr;
    for (int m = 1; m <= screens::MENTAT_COUNT && chosen == 0; ++m) {
        click(shell::MENTAT_FIRST_HOUSE + m - 1);
        const auto& face = record(m).face;
        const auto& colours = palette(m).colours;
        const bool later_slot = std::any_of(face.begin(), face.end(), [&](std::uint8_t v) {
            return std::find(colours.begin(), colours.end(), colours[v & 15]) !=
                   colours.begin() + (v & 15);
        });
        for (const Edge& e : edges) {
            bool clear = true;
            for (int i = 0; i < 144; ++i)
                clear = clear && face[std::size_t((e.x0 + i * e.dx) * 144 + e.y0 + i * e.dy)] == 0;
            if (later_slot && clear && chosen == 0) {
                chosen = m;
                edge = &e;
            }
        }
    }
    ASSERT_NE(chosen, 0);
    click(shell::MENTAT_FIRST_HOUSE + chosen - 1);
    const auto files = mentat_files(tree());
    const auto face = record(chosen).face;

    click(shell::MENTAT_SHIFT);
    for (const int sign : {1, -1}) {
        const int x = 100 - (sign < 0 ? edge->away_x : 0);
        const int y = 100 - (sign < 0 ? edge->away_y : 0);
        mouse(shell::MENTAT_FACE_CANVAS, ui::TYPE_LEFT_DOWN, x, y);
        mouse(shell::MENTAT_FACE_CANVAS, ui::TYPE_MOUSE_MOVE, x + sign * edge->away_x,
              y + sign * edge->away_y);
        mouse(shell::MENTAT_FACE_CANVAS, ui::TYPE_LEFT_UP, x + sign * edge->away_x,
              y + sign * edge->away_y);
    }
    EXPECT_EQ(record(chosen).face, face);
    click(shell::MENTAT_SAVE);
    EXPECT_EQ(mentat_files(tree()), files);
}

TEST_F(MentatPageTest, FillOfTheFaceUndoesWithTheRightButton)
{
    click(shell::MENTAT_FIRST_HOUSE + 2); // Ordos
    const auto original = record(3).face;
    click(shell::MENTAT_FILL);
    click(shell::MENTAT_FIRST_CELL + 14);
    mouse(shell::MENTAT_FACE_CANVAS, ui::TYPE_LEFT_UP, 1, 1); // slot 0 around the head
    const auto filled = record(3).face;
    EXPECT_EQ(filled[0], 14);
    EXPECT_NE(filled, original);
    // A second fill, then undo: only the second goes.
    click(shell::MENTAT_FIRST_CELL + 13);
    mouse(shell::MENTAT_FACE_CANVAS, ui::TYPE_LEFT_UP, 1, 1);
    mouse(shell::MENTAT_FACE_CANVAS, ui::TYPE_RIGHT_UP, 1, 1);
    EXPECT_EQ(record(3).face, filled);
}

TEST_F(MentatPageTest, FillInTheFrameEditorUndoesThereOnly)
{
    click(shell::MENTAT_FIRST_HOUSE + 2);                               // Ordos
    click(shell::MENTAT_FIRST_FRAME_CANVAS + 1, ui::TYPE_DOUBLE_CLICK); // eyes frame 2
    ASSERT_TRUE(ui::model().control_exists(shell::MENTAT_EYES_EDIT_CANVAS));
    const auto& edited = mentat_page().frame_editor_copy.eye_frames[2];
    const auto frame = edited;
    const auto face = record(3).face;
    click(shell::MENTAT_FILL);
    click(shell::MENTAT_FIRST_CELL + (frame[0] == 14 ? 13 : 14));
    mouse(shell::MENTAT_EYES_EDIT_CANVAS, ui::TYPE_LEFT_UP, 0, 0);
    const auto filled = edited;
    ASSERT_NE(filled, frame);
    EXPECT_EQ(record(3).eye_frames[2], frame) << "the fill stays in the editor";
    // The face has no undo copy of its own: its undo changes nothing anywhere.
    mouse(shell::MENTAT_FACE_CANVAS, ui::TYPE_RIGHT_UP, 1, 1);
    EXPECT_EQ(record(3).face, face);
    EXPECT_EQ(edited, filled);
    mouse(shell::MENTAT_EYES_EDIT_CANVAS, ui::TYPE_RIGHT_UP, 0, 0);
    EXPECT_EQ(edited, frame);
    EXPECT_EQ(record(3).eye_frames[2], frame);
}

TEST_F(MentatPageTest, ColourCopiedFromACellIsPastedAndSentToTheSelectedSlot)
{
    click(shell::MENTAT_FIRST_CELL + 7, ui::TYPE_RIGHT_CLICK);
    ui::model().user_menu(shell::ITEM_MENTAT_COPY_COLOUR);
    run();
    const ui::Colour copied = palette(1).colours[7];
    EXPECT_EQ(shell::state().clipboard_colour, copied);
    click(shell::MENTAT_FIRST_CELL + 3);
    ui::model().user_menu(shell::ITEM_MENTAT_PASTE_COLOUR);
    run();
    EXPECT_EQ(mentat_page().pending_colour, copied);
    EXPECT_NE(palette(1).colours[3], copied) << "paste only prepares the colour";
    click(shell::MENTAT_SEND);
    EXPECT_EQ(palette(1).colours[3], copied);
}

TEST_F(MentatPageTest, PlacingTheEyesBoxStopsAtTheEdgeAndSaveStoresIt)
{
    click(shell::MENTAT_PLACE_EYES);
    mouse(shell::MENTAT_FACE_CANVAS, ui::TYPE_LEFT_DOWN, 300, 300);
    mouse(shell::MENTAT_FACE_CANVAS, ui::TYPE_MOUSE_MOVE, 0, 0);
    mouse(shell::MENTAT_FACE_CANVAS, ui::TYPE_LEFT_UP, 0, 0);
    EXPECT_EQ(palette(1).eyes_view_x, 0);
    EXPECT_EQ(palette(1).eyes_view_y, 0);
    EXPECT_EQ(ui::model().text(shell::MENTAT_EYES_X), "-32");
    click(shell::MENTAT_SAVE);
    const std::string text = testenv::read_bytes(tree() / "gfx/mentat/face_pos.asm");
    EXPECT_EQ(text.substr(0, text.find("\r\n")), "eyes_pos:\tdc.w\t$FFE0,\t$FFE0");
}

TEST_F(MentatPageTest, HeaderCommentAndLabelLinesShiftNoPositionAndSaveKeepsAllTen)
{
    // Both the comment and the labels on lines of their own assemble; a Save keeps them.
    const std::string written = "; позиции глаз и рта ментатов\r\n"
                                "eyes_pos:\r\n"
                                "\tdc.w\t$1,\t$2\r\n"
                                "\tdc.w\t$3,\t$4\r\n"
                                "; Ordos\r\n"
                                "\tdc.w\t$5,\t$FFFA\r\n"
                                "\tdc.w\t$7,\t$8\r\n"
                                "\tdc.w\t$9,\t$A\r\n"
                                "mouth_pos:\r\n"
                                "\tdc.w\t$B,\t$C\r\n"
                                "\tdc.w\t$D,\t$E\r\n"
                                "\tdc.w\t$F,\t$10\r\n"
                                "\tdc.w\t$11,\t$12\r\n"
                                "\tdc.w\t$13,\t$14\r\n";
    testenv::write_bytes(tree() / "gfx/mentat/face_pos.asm", written);
    restart();
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(palette(1).eyes_x, 1) << pass;
        EXPECT_EQ(palette(3).eyes_y, -6) << pass;
        EXPECT_EQ(palette(5).eyes_y, 10) << pass;
        EXPECT_EQ(palette(1).mouth_x, 11) << pass;
        EXPECT_EQ(palette(5).mouth_y, 20) << pass;
        EXPECT_EQ(ui::model().text(shell::MENTAT_EYES_X), "1") << pass;
        click(shell::MENTAT_SAVE);
        EXPECT_EQ(testenv::read_bytes(tree() / "gfx/mentat/face_pos.asm"), written) << pass;
        restart();
    }
}

// Positions past the face's edge (hand-written, or from another tool) stop at the edge, as the
// placement box does: the fields show where the frame stands, and the frame taken from the face
// is cut from the face's own pixels there.
TEST_F(MentatPageTest, PositionsOffTheFaceStopAtItsEdgeAndFramesAreTakenFromInsideIt)
{
    testenv::write_bytes(tree() / "gfx/mentat/face_pos.asm", "eyes_pos:\tdc.w\t$E000,\t$8\r\n"
                                                             "\t\t\tdc.w\t$FFD0,\t$FFD0\r\n"
                                                             "\t\t\tdc.w\t$40,\t$7FFF\r\n"
                                                             "\t\t\tdc.w\t$10,\t$A\r\n"
                                                             "\t\t\tdc.w\t$12,\t$8\r\n"
                                                             "\r\n"
                                                             "mouth_pos:\tdc.w\t$14,\t$18\r\n"
                                                             "\t\t\tdc.w\t$14,\t$16\r\n"
                                                             "\t\t\tdc.w\t$12,\t$1A\r\n"
                                                             "\t\t\tdc.w\t$8000,\t$30\r\n"
                                                             "\t\t\tdc.w\t$41,\t$FFC7\r\n");
    restart();
    struct Case {
        int mentat;
        bool eyes;
        int x, y;      // the fields
        int left, top; // the frame's corner on the face
    };
    const Case cases[] = {
        {1, true, -32, 8, 0, 40},    // $E000: far left
        {2, true, -32, -32, 0, 0},   // $FFD0: a third of the frame left of the face, and above
        {3, true, 64, 88, 96, 120},  // the right and bottom edges
        {4, false, -24, 48, 0, 104}, // $8000
        {5, false, 64, -56, 88, 0},
    };
    for (const Case& c : cases) {
        click(shell::MENTAT_FIRST_HOUSE + c.mentat - 1);
        ui::Model& m = ui::model();
        EXPECT_EQ(m.text(c.eyes ? shell::MENTAT_EYES_X : shell::MENTAT_MOUTH_X),
                  std::to_string(c.x))
            << c.mentat;
        EXPECT_EQ(m.text(c.eyes ? shell::MENTAT_EYES_Y : shell::MENTAT_MOUTH_Y),
                  std::to_string(c.y))
            << c.mentat;
        click(c.eyes ? shell::MENTAT_TAKE_EYES : shell::MENTAT_TAKE_MOUTH);
        const int width = c.eyes ? screens::EYES_WIDTH : screens::MOUTH_WIDTH;
        const int height = c.eyes ? screens::EYES_HEIGHT : screens::MOUTH_HEIGHT;
        const auto& face = record(c.mentat).face;
        const std::uint8_t* frame = c.eyes ? record(c.mentat).eye_frames[1].data()
                                           : record(c.mentat).mouth_frames[1].data();
        int differing = 0;
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < height; ++y)
                differing += frame[x * height + y] !=
                             face[std::size_t((c.left + x) * screens::FACE_SIDE + c.top + y)];
        EXPECT_EQ(differing, 0) << c.mentat;
    }
}

TEST_F(MentatPageTest, AlternativeFremenReloadsTheFremenAndRefusesSaveWithAReason)
{
    click(shell::MENTAT_FREMEN_BUTTON);
    const auto standard_colours = palette(4).colours;
    click(shell::MENTAT_FREMEN_ALTERNATIVE);
    EXPECT_EQ(objgfx::state().fremen_alt_mentat, 1);
    EXPECT_EQ(testenv::read_bytes(tree() / "gfx/mentat/mentat.asm").find("dc.b\t1") !=
                  std::string::npos,
              true);
    EXPECT_EQ(record(4).torso_paths[0], "gfx\\mentat\\fremen2\\fremen_tors_p1.smd");
    EXPECT_EQ(palette(4).palette_path, "gfx\\mentat\\fremen2\\fremen_pal.bin");
    EXPECT_NE(palette(4).colours, standard_colours);
    const auto before = mentat_files(tree());
    testenv::expect_boxes(1);
    click(shell::MENTAT_SAVE);
    const auto boxes = testenv::take_boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("стандарт"), std::string::npos);
    EXPECT_EQ(mentat_files(tree()), before);
}

TEST_F(MentatPageTest, DemoTicksDrawFramesAtTheirPlacesAndNothingOnceTheWindowIsGone)
{
    click(shell::MENTAT_FIRST_FRAME_CANVAS + 2, ui::TYPE_DOUBLE_CLICK);
    shell::MentatDemoSetup setup;
    setup.mode = 3;
    setup.eyes_x = 10;
    setup.eyes_y = 20;
    shell::prepare_mentat_demo_pictures(setup);
    ui::Model& m = ui::model();
    m.open_window(shell::WINDOW_MENTAT_DEMO, 0, 0, 144, 144, "demo");
    m.create_control(shell::CANVAS_MENTAT_DEMO, ui::ControlKind::CANVAS, 0, 0, 144, 144);
    shell::MentatDemo demo;
    demo.setup = setup;
    const ui::Picture frame = m.pictures().get(shell::PICTURE_DEMO_FACE + 3);
    shell::tick_mentat_demo(demo);
    EXPECT_EQ(canvas_colour(shell::CANVAS_MENTAT_DEMO, 10, 20), frame.pixel(0, 0) & 0xFFFFFFu);
    EXPECT_EQ(canvas_colour(shell::CANVAS_MENTAT_DEMO, 57, 43), frame.pixel(47, 23) & 0xFFFFFFu);
    shell::tick_mentat_demo(demo);
    EXPECT_EQ(m.canvas_picture(shell::CANVAS_MENTAT_DEMO),
              m.pictures().get(shell::PICTURE_DEMO_FACE))
        << "the second tick hides the frame";
    m.close_window(shell::WINDOW_MENTAT_DEMO);
    shell::tick_mentat_demo(demo); // no canvas: nothing to draw on
    EXPECT_FALSE(m.control_exists(shell::CANVAS_MENTAT_DEMO));
}

// The positions are typed freely; one past what an int holds once read to 0, and one at its edge
// overflowed when the demo added the face's offset.
TEST_F(MentatPageTest, DemoRunsWithPositionsTypedPastTheirWords)
{
    ui::Model& m = ui::model();
    m.user_set_text(shell::MENTAT_EYES_X, "2147483647");
    m.user_set_text(shell::MENTAT_EYES_Y, "99999999999999999999");
    m.user_set_text(shell::MENTAT_MOUTH_X, "-2147483648");
    m.user_set_text(shell::MENTAT_MOUTH_Y, "2147483600");
    run();
    m.user_click(shell::MENTAT_DEMO_ALL);
    ui::Event close;
    close.kind = ui::EVENT_CLOSE_WINDOW;
    close.window = shell::WINDOW_MENTAT_DEMO;
    ui::post_event(close);
    run();
    EXPECT_FALSE(m.window_exists(shell::WINDOW_MENTAT_DEMO));
    EXPECT_EQ(mentat_page().demo_mode, 0);
    EXPECT_TRUE(m.find_window(shell::MAIN_WINDOW)->enabled);
}

} // namespace
