// The surfaces editor's window, its loop and its save.
#include "shell/mosaic_editor/surfaces_editor.h"

#include "buildtree/asm_text.h"
#include "maps/state.h"
#include "maps/surfaces.h"
#include "platform/ui/model.h"
#include "shell/app/kit/number_fields.h"
#include "shell/app/problems_view.h"
#include "shell/app/tool_window.h"

#include <cstdio>
#include <string>

namespace shell {

namespace {

constexpr int PICTURE_SAND_CRATERS_IMAGE = 2248;
constexpr int PICTURE_EARTH_CRATERS_IMAGE = 2249;
constexpr int FIRST_BULLET_PICTURE = 2259;
constexpr int FIRST_BULLET_IMAGE = 2262;
constexpr const char* SPEED_CAPTIONS[6] = {"speed footed",  "speed tracked", "speed harvester",
                                           "speed wheeled", "speed winged",  "speed slither"};

std::string upper_hex(int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(value));
    return text;
}

void text(int number, int x, int y, int w, const char* caption)
{
    ui::model().create_control(number, ui::ControlKind::TEXT, x, y, w, 20, caption);
}

void option(int number, int x, int y, int w, const char* caption)
{
    ui::model().create_control(number, ui::ControlKind::OPTION, x, y, w, 20, caption);
}

void picture(int number, int x, int y, int w, int h, int image)
{
    ui::Model& m = ui::model();
    m.create_control(number, ui::ControlKind::PICTURE, x, y, w, h);
    m.set_control_picture(number, image);
}

void create_controls()
{
    ui::Model& m = ui::model();
    text(2219, 10, 10, 90, "name id (unused)");
    m.create_control(FIELD_SURFACE_NAME_ID, ui::ControlKind::TEXT_FIELD, 10, 28, 90, 20, "",
                     ui::OPTION_DIGITS_ONLY);
    for (int k = 0; k < 6; ++k) {
        text(FIRST_SPEED_CAPTION + k, 170, 10 + 54 * k, 100, SPEED_CAPTIONS[k]);
        m.create_control(FIRST_SPEED_TRACK_BAR + k, ui::ControlKind::TRACK_BAR, 160, 30 + 54 * k,
                         80, 20);
        m.set_range(FIRST_SPEED_TRACK_BAR + k, 0, 255);
        text(FIRST_SPEED_VALUE + k, 245, 30 + 54 * k, 30, "");
    }
    m.create_control(CHECK_SURFACE_SHAKE, ui::ControlKind::CHECK_BOX, 10, 65, 120, 20,
                     "unit shake");
    m.create_control(CHECK_SURFACE_BUILDING, ui::ControlKind::CHECK_BOX, 10, 100, 120, 20,
                     "can place building");
    m.create_control(CHECK_SURFACE_SAND, ui::ControlKind::CHECK_BOX, 10, 135, 120, 20,
                     "sand flag (for worm)");
    m.create_control(CHECK_SURFACE_SLAB, ui::ControlKind::CHECK_BOX, 10, 170, 120, 20,
                     "can place slab");
    text(TEXT_HOLES_TYPE, 10, 205, 120, "holes type");
    option(OPTION_SAND_CRATERS, 10, 223, 20, "");
    option(OPTION_EARTH_CRATERS, 111, 223, 20, "");
    picture(PICTURE_SAND_CRATERS, 30, 223, 32, 32, PICTURE_SAND_CRATERS_IMAGE);
    picture(PICTURE_EARTH_CRATERS, 73, 223, 32, 32, PICTURE_EARTH_CRATERS_IMAGE);
    text(2250, 10, 262, 120, "holes count");
    option(FIRST_HOLES_OPTION, 10, 280, 33, "0");
    option(FIRST_HOLES_OPTION + 1, 45, 280, 33, "2");
    option(FIRST_HOLES_OPTION + 2, 80, 280, 33, "3");
    text(2254, 10, 319, 120, "bullet hit");
    for (int k = 0; k < 3; ++k)
        option(FIRST_BULLET_OPTION + k, 44 + 90 * k, 337, 30, "");
    for (int k = 0; k < 3; ++k)
        picture(FIRST_BULLET_PICTURE + k, 10 + 90 * k, 357, 79, 28, FIRST_BULLET_IMAGE + k);
    text(TEXT_HARVESTER_FIX, 10, 399, 120, "harvester fix");
    option(FIRST_HARVESTER_OPTION, 44, 417, 50, "none");
    option(FIRST_HARVESTER_OPTION + 1, 134, 417, 70, "mountain");
    option(FIRST_HARVESTER_OPTION + 2, 224, 417, 50, "wall");
    m.create_control(BUTTON_SURFACE_SAVE, ui::ControlKind::BUTTON, 40, 459, 200, 30, "save");
}

void disable_ruled_out(const SurfacesEditor& editor)
{
    ui::Model& m = ui::model();
    if (!editor.fix_holes) {
        for (int number = TEXT_HOLES_TYPE; number <= PICTURE_EARTH_CRATERS; ++number)
            m.enable_control(number, false);
    }
    if (!editor.fix_harvester || editor.surface < 15) {
        for (int number = TEXT_HARVESTER_FIX; number <= FIRST_HARVESTER_OPTION + 2; ++number)
            m.enable_control(number, false);
    }
}

// The option of a group whose value is `value` switched on; none when no option has it.
void select_value(int first, const int (&values)[3], int value)
{
    for (int k = 0; k < 3; ++k) {
        if (values[k] == value)
            ui::model().set_state(first + k, 1);
    }
}

void fill_controls(const maps::Surface& s)
{
    ui::Model& m = ui::model();
    m.set_text(FIELD_SURFACE_NAME_ID, std::to_string(s.name_id));
    for (int k = 0; k < 6; ++k) {
        const int speed = s.speeds[static_cast<std::size_t>(k)];
        m.set_state(FIRST_SPEED_TRACK_BAR + k, speed);
        m.set_text(FIRST_SPEED_VALUE + k, upper_hex(speed));
    }
    m.set_state(CHECK_SURFACE_SHAKE, s.shake != 0);
    m.set_state(CHECK_SURFACE_BUILDING, s.building != 0);
    m.set_state(CHECK_SURFACE_SAND, s.sand_flag != 0);
    m.set_state(CHECK_SURFACE_SLAB, s.slab != 0);
    m.set_state(s.holes_type != 0 ? OPTION_EARTH_CRATERS : OPTION_SAND_CRATERS, 1);
    select_value(FIRST_HOLES_OPTION, {0, 1, 2}, s.holes);
    select_value(FIRST_BULLET_OPTION, {0, 1, -1}, s.bullet);
    select_value(FIRST_HARVESTER_OPTION, {0, 1, 2}, s.harvester_fix);
}

bool on(int number)
{
    return ui::model().state(number) != 0;
}

maps::SurfaceEdit read_controls(const SurfacesEditor& editor)
{
    ui::Model& m = ui::model();
    const maps::Surface& record = maps::state().surfaces[static_cast<std::size_t>(editor.surface)];
    maps::SurfaceEdit edit;
    edit.name_id = static_cast<std::int16_t>(buildtree::read_number(m.text(FIELD_SURFACE_NAME_ID)));
    for (int k = 0; k < 6; ++k)
        edit.speeds[static_cast<std::size_t>(k)] =
            static_cast<std::uint8_t>(m.state(FIRST_SPEED_TRACK_BAR + k));
    edit.shake = on(CHECK_SURFACE_SHAKE) ? 1 : 0;
    edit.building = on(CHECK_SURFACE_BUILDING) ? 1 : 0;
    edit.sand_flag = on(CHECK_SURFACE_SAND) ? 1 : 0;
    edit.slab = on(CHECK_SURFACE_SLAB) ? 1 : 0;
    edit.holes = on(FIRST_HOLES_OPTION + 1) ? 1 : on(FIRST_HOLES_OPTION + 2) ? 2 : 0;
    edit.bullet = on(FIRST_BULLET_OPTION) ? 0 : on(FIRST_BULLET_OPTION + 1) ? 1 : -1;
    edit.holes_type = on(OPTION_EARTH_CRATERS) ? 1 : 0;
    // A disabled group keeps the record's value, whatever it holds.
    edit.harvester_fix = editor.surface < 15              ? record.harvester_fix
                         : on(FIRST_HARVESTER_OPTION + 1) ? 1
                         : on(FIRST_HARVESTER_OPTION + 2) ? 2
                                                          : 0;
    return edit;
}

} // namespace

