// The mentat demo window. The animation runs on the UI thread between events, so it can never
// draw on a canvas the close has destroyed.
#include "shell/mentats/mentat_demo.h"

#include "platform/os/clock.h"
#include "platform/ui/draw.h"
#include "platform/ui/model.h"
#include "screens/mentat_drawing.h"
#include "screens/mentat_files.h"
#include "shell/app/main_window.h"
#include "shell/app/tool_window.h"
#include "shell/mentats/mentat_page.h"

#include <algorithm>

namespace shell {

namespace {

constexpr int SIDE = screens::FACE_SIDE;

// Positions wrap as bytes, as the game's own do.
int wrap(int value)
{
    return value & 0xFF;
}

void draw_frame(ui::Drawing& d, const MentatDemoSetup& setup, int layer)
{
    const bool eyes = layer < screens::FIRST_MOUTH_LAYER;
    d.draw_numbered_picture(PICTURE_DEMO_FACE + layer, wrap(eyes ? setup.eyes_x : setup.mouth_x),
                            wrap(eyes ? setup.eyes_y : setup.mouth_y));
}

} // namespace

void prepare_mentat_demo_pictures(const MentatDemoSetup& setup)
{
    ui::Model& m = ui::model();
    ui::PictureTable& pictures = m.pictures();
    pictures.set(PICTURE_DEMO_FACE, ui::resize_picture(m.canvas_picture(MENTAT_FACE_CANVAS), SIDE,
                                                       SIDE, ui::ResizeMode::NEAREST));
    for (int layer = 1; layer < screens::FACE_LAYER; ++layer)
        pictures.set(PICTURE_DEMO_FACE + layer,
                     m.canvas_picture(MENTAT_FIRST_FRAME_CANVAS + layer - 1));
    if (setup.mode < 1 || setup.mode >= screens::FACE_LAYER)
        return;
    const bool eyes = setup.mode < screens::FIRST_MOUTH_LAYER;
    const int canvas = eyes ? MENTAT_EYES_EDIT_CANVAS : MENTAT_MOUTH_EDIT_CANVAS;
    ui::Picture edited =
        pictures.get(eyes ? screens::PICTURE_EYES_EDIT : screens::PICTURE_MOUTH_EDIT);
    if (m.control_exists(canvas))
        ui::Drawing(edited).draw_picture(m.canvas_picture(canvas), 0, 0);
    pictures.set(PICTURE_DEMO_FACE + setup.mode,
                 ui::resize_picture(edited, eyes ? screens::EYES_WIDTH : screens::MOUTH_WIDTH,
                                    eyes ? screens::EYES_HEIGHT : screens::MOUTH_HEIGHT,
                                    ui::ResizeMode::NEAREST));
}

void tick_mentat_demo(MentatDemo& demo)
{
    ui::Drawing d = ui::draw_on_canvas(CANVAS_MENTAT_DEMO);
    if (!d.valid())
        return;
    const int mode = demo.setup.mode;
    if (mode >= 1 && mode < screens::FACE_LAYER) {
        if (demo.frame_shown)
            d.draw_numbered_picture(PICTURE_DEMO_FACE, 0, 0);
        else
            draw_frame(d, demo.setup, mode);
        demo.frame_shown = !demo.frame_shown;
        return;
    }
    std::uniform_int_distribution<int> coin(0, 1);
    std::uniform_int_distribution<int> frame(0, screens::MENTAT_FRAMES - 1);
    if (coin(demo.random) == 1)
        draw_frame(d, demo.setup, 1 + frame(demo.random));
    if (coin(demo.random) == 1)
        draw_frame(d, demo.setup, screens::FIRST_MOUTH_LAYER + frame(demo.random));
}

void run_mentat_demo_window(const MentatDemoSetup& setup)
{
    ui::Model& m = ui::model();
    prepare_mentat_demo_pictures(setup);
    // Wider than the face, so the window manager shows the whole title beside its buttons.
    constexpr int WIDTH = 170;
    if (open_tool_window(WINDOW_MENTAT_DEMO, WIDTH, SIDE, "demo")) {
        m.create_control(CANVAS_MENTAT_DEMO, ui::ControlKind::CANVAS, (WIDTH - SIDE) / 2, 0, SIDE,
                         SIDE);
        m.set_canvas_picture(CANVAS_MENTAT_DEMO, m.pictures().get(PICTURE_DEMO_FACE));
        MentatDemo demo;
        demo.setup = setup;
        std::uint64_t next_tick = os::elapsed_ms() + MENTAT_DEMO_TICK_MS;
        bool quit = false;
        run_tool_window_loop(
            quit,
            [&quit](const ui::Event& event) {
                quit = event.kind == ui::EVENT_CLOSE_WINDOW && event.window == WINDOW_MENTAT_DEMO;
            },
            MENTAT_DEMO_TICK_MS,
            [&demo, &next_tick] {
                // A busy queue must not hold the animation up, so the clock is asked after
                // every event.
                const std::uint64_t now = os::elapsed_ms();
                if (now >= next_tick) {
                    tick_mentat_demo(demo);
                    next_tick = now + MENTAT_DEMO_TICK_MS;
                }
                return int(next_tick - now);
            });
    }
    close_tool_window(WINDOW_MENTAT_DEMO);
}

} // namespace shell
