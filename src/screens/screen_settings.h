// The screens page's small setting files: the house cursor positions of the house selection
// (ZOQ\herbs\2_HousesSelects.txt), the intro ships of the second title picture (misc\intro.asm)
// and the animation settings of a layer (its "Anim" ini file).
#pragma once

#include "buildtree/problems.h"
#include "buildtree/tree_file_set.h"
#include "screens/screen_files.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace screens {

// The ships of misc\intro.asm, one bit each: bit 0 Atreides, bit 1 Harkonnen, bit 2 Ordos, bit 3
// Corrino (the check boxes' order). Other bits of the value are kept as read.
enum IntroShip : int { SHIP_ATREIDES = 0, SHIP_HARKONNEN, SHIP_ORDOS, SHIP_CORRINO, SHIP_COUNT };

bool intro_ship_shown(std::uint8_t value, int ship);
std::uint8_t with_intro_ship(std::uint8_t value, int ship, bool shown);

// "intro_ships_flag:", tab, "dc.b", tab, "%" and the value's eight binary digits.
std::string intro_ships_line(std::uint8_t value);

// Brings the byte at intro_ships_flag in misc\intro.asm to `value`, every other byte kept; a
// file without the label is written as that one line (ANSI, CR LF). False when it could not be
// written.
bool write_intro_ships(std::uint8_t value);

// The five lines of 2_HousesSelects.txt from house records 1..5: name<>shown<>x<>y.
std::vector<std::string> house_selects_lines();

// Writes ZOQ\herbs\2_HousesSelects.txt. False when it could not be written.
bool write_house_selects();

// Writes layer `code`'s element list to its own list file. False when the layer has no list
// file or it could not be written.
bool save_layer_elements(int code);

// A menu or starport animation layer's settings as its list's Save writes them: tlscnt, frmcnt,
// tmin and tmax in section "Anim" of the ini file at a tree path.
struct LayerAnim {
    std::string ini_path;
    std::uint8_t tlscnt = 0;
    std::uint8_t frmcnt = 0;
    std::int16_t tmin = 0;
    std::int16_t tmax = 0;
};

// What the user is told when a file of a layer's Save, at a tree path, cannot be written with the
// others: its name, that nothing is saved, and why when known.
std::string unwritten_layer_file_text(const std::string& tree_path);

// Adds what layer `code`'s list Save writes to `files`: its list file holding `elements` and, with
// `anim`, the animation settings file with its values (every other line as it was).
void add_layer_files(buildtree::TreeFileSet& files, int code,
                     const std::vector<ScreenElement>& elements, const LayerAnim* anim);

// The layer takes the animation settings its Save wrote.
void take_layer_anim(int code, const LayerAnim& anim);

// Layer `code`'s list Save: its element list and, with `anim`, its animation settings written
// together or neither; the layer takes the settings once written. What went wrong otherwise. The
// layer must have a list file.
buildtree::Problems save_layer(int code, const LayerAnim* anim);

} // namespace screens
