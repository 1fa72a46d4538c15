// The Map Editor page's template editor laid out on a copy of the sample tree, headless: every
// control of the editor and of the template tools in its box, the 30 rows inside their scroll
// area, the selection frame around the edited row without touching its icon or name, and the
// close's question over an unsaved template.
#include "maps/state.h"
#include "maps/template_strip.h"
#include "maps/templates.h"
#include "platform/ui/model.h"
#include "platform/ui/presenter.h"
#include "shell/app/close_questions.h"
#include "shell/map_editor/map_page.h"
#include "shell/map_editor/map_template_editor.h"
#include "shell/map_editor/map_tools_fixture.h"
#include "support/test_env.h"
#include "support/ui_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace shell;

constexpr int SCROLL_ROWS = 1174;
constexpr int FRAME_SELECTION = 1235;
constexpr int BUTTON_SAVE_TEMPLATE = 1238;

// A control's box: its parent (ui::NONE for the main window) and its place in it.
struct Box {
    int control;
    int parent;
    ui::Rect rect;
};

// The template tools of the map page and the editor's own controls, in main-window pixels.
const std::vector<Box> FIXED_BOXES = {
    {1241, ui::NONE, {5, 609, 321, 20}},  {1240, ui::NONE, {5, 629, 321, 3}},
    {1242, ui::NONE, {335, 611, 16, 17}}, {1173, ui::NONE, {5, 10, 530, 590}},
    {1174, ui::NONE, {15, 30, 280, 560}}, {1236, ui::NONE, {315, 38, 170, 170}},
    {1237, ui::NONE, {493, 38, 20, 20}},  {1238, ui::NONE, {375, 217, 50, 20}},
};

// Row k: its icon at (15, 10 + 30 (k - 1)), 16 x 16, and its name at (45, 8 + 30 (k - 1)),
// 200 x 20, both inside the scroll area.
std::vector<Box> row_boxes()
{
    std::vector<Box> boxes;
    for (int k = 1; k <= 30; ++k) {
        boxes.push_back({1174 + k, SCROLL_ROWS, {15, 10 + 30 * (k - 1), 16, 16}});
        boxes.push_back({1204 + k, SCROLL_ROWS, {45, 8 + 30 * (k - 1), 200, 20}});
    }
    return boxes;
}

std::string describe(const ui::Rect& r)
{
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ") " + std::to_string(r.width) +
           " x " + std::to_string(r.height);
}

bool same(const ui::Rect& a, const ui::Rect& b)
{
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// True when `outer` holds `inner` with room to spare on every side, so that its one-pixel lines
// run beside `inner` and never across it.
bool strictly_around(const ui::Rect& outer, const ui::Rect& inner)
{
    return outer.x < inner.x && outer.y < inner.y &&
           outer.x + outer.width > inner.x + inner.width &&
           outer.y + outer.height > inner.y + inner.height;
}

class TemplateEditorLayout : public shelltest::MapTools {
protected:
    // The selection frame is 236 x 24 in the scroll area around row t's icon and name.
    static void expect_selection_on(int t)
    {
        const ui::Model& m = ui::model();
        const ui::Control* frame = m.find_control(FRAME_SELECTION);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->kind, ui::ControlKind::FRAME);
        EXPECT_EQ(frame->parent, SCROLL_ROWS);
        EXPECT_EQ(frame->rect.width, 236);
        EXPECT_EQ(frame->rect.height, 24);
        for (int control : {shell::TEMPLATE_ICON_CONTROL + t, shell::TEMPLATE_NAME_CONTROL + t}) {
            const ui::Control* c = m.find_control(control);
            ASSERT_NE(c, nullptr);
            EXPECT_TRUE(strictly_around(frame->rect, c->rect))
                << "frame " << describe(frame->rect) << " and " << control << " "
                << describe(c->rect);
        }
    }
};

