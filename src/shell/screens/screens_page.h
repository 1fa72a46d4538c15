// The Screens tab of the Mentats Herbs Screens Regions panel: the thirteen game screens, their
// tile maps as the game shows them, the element layers they are built from, the house cursor
// positions, the intro ships, the house-select sounds and the final-screen palettes.
#pragma once

#include "platform/ui/picture.h"
#include "shell/app/kit/colour_fields.h"
#include "shell/app/registry.h"
#include "shell/screens/screen_layer_view.h"

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace screens {
struct ScreenElement;
struct LayerOptions;
} // namespace screens

namespace shell {

constexpr int BUTTON_FIRST_SCREEN = 1759; // 1759..1771, button - 1759 = screen index
constexpr int PICTURE_FIRST_SCREEN = 1746;
constexpr int FRAME_SCREEN_SELECTION = 1745;
constexpr int FRAME_GAME_VIEW = 1607;
constexpr int SCROLL_GAME_VIEW = 1608;
constexpr int CANVAS_GAME_VIEW = 1609;
constexpr int FRAME_GAME_LAYERS = 1610;
constexpr int OPTION_GAME_FIRST = 1611; // 1611..1614
constexpr int TEXT_VIEW_TYPE = 1785;
constexpr int OPTION_VIEW_IMAGE = 1786; // 1786..1789: image, pals, mirrors, prior.
constexpr int FRAME_CONSTRUCTOR = 1668;
constexpr int FRAME_CONSTRUCTOR_LAYERS = 1669;
constexpr int OPTION_CONSTRUCTOR_FIRST = 1670; // 1670..1673
constexpr int LIST_HOUSE_POSITIONS = 1633;
constexpr int BUTTON_SAVE_HOUSE_POSITIONS = 1634;
constexpr int BUTTON_EXPORT = 1677;
constexpr int BUTTON_FIRST_TRANSPARENT = 1779; // 1779..1781
constexpr int FRAME_TRANSPARENT = 1782;
constexpr int TEXT_WIDE_SCREEN_NOTE = 1827;
constexpr int BUTTON_MAKER = 1809;
constexpr int PICTURE_BUTTON_MAKER = 1810;
constexpr int FRAME_INTRO_SHIPS = 1772;
constexpr int CHECK_FIRST_SHIP = 1773; // 1773..1776: Atreides, Harkonnen, Ordos, Corrino
constexpr int BUTTON_SAVE_SHIPS = 1777;
// The animation settings: four captions, each followed by its field.
constexpr int ANIM_GADGETS_FIRST = 1801;
constexpr int ANIM_GADGETS_LAST = 1808;
constexpr int ANIM_FIELD_TLSCNT = 1802;
constexpr int ANIM_FIELD_FRMCNT = 1804;
constexpr int ANIM_FIELD_TMIN = 1806;
constexpr int ANIM_FIELD_TMAX = 1808;
// "optimize" under element lists 1621 and 1627 (one shown with its list).
constexpr int BUTTON_FIRST_OPTIMISE = 1615;

// House-select sounds.
constexpr int FRAME_HOUSE_SOUNDS = 1813;
constexpr int BUTTON_SAVE_HOUSE_SOUNDS = 1814;
constexpr int BUTTON_FIRST_HOUSE_PLAY = 1815; // 1815..1819, each with its combo 5 further on
constexpr int COMBO_FIRST_HOUSE_SOUND = 1820; // 1820..1824
constexpr int LAST_HOUSE_SOUND_CONTROL = 1824;

// Final-screen palettes.
constexpr int FRAME_ENDING = 1828;
constexpr int CANVAS_ENDING_CHART = 1829;
constexpr int CANVAS_ENDING_PENDING = 1830;
constexpr int BUTTON_ENDING_BLUE_DOWN = 1831; // "<", field, ">" for blue, green and red
constexpr int BUTTON_ENDING_RED_UP = 1839;
constexpr int TEXT_ENDING_LEVELS = 1840;
constexpr int BUTTON_ENDING_SEND = 1841;
// The pending colour's level fields (red, green, blue) and the canvas swatch.
constexpr ColourFields ENDING_PENDING_FIELDS{1838, 1835, 1832, CANVAS_ENDING_PENDING, 0};
constexpr int FRAME_ENDING_SWATCH = 1842;
constexpr int CANVAS_ENDING_FIRST_SWATCH = 1843; // 1843..1852: colours 0..9
constexpr int BUTTON_ENDING_SAVE = 1853;
constexpr int COMBO_ENDING_SET = 1854;

// The page's own state (the screen tables themselves live in the screen code).
struct ScreensPageState {
    int screen = 0; // the screen shown (screens::ScreenIndex)
    int current_layer_code = 1;
    int selected_element = -1; // 1-based element of the current layer, -1 none
    bool drag_active = false;
    int drag_x = 0;
    int drag_y = 0;
    // Layers whose elements changed since they were loaded or saved; the house positions.
    std::set<int> changed_layers;
    // Animation settings typed over what their layer holds and not saved: the four fields'
    // texts by layer, so a layer switch shows them again.
    std::map<int, std::array<std::string, 4>> typed_anims;
    bool houses_changed = false;
    // Final-screen palette editor: the set the final screen is shown with (0 its own colours,
    // 1..5 that ending row's).
    int ending_choice = 0;
    int ending_colour_index = 1;
    ui::Colour ending_pick_colour = 0xFFFFFFu;
    ui::Colour rightclicked_colour = 0;
    // The sets' colours as the file holds them since the final screen was loaded or saved.
    std::array<std::array<ui::Colour, 16>, 6> ending_saved{};
    ui::Picture base_picture; // what the constructor shows without a chosen element
};

// The tab: its controls in the Mentats panel, on a fresh state, shown as the panel's page
// `shown_as`.
class ScreensPage final : public Page {
public:
    explicit ScreensPage(int shown_as) : Page(shown_as) {}
    void register_handlers(Registry& registry) override;
    std::span<const CarriedPicture> carried_pictures() const override;
    void create_controls() override;
    // The shown screen's changed layers, typed animation settings and house positions, the
    // house-select sounds, the intro ships ticked, the colours sent into the final screen's sets.
    bool unsaved_at_end() const override;
    void save_for_end() override;
    ScreensPageState& tab() { return m_tab; }

private:
    ScreensPageState m_tab;
};

void register_screens_page(Registry& registry, ScreensPageState& page);
// The Screens tab, shown as the Mentats Herbs Screens Regions page.
std::unique_ptr<Page> make_screens_page();

// Draws the game view (canvas 1609) of the shown screen for the chosen option 1611..1614 and
// view type.
void draw_screens_game_view(const ScreensPageState& page);

// The lists of screen `index` just loaded: its listed layers' element lists and, for the house
// selection, the house positions.
void fill_screen_lists(int index);
// Captions, choices and selection of both groups of layer options; the animation settings
// hidden.
void show_layer_options(const screens::LayerOptions& options);
// Shows the controls of one of the lists (1..4 element list slots 1, 2, houses, none; 5 and 6
// slots 3 and 4); any other mode does nothing.
void show_screen_gadget_group(int mode);
void show_anim_gadgets(bool show);

// Screen `screen` (screens::SCREEN_HERBS..) opened anew from the tree as its button's double click
// opens it, once the windows above the main window are gone.
void reopen_screen(int screen);

// The house-select sounds: the combos filled from the game's GEMS configuration and the five
// values of misc\house_info.asm; save and play.
void fill_house_select_sounds();
void create_house_sound_controls();
void on_house_sound_control(const ui::Event& event);
// Whether a combo chooses another song than the file holds; the Save of those (false, with its
// box, when the file was not written).
bool house_sounds_unsaved();
bool save_house_sounds();

// The final-screen palette editor: its controls, showing it for the final screen and its events.
void create_ending_controls();
void show_ending_editor(ScreensPageState& page);
void on_ending_control(ScreensPageState& page, const ui::Event& event);
void on_ending_menu(ScreensPageState& page, const ui::Event& event);
// Whether colours were sent into the shown final screen's sets and not saved; the Save of those
// (false, with its box, when the file was not written).
bool ending_palettes_unsaved(const ScreensPageState& page);
bool save_ending_palettes(ScreensPageState& page);

} // namespace shell
