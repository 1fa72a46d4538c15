// What an import delivers: a screen layer's new tile and matrix files, the screen palette file
// (a region part's new blocks: maps::append_import_blocks).
#pragma once

#include "objgfx/region_blocks.h"
#include "objgfx/state.h"
#include "screens/screen_files.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace screens {

// The tile file name of a layer's k-th imported element (from 1): "L04P1.smd".
std::string import_tile_name(int layer_code, int k);

// The 4-bit tiles of an element's colour indices, tile rows from the top, tiles from the left,
// each tile's rows from the top with the left pixel in the high four bits.
std::vector<std::uint8_t> element_tiles(const objgfx::RegionBlock& element);

// A matrix of w x h cells numbered 1, 2, 3 ... row by row, tile plane only.
MatrixRecord numbered_matrix(int w, int h);

// The matrix file an element uses: written anew, or already there as the import would write it,
// or there with other contents (the user edited it since).
enum class ImportMatrix { WRITE, KEEP, EDITED };

struct PlannedElement {
    std::string tile_name;
    std::string matrix_name;
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::vector<std::uint8_t> tiles;
    int w = 0; // in tiles
    int h = 0;
    ImportMatrix matrix = ImportMatrix::WRITE;
};

struct ScreenImportPlan {
    std::string folder;
    std::vector<PlannedElement> elements;
    // Tile files the import would replace: present in the folder under a chosen name.
    std::vector<std::string> replaced_tile_files;
    // Matrix files of an element's size whose contents are not the plain numbering.
    std::vector<std::string> edited_matrices;
};

// Names and contents of the files for `elements` (all but the spare last record) of layer
// `code` in ZOQ\<folder>\: tile names count up from P1, skipping every name of `row_names` (the
// rows the list keeps) and every name given to an earlier element.
ScreenImportPlan plan_screen_import(int code, const std::string& folder,
                                    const std::vector<std::string>& row_names,
                                    const std::vector<objgfx::RegionBlock>& elements);

struct ScreenImportResult {
    // The list rows of the elements written, in order (palette `palette`).
    std::vector<ScreenElement> added;
    bool failed = false;
    std::string message; // "Cant create matrix file ..." or "Cant create image file ..."
};

// Writes the plan: per element its matrix (unless kept; an edited one only when
// `rewrite_edited`) and then its tile file. Stops at the first file that cannot be written.
ScreenImportResult write_screen_import(const ScreenImportPlan& plan, std::uint8_t palette,
                                       bool rewrite_edited);

// Sets the colours of a screen palette row and writes its file when it has one. False (the
// colours set all the same) when the file could not be written.
bool replace_screen_palette(objgfx::ScreenPaletteRow& row,
                            const std::array<ui::Colour, 16>& colours);

} // namespace screens