TEST_F(TemplateEditorLayout, EveryControlLiesInItsBox)
{
    start();
    click(BUTTON_EDIT_TEMPLATES);
    const ui::Model& m = ui::model();
    std::vector<Box> boxes = FIXED_BOXES;
    for (const Box& row : row_boxes())
        boxes.push_back(row);
    for (const Box& box : boxes) {
        const ui::Control* c = m.find_control(box.control);
        ASSERT_NE(c, nullptr) << box.control;
        EXPECT_EQ(c->parent, box.parent) << box.control;
        EXPECT_TRUE(same(c->rect, box.rect))
            << box.control << " is " << describe(c->rect) << ", not " << describe(box.rect);
    }
    const ui::Control* area = m.find_control(SCROLL_ROWS);
    EXPECT_EQ(area->kind, ui::ControlKind::SCROLL_AREA);
    EXPECT_EQ(area->inner_width, 260);
    EXPECT_EQ(area->inner_height, 906);
    // Every row lies whole inside the area's inner size, so the last can be scrolled to.
    for (const Box& row : row_boxes())
        EXPECT_TRUE(row.rect.x + row.rect.width <= area->inner_width &&
                    row.rect.y + row.rect.height <= area->inner_height)
            << row.control;
    // The other picture buttons of the bar stand beside 1242, not on it.
    for (int control : {BUTTON_FILL_MENU, BUTTON_TERRAIN_FORMATTING}) {
        const ui::Rect& r = m.find_control(control)->rect;
        const ui::Rect& edit = m.find_control(BUTTON_EDIT_TEMPLATES)->rect;
        EXPECT_TRUE(r.x >= edit.x + edit.width || r.x + r.width <= edit.x) << control;
    }
}

TEST_F(TemplateEditorLayout, SelectionFrameRunsAroundTheEditedRow)
{
    start();
    click(BUTTON_EDIT_TEMPLATES);
    expect_selection_on(1);
    for (int t : {7, 30, 2}) {
        click(shell::TEMPLATE_ICON_CONTROL + t);
        ASSERT_EQ(maps::state().edited_template_index, t);
        expect_selection_on(t);
    }
}

// A save whose file cannot be written tells the user so, naming the file.
TEST_F(TemplateEditorLayout, ASaveThatCannotWriteItsFileSaysSo)
{
    start();
    std::filesystem::remove(tree() / "ZOQ/mapeditor/4.ini");
    std::filesystem::create_directories(tree() / "ZOQ/mapeditor/4.ini"); // the rename fails
    click(BUTTON_EDIT_TEMPLATES);
    click(shell::TEMPLATE_ICON_CONTROL + 4);
    testenv::expect_boxes(1);
    click(BUTTON_SAVE_TEMPLATE);
    EXPECT_EQ(testenv::take_boxes(),
              std::vector<std::string>{
                  "error | ошибка / file ZOQ\\mapeditor\\4.ini is busy for rewrite | файл "
                  "ZOQ\\mapeditor\\4.ini занят другим приложением"});
}

// The rows show each template's icon and name, and only the opened one's name can be typed in;
// the strip and the grid show their pictures.
TEST_F(TemplateEditorLayout, RowsShowTheTemplatesAndOnlyTheOpenedNameIsEditable)
{
    start();
    click(BUTTON_EDIT_TEMPLATES);
    ui::Model& m = ui::model();
    maps::State& s = maps::state();
    for (int k = 1; k <= maps::TEMPLATE_COUNT; ++k) {
        EXPECT_EQ(m.text(shell::TEMPLATE_NAME_CONTROL + k),
                  s.map_templates[static_cast<std::size_t>(k)].name)
            << k;
        EXPECT_FALSE(m.control_enabled(shell::TEMPLATE_NAME_CONTROL + k)) << k;
    }
    s.map_templates[4].name = "t4";
    s.map_templates[5].name = "t5";
    s.map_templates[5].icon = maps::default_template_icon();
    click(shell::TEMPLATE_ICON_CONTROL + 4);
    EXPECT_EQ(m.text(shell::TEMPLATE_NAME_CONTROL + 4), "t4");
    EXPECT_EQ(m.text(shell::TEMPLATE_NAME_CONTROL + 5), "t5");
    EXPECT_EQ(m.find_control(shell::TEMPLATE_ICON_CONTROL + 4)->picture,
              maps::TEMPLATE_ICON_PICTURE_BASE + 4);
    EXPECT_EQ(m.pictures().get(maps::TEMPLATE_ICON_PICTURE_BASE + 5),
              maps::default_template_icon());
    for (int k = 1; k <= maps::TEMPLATE_COUNT; ++k) {
        EXPECT_EQ(m.control_enabled(shell::TEMPLATE_NAME_CONTROL + k), k == 4) << k;
    }
    EXPECT_EQ(m.canvas_picture(shell::CANVAS_TEMPLATE_GRID),
              m.pictures().get(maps::PICTURE_TEMPLATE_GRID));
    EXPECT_EQ(m.canvas_picture(CANVAS_TEMPLATE_STRIP),
              m.pictures().get(maps::PICTURE_TEMPLATE_STRIP));
    // A cell chosen on the grid is framed in red there.
    m.user_mouse(shell::CANVAS_TEMPLATE_GRID, ui::TYPE_LEFT_DOWN, 40, 5);
    idle();
    EXPECT_EQ(m.canvas_picture(shell::CANVAS_TEMPLATE_GRID).pixel(34, 0) & 0xFFFFFFu,
              ui::rgb(200, 0, 0));
}

