// The Screens tab: the screen buttons, the intro ships, the page's display choices, its controls
// made and its events handed out (the game view and the constructor have files of their own).
#include "shell/screens/screens_page.h"

#include "buildtree/asm_text.h"
#include "buildtree/build_options.h"
#include "buildtree/state.h"
#include "buildtree/write_refusal.h"
#include "objgfx/palettes.h"
#include "objgfx/state.h"
#include "objgfx/tiles.h"
#include "platform/audio/sounds.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/draw.h"
#include "platform/ui/model.h"
#include "screens/importer_picture.h"
#include "screens/screen_export.h"
#include "screens/screen_loading.h"
#include "screens/screen_render.h"
#include "screens/screen_settings.h"
#include "screens/state.h"
#include "screens/tile_optimise.h"
#include "shell/app/colour_menus.h"
#include "shell/app/kit/element_rows.h"
#include "shell/app/kit/number_fields.h"
#include "shell/app/kit/tool_pictures.h"
#include "shell/app/main_window.h"
#include "shell/app/mentats_panel.h"
#include "shell/app/page_interfaces.h"
#include "shell/app/page_switch.h"
#include "shell/app/problems_view.h"
#include "shell/app/state.h"
#include "shell/screens/screens_tab.h"

#include <algorithm>
#include <array>
#include <memory>
#include <span>