bool open_surfaces_editor(SurfacesEditor& editor, int surface, bool fix_holes, bool fix_harvester)
{
    const auto& table = maps::state().surfaces;
    editor = SurfacesEditor{surface, fix_holes, fix_harvester, false};
    if (surface < 0 || surface + 1 >= static_cast<int>(table.size()))
        return false;
    if (!open_tool_window(WINDOW_SURFACES_EDITOR, 280, 500,
                          table[static_cast<std::size_t>(surface)].label, 0, WINDOW_MOSAIC_EDITOR))
        return false;
    create_controls();
    disable_ruled_out(editor);
    fill_controls(table[static_cast<std::size_t>(surface)]);
    return true;
}

void handle_surfaces_editor_event(SurfacesEditor& editor, const ui::Event& event)
{
    if (!tool_window_control(event, WINDOW_SURFACES_EDITOR, editor.quit))
        return;
    const int speed = event.control - FIRST_SPEED_TRACK_BAR;
    if (speed >= 0 && speed < 6) {
        ui::Model& m = ui::model();
        m.set_text(FIRST_SPEED_VALUE + speed, upper_hex(m.state(event.control)));
    } else if (event.control == BUTTON_SURFACE_SAVE && event.type == ui::TYPE_LEFT_CLICK) {
        // The file keeps the name id as a signed word.
        if (!hold_number_field({FIELD_SURFACE_NAME_ID, "name id", INT16_MIN, INT16_MAX}))
            return;
        buildtree::Problems problems;
        editor.quit = maps::save_surface(editor.surface, read_controls(editor), editor.fix_holes,
                                         editor.fix_harvester, problems);
        show_problems(problems);
    }
}

void close_surfaces_editor()
{
    ui::model().activate_window(WINDOW_MOSAIC_EDITOR);
    close_tool_window(WINDOW_SURFACES_EDITOR, WINDOW_MOSAIC_EDITOR);
}

int run_surfaces_editor(int surface, bool fix_holes, bool fix_harvester)
{
    SurfacesEditor editor;
    if (!open_surfaces_editor(editor, surface, fix_holes, fix_harvester))
        return 0;
    run_tool_window_loop(
        editor.quit, [&](const ui::Event& event) { handle_surfaces_editor_event(editor, event); });
    close_surfaces_editor();
    return 0;
}

} // namespace shell
