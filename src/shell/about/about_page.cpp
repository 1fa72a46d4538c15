// The About page's controls, its music and roll, and its links.
#include "shell/about/about_page.h"

#include "platform/os/process.h"
#include "platform/ui/draw.h"
#include "platform/ui/model.h"
#include "shell/about/credits_window.h"
#include "shell/app/main_window.h"
#include "shell/app/page_interfaces.h"
#include "shell/app/page_switch.h"
#include "shell/app/registry.h"
#include "shell/app/state.h"
#include "shell/app/thread_end.h"
#include "sound/about_track.h"
#include "sound/sound_state.h"

namespace shell {

namespace {

constexpr int ROWS_X = 760;
constexpr int ROWS_Y = 20;
constexpr int ROW_STEP = 60;
// Wide enough for the addresses, up to the page buttons' column (the item browser is hidden on
// this page).
constexpr int ROW_WIDTH = 180;
constexpr ui::Colour LINK_COLOUR = ui::rgb(0, 0, 200);

void on_link(const ui::Event& event)
{
    const int k = event.control - LINK_ABOUT_FIRST;
    if (k < 0 || k % 2 != 0 || k / 2 >= ABOUT_ROWS)
        return;
    os::open_in_desktop(about_rows()[std::size_t(k / 2)].address);
}

} // namespace

const std::vector<AboutRow>& about_rows()
{
    static const std::vector<AboutRow> rows = {
        {"wxWidgets", "https://www.wxwidgets.org/"},
        {"SDL", "https://www.libsdl.org/"},
        {"libpng", "http://www.libpng.org/"},
        {"zlib", "https://zlib.net/"},
        {"libarchive", "https://www.libarchive.org/"},
        {"libcurl", "https://curl.se/libcurl/"},
        {"Ogg Vorbis", "https://xiph.org/vorbis/"},
        {"FreeType", "https://freetype.org/"},
        {"GoogleTest", "https://github.com/google/googletest"},
        {"Google Benchmark", "https://github.com/google/benchmark"},
        {"Debian fonts", "https://www.debian.org/"},
    };
    return rows;
}

void create_about_page()
{
    ui::Model& m = ui::model();
    m.create_control(CANVAS_CREDITS, ui::ControlKind::CANVAS, 10, 10, 702, 657);
    {
        ui::Drawing d = ui::draw_on_canvas(CANVAS_CREDITS);
        d.draw_numbered_picture(PICTURE_CREDITS_BACKGROUND, 0, 0);
    }
    if (!m.pictures().exists(PICTURE_CREDITS_FRAME))
        m.pictures().create(PICTURE_CREDITS_FRAME, 702, 657, 24, ui::rgb(0, 0, 0));
    for (int k = 0; k < ABOUT_ROWS; ++k) {
        const AboutRow& row = about_rows()[std::size_t(k)];
        const int y = ROWS_Y + ROW_STEP * k;
        m.create_control(TEXT_ABOUT_FIRST + 2 * k, ui::ControlKind::TEXT, ROWS_X, y, ROW_WIDTH, 20,
                         std::string(row.name) + ":");
        m.create_control(LINK_ABOUT_FIRST + 2 * k, ui::ControlKind::HYPERLINK, ROWS_X, y + 20,
                         ROW_WIDTH, 20, row.address);
        m.set_colours(LINK_ABOUT_FIRST + 2 * k, LINK_COLOUR, ui::NO_COLOUR);
    }
}

void AboutPage::start_about_music()
{
    State& s = state();
    // The roll follows the music from here on: a stop or the music's end reaches its cue.
    s.players.follow_music([&cue = m_cue](MusicNews news) {
        if (news.leave)
            cue.stop_requested = 1;
        if (news.ended)
            cue.phase = 2;
    });
    // The register lists show code logs while the About music plays.
    s.registry.need<iface::RegisterViews>().show_code_logs();
    s.registry.need<iface::TrackPlayer>().start(sound::state().about_tables, sound::ABOUT_TEMPO);
    // Set here rather than on the thread, so a page switch right after the click is not lost.
    m_cue.stop_requested = 0;
    m_cue.phase = 0;
    m_credits_thread.start([&cue = m_cue, &quit = s.quit_requested](const StopSignal& stop) {
        credits_roll_thread(stop, cue, quit);
    });
}

void AboutPage::program_ends()
{
    stop_at_end(m_credits_thread, "credits roll");
}

void AboutPage::show_controls(bool visible)
{
    show_range(566, 588, visible);
    show_item_browser(!visible);
}

void register_about_page(Registry& registry)
{
    registry.add_control_range(LINK_ABOUT_FIRST, LINK_ABOUT_FIRST + 2 * (ABOUT_ROWS - 1), on_link);
}

std::span<const CarriedPicture> AboutPage::carried_pictures() const
{
    // The credits' background and their sliding pictures.
    static constexpr CarriedPicture PICTURES[] = {
        {PICTURE_CREDITS_BACKGROUND, 702, 657},
        {552, 100, 120},
        {553, 137, 143},
        {554, 174, 166},
        {555, 110, 129},
        {556, 147, 152},
        {557, 184, 175},
        {558, 120, 138},
        {559, 157, 161},
        {560, 194, 124},
        {561, 130, 147},
        {562, 167, 170},
        {563, 103, 133},
    };
    return PICTURES;
}

void AboutPage::read_game_tables()
{
    sound::load_about_track();
}

AboutPage::AboutPage() : Page(PAGE_ABOUT)
{
    // The credits roll is not told to leave: the page's opened starts it again.
    m_main.stop_sound.follower.leave = false;
    m_main.selected_first = true;
}

std::unique_ptr<Page> make_about_page()
{
    return std::make_unique<AboutPage>();
}

} // namespace shell
