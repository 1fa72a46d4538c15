// A window with one control of every kind (and a shaped window): what the GUI tests drive and
// what the ui_showcase program shows.
#pragma once

#include "platform/ui/events.h"

#include <string>

namespace showcase {

constexpr int WINDOW = 1;
constexpr int SHAPED_WINDOW = 2;
constexpr const char* TITLE = "ZOQ showcase";

constexpr int BUTTON = 10, TOGGLE = 11, PICTURE_BUTTON = 12, LABEL = 13, CENTRED_LABEL = 14;
constexpr int FIELD = 15, DIGITS = 16, UPPER = 17, READ_ONLY = 18, EDITOR = 19;
constexpr int CHECK = 20, OPTION_A = 21, OPTION_B = 22, FRAME = 23, COMBO = 24;
constexpr int LIST = 25, CHECK_LIST = 26, LIST_VIEW = 27, ICON_LIST = 28;
constexpr int TRACK = 29, PROGRESS = 30, SPIN = 31, SCROLL = 32, VSCROLL = 33;
constexpr int CONTAINER = 34, INSIDE = 35, PANEL = 36, ON_TAB_1 = 37, ON_TAB_2 = 38;
constexpr int SCROLL_AREA = 39, IN_AREA = 40, LINK = 41, PICTURE = 42, CANVAS = 43;

constexpr int POPUP = 100, POPUP_FIRST = 101, POPUP_SECOND = 102, POPUP_OFF = 103;
constexpr int MENU_BAR = 110, MENU_OPEN = 111, MENU_QUIT = 112;
constexpr int CURSOR = 0;

// Builds everything in ui::model(); the scroll bar's live positions go to the last_scroll().
void build();
int last_scroll();
// One line describing an event, as the showcase program prints it.
std::string describe(const ui::Event& event);

} // namespace showcase
