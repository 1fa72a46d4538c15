// The Metatile Editor page: the metatile list, the footprint views and their grid, the clipboard
// picture, the radar colour, the animation rows of the item browser and the page's Save.
#pragma once

#include "buildtree/problems.h"
#include "objgfx/tile_budget.h"
#include "shell/app/registry.h"
#include "shell/metatile_editor/metatile_page_state.h"

#include <memory>
#include <string>

namespace shell {

// The Metatile Editor page in the main window: page 10, its button and the browser's animations
// kind.
constexpr int PAGE_METATILE_EDITOR = 10;
constexpr int BUTTON_METATILE_EDITOR = 2174;
inline const BrowserKind ANIMATIONS_KIND{"animations | анимации",
                                         {{"id", 75}, {"sz", 25}, {"mttl", 43}, {"time", 43}}};

constexpr int FRAME_METATILES = 2175;
constexpr int LIST_METATILES = 2176;
constexpr int COMBO_FOOTPRINT = 2178;
constexpr int BUTTON_COPY_PICTURE = 2180;
constexpr int BUTTON_PASTE_PICTURE = 2181;
constexpr int BUTTON_FILL_PALETTE = 2184;
constexpr int BUTTON_SET_PRIORITY = 2185;
constexpr int CANVAS_PALETTE_OVERVIEW = 2187;
constexpr int FIELD_ANIM_METATILE = 2188;
constexpr int FIELD_ANIM_TIME = 2189;
constexpr int BUTTON_STORE_RADAR = 2190;
constexpr int FRAME_RADAR = 2191;
constexpr int CANVAS_RADAR_STRIP = 2192;
constexpr int BUTTON_STORE_ANIM_ROW = 2193;
constexpr int CANVAS_TILE_BUDGET = 2186;
constexpr int BUTTON_APPLY_TILES = 2196;
constexpr int PICTURE_COPY = 2172;
constexpr int PICTURE_PASTE = 2173;
// The radar strip's last cell stands for the house colour (stored as 14).
constexpr int RADAR_HOUSE_CELL = 13;

// The page's face: its controls, the palette swatch drawn as it opens, its unsaved changes and
// the question that resets them. It owns the page's state, which its handlers are bound to.
class MetatileEditorPage : public Page {
public:
    MetatileEditorPage();
    const MainPage* main_page() const override { return &m_main; }
    void register_handlers(Registry& registry) override;
    void create_controls() override;
    void opened() override;
    bool has_unsaved_changes() const override;
    bool ask_and_reset() override;
    bool unsaved_at_end() const override { return has_unsaved_changes(); }
    void save_for_end() override;
    void show_controls(bool visible) override;

    MetatilePageState& own_state() { return m_state; }

private:
    MetatilePageState m_state;
    MainPage m_main;
};

std::unique_ptr<Page> make_metatile_editor_page();

// The page's handlers, bound to its state.
void register_metatile_editor_page(Registry& registry, MetatilePageState& page);
inline Handler bound_to(MetatilePageState& page,
                        void (*handle)(MetatilePageState& page, const ui::Event& event))
{
    return [&page, handle](const ui::Event& event) { handle(page, event); };
}

// Chooses `metatile` with the page's footprint: the range check, the three views, the radar cell.
void choose_metatile(MetatilePageState& page, int metatile);

// The tile budget canvas: the limit and "old:" rows, and an empty "new:" row.
void draw_tile_budget_canvas();

// Counts the distinct metatile tiles and shows them with the sprite tiles in the budget's "new:"
// row; a warning goes to `problems` when they pass the budget.
objgfx::TileCount count_and_show_metatile_tiles(buildtree::Problems& problems);

// Redraws one metatile's image from its record and shows it in the metatile list.
void redraw_metatile_image(int metatile);

// Fills list 2176 with every metatile's picture (text = its number).
void fill_metatile_list();

// The page's Save (gfx\game.smd with gfx\metatiles.bin, gfx\blk_anims.asm, misc\block_type.asm,
// misc\radar_map_colors.asm), each only when changed; a failed file keeps its flag.
void save_metatile_page(MetatilePageState& page);

// Asks whether to drop the page's changes; on Yes reloads everything and returns 1, else 0.
int reset_metatile_editor(MetatilePageState& page);

// The paste, the apply and the grid clicks (metatile_paste.cpp).
void register_metatile_paste(Registry& registry, MetatilePageState& page);
void paste_footprint_picture(MetatilePageState& page);
void copy_footprint_picture(const MetatilePageState& page);
void apply_pasted_tiles(MetatilePageState& page);
// Expected size in pixels of a picture of the footprint.
int footprint_width(int footprint);
int footprint_height(int footprint);

} // namespace shell
