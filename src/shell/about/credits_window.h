// The credits roll of the About page: credit lines scroll up over a background, then a group of
// pictures slides up and moves in a three-frame loop until the page is left or its music ends.
#pragma once

#include "platform/ui/basics.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace shell {

class StopSignal;

constexpr int CANVAS_CREDITS = 566;
constexpr int PICTURE_CREDITS_BACKGROUND = 564;
constexpr int PICTURE_CREDITS_FRAME = 565;
constexpr int PICTURE_CREDITS_FIRST = 552; // 552..563, the sliding pictures
constexpr int SOUND_CREDITS_END = 550;
constexpr int CREDITS_LINE_COUNT = 77;
constexpr int FONT_CREDITS = 3;

// The roll follows the music: a stop may tell it to leave its scroll (stop_requested), and the
// music's end or a stop ends its last phase (phase 2; 0 scrolls or slides, 1 loops).
struct CreditsCue {
    std::atomic<std::uint8_t> stop_requested{0};
    std::atomic<std::int8_t> phase{0};
};

// One credit line: where it stands (x 0 until it is first drawn), its text and colour, and
// whether a bar is drawn under it.
struct CreditLine {
    int x = 0;
    int y = 0;
    std::string text;
    ui::Colour colour = 0;
    bool separator = false;
};

// The credit lines 1..77 (entry 0 holds nothing) at their start positions: line 1 at y 800,
// 30 pixels between the lines of a block, the last at 4410.
std::vector<CreditLine> draw_credits_text();

// Draws one scrolling frame into picture 565 (the background, every line with its shadow and
// bar) and moves each line up a pixel. Returns the last line's y after the move.
int draw_credits_frame(std::vector<CreditLine>& lines);

// The roll's body, run on the credits thread; ends within a frame of the cue's phase becoming 2
// (after the scroll) or of a stop request. Once `quit_requested` is set no frame is shown.
void credits_roll_thread(const StopSignal& stop, CreditsCue& cue,
                         const std::atomic<std::uint8_t>& quit_requested);

} // namespace shell