namespace shell {

namespace screens_tab {

bool is_anim_screen(int index)
{
    return index == screens::SCREEN_MENU || index == screens::SCREEN_STARPORT;
}

int chosen_option(int first)
{
    for (int k = 0; k < 4; ++k)
        if (ui::model().state(first + k) == 1)
            return k;
    return 0;
}

void refuse()
{
    audio::play_sound(audio::REFUSAL_SOUND);
}

void show_wide_screen_note(bool may_show)
{
    ui::model().show_control(TEXT_WIDE_SCREEN_NOTE,
                             may_show && buildtree::build_switch_on(state().ext_res_option));
}

} // namespace screens_tab

using namespace screens_tab;

namespace {

using ui::ControlKind;

// Left to right on the page.
constexpr std::array<int, screens::SCREEN_COUNT> BUTTON_ORDER = {
    1759, 1760, 1761, 1762, 1763, 1764, 1765, 1766, 1768, 1770, 1771, 1767, 1769};

constexpr ui::Colour TRANSPARENT_CHOICES[] = {ui::rgb(254, 254, 254), ui::rgb(1, 0, 0),
                                              ui::rgb(254, 0, 255)};

// ---- Intro ships ----

void create_intro_ship_controls()
{
    ui::Model& m = ui::model();
    m.use_window(MAIN_WINDOW);
    open_mentats_tab(TAB_SCREENS);
    m.create_control(FRAME_INTRO_SHIPS, ControlKind::FRAME, 80, 450, 180, 175,
                     "intro ships | корабли высадки");
    static const char* const SHIPS[] = {"Atreides", "Harkonnen", "Ordos", "Corrino"};
    const std::uint8_t value = objgfx::state().intro_flags;
    for (int k = 0; k < screens::SHIP_COUNT; ++k) {
        m.create_control(CHECK_FIRST_SHIP + k, ControlKind::CHECK_BOX, 95, 475 + 25 * k, 150, 20,
                         SHIPS[k]);
        m.set_state(CHECK_FIRST_SHIP + k, screens::intro_ship_shown(value, k) ? 1 : 0);
    }
    m.create_control(BUTTON_SAVE_SHIPS, ControlKind::BUTTON, 95, 585, 100, 25, "save ships");
    m.close_container();
}

// The flag byte as the intro ships' check boxes tick it.
std::uint8_t ticked_intro_ships()
{
    ui::Model& m = ui::model();
    std::uint8_t value = objgfx::state().intro_flags;
    for (int k = 0; k < screens::SHIP_COUNT; ++k)
        value = screens::with_intro_ship(value, k, m.state(CHECK_FIRST_SHIP + k) == 1);
    return value;
}

// The check boxes exist while the logos screen is shown.
bool intro_ships_unsaved()
{
    return ui::model().control_exists(CHECK_FIRST_SHIP) &&
           ticked_intro_ships() != objgfx::state().intro_flags;
}

void save_intro_ships()
{
    const std::uint8_t value = ticked_intro_ships();
    if (!screens::write_intro_ships(value)) {
        ui::message_box("!", "intro.asm");
        return;
    }
    objgfx::state().intro_flags = value;
}

void create_button_maker()
{
    ui::Model& m = ui::model();
    m.use_window(MAIN_WINDOW);
    open_mentats_tab(TAB_SCREENS);
    m.create_control(BUTTON_MAKER, ControlKind::PICTURE_BUTTON, 500, 605, 80, 16);
    m.set_control_picture(BUTTON_MAKER, PICTURE_BUTTON_MAKER);
    m.close_container();
}

// ---- Screens ----

bool changes_may_be_dropped(const ScreensPageState& page)
{
    if (page.changed_layers.empty() && page.typed_anims.empty() && !page.houses_changed)
        return true;
    return ui::message_box("Attention | Внимание",
                           "The screen's elements were changed and not saved. Load another "
                           "screen and lose the changes?\n\nЭлементы экрана изменены и не "
                           "сохранены. Загрузить другой экран и потерять изменения?",
                           ui::MessageButtons::YES_NO) == ui::MessageAnswer::YES;
}

void move_selection_frame(int button)
{
    ui::Model& m = ui::model();
    const ui::Control* c = m.find_control(button);
    if (c != nullptr)
        m.resize_control(FRAME_SCREEN_SELECTION, c->rect.x - 2, c->rect.y - 2, 62, 44);
}

void open_screen(ScreensPageState& page, int index)
{
    ui::Model& m = ui::model();
    page.screen = index;
    for (int c = FRAME_INTRO_SHIPS; c <= BUTTON_SAVE_SHIPS; ++c)
        if (m.control_exists(c))
            m.free_control(c);
    if (m.control_exists(BUTTON_MAKER))
        m.free_control(BUTTON_MAKER);
    for (int c = FRAME_HOUSE_SOUNDS; c <= LAST_HOUSE_SOUND_CONTROL; ++c)
        m.show_control(c, false);
    for (int c = FRAME_ENDING; c <= COMBO_ENDING_SET; ++c)
        m.show_control(c, false);
    show_wide_screen_note(true);
    if (index == screens::SCREEN_HERBS) {
        create_button_maker();
        for (int c = FRAME_HOUSE_SOUNDS; c <= LAST_HOUSE_SOUND_CONTROL; ++c)
            m.show_control(c, true);
    } else if (index == screens::SCREEN_LOGOS) {
        create_intro_ship_controls();
    }
    move_selection_frame(BUTTON_FIRST_SCREEN + index);
    // Maps a screen does not have must not show the previous screen's.
    for (auto& block : buildtree::state().screen_map_blocks)
        block.clear();
    const buildtree::Problems problems = screens::load_screen(index);
    fill_screen_lists(index);
    show_layer_options(screens::screen_layer_options(index));
    show_problems(problems);
    page.changed_layers.clear();
    page.typed_anims.clear();
    page.houses_changed = false;
    page.selected_element = -1;
    page.drag_active = false;
    page.current_layer_code = SCREENS[std::size_t(index)].codes[0];
    if (index == screens::SCREEN_FINAL)
        show_ending_editor(page);
    m.set_state(OPTION_GAME_FIRST, 1);
    draw_screens_game_view(page);
    m.set_state(OPTION_CONSTRUCTOR_FIRST, 1);
    choose_constructor_layer(page, 0);
    if (is_anim_screen(index))
        m.pictures().set(screens::BASE_PICTURE, page.base_picture);
}

void on_screen_button(ScreensPageState& page, const ui::Event& event)
{
    if (event.type != ui::TYPE_DOUBLE_CLICK)
        return;
    if (!changes_may_be_dropped(page))
        return;
    open_screen(page, event.control - BUTTON_FIRST_SCREEN);
}

// ---- Display choices ----

void redraw_views(ScreensPageState& page)
{
    draw_screens_game_view(page);
    choose_constructor_layer(page, chosen_option(OPTION_CONSTRUCTOR_FIRST));
}

void make_transparent_pictures()
{
    ui::PictureTable& pictures = ui::model().pictures();
    for (int k = 0; k < 3; ++k)
        pictures.create(BUTTON_FIRST_TRANSPARENT + k, 20, 20, 24, TRANSPARENT_CHOICES[k]);
}

void choose_transparent_colour(ScreensPageState& page, int button)
{
    ui::Model& m = ui::model();
    objgfx::State& g = objgfx::state();
    const ui::Colour colour = TRANSPARENT_CHOICES[button - BUTTON_FIRST_TRANSPARENT];
    g.transparent_colour = colour;
    const ui::Control* c = m.find_control(button);
    if (c != nullptr)
        m.resize_control(FRAME_TRANSPARENT, c->rect.x - 2, c->rect.y - 2, c->rect.width + 4,
                         c->rect.height + 4);
    for (int row : {0, 1, 2, 3, 4, 5, 6, 7, 13, 14})
        g.screen_palettes[std::size_t(row)].colours[0] = colour;
    for (auto& ending : g.ending_palettes)
        ending.colours[0] = colour;
    ui::Drawing swatch = ui::draw_on_canvas(CANVAS_ENDING_FIRST_SWATCH);
    if (swatch.valid())
        swatch.box(0, 0, 10, 10, colour);
    redraw_views(page);
}

// ---- Creation ----

void create_screen_buttons()
{
    ui::Model& m = ui::model();
    for (std::size_t k = 0; k < BUTTON_ORDER.size(); ++k) {
        const int button = BUTTON_ORDER[k];
        const int index = button - BUTTON_FIRST_SCREEN;
        // Pictures take double clicks; a picture button would turn the second into a click.
        m.create_control(button, ControlKind::PICTURE, 15 + 70 * int(k), 7, 58, 40);
        m.set_control_picture(button, PICTURE_FIRST_SCREEN + index);
        m.set_tooltip(button, SCREENS[std::size_t(index)].tooltip);
    }
    m.create_control(FRAME_SCREEN_SELECTION, ControlKind::FRAME, 13, 5, 62, 44, "",
                     ui::OPTION_FLAT);
}

void create_list(int list, int slot_buttons)
{
    ui::Model& m = ui::model();
    m.create_control(list, ControlKind::LIST_VIEW, 391, 375, 320, 180, "",
                     ui::OPTION_FULL_ROW_SELECT | ui::OPTION_ALWAYS_SHOW_SELECTION);
    static const std::pair<const char*, int> COLUMNS[] = {
        {"gfx file", 80}, {"matrix", 80}, {"pal", 31}, {"coordx", 54}, {"coordy", 54}};
    int column = 0;
    for (const auto& [title, width] : COLUMNS)
        m.add_column(list, column++, title, width);
    if (slot_buttons == 0)
        return;
    static const char* const CAPTIONS[] = {"add", "del", "copy", "import", "save"};
    static const int OFFSETS[] = {0, 68, 136, 204, 271};
    for (int k = 0; k < 5; ++k)
        m.create_control(list + 1 + k, ControlKind::BUTTON, 391 + OFFSETS[k], 555, 50, 20,
                         CAPTIONS[k]);
}

void create_constructor()
{
    ui::Model& m = ui::model();
    m.create_control(FRAME_CONSTRUCTOR, ControlKind::FRAME, 383, 55, 536, 578, "constructor");
    m.create_control(CANVAS_CONSTRUCTOR, ControlKind::CANVAS, 391, 75, screens::CANVAS_WIDTH,
                     screens::CANVAS_HEIGHT);
    for (int list : ELEMENT_LISTS)
        create_list(list, 1);
    for (std::size_t k = 0; k < OPTIMISED_LISTS.size(); ++k) {
        const int button = BUTTON_FIRST_OPTIMISE + int(k);
        m.create_control(button, ControlKind::BUTTON, 391, 580, 70, 20, "optimize");
        m.set_tooltip(button, "the chosen element's tiles without repeats and mirrored repeats, "
                              "as a new tile file and matrix | тайлы выбранного элемента без "
                              "повторов и зеркальных повторов, в новый файл тайлов и матрицу");
        m.show_control(button, m.control_visible(OPTIMISED_LISTS[k]));
    }
    m.create_control(LIST_HOUSE_POSITIONS, ControlKind::LIST_VIEW, 391, 375, 320, 180, "",
                     ui::OPTION_FULL_ROW_SELECT | ui::OPTION_ALWAYS_SHOW_SELECTION |
                         ui::OPTION_CHECK_BOXES);
    m.add_column(LIST_HOUSE_POSITIONS, 0, "house", 191);
    m.add_column(LIST_HOUSE_POSITIONS, 1, "coordx", 54);
    m.add_column(LIST_HOUSE_POSITIONS, 2, "coordy", 54);
    m.create_control(BUTTON_SAVE_HOUSE_POSITIONS, ControlKind::BUTTON, 391 + 271, 555, 50, 20,
                     "save");
    m.create_control(FRAME_CONSTRUCTOR_LAYERS, ControlKind::FRAME, 720, 310, 190, 115,
                     "layers | слои");
    static const char* const LAYERS[] = {"layer 1", "layer 2", "both | оба", "select"};
    for (int k = 0; k < 4; ++k)
        m.create_control(OPTION_CONSTRUCTOR_FIRST + k, ControlKind::OPTION, 730, 328 + 22 * k, 170,
                         20, LAYERS[k]);
    m.set_state(OPTION_CONSTRUCTOR_FIRST, 1);
    m.create_control(BUTTON_EXPORT, ControlKind::BUTTON, 720, 435, 60, 25, "<<");
    m.create_control(CHECK_BORDER, ControlKind::CHECK_BOX, 790, 438, 35, 20, "B");
    m.set_state(CHECK_BORDER, 1);
    m.set_tooltip(CHECK_BORDER,
                  "green border of 320 pixels screen | зеленая граница 320 пиксельного экрана");
    make_transparent_pictures();
    for (int k = 0; k < 3; ++k) {
        m.create_control(BUTTON_FIRST_TRANSPARENT + k, ControlKind::PICTURE_BUTTON, 840 + 25 * k,
                         438, 20, 20);
        m.set_control_picture(BUTTON_FIRST_TRANSPARENT + k, BUTTON_FIRST_TRANSPARENT + k);
    }
    m.create_control(FRAME_TRANSPARENT, ControlKind::FRAME, 838 + 50, 436, 24, 24, "",
                     ui::OPTION_FLAT);
    static const char* const ANIM_CAPTIONS[] = {
        "tiles cnt:", "frames cnt:", "time min:", "time max:"};
    for (int k = 0; k < 4; ++k) {
        const int caption = ANIM_GADGETS_FIRST + 2 * k;
        m.create_control(caption, ControlKind::TEXT, 720, 475 + 26 * k, 70, 20, ANIM_CAPTIONS[k]);
        if (k == 1) {
            m.create_control(caption + 1, ControlKind::COMBO, 795, 472 + 26 * k, 60, 20);
            for (const char* item : {"2", "4", "8", "16"})
                m.add_item(caption + 1, -1, item);
        } else {
            m.create_control(caption + 1, ControlKind::TEXT_FIELD, 795, 472 + 26 * k, 60, 20);
        }
    }
    show_anim_gadgets(false);
    m.create_control(TEXT_WIDE_SCREEN_NOTE, ControlKind::TEXT, 720, 580, 195, 50,
                     "для ромхаков 480x464 справа от зеленой границы экрана необходимо поместить "
                     "изображения с заливкой какого-либо непрозрачного цвета, полностью закрыв "
                     "эту область. либо попытаться дорисовать или отцентрировать весь экран, если "
                     "это возможно.");
    m.set_control_font(TEXT_WIDE_SCREEN_NOTE, 2);
    m.show_control(TEXT_WIDE_SCREEN_NOTE, false);
}

void create_screens_page(ScreensPageState& page)
{
    ui::Model& m = ui::model();
    open_mentats_tab(TAB_SCREENS);
    create_screen_buttons();
    create_game_view();
    create_constructor();
    create_house_sound_controls();
    create_ending_controls();
    m.close_container();
    open_screen(page, screens::SCREEN_HERBS);
    fill_house_select_sounds();
}

// The export names the screen to open anew from the files it wrote.
void export_shown_screen(const ScreensPageState& page)
{
    const int written =
        state().registry.need<iface::ScreenExport>().export_screen(page.current_layer_code);
    if (written != screens::NO_SCREEN)
        reopen_screen(written);
}

void on_screens_control(ScreensPageState& page, const ui::Event& event)
{
    const int c = event.control;
    const bool click = event.type == ui::TYPE_LEFT_CLICK;
    if (c >= BUTTON_FIRST_SCREEN && c < BUTTON_FIRST_SCREEN + screens::SCREEN_COUNT) {
        on_screen_button(page, event);
    } else if (c >= OPTION_GAME_FIRST && c < OPTION_GAME_FIRST + 4) {
        if (click)
            draw_screens_game_view(page);
    } else if (c >= OPTION_VIEW_IMAGE && c < OPTION_VIEW_IMAGE + 4) {
        if (click)
            draw_screens_game_view(page);
    } else if (c >= OPTION_CONSTRUCTOR_FIRST && c < OPTION_CONSTRUCTOR_FIRST + 4) {
        if (click)
            choose_constructor_layer(page, c - OPTION_CONSTRUCTOR_FIRST);
    } else if (std::find(ELEMENT_LISTS.begin(), ELEMENT_LISTS.end(), c) != ELEMENT_LISTS.end()) {
        on_element_list(page, event);
    } else if (c > ELEMENT_LIST_1 && c <= ELEMENT_LIST_4 + SAVE && c != LIST_HOUSE_POSITIONS &&
               c != BUTTON_SAVE_HOUSE_POSITIONS) {
        on_list_button(page, event);
    } else if (c >= BUTTON_FIRST_OPTIMISE &&
               c < BUTTON_FIRST_OPTIMISE + int(OPTIMISED_LISTS.size())) {
        if (click)
            optimise_chosen_element(page, OPTIMISED_LISTS[std::size_t(c - BUTTON_FIRST_OPTIMISE)]);
    } else if (c == LIST_HOUSE_POSITIONS) {
        on_house_positions_list(page, event);
    } else if (c == BUTTON_SAVE_HOUSE_POSITIONS) {
        if (click)
            save_house_positions(page);
    } else if (c >= ANIM_GADGETS_FIRST && c <= ANIM_GADGETS_LAST) {
        if (event.type == ui::TYPE_CHANGE)
            keep_typed_anim(page);
    } else if (c == BUTTON_EXPORT) {
        if (click)
            export_shown_screen(page);
    } else if (c == CANVAS_CONSTRUCTOR) {
        on_constructor_mouse(page, event);
    } else if (c == CHECK_BORDER) {
        if (click)
            redraw_views(page);
    } else if (c >= BUTTON_FIRST_TRANSPARENT && c < BUTTON_FIRST_TRANSPARENT + 3) {
        if (click)
            choose_transparent_colour(page, c);
    } else if (c == BUTTON_MAKER) {
        if (click)
            state().registry.need<iface::ButtonMaker>().run();
    } else if (c == BUTTON_SAVE_SHIPS) {
        if (click)
            save_intro_ships();
    } else if (c >= FRAME_HOUSE_SOUNDS && c <= LAST_HOUSE_SOUND_CONTROL) {
        on_house_sound_control(event);
    } else if (c >= FRAME_ENDING && c <= COMBO_ENDING_SET) {
        on_ending_control(page, event);
    }
}

} // namespace

void fill_screen_lists(int index)
{
    ui::Model& m = ui::model();
    for (int code : screens::screen_listed_layers(index)) {
        const int list = element_list_of_layer(code);
        if (list == 0)
            continue;
        m.clear_items(list);
        const auto& elements = screens::state().screen_layers[std::size_t(code)].elements;
        for (std::size_t i = 1; i < elements.size(); ++i)
            add_element_row(list, elements[i]);
    }
    if (index != screens::SCREEN_HERBS)
        return;
    m.clear_items(LIST_HOUSE_POSITIONS);
    const screens::State& s = screens::state();
    for (int i = 1; i <= s.house_selects_read; ++i) {
        const screens::HouseSelect& house = s.house_selects[std::size_t(i)];
        const int row = m.add_item(LIST_HOUSE_POSITIONS, -1,
                                   house.house + "\n" + std::to_string(house.x) + "\n" +
                                       std::to_string(house.y));
        if (house.selectable != 0 && row >= 0)
            m.set_item_checked(LIST_HOUSE_POSITIONS, row, true);
    }
}

void show_layer_options(const screens::LayerOptions& options)
{
    if (options.captions[0] == nullptr)
        return;
    ui::Model& m = ui::model();
    for (int group : {OPTION_GAME_FIRST, OPTION_CONSTRUCTOR_FIRST}) {
        for (int i = 0; i < 4; ++i) {
            m.set_text(group + i, options.captions[std::size_t(i)]);
            if (options.enabled >= 0)
                m.enable_control(group + i, i < options.enabled);
        }
        if (options.enabled >= 0)
            m.set_state(group, 1);
    }
    show_anim_gadgets(false);
}

void show_screen_gadget_group(int mode)
{
    ui::Model& m = ui::model();
    auto range = [&m](int first, int last, bool visible) {
        for (int c = first; c <= last; ++c)
            m.show_control(c, visible);
    };
    switch (mode) {
    case 1:
        range(1627, 1646, false);
        range(1621, 1626, true);
        break;
    case 2:
        range(1621, 1626, false);
        range(1633, 1646, false);
        range(1627, 1632, true);
        break;
    case 3:
        range(1621, 1632, false);
        range(1633, 1634, true);
        range(1635, 1641, false);
        break;
    case 4:
        range(1621, 1646, false);
        break;
    case 5:
        range(1621, 1634, false);
        range(1635, 1640, true);
        range(1641, 1646, false);
        break;
    case 6:
        range(1621, 1640, false);
        range(1641, 1646, true);
        break;
    default:
        break;
    }
}

void reopen_screen(int screen)
{
    ui::post_control_event(MAIN_WINDOW, BUTTON_FIRST_SCREEN + screen, ui::TYPE_DOUBLE_CLICK);
}

void show_anim_gadgets(bool show)
{
    for (int control = ANIM_GADGETS_FIRST; control <= ANIM_GADGETS_LAST; ++control)
        ui::model().show_control(control, show);
}

namespace {

class ElementLists final : public iface::ScreenElementLists {
public:
    int element_list(int slot) override { return element_list_of_slot(slot); }
};

// The shown screen loaded again in the new graphics variant, as its button's double click loads
// it, and the house-selection songs listed from the new language's list.
void take_language_switch(const ScreensPageState& page)
{
    if (page.current_layer_code == 1)
        reopen_screen(screens::SCREEN_HERBS);
    else if (page.current_layer_code == 4)
        reopen_screen(screens::SCREEN_TITLE);
    fill_house_select_sounds();
}

void take_written_layer(ScreensPageState& page, const Notice& notice)
{
    page.changed_layers.insert(notice.first);
    if ((notice.parts & LAYER_READ_AGAIN) != 0)
        show_problems(show_screen_layer(notice.first, false));
}

} // namespace

void register_screens_page(Registry& registry, ScreensPageState& page)
{
    registry.provide<iface::ScreenElementLists>(std::make_unique<ElementLists>());
    registry.listen(Document::LANGUAGE, [&page](const Notice&) { take_language_switch(page); });
    registry.listen(Document::SCREEN_LAYER,
                    [&page](const Notice& notice) { take_written_layer(page, notice); });
    registry.add_control_range(
        1607, 1856, [&page](const ui::Event& event) { on_screens_control(page, event); });
    registry.add_menu_items({ITEM_ENDING_COPY_COLOUR, ITEM_ENDING_PASTE_COLOUR},
                            [&page](const ui::Event& event) { on_ending_menu(page, event); });
}

std::span<const CarriedPicture> ScreensPage::carried_pictures() const
{
    // The thirteen screens' buttons, the button maker's, and a grid carried with them.
    static constexpr CarriedPicture PICTURES[] = {
        {PICTURE_FIRST_SCREEN, 58, 40},
        {PICTURE_FIRST_SCREEN + 1, 58, 40},
        {PICTURE_FIRST_SCREEN + 2, 58, 40},
        {PICTURE_FIRST_SCREEN + 3, 58, 40},
        {PICTURE_FIRST_SCREEN + 4, 58, 40},
        {PICTURE_FIRST_SCREEN + 5, 58, 40},
        {PICTURE_FIRST_SCREEN + 6, 58, 40},
        {PICTURE_FIRST_SCREEN + 7, 58, 40},
        {PICTURE_FIRST_SCREEN + 8, 58, 40},
        {PICTURE_FIRST_SCREEN + 9, 58, 40},
        {PICTURE_FIRST_SCREEN + 10, 58, 40},
        {PICTURE_FIRST_SCREEN + 11, 58, 40},
        {PICTURE_FIRST_SCREEN + 12, 58, 40},
        {PICTURE_BUTTON_MAKER, 80, 16},
        {1799, 16, 16},
    };
    return PICTURES;
}

void ScreensPage::register_handlers(Registry& registry)
{
    register_screens_page(registry, m_tab);
}

void ScreensPage::create_controls()
{
    m_tab = ScreensPageState{};
    create_screens_page(m_tab);
}

bool ScreensPage::unsaved_at_end() const
{
    return !m_tab.changed_layers.empty() || !m_tab.typed_anims.empty() || m_tab.houses_changed ||
           house_sounds_unsaved() || intro_ships_unsaved() || ending_palettes_unsaved(m_tab);
}

void ScreensPage::save_for_end()
{
    // A typed setting is written with its layer's list, as the list's Save does.
    for (auto typed = m_tab.typed_anims.begin(); typed != m_tab.typed_anims.end();) {
        const int code = typed++->first;
        save_typed_anim(m_tab, code);
    }
    for (auto layer = m_tab.changed_layers.begin(); layer != m_tab.changed_layers.end();) {
        // A layer whose settings were refused keeps its list unwritten too.
        if (m_tab.typed_anims.contains(*layer)) {
            ++layer;
            continue;
        }
        if (screens::save_layer_elements(*layer)) {
            layer = m_tab.changed_layers.erase(layer);
            continue;
        }
        refuse();
        const std::string& list = screens::state().screen_layers[std::size_t(*layer)].list_path;
        ui::message_box("error | ошибка", buildtree::unwritten_tree_file_text(list, list));
        ++layer;
    }
    if (m_tab.houses_changed && screens::write_house_selects())
        m_tab.houses_changed = false;
    if (house_sounds_unsaved())
        save_house_sounds();
    if (intro_ships_unsaved())
        save_intro_ships();
    if (ending_palettes_unsaved(m_tab))
        save_ending_palettes(m_tab);
}

std::unique_ptr<Page> make_screens_page()
{
    return std::make_unique<ScreensPage>(PAGE_MENTATS);
}

} // namespace shell
