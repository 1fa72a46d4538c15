// The shaped splash window with its animation.
#pragma once

#include "platform/ui/basics.h"
#include "platform/ui/picture.h"
#include "shell/app/carried_pictures.h"

#include <vector>

namespace shell {

constexpr int WINDOW_SPLASH = 589;
constexpr int CANVAS_SPLASH = 590;
constexpr int PICTURE_SPLASH = 591;
constexpr int PICTURE_SPLASH_FRAME = 592;
constexpr int SOUND_SPLASH = 603;
constexpr int SPLASH_WIDTH = 370;
constexpr int SPLASH_HEIGHT = 169;
// The splash thread's animation ended: the main window is shown in its place.
constexpr int EVENT_SPLASH_FINISHED = 65537;

// The splash picture and the ten pictures its frames are composed of.
constexpr CarriedPicture SPLASH_PICTURES[] = {
    {PICTURE_SPLASH, SPLASH_WIDTH, SPLASH_HEIGHT},
    {593, 85, 90},
    {594, 85, 90},
    {595, 85, 90},
    {596, 70, 90},
    {597, 85, 90},
    {598, 85, 90},
    {599, 85, 90},
    {600, 85, 90},
    {601, 85, 90},
    {602, 85, 90},
};

// The rows of the region a picture gives a window: every longest run of pixels whose colour
// differs from the key pixel's at (kx, ky), as rectangles one pixel high. Empty when no pixel
// differs (or the picture is empty).
std::vector<ui::Rect> window_region_from_picture(const ui::Picture& picture, int kx, int ky);

// Gives `window` the outline of `picture` (key colour at (0, 0)) and the picture as its tiled
// background. Returns the window's index + 1 in the shaping table; 0 when the window or picture
// is missing or the region is empty.
int shape_window_from_bitmap(int window, int picture);

// The end of the shaping facility (the program's end): forgets the shaped windows.
void shape_window_library_end();

// Opens the splash window, shows it and starts the splash thread; new controls go to the main
// window again afterwards.
void open_splash();

// The splash thread's body: composes and shows the 56 frames, then posts the splash-finished
// event and sets splash_done. Returns early (still posting) when told to stop.
void splash_animation(const class StopSignal& stop);

} // namespace shell
