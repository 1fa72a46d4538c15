// Control builders shared by the Units and Buildings pages: framed columns of captioned fields,
// combos and check boxes, and the "economic" column both pages lay out alike.
#pragma once

#include "shell/app/kit/number_fields.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace shell {

// The picture the Units and Buildings pages draw a record's large picture into; the Units page
// makes it when the pictures are loaded.
constexpr int PICTURE_UNIT_ICON_SHEET = 35;

void frame(int number, int x, int y, int w, int h, const char* caption);
void label(int number, int x, int y, int w, const char* caption);
// A caption with room for two lines, centred on the 20-pixel control of the row at y: for
// captions too long for the room beside their field.
void two_line_label(int number, int x, int y, int w, const char* caption);
// A text field for the numbers of `range`: room for the longest of them, and digits only unless
// some are negative.
void number_field(int number, int x, int y, int w, NumberRange range);
// The whole number a field holds (buildtree::read_decimal), held to [0, maximum].
std::uint32_t field_value(int control, std::uint32_t maximum);
// The same held to [low, high].
int field_number(int control, int low, int high);
enum class CaptionLines { ONE, TWO };
// A caption with its digits field on one row of a column.
void field_row(int label_number, int field, int x, int y, const char* caption, NumberRange range,
               CaptionLines lines = CaptionLines::ONE);
void combo_row(int label_number, int combo, int x, int y, const char* caption, int label_w);
// A caption on its own line and the combo below it across the column: for long captions, and it
// gives the combo's items the column's whole width.
constexpr int STACKED_ROW_HEIGHT = 40;
void stacked_combo_row(int label_number, int combo, int x, int y, const char* caption);
void check(int number, int x, int y, const char* caption);
void add_item_list(int control, const char* const* items, std::size_t count);

// A w x h picture control `frame` (also its picture's number) laid over `control` with its top-left
// corner at (-dx, -dy) of it: a thin black border on the window colour around `picture`, drawn at
// (dx, dy). A group box laid over a picture would draw its top line across it instead.
void frame_over(int frame, int control, int picture, int w, int h, int dx, int dy);

template <std::size_t N> void add_items(int control, const std::array<const char*, N>& items)
{
    add_item_list(control, items.data(), N);
}

// The numbers of an economic column: its frame, the captions and controls of cost, build time,
// access level, upgrades and prerequisites, the houses frame and the six house check boxes
// (Hark, Atr, Ord, Frem, Sard, Merc).
struct EconomicColumn {
    int frame;
    int cost_label, cost;
    int build_time_label, build_time;
    int access_label, access_level;
    int upgrades_label, upgrades;
    int prerequisites_label, prerequisites;
    int houses_frame;
    std::array<int, 6> houses;
};

// Creates the column at x 5 of the main window, the access-level combo holding "0".."9" and the
// prerequisites list the 19 building types.
void create_economic_column(const EconomicColumn& numbers);

} // namespace shell
