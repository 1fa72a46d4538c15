// The main window's client area and the page bar down its right side: a column of slots from the
// top, one control each, as many as the window's height holds.
#pragma once

namespace shell {

constexpr int MAIN_WINDOW_WIDTH = 1015;
constexpr int MAIN_WINDOW_HEIGHT = 680;

constexpr int PAGE_BAR_X = 945;
constexpr int PAGE_BAR_TOP = 11;
constexpr int PAGE_BAR_PITCH = 55; // from one slot's top to the next
constexpr int PAGE_BUTTON_WIDTH = 65;
constexpr int PAGE_BUTTON_HEIGHT = 48;

// Where the bar places the button of slot `slot`: one below the other, 55 pixels apart.
constexpr int page_bar_y(int slot)
{
    return PAGE_BAR_TOP + PAGE_BAR_PITCH * slot;
}

// The slots 0 .. PAGE_BAR_SLOTS - 1, each ending above the window's bottom; a slot past them is
// refused (registry.h).
constexpr int PAGE_BAR_SLOTS =
    (MAIN_WINDOW_HEIGHT - PAGE_BAR_TOP - PAGE_BUTTON_HEIGHT) / PAGE_BAR_PITCH + 1;

} // namespace shell