// A name typed or a block emptied in the opened template is an edit the close asks about; typed
// back, or the template opened anew, it is none. Yes saves it (a file that cannot be written
// keeps the program and the edit), No and Cancel write nothing.
TEST_F(TemplateEditorLayout, AnEditedTemplateIsAnEditTheCloseAsksAbout)
{
    start();
    const auto& page = shelltest::page_of<MapEditorPage>();
    ui::Model& m = ui::model();
    const std::filesystem::path file = tree() / "ZOQ/mapeditor/4.ini";
    const std::string held = testenv::read_bytes(file);
    const std::string name = maps::state().map_templates[4].name;
    click(BUTTON_EDIT_TEMPLATES);
    EXPECT_FALSE(page.unsaved_at_end()); // template 1 shown, not opened
    click(shell::TEMPLATE_ICON_CONTROL + 4);
    EXPECT_FALSE(page.unsaved_at_end());
    m.user_set_text(shell::TEMPLATE_NAME_CONTROL + 4, "rocks");
    idle();
    EXPECT_TRUE(page.unsaved_at_end());
    m.user_set_text(shell::TEMPLATE_NAME_CONTROL + 4, name);
    idle();
    EXPECT_FALSE(shell::close_asks());
    for (int cell = 1; cell <= 25 && !page.unsaved_at_end(); ++cell) {
        m.user_mouse(shell::CANVAS_TEMPLATE_GRID, ui::TYPE_LEFT_DOWN, 34 * ((cell - 1) % 5) + 5,
                     34 * ((cell - 1) / 5) + 5);
        idle();
        click(1237); // "x"
    }
    EXPECT_TRUE(page.unsaved_at_end());
    click(shell::TEMPLATE_ICON_CONTROL + 5);
    click(shell::TEMPLATE_ICON_CONTROL + 4);
    EXPECT_FALSE(page.unsaved_at_end());

    const struct {
        const char* typed;
        ui::MessageAnswer answer;
        bool unwritable;
        bool ends;
    } cases[] = {
        {"rocks", ui::MessageAnswer::YES, false, true},
        {"dunes", ui::MessageAnswer::YES, true, false},
        {"spice", ui::MessageAnswer::NO, false, true},
        {"sand", ui::MessageAnswer::CANCEL, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        std::filesystem::remove_all(file);
        if (c.unwritable)
            std::filesystem::create_directories(file); // the rename fails
        else
            testenv::write_bytes(file, held);
        click(shell::TEMPLATE_ICON_CONTROL + 5);
        click(shell::TEMPLATE_ICON_CONTROL + 4);
        m.user_set_text(shell::TEMPLATE_NAME_CONTROL + 4, c.typed);
        idle();
        ui::headless().answer_message(c.answer);
        const bool refused = c.answer == ui::MessageAnswer::YES && !c.ends;
        if (refused)
            testenv::expect_boxes(1);
        EXPECT_EQ(shell::close_may_end(), c.ends);
        EXPECT_EQ(testenv::take_boxes().size(), refused ? 2u : 1u); // the question, its refusal
        EXPECT_EQ(page.unsaved_at_end(), c.answer != ui::MessageAnswer::YES || refused);
        if (c.answer == ui::MessageAnswer::YES && c.ends)
            EXPECT_NE(testenv::read_bytes(file).find("name=rocks\r\n"), std::string::npos);
        else if (!c.unwritable)
            EXPECT_EQ(testenv::read_bytes(file), held);
    }
}

} // namespace
