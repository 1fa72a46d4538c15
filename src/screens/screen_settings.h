// The screens page's small setting files: the house cursor positions of the house selection
// (ZOQ\herbs\2_HousesSelects.txt), the intro ships of the second title picture (misc\intro.asm)
// and the animation settings of a layer (its "Anim" ini file).
#pragma once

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

// Writes layer `code`'s tlscnt, frmcnt, tmin and tmax into section "Anim" of the ini file at a
// tree path. False when a key could not be written.
bool write_layer_anim(int code, const std::string& ini_path);

} // namespace screens
