// The demo window: the mentat's face with eyes and mouth frames changing at random, or with the
// frame being edited shown and hidden in turn, every 300 ms until the window is closed.
#pragma once

#include <cstdint>
#include <random>

namespace shell {

constexpr int WINDOW_MENTAT_DEMO = 1584;
constexpr int CANVAS_MENTAT_DEMO = 1585;
constexpr int PICTURE_DEMO_FACE = 1586; // + layer: 1587..1591 eyes, 1592..1596 mouths
constexpr int MENTAT_DEMO_TICK_MS = 300;

struct MentatDemoSetup {
    int mode = 0; // 0 all frames at random, 1..10 the layer that blinks
    // Top-left corners of the frames on the face, in face pixels.
    int eyes_x = 0;
    int eyes_y = 0;
    int mouth_x = 0;
    int mouth_y = 0;
};

// The animation's state between ticks.
struct MentatDemo {
    MentatDemoSetup setup;
    bool frame_shown = false;
    std::mt19937 random{std::random_device{}()};
};

// Pictures 1586..1596 from the page's canvases as they are now, the edited frame (with unsaved
// strokes) in place of its layer's picture when a layer blinks.
void prepare_mentat_demo_pictures(const MentatDemoSetup& setup);
// One step of the animation drawn on canvas 1585; nothing when the canvas is gone.
void tick_mentat_demo(MentatDemo& demo);
// Opens the window over the disabled main window and animates until it is closed.
void run_mentat_demo_window(const MentatDemoSetup& setup);

} // namespace shell
