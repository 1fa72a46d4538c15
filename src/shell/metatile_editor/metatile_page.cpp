// The Metatile Editor page: its controls, the choice of metatile and footprint, the radar colour,
// the animation rows, and what the shell asks of the page.
#include "shell/metatile_editor/metatile_page.h"

#include "buildtree/asm_text.h"
#include "buildtree/state.h"
#include "objgfx/animations.h"
#include "objgfx/blocks.h"
#include "objgfx/metatiles.h"
#include "objgfx/palettes.h"
#include "objgfx/state.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/draw.h"
#include "platform/ui/model.h"
#include "shell/app/colour_menus.h"
#include "shell/app/kit/number_fields.h"
#include "shell/app/main_window.h"
#include "shell/app/page_interfaces.h"
#include "shell/app/page_switch.h"
#include "shell/app/state.h"
#include "shell/metatile_editor/footprint_views.h"

#include <algorithm>
#include <memory>

namespace shell {

namespace {

// The preview thread has played its animation to the end.
constexpr int EVENT_ANIM_PREVIEW_ENDED = 65621;

void canvas(int number, int x, int y, int w, int h)
{
    ui::Model& m = ui::model();
    m.create_control(number, ui::ControlKind::CANVAS, x, y, w, h);
    ui::Drawing d = ui::draw_on_canvas(number);
    if (d.valid())
        d.box(0, 0, w, h, ui::rgb(0, 0, 0));
}

void button(int number, int x, int y, int w, int h, const char* caption)
{
    ui::model().create_control(number, ui::ControlKind::BUTTON, x, y, w, h, caption);
}

// The list item of a metatile takes its image anew.
void show_metatile_item(int metatile)
{
    ui::Model& m = ui::model();
    const objgfx::State& g = objgfx::state();
    if (!m.control_exists(LIST_METATILES) || metatile < 0 ||
        static_cast<std::size_t>(metatile) >= g.metatiles.size() ||
        static_cast<std::size_t>(metatile) >= g.metatile_images.size())
        return;
    // Setting the item's picture makes the list fetch it again, even under the same number.
    const int picture = objgfx::METATILE_PICTURE_BASE + metatile;
    m.pictures().set(picture, g.metatile_images[static_cast<std::size_t>(metatile)]);
    m.set_item_picture(LIST_METATILES, metatile, picture);
}

void draw_radar_strip(int selected)
{
    ui::Drawing drawing = ui::draw_on_canvas(CANVAS_RADAR_STRIP);
    if (drawing.valid())
        objgfx::draw_color_picker_strip(drawing, selected);
}

void draw_palette_overview()
{
    ui::Drawing drawing = ui::draw_on_canvas(CANVAS_PALETTE_OVERVIEW);
    if (drawing.valid())
        objgfx::draw_game_palette_swatch(drawing);
}

void create_metatile_page()
{
    ui::Model& m = ui::model();
    m.create_control(FRAME_METATILES, ui::ControlKind::FRAME, 5, 5, 700, 670, "metatiles");
    m.create_control(LIST_METATILES, ui::ControlKind::ICON_LIST, 15, 25, 637, 250);
    button(BUTTON_COPY_PICTURE, 15, 325, 35, 20, "copy");
    m.set_tooltip(BUTTON_COPY_PICTURE, "copy image to clipboard");
    canvas(CANVAS_FOOTPRINT_PICTURES, 65, 325, 96, 96);
    m.create_control(COMBO_FOOTPRINT, ui::ControlKind::COMBO, 175, 325, 60, 20);
    for (const char* size : {"1x1", "2x2", "3x2", "3x3"})
        m.add_item(COMBO_FOOTPRINT, -1, size);
    m.set_state(COMBO_FOOTPRINT, 0);
    button(BUTTON_APPLY_TILES, 255, 285, 96, 30, "^");
    canvas(CANVAS_GRID_TILES, 255, 325, 96, 96);
    button(BUTTON_PASTE_PICTURE, 365, 325, 35, 20, "paste");
    canvas(CANVAS_FOOTPRINT_PALETTES, 65, 425, 96, 96);
    canvas(CANVAS_FOOTPRINT_PRIORITIES, 65, 525, 96, 96);
    canvas(CANVAS_GRID_PALETTES, 255, 425, 96, 96);
    canvas(CANVAS_GRID_PRIORITIES, 255, 525, 96, 96);
    button(BUTTON_FILL_PALETTE, 365, 425, 70, 20, "fill one pal");
    button(BUTTON_SET_PRIORITY, 365, 525, 70, 20, "set prioritet");
    button(BUTTON_STORE_RADAR, 500, 285, 96, 30, "^");
    m.create_control(FRAME_RADAR, ui::ControlKind::FRAME, 455, 318, 207, 50, "minimap color");
    canvas(CANVAS_RADAR_STRIP, 463, 338, 189, 20);
    canvas(CANVAS_PALETTE_OVERVIEW, 465, 425, 185, 65);
    canvas(CANVAS_TILE_BUDGET, 15, 624, 680, 41);
    m.create_control(FIELD_ANIM_METATILE, ui::ControlKind::TEXT_FIELD, 825, 575, 43, 20, "",
                     ui::OPTION_DIGITS_ONLY);
    m.create_control(FIELD_ANIM_TIME, ui::ControlKind::TEXT_FIELD, 868, 575, 43, 20, "",
                     ui::OPTION_DIGITS_ONLY);
    button(BUTTON_STORE_ANIM_ROW, 911, 575, 20, 20, "^");
    draw_radar_strip(-1);
    draw_palette_overview();
    draw_tile_budget_canvas();
    fill_metatile_list();
    // The page's controls show only with the page.
    for (int number = FRAME_METATILES; number <= BUTTON_APPLY_TILES; ++number)
        m.show_control(number, false);
}

// Falls back to 1x1 when the footprint would run past the last metatile.
void check_footprint_range(MetatilePageState& page)
{
    static constexpr int BLOCKS[4] = {1, 4, 6, 9};
    const int count = objgfx::state().metatile_count;
    if (page.footprint_code > 0 && page.footprint_code < 4 &&
        page.selected_metatile > count - BLOCKS[page.footprint_code]) {
        page.footprint_code = 0;
        ui::model().set_state(COMBO_FOOTPRINT, 0);
    }
    page.anim_preview.set_size(page.footprint_code);
}

void redraw_footprint(MetatilePageState& page)
{
    draw_building_tile_views(page.selected_metatile, page.footprint_code);
    draw_building_block_grids(page);
    clear_building_tile_canvas(page);
}

void on_metatile_list(MetatilePageState& page, const ui::Event& event)
{
    ui::Model& m = ui::model();
    const int selected = m.state(LIST_METATILES);
    if (selected < 0)
        return;
    if (event.type == ui::TYPE_LEFT_CLICK || event.type == ui::TYPE_CHANGE) {
        choose_metatile(page, selected);
    } else if (event.type == ui::TYPE_DOUBLE_CLICK) {
        if (page.tileset_dirty != 0 && selected != page.last_mosaic_metatile) {
            ui::message_box("attention | внимание",
                            "you have unsaved data. save it before using mosaic editor.\n\n"
                            "обнаружены несохраненные данные. сохраните их прежде чем "
                            "использовать мозаичный редактор.");
            return;
        }
        state().registry.need<iface::MosaicEditor>().run(selected, page.tileset_dirty != 0);
        page.last_mosaic_metatile = selected;
    }
}

void on_footprint_combo(MetatilePageState& page, const ui::Event& event)
{
    if (event.type != ui::TYPE_CHANGE)
        return;
    page.footprint_code =
        static_cast<std::uint8_t>(std::clamp(ui::model().state(COMBO_FOOTPRINT), 0, 3));
    check_footprint_range(page);
    redraw_footprint(page);
}

void on_radar_strip(MetatilePageState& page, const ui::Event& event)
{
    if (event.type != ui::TYPE_LEFT_DOWN)
        return;
    page.radar_pick_index =
        static_cast<std::int16_t>(std::clamp((event.x - 3) / 13, 0, RADAR_HOUSE_CELL));
    draw_radar_strip(page.radar_pick_index);
}

void on_store_radar(MetatilePageState& page, const ui::Event& event)
{
    objgfx::State& g = objgfx::state();
    const std::size_t metatile = page.selected_metatile;
    if (event.type != ui::TYPE_LEFT_CLICK || ui::model().state(LIST_METATILES) < 0 ||
        page.radar_pick_index < 0 || metatile >= g.radar_colour_index.size() ||
        metatile >= g.radar_colour_rgb.size())
        return;
    page.radar_colours_dirty = 1;
    const int value = page.radar_pick_index == RADAR_HOUSE_CELL ? objgfx::RADAR_HOUSE_COLOUR
                                                                : page.radar_pick_index;
    g.radar_colour_rgb[metatile] = objgfx::radar_value_colour(std::uint8_t(value));
    g.radar_colour_index[metatile] = static_cast<std::uint8_t>(value);
}

// The cells of a frame's row in the browser: "id", "sz", "mttl", "time".
std::vector<std::string> anim_row_cells(const objgfx::AnimationRow& row)
{
    const bool first = !row.label.empty();
    return {row.label, first ? std::to_string(row.footprint) : "", std::to_string(row.metatile),
            std::to_string(row.time)};
}

objgfx::AnimationRow* anim_row(MetatilePageState& page, int row)
{
    if (row < 0 || static_cast<std::size_t>(row) >= page.anim_rows.size())
        return nullptr;
    return &page.anim_rows[static_cast<std::size_t>(row)];
}

void on_store_anim_row(MetatilePageState& page, const ui::Event& event)
{
    ui::Model& m = ui::model();
    const int row = m.state(LIST_ITEMS);
    if (event.type != ui::TYPE_LEFT_CLICK || row < 0)
        return;
    // A frame shows a metatile of the set for a time the file keeps in a word.
    const int last_metatile = std::max(objgfx::state().metatile_count - 1, 0);
    const NumberField numbers[] = {{FIELD_ANIM_METATILE, "mttl", 0, last_metatile},
                                   {FIELD_ANIM_TIME, "time", 0, UINT16_MAX}};
    objgfx::AnimationRow* frame = anim_row(page, row);
    if (!hold_number_fields(numbers) || frame == nullptr)
        return;
    frame->metatile = buildtree::read_number(m.text(FIELD_ANIM_METATILE));
    frame->time = buildtree::read_number(m.text(FIELD_ANIM_TIME));
    const std::vector<std::string> cells = anim_row_cells(*frame);
    for (std::size_t column = 0; column < cells.size(); ++column)
        m.set_item_text(LIST_ITEMS, row, static_cast<int>(column), cells[column]);
    ui::post_control_event(MAIN_WINDOW, LIST_ITEMS);
    page.block_anims_dirty = 1;
}

// The row of the first frame of the animation whose frame is on `row`.
int first_frame_row(const MetatilePageState& page, int row)
{
    while (row > 0 && page.anim_rows[static_cast<std::size_t>(row)].label.empty())
        --row;
    return row;
}

// A selected animation row chooses its metatile with the footprint of its animation.
void on_animation_row(MetatilePageState& page)
{
    ui::Model& m = ui::model();
    const int row = m.state(LIST_ITEMS);
    const objgfx::AnimationRow* frame = anim_row(page, row);
    if (frame == nullptr)
        return;
    page.metatile_chosen = 1;
    page.selected_metatile = static_cast<std::uint16_t>(frame->metatile);
    m.set_text(FIELD_ANIM_TIME, std::to_string(frame->time));
    const int size = page.anim_rows[static_cast<std::size_t>(first_frame_row(page, row))].footprint;
    page.footprint_code = static_cast<std::uint8_t>(std::clamp(size, 0, 3));
    check_footprint_range(page);
    m.set_state(COMBO_FOOTPRINT, page.footprint_code);
    m.set_state(LIST_METATILES, page.selected_metatile);
    m.set_text(FIELD_ANIM_METATILE, std::to_string(page.selected_metatile));
    redraw_footprint(page);
}

std::vector<objgfx::BuildingAnimationRef> building_animation_refs()
{
    const buildtree::State& b = buildtree::state();
    std::vector<objgfx::BuildingAnimationRef> refs;
    for (std::size_t k = 1; k < b.buildings.size(); ++k) {
        const int ref = b.buildings[k].anim_ref;
        if (ref >= 0 && static_cast<std::size_t>(ref) < b.building_animations.size())
            refs.push_back(
                {b.building_animations[static_cast<std::size_t>(ref)].label, b.buildings[k].size});
    }
    return refs;
}

// One frame of an animation preview: the metatile shown and for how long.
struct AnimFrame {
    int metatile = 0;
    int time = 0;
};

// A preview that still plays gives way to the one asked for now. Once an animation has played,
// the left column goes back to what the user chose meanwhile.
void start_anim_preview(MetatilePageState& page, const std::vector<AnimFrame>& frames)
{
    page.anim_preview.stop();
    {
        ui::Drawing canvas = ui::draw_on_canvas(CANVAS_GRID_PALETTES);
        if (canvas.valid())
            canvas.box(0, 0, 96, 96, ui::rgb(0, 0, 0));
    }
    std::vector<maps::AnimPreviewFrame> played(1);
    for (const AnimFrame& f : frames)
        played.push_back(
            {static_cast<std::int16_t>(f.metatile), static_cast<std::int16_t>(f.time)});
    page.anim_preview.set_size(page.footprint_code);
    maps::TileViewDrawer draw = preview_tile_views_drawer(played);
    page.anim_preview.start(std::move(played), std::move(draw),
                            [] { ui::post_custom_event(EVENT_ANIM_PREVIEW_ENDED, MAIN_WINDOW); });
}

void on_anim_preview_ended(const MetatilePageState& page)
{
    if (!page.anim_preview.running())
        draw_building_tile_views(page.selected_metatile, page.footprint_code);
}

// The mosaic editor's metatile, chosen in the list, waits for the page's Save.
void take_mosaic_metatile(MetatilePageState& page, const Notice& notice)
{
    show_metatile_item(notice.first);
    ui::model().set_state(LIST_METATILES, notice.first);
    ui::post_control_event(MAIN_WINDOW, LIST_METATILES);
    if ((notice.parts & BLOCK_TYPE_CHANGED) != 0)
        page.block_types_dirty = 1;
    page.tileset_dirty = 1;
}

} // namespace

void choose_metatile(MetatilePageState& page, int metatile)
{
    ui::Model& m = ui::model();
    const objgfx::State& g = objgfx::state();
    page.selected_metatile = static_cast<std::uint16_t>(metatile);
    check_footprint_range(page);
    redraw_footprint(page);
    m.set_text(FIELD_ANIM_METATILE, std::to_string(metatile));
    page.metatile_chosen = 1;
    const int radar = static_cast<std::size_t>(metatile) < g.radar_colour_index.size()
                          ? g.radar_colour_index[static_cast<std::size_t>(metatile)]
                          : 0;
    // A value the chooser has no cell for (colour 13 or 14 of row 3) frames none.
    page.radar_pick_index =
        static_cast<std::int16_t>(radar == objgfx::RADAR_HOUSE_COLOUR ? RADAR_HOUSE_CELL
                                  : radar < RADAR_HOUSE_CELL          ? radar
                                                                      : -1);
    draw_radar_strip(page.radar_pick_index);
}

void redraw_metatile_image(int metatile)
{
    objgfx::draw_metatile_image(metatile);
    show_metatile_item(metatile);
}

void draw_tile_budget_canvas()
{
    ui::Drawing drawing = ui::draw_on_canvas(CANVAS_TILE_BUDGET);
    if (drawing.valid())
        objgfx::draw_tile_budget_bar(drawing);
}

objgfx::TileCount count_and_show_metatile_tiles(buildtree::Problems& problems)
{
    const objgfx::TileCount count = objgfx::count_unique_metatile_tiles(problems);
    ui::Drawing drawing = ui::draw_on_canvas(CANVAS_TILE_BUDGET);
    if (drawing.valid())
        objgfx::draw_new_tile_row(drawing, count);
    return count;
}

void fill_metatile_list()
{
    ui::Model& m = ui::model();
    const objgfx::State& g = objgfx::state();
    m.clear_items(LIST_METATILES);
    for (int k = 0; k < g.metatile_count && static_cast<std::size_t>(k) < g.metatile_images.size();
         ++k) {
        const int picture = objgfx::METATILE_PICTURE_BASE + k;
        const ui::Picture& image = g.metatile_images[static_cast<std::size_t>(k)];
        // Each picture set is shown anew: after a Save or a reset most are as they were.
        if (m.pictures().get(picture) != image)
            m.pictures().set(picture, image);
        m.add_item(LIST_METATILES, -1, std::to_string(k), picture);
    }
}

namespace {

void preview_animation_rows(MetatilePageState& page, int row)
{
    if (anim_row(page, row) == nullptr)
        return;
    // The animation runs from its first row down to the next animation's first row or the list's
    // end.
    const std::size_t first = static_cast<std::size_t>(first_frame_row(page, row));
    std::vector<AnimFrame> frames;
    for (std::size_t k = first; k < page.anim_rows.size(); ++k) {
        if (k > first && !page.anim_rows[k].label.empty())
            break;
        frames.push_back({page.anim_rows[k].metatile, page.anim_rows[k].time});
    }
    start_anim_preview(page, frames);
}

// The rows of the animations as read; those the page holds while their edits wait for the Save.
std::vector<BrowserRow> animation_browser_rows(MetatilePageState& page)
{
    if (page.block_anims_dirty == 0)
        page.anim_rows = objgfx::animation_list_rows(building_animation_refs());
    std::vector<BrowserRow> rows;
    for (const objgfx::AnimationRow& row : page.anim_rows)
        rows.push_back({anim_row_cells(row)});
    return rows;
}

} // namespace

void register_metatile_editor_page(Registry& registry, MetatilePageState& page)
{
    registry.set_kind_hooks(
        ANIMATIONS_KIND,
        {.rows =
             [&page] {
                 ui::model().clear_items(LIST_ITEMS);
                 return animation_browser_rows(page);
             },
         .on_select = [&page] { on_animation_row(page); },
         .on_double_click = [&page](int row) { preview_animation_rows(page, row); },
         .on_save = [&page] { save_metatile_page(page); },
         // The animations need no row to be saved.
         .saves_without_row = true});
    registry.add_controls({LIST_METATILES}, bound_to(page, on_metatile_list));
    registry.add_controls({COMBO_FOOTPRINT}, bound_to(page, on_footprint_combo));
    registry.add_controls({CANVAS_RADAR_STRIP}, bound_to(page, on_radar_strip));
    registry.add_controls({BUTTON_STORE_RADAR}, bound_to(page, on_store_radar));
    registry.add_controls({BUTTON_STORE_ANIM_ROW}, bound_to(page, on_store_anim_row));
    registry.add_events({EVENT_ANIM_PREVIEW_ENDED},
                        [&page](const ui::Event&) { on_anim_preview_ended(page); });
    register_metatile_paste(registry, page);
    registry.listen(Document::METATILE,
                    [&page](const Notice& notice) { take_mosaic_metatile(page, notice); });
}

MetatileEditorPage::MetatileEditorPage()
    : Page(PAGE_METATILE_EDITOR), m_main{{PAGE_METATILE_EDITOR, BUTTON_METATILE_EDITOR, 7, 31, 30,
                                          "Metatile Editor | Редактор метатайлов"}}
{
    // The list's rows come from the page's animation list, drawn when the page is opened.
    m_main.kind = &ANIMATIONS_KIND;
    // The page holding the unsaved changes is where they are kept: its button does not ask.
    m_main.asks_unsaved = false;
}

void MetatileEditorPage::register_handlers(Registry& registry)
{
    register_metatile_editor_page(registry, m_state);
}

void MetatileEditorPage::create_controls()
{
    create_metatile_page();
}

void MetatileEditorPage::opened()
{
    draw_palette_overview();
}

// Any of its four unsaved-changes flags; the question that reloads them from the tree.
bool MetatileEditorPage::has_unsaved_changes() const
{
    return m_state.tileset_dirty != 0 || m_state.block_anims_dirty != 0 ||
           m_state.block_types_dirty != 0 || m_state.radar_colours_dirty != 0;
}

bool MetatileEditorPage::ask_and_reset()
{
    return reset_metatile_editor(m_state) != 0;
}

void MetatileEditorPage::save_for_end()
{
    save_metatile_page(m_state);
}

void MetatileEditorPage::show_controls(bool visible)
{
    show_range(2175, 2196, visible);
}

std::unique_ptr<Page> make_metatile_editor_page()
{
    return std::make_unique<MetatileEditorPage>();
}

} // namespace shell
