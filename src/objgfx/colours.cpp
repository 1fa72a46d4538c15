// Mega Drive colour conversion and the colour field groups.
#include "objgfx/colours.h"

#include "buildtree/asm_text.h"
#include "objgfx/state.h"
#include "platform/ui/draw.h"
#include "platform/ui/model.h"

#include <array>

namespace objgfx {

namespace {

// The only level pairs that convert.
constexpr std::array<std::uint8_t, 8> MD_LEVELS = {0, 2, 4, 6, 8, 10, 12, 14};
constexpr std::array<std::uint8_t, 8> RGB_LEVELS = {0, 36, 72, 109, 145, 181, 219, 255};

constexpr std::array<const char*, 8> LEVEL_DIGITS = {"0", "2", "4", "6", "8", "A", "C", "E"};

struct GroupControls {
    int red;
    int green;
    int blue;
    int swatch;         // picture number (image swatch) or canvas
    int swatch_control; // image control showing the picture; 0 for a canvas swatch
};

GroupControls controls_of(ColourFieldGroup group)
{
    switch (group) {
    case ColourFieldGroup::PALETTE_EDITOR:
        return {1116, 1119, 1122, 1113, 1112};
    case ColourFieldGroup::MENTAT_PAGE:
        return {1543, 1540, 1537, 1535, 1534};
    case ColourFieldGroup::SCREENS_PAGE:
        return {1838, 1835, 1832, 1830, 0};
    case ColourFieldGroup::ELEMENT_EDITOR:
        break;
    }
    return {1664, 1661, 1658, 1656, 0};
}

std::uint8_t field_level(int control)
{
    const std::int32_t value = buildtree::read_number("$" + ui::model().text(control));
    return md_color_level(static_cast<std::uint8_t>(value & 0xFF), 0);
}

std::string level_digit(int component)
{
    static const char* const HEX = "0123456789ABCDEF";
    return std::string(1, HEX[md_color_level(static_cast<std::uint8_t>(component), 1) & 15]);
}

} // namespace

std::uint8_t md_color_level(std::uint8_t value, std::uint8_t direction)
{
    const auto& from = direction == 0 ? MD_LEVELS : RGB_LEVELS;
    const auto& to = direction == 0 ? RGB_LEVELS : MD_LEVELS;
    for (std::size_t i = 0; i < from.size(); ++i) {
        if (from[i] == value) {
            return to[i];
        }
    }
    return 0;
}

ui::Colour md_color_to_rgb(std::uint16_t word)
{
    return ui::rgb(md_color_level(word & 15, 0), md_color_level(word >> 4 & 15, 0),
                   md_color_level(word >> 8 & 15, 0));
}

std::uint16_t rgb_to_md_color(ui::Colour colour)
{
    const auto level = [](int component) {
        return std::uint16_t(md_color_level(static_cast<std::uint8_t>(component), 1));
    };
    return std::uint16_t(level(ui::blue(colour)) << 8 | level(ui::green(colour)) << 4 |
                         level(ui::red(colour)));
}

const std::array<ui::Colour, 514>& md_color_grid()
{
    static const std::array<ui::Colour, 514> grid = [] {
        std::array<ui::Colour, 514> colours{};
        for (std::size_t i = 0; i < 512; ++i) {
            colours[1 + i] = ui::rgb(RGB_LEVELS[i & 7], RGB_LEVELS[i >> 3 & 7], RGB_LEVELS[i >> 6]);
        }
        return colours;
    }();
    return grid;
}

std::string md_color_text(ui::Colour colour)
{
    return "$" + level_digit(ui::blue(colour)) + level_digit(ui::green(colour)) +
           level_digit(ui::red(colour));
}

std::string md_color_digit_step(const std::string& text, std::uint8_t direction)
{
    for (std::size_t i = 0; i < LEVEL_DIGITS.size(); ++i) {
        if (text == LEVEL_DIGITS[i]) {
            if (direction == 1) {
                return LEVEL_DIGITS[std::min(i + 1, LEVEL_DIGITS.size() - 1)];
            }
            return LEVEL_DIGITS[i == 0 ? 0 : i - 1];
        }
    }
    return {};
}

ui::Colour read_rgb_fields(ColourFieldGroup group)
{
    const GroupControls c = controls_of(group);
    const ui::Colour colour =
        ui::rgb(field_level(c.red), field_level(c.green), field_level(c.blue));
    ui::Model& model = ui::model();
    if (c.swatch_control != 0) {
        // The swatch picture is made anew each time.
        model.pictures().free(c.swatch);
        model.pictures().create(c.swatch, 20, 20, 24, colour | 0xFF000000u);
        model.set_control_picture(c.swatch_control, c.swatch);
    } else {
        ui::Drawing drawing = ui::draw_on_canvas(c.swatch);
        if (drawing.valid()) {
            drawing.box(0, 0, 20, 20, colour);
        }
    }
    if (group == ColourFieldGroup::PALETTE_EDITOR) {
        state().palette_editor_selection.colour = colour;
    }
    return colour;
}

void set_rgb_fields(ColourFieldGroup group, ui::Colour colour)
{
    const GroupControls c = controls_of(group);
    ui::Model& model = ui::model();
    model.set_text(c.red, level_digit(ui::red(colour)));
    model.set_text(c.green, level_digit(ui::green(colour)));
    model.set_text(c.blue, level_digit(ui::blue(colour)));
}

void read_rgb_fields_palette_editor()
{
    read_rgb_fields(ColourFieldGroup::PALETTE_EDITOR);
}

namespace {

// Three "<", field, ">" triples from `first`: the field beside the button steps one level digit.
bool step_rgb_field(int first, int control)
{
    const int offset = (control - first) % 3;
    if (control < first || control > first + 8 || offset == 1)
        return false;
    const int field = offset == 0 ? control + 1 : control - 1;
    ui::Model& m = ui::model();
    m.set_text(field, md_color_digit_step(m.text(field), offset == 0 ? 255 : 1));
    return true;
}

} // namespace

bool step_rgb_field_palette_editor(int control)
{
    if (!step_rgb_field(1115, control))
        return false;
    read_rgb_fields_palette_editor();
    return true;
}

bool step_rgb_field_mentat_page(int control)
{
    return step_rgb_field(1536, control);
}

ui::Colour read_rgb_fields_mentat_page()
{
    return read_rgb_fields(ColourFieldGroup::MENTAT_PAGE);
}

ui::Colour read_rgb_fields_screens_page()
{
    return read_rgb_fields(ColourFieldGroup::SCREENS_PAGE);
}

ui::Colour read_rgb_fields_element_editor()
{
    return read_rgb_fields(ColourFieldGroup::ELEMENT_EDITOR);
}

void set_rgb_fields_palette_editor(ui::Colour colour)
{
    set_rgb_fields(ColourFieldGroup::PALETTE_EDITOR, colour);
}

void set_rgb_fields_mentat_page(ui::Colour colour)
{
    set_rgb_fields(ColourFieldGroup::MENTAT_PAGE, colour);
}

void set_rgb_fields_screens_page(ui::Colour colour)
{
    set_rgb_fields(ColourFieldGroup::SCREENS_PAGE, colour);
}

void set_rgb_fields_element_editor(ui::Colour colour)
{
    set_rgb_fields(ColourFieldGroup::ELEMENT_EDITOR, colour);
}

ui::Picture make_color_picker_picture()
{
    ui::Picture picture(256, 32, 24);
    ui::Drawing drawing(picture);
    for (int b = 0; b < 8; ++b) {
        for (int g = 0; g < 8; ++g) {
            for (int r = 0; r < 8; ++r) {
                const auto word = std::uint16_t(2 * b << 8 | 2 * g << 4 | 2 * r);
                drawing.box(32 * b + 4 * r, 4 * g, 4, 4, md_color_to_rgb(word));
            }
        }
    }
    return picture;
}

} // namespace objgfx
