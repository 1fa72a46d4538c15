// The colour field groups: their controls read and written.
#include "shell/app/kit/colour_fields.h"

#include "objgfx/colours.h"
#include "objgfx/state.h"
#include "platform/ui/draw.h"
#include "platform/ui/model.h"

namespace shell {

namespace {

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

// Three "<", field, ">" triples from `first`: the field beside the button steps one level digit.
bool step_rgb_field(int first, int control)
{
    const int offset = (control - first) % 3;
    if (control < first || control > first + 8 || offset == 1)
        return false;
    const int field = offset == 0 ? control + 1 : control - 1;
    ui::Model& m = ui::model();
    m.set_text(field, objgfx::md_color_digit_step(m.text(field), offset == 0 ? 255 : 1));
    return true;
}

} // namespace

ui::Colour read_rgb_fields(ColourFieldGroup group)
{
    const GroupControls c = controls_of(group);
    ui::Model& model = ui::model();
    const ui::Colour colour = objgfx::md_color_of_level_digits(
        model.text(c.red), model.text(c.green), model.text(c.blue));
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
        objgfx::state().palette_editor_selection.colour = colour;
    }
    return colour;
}

void set_rgb_fields(ColourFieldGroup group, ui::Colour colour)
{
    const GroupControls c = controls_of(group);
    ui::Model& model = ui::model();
    model.set_text(c.red, objgfx::md_color_level_digit(ui::red(colour)));
    model.set_text(c.green, objgfx::md_color_level_digit(ui::green(colour)));
    model.set_text(c.blue, objgfx::md_color_level_digit(ui::blue(colour)));
}

void read_rgb_fields_palette_editor()
{
    read_rgb_fields(ColourFieldGroup::PALETTE_EDITOR);
}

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

} // namespace shell
