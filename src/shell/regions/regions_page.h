// The Regions tab of the Mentats Herbs Screens Regions panel: the campaign map's region parts,
// their blocks and the six region palettes on the left ("graphics"), and per house and mission
// the map's palettes, the region colours, the battle region and the arrow on the right
// ("missions").
#pragma once

#include "maps/regions.h"
#include "platform/ui/picture.h"
#include "shell/app/kit/form_mark.h"
#include "shell/app/registry.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace shell {

// Graphics half.
constexpr int FRAME_REGION_GRAPHICS = 1934;
constexpr int CANVAS_REGION_MAP = 1935;
constexpr int LIST_REGION_PARTS = 1936;
constexpr int CANVAS_REGION_BLOCK = 1938;
constexpr int CHECK_REGION_SHADOW = 1948;
constexpr int FIRST_REGION_SWATCH = 1956; // canvases 1956..1963, colours 0..7 of the edited row
constexpr int CANVAS_REGION_ZOOM = 1972;
constexpr int BUTTON_REGION_ADD_BLOCK = 1978;
constexpr int BUTTON_REGION_UNDO_PART = 1989;
constexpr int BUTTON_REGION_DELETE_BLOCK = 1982;
constexpr int BUTTON_REGION_IMPORT = 1981;
constexpr int COMBO_REGION_BLOCK_SIZE_CODE = 1939;
constexpr int FRAME_REGION_KEY_CHOICE = 1940;
constexpr int FIRST_REGION_KEY_BUTTON = 1941; // 1941..1943
constexpr int TOOL_REGION_PENCIL = 1950;
constexpr int TOOL_REGION_FILL = 1951;
constexpr int TOOL_REGION_COPY = 1952;
constexpr int TOOL_REGION_SHIFT = 1953;
constexpr int TOOL_REGION_STAMP = 1954;
constexpr int FRAME_REGION_TOOL = 1955;
constexpr int CELL_REGION_BLACK = 1964; // index 15
constexpr int FRAME_REGION_CELL = 1965;
constexpr int BUTTON_REGION_SAVE_GRAPHICS = 1973;
constexpr int CANVAS_REGION_PICKER = 1974;
constexpr int CANVAS_REGION_PENDING = 1975;
constexpr int PICTURE_REGION_PICKER = 1976;
constexpr int BUTTON_REGION_SEND = 1977;
constexpr int BUTTON_REGION_UNDO_BLOCK = 1990;
constexpr int BUTTON_REGION_PALETTE_RELOAD = 1991;
constexpr int BUTTON_REGION_PALETTE_ROW = 1992;
constexpr int MENU_REGION_PALETTE_ROW = 1993;
constexpr int ITEM_FIRST_REGION_PALETTE_ROW = 100; // "earth".."frm": items 100..105
// The block tools, enabled only while a block is chosen.
constexpr std::array<int, 8> REGION_BLOCK_TOOLS = {COMBO_REGION_BLOCK_SIZE_CODE,
                                                   TOOL_REGION_PENCIL,
                                                   TOOL_REGION_FILL,
                                                   TOOL_REGION_COPY,
                                                   TOOL_REGION_SHIFT,
                                                   TOOL_REGION_STAMP,
                                                   BUTTON_REGION_UNDO_BLOCK,
                                                   BUTTON_REGION_DELETE_BLOCK};

// Missions half.
constexpr int FRAME_REGION_MISSIONS = 1994;
constexpr int CANVAS_MISSION_MAP = 1995;
constexpr int COMBO_REGION_HOUSE = 1997;       // state 0..4 = houses H, A, O, F, S
constexpr int COMBO_REGION_MISSION = 1999;     // state 0..9 = mission 1..10
constexpr int FIRST_REGION_SLOT_OPTION = 2011; // region r, slot s: 2011 + 4 r + s
constexpr int BUTTON_REGION_SAVE_MISSIONS = 2051;
constexpr int FIRST_SLOT_PALETTE_COMBO = 2053; // slots 0..3: 2053..2056
constexpr int BUTTON_REGION_HIGHLIGHT = 2057;
constexpr int COMBO_BATTLE_REGION = 2058;
constexpr int FIRST_ARROW_PICTURE_CONTROL = 2064; // 2064..2067
constexpr int FIRST_ARROW_OPTION = 2068;          // up, right, down, left

// The block tools.
enum RegionTool : int {
    TOOL_NONE = 0,
    TOOL_PENCIL = 1,
    TOOL_FILL = 2,
    TOOL_STAMP = 3,
    TOOL_SHIFT = 4
};

// The transparent display colours of buttons 1941..1943.
constexpr ui::Colour REGION_KEY_COLOURS[3] = {0xFEFEFE, 0x000001, 0xFF00FE};

