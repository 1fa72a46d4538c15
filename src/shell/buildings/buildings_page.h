// The Buildings page (page 2 of the main window): the building chosen in the item browser shown in
// three framed columns, a preview of its footprint, the controls made for that one building (the
// rules it owns) and the Save that takes the page into the tables and writes them.
#pragma once

#include "buildtree/problems.h"
#include "platform/ui/events.h"
#include "shell/app/kit/form_mark.h"
#include "shell/app/kit/number_fields.h"
#include "shell/app/registry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace shell {

// The Buildings page in the main window: page 2, its button and the browser's buildings kind.
constexpr int PAGE_BUILDINGS = 2;
constexpr int BUTTON_BUILDINGS = 128;
inline const BrowserKind BUILDINGS_KIND{"buildings found | найденные здания",
                                        {{"Name", 75}, {"Filename", 112}}};

// The browser's Buildings menu (its Rename is the rename window's) and the Save button's copy
// menu.
constexpr int MENU_BUILDINGS = 155;
constexpr int MENU_COPY_BUILDINGS = 2302;
constexpr int ITEM_COPY_BUILDINGS = 41;

// Frame 258 "economic".
constexpr int FRAME_BUILDING_ECONOMIC = 258;
constexpr int FIELD_BUILDING_COST = 264;
constexpr int FIELD_BUILDING_BUILD_TIME = 265;
constexpr int COMBO_BUILDING_ACCESS_LEVEL = 266;
constexpr int FIELD_BUILDING_UPGRADES = 267;
constexpr int LIST_BUILDING_PREREQUISITES = 268;
constexpr int FRAME_BUILDING_HOUSES = 269;
constexpr int CHECK_BUILDING_HARKONNEN = 270; // 270..275: Hark, Atr, Ord, Frem, Sard, Merc

// Frame 276 "tactical".
constexpr int FRAME_BUILDING_TACTICAL = 276;
constexpr int FIELD_BUILDING_HIT_POINTS = 278;
constexpr int FIELD_BUILDING_SIGHT = 280;
constexpr int FIELD_ENERGY = 282;
constexpr int FIELD_SPICE_STORAGE = 284;
constexpr int FIELD_BUILDING_ICON = 286;
constexpr int FIELD_BUILDING_MENU = 288;
constexpr int PICTURE_BUILDING_SMALL_ICON = 289;
constexpr int PICTURE_BUILDING_LARGE = 290;
constexpr int COMBO_BUILDING_SIZE = 292;
constexpr int CHECK_CAN_BE_CAPTURED = 293;
constexpr int CHECK_FLY_DECK = 294;
constexpr int CHECK_NO_CONCRETE = 295;
constexpr int CHECK_CAN_PRODUCE = 296;
constexpr int FIELD_ANIM_REF = 298;
constexpr int FRAME_BUILDING_EXTRAS = 299;

