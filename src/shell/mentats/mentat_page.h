// The Mentat tab of the Mentats Herbs Screens Regions page: one house's mentat loaded, its face,
// eyes and mouth frames painted, filled, shifted and exchanged with the clipboard, its palette
// edited, the frames placed on the face, previewed in the demo window and saved to the tree.
#pragma once

#include "objgfx/state.h"
#include "platform/ui/basics.h"
#include "platform/ui/events.h"
#include "shell/app/kit/colour_fields.h"
#include "shell/app/mentats_panel.h"
#include "shell/app/registry.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace shell {

// The Mentats Herbs Screens Regions page's button (the page, PAGE_MENTATS, is the panel's), whose
// case the loop tests in a group of its own.
constexpr int BUTTON_MENTATS = 1476;

constexpr int MENTAT_FACE_CANVAS = 1481;
constexpr int MENTAT_FIRST_FRAME_CANVAS = 1482; // eyes 1482..1486, mouths 1487..1491
constexpr int MENTAT_LAST_FRAME_CANVAS = 1491;
constexpr int MENTAT_MOUTH_EDIT_CANVAS = 1492;
constexpr int MENTAT_EYES_EDIT_CANVAS = 1493;
constexpr int MENTAT_COPY_FRAME = 1547;
constexpr int MENTAT_TAKE_EYES = 1548;
constexpr int MENTAT_TAKE_MOUTH = 1555;
constexpr int MENTAT_EYES_X = 1551;
constexpr int MENTAT_EYES_Y = 1553;
constexpr int MENTAT_MOUTH_X = 1558;
constexpr int MENTAT_MOUTH_Y = 1560;
constexpr int MENTAT_PENCIL = 1562;
constexpr int MENTAT_FILL = 1563;
constexpr int MENTAT_SHIFT = 1564;
constexpr int MENTAT_PASTE = 1565;
constexpr int MENTAT_PASTE_OWN_PALETTE = 1566;
constexpr int MENTAT_COPY_FACE = 1569;
constexpr int MENTAT_COPY_EDITED = 1570;
constexpr int MENTAT_PLACE_EYES = 1572;
constexpr int MENTAT_PLACE_MOUTH = 1574;
constexpr int MENTAT_SAVE = 1575;
constexpr int MENTAT_FIRST_HOUSE = 1576; // 1576 + mentat - 1
constexpr int MENTAT_FREMEN_BUTTON = 1579;
constexpr int MENTAT_DEMO_ALL = 1582;
constexpr int MENTAT_DEMO_CURRENT = 1583;
constexpr int MENTAT_FIRST_CELL = 1516; // + palette slot
constexpr int MENTAT_SEND = 1533;
constexpr int MENTAT_PENDING_SWATCH = 1534;
// The pending colour's level fields (red, green, blue) and swatch.
constexpr ColourFields MENTAT_PENDING_FIELDS{1543, 1540, 1537, 1535, MENTAT_PENDING_SWATCH};
constexpr int MENTAT_PICKER = 1546;
constexpr int MENTAT_FREMEN_ALTERNATIVE = 1602;
constexpr int MENTAT_FREMEN_STANDARD = 1603;

enum class MentatTool : int {
    NONE = 0,
    PENCIL = 1,
    FILL = 2,
    SHIFT = 3,
    PLACE_EYES = 4,
    PLACE_MOUTH = 5,
    STAMP = 6,
};

// The picture the frame editor draws on, in place of a mentat's number.
constexpr int FRAME_EDITOR_COPY = -1;

// The page's state; the mentats' pictures and palettes live in the graphics tables.
struct MentatPage {
    int current = 0; // 1..5 once a house button was pressed
    MentatTool tool = MentatTool::NONE;
    int selected_colour = 0;
    int secondary_colour = 0;
    int edit_frame = 0;   // layer open in the frame editor (1..10), 0 none
    int target_frame = 0; // layer last clicked among the small frames
    ui::Colour pending_colour = 0;
    bool preview_active = false;
    ui::Colour rightclicked_colour = 0;
    // The frame editor's working copy of the current mentat's pictures.
    objgfx::MentatPicture frame_editor_copy;
    // The fill's undo copy and the picture it was taken from (a mentat, FRAME_EDITOR_COPY, 0
    // none).
    objgfx::MentatPicture fill_undo;
    int undo_picture = 0;
    int demo_mode = 0;
    // Shift and placement drags, the pencil's hover cell.
    bool dragging = false;
    int last_x = 0;
    int last_y = 0;
    int offset_x = 0;
    int offset_y = 0;
    int hover_x = -1;
    int hover_y = -1;
    // What a Save would write of the current mentat as it was loaded or last saved.
    std::string saved_image;
};

// The page's face: the panel of the three tabs and the Mentat tab's controls in its first tab.
// It owns the page's state, which its handlers are bound to.
class MentatsPage : public Page {
public:
    MentatsPage();
    const MainPage* main_page() const override { return &m_main; }
    void register_handlers(Registry& registry) override;
    std::span<const CarriedPicture> carried_pictures() const override;
    void create_controls() override;
    void build_menus_and_post_first_clicks() override;
    void show_controls(bool visible) override;
    // The shown mentat's pictures, colours and face positions.
    bool unsaved_at_end() const override;
    void save_for_end() override;

    MentatPage& own_state() { return m_state; }

private:
    MentatPage m_state;
    MainPage m_main;
};

std::unique_ptr<Page> make_mentat_page();

// Plugs the page's controls and its menu items into the shell, bound to `page`.
void register_mentat_page(Registry& registry, MentatPage& page);

// Builds the controls in container 1480 and reads the Fremen choice.
void create_mentat_page(MentatPage& page);
// Every control event of the page.
void handle_mentat_event(MentatPage& page, const ui::Event& event);
// Menu items 16 (copy colour) and 17 (paste colour).
void handle_mentat_colour_menu(MentatPage& page, int item);

// Loads mentat 1..5 from the tree and shows it.
void load_mentat(MentatPage& page, int mentat);
// Save: false when nothing was written (the alternative Fremen mentat is chosen) or a file
// could not be written; the user is told why.
bool save_current_mentat(MentatPage& page);

// The tool under a control, drawn on the canvases (mentat_canvas.cpp).
void select_mentat_tool(MentatPage& page, MentatTool tool, int control);
void handle_mentat_canvas(MentatPage& page, const ui::Event& event);
void handle_mentat_frame_canvas(MentatPage& page, const ui::Event& event);
void drop_mentat_preview(MentatPage& page);
void redraw_mentat_views(MentatPage& page);
// The layer's frame straight onto its edit canvas (mouth above layer 5, else eyes), the backing
// pictures untouched; nothing without that canvas.
void show_mentat_frame_on_edit_canvas(int palette, objgfx::MentatPicture& picture, int layer);
// The edit canvas of the open frame (1492 or 1493), 0 when none is open.
int mentat_edit_canvas();
void copy_edited_frame(MentatPage& page);
void take_frame_from_face(MentatPage& page, bool eyes);
void show_mentat_positions(const MentatPage& page);

} // namespace shell