// The tab's own state; the part under edit and its undo copy live in maps::state().regions.
struct RegionsPageState {
    int selected_colour = 0; // 0..7, or 15 for the black cell
    ui::Colour pending_colour = 0;
    ui::Colour rightclicked_colour = 0;
    int tool = TOOL_NONE;
    int part = 0;   // 1..20, 0 none
    int block = -1; // 1..n-1, -1 none
    // The selected block before the last pencil, fill, stamp, shift or size change.
    maps::RegionBlock block_backup;
    // The picture the stamp puts down: colour indices of the edited row, 0 left as it is.
    std::vector<std::vector<std::uint8_t>> stamp;
    int hover_x = -1; // the block pixel under the mouse on the block editor
    int hover_y = -1;
    // Drags: of a block on the map, of the block's pixels (shift), of the arrow.
    bool dragging_block = false;
    bool shifting = false;
    bool dragging_arrow = false;
    int drag_last_x = 0;
    int drag_last_y = 0;
    int drag_total_x = 0;
    int drag_total_y = 0;
    // What the files hold as the tab last read or saved them: the missions half's controls and
    // arrow, the region palettes' lines.
    FormMark missions_shown;
    maps::RegionArrow missions_arrow;
    // The house and mission the missions half shows: a switch to another one puts the combos
    // back here while it asks about the edits of this one.
    int shown_house = 0;
    int shown_mission = 0;
    std::vector<std::string> palettes_saved;
};

// Disables (1) or enables (0) the block tools together.
void enable_region_editor_gadgets(int disable);

// Fills container 1933 with the tab's controls, on a fresh state, and loads the region palettes
// and parts.
void create_regions_page(RegionsPageState& page);

// The handlers of controls 1935..2071 and of menu items 20, 21 and 100..105.
void register_regions_page(Registry& registry, RegionsPageState& page);

// The tab: its controls in the Mentats panel, shown as the panel's page `shown_as`.
class RegionsPage final : public Page {
public:
    explicit RegionsPage(int shown_as) : Page(shown_as) {}
    void register_handlers(Registry& registry) override;
    std::span<const CarriedPicture> carried_pictures() const override;
    void create_controls() override;
    // The palettes and the part under edit, the missions half's choices and arrow.
    bool unsaved_at_end() const override;
    void save_for_end() override;
    RegionsPageState& tab() { return m_tab; }

private:
    RegionsPageState m_tab;
};

// The Regions tab, shown as the Mentats Herbs Screens Regions page.
std::unique_ptr<Page> make_regions_page();

// ---- Block editing on the part under edit (maps::state().regions.editor_state) ----

// The block editor's tools at block pixel (x, y); each takes the block backup first. The stamp
// puts `page.stamp` down with its top-left corner at (x, y); the shift moves every
// pixel by (dx, dy), the uncovered ones becoming 0.
void pencil_region_pixel(RegionsPageState& page, int x, int y);
void fill_region_pixels(RegionsPageState& page, int x, int y);
void stamp_region_block(RegionsPageState& page, int x, int y);
void shift_region_block(RegionsPageState& page, int dx, int dy);
// Gives the selected block a new size code, keeping the pixels that fit.
void resize_region_block(RegionsPageState& page, std::uint8_t size_code);
// Puts the selected block back as it was before the last tool or size change.
void undo_region_block(RegionsPageState& page);

// The stamp from a picture: each pixel the nearest colour of the edited row's colours 0..7.
void prepare_region_stamp(RegionsPageState& page, const ui::Picture& picture);

// Moves the selected block by (dx, dy) on the map; `finished` ends the drag, putting the next
// block back where it was unless the block is the first or last one.
void drag_region_block(RegionsPageState& page, int dx, int dy, bool finished);

// The drawing copy of the palettes: the edited row's colour 0 and colours 8..14 take the
// transparent display colour.
void refresh_region_drawing_copy();

// The refusal sound and the box telling why a tree file could not be written.
void report_unwritten_file(const std::string& tree_path);
// The refusal sound and the table writer's reason for refusing a Save.
void report_refused_write(const std::string& refusal);

// Save graphics: false, with its box, when a row of the blocks list is "0", "0", "0" or a file
// could not be written.
bool save_region_graphics_page(RegionsPageState& page);
// Whether the palettes or the part under edit differ from what was last read or saved.
bool region_graphics_unsaved(const RegionsPageState& page);
// Whether the part under edit differs from what was last read or saved.
bool region_part_unsaved(const RegionsPageState& page);
// Save missions: the frame into the tables and misc\region_colors.asm. False when the file could
// not be written.
bool save_region_missions_page(RegionsPageState& page);

} // namespace shell
