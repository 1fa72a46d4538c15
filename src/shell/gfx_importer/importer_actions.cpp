// The importer's "img + pal", "img > pal" and "import".
#include "shell/gfx_importer/gfx_importer.h"

#include "buildtree/asm_text.h"
#include "maps/state.h"
#include "objgfx/state.h"
#include "platform/audio/sounds.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/model.h"
#include "screens/importer_targets.h"
#include "screens/screen_loading.h"
#include "screens/screen_render.h"
#include "screens/state.h"
#include "shell/app/kit/element_rows.h"
#include "shell/app/page_interfaces.h"
#include "shell/app/problems_view.h"
#include "shell/app/state.h"

#include <string>

namespace shell {

namespace {

void refuse()
{
    audio::play_sound(audio::REFUSAL_SOUND);
}

std::string joined(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

// Asks before files of earlier imports or edits are replaced. False when the user declines a
// tile file; `rewrite_edited` says what to do with edited matrices.
bool confirm_replacements(const screens::ScreenImportPlan& plan, bool& rewrite_edited)
{
    rewrite_edited = false;
    if (!plan.replaced_tile_files.empty()) {
        const std::string names = joined(plan.replaced_tile_files);
        if (ui::message_box("Attention! | Внимание!",
                            "These tile files will be replaced: " + names +
                                ". Continue?\nЭти файлы тайлов будут заменены: " + names +
                                ". Продолжить?",
                            ui::MessageButtons::YES_NO) != ui::MessageAnswer::YES)
            return false;
    }
    if (!plan.edited_matrices.empty()) {
        const std::string names = joined(plan.edited_matrices);
        rewrite_edited =
            ui::message_box("Attention! | Внимание!",
                            "The matrix files " + names +
                                " were changed since they were made. Replace them with plain "
                                "ones? (No keeps them as they are.)\nФайлы матриц " +
                                names +
                                " изменены после создания. Заменить их простыми? (Нет - "
                                "оставить как есть.)",
                            ui::MessageButtons::YES_NO) == ui::MessageAnswer::YES;
    }
    return true;
}

void rebuild_layer(int code, int list)
{
    ui::Model& m = ui::model();
    screens::ScreenLayer& layer = screens::state().screen_layers[std::size_t(code)];
    layer.elements.assign(1, screens::ScreenElement{});
    for (int r = 0; r < m.item_count(list); ++r) {
        screens::ScreenElement e;
        e.gfx = m.item_text(list, r, 0);
        e.matrix = m.item_text(list, r, 1);
        e.palette = std::uint8_t(buildtree::read_number(m.item_text(list, r, 2)));
        e.x = std::int16_t(buildtree::read_number(m.item_text(list, r, 3)));
        e.y = std::int16_t(buildtree::read_number(m.item_text(list, r, 4)));
        layer.elements.push_back(std::move(e));
    }
}

void import_into_screen(ImporterState& importer)
{
    Importer& im = importer.opening;
    ui::Model& m = ui::model();
    const int code = im.layer_code;
    if (im.list == 0 || im.folder.empty() || code < 0 || code >= screens::LAYER_CODES) {
        refuse();
        return;
    }
    const bool replace = im.list_mode == 1;
    std::vector<std::string> kept;
    if (!replace)
        for (int r = 0; r < m.item_count(im.list); ++r)
            kept.push_back(m.item_text(im.list, r, 0));
    const screens::ScreenImportPlan plan =
        screens::plan_screen_import(code, im.folder, kept, im.conversion.elements);
    bool rewrite_edited = false;
    if (!confirm_replacements(plan, rewrite_edited))
        return;
    if (replace)
        m.clear_items(im.list);
    im.error = false;
    const screens::ScreenImportResult written =
        screens::write_screen_import(plan, std::uint8_t(im.palette), rewrite_edited);
    for (const screens::ScreenElement& e : written.added)
        add_element_row(im.list, e);
    if (written.failed) {
        state().registry.announce({Document::SCREEN_LAYER, code});
        refuse();
        ui::message_box("Error!", written.message);
        im.error = true;
        return;
    }
    screens::load_screen_matrices(im.folder);
    show_problems(screens::load_screen_gfx_files(im.folder));
    rebuild_layer(code, im.list);
    if (im.palette_taken) {
        objgfx::ScreenPaletteRow& row =
            objgfx::state().screen_palettes[std::size_t(4 + im.palette)];
        if (!screens::replace_screen_palette(row, importer.palette))
            ui::message_box("!", "cant create " + row.path);
    }
    state().registry.announce({Document::SCREEN_LAYER, code, 0, LAYER_READ_AGAIN});
    im.quit = true;
}

void import_into_region(ImporterState& importer)
{
    Importer& im = importer.opening;
    maps::Regions& regions = maps::state().regions;
    regions.editor_state_2 = regions.editor_state;
    const auto [first, last] =
        maps::append_import_blocks(regions.editor_state, im.conversion.elements);
    state().registry.announce({Document::REGION_BLOCKS, first, last});
    if (im.palette_taken)
        for (std::size_t k = 0; k < 16; ++k)
            regions.palettes[0].colours[k] = importer.palette[k];
    im.quit = true;
}

} // namespace

void convert_import(ImporterState& importer, bool take_palette)
{
    Importer& im = importer.opening;
    ui::Model& m = ui::model();
    m.enable_control(BUTTON_IMPORTER_IMG_PAL, false);
    im.error = false;
    im.ready = false;
    const std::vector<screens::ImportRow> rows = im.mode == screens::IMPORT_MENTAT
                                                     ? std::vector<screens::ImportRow>{}
                                                     : importer_rows(importer);
    im.conversion = screens::convert_import_area(
        im.mode, im.placed.empty() ? ui::Picture() : im.adjusted, import_area_width(importer), rows,
        take_palette, m.state(CHECK_IMPORTER_DITHER) == 1, im.place.background,
        importer_target_palette(importer), importer.palette);
    im.error = im.conversion.error;
    im.ready = im.conversion.ready;
    if (im.conversion.error) {
        refuse();
    } else if (take_palette && (im.mode == screens::IMPORT_MENTAT || !rows.empty())) {
        im.palette_taken = true;
        draw_import_palette_range(importer);
    } else if (!take_palette && (im.mode == screens::IMPORT_MENTAT || !rows.empty())) {
        im.palette_taken = false;
    }
    m.set_canvas_picture(CANVAS_IMPORTER_RESULT, im.conversion.result);
    m.enable_control(BUTTON_IMPORTER_IMG_PAL, true);
}

void import_converted(ImporterState& importer)
{
    Importer& im = importer.opening;
    if (!im.ready) {
        refuse();
        return;
    }
    const std::size_t n = im.conversion.elements.size() - 1;
    if (n == 0) {
        if (im.mode != screens::IMPORT_MENTAT || im.error) {
            refuse();
            return;
        }
        if (im.palette_taken) {
            auto& colours = objgfx::state().mentat_palettes[std::size_t(im.mentat)].colours;
            for (std::size_t k = 0; k < 16; ++k)
                colours[k] = importer.palette[k];
        }
        ui::model().pictures().set(PICTURE_IMPORTED_MENTAT, im.conversion.result);
        im.quit = true;
        return;
    }
    if (im.mode == screens::IMPORT_SCREEN)
        import_into_screen(importer);
    else if (im.mode == screens::IMPORT_REGION)
        import_into_region(importer);
}

} // namespace shell
