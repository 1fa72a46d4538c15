// The colour field groups: their controls read and written.
#include "shell/app/kit/colour_fields.h"

#include "objgfx/colours.h"
#include "platform/ui/draw.h"
#include "platform/ui/model.h"
#include "shell/app/kit/palette_selection.h"

namespace shell {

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

ui::Colour read_rgb_fields(const ColourFields& c)
{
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
    return colour;
}

ui::Colour read_rgb_fields_into_selection(const ColourFields& fields)
{
    const ui::Colour colour = read_rgb_fields(fields);
    palette_selection().colour = colour;
    return colour;
}

void set_rgb_fields(const ColourFields& c, ui::Colour colour)
{
    ui::Model& model = ui::model();
    model.set_text(c.red, objgfx::md_color_level_digit(ui::red(colour)));
    model.set_text(c.green, objgfx::md_color_level_digit(ui::green(colour)));
    model.set_text(c.blue, objgfx::md_color_level_digit(ui::blue(colour)));
}

} // namespace shell
