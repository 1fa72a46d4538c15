// The Regions tab's block size dialog.
#include "shell/regions/region_block_dialog.h"

#include "maps/region_pictures.h"
#include "platform/ui/model.h"
#include "shell/app/main_window.h"
#include "shell/app/tool_window.h"

#include <algorithm>
#include <string>

namespace shell {

namespace {

void add_chosen_block()
{
    ui::Model& m = ui::model();
    const int code = std::max(0, m.state(COMBO_REGION_BLOCK_SIZE));
    const int n = maps::add_region_block(static_cast<std::uint8_t>(code));
    m.add_item(LIST_REGION_BLOCKS, -1, std::to_string(n) + "\n0\n0\n" + std::to_string(code));
}

} // namespace

std::string region_size_name(int code)
{
    return "spr" + std::to_string(code / 4 + 1) + "x" + std::to_string(code % 4 + 1);
}

bool open_region_block_dialog()
{
    ui::Model& m = ui::model();
    // Placed as the other tool windows are: screen coordinates would leave it beside the main
    // window, which the desktop centres.
    if (!open_tool_window(WINDOW_REGION_BLOCK_SIZE, 240, 130, "size | размер"))
        return false;
    m.create_control(TEXT_REGION_BLOCK_SIZE, ui::ControlKind::TEXT, 10, 10, 220, 30,
                     "set size of image\nукажите размер изображения", ui::OPTION_CENTRED);
    m.create_control(COMBO_REGION_BLOCK_SIZE, ui::ControlKind::COMBO, 70, 50, 100, 24);
    for (int code = 0; code < 16; ++code) {
        m.add_item(COMBO_REGION_BLOCK_SIZE, -1, region_size_name(code));
    }
    m.set_state(COMBO_REGION_BLOCK_SIZE, 0);
    m.create_control(BUTTON_REGION_BLOCK_OK, ui::ControlKind::BUTTON, 90, 90, 60, 24, "ok");
    return true;
}

void run_region_block_loop()
{
    bool quit = false;
    run_tool_window_loop(quit, [&quit](const ui::Event& event) {
        if (event.window != WINDOW_REGION_BLOCK_SIZE) {
            return;
        }
        if (event.kind == ui::EVENT_CLOSE_WINDOW) {
            quit = true;
        } else if (event.kind == ui::EVENT_CONTROL && event.control == BUTTON_REGION_BLOCK_OK &&
                   event.type == ui::TYPE_LEFT_CLICK) {
            add_chosen_block();
            quit = true;
        }
    });
    close_tool_window(WINDOW_REGION_BLOCK_SIZE);
}

int run_region_add_block_dialog()
{
    if (open_region_block_dialog()) {
        run_region_block_loop();
    }
    return 0;
}

} // namespace shell
