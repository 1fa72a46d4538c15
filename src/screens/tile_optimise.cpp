// Optimising an element's tile file and matrix into a new pair of files.
#include "screens/tile_optimise.h"

#include "buildtree/tree_file.h"
#include "buildtree/tree_text.h"
#include "platform/os/atomic_file.h"
#include "screens/state.h"
#include "screens/tile_mirrors.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>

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

} // namespace

std::uint8_t optimize_smd_and_matrix(const std::string& tile_path, const std::string& matrix_path)
{
    const auto tiles = read_smd_file(buildtree::resolve_tree_path(tile_path));
    if (!tiles) {
        return OPTIMISE_NO_TILE_FILE;
    }
    MatrixRecord in;
    if (!load_matrix_file(buildtree::resolve_tree_path(matrix_path), in)) {
        return OPTIMISE_NO_MATRIX;
    }
    const std::map<int, SourceClass> classes = classify(in, *tiles);
    // Output tiles follow the representatives' own tile numbers.
    std::map<int, int> output_number;
    std::string tile_bytes;
    for (const auto& [source, c] : classes) {
        if (c.representative == source && source != 0) {
            output_number[source] = int(output_number.size()) + 1;
            const Tile t = tile_at(*tiles, std::size_t(source - 1));
            tile_bytes.append(t.begin(), t.end());
        }
    }
    const auto tile_out = free_output_path(tile_path, ".smd");
    if (!tile_out || !buildtree::write_tree_bytes(*tile_out, tile_bytes)) {
        return OPTIMISE_TILE_FILE_NOT_WRITTEN;
    }
    state().screen_file_pair[0] = *tile_out;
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
    const auto matrix_out = free_output_path(matrix_path, ".mtrx");
    // The priorities travel with their cells; a matrix read without them gets none.
    const int planes = in.planes >= 3 ? 3 : 2;
    if (!matrix_out || !buildtree::write_tree_bytes(*matrix_out, matrix_bytes(out, planes))) {
        return OPTIMISE_MATRIX_NOT_WRITTEN;
    }
    state().screen_file_pair[1] = *matrix_out;
    return OPTIMISE_DONE;
}

std::uint8_t optimise_layer_element(int code, int element)
{
    if (code < 0 || code >= LAYER_CODES) {
        return OPTIMISE_NO_TILE_FILE;
    }
    ScreenLayer& layer = state().screen_layers[std::size_t(code)];
    if (element < 1 || element >= int(layer.elements.size())) {
        return OPTIMISE_NO_TILE_FILE;
    }
    ScreenElement& e = layer.elements[std::size_t(element)];
    const std::size_t cut = layer.list_path.find_last_of('\\');
    if (cut == std::string::npos || !plain_file_name(e.gfx)) {
        return OPTIMISE_NO_TILE_FILE;
    }
    if (!plain_file_name(e.matrix)) {
        return OPTIMISE_NO_MATRIX;
    }
    const std::string folder = layer.list_path.substr(0, cut + 1);
    const std::uint8_t result = optimize_smd_and_matrix(folder + e.gfx, folder + e.matrix);
    if (result == OPTIMISE_DONE) {
        const auto& pair = state().screen_file_pair;
        e.gfx = pair[0].substr(pair[0].find_last_of('\\') + 1);
        e.matrix = pair[1].substr(pair[1].find_last_of('\\') + 1);
    }
    return result;
}

} // namespace screens
