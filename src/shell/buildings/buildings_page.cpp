// The Buildings page: its fixed controls, filling them from a building, the footprint preview, and
// taking them back into the building's record.
#include "shell/buildings/buildings_page.h"

#include "buildtree/asm_text.h"
#include "buildtree/names_files.h"
#include "buildtree/state.h"
#include "objgfx/icons.h"
#include "objgfx/state.h"
#include "platform/ui/draw.h"
#include "platform/ui/model.h"
#include "shell/app/kit/form_binding.h"
#include "shell/app/kit/page_controls.h"
#include "shell/app/main_window.h"
#include "shell/app/page_switch.h"

#include <algorithm>
#include <array>

namespace shell {

namespace {

using buildtree::BuildingRecord;
using buildtree::BuildingStats;

constexpr std::array<int, 6> HOUSE_CHECKS = {270, 271, 272, 273, 274, 275};

// The building's whole form, in the order it is shown. The numbers, the access level among them,
// are read as the tree writes its numbers (signed), and held to their ranges before the Save
// takes them.
const auto BOUND_CONTROLS = std::to_array<Binding<BuildingStats>>({
    bind_signed<&BuildingStats::cost>(FIELD_BUILDING_COST),
    bind_signed<&BuildingStats::build_time>(FIELD_BUILDING_BUILD_TIME),
    bind_signed<&BuildingStats::upgrades_needed>(FIELD_BUILDING_UPGRADES),
    bind_signed<&BuildingStats::hit_points>(FIELD_BUILDING_HIT_POINTS),
    bind_signed<&BuildingStats::sight>(FIELD_BUILDING_SIGHT),
    bind_signed<&BuildingStats::energy>(FIELD_ENERGY),
    bind_signed<&BuildingStats::spice_storage>(FIELD_SPICE_STORAGE),
    bind_signed<&BuildingStats::anim_ref>(FIELD_ANIM_REF),
    bind_signed<&BuildingStats::menu_priority>(FIELD_BUILDING_MENU),
    bind_signed<&BuildingStats::icon_number>(FIELD_BUILDING_ICON),
    // The construction yard's 99 has no item: the combo then shows none, and a combo showing no
    // item keeps the stored level.
    {COMBO_BUILDING_ACCESS_LEVEL,
     [](const Binding<BuildingStats>& row, const BuildingStats& b) {
         ui::model().set_state(row.control, item_or_none(row.control, b.access_level));
     },
     [](const Binding<BuildingStats>& row, BuildingStats& b) {
         if (ui::model().state(row.control) >= 0) {
             b.access_level = static_cast<std::uint16_t>(
                 std::min(buildtree::read_number(ui::model().text(row.control)), 65535));
         }
     }},
    bind_list_checks<&BuildingStats::prerequisites, 1>(LIST_BUILDING_PREREQUISITES),
    bind_checks<&BuildingStats::houses>(HOUSE_CHECKS),
    bind_check<&BuildingStats::can_be_captured>(CHECK_CAN_BE_CAPTURED),
    bind_check<&BuildingStats::fly_deck>(CHECK_FLY_DECK),
    bind_check<&BuildingStats::no_concrete>(CHECK_NO_CONCRETE),
    bind_check<&BuildingStats::can_produce>(CHECK_CAN_PRODUCE),
    bind_combo<&BuildingStats::size>(COMBO_BUILDING_SIZE, same_item, same_value),
});

// The record's words and bytes; energy and the animation reference are read signed.
constexpr NumberField FIXED_NUMBERS[] = {
    {FIELD_BUILDING_HIT_POINTS, "Health Points", 0, 65535},
    {FIELD_BUILDING_SIGHT, "Review Radius", 0, 65535},
    {FIELD_ENERGY, "Energy Consumption", -32768, 32767},
    {FIELD_SPICE_STORAGE, "Spice Storage", 0, 65535},
    {FIELD_ANIM_REF, "Sprite", -32768, 32767},
    {FIELD_BUILDING_ICON, "Icon", 0, 65535},
    {FIELD_BUILDING_MENU, "Menu", 0, 255},
    {FIELD_BUILDING_COST, "Cost", 0, 65535},
    {FIELD_BUILDING_BUILD_TIME, "Build Time", 0, 65535},
    {FIELD_BUILDING_UPGRADES, "Upgrades Needed", 0, 255},
};

// The range of a fixed field's row.
constexpr NumberRange range_of(int field)
{
    for (const NumberField& number : FIXED_NUMBERS) {
        if (number.control == field) {
            return {number.low, number.high};
        }
    }
    return WORD_RANGE;
}

// Where the preview canvas stands for each size, and how many cells across and down.
struct Footprint {
    int x, y, columns, rows;
};
constexpr std::array<Footprint, 4> FOOTPRINTS = {
    {{332, 502, 1, 1}, {316, 486, 2, 2}, {300, 486, 3, 2}, {300, 470, 3, 3}}};

constexpr int CONCRETE_RECORDS = 2; // records 1 and 2 show the slab in every cell
constexpr int WALL_RECORD = 15;

void create_tactical_column()
{
    ui::Model& m = ui::model();
    const int x = 240;
    frame(FRAME_BUILDING_TACTICAL, x, 5, 230, 670, "tactical | тактические");
    field_row(277, FIELD_BUILDING_HIT_POINTS, x, 25, "Health Points | Броня",
              range_of(FIELD_BUILDING_HIT_POINTS));
    field_row(279, FIELD_BUILDING_SIGHT, x, 50, "Review Radius | Радиус обзора",
              range_of(FIELD_BUILDING_SIGHT));
    two_line_label(281, x + 8, 75, 130, "Energy Consumption | Энергопотребление");
    // A producer's energy is typed with a minus sign.
    number_field(FIELD_ENERGY, x + 142, 75, 75, range_of(FIELD_ENERGY));
    m.set_tooltip(FIELD_ENERGY, "Negative value with minus - can produce energy | Значение с "
                                "минусом - значит производство энергии.");
    field_row(283, FIELD_SPICE_STORAGE, x, 104, "Spice Storage | Хранение спайса",
              range_of(FIELD_SPICE_STORAGE), CaptionLines::TWO);
    combo_row(291, COMBO_BUILDING_SIZE, x, 132, "Building Size | Формат завода", 130);
    add_items(COMBO_BUILDING_SIZE, std::array<const char*, 4>{"1x1", "2x2", "3x2", "3x3"});
    check(CHECK_CAN_BE_CAPTURED, x + 10, 160, "Can be Captured | Захватываемое");
    check(CHECK_FLY_DECK, x + 10, 182, "Fly Deck | Взлетнопосадочная");
    check(CHECK_NO_CONCRETE, x + 10, 204, "No Concrete | Без фундамента");
    check(CHECK_CAN_PRODUCE, x + 10, 226, "Can produce | Может производить");
    // The footprint preview (416) stands at y 470..566 of this column.
    field_row(297, FIELD_ANIM_REF, x, 580, "Sprite | Спрайт", range_of(FIELD_ANIM_REF));
    label(285, x + 8, 612, 65, "Icon | Иконка");
    number_field(FIELD_BUILDING_ICON, x + 75, 610, 55, range_of(FIELD_BUILDING_ICON));
    label(287, x + 8, 640, 65, "Menu | Приор.");
    number_field(FIELD_BUILDING_MENU, x + 75, 638, 40, range_of(FIELD_BUILDING_MENU));
    m.create_control(PICTURE_BUILDING_SMALL_ICON, ui::ControlKind::PICTURE, x + 145, 610, 64, 48,
                     "", ui::OPTION_BORDER);
}

// The fixed fields start with "0" and the pictures with their empty views.
void reset_fixed_controls()
{
    ui::Model& m = ui::model();
    for (int field :
         {FIELD_BUILDING_COST, FIELD_BUILDING_BUILD_TIME, FIELD_BUILDING_UPGRADES,
          FIELD_BUILDING_HIT_POINTS, FIELD_BUILDING_SIGHT, FIELD_ENERGY, FIELD_SPICE_STORAGE,
          FIELD_ANIM_REF, FIELD_BUILDING_ICON, FIELD_BUILDING_MENU}) {
        m.set_text(field, "0");
    }
    m.pictures().set(PICTURE_BUILDING_SMALL_VIEW, ui::Picture(64, 48));
    m.set_control_picture(PICTURE_BUILDING_SMALL_ICON, PICTURE_BUILDING_SMALL_VIEW);
    m.set_control_picture(PICTURE_BUILDING_LARGE, objgfx::LARGE_PICTURE_PICTURE);
}

} // namespace

void show_building_pictures(int k)
{
    ui::Model& m = ui::model();
    const objgfx::IconRecord& icons = objgfx::state().building_icons[static_cast<std::size_t>(k)];
    m.pictures().set(PICTURE_BUILDING_SMALL_VIEW, icons.small_icon_image);
    m.set_control_picture(PICTURE_BUILDING_SMALL_ICON, PICTURE_BUILDING_SMALL_VIEW);
    m.pictures().set(PICTURE_BUILDING_LARGE_VIEW, icons.large_icon_image);
    m.set_control_picture(PICTURE_BUILDING_LARGE, PICTURE_BUILDING_LARGE_VIEW);
}

namespace {

// A rename never put to a Save is dropped when another row is chosen.
void drop_unasked_renames()
{
    for (const int k : buildtree::drop_unasked_renames(buildtree::NameKind::BUILDINGS)) {
        ui::model().set_item_text(LIST_ITEMS, k - 1, 0, buildtree::state().buildings[k].name);
    }
}

// The first metatile of the building's animation: the frame before its last one. A reference
// outside the animation tables shows nothing (-1).
int preview_metatile(const BuildingRecord& b)
{
    const auto& refs = buildtree::state().building_animations;
    if (b.anim_ref < 0 || b.anim_ref >= static_cast<int>(refs.size())) {
        return -1;
    }
    const int index = refs[static_cast<std::size_t>(b.anim_ref)].index;
    const auto& animations = objgfx::state().block_animations;
    if (index < 0 || index >= static_cast<int>(animations.size())) {
        return -1;
    }
    const auto& frames = animations[static_cast<std::size_t>(index)].frames;
    return frames.size() < 2 ? frames.front().metatile : frames[frames.size() - 2].metatile;
}

} // namespace

std::vector<BuildingRow> building_rows()
{
    std::vector<BuildingRow> rows;
    const auto& buildings = buildtree::state().buildings;
    for (int k = 1; k <= buildtree::BUILDING_COUNT; ++k) {
        rows.push_back({buildings[k].name, buildings[k].bin_path});
    }
    return rows;
}

void create_buildings_page()
{
    ui::Model& m = ui::model();
    m.use_window(MAIN_WINDOW);
    create_economic_column({FRAME_BUILDING_ECONOMIC, 259, FIELD_BUILDING_COST, 260,
                            FIELD_BUILDING_BUILD_TIME, 261, COMBO_BUILDING_ACCESS_LEVEL, 262,
                            FIELD_BUILDING_UPGRADES, 263, LIST_BUILDING_PREREQUISITES,
                            FRAME_BUILDING_HOUSES, HOUSE_CHECKS});
    m.create_control(PICTURE_BUILDING_LARGE, ui::ControlKind::PICTURE, 780, 590, 128, 96);
    create_tactical_column();
    frame(FRAME_BUILDING_EXTRAS, 475, 5, 230, 670, "building extras | расширенные настройки");
    reset_fixed_controls();
}

namespace {

// Cells are filled row by row with m, m+1, ... (the slab in every cell of the concrete); a cell
// whose metatile has no picture stays empty.
void draw_footprint(int k)
{
    const BuildingRecord& b = buildtree::state().buildings[static_cast<std::size_t>(k)];
    const Footprint& place = FOOTPRINTS[std::min<std::size_t>(b.size, FOOTPRINTS.size() - 1)];
    ui::Model& m = ui::model();
    m.use_window(MAIN_WINDOW);
    m.create_control(CANVAS_FOOTPRINT, ui::ControlKind::CANVAS, place.x, place.y,
                     32 * place.columns, 32 * place.rows);
    const objgfx::State& gfx = objgfx::state();
    int metatile = k <= CONCRETE_RECORDS ? gfx.slab_metatile
                   : k == WALL_RECORD    ? gfx.wall_metatile
                                         : preview_metatile(b);
    if (metatile < 0) {
        return;
    }
    ui::Drawing canvas = ui::draw_on_canvas(CANVAS_FOOTPRINT);
    for (int cell = 0; cell < place.columns * place.rows; ++cell) {
        const int m_cell = k <= CONCRETE_RECORDS ? metatile : metatile + cell;
        if (m_cell < static_cast<int>(gfx.metatile_images.size()) &&
            gfx.metatile_images[static_cast<std::size_t>(m_cell)].width() > 0) {
            canvas.draw_picture(gfx.metatile_images[static_cast<std::size_t>(m_cell)],
                                32 * (cell % place.columns), 32 * (cell / place.columns));
        }
    }
}

} // namespace

void show_building(int row)
{
    if (row < 0 || row >= buildtree::BUILDING_COUNT) {
        return;
    }
    free_building_extras();
    drop_unasked_renames();
    const int k = row + 1;
    show_form(BOUND_CONTROLS, buildtree::state().buildings[static_cast<std::size_t>(k)]);
    show_building_pictures(k);
    draw_footprint(k);
    create_building_extras(k);
    // The extras' rows take their ranges from the files' directives.
    fit_number_fields(building_extras_numbers(k));
}

bool hold_building_numbers(int k)
{
    std::vector<NumberField> fields(std::begin(FIXED_NUMBERS), std::end(FIXED_NUMBERS));
    const std::vector<NumberField> extras = building_extras_numbers(k);
    fields.insert(fields.end(), extras.begin(), extras.end());
    return hold_number_fields(fields);
}

void store_building_controls(int k)
{
    buildtree::State& s = buildtree::state();
    take_form(BOUND_CONTROLS, s.buildings[static_cast<std::size_t>(k)]);
    if (k == buildtree::REPAIR_BUILDING && ui::model().control_exists(LIST_CAN_PRODUCE)) {
        for (int u = 0; u < buildtree::UNIT_COUNT; ++u) {
            s.build_rules.repairable[static_cast<std::size_t>(u + 1)] =
                ui::model().item_checked(LIST_CAN_PRODUCE, u) ? 1 : 0;
        }
    }
}

} // namespace shell
