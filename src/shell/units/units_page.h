// The Units page (page 1 of the main window): the unit chosen in the item browser shown in three
// framed columns, the controls made for that one unit, the field checks, the graphics flags and
// the entry points into the picture editors.
#pragma once

#include "buildtree/problems.h"
#include "platform/ui/basics.h"
#include "platform/ui/events.h"
#include "shell/app/registry.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace shell {

// The Units page in the main window: page 1, its button and the browser's units kind.
constexpr int PAGE_UNITS = 1;
constexpr int BUTTON_UNITS = 127;
inline const BrowserKind UNITS_KIND{"units found | найденные юниты",
                                    {{"Name", 75}, {"Filename", 112}}};

// The browser's Units menu and its items (its Rename is the rename window's) and the Save
// button's copy menu.
constexpr int MENU_UNITS = 156;
constexpr int ITEM_GFX_ON_OFF = 55;
constexpr int ITEM_ALL_GFX_ON_OFF = 56;
constexpr int MENU_COPY_UNITS = 2301;
constexpr int ITEM_COPY_UNITS = 40;

// Frame 39 "combat".
constexpr int FRAME_COMBAT = 39;
constexpr int FIELD_ATTACK = 41;
constexpr int FIELD_SHOOTING_RANGE = 43;
constexpr int FIELD_RELOAD_TIME = 45;
constexpr int COMBO_PROJECTILE = 47;
constexpr int CHECK_DOUBLE_SHOOT = 48;
constexpr int CHECK_FOOTED_SMASH = 49;
constexpr int CHECK_ATTACK_AIR = 50;
constexpr int CHECK_SAND_IMPACT = 51;
constexpr int CHECK_UNACCURATE = 52;
constexpr int COMBO_EARTH_DAMAGE = 54;
constexpr int COMBO_AI_COMMAND = 58;
constexpr int COMBO_PLAYER_COMMAND = 59;
constexpr int COMBO_SHOOT_SOUND = 61;
constexpr int BUTTON_SHOOT_SOUND_DEMO = 62;
constexpr int FRAME_SHELLS = 63;
constexpr int FRAME_EXTRAS = 162;

// Frame 64 "economic".
constexpr int FRAME_ECONOMIC = 64;
constexpr int FIELD_COST = 66;
constexpr int FIELD_BUILD_TIME = 68;
constexpr int COMBO_ACCESS_LEVEL = 70;
constexpr int FIELD_UPGRADES_NEEDED = 72;
constexpr int LIST_PREREQUISITES = 74;
constexpr int FRAME_HOUSES = 75;
constexpr int CHECK_MERCENARY = 76;
constexpr int CHECK_HARKONNEN = 77;
constexpr int CHECK_ATREIDES = 78;
constexpr int CHECK_ORDOS = 79;
constexpr int CHECK_FREMEN = 80;
constexpr int CHECK_SARDAUKAR = 81;
// In the order of the record's houses.
constexpr std::array<int, 6> UNIT_HOUSE_CHECKS = {
    CHECK_HARKONNEN, CHECK_ATREIDES, CHECK_ORDOS, CHECK_FREMEN, CHECK_SARDAUKAR, CHECK_MERCENARY};

// Frame 82 "tactical".
constexpr int FRAME_TACTICAL = 82;
constexpr int FIELD_HIT_POINTS = 84;
constexpr int FIELD_SIGHT = 86;
constexpr int COMBO_SIGHT_MOVING = 87;
constexpr int FIELD_TURN_SPEED = 89;
constexpr int LABEL_CAPTURE_PERCENT = 90;
constexpr int FIELD_CAPTURE = 91;
constexpr int FIELD_SPEED = 93;
constexpr int COMBO_MOVEMENT_TYPE = 95;
constexpr int COMBO_BEHAVIOUR = 97;
constexpr int CHECK_TURRET_ROTATES = 98;
constexpr int CHECK_CARRYALL_EVACUATION = 99;
constexpr int CHECK_STAY_ON_MAP = 100;
constexpr int CHECK_SONIC_RESIST = 101;
constexpr int CHECK_DEVIATOR_RESIST = 102;
constexpr int CHECK_EXPLODE_ON_DEATH = 103;
constexpr int CHECK_FULL_CPU = 104;
constexpr int CHECK_SELF_DESTRUCT = 105;
constexpr int CHECK_BUMPY_MOVEMENT = 106;
constexpr int FIELD_DEGENERATION_CHANCE = 107;
constexpr int FRAME_DEGENERATION = 108;
constexpr int COMBO_DEGENERATION_TYPE = 111;
constexpr int FIELD_SPRITE_TYPE = 114;
constexpr int FIELD_SPRITE_NUMBER = 116;
constexpr int CANVAS_SPRITE = 117;
constexpr int FIELD_ICON_NUMBER = 119;
constexpr int PICTURE_SMALL_ICON = 120;
constexpr int PICTURE_LARGE_ICON = 121; // under the item browser
constexpr int FIELD_MENU_PRIORITY = 123;

