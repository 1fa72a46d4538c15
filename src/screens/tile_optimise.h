// Optimising an element's tile file and matrix: repeated tiles (as they are or mirrored) kept
// once, blank tiles dropped, the matrix renumbered with the flips that show every cell as before
// and its priorities kept; written as a new pair of files beside the old ones.
#pragma once

#include "buildtree/problems.h"
#include "screens/screen_settings.h"

#include <cstdint>
#include <string>

namespace screens {

// What an optimisation gave.
enum OptimiseResult : std::uint8_t {
    OPTIMISE_DONE = 1,
    OPTIMISE_NO_TILE_FILE = 3,
    OPTIMISE_NO_MATRIX = 4,
    OPTIMISE_NO_MEMORY = 5,
    OPTIMISE_TILE_FILE_NOT_WRITTEN = 6,
    OPTIMISE_MATRIX_NOT_WRITTEN = 7,
};

// What an optimisation of a pair gave, with the tree paths of the pair it wrote (empty unless
// done).
struct OptimisedFiles {
    std::uint8_t result = OPTIMISE_DONE;
    std::string tile_path;
    std::string matrix_path;
};

// Writes the optimised pair of the tile file and matrix at tree paths `tile_path` and
// `matrix_path` as <name>optNN.smd and <name>optNN.mtrx (NN the first free two-digit hexadecimal
// number of each), both or neither. The result says what failed otherwise.
OptimisedFiles optimize_smd_and_matrix(const std::string& tile_path,
                                       const std::string& matrix_path);

// Optimises element `element` of layer `code`, whose files lie in the folder of the layer's
// element list: the new pair and what the list's Save writes (the list naming the pair, bare file
// names, the layer's other elements as they stand; with `anim` its animation settings) are
// written as one set, and only then does the layer take them. A name that is not a bare file name
// is not opened. What went wrong otherwise: the error code of a pair that cannot be made, or the
// file that cannot be written and why (nothing written).
buildtree::Problems optimise_layer_element(int code, int element, const LayerAnim* anim);

} // namespace screens
