// Control builders shared by the Units and Buildings pages.
#include "shell/app/kit/page_controls.h"

#include "buildtree/asm_text.h"
#include "platform/ui/draw.h"
#include "platform/ui/model.h"
#include "shell/app/kit/page_names.h"
#include "shell/app/state.h"

#include <algorithm>
#include <string>

namespace shell {

void frame(int number, int x, int y, int w, int h, const char* caption)
{
    ui::model().create_control(number, ui::ControlKind::FRAME, x, y, w, h, caption);
}

void label(int number, int x, int y, int w, const char* caption)
{
    ui::model().create_control(number, ui::ControlKind::TEXT, x, y, w, 18, caption);
}

void two_line_label(int number, int x, int y, int w, const char* caption)
{
    constexpr int two_lines = 26;
    ui::model().create_control(number, ui::ControlKind::TEXT, x, y + 10 - two_lines / 2, w,
                               two_lines, caption);
}

void number_field(int number, int x, int y, int w, NumberRange range)
{
    ui::Model& m = ui::model();
    m.create_control(number, ui::ControlKind::TEXT_FIELD, x, y, w, 20, "",
                     range.low >= 0 ? ui::OPTION_DIGITS_ONLY : 0u);
    m.set_max_length(number, number_length(range));
}

void field_row(int label_number, int field, int x, int y, const char* caption, NumberRange range,
               CaptionLines lines)
{
    if (lines == CaptionLines::TWO)
        two_line_label(label_number, x + 8, y, 130, caption);
    else
        label(label_number, x + 8, y + 2, 130, caption);
    number_field(field, x + 142, y, 75, range);
}

void combo_row(int label_number, int combo, int x, int y, const char* caption, int label_w)
{
    label(label_number, x + 8, y + 2, label_w, caption);
    ui::model().create_control(combo, ui::ControlKind::COMBO, x + 12 + label_w, y, 205 - label_w,
                               22);
}

void stacked_combo_row(int label_number, int combo, int x, int y, const char* caption)
{
    label(label_number, x + 8, y, 209, caption);
    ui::model().create_control(combo, ui::ControlKind::COMBO, x + 8, y + 18, 209, 22);
}

void check(int number, int x, int y, const char* caption)
{
    ui::model().create_control(number, ui::ControlKind::CHECK_BOX, x, y, 205, 20, caption);
}

void add_item_list(int control, const char* const* items, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        ui::model().add_item(control, -1, items[i]);
    }
}

void create_economic_column(const EconomicColumn& n)
{
    ui::Model& m = ui::model();
    const int x = 5;
    frame(n.frame, x, 5, 230, 670, "economic | экономические");
    field_row(n.cost_label, n.cost, x, 25, "Cost | Цена", WORD_RANGE);
    field_row(n.build_time_label, n.build_time, x, 50, "Build Time | Скорость постройки",
              WORD_RANGE);
    combo_row(n.access_label, n.access_level, x, 75, "Acces Level | Доступно с миссии", 130);
    for (int level = 0; level <= 9; ++level) {
        m.add_item(n.access_level, -1, std::to_string(level));
    }
    field_row(n.upgrades_label, n.upgrades, x, 101, "Upgrades Needed | Улучшения", BYTE_RANGE);
    label(n.prerequisites_label, x + 8, 128, 210, "Prerequisites | Необходимые постройки");
    m.create_control(n.prerequisites, ui::ControlKind::LIST, x + 8, 148, 212, 380, "",
                     ui::OPTION_CHECK_BOXES);
    add_items(n.prerequisites, BUILDING_NAMES);
    frame(n.houses_frame, x + 5, 535, 220, 80, "house | дом");
    const char* const houses[6] = {"Hark", "Atr", "Ord", "Frem", "Sard", "Merc"};
    for (int h = 0; h < 6; ++h) {
        m.create_control(n.houses[static_cast<std::size_t>(h)], ui::ControlKind::CHECK_BOX,
                         x + 12 + 70 * (h % 3), 555 + 25 * (h / 3), 65, 20, houses[h]);
    }
}

void frame_over(int frame, int control, int picture, int w, int h, int dx, int dy)
{
    ui::Model& m = ui::model();
    const ui::Control* below = m.find_control(control);
    m.free_control(frame);
    if (!below)
        return;
    const ui::Colour background =
        state().window_colour ? state().window_colour : ui::WINDOW_BACKGROUND;
    ui::Picture framed(w, h, 24, background | 0xFF000000u);
    ui::Drawing drawing(framed);
    drawing.outline_box(0, 0, w, h, ui::rgb(0, 0, 0));
    drawing.draw_picture(m.pictures().get(picture), dx, dy);
    m.pictures().set(frame, std::move(framed));
    m.create_control(frame, ui::ControlKind::PICTURE, below->rect.x - dx, below->rect.y - dy, w, h);
    m.set_control_picture(frame, frame);
}

std::uint32_t field_value(int control, std::uint32_t maximum)
{
    return static_cast<std::uint32_t>(
        buildtree::read_decimal(ui::model().text(control), 0, maximum));
}

int field_number(int control, int low, int high)
{
    return static_cast<int>(buildtree::read_decimal(ui::model().text(control), low, high));
}

} // namespace shell
