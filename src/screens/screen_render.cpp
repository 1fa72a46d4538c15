// Loading the open screen's tile files and drawing its layers.
#include "screens/screen_render.h"

#include "buildtree/tree_file.h"
#include "objgfx/state.h"
#include "objgfx/tiles.h"
#include "platform/audio/sounds.h"
#include "platform/ui/draw.h"
#include "platform/ui/pictures.h"
#include "screens/screen_palettes.h"

#include <algorithm>
#include <system_error>

namespace screens {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t MAX_GFX_FILES = 255;
const ui::Colour BORDER_COLOUR = ui::rgb(0, 200, 0);

// The folder's files with `extension`, sorted by name so a screen loads alike everywhere.
std::vector<std::string> list_folder(const std::string& folder, const std::string& extension)
{
    std::vector<std::string> names;
    const fs::path real = buildtree::resolve_tree_path("ZOQ\\" + folder);
    std::error_code ec;
    if (real.empty() || !fs::is_directory(real, ec)) {
        return names;
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(real, ec)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file(ec) && entry.path().extension() == extension) {
            names.push_back(name);
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

void report_empty_file(const std::string& name, buildtree::Problems& problems)
{
    audio::play_sound(audio::REFUSAL_SOUND);
    problems.push_back({"Error | Ошибка",
                        "file " + name +
                            " is empty. you need to delete it from editor's folder.\n\n" + "файл " +
                            name + " пуст. следует вручную его удалить из папки редактора."});
}

const objgfx::ScreenPaletteRow& working_row(int palette)
{
    // The game has four palette lines; the byte of a list line keeps only those bits that count.
    return objgfx::state().screen_palettes[WORKING_ROW + (palette & 3)];
}

ui::Colour transparent_key()
{
    return objgfx::state().screen_palettes[WORKING_ROW].colours[0];
}

} // namespace

buildtree::Problems load_screen_gfx_files(const std::string& folder)
{
    buildtree::Problems problems;
    std::vector<GfxRecord>& gfx = state().screen_gfx;
    gfx.assign(1, GfxRecord{});
    for (const std::string& name : list_folder(folder, ".smd")) {
        if (gfx.size() > MAX_GFX_FILES) {
            break;
        }
        if (!plain_file_name(name)) {
            continue;
        }
        GfxRecord record;
        record.name = name;
        const auto bytes =
            read_smd_file(buildtree::resolve_tree_path("ZOQ\\" + folder + "\\" + name));
        if (bytes && bytes->empty()) {
            // A zero-byte tile file used to end the program; it is only reported and left out.
            report_empty_file(name, problems);
            continue;
        }
        if (bytes) {
            record.data = *bytes;
        }
        gfx.push_back(std::move(record));
    }
    return problems;
}

ui::Picture render_element(const ScreenElement& element, buildtree::Problems& problems)
{
    const State& s = state();
    if (s.screen_matrices.size() <= 1) {
        return {};
    }
    const auto matrix =
        std::find_if(s.screen_matrices.begin() + 1, s.screen_matrices.end(),
                     [&](const MatrixRecord& m) { return m.name == element.matrix; });
    if (matrix == s.screen_matrices.end() || matrix->w == 0 || matrix->h == 0) {
        audio::play_sound(audio::REFUSAL_SOUND);
        problems.push_back({"Error", "problem with size in matrix " + element.matrix});
        return {};
    }
    const auto gfx = std::find_if(s.screen_gfx.begin() + 1, s.screen_gfx.end(),
                                  [&](const GfxRecord& g) { return g.name == element.gfx; });
    if (gfx == s.screen_gfx.end()) {
        return {};
    }
    const int row = WORKING_ROW + (element.palette & 3);
    const ui::Colour blank = working_row(element.palette).colours[0] | 0xFF000000u;
    ui::Picture picture(8 * matrix->w, 8 * matrix->h, 32, blank);
    const std::size_t tiles = smd_tile_count(gfx->data.size());
    for (int x = 0; x < matrix->w; ++x) {
        for (int y = 0; y < matrix->h; ++y) {
            const MatrixCell cell = matrix->cell(x, y);
            // Empty cells and tile numbers past the file keep the blank colour 0.
            if (cell.tile != 0 && cell.tile <= tiles) {
                objgfx::draw_tile_flipped_at(picture, gfx->data, row, cell.hflip, cell.vflip,
                                             cell.tile - 1, 8 * x, 8 * y, 0);
            }
        }
    }
    objgfx::make_color_transparent(picture, transparent_key());
    return picture;
}

void compose_layer(const ScreenLayer& layer, bool keep, const ui::Picture& base, bool border,
                   ui::Picture& canvas)
{
    ui::Drawing drawing(canvas);
    if (!keep) {
        drawing.box(0, 0, CANVAS_WIDTH, CANVAS_HEIGHT, transparent_key() | 0xFF000000u);
    }
    if (!base.empty()) {
        drawing.draw_picture(base, 0, 0);
    }
    if (border) {
        drawing.line_span(GAME_SCREEN_WIDTH, 0, 1, CANVAS_HEIGHT, BORDER_COLOUR);
    }
    for (std::size_t i = 1; i < layer.elements.size(); ++i) {
        const ScreenElement& e = layer.elements[i];
        if (!e.image.empty()) {
            drawing.draw_picture_alpha(e.image, e.x, e.y);
        }
    }
}

buildtree::Problems render_layer_elements(int code)
{
    if (code < 0 || code >= LAYER_CODES) {
        return {};
    }
    buildtree::Problems problems;
    ScreenLayer& layer = state().screen_layers[code];
    for (std::size_t i = 1; i < layer.elements.size(); ++i) {
        layer.elements[i].image = ui::Picture();
        layer.elements[i].image = render_element(layer.elements[i], problems);
    }
    return problems;
}

void draw_screen_layer(int code, bool keep, bool border, ui::Picture& canvas)
{
    if (code < 0 || code >= LAYER_CODES) {
        return;
    }
    const bool anim = code >= FIRST_ANIM_LAYER && code <= LAST_ANIM_LAYER;
    const ui::Picture base = anim ? ui::pictures().get(BASE_PICTURE) : ui::Picture();
    compose_layer(state().screen_layers[code], keep, base, border, canvas);
}

LayerOptions layer_options(int mode, int anim)
{
    static const std::array<const char*, 4> layer_captions = {"layer 1", "layer 2", "both | оба",
                                                              "select"};
    static const std::array<const char*, 4> anim_captions = {"anim 1", "anim 2", "anim 3",
                                                             "anim 4"};
    const int enabled = mode == 0 ? 4 : mode == 1 ? 0 : mode == 2 ? 2 : mode <= 4 ? 3 : -1;
    return {anim == 0 ? layer_captions : anim_captions, mode >= 0 ? enabled : -1};
}

} // namespace screens
