// The importer's element sizes: the fixed screen blocks and the "size | размер" dialog.
#include "shell/gfx_importer/gfx_importer.h"

#include "objgfx/sprite_config.h"
#include "platform/ui/model.h"
#include "shell/app/tool_window.h"

#include <algorithm>
#include <string>

namespace shell {

namespace {

std::string row_text(const screens::ImportRow& row, int mode)
{
    std::string text = std::to_string(row.x) + "\n" + std::to_string(row.y) + "\n";
    if (mode == screens::IMPORT_REGION)
        return text + std::to_string(row.size_code);
    return text + std::to_string(row.wd) + "\n" + std::to_string(row.hg);
}

bool open_size_dialog(ImporterState& importer, int row)
{
    ui::Model& m = ui::model();
    const int mode = importer.opening.mode;
    if (!open_tool_window(WINDOW_IMPORT_SIZE, 240, 130, "size | размер", 0, WINDOW_IMPORTER))
        return false;
    m.create_control(TEXT_IMPORT_SIZE, ui::ControlKind::TEXT, 10, 10, 220, 40,
                     "set size of image\nукажите размер изображения", ui::OPTION_CENTRED);
    if (mode == screens::IMPORT_REGION) {
        m.create_control(COMBO_IMPORT_SPRITE_SIZE, ui::ControlKind::COMBO, 85, 50, 70, 20);
        for (const char* name : objgfx::SPRITE_SIZE_CODES)
            m.add_item(COMBO_IMPORT_SPRITE_SIZE, -1, name);
        m.set_state(COMBO_IMPORT_SPRITE_SIZE, 0);
    } else {
        for (int combo : {COMBO_IMPORT_WIDTH, COMBO_IMPORT_HEIGHT}) {
            m.create_control(combo, ui::ControlKind::COMBO, combo == COMBO_IMPORT_WIDTH ? 40 : 130,
                             50, 70, 20);
            for (int k = 1; k <= 15; ++k)
                m.add_item(combo, -1, std::to_string(k));
            m.set_state(combo, 0);
        }
    }
    m.create_control(BUTTON_IMPORT_SIZE_OK, ui::ControlKind::BUTTON, 85, 85, 70, 20, "ok");
    if (row >= 0) {
        const std::vector<screens::ImportRow> rows = importer_rows(importer);
        if (row < int(rows.size())) {
            const screens::ImportRow& r = rows[std::size_t(row)];
            if (mode == screens::IMPORT_REGION) {
                m.set_state(COMBO_IMPORT_SPRITE_SIZE, r.size_code);
            } else {
                m.set_state(COMBO_IMPORT_WIDTH, r.wd - 1);
                m.set_state(COMBO_IMPORT_HEIGHT, r.hg - 1);
            }
        }
    }
    return true;
}

void accept_size(ImporterState& importer, int row)
{
    ui::Model& m = ui::model();
    const int mode = importer.opening.mode;
    screens::ImportRow chosen;
    chosen.size_code = std::max(0, m.state(COMBO_IMPORT_SPRITE_SIZE));
    chosen.wd = std::max(0, m.state(COMBO_IMPORT_WIDTH)) + 1;
    chosen.hg = std::max(0, m.state(COMBO_IMPORT_HEIGHT)) + 1;
    if (row < 0) {
        const int added = m.add_item(LIST_IMPORTER_ELEMENTS, -1, row_text(chosen, mode));
        m.set_state(LIST_IMPORTER_ELEMENTS, added);
        ui::post_control_event(WINDOW_IMPORTER, LIST_IMPORTER_ELEMENTS, ui::TYPE_CHANGE);
    } else if (mode == screens::IMPORT_REGION) {
        m.set_item_text(LIST_IMPORTER_ELEMENTS, row, 2, std::to_string(chosen.size_code));
    } else {
        m.set_item_text(LIST_IMPORTER_ELEMENTS, row, 2, std::to_string(chosen.wd));
        m.set_item_text(LIST_IMPORTER_ELEMENTS, row, 3, std::to_string(chosen.hg));
    }
}

} // namespace

void fill_import_presets(ImporterState& importer)
{
    ui::Model& m = ui::model();
    const bool wide = importer.opening.target_width == screens::IMPORT_WIDE;
    for (const screens::ImportRow& row : screens::fixed_screen_blocks(wide))
        m.add_item(LIST_IMPORTER_ELEMENTS, -1, row_text(row, screens::IMPORT_SCREEN));
}

int run_import_size_dialog(ImporterState& importer, ui::Colour background, int row)
{
    int result = 0;
    if (open_size_dialog(importer, row)) {
        bool quit = false;
        run_tool_window_loop(quit, [&](const ui::Event& event) {
            if (event.window != WINDOW_IMPORT_SIZE)
                return;
            if (event.kind == ui::EVENT_CLOSE_WINDOW) {
                quit = true;
            } else if (event.kind == ui::EVENT_CONTROL && event.control == BUTTON_IMPORT_SIZE_OK &&
                       event.type == ui::TYPE_LEFT_CLICK) {
                accept_size(importer, row);
                draw_import_preview(importer, background);
                result = 1;
                quit = true;
            }
        });
    }
    close_tool_window(WINDOW_IMPORT_SIZE, WINDOW_IMPORTER);
    return result;
}

} // namespace shell
