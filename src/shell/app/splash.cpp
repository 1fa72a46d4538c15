// The splash window's outline and animation, and the shaping of windows from pictures.
#include "shell/app/splash.h"

#include "platform/audio/sounds.h"
#include "platform/ui/draw.h"
#include "platform/ui/model.h"
#include "shell/app/event_loop.h"
#include "shell/app/main_window.h"
#include "shell/app/state.h"
#include "shell/app/thread_end.h"

#include <random>

namespace shell {

std::vector<ui::Rect> window_region_from_picture(const ui::Picture& picture, int kx, int ky)
{
    std::vector<ui::Rect> region;
    if (picture.empty() || !picture.contains(kx, ky))
        return region;
    const ui::Colour key = picture.pixel(kx, ky) & 0xFFFFFFu;
    for (int y = 0; y < picture.height(); ++y) {
        int x = 0;
        while (x < picture.width()) {
            if ((picture.pixel(x, y) & 0xFFFFFFu) == key) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < picture.width() && (picture.pixel(x, y) & 0xFFFFFFu) != key)
                ++x;
            region.push_back({start, y, x - start, 1});
        }
    }
    return region;
}

int shape_window_from_bitmap(int window, int picture)
{
    ui::Model& m = ui::model();
    if (!m.window_exists(window) || !m.pictures().exists(picture))
        return 0;
    const ui::Picture pixels = m.pictures().get(picture);
    if (window_region_from_picture(pixels, 0, 0).empty())
        return 0;
    m.set_window_shape(window, picture, pixels.pixel(0, 0) & 0xFFFFFFu);
    m.set_window_background(window, picture);
    std::vector<int>& table = state().shaped_windows;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i] == window)
            return static_cast<int>(i) + 1;
    }
    table.push_back(window);
    return static_cast<int>(table.size());
}

void shape_window_library_end()
{
    state().shaped_windows.clear();
}

void open_splash()
{
    ui::Model& m = ui::model();
    m.open_window(WINDOW_SPLASH, 0, 0, SPLASH_WIDTH, SPLASH_HEIGHT, "ZOQ",
                  ui::WINDOW_BORDERLESS | ui::WINDOW_CENTRED | ui::WINDOW_INVISIBLE, MAIN_WINDOW);
    shape_window_from_bitmap(WINDOW_SPLASH, PICTURE_SPLASH);
    m.create_control(CANVAS_SPLASH, ui::ControlKind::CANVAS, 0, 0, SPLASH_WIDTH, SPLASH_HEIGHT);
    m.set_canvas_picture(CANVAS_SPLASH, m.pictures().get(PICTURE_SPLASH));
    m.show_window(WINDOW_SPLASH, true);
    state().splash_thread.start(splash_animation);
    m.use_window(MAIN_WINDOW);
}

namespace {

// Composes frame `frame` on picture 592: the fixed parts, the falling picture, and the middle
// part only while the picture falls in.
void compose_splash_frame(int index, const SplashFrame& frame)
{
    ui::PictureTable& pictures = ui::model().pictures();
    pictures.copy(PICTURE_SPLASH, PICTURE_SPLASH_FRAME);
    ui::Drawing drawing = ui::draw_on_picture(PICTURE_SPLASH_FRAME);
    if (!drawing.valid())
        return;
    drawing.draw_numbered_picture(593, 25, 60, true);
    drawing.draw_numbered_picture(594, 115, 60, true);
    drawing.draw_numbered_picture(596, 295, 60, true);
    if (frame.picture == 598)
        audio::play_sound(SOUND_SPLASH, 30);
    drawing.draw_numbered_picture(frame.picture, 185, frame.y, true);
    if (index < 25)
        drawing.draw_numbered_picture(595, 205, 60, true);
}

} // namespace

void splash_animation(const StopSignal& stop)
{
    State& s = state();
    for (int i = 1; i <= SPLASH_FRAME_COUNT && !stop.stop_requested(); ++i) {
        const SplashFrame frame = s.splash_frames[i];
        compose_splash_frame(i, frame);
        if (s.quit_requested == 0)
            ui::model().set_canvas_picture(CANVAS_SPLASH,
                                           ui::model().pictures().get(PICTURE_SPLASH_FRAME));
        stop.sleep_ms(frame.delay_ms);
        if (s.splash_done != 0)
            break;
    }
    ui::post_custom_event(EVENT_SPLASH_FINISHED, MAIN_WINDOW);
    s.splash_done = 1;
}

} // namespace shell
