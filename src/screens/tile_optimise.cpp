// Optimising an element's tile file and matrix into a new pair of files.
#include "screens/tile_optimise.h"

#include "buildtree/tree_file.h"
#include "buildtree/tree_file_set.h"
#include "screens/screen_files.h"
#include "screens/screen_settings.h"
#include "screens/state.h"
#include "screens/tile_mirrors.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace screens {

namespace {

// What became of one tile number of the matrix: the representative tile it shows (0: blank) and
// whether it is that tile mirrored.
struct SourceClass {
    int representative = 0;
    std::uint8_t hmatch = 0;
    std::uint8_t vmatch = 0;
};

// The tests in the order they decide: as it is, left-right, upside down, half-turned.
constexpr std::array<std::array<int, 2>, 4> MATCH_ORDER = {{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};

bool all_zero(const Tile& tile)
{
    return std::all_of(tile.begin(), tile.end(), [](std::uint8_t b) { return b == 0; });
}

// Classes of the matrix's tile numbers, taken in the order the cells first show them: each tile
// joins the first earlier representative it repeats (as it is or mirrored), else starts its own
// class. A tile number 0 or past the file has no tile and counts as blank, like an all-zero tile
// (a sum of the bytes would call some drawn tiles blank).
std::map<int, SourceClass> classify(const MatrixRecord& m, std::span<const std::uint8_t> tiles)
{
    const std::size_t count = smd_tile_count(tiles.size());
    std::map<int, SourceClass> classes;
    std::vector<std::pair<int, Tile>> representatives;
    for (int y = 0; y < m.h; ++y) {
        for (int x = 0; x < m.w; ++x) {
            const int t = m.cell(x, y).tile;
            if (classes.count(t) != 0) {
                continue;
            }
            SourceClass& c = classes[t];
            if (t == 0 || std::size_t(t) > count || all_zero(tile_at(tiles, std::size_t(t - 1)))) {
                continue;
            }
            const Tile tile = tile_at(tiles, std::size_t(t - 1));
            for (const auto& representative : representatives) {
                const auto test = std::find_if(
                    MATCH_ORDER.begin(), MATCH_ORDER.end(), [&](const std::array<int, 2>& flips) {
                        return mirrored(representative.second, flips[0], flips[1]) == tile;
                    });
                if (test != MATCH_ORDER.end()) {
                    c = {representative.first, std::uint8_t((*test)[0]), std::uint8_t((*test)[1])};
                    break;
                }
            }
            if (c.representative == 0) {
                c.representative = t;
                representatives.emplace_back(t, tile);
            }
        }
    }
    return classes;
}

// "<path without extension>optNN<extension>" with the first NN (00..FF) that names no file.
std::optional<std::string> free_output_path(const std::string& path, const std::string& extension)
{
    const std::size_t slash = path.find_last_of("\\/");
    const std::size_t dot = path.rfind('.');
    const bool has_dot = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    const std::string stem = has_dot ? path.substr(0, dot) : path;
    for (int n = 0; n < 256; ++n) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02X", n);
        const std::string candidate = stem + "opt" + digits + extension;
        if (buildtree::tree_file_size(candidate) == -1) {
            return candidate;
        }
    }
    return std::nullopt;
}

// The optimised pair of a tile file and matrix, not yet written: new files beside the old ones.
struct OptimisedPair {
    std::uint8_t result = OPTIMISE_DONE; // what failed otherwise
    std::string tile_path;
    std::string tile_bytes;
    std::string matrix_path;
    std::string matrix_bytes;
};

OptimisedPair optimised_pair(const std::string& tile_path, const std::string& matrix_path)
{
    OptimisedPair pair;
    const auto tiles = read_smd_file(buildtree::resolve_tree_path(tile_path));
    if (!tiles) {
        pair.result = OPTIMISE_NO_TILE_FILE;
        return pair;
    }
    MatrixRecord in;
    if (!load_matrix_file(buildtree::resolve_tree_path(matrix_path), in)) {
        pair.result = OPTIMISE_NO_MATRIX;
        return pair;
    }
    const std::map<int, SourceClass> classes = classify(in, *tiles);
    // Output tiles follow the representatives' own tile numbers.
    std::map<int, int> output_number;
    for (const auto& [source, c] : classes) {
        if (c.representative == source && source != 0) {
            output_number[source] = int(output_number.size()) + 1;
            const Tile t = tile_at(*tiles, std::size_t(source - 1));
            pair.tile_bytes.append(t.begin(), t.end());
        }
    }
    MatrixRecord out = in;
    for (int y = 0; y < in.h; ++y) {
        for (int x = 0; x < in.w; ++x) {
            MatrixCell& cell = out.cells[std::size_t(x)][std::size_t(y)];
            const SourceClass& c = classes.at(cell.tile);
            cell.tile = std::uint8_t(c.representative == 0 ? 0 : output_number[c.representative]);
            cell.hflip = std::uint8_t((cell.hflip != 0) != (c.hmatch != 0));
            cell.vflip = std::uint8_t((cell.vflip != 0) != (c.vmatch != 0));
        }
    }
    // The priorities travel with their cells; a matrix read without them gets none.
    pair.matrix_bytes = matrix_bytes(out, in.planes >= 3 ? 3 : 2);
    const auto tile_out = free_output_path(tile_path, ".smd");
    const auto matrix_out = free_output_path(matrix_path, ".mtrx");
    if (!tile_out) {
        pair.result = OPTIMISE_TILE_FILE_NOT_WRITTEN;
    } else if (!matrix_out) {
        pair.result = OPTIMISE_MATRIX_NOT_WRITTEN;
    } else {
        pair.tile_path = *tile_out;
        pair.matrix_path = *matrix_out;
    }
    return pair;
}

std::string file_name(const std::string& tree_path)
{
    return tree_path.substr(tree_path.find_last_of('\\') + 1);
}

buildtree::Problems error_code(std::uint8_t result)
{
    return {{"!", "error code " + std::to_string(result)}};
}

void add_pair(buildtree::TreeFileSet& files, OptimisedPair& pair)
{
    files.add(pair.tile_path, std::move(pair.tile_bytes),
              unwritten_layer_file_text(pair.tile_path));
    files.add(pair.matrix_path, std::move(pair.matrix_bytes),
              unwritten_layer_file_text(pair.matrix_path));
}

} // namespace

