// The fonts, pictures, sounds and cursors the program loads at start-up from the data it
// carries, and the colour chart of the Mega Drive colours.
#pragma once

#include "platform/ui/basics.h"
#include "shell/app/registry.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace shell {

// Interface sounds the start-up itself plays: the welcome sample and the sound at exit.
constexpr int SOUND_WELCOME = 28;
constexpr int SOUND_EXIT = 546;

// CarriedData (carried_pictures.h) finds a carried file by its path under resources/
// ("pictures/129.png").

// The window background colour the pictures are drawn on: the system's window colour, or the
// button face colour when that is pure white or pure black.
ui::Colour choose_window_colour(ui::Colour window, ui::Colour button_face);

// Loads fonts 0..4, the carried pictures (load_carried_pictures), then what each page makes of
// them (Page::pictures_loaded), the interface sounds and the five canvas cursors.
void load_startup_resources(CarriedData carried);

// Loads the splash's pictures, those of every page-bar button (64 x 48) and those
// each page lists (Page::carried_pictures), each once: a carried picture that is missing becomes
// a plain picture of its size, so nothing that shows it fails.
void load_carried_pictures(CarriedData carried);

// Loads carried picture `number` ("pictures/<number>.png" or ".bmp"); one that is missing becomes
// a plain grey picture of width x height.
void load_carried_picture(CarriedData carried, int number, int width, int height);

// Picture `target` is picture `source` blended onto a box of the window colour of its size.
void draw_on_window_colour(int source, int target, ui::Colour window_colour);

// Fills md_colour_rgb (entries 1..512) and draws the 512 colours into picture 1126 (256 x 32):
// eight 32 x 32 blocks by blue level, rows by green, columns by red, 4 x 4 pixels each.
void make_md_colour_chart();

} // namespace shell
