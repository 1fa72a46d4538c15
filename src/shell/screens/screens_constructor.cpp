// The Screens tab's constructor: a layer's elements chosen, edited, added, copied, deleted,
// saved and optimised, dragged on the canvas, and the house cursor positions of the house
// selection.
#include "shell/screens/screens_tab.h"

#include "buildtree/asm_text.h"
#include "objgfx/state.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/draw.h"
#include "platform/ui/model.h"
#include "screens/importer_picture.h"
#include "screens/screen_loading.h"
#include "screens/screen_render.h"
#include "screens/screen_settings.h"
#include "screens/state.h"
#include "screens/tile_optimise.h"
#include "shell/app/kit/element_rows.h"
#include "shell/app/kit/number_fields.h"
#include "shell/app/kit/tool_pictures.h"
#include "shell/app/main_window.h"
#include "shell/app/page_interfaces.h"
#include "shell/app/problems_view.h"
#include "shell/app/state.h"
#include "shell/screens/screen_layer_view.h"
#include "shell/screens/screens_page.h"

#include <algorithm>
#include <optional>
#include <string>

namespace shell::screens_tab {

namespace {

constexpr int GRID = 8;

void set_constructor_cursor(int cursor)
{
    ui::model().set_control_cursor(CANVAS_CONSTRUCTOR, cursor);
}

// The house selection's picture with the house cursor at every shown position.
void draw_house_positions(const ScreensPageState& page)
{
    ui::Model& m = ui::model();
    ui::Drawing drawing = ui::draw_on_canvas(CANVAS_CONSTRUCTOR);
    if (!drawing.valid())
        return;
    drawing.draw_picture(page.base_picture, 0, 0);
    const screens::State& s = screens::state();
    for (int i = 1; i < screens::HOUSE_RECORDS; ++i) {
        const screens::HouseSelect& h = s.house_selects[std::size_t(i)];
        if (h.selectable != 0 && m.pictures().exists(screens::WORK_CURSOR_PICTURE))
            drawing.draw_numbered_picture(screens::WORK_CURSOR_PICTURE, h.x, h.y, true);
    }
}

// The layer with the chosen element drawn last and marked by a translucent green box.
void draw_chosen_element(const ScreensPageState& page)
{
    const int code = page.current_layer_code;
    if (code < 0 || code >= screens::LAYER_CODES)
        return;
    const screens::ScreenLayer& layer = screens::state().screen_layers[std::size_t(code)];
    const int chosen = page.selected_element;
    if (chosen < 1 || chosen >= int(layer.elements.size()))
        return;
    screens::ScreenLayer others = layer;
    others.elements.erase(others.elements.begin() + chosen);
    const bool anim = code >= screens::FIRST_ANIM_LAYER && code <= screens::LAST_ANIM_LAYER;
    ui::Model& m = ui::model();
    const ui::Picture background = anim ? m.pictures().get(screens::BASE_PICTURE) : ui::Picture();
    ui::Drawing drawing = ui::draw_on_canvas(CANVAS_CONSTRUCTOR);
    if (!drawing.valid())
        return;
    screens::compose_layer(others, false, background, m.state(CHECK_BORDER) == 1, drawing.target());
    const screens::ScreenElement& e = layer.elements[std::size_t(chosen)];
    if (e.image.empty())
        return;
    drawing.draw_picture_alpha(e.image, e.x, e.y);
    const ui::Picture marker(e.image.width(), e.image.height(), 32, ui::rgba(0, 100, 0, 255));
    drawing.draw_picture_alpha(marker, e.x, e.y, 80);
}

void remember_base_picture(ScreensPageState& page)
{
    page.base_picture = ui::model().canvas_picture(CANVAS_CONSTRUCTOR);
}

void show_list_group(int code)
{
    const int slot = screens::element_list_slot(code);
    static constexpr int MODES[] = {4, 1, 2, 5, 6};
    show_screen_gadget_group(code == HOUSE_POSITIONS_CODE ? 3 : MODES[slot]);
    ui::Model& m = ui::model();
    for (std::size_t k = 0; k < OPTIMISED_LISTS.size(); ++k)
        m.show_control(BUTTON_FIRST_OPTIMISE + int(k), m.control_visible(OPTIMISED_LISTS[k]));
}

} // namespace

// Option k (0..3) of the constructor's layer group.
void choose_constructor_layer(ScreensPageState& page, int k)
{
    const int index = page.screen;
    const int code = SCREENS[std::size_t(index)].codes[std::size_t(k)];
    if (code == NO_LAYER)
        return;
    if (is_anim_screen(index)) {
        show_anim_gadgets(k != 0);
        if (k != 0)
            show_typed_anim(page, code);
    }
    for (int list :
         {ELEMENT_LIST_1, ELEMENT_LIST_2, LIST_HOUSE_POSITIONS, ELEMENT_LIST_3, ELEMENT_LIST_4})
        ui::model().set_state(list, -1);
    set_constructor_cursor(CURSOR_DEFAULT);
    page.selected_element = -1;
    page.drag_active = false;
    show_wide_screen_note(k == 0);
    if (code == BOTH_LAYERS) {
        const auto& codes = SCREENS[std::size_t(index)].codes;
        show_problems(show_screen_layer(codes[1], false));
        show_problems(show_screen_layer(codes[0], true));
        show_list_group(code);
        remember_base_picture(page);
        return;
    }
    page.current_layer_code = code;
    if (code == HOUSE_POSITIONS_CODE) {
        show_problems(show_screen_layer(1, false));
        remember_base_picture(page);
        draw_house_positions(page);
    } else {
        show_problems(show_screen_layer(code, false));
        remember_base_picture(page);
    }
    show_list_group(code);
}

namespace {

void redraw_constructor(const ScreensPageState& page)
{
    if (page.current_layer_code == HOUSE_POSITIONS_CODE)
        draw_house_positions(page);
    else if (page.selected_element >= 1)
        draw_chosen_element(page);
    else
        ui::model().set_canvas_picture(CANVAS_CONSTRUCTOR, page.base_picture);
}

screens::ScreenLayer* layer_of(int code)
{
    if (code < 0 || code >= screens::LAYER_CODES)
        return nullptr;
    return &screens::state().screen_layers[std::size_t(code)];
}

// The element editor on a new element (row -1) or on element `row` (from 1) of the layer.
void edit_element(ScreensPageState& page, int row)
{
    const int code = page.current_layer_code;
    screens::ScreenLayer* layer = layer_of(code);
    screens::ScreenElement element;
    if (layer != nullptr && row >= 1 && row < int(layer->elements.size()))
        element = layer->elements[std::size_t(row)];
    if (state().registry.need<iface::ElementEditor>().run(code, row, element.gfx, element.matrix,
                                                          element.palette))
        page.changed_layers.insert(code);
    // The layer drawn anew, its elements' problems shown, whatever the editor did.
    show_problems(show_screen_layer(code, false));
    page.selected_element = -1;
    remember_base_picture(page);
    set_constructor_cursor(CURSOR_DEFAULT);
}

} // namespace

void on_element_list(ScreensPageState& page, const ui::Event& event)
{
    if (event.type == ui::TYPE_DOUBLE_CLICK) {
        const int row = ui::model().state(event.control);
        if (row >= 0)
            edit_element(page, row + 1);
        return;
    }
    if (event.type != ui::TYPE_LEFT_CLICK && event.type != ui::TYPE_CHANGE)
        return;
    const int row = ui::model().state(event.control);
    if (row < 0) {
        page.selected_element = -1;
        ui::model().set_canvas_picture(CANVAS_CONSTRUCTOR, page.base_picture);
        set_constructor_cursor(CURSOR_DEFAULT);
        return;
    }
    page.selected_element = row + 1;
    draw_chosen_element(page);
    // The hand over a chosen element, the pen while it is dragged.
    set_constructor_cursor(CURSOR_DRAGGING);
}

namespace {

void delete_element(ScreensPageState& page, int list)
{
    screens::ScreenLayer* layer = layer_of(page.current_layer_code);
    ui::Model& m = ui::model();
    const int row = m.state(list);
    if (layer == nullptr || row < 0 || row + 1 >= int(layer->elements.size())) {
        refuse();
        return;
    }
    layer->elements.erase(layer->elements.begin() + row + 1);
    m.remove_item(list, row);
    m.set_state(list, -1);
    page.selected_element = -1;
    page.changed_layers.insert(page.current_layer_code);
    show_problems(show_screen_layer(page.current_layer_code, false));
    remember_base_picture(page);
    set_constructor_cursor(CURSOR_DEFAULT);
}

void copy_element(ScreensPageState& page, int list)
{
    screens::ScreenLayer* layer = layer_of(page.current_layer_code);
    ui::Model& m = ui::model();
    const int row = m.state(list);
    if (layer == nullptr || row < 0 || row + 1 >= int(layer->elements.size()) ||
        layer->elements.size() > screens::MAX_ELEMENTS) {
        refuse();
        return;
    }
    const screens::ScreenElement copy = layer->elements[std::size_t(row + 1)];
    layer->elements.push_back(copy);
    const int added = m.add_item(list, -1, "");
    element_row_cells(list, added, copy);
    m.ensure_visible(list, added);
    page.changed_layers.insert(page.current_layer_code);
}

void save_layer(ScreensPageState& page, int button)
{
    const int code = page.current_layer_code;
    std::optional<screens::LayerAnim> anim;
    const screens::ScreenLayer* layer = layer_of(code);
    if (layer == nullptr || layer->list_path.empty() || !anim_of_fields(code, button, anim)) {
        refuse();
        return;
    }
    const buildtree::Problems problems = screens::save_layer(code, anim ? &*anim : nullptr);
    if (!problems.empty()) {
        refuse();
        show_problems(problems);
        return;
    }
    page.changed_layers.erase(code);
    page.typed_anims.erase(code);
}

} // namespace

void on_list_button(ScreensPageState& page, const ui::Event& event)
{
    if (event.type != ui::TYPE_LEFT_CLICK)
        return;
    for (int list : ELEMENT_LISTS) {
        switch (event.control - list) {
        case ADD:
            edit_element(page, -1);
            return;
        case DEL:
            delete_element(page, list);
            return;
        case COPY:
            copy_element(page, list);
            return;
        case IMPORT:
            state().registry.need<iface::GfxImporter>().run(screens::IMPORT_SCREEN,
                                                            objgfx::state().transparent_colour,
                                                            page.current_layer_code, 0);
            return;
        case SAVE:
            save_layer(page, event.control);
            return;
        default:
            break;
        }
    }
}

// The chosen element of the list's layer rewritten with its tiles merged, written with all the
// list's Save writes (the layer's other edits, its animation settings); the page then loads the
// screen again. A refused write leaves the layer and its edits as they were.
void optimise_chosen_element(ScreensPageState& page, int list)
{
    if (element_list_of_layer(page.current_layer_code) != list || page.selected_element < 1)
        return;
    std::optional<screens::LayerAnim> anim;
    if (!anim_of_fields(page.current_layer_code, list + SAVE, anim)) {
        refuse();
        return;
    }
    const buildtree::Problems problems = screens::optimise_layer_element(
        page.current_layer_code, page.selected_element, anim ? &*anim : nullptr);
    if (!problems.empty()) {
        refuse();
        show_problems(problems);
        return;
    }
    page.changed_layers.erase(page.current_layer_code);
    page.typed_anims.erase(page.current_layer_code);
    ui::post_control_event(MAIN_WINDOW, BUTTON_FIRST_SCREEN + page.screen, ui::TYPE_DOUBLE_CLICK);
}

// ---- House positions ----

void on_house_positions_list(ScreensPageState& page, const ui::Event& event)
{
    if (event.type != ui::TYPE_CHANGE)
        return;
    ui::Model& m = ui::model();
    screens::State& s = screens::state();
    bool changed = false;
    for (int row = 0; row < m.item_count(LIST_HOUSE_POSITIONS) && row + 1 < screens::HOUSE_RECORDS;
         ++row) {
        screens::HouseSelect& h = s.house_selects[std::size_t(row + 1)];
        const std::uint8_t shown = m.item_checked(LIST_HOUSE_POSITIONS, row) ? 1 : 0;
        if (shown != h.selectable) {
            h.selectable = shown;
            changed = true;
        }
    }
    if (!changed)
        return;
    page.houses_changed = true;
    draw_house_positions(page);
}

void save_house_positions(ScreensPageState& page)
{
    // The working folder's file is only the editor's own; a failed write goes unreported.
    if (screens::write_house_selects())
        page.houses_changed = false;
}

// ---- Dragging ----

namespace {

int grid_floor(int v)
{
    return v >= 0 ? v / GRID * GRID : -((-v + GRID - 1) / GRID) * GRID;
}

// The position being dragged: the chosen element or, on the house positions, the chosen house.
std::int16_t* dragged_position(const ScreensPageState& page, bool x)
{
    if (page.current_layer_code == HOUSE_POSITIONS_CODE) {
        const int row = ui::model().state(LIST_HOUSE_POSITIONS);
        if (row < 0 || row + 1 >= screens::HOUSE_RECORDS)
            return nullptr;
        screens::HouseSelect& h = screens::state().house_selects[std::size_t(row + 1)];
        return x ? &h.x : &h.y;
    }
    screens::ScreenLayer* layer = layer_of(page.current_layer_code);
    if (layer == nullptr || page.selected_element < 1 ||
        page.selected_element >= int(layer->elements.size()))
        return nullptr;
    screens::ScreenElement& e = layer->elements[std::size_t(page.selected_element)];
    return x ? &e.x : &e.y;
}

} // namespace

void on_constructor_mouse(ScreensPageState& page, const ui::Event& event)
{
    ui::Model& m = ui::model();
    std::int16_t* x = dragged_position(page, true);
    std::int16_t* y = dragged_position(page, false);
    if (x == nullptr || y == nullptr)
        return;
    const int gx = grid_floor(event.x);
    const int gy = grid_floor(event.y);
    if (event.type == ui::TYPE_LEFT_DOWN) {
        page.drag_active = true;
        page.drag_x = gx;
        page.drag_y = gy;
        set_constructor_cursor(CURSOR_PEN);
    } else if (event.type == ui::TYPE_MOUSE_MOVE && page.drag_active) {
        if (gx == page.drag_x && gy == page.drag_y)
            return;
        *x = std::int16_t(*x + gx - page.drag_x);
        *y = std::int16_t(*y + gy - page.drag_y);
        page.drag_x = gx;
        page.drag_y = gy;
        if (page.current_layer_code == HOUSE_POSITIONS_CODE)
            page.houses_changed = true;
        else
            page.changed_layers.insert(page.current_layer_code);
        redraw_constructor(page);
    } else if (event.type == ui::TYPE_LEFT_UP && page.drag_active) {
        page.drag_active = false;
        set_constructor_cursor(CURSOR_DRAGGING);
        if (page.current_layer_code == HOUSE_POSITIONS_CODE) {
            const int row = m.state(LIST_HOUSE_POSITIONS);
            m.set_item_text(LIST_HOUSE_POSITIONS, row, 1, std::to_string(*x));
            m.set_item_text(LIST_HOUSE_POSITIONS, row, 2, std::to_string(*y));
        } else {
            const int list = element_list_of_layer(page.current_layer_code);
            const int row = page.selected_element - 1;
            m.set_item_text(list, row, 3, std::to_string(*x));
            m.set_item_text(list, row, 4, std::to_string(*y));
            screens::ScreenLayer& layer = *layer_of(page.current_layer_code);
            // The base picture follows the element to its new place.
            screens::ScreenLayer all = layer;
            const bool anim = page.current_layer_code >= screens::FIRST_ANIM_LAYER &&
                              page.current_layer_code <= screens::LAST_ANIM_LAYER;
            ui::Picture base(screens::CANVAS_WIDTH, screens::CANVAS_HEIGHT, 32);
            screens::compose_layer(all, false,
                                   anim ? m.pictures().get(screens::BASE_PICTURE) : ui::Picture(),
                                   m.state(CHECK_BORDER) == 1, base);
            page.base_picture = base;
            draw_chosen_element(page);
        }
    }
}

} // namespace shell::screens_tab
