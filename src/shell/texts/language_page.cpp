// The Language page: the five option pairs over the language flags, and Apply with the reloads of
// everything read by those flags. The tool's own captions stay bilingual whatever is chosen.
#include "shell/texts/language_page.h"

#include "buildtree/include_loader.h"
#include "buildtree/language_info.h"
#include "buildtree/language_info_writer.h"
#include "buildtree/mission_texts.h"
#include "buildtree/names_files.h"
#include "buildtree/state.h"
#include "buildtree/write_refusal.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/model.h"
#include "shell/app/event_loop.h"
#include "shell/app/main_window.h"
#include "shell/app/page_interfaces.h"
#include "shell/app/page_switch.h"
#include "shell/app/problems_view.h"
#include "shell/app/registry.h"
#include "shell/app/startup_resources.h"
#include "shell/app/startup_steps.h"
#include "shell/app/state.h"
#include "shell/app/thread_end.h"
#include "shell/app/worker.h"
#include "shell/texts/dialogs_page.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <random>
#include <string>

namespace shell {

namespace {

// One row of the page: its caption, its two options and the flag it sets.
struct LanguageRow {
    int caption_control;
    int english;
    int russian;
    const char* caption;
    std::uint8_t buildtree::State::*flag;
};
constexpr std::array<LanguageRow, 5> ROWS = {{
    {TEXT_LANGUAGE_DIALOGS, OPTION_DIALOGS_ENGLISH, OPTION_DIALOGS_RUSSIAN,
     "Mentats Dialogs | Диалоги ментатов", &buildtree::State::lang_ru_dialogs},
    {TEXT_LANGUAGE_NAMES, OPTION_NAMES_ENGLISH, OPTION_NAMES_RUSSIAN,
     "Buildings, units | Здания, юниты", &buildtree::State::lang_ru_names},
    {TEXT_LANGUAGE_GFX, OPTION_GFX_ENGLISH, OPTION_GFX_RUSSIAN, "Graphics | Графика",
     &buildtree::State::lang_ru_gfx},
    {TEXT_LANGUAGE_PASSWORDS, OPTION_PASSWORDS_ENGLISH, OPTION_PASSWORDS_RUSSIAN,
     "Passwords | Пароли", &buildtree::State::lang_ru_password},
    {TEXT_LANGUAGE_SOUNDS, OPTION_SOUNDS_ENGLISH, OPTION_SOUNDS_RUSSIAN, "Sounds | Звуки",
     &buildtree::State::lang_ru_sound},
}};
constexpr std::size_t DIALOGS_ROW = 0;
constexpr std::size_t NAMES_ROW = 1;
constexpr std::size_t PASSWORDS_ROW = 3;

// The rows stand between the two pictures: the left one at the page's edge, the right one 610
// pixels further right.
constexpr int LEFT_PICTURE_X = 5;
constexpr int RIGHT_PICTURE_X = LEFT_PICTURE_X + 610;
constexpr int FIRST_ROW_Y = 210;
constexpr int ROW_STEP = 50;
constexpr int CAPTION_X = 349;
constexpr int CAPTION_W = 210;

void picture(int number, int x, int y, int w, int h, int shown)
{
    ui::Model& m = ui::model();
    m.create_control(number, ui::ControlKind::PICTURE, x, y, w, h);
    m.set_control_picture(number, shown);
}

// Whether the user's choice on the page switches the row's flag.
bool switches(const LanguageRow& row)
{
    return (ui::model().state(row.russian) == 1) != (buildtree::state().*row.flag != 0);
}

// Texts in memory or typed that their file does not hold yet: reading the file again would drop
// them.
bool dialogs_pending()
{
    return buildtree::state().dialogs_dirty != 0 ||
           state().registry.need<iface::TypedTexts>().holds_typed_texts();
}

bool passwords_pending()
{
    return buildtree::state().passwords_dirty != 0 ||
           state().registry.need<iface::TypedTexts>().holds_typed_passwords();
}

// The other language's file has no place for what the current one still waits to be written:
// the user is asked before a switch drops it. False: the user keeps the language and the edits.
bool switch_may_drop_edits()
{
    const buildtree::State& s = buildtree::state();
    std::string files;
    if (switches(ROWS[DIALOGS_ROW]) && dialogs_pending()) {
        files += buildtree::dialogs_file_name(s.lang_ru_dialogs != 0) + "\n";
    }
    if (switches(ROWS[NAMES_ROW])) {
        for (const std::string& file : buildtree::names_files_with_renames())
            files += file + "\n";
    }
    if (switches(ROWS[PASSWORDS_ROW]) && passwords_pending()) {
        files += buildtree::passwords_file_name(s.lang_ru_password != 0) + "\n";
    }
    return files.empty() ||
           ui::message_box("attention | внимание",
                           "these files do not hold your last changes yet:\n" + files +
                               "switch the language and lose the changes? | эти файлы ещё не "
                               "содержат последних изменений:\n" +
                               files + "сменить язык и потерять изменения?",
                           ui::MessageButtons::YES_NO) == ui::MessageAnswer::YES;
}

// Everything read by the flags, in the order the files depend on each other. Records, renames and
// texts whose edits wait for their write keep them: the files read again would hold the values
// before. The pages that show them follow the notice.
void reload_language_files(bool dialogs, bool passwords)
{
    buildtree::load_unit_building_names();
    load_include_asm_records();
    if (dialogs) {
        show_problems(buildtree::load_dialog_texts());
    }
    if (passwords) {
        show_problems(buildtree::load_passwords());
    }
    state().registry.announce(
        {Document::LANGUAGE, 0, 0,
         (dialogs ? DIALOG_TEXTS_READ : 0u) | (passwords ? PASSWORDS_READ : 0u)});
}

} // namespace

void create_language_page()
{
    ui::Model& m = ui::model();
    picture(PICTURE_CONTROL_LANGUAGE_1, LEFT_PICTURE_X, 160, 288, 357, PICTURE_LANGUAGE_LEFT);
    picture(PICTURE_CONTROL_LANGUAGE_2, RIGHT_PICTURE_X, 167, 276, 343, PICTURE_LANGUAGE_RIGHT);
    int y = FIRST_ROW_Y;
    for (const LanguageRow& row : ROWS) {
        // The caption comes first, so each row's two options make a group of their own.
        m.create_control(row.caption_control, ui::ControlKind::TEXT, CAPTION_X, y + 1, CAPTION_W,
                         18, row.caption, ui::OPTION_CENTRED);
        m.create_control(row.english, ui::ControlKind::OPTION, CAPTION_X - 30, y, 20, 20);
        m.create_control(row.russian, ui::ControlKind::OPTION, CAPTION_X + CAPTION_W + 10, y, 20,
                         20);
        y += ROW_STEP;
    }
    m.create_control(BUTTON_LANGUAGE_APPLY, ui::ControlKind::PICTURE_BUTTON,
                     CAPTION_X + (CAPTION_W - 64) / 2, y + 20, 64, 48);
    m.set_control_picture(BUTTON_LANGUAGE_APPLY, PICTURE_SAVE_BUTTON);
    init_language_option_pairs();
}

void init_language_option_pairs()
{
    ui::Model& m = ui::model();
    const buildtree::State& s = buildtree::state();
    for (const LanguageRow& row : ROWS) {
        const bool russian = s.*row.flag != 0;
        m.set_state(row.english, russian ? 0 : 1);
        m.set_state(row.russian, russian ? 1 : 0);
    }
}

void on_language_apply(const ui::Event&)
{
    ui::Model& m = ui::model();
    buildtree::State& s = buildtree::state();
    if (!switch_may_drop_edits()) {
        init_language_option_pairs();
        return;
    }
    // A file read in another language is read whatever memory held; one read in the same language
    // again only when nothing waits for its write.
    const bool dialogs = switches(ROWS[DIALOGS_ROW]) || !dialogs_pending();
    const bool passwords = switches(ROWS[PASSWORDS_ROW]) || !passwords_pending();
    // The user chose to lose them: a record whose label both files share would keep them.
    if (switches(ROWS[NAMES_ROW])) {
        buildtree::drop_renames(buildtree::NameKind::UNITS);
        buildtree::drop_renames(buildtree::NameKind::BUILDINGS);
    }
    for (const LanguageRow& row : ROWS) {
        s.*row.flag = m.state(row.russian) == 1 ? 1 : 0;
    }
    // The flags still choose what is read now; only the next start would not know them.
    if (!buildtree::write_language_info()) {
        ui::message_box("error | ошибка",
                        buildtree::unwritten_tree_file_text(buildtree::LANGUAGE_INFO_FILE,
                                                            buildtree::LANGUAGE_INFO_FILE));
    }
    reload_language_files(dialogs, passwords);
}

namespace {

void show_language_controls(bool visible)
{
    show_range(615, 632, visible);
    show_item_browser(!visible);
}

} // namespace

void register_language_page(Registry& registry)
{
    registry.add_controls({BUTTON_LANGUAGE_APPLY}, on_language_apply);
}

namespace {

// Shows `blink` on the control for 200 ms, then `normal` for 5 to 10 seconds, until stopped.
// The pictures change on the UI thread through the loop's picture event.
void blink_loop(const StopSignal& stop, const std::atomic<std::uint8_t>& quit_requested,
                int control, int normal, int blink)
{
    // Seeded from the clock: the system's random source may keep a thread waiting, and the end
    // waits for this one.
    std::mt19937 random(static_cast<std::uint32_t>(
        std::chrono::steady_clock::now().time_since_epoch().count() + control));
    std::uniform_int_distribution<int> pause(5000, 10000);
    const auto showing = [&] { return !stop.stop_requested() && quit_requested == 0; };
    while (showing()) {
        post_show_picture(control, blink);
        if (!stop.sleep_ms(200) || !showing())
            break;
        post_show_picture(control, normal);
        stop.sleep_ms(pause(random));
    }
}

} // namespace

LanguagePage::LanguagePage() : Page(PAGE_LANGUAGE) {}

void LanguagePage::register_handlers(Registry& registry)
{
    register_language_page(registry);
}

std::span<const CarriedPicture> LanguagePage::carried_pictures() const
{
    static constexpr CarriedPicture PICTURES[] = {
        {607, 288, 357}, {608, 288, 357}, {611, 276, 343}, {612, 276, 343}};
    return PICTURES;
}

void LanguagePage::pictures_loaded(CarriedData)
{
    // The two pictures and their blinks, drawn on the window's colour.
    const State& s = state();
    draw_on_window_colour(607, 609, s.window_colour);
    draw_on_window_colour(608, 610, s.window_colour);
    draw_on_window_colour(611, 613, s.window_colour);
    draw_on_window_colour(612, 614, s.window_colour);
}

void LanguagePage::create_controls()
{
    create_language_page();
}

void LanguagePage::start_threads()
{
    const std::atomic<std::uint8_t>& quit = state().quit_requested;
    m_blink_1.start([&quit](const StopSignal& stop) {
        blink_loop(stop, quit, PICTURE_CONTROL_LANGUAGE_1, 609, 610);
    });
    m_blink_2.start([&quit](const StopSignal& stop) {
        blink_loop(stop, quit, PICTURE_CONTROL_LANGUAGE_2, 613, 614);
    });
}

void LanguagePage::end_begins()
{
    // Told with the end's first step, so they end while the rest of it runs.
    m_blink_1.request_stop();
    m_blink_2.request_stop();
}

void LanguagePage::loop_ends()
{
    stop_at_end(m_blink_1, "blink");
    stop_at_end(m_blink_2, "blink");
}

void LanguagePage::opening()
{
    init_language_option_pairs();
}

void LanguagePage::show_controls(bool visible)
{
    show_language_controls(visible);
}

bool LanguagePage::blinking() const
{
    return m_blink_1.running() || m_blink_2.running();
}

std::unique_ptr<Page> make_language_page()
{
    return std::make_unique<LanguagePage>();
}

} // namespace shell
