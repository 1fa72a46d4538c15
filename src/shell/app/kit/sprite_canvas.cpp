// A sprite frame on a page's canvas.
#include "shell/app/kit/sprite_canvas.h"

#include "objgfx/sprites.h"
#include "platform/ui/model.h"

namespace shell {

void draw_sprite_to_canvas(const std::string& name, int canvas, int palette_row, int frame)
{
    ui::Drawing drawing = ui::draw_on_canvas(canvas);
    if (drawing.valid())
        objgfx::draw_sprite_frame(drawing, name, palette_row, frame);
}

} // namespace shell
