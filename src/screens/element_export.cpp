// Placing a screen's elements into the export grid and the tile-map files made from it.
#include "screens/element_export.h"

#include "buildtree/asm_text.h"
#include "buildtree/big_endian.h"
#include "buildtree/tree_file.h"
#include "buildtree/tree_text.h"
#include "buildtree/write_refusal.h"
#include "platform/audio/sounds.h"
#include "platform/os/atomic_file.h"
#include "screens/state.h"

#include <algorithm>

namespace screens {

namespace {

constexpr const char* ERROR_TITLE = "Error | Ошибка";
constexpr std::uint32_t MAX_TILE_NUMBER = 0xFFFF;

void refuse(buildtree::Problems& problems, const std::string& text)
{
    audio::play_sound(audio::REFUSAL_SOUND);
    problems.push_back({ERROR_TITLE, text});
}

void report_unsaved(buildtree::Problems& problems, const std::string& path)
{
    refuse(problems, buildtree::with_tree_reason(
                         "cant save " + path + " file | не могу сохранить файл " + path, path));
}

// Tiles are counted and included whole: a short tail would shift every later tile of the
// screen while the cells keep their numbers.
bool whole_tiles(std::int64_t size, const std::string& name, buildtree::Problems& problems)
{
    if (size % std::int64_t(TILE_BYTES) == 0) {
        return true;
    }
    const std::string n = std::to_string(size);
    refuse(problems, "tile file " + name + " is not whole tiles (" + n +
                         " bytes, not a multiple of 32) | файл графики " + name +
                         " не из целых тайлов (" + n + " байт, не кратно 32)");
    return false;
}

std::string_view as_text(const std::vector<std::uint8_t>& bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::string without_extension(const std::string& name)
{
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// The empty tile leads the shared set: written and listed once, before the first tile file.
bool place_empty_tile(ExportRun& run, const std::string& folder, buildtree::Problems& problems)
{
    run.tile_image.assign(TILE_BYTES, 0);
    const std::string path = folder + "empty.smd";
    // An include line naming a file that was never written would only fail in the assembler.
    if (!buildtree::write_tree_bytes(path, std::string(TILE_BYTES, '\0'))) {
        report_unsaved(problems, path);
        return false;
    }
    run.include_text += "\t\t; стартовый пустой тайл\r\n\t\tincbin\t" + path + "\r\n\r\n";
    return true;
}

// Adds a tile file to the shared set, writes it into the folder and lists it.
bool place_tile_file(ExportRun& run, const GfxRecord& gfx, const std::string& folder,
                     buildtree::Problems& problems)
{
    if (run.tile_image.empty() && !place_empty_tile(run, folder, problems)) {
        return false;
    }
    run.tile_bytes += std::int32_t(gfx.data.size());
    // Appended at the end, so several new files of one layer stay one after another.
    run.tile_image.insert(run.tile_image.end(), gfx.data.begin(), gfx.data.end());
    const std::string path = folder + without_extension(gfx.name) + ".smd";
    if (!buildtree::write_tree_bytes(path, as_text(gfx.data))) {
        report_unsaved(problems, path);
        return false;
    }
    run.include_text += "\t\tincbin\t" + path + "\r\n";
    return true;
}

void place_cells(ExportGrid& grid, const MatrixRecord& matrix, const ScreenElement& element,
                 std::uint32_t base, std::uint32_t tiles, int all_priority)
{
    // Division truncates toward zero: an element a few pixels left of the plane starts at 0.
    const int tx = element.x / 8;
    const int ty = element.y / 8;
    for (int mx = 0; mx < matrix.w; ++mx) {
        for (int my = 0; my < matrix.h; ++my) {
            const int gx = tx + mx;
            const int gy = ty + my;
            const MatrixCell c = matrix.cell(mx, my);
            if (gx < 0 || gy < 0 || gx >= MAP_COLUMNS || gy >= EXPORT_GRID_ROWS || c.tile == 0 ||
                c.tile > tiles) {
                continue;
            }
            const bool priority = all_priority != 0 || c.priority != 0;
            std::uint32_t value = base + c.tile + (std::uint32_t(element.palette & 3) << 18) +
                                  (priority ? 1u << 20 : 0u);
            value |= (c.hflip != 0 ? 1u << 16 : 0u) | (c.vflip != 0 ? 1u << 17 : 0u);
            grid[std::size_t(gx)][std::size_t(gy)] = value;
        }
    }
}

template <typename Record> Record* find_named(std::vector<Record>& records, const std::string& name)
{
    const auto found = std::find_if(records.begin() + 1, records.end(),
                                    [&](const Record& r) { return r.name == name; });
    return found == records.end() ? nullptr : &*found;
}

// Places one element; false with its problem.
bool export_element(State& s, ExportRun& run, const ScreenElement& element, std::uint16_t& counter,
                    const std::string& folder, int all_priority, buildtree::Problems& problems)
{
    if (s.screen_matrices.size() <= 1) {
        refuse(problems, "matrixs array is empty | массив матриц пустой");
        return false;
    }
    const MatrixRecord* matrix = find_named(s.screen_matrices, element.matrix);
    if (s.screen_gfx.size() <= 1) {
        refuse(problems, "grafix array is empty | массив файлов графики пустой");
        return false;
    }
    GfxRecord* gfx = find_named(s.screen_gfx, element.gfx);
    if (matrix == nullptr || gfx == nullptr) {
        refuse(problems, "array no have this item | массив не имеет ячейки с таким именем\n\n" +
                             element.matrix + "\n\n" + element.gfx);
        return false;
    }
    const auto tiles = std::uint32_t(smd_tile_count(gfx->data.size()));
    const bool is_new = gfx->first_tile == -1;
    if (is_new && !whole_tiles(std::int64_t(gfx->data.size()), gfx->name, problems)) {
        return false;
    }
    if (is_new && counter + tiles > MAX_TILE_NUMBER) {
        // A tile number past 16 bits would run into the grid cell's flip bits.
        refuse(problems, "too many tiles for one screen | слишком много тайлов для одного экрана");
        return false;
    }
    const std::uint32_t base = is_new ? counter : std::uint16_t(gfx->first_tile);
    place_cells(run.grid, *matrix, element, base, tiles, all_priority);
    if (is_new) {
        if (!place_tile_file(run, *gfx, folder, problems)) {
            return false;
        }
        gfx->first_tile = std::int16_t(base);
    }
    counter = std::uint16_t(run.tile_bytes / std::int32_t(TILE_BYTES));
    return true;
}

} // namespace

ExportRun start_export_run()
{
    for (GfxRecord& gfx : state().screen_gfx) {
        gfx.first_tile = -1;
    }
    return {};
}

std::vector<std::uint8_t> export_grid_map_bytes(const ExportGrid& grid)
{
    std::vector<std::uint8_t> out(LAYER_MAP_BYTES);
    std::uint8_t* at = out.data();
    for (int y = 0; y < EXPORT_GRID_ROWS; ++y) {
        for (int x = 0; x < MAP_COLUMNS; ++x) {
            const std::uint32_t cell = grid[std::size_t(x)][std::size_t(y)];
            buildtree::poke_be_u24(at, (cell >> 16 & 0xFF) << 16 | (cell & 0xFFFF));
            at += MAP_CELL_BYTES;
        }
    }
    return out;
}

LayerPlacement export_screen_elements(ExportRun& run, int code, std::uint16_t counter,
                                      const std::string& folder, int all_priority)
{
    State& s = state();
    LayerPlacement result{counter, true, {}};
    if (code < 0 || code >= LAYER_CODES) {
        return result;
    }
    const std::vector<ScreenElement>& elements = s.screen_layers[std::size_t(code)].elements;
    for (std::size_t i = 1; i < elements.size(); ++i) {
        std::uint16_t reached = result.counter;
        if (!export_element(s, run, elements[i], reached, folder, all_priority, result.problems)) {
            result.ok = false;
            return result;
        }
        result.counter = reached;
    }
    return result;
}

ListedTiles append_incbin_lines_from_list(ExportRun& run, const std::string& list_path,
                                          std::int32_t counter, std::vector<std::uint8_t>& map,
                                          buildtree::Problems& problems)
{
    const std::size_t cut = list_path.find_last_of("\\/");
    const std::string list_folder = cut == std::string::npos ? "" : list_path.substr(0, cut + 1);
    std::vector<std::string> lines;
    const std::filesystem::path real = buildtree::resolve_tree_path(list_path);
    if (real.empty() || !buildtree::read_file_lines(real, lines)) {
        return {counter, true};
    }
    for (const std::string& line : lines) {
        if (line.empty()) {
            continue;
        }
        const std::string name = buildtree::field_at(line, "<>", 1);
        const std::string path = list_folder + name;
        // The name lands in an include line: anything but a bare name of the list's folder
        // could pull another file into the game or break the line.
        if (!plain_file_name(name)) {
            problems.push_back({"!", path});
            continue;
        }
        const std::int64_t size = buildtree::tree_file_size(path);
        const auto tiles = std::int32_t(size > 0 ? size / std::int64_t(TILE_BYTES) : 0);
        if (size <= 0 || counter + tiles > std::int32_t(MAX_TILE_NUMBER)) {
            continue;
        }
        if (!whole_tiles(size, path, problems)) {
            return {counter, false};
        }
        run.include_text += "\t\tincbin\t" + path + "\r\n";
        for (std::int32_t i = 1; i <= tiles; ++i) {
            std::uint8_t cell[MAP_CELL_BYTES];
            buildtree::poke_be_u24(cell, std::uint32_t(counter + i) + (1u << 19));
            map.insert(map.end(), cell, cell + MAP_CELL_BYTES);
        }
        counter += tiles;
    }
    return {counter, true};
}

int join_tilemaps(const std::string& left_path, const std::string& right_path,
                  const std::string& top_path, const std::string& bottom_path,
                  buildtree::Problems& problems)
{
    constexpr std::size_t HALF = 6144;
    constexpr std::size_t ROW = MAP_COLUMNS * MAP_CELL_BYTES;
    std::vector<std::uint8_t> maps[2];
    const std::string* sources[2] = {&left_path, &right_path};
    bool ok = true;
    for (int k = 0; k < 2 && ok; ++k) {
        const auto bytes = read_smd_file(buildtree::resolve_tree_path(*sources[k]));
        ok = bytes.has_value();
        if (ok) {
            maps[k] = *bytes;
            maps[k].resize(HALF, 0); // a shorter map reads on as empty cells
        }
    }
    std::vector<std::uint8_t> joined(2 * HALF);
    for (std::size_t row = 0; ok && row < 32; ++row) {
        for (int k = 0; k < 2; ++k) {
            std::copy_n(maps[k].begin() + std::ptrdiff_t(row * ROW), ROW,
                        joined.begin() + std::ptrdiff_t(row * 2 * ROW + std::size_t(k) * ROW));
        }
    }
    const std::string_view all = as_text(joined);
    ok = ok && buildtree::write_tree_bytes(top_path, all.substr(0, HALF)) &&
         buildtree::write_tree_bytes(bottom_path, all.substr(HALF));
    if (!ok) {
        problems.push_back({"!", "ошибка при склейке двух тайловых карт"});
        return 0;
    }
    return 1;
}

std::uint16_t map_cell_to_word(std::uint8_t attributes, std::uint16_t tile)
{
    return std::uint16_t((attributes & 0x1F) << 11 | (tile & (NAME_TABLE_TILES - 1)));
}

std::vector<std::uint8_t> tilemap_words(std::span<const std::uint8_t> cells)
{
    const std::size_t count = (cells.size() + MAP_CELL_BYTES - 1) / MAP_CELL_BYTES;
    std::vector<std::uint8_t> words(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        std::uint8_t cell[MAP_CELL_BYTES] = {};
        std::copy_n(cells.begin() + std::ptrdiff_t(i * MAP_CELL_BYTES),
                    std::min(MAP_CELL_BYTES, cells.size() - i * MAP_CELL_BYTES), cell);
        buildtree::poke_be_word(words.data() + i * 2,
                                map_cell_to_word(cell[0], buildtree::peek_be_word(cell + 1)));
    }
    return words;
}

} // namespace screens