OptimisedFiles optimize_smd_and_matrix(const std::string& tile_path, const std::string& matrix_path)
{
    OptimisedPair pair = optimised_pair(tile_path, matrix_path);
    if (pair.result != OPTIMISE_DONE) {
        return {pair.result, {}, {}};
    }
    OptimisedFiles written{OPTIMISE_DONE, pair.tile_path, pair.matrix_path};
    buildtree::TreeFileSet files;
    add_pair(files, pair);
    if (const std::optional<std::string> unwritten = files.write()) {
        return {*unwritten == unwritten_layer_file_text(written.tile_path)
                    ? OPTIMISE_TILE_FILE_NOT_WRITTEN
                    : OPTIMISE_MATRIX_NOT_WRITTEN,
                {},
                {}};
    }
    return written;
}

buildtree::Problems optimise_layer_element(int code, int element, const LayerAnim* anim)
{
    const buildtree::Problems no_tile_file = error_code(OPTIMISE_NO_TILE_FILE);
    if (code < 0 || code >= LAYER_CODES) {
        return no_tile_file;
    }
    ScreenLayer& layer = state().screen_layers[std::size_t(code)];
    if (element < 1 || element >= int(layer.elements.size())) {
        return no_tile_file;
    }
    const std::size_t cut = layer.list_path.find_last_of('\\');
    ScreenElement& e = layer.elements[std::size_t(element)];
    if (cut == std::string::npos || !plain_file_name(e.gfx)) {
        return no_tile_file;
    }
    if (!plain_file_name(e.matrix)) {
        return error_code(OPTIMISE_NO_MATRIX);
    }
    const std::string folder = layer.list_path.substr(0, cut + 1);
    OptimisedPair pair = optimised_pair(folder + e.gfx, folder + e.matrix);
    if (pair.result != OPTIMISE_DONE) {
        return error_code(pair.result);
    }
    // The list names the new pair in the same set, so the tree never holds a list without its
    // files, nor files the list does not name; the rest of the list's Save goes with it, since the
    // layer counts as saved after.
    std::vector<ScreenElement> elements = layer.elements;
    elements[std::size_t(element)].gfx = file_name(pair.tile_path);
    elements[std::size_t(element)].matrix = file_name(pair.matrix_path);
    buildtree::TreeFileSet files;
    add_pair(files, pair);
    add_layer_files(files, code, elements, anim);
    if (const std::optional<std::string> unwritten = files.write()) {
        return {{"error | ошибка", *unwritten}};
    }
    layer.elements = std::move(elements);
    if (anim != nullptr) {
        take_layer_anim(code, *anim);
    }
    return {};
}

} // namespace screens
