// What an import delivers to a screen layer, a region part and a screen palette.
#include "screens/importer_targets.h"

#include "buildtree/tree_file.h"
#include "buildtree/tree_text.h"
#include "platform/os/atomic_file.h"
#include "screens/screen_palettes.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace screens {

namespace {

std::string folder_path(const std::string& folder, const std::string& name)
{
    return "ZOQ\\" + folder + "\\" + name;
}

bool file_present(const std::string& tree_path)
{
    const std::filesystem::path real = buildtree::resolve_tree_path(tree_path);
    std::error_code error;
    return !real.empty() && std::filesystem::exists(real, error);
}

bool same_cells(const MatrixRecord& a, const MatrixRecord& b)
{
    if (a.w != b.w || a.h != b.h)
        return false;
    for (int x = 0; x < a.w; ++x)
        for (int y = 0; y < a.h; ++y) {
            const MatrixCell p = a.cell(x, y);
            const MatrixCell q = b.cell(x, y);
            if (p.tile != q.tile || p.hflip != q.hflip || p.vflip != q.vflip ||
                p.priority != q.priority)
                return false;
        }
    return true;
}

ImportMatrix matrix_state(const std::string& tree_path, int w, int h)
{
    const std::filesystem::path real = buildtree::resolve_tree_path(tree_path);
    MatrixRecord found;
    std::error_code error;
    if (real.empty() || !std::filesystem::exists(real, error) ||
        std::filesystem::file_size(real, error) == 0 || error)
        return ImportMatrix::WRITE;
    load_matrix_file(real, found);
    return same_cells(found, numbered_matrix(w, h)) ? ImportMatrix::KEEP : ImportMatrix::EDITED;
}

} // namespace

std::string import_tile_name(int layer_code, int k)
{
    const std::string code = std::to_string(layer_code);
    return "L" + std::string(code.size() < 2 ? "0" : "") + code + "P" + std::to_string(k) + ".smd";
}

std::vector<std::uint8_t> element_tiles(const objgfx::RegionBlock& element)
{
    const int w = element.width() / 8;
    const int h = element.height() / 8;
    std::vector<std::uint8_t> tiles;
    tiles.reserve(std::size_t(w) * std::size_t(h) * TILE_BYTES);
    const auto index = [&](int x, int y) { return element.pixels[std::size_t(x)][std::size_t(y)]; };
    for (int ty = 0; ty < h; ++ty)
        for (int tx = 0; tx < w; ++tx)
            for (int r = 0; r < 8; ++r)
                for (int c = 0; c < 8; c += 2)
                    tiles.push_back(std::uint8_t((index(8 * tx + c, 8 * ty + r) & 15) << 4 |
                                                 (index(8 * tx + c + 1, 8 * ty + r) & 15)));
    return tiles;
}

MatrixRecord numbered_matrix(int w, int h)
{
    MatrixRecord matrix;
    matrix.w = std::uint8_t(w);
    matrix.h = std::uint8_t(h);
    matrix.planes = 1;
    matrix.cells.assign(std::size_t(w) + 1, std::vector<MatrixCell>(std::size_t(h) + 1));
    int number = 1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            matrix.cells[std::size_t(x)][std::size_t(y)].tile = std::uint8_t(number++);
    return matrix;
}

ScreenImportPlan plan_screen_import(int code, const std::string& folder,
                                    const std::vector<std::string>& row_names,
                                    const std::vector<objgfx::RegionBlock>& elements)
{
    ScreenImportPlan plan;
    plan.folder = folder;
    std::set<std::string> taken(row_names.begin(), row_names.end());
    std::set<std::string> edited;
    int k = 1;
    for (std::size_t i = 0; i + 1 < elements.size(); ++i) {
        const objgfx::RegionBlock& element = elements[i];
        // Every name the list holds is passed over, in whatever order its rows are.
        while (taken.count(import_tile_name(code, k)) != 0)
            ++k;
        PlannedElement planned;
        planned.tile_name = import_tile_name(code, k);
        taken.insert(planned.tile_name);
        planned.x = element.x;
        planned.y = element.y;
        planned.w = element.width() / 8;
        planned.h = element.height() / 8;
        planned.matrix_name = std::to_string(planned.w) + "x" + std::to_string(planned.h) + ".mtrx";
        planned.tiles = element_tiles(element);
        planned.matrix =
            matrix_state(folder_path(folder, planned.matrix_name), planned.w, planned.h);
        if (file_present(folder_path(folder, planned.tile_name)))
            plan.replaced_tile_files.push_back(planned.tile_name);
        if (planned.matrix == ImportMatrix::EDITED && edited.insert(planned.matrix_name).second)
            plan.edited_matrices.push_back(planned.matrix_name);
        plan.elements.push_back(std::move(planned));
    }
    return plan;
}

ScreenImportResult write_screen_import(const ScreenImportPlan& plan, std::uint8_t palette,
                                       bool rewrite_edited)
{
    ScreenImportResult result;
    std::set<std::string> written;
    for (const PlannedElement& element : plan.elements) {
        const std::string matrix_path = folder_path(plan.folder, element.matrix_name);
        const bool write_matrix = element.matrix == ImportMatrix::WRITE ||
                                  (element.matrix == ImportMatrix::EDITED && rewrite_edited);
        if (write_matrix && written.count(element.matrix_name) == 0) {
            const std::filesystem::path real = buildtree::resolve_tree_path(matrix_path);
            if (real.empty() || !write_matrix_file(real, numbered_matrix(element.w, element.h))) {
                result.failed = true;
                result.message = "Cant create matrix file " + matrix_path;
                return result;
            }
            written.insert(element.matrix_name);
        }
        const std::string tile_path = folder_path(plan.folder, element.tile_name);
        const std::filesystem::path real = buildtree::resolve_tree_path(tile_path);
        if (real.empty() || !write_smd_file(real, element.tiles)) {
            result.failed = true;
            result.message = "Cant create image file " + tile_path;
            return result;
        }
        ScreenElement row;
        row.gfx = element.tile_name;
        row.matrix = element.matrix_name;
        row.palette = palette;
        row.x = element.x;
        row.y = element.y;
        result.added.push_back(std::move(row));
    }
    return result;
}

bool replace_screen_palette(objgfx::ScreenPaletteRow& row,
                            const std::array<ui::Colour, 16>& colours)
{
    for (std::size_t k = 0; k < 16; ++k)
        row.colours[k] = colours[k] & 0xFFFFFFu;
    if (row.path.empty())
        return true;
    return buildtree::write_tree_bytes(row.path, screen_palette_bytes(row));
}

} // namespace screens
