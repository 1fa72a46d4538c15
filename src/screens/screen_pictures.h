// The numbered pictures the screen code draws and keeps, and the size of the picture a screen is
// drawn on.
#pragma once

namespace screens {

constexpr int BASE_PICTURE = 1655; // the composed menu or starport picture
constexpr int WORK_CURSOR_PICTURE = 1675;
constexpr int TREE_CURSOR_PICTURE = 1676;

constexpr int CANVAS_WIDTH = 512;
constexpr int CANVAS_HEIGHT = 224;
constexpr int GAME_SCREEN_WIDTH = 320;

} // namespace screens
