// The showcase window: one control of every kind at fixed pixel positions, pictures made here,
// a canvas with a drawing, a menu bar, a popup menu, an animated cursor and a shaped window.
#include "gui/showcase.h"

#include "platform/ui/draw.h"
#include "platform/ui/model.h"

namespace showcase {

namespace {
int& scroll_seen()
{
    static int position = -1;
    return position;
}

ui::Picture gradient(int size, bool with_alpha)
{
    ui::Picture p(size, size, with_alpha ? 32 : 24);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            p.set_pixel(x, y,
                        ui::rgba(x * 255 / size, y * 255 / size, 160,
                                 with_alpha ? 255 - x * 200 / size : 255));
    return p;
}

void make_pictures()
{
    ui::Model& m = ui::model();
    m.pictures().create(1, 14, 14, 24, ui::rgba(200, 30, 30, 255));
    m.pictures().create(2, 14, 14, 24, ui::rgba(30, 160, 30, 255));
    m.pictures().set(3, gradient(64, true));
    m.pictures().create(4, 32, 32, 24, ui::rgba(40, 90, 200, 255));
    m.pictures().create(5, 32, 32, 24, ui::rgba(230, 160, 20, 255));
    // The shaped window: a disc, the black around it cut away.
    m.pictures().create(6, 120, 120, 24, ui::rgba(0, 0, 0, 255));
    ui::Drawing disc = ui::draw_on_picture(6);
    disc.circle(60, 60, 58, ui::rgb(250, 200, 40));
    disc.box(30, 50, 60, 20, ui::rgb(120, 40, 160));
}

void make_cursor()
{
    std::vector<ui::Picture> frames;
    for (int i = 0; i < 3; ++i) {
        ui::Picture frame(16, 16, 32, ui::rgba(0, 0, 0, 0));
        ui::Drawing d(frame);
        d.set_mode(ui::DrawMode::ALL_CHANNELS);
        d.box(0, 0, 6 + i * 4, 6 + i * 4, ui::rgba(255, 0, 255, 255));
        frames.push_back(std::move(frame));
    }
    ui::model().cursors().create(CURSOR, std::move(frames), 0, 0, 150);
}

void draw_canvas()
{
    ui::Drawing d = ui::draw_on_canvas(CANVAS);
    d.box(0, 0, d.width(), d.height(), ui::rgb(20, 30, 60));
    d.box(10, 10, 60, 40, ui::rgb(200, 40, 40));
    d.circle(130, 90, 40, ui::rgb(40, 180, 90));
    d.line(0, 179, 259, 0, ui::rgb(255, 255, 255));
    d.draw_text(150, 10, "Canvas", ui::rgb(255, 255, 0));
}

void make_menus()
{
    ui::MenuTable& menus = ui::model().menus();
    menus.create_menu_bar(MENU_BAR, WINDOW);
    menus.begin_submenu(MENU_BAR, "File");
    menus.add_item(MENU_BAR, MENU_OPEN, "Open");
    menus.add_separator(MENU_BAR);
    menus.add_item(MENU_BAR, MENU_QUIT, "Quit");
    menus.end_submenu(MENU_BAR);
    menus.create_popup_menu(POPUP);
    menus.add_item(POPUP, POPUP_FIRST, "* First");
    menus.add_item(POPUP, POPUP_SECOND, "Second");
    menus.add_separator(POPUP);
    menus.add_item(POPUP, POPUP_OFF, "Disabled");
    menus.enable_item(POPUP, POPUP_OFF, false);
}

void first_column(ui::Model& m)
{
    using K = ui::ControlKind;
    m.create_control(BUTTON, K::BUTTON, 10, 10, 150, 20, "Button");
    m.set_tooltip(BUTTON, "A plain button");
    m.create_control(TOGGLE, K::BUTTON, 10, 35, 150, 20, "Toggle", ui::OPTION_TOGGLE);
    m.create_control(PICTURE_BUTTON, K::PICTURE_BUTTON, 10, 60, 24, 20);
    m.set_control_picture(PICTURE_BUTTON, 1, 2);
    m.create_control(LINK, K::HYPERLINK, 40, 62, 120, 16, "Hyperlink");
    m.create_control(LABEL, K::TEXT, 10, 85, 150, 20, "Static text / Текст");
    m.create_control(CENTRED_LABEL, K::TEXT, 10, 110, 150, 20, "Centred, bordered",
                     ui::OPTION_CENTRED | ui::OPTION_BORDER);
    m.create_control(FIELD, K::TEXT_FIELD, 10, 135, 150, 20);
    m.create_control(DIGITS, K::TEXT_FIELD, 10, 160, 150, 20, "", ui::OPTION_DIGITS_ONLY);
    m.create_control(UPPER, K::TEXT_FIELD, 10, 185, 150, 20, "", ui::OPTION_UPPER_CASE);
    m.set_max_length(UPPER, 10);
    m.create_control(READ_ONLY, K::TEXT_FIELD, 10, 210, 150, 20, "Read only", ui::OPTION_READ_ONLY);
    m.create_control(EDITOR, K::EDITOR, 10, 235, 150, 55, "Multi-line\neditor");
    m.create_control(CHECK, K::CHECK_BOX, 10, 295, 150, 20, "Check box");
    m.create_control(FRAME, K::FRAME, 5, 318, 160, 72, "Frame");
    m.create_control(OPTION_A, K::OPTION, 12, 340, 140, 20, "Option A");
    m.create_control(OPTION_B, K::OPTION, 12, 362, 140, 20, "Option B");
    m.set_state(OPTION_A, 1);
    m.create_control(COMBO, K::COMBO, 10, 395, 150, 20);
    for (const char* item : {"One", "Two", "Three"})
        m.add_item(COMBO, -1, item);
    m.set_state(COMBO, 0);
    m.create_control(SPIN, K::SPIN, 10, 420, 80, 20);
    m.set_range(SPIN, 0, 99);
    m.create_control(TRACK, K::TRACK_BAR, 10, 445, 150, 20);
    m.set_range(TRACK, 0, 10);
    m.set_tooltip(TRACK, "0");
    m.create_control(PROGRESS, K::PROGRESS_BAR, 10, 470, 150, 16);
    m.set_state(PROGRESS, 40);
    m.create_control(SCROLL, K::SCROLL_BAR, 10, 492, 150, 17);
    m.set_range(SCROLL, 0, 100);
    m.set_page(SCROLL, 10);
    m.set_scroll_callback(SCROLL, [](int position) { scroll_seen() = position; });
}

void second_column(ui::Model& m)
{
    using K = ui::ControlKind;
    m.create_control(LIST, K::LIST, 180, 10, 150, 80);
    for (const char* item : {"Alpha", "Beta", "Gamma", "Delta", "Epsilon", "Zeta"})
        m.add_item(LIST, -1, item);
    m.create_control(CHECK_LIST, K::LIST, 340, 10, 140, 80, "", ui::OPTION_CHECK_BOXES);
    for (const char* item : {"Ticked", "Not ticked", "Third"})
        m.add_item(CHECK_LIST, -1, item);
    m.set_item_checked(CHECK_LIST, 0, true);
    m.create_control(LIST_VIEW, K::LIST_VIEW, 180, 100, 300, 130, "",
                     ui::OPTION_FULL_ROW_SELECT | ui::OPTION_ALWAYS_SHOW_SELECTION);
    m.add_column(LIST_VIEW, -1, "Name", 110);
    m.add_column(LIST_VIEW, -1, "Size", 80);
    m.add_column(LIST_VIEW, -1, "Note", 90);
    m.add_column(LIST_VIEW, -1, "Hidden", 0);
    for (int row = 0; row < 8; ++row)
        m.add_item(LIST_VIEW, -1,
                   "Row " + std::to_string(row) + "\n" + std::to_string(row * 64) + "\nnote\nx",
                   row % 2 ? 4 : 5);
    m.set_item_colour(LIST_VIEW, 1, ui::rgb(255, 220, 220));
    m.set_cell_colour(LIST_VIEW, 2, 1, ui::rgb(180, 230, 255));
    m.create_control(ICON_LIST, K::ICON_LIST, 180, 240, 300, 100);
    m.add_item(ICON_LIST, -1, "Blue", 4);
    m.add_item(ICON_LIST, -1, "Orange", 5);
    m.add_item(ICON_LIST, -1, "Gradient", 3);
    m.create_control(CONTAINER, K::CONTAINER, 180, 350, 150, 60, "", ui::OPTION_BORDER);
    m.open_container(CONTAINER);
    m.create_control(INSIDE, K::BUTTON, 10, 20, 120, 20, "In a container");
    m.close_container();
    m.create_control(SCROLL_AREA, K::SCROLL_AREA, 340, 350, 140, 80);
    m.set_inner_size(SCROLL_AREA, 250, 400);
    m.open_container(SCROLL_AREA);
    m.create_control(IN_AREA, K::BUTTON, 10, 10, 110, 20, "Scrolled");
    m.close_container();
    m.create_control(VSCROLL, K::SCROLL_BAR, 180, 420, 17, 90, "", ui::OPTION_VERTICAL);
    m.set_range(VSCROLL, 0, 50);
    m.set_page(VSCROLL, 5);
}

void third_column(ui::Model& m)
{
    using K = ui::ControlKind;
    m.create_control(CANVAS, K::CANVAS, 500, 10, 260, 180, "", ui::OPTION_KEYBOARD);
    m.set_control_cursor(CANVAS, CURSOR);
    draw_canvas();
    m.create_control(PANEL, K::PANEL, 500, 200, 260, 110);
    m.add_item(PANEL, -1, "First tab");
    m.add_item(PANEL, -1, "Second tab");
    m.open_container(PANEL, 0);
    m.create_control(ON_TAB_1, K::TEXT, 10, 10, 200, 20, "On the first tab");
    m.close_container();
    m.open_container(PANEL, 1);
    m.create_control(ON_TAB_2, K::CHECK_BOX, 10, 10, 200, 20, "On the second tab");
    m.close_container();
    m.create_control(PICTURE, K::PICTURE, 500, 320, 64, 64);
    m.set_control_picture(PICTURE, 3);
}
} // namespace

void build()
{
    ui::Model& m = ui::model();
    scroll_seen() = -1;
    make_pictures();
    make_cursor();
    m.open_window(WINDOW, 40, 40, 780, 520, TITLE);
    m.set_status_bar(WINDOW, {200, -1});
    m.set_status_text(WINDOW, 0, "Status field");
    m.set_status_text(WINDOW, 1, "Second field / Второе поле");
    make_menus();
    first_column(m);
    second_column(m);
    third_column(m);
    m.open_window(SHAPED_WINDOW, 860, 60, 120, 120, "Shaped", ui::WINDOW_BORDERLESS, WINDOW);
    m.set_window_shape(SHAPED_WINDOW, 6, ui::rgb(0, 0, 0));
    m.set_window_background(SHAPED_WINDOW, 6);
    m.activate_window(WINDOW);
    m.use_window(WINDOW);
}

int last_scroll()
{
    return scroll_seen();
}

std::string describe(const ui::Event& e)
{
    std::string line =
        "event kind=" + std::to_string(e.kind) + " window=" + std::to_string(e.window);
    if (e.kind == ui::EVENT_MENU)
        return line + " item=" + std::to_string(e.menu_item);
    line += " control=" + std::to_string(e.control) + " type=" + std::to_string(e.type);
    if (e.type >= ui::TYPE_MOUSE_ENTER || e.kind != ui::EVENT_CONTROL)
        line += " x=" + std::to_string(e.x) + " y=" + std::to_string(e.y) +
                " wheel=" + std::to_string(e.wheel) + " key=" + std::to_string(int(e.key)) +
                " char=" + std::to_string(unsigned(e.character));
    return line;
}

} // namespace showcase
