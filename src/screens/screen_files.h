// The working-folder files of a game screen: tile files (.smd), matrices (.mtrx) and element
// lists, read into records and written back byte for byte.
#pragma once

#include "objgfx/smd_files.h"
#include "platform/ui/picture.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace screens {

// ---- Tile files ----
using objgfx::read_smd_file;
using objgfx::smd_tile_count;
using objgfx::TILE_BYTES;
using objgfx::write_smd_file;

// A bare file name that can stand in an assembler include line (letters, digits, "_", "." and
// "-"): file names from folders and lists go into the include lists the assembler reads.
bool plain_file_name(std::string_view name);

// ---- Matrices ----
// offset      size   content
// 0           1      W, width in cells
// 1           1      H, height in cells
// 2           W*H    tile plane, rows from the top, cells from the left: tile number from 1,
//                    0 = empty cell
// 2+W*H       W*H    flag plane (optional): bit 4 horizontal flip, bit 0 vertical flip
// 2+2*W*H     W*H    priority plane (optional): nonzero = in front, kept as stored
struct MatrixCell {
    std::uint8_t tile = 0;
    std::uint8_t vflip = 0;
    std::uint8_t hflip = 0;
    std::uint8_t priority = 0;
};

struct MatrixRecord {
    std::string name;
    std::uint8_t w = 0;
    std::uint8_t h = 0;
    // [x][y], w + 1 columns of h + 1 cells: the extra column and row stay empty, so a reader
    // one past the edge meets an empty cell.
    std::vector<std::vector<MatrixCell>> cells;
    // How many planes the file held (1..3; 0 for a file without its size bytes).
    int planes = 0;

    MatrixCell cell(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < w && y < h ? cells[x][y] : MatrixCell{};
    }
};

// A matrix from its file bytes: missing bytes inside a plane read as 0, bytes after the third
// plane are ignored, fewer than two bytes give a 0 x 0 matrix.
MatrixRecord parse_matrix(std::string_view bytes);

// The file bytes of a matrix with its first `planes` planes (1..3).
std::string matrix_bytes(const MatrixRecord& matrix, int planes);

// Reads a matrix file into `matrix` (its name kept). False, with a 0 x 0 matrix, when the file
// cannot be read.
bool load_matrix_file(const std::filesystem::path& path, MatrixRecord& matrix);

// Writes the matrix with as many planes as it was read with (all three for a new one).
bool write_matrix_file(const std::filesystem::path& path, const MatrixRecord& matrix);

// ---- Element lists ----
// One element a line, ANSI with CR LF: tile file<>matrix file<>palette<>x<>y, the names bare
// file names of the screen's folder, the numbers decimal ("L08P2.smd<>15x14.mtrx<>0<>120<>0").
struct ScreenElement {
    std::string gfx;
    std::string matrix;
    std::uint8_t palette = 0;
    std::int16_t x = 0;
    std::int16_t y = 0;
    ui::Picture image; // made by the renderer; empty until then
};

// One element from a list line (UTF-8): missing fields are empty names or 0.
ScreenElement parse_element_line(std::string_view line);

// The list line of an element (UTF-8, no line end).
std::string element_line(const ScreenElement& element);

// The most data elements a layer holds.
constexpr std::size_t MAX_ELEMENTS = 255;

// The elements of a list file (element 0 the empty one, at most 255 data elements); nothing
// when the file cannot be read.
std::optional<std::vector<ScreenElement>> read_element_list(const std::filesystem::path& path);

// The bytes of a list file of elements 1..n, as tree text.
std::string element_list_bytes(const std::vector<ScreenElement>& elements);

// Writes elements 1..n as the list file at a tree path. False, the old file kept, on failure
// (buildtree::write_tree_bytes).
bool write_element_list(std::string_view tree_path, const std::vector<ScreenElement>& elements);

} // namespace screens
