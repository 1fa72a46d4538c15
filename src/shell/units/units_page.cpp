// The Units page: its controls, filling them from a unit, the field checks and the graphics flags.
#include "shell/units/units_page.h"

#include "buildtree/asm_text.h"
#include "buildtree/names_files.h"
#include "buildtree/state.h"
#include "objgfx/state.h"
#include "platform/audio/sounds.h"
#include "platform/ui/draw.h"
#include "platform/ui/model.h"
#include "shell/app/item_browser.h"
#include "shell/app/kit/icon_pixels.h"
#include "shell/app/kit/page_controls.h"
#include "shell/app/kit/page_names.h"
#include "shell/app/kit/sprite_canvas.h"
#include "shell/app/main_window.h"
#include "shell/app/page_interfaces.h"
#include "shell/app/state.h"
#include "shell/units/unit_form.h"
#include "sound/sound_state.h"

#include <array>
#include <cstdint>

namespace shell {

namespace {

using buildtree::UnitRecord;

constexpr std::array<const char*, 14> COMMANDS = {"Attack | Нападать",
                                                  "Move | Двигаться",
                                                  "Retreat | Отступить",
                                                  "Guard | Охранять",
                                                  "Area Guard | Охранять область",
                                                  "Harverst | Сбор спайса",
                                                  "Return | Вернуться",
                                                  "Stop | Остановиться",
                                                  "Ambush | Засада",
                                                  "Sabotage | Диверсия",
                                                  "Die | Умереть",
                                                  "Hunt | Охота",
                                                  "Deploy | Развернуть",
                                                  "Destruct | Разрушить"};

constexpr std::array<const char*, 8> CRATER_NAMES = {"None | Без",
                                                     "Infantry | Пехота",
                                                     "Tank | Танк",
                                                     "Launcher | Ракетница",
                                                     "GRocket",
                                                     "Death Hand | Капец",
                                                     "Sandworm | Песчаный Червь",
                                                     "MiniRocket"};

constexpr std::array<const char*, 6> MOVEMENT_TYPES = {
    "Footed | Пешеходный", "Tracked | Гусеничный", "Harvester | Харвестер",
    "Wheeled | Колёсный",  "Winged | Летающий",    "Slither | Скользящий"};

void create_combat_column()
{
    const int x = 475;
    frame(FRAME_COMBAT, x, 5, 230, 670, "combat | боевые");
    field_row(40, FIELD_ATTACK, x, 25, "Attack | Наносимый урон", WORD_RANGE);
    field_row(42, FIELD_SHOOTING_RANGE, x, 50, "Shooting Range | Дальность стрельбы", WORD_RANGE,
              CaptionLines::TWO);
    field_row(44, FIELD_RELOAD_TIME, x, 78, "Speed of shooting | Время перезарядки", WORD_RANGE,
              CaptionLines::TWO);
    stacked_combo_row(46, COMBO_PROJECTILE, x, 106, "Projectile Type | Тип снаряда");
    check(CHECK_DOUBLE_SHOOT, x + 10, 152, "Double Shoot | Двойной выстрел");
    check(CHECK_ATTACK_AIR, x + 10, 174, "Attack Air | Стрелять по воздушным");
    check(CHECK_FOOTED_SMASH, x + 10, 196, "Footed Smash | Давить пехоту");
    stacked_combo_row(53, COMBO_EARTH_DAMAGE, x, 220, "Earth Damage | Воронки от снарядов");
    label(55, x + 8, 264, 210, "Default Command | Команды");
    combo_row(56, COMBO_AI_COMMAND, x, 284, "AI", 50);
    combo_row(57, COMBO_PLAYER_COMMAND, x, 310, "Player", 50);
    stacked_combo_row(60, COMBO_SHOOT_SOUND, x, 338, "Shoot sound | Звук выстрела");
    ui::model().create_control(BUTTON_SHOOT_SOUND_DEMO, ui::ControlKind::BUTTON, x + 142, 384, 75,
                               20, "demo");
    frame(FRAME_SHELLS, x + 5, 412, 220, 70, "shells options | для типов снарядов");
    check(CHECK_UNACCURATE, x + 12, 432, "Unaccurate | Косые ракеты");
    ui::model().set_tooltip(CHECK_UNACCURATE,
                            "Sometimes rocket is missed | Ракеты иногда промахиваются");
    check(CHECK_SAND_IMPACT, x + 12, 455, "Sand Impact | Взрыв на песке");
    frame(FRAME_EXTRAS, x + 5, 549, 220, 121, "extras | специфические настройки");
    add_items(COMBO_PROJECTILE, std::array<const char*, 1>{"None | Никакого"});
    add_items(COMBO_PROJECTILE, PROJECTILE_NAMES);
    add_items(COMBO_EARTH_DAMAGE, CRATER_NAMES);
    for (int combo : {COMBO_AI_COMMAND, COMBO_PLAYER_COMMAND}) {
        add_items(combo, std::array<const char*, 1>{"None | Без действий"});
        add_items(combo, COMMANDS);
    }
    fill_game_shoot_sounds();
}

void create_tactical_checks(int x)
{
    ui::Model& m = ui::model();
    check(CHECK_TURRET_ROTATES, x + 10, 240, "Turr. Rot. | Вращающаяся башня");
    check(CHECK_CARRYALL_EVACUATION, x + 10, 260, "Carryall Evacuation | Эвакуация");
    check(CHECK_STAY_ON_MAP, x + 10, 280, "Stay On Map | Оставаться на карте");
    m.set_tooltip(CHECK_STAY_ON_MAP, "For Air Units | Для воздушних юнитов");
    check(CHECK_SONIC_RESIST, x + 10, 300, "Sonic Resist | Бируши у экипажа");
    check(CHECK_DEVIATOR_RESIST, x + 10, 320, "Deviator Resist | Только не вдыхай!");
    check(CHECK_EXPLODE_ON_DEATH, x + 10, 340, "Explode On Death | Взрыв при смерти");
    check(CHECK_FULL_CPU, x + 10, 360, "Full CPU | Не экономить процессор");
    m.set_tooltip(CHECK_FULL_CPU, "Not save CPU for out screen unit. | Не беречь ресурсы для "
                                  "юнита вне экрана.");
    check(CHECK_BUMPY_MOVEMENT, x + 10, 380, "Bumpy Movement | Трясучесть");
    check(CHECK_SELF_DESTRUCT, x + 10, 400, "Self Destruct | Самоуничтожение");
}

void create_sprite_and_icon(int x)
{
    ui::Model& m = ui::model();
    label(112, x + 8, 508, 60, "Sprite | Спрайт");
    label(113, x + 8, 532, 30, "Type");
    number_field(FIELD_SPRITE_TYPE, x + 40, 530, 50, WORD_RANGE);
    label(115, x + 95, 532, 30, "Num");
    number_field(FIELD_SPRITE_NUMBER, x + 127, 530, 50, WORD_RANGE);
    m.create_control(CANVAS_SPRITE, ui::ControlKind::CANVAS, x + 185, 505, 32, 32);
    label(118, x + 8, 562, 65, "Icon | Иконка");
    number_field(FIELD_ICON_NUMBER, x + 75, 560, 55, WORD_RANGE);
    label(122, x + 8, 590, 65, "Menu | Приор.");
    number_field(FIELD_MENU_PRIORITY, x + 75, 588, 40, BYTE_RANGE);
    m.create_control(PICTURE_SMALL_ICON, ui::ControlKind::PICTURE, x + 145, 560, 64, 48, "",
                     ui::OPTION_BORDER);
}

void create_tactical_column()
{
    ui::Model& m = ui::model();
    const int x = 240;
    frame(FRAME_TACTICAL, x, 5, 230, 670, "tactical | тактические");
    field_row(83, FIELD_HIT_POINTS, x, 25, "Health Points | Броня", WORD_RANGE);
    two_line_label(85, x + 8, 50, 95, "Review Radius | Радиус обзора");
    number_field(FIELD_SIGHT, x + 105, 50, 55, WORD_RANGE);
    m.set_tooltip(FIELD_SIGHT, "Review Normal | Обзор в покое");
    m.create_control(COMBO_SIGHT_MOVING, ui::ControlKind::COMBO, x + 165, 50, 55, 22);
    add_items(COMBO_SIGHT_MOVING, std::array<const char*, 5>{"0", "8", "16", "24", "32"});
    m.set_tooltip(COMBO_SIGHT_MOVING, "Review Move | Обзор в движении");
    m.create_control(92, ui::ControlKind::TEXT, x + 8, 77, 212, 18,
                     "Speed | Движение        Turn Sp | Поворот", ui::OPTION_CENTRED);
    number_field(FIELD_SPEED, x + 30, 97, 75, WORD_RANGE);
    number_field(FIELD_TURN_SPEED, x + 125, 97, 75, WORD_RANGE);
    stacked_combo_row(94, COMBO_MOVEMENT_TYPE, x, 122, "Movement Type | Тип движения");
    add_items(COMBO_MOVEMENT_TYPE, MOVEMENT_TYPES);
    stacked_combo_row(96, COMBO_BEHAVIOUR, x, 122 + STACKED_ROW_HEIGHT + 4,
                      "Behavior | Модель поведения");
    for (int k = 1; k <= 27; ++k) {
        m.add_item(COMBO_BEHAVIOUR, -1, buildtree::state().units[k].name);
    }
    label(88, x + 8, 214, 110, "Capture | Захват (0-256)");
    number_field(FIELD_CAPTURE, x + 120, 212, 40, {0, 256});
    label(LABEL_CAPTURE_PERCENT, x + 165, 214, 60, "");
    create_tactical_checks(x);
    frame(FRAME_DEGENERATION, x + 5, 425, 220, 75, "unit degeneration | перерождение");
    label(109, x + 12, 447, 80, "Chance | Шанс");
    number_field(FIELD_DEGENERATION_CHANCE, x + 95, 445, 40, BYTE_RANGE);
    m.set_tooltip(FIELD_DEGENERATION_CHANCE, "0-255");
    label(110, x + 12, 474, 20, "ID");
    m.create_control(COMBO_DEGENERATION_TYPE, ui::ControlKind::COMBO, x + 35, 472, 180, 22);
    m.set_tooltip(COMBO_DEGENERATION_TYPE, "Transform into ... on death | После смерти юнит "
                                           "может переродиться в ...");
    create_sprite_and_icon(x);
}

} // namespace

namespace {

void set_number(int control, std::uint32_t value)
{
    ui::model().set_text(control, std::to_string(value));
}

void show_capture_percent(std::uint32_t capture)
{
    ui::model().set_text(LABEL_CAPTURE_PERCENT, std::to_string(capture * 100 / 256) + " % hp");
}

// A rename never put to a Save is dropped when another row is chosen.
void drop_unasked_renames()
{
    for (const int u : buildtree::drop_unasked_renames(buildtree::NameKind::UNITS)) {
        ui::model().set_item_text(LIST_ITEMS, u - 1, 0, buildtree::state().units[u].name);
    }
}

} // namespace

// The small icon (120), the large picture (121) and the sprite (canvas 117, palette row 2).
void show_unit_pictures(int k)
{
    ui::Model& m = ui::model();
    const objgfx::State& gfx = objgfx::state();
    const objgfx::IconRecord& icons = gfx.unit_icons[static_cast<std::size_t>(k)];
    m.pictures().set(PICTURE_SMALL_ICON_VIEW, icons.small_icon_image);
    m.set_control_picture(PICTURE_SMALL_ICON, PICTURE_SMALL_ICON_VIEW);
    m.pictures().set(PICTURE_LARGE_ICON_VIEW, icons.large_icon_image);
    m.set_control_picture(PICTURE_LARGE_ICON, PICTURE_LARGE_ICON_VIEW);
    {
        // Black first: a sprite that cannot be drawn must not leave the previous unit's.
        ui::Drawing drawing = ui::draw_on_canvas(CANVAS_SPRITE);
        if (drawing.valid())
            drawing.box(0, 0, drawing.width(), drawing.height(), ui::rgb(0, 0, 0));
    }
    const std::uint16_t sprite = buildtree::state().units[k].sprite_number;
    if (sprite < gfx.sprite_pointers.size()) {
        draw_sprite_to_canvas(gfx.sprite_pointers[sprite], CANVAS_SPRITE, 2, 0);
    }
}

namespace {

void colour_row(int row, std::uint8_t gfx_enable)
{
    ui::model().set_item_colour(LIST_ITEMS, row, gfx_enable ? ROW_GFX_ON : ROW_GFX_OFF);
}

// Clamps a made field to 0..maximum as it is typed; a value past the bound is refused with the
// sound, and leading zeros go. An emptied field stays empty: the Save puts back the value it
// showed.
void check_extra_field(int control, std::uint32_t maximum)
{
    ui::Model& m = ui::model();
    const std::string text = m.text(control);
    if (text.empty()) {
        return;
    }
    const std::int64_t value = buildtree::read_decimal(text, 0, std::int64_t{maximum} + 1);
    if (value > maximum) {
        audio::play_sound(audio::REFUSAL_SOUND);
        set_number(control, maximum);
    } else if (text[0] == '0') {
        set_number(control, static_cast<std::uint32_t>(value));
    }
}

} // namespace

std::vector<UnitRow> unit_rows()
{
    std::vector<UnitRow> rows;
    const auto& units = buildtree::state().units;
    for (int k = 1; k <= buildtree::UNIT_COUNT; ++k) {
        rows.push_back(
            {units[k].name, units[k].bin_path, units[k].gfx_enable ? ROW_GFX_ON : ROW_GFX_OFF});
    }
    return rows;
}

void create_units_page()
{
    ui::model().use_window(MAIN_WINDOW);
    create_economic_column({FRAME_ECONOMIC, 65, FIELD_COST, 67, FIELD_BUILD_TIME, 69,
                            COMBO_ACCESS_LEVEL, 71, FIELD_UPGRADES_NEEDED, 73, LIST_PREREQUISITES,
                            FRAME_HOUSES, UNIT_HOUSE_CHECKS});
    create_tactical_column();
    create_combat_column();
    fill_unit_combo();
}

void fill_unit_combo()
{
    ui::Model& m = ui::model();
    m.clear_items(COMBO_DEGENERATION_TYPE);
    m.add_item(COMBO_DEGENERATION_TYPE, -1, "None");
    for (int k = 2; k <= buildtree::UNIT_COUNT; ++k) {
        m.add_item(COMBO_DEGENERATION_TYPE, -1, buildtree::state().units[k].name);
    }
}

void fill_shoot_sound_combo(const std::vector<std::string>& sound_ids)
{
    ui::Model& m = ui::model();
    m.clear_items(COMBO_SHOOT_SOUND);
    m.add_item(COMBO_SHOOT_SOUND, -1, "None | Без звука");
    for (const std::string& id : sound_ids) {
        m.add_item(COMBO_SHOOT_SOUND, -1, id == "255" ? "255 (нет звука в ячейке)" : id);
    }
}

void fill_game_shoot_sounds()
{
    std::vector<std::string> ids;
    const std::vector<sound::GameSound>& sounds = sound::state().game_sound_list;
    for (std::size_t i = 1; i < sounds.size(); ++i)
        ids.push_back(sounds[i].id);
    fill_shoot_sound_combo(ids);
}

void free_unit_extras()
{
    ui::Model& m = ui::model();
    for (int n = FIRST_EXTRA_CONTROL; n <= LAST_EXTRA_CONTROL; ++n) {
        if (m.control_exists(n)) {
            m.free_control(n);
        }
    }
}

void show_unit(int row)
{
    if (row < 0 || row >= buildtree::UNIT_COUNT) {
        return;
    }
    free_unit_extras();
    drop_unasked_renames();
    const int k = row + 1;
    const UnitRecord& unit = buildtree::state().units[k];
    show_unit_form(unit);
    show_capture_percent(unit.capture);
    create_unit_extras(k);
    show_unit_pictures(k);
}

void on_degeneration_chance(const ui::Event& event)
{
    if (event.type == ui::TYPE_CHANGE && field_value(FIELD_DEGENERATION_CHANCE, 256) > 255) {
        ui::model().set_text(FIELD_DEGENERATION_CHANCE, "255");
    }
}

void on_capture(const ui::Event& event)
{
    // An emptied field keeps the unit's value, and so does its share.
    if (event.type != ui::TYPE_CHANGE || ui::model().text(FIELD_CAPTURE).empty()) {
        return;
    }
    std::uint32_t capture = field_value(FIELD_CAPTURE, 257);
    if (capture > 256) {
        capture = 256;
        ui::model().set_text(FIELD_CAPTURE, "256");
    }
    show_capture_percent(capture);
}

void on_extra_field(const ui::Event& event)
{
    if (event.type != ui::TYPE_CHANGE && event.type != ui::TYPE_LOST_FOCUS) {
        return;
    }
    const std::uint32_t maximum = extra_field_maximum(event.control);
    if (maximum > 0 && ui::model().control_exists(event.control)) {
        check_extra_field(event.control, maximum);
    }
}

void toggle_unit_gfx(int row)
{
    if (row < 0 || row >= buildtree::UNIT_COUNT) {
        return;
    }
    buildtree::State& s = buildtree::state();
    std::uint8_t& flag = s.units[row + 1].gfx_enable;
    flag = flag ? 0 : 1;
    colour_row(row, flag);
    s.gfx_flags_dirty = 1;
}

void toggle_all_units_gfx(std::uint8_t& all_on)
{
    buildtree::State& s = buildtree::state();
    all_on = all_on ? 0 : 1;
    for (int k = 1; k <= buildtree::UNIT_COUNT; ++k) {
        s.units[k].gfx_enable = all_on;
        colour_row(k - 1, all_on);
    }
    s.gfx_flags_dirty = 1;
}

// The Unit GFX Editor comes with its own subsystem; until it is built this entry point does
// nothing.
void on_sprite_canvas(const ui::Event& event)
{
    const int row = ui::model().state(LIST_ITEMS);
    if (event.type != ui::TYPE_LEFT_CLICK || row < 0 || row >= buildtree::UNIT_COUNT)
        return;
    state().registry.need<iface::UnitGfxEditor>().run(row + 1, 2);
    show_unit_pictures(row + 1);
}

namespace {

void open_unit_icon(const ui::Event& event, IconKind kind)
{
    const int row = ui::model().state(LIST_ITEMS);
    if (event.type != ui::TYPE_LEFT_CLICK || row < 0 || row >= buildtree::UNIT_COUNT)
        return;
    state().registry.need<iface::IconEditor>().open_record_icon(
        IconRecordKind::UNIT, kind, row + 1, [row] { show_unit_pictures(row + 1); });
}

} // namespace

void on_small_icon(const ui::Event& event)
{
    open_unit_icon(event, IconKind::SMALL);
}
void on_large_icon(const ui::Event& event)
{
    open_unit_icon(event, IconKind::LARGE);
}

void on_shoot_sound_demo(const ui::Event& event)
{
    if (event.type != ui::TYPE_LEFT_CLICK)
        return;
    ui::Model& m = ui::model();
    const std::string text = m.text(COMBO_SHOOT_SOUND);
    const int item = m.state(COMBO_SHOOT_SOUND);
    const std::vector<sound::GameSound>& sounds = sound::state().game_sound_list;
    if (text == "None | Без звука" || text == "255 (нет звука в ячейке)" || item < 1 ||
        std::size_t(item) >= sounds.size())
        return;
    play_gems_project("gems\\game\\" + sounds[std::size_t(item)].sequence);
}

} // namespace shell