// The controls made for one unit live in 163..255; 198 is the worm's field.
constexpr int FIRST_EXTRA_CONTROL = 163;
constexpr int LAST_EXTRA_CONTROL = 255;
// The five house values of the frigate (165..169) and of the deviator (170..174).
constexpr int FIRST_HOUSE_FIELD = 165;
constexpr int LAST_HOUSE_FIELD = 174;
constexpr int FIELD_WORM_EAT_COUNT = 198;

// Pictures 120 and 121 show; numbered above every built-in picture.
constexpr int PICTURE_SMALL_ICON_VIEW = 100120;
constexpr int PICTURE_LARGE_ICON_VIEW = 100121;

// Browser row colours: graphics on and off.
constexpr ui::Colour ROW_GFX_ON = ui::rgb(255, 255, 255);
constexpr ui::Colour ROW_GFX_OFF = ui::rgb(140, 140, 140);

// One browser row of the units kind: name and record file, and its colour.
struct UnitRow {
    std::string name;
    std::string bin_path;
    ui::Colour background = ROW_GFX_ON;
};

// The 32 browser rows of the units.
std::vector<UnitRow> unit_rows();

// Creates the page's controls in the main window (they live for the whole run), ending with
// fill_unit_combo().
void create_units_page();

// Combo 111: "None" and the names of units 2..32, so item k is unit type k.
void fill_unit_combo();

// Combo 61: "None | Без звука" and one item per game sound id ("255" marked as an empty slot).
void fill_shoot_sound_combo(const std::vector<std::string>& sound_ids);
// Fills the shoot-sound combo with the ids of the game's sound list.
void fill_game_shoot_sounds();

// Fills the page with unit row + 1 (0..31): drops unsaved renames in the browser, sets every
// control, makes the unit's own controls and draws its pictures. Other rows do nothing.
void show_unit(int row);

// Frees the unit's own controls 163..255 that exist.
void free_unit_extras();

// Makes unit k's own controls and fills them from the extras lists (a value whose line is missing
// leaves its control empty or unchecked).
void create_unit_extras(int k);

// Puts the values of unit k's own controls into the extras lists: a units_extras value only when
// its text changed, the five house_info values of units 9 and 27 always. An emptied field keeps
// its value and a number past what its element holds is held to that; the field shows the value
// stored. What kept any of them from going in is handed back.
buildtree::Problems store_unit_extras(int k);

// The largest number a made field (its own unit's value or a house value) takes: what its row's
// directive holds (a word's where that is no dc.b, dc.w or dc.l), the worm's count at most 255.
// 0 for a control that is no made field.
std::uint32_t extra_field_maximum(int control);

// Field checks: the chance (107), the capture and its percentage (91), and the made fields
// (extra_field_maximum).
void on_degeneration_chance(const ui::Event& event);
void on_capture(const ui::Event& event);
void on_extra_field(const ui::Event& event);

// Menu 156: graphics of the selected unit on or off (55), of all units (56); `all_on` is what
// the last use of 56 set (0 at start, so its first use switches all on).
void toggle_unit_gfx(int row);
void toggle_all_units_gfx(std::uint8_t& all_on);

// The small icon, the large picture and the sprite of unit record `k` on the page.
void show_unit_pictures(int k);

// The page: its button, the units kind of the browser, its handlers, menus and controls.
std::unique_ptr<Page> make_units_page();

// The entry points into the editors and the sound demo; the editors plug in here.
void on_sprite_canvas(const ui::Event& event);
void on_small_icon(const ui::Event& event);
void on_large_icon(const ui::Event& event);
void on_shoot_sound_demo(const ui::Event& event);

} // namespace shell