// The controls made for one building live in 300..418.
constexpr int FIRST_BUILDING_EXTRA = 300;
constexpr int LAST_BUILDING_EXTRA = 418;
// Turret: damage, reload, range, projectile, the three shared flags, targets.
constexpr int FIELD_TURRET_DAMAGE = 305;
constexpr int FIELD_TURRET_RELOAD = 306;
constexpr int COMBO_TURRET_WEAPON = 307;
constexpr int CHECK_TURRET_DAMAGE_BUILDINGS = 308;
constexpr int CHECK_TURRET_CENTERED = 309;
constexpr int CHECK_TURRET_WIN_LOSE = 310;
constexpr int FIELD_TURRET_RANGE = 311;
constexpr int LIST_TURRET_TARGETS = 335;
// Rocket turret: its gun, its missiles, the switch range, the flags, targets.
constexpr int FIELD_R_TURRET_GUN_DAMAGE = 322;
constexpr int FIELD_R_TURRET_GUN_RANGE = 323; // shows the turret's range, not editable
constexpr int COMBO_R_TURRET_GUN_WEAPON = 324;
constexpr int FIELD_R_TURRET_GUN_RELOAD = 325;
constexpr int FIELD_R_TURRET_MISSILE_RANGE = 326;
constexpr int FIELD_R_TURRET_MISSILE_DAMAGE = 327;
constexpr int COMBO_R_TURRET_MISSILE_WEAPON = 328;
constexpr int FIELD_R_TURRET_SWITCH_RANGE = 329;
constexpr int CHECK_R_TURRET_DAMAGE_BUILDINGS = 330;
constexpr int CHECK_R_TURRET_CENTERED = 331;
constexpr int CHECK_R_TURRET_WIN_LOSE = 332;
constexpr int FIELD_R_TURRET_MISSILE_RELOAD = 333;
constexpr int LIST_R_TURRET_TARGETS = 337;
// Palace.
constexpr int CHECK_PALACE_FREE_REPAIR = 338;
constexpr int CHECK_PALACE_NO_LIMIT = 339;
constexpr int COMBO_PALACE_WEAPON = 341;   // 341..345 per house
constexpr int FIELD_PALACE_RECHARGE = 346; // 346..350
constexpr int FIELD_PALACE_LOCK = 351;     // 351..355
constexpr int FIELD_FREMEN_COUNT = 357;    // 357..364
constexpr int FIELD_WORMS_COUNT = 366;     // 366..373
constexpr int FIELD_DECAY = 374;           // 374..378 per house (concrete)
constexpr int FIELD_DEFECT = 379;          // 379..383 per house (factories)
constexpr int CHECK_ONE_FACTORY = 384;
constexpr int CHECK_ONE_BARRACK = 385;
constexpr int LABEL_BARRACKS_HARKONNEN = 386; // 386, 388, 390, 392, 394
constexpr int COMBO_BARRACKS_HARKONNEN = 387; // 387, 389, 391, 393, 395
constexpr int LAST_BARRACKS_CHOOSER = COMBO_BARRACKS_HARKONNEN + 8;
// Starport.
constexpr int FIELD_MAX_STOCK = 397;
constexpr int FIELD_REFILL_TIMER = 399;
constexpr int FIELD_MIN_PRICE = 406; // 406..410 per house
constexpr int FIELD_MAX_PRICE = 411; // 411..415
constexpr int CANVAS_FOOTPRINT = 416;
constexpr int LIST_CAN_PRODUCE = 418; // the factories' units, or the repairable units

// Pictures 289 and 290 show; numbered above every built-in picture.
constexpr int PICTURE_BUILDING_SMALL_VIEW = 100289;
constexpr int PICTURE_BUILDING_LARGE_VIEW = 100290;

// One browser row of the buildings kind: name and record file.
struct BuildingRow {
    std::string name;
    std::string bin_path;
};

// The 19 browser rows of the buildings.
std::vector<BuildingRow> building_rows();

// Creates the page's fixed controls in the main window (they live for the whole run).
void create_buildings_page();

// Frees the controls made for the shown building that exist.
void free_building_extras();
// The five barracks choosers with their captions enabled or not.
void enable_barracks_choosers(bool enabled);

// Fills the page with building row + 1 (0..18): drops unsaved renames in the browser, sets every
// fixed control, draws the footprint preview and makes the building's own controls. Other rows
// do nothing.
void show_building(int row);

// Makes building k's own controls and fills them from the rule structures and house_info.asm.
void create_building_extras(int k);

// Puts the values of building k's own controls into the rule structures and the house_info lines
// (only what exists on the page; a combo showing no item keeps the stored value). What the
// house_info lines refused, left as they were, is handed back.
buildtree::Problems store_building_extras(int k);

// Why the factory list of building k cannot be saved as checked (more than 15 rows, or checked
// units without an equ line), naming what would be lost; "" when it can.
std::string factory_list_refusal(int k);

// The number fields of building k's own controls, each with its row's range in its file.
std::vector<NumberField> building_extras_numbers(int k);

// Every number field of building k held to its range (the fields then show what will be
// written); false, with a box naming the field, when one holds no number: nothing is saved.
bool hold_building_numbers(int k);

// Puts the fixed controls into building k's record (and, for the repair building, its list of
// repairable units).
void store_building_controls(int k);

// The Buildings Save of row + 1 (0..18): the page into the tables, then the files. A record file
// it cannot take (missing, short) leaves every table as it was; any other refusal keeps the values
// in the tables, waiting for the next Save. False when nothing was written.
bool save_shown_building(int row);

// "One Barrack": enables the five barracks choosers when checked, disables them when not.
void on_one_barrack(const ui::Event& event);

// The entry points into the icon editor; it plugs in here.
void on_building_small_icon(const ui::Event& event);
void on_building_large_picture(const ui::Event& event);

// The small icon and the large picture of building record `k` on the page.
void show_building_pictures(int k);

// Plugs the page into the shell: its controls, the buildings kind of the browser, its handlers;
// a chosen row is remembered in `row`, and what its form shows once shown or saved in `form`.
void register_buildings_page(Registry& registry, std::int8_t& row, FormMark& form);
// The page's face: its controls.
std::unique_ptr<Page> make_buildings_page();

} // namespace shell
