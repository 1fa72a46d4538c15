// What the Screens tab's files share: the screens' layer codes, the element lists and their
// buttons, the tab's small helpers, and the constructor's and game view's entry points.
#pragma once

#include "platform/ui/events.h"
#include "screens/screen_settings.h"
#include "screens/state.h"
#include "shell/screens/screen_layer_view.h"

#include <array>
#include <optional>

namespace shell {
struct ScreensPageState;
}

namespace shell::screens_tab {

inline constexpr int NO_LAYER = -1;
inline constexpr int BOTH_LAYERS = 0;
inline constexpr int HOUSE_POSITIONS_CODE = 3;

struct ScreenRow {
    const char* tooltip;
    std::array<int, 4> codes; // options 1670..1673; NO_LAYER leaves the code as it is
};

// In screen index order (button 1759 + index).
inline constexpr std::array<ScreenRow, screens::SCREEN_COUNT> SCREENS = {{
    {"herbs", {1, 2, BOTH_LAYERS, HOUSE_POSITIONS_CODE}},
    {"virgin westwood + zore", {4, 5, NO_LAYER, NO_LAYER}},
    {"stars + planet", {6, 7, NO_LAYER, NO_LAYER}},
    {"final screen", {8, 9, BOTH_LAYERS, NO_LAYER}},
    {"factory menu", {10, 31, 32, 33}},
    {"starport", {12, 34, 35, NO_LAYER}},
    {"options", {14, NO_LAYER, NO_LAYER, NO_LAYER}},
    {"password", {16, NO_LAYER, NO_LAYER, NO_LAYER}},
    {"victory", {18, 19, 20, 21}},
    {"stats", {22, NO_LAYER, NO_LAYER, NO_LAYER}},
    {"loose", {24, 25, 26, 27}},
    {"stats2", {28, NO_LAYER, NO_LAYER, NO_LAYER}},
    {"stats3", {30, NO_LAYER, NO_LAYER, NO_LAYER}},
}};

// The element lists: list, then its add, del, copy, import and save buttons.
inline constexpr std::array<int, 4> ELEMENT_LISTS = {ELEMENT_LIST_1, ELEMENT_LIST_2, ELEMENT_LIST_3,
                                                     ELEMENT_LIST_4};
enum ListButton : int { ADD = 1, DEL, COPY, IMPORT, SAVE };
// The lists whose elements the optimiser rewrites, in the order of their buttons.
inline constexpr std::array<int, 2> OPTIMISED_LISTS = {ELEMENT_LIST_1, ELEMENT_LIST_2};

bool is_anim_screen(int index);
// The chosen one (0..3) of the four options from `first`.
int chosen_option(int first);
void refuse();
void show_wide_screen_note(bool may_show);

// The game view's controls.
void create_game_view();

// The constructor: option k (0..3) of its layer group chosen, and its controls' events.
void choose_constructor_layer(ScreensPageState& page, int k);
void on_element_list(ScreensPageState& page, const ui::Event& event);
void on_list_button(ScreensPageState& page, const ui::Event& event);
void optimise_chosen_element(ScreensPageState& page, int list);
void on_house_positions_list(ScreensPageState& page, const ui::Event& event);
void save_house_positions(ScreensPageState& page);
void on_constructor_mouse(ScreensPageState& page, const ui::Event& event);

// The animation settings fields of a menu or starport animation layer.
// The settings the list's Save (button `button`) writes, held from the fields, into `anim`: none
// for a layer without them. False, its box shown, when a field holds no number.
bool anim_of_fields(int code, int button, std::optional<screens::LayerAnim>& anim);
// The fields' texts kept for the current layer while they differ from what it holds.
void keep_typed_anim(ScreensPageState& page);
// Layer `code`'s settings in the fields: those typed for it, or those it holds.
void show_typed_anim(const ScreensPageState& page, int code);
// Layer `code`'s typed settings written with its list, all or none; false, its box shown, when
// they are not.
bool save_typed_anim(ScreensPageState& page, int code);

} // namespace shell::screens_tab
