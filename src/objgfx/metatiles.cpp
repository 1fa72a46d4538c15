// Tile set and metatiles.
#include "objgfx/metatiles.h"

#include "buildtree/big_endian.h"
#include "buildtree/tree_file.h"
#include "objgfx/blocks.h"
#include "objgfx/state.h"
#include "objgfx/tiles.h"
#include "platform/ui/pictures.h"

#include <chrono>
#include <thread>

namespace objgfx {

namespace {

constexpr int EDITOR_WORK_ROW = 19;

// One whole tree file into a block; false on failure (an empty file reported "memory error").
bool read_whole(const char* tree_path, std::vector<std::uint8_t>& block,
                buildtree::Problems& problems)
{
    block.clear();
    const std::filesystem::path path = buildtree::resolve_tree_path(tree_path);
    buildtree::TreeFile file;
    if (path.empty() || !file.open(path)) {
        return false;
    }
    if (file.size() == 0) {
        // A block of 0 bytes cannot be had.
        problems.push_back({"!", "memory error"});
        return false;
    }
    const std::string& bytes = file.bytes();
    block.assign(bytes.begin(), bytes.end());
    return true;
}

// The 16 words of metatile m; metatile 0 for a number past the file, nullptr when empty.
const std::uint8_t* metatile_bytes(int metatile)
{
    const State& s = state();
    if (metatile < 0 || metatile >= s.metatile_count) {
        metatile = 0;
    }
    return s.metatile_count > 0 ? s.metatile_words.data() + std::size_t(metatile) * 32 : nullptr;
}

ui::Picture& work_picture()
{
    static thread_local ui::Picture picture;
    if (picture.width() != 32) {
        picture = ui::Picture(32, 32, 24);
    }
    return picture;
}

void report_unreadable_tileset(buildtree::Problems& problems)
{
    problems.push_back({"error | ошибка", "cant read metatiles and tileset files | не могу "
                                          "прочитать файлы метатайлов и тайл сэта"});
}

void set_counts(State& s)
{
    s.tileset_tile_count = std::uint16_t(std::min<std::size_t>(s.tileset_data.size() / 32, 0xFFFF));
    s.metatile_count = std::uint16_t(std::min<std::size_t>(s.metatile_words.size() / 32, 0xFFFF));
}

} // namespace

buildtree::Problems load_tileset_and_metatiles()
{
    State& s = state();
    buildtree::Problems problems;
    const bool tiles_read = read_whole("gfx\\game.smd", s.tileset_data, problems);
    const bool metatiles_read = read_whole("gfx\\metatiles.bin", s.metatile_words, problems);
    set_counts(s);
    if (!tiles_read || !metatiles_read) {
        report_unreadable_tileset(problems);
    }
    return problems;
}

bool reload_tileset_and_metatiles(buildtree::Problems& problems)
{
    std::vector<std::uint8_t> tiles;
    std::vector<std::uint8_t> metatiles;
    // Both files are read before either replaces the one in memory.
    if (!read_whole("gfx\\game.smd", tiles, problems) ||
        !read_whole("gfx\\metatiles.bin", metatiles, problems)) {
        report_unreadable_tileset(problems);
        return false;
    }
    State& s = state();
    s.tileset_data = std::move(tiles);
    s.metatile_words = std::move(metatiles);
    set_counts(s);
    rebuild_metatile_images();
    buildtree::append_problems(problems, load_radar_colors());
    return true;
}

void allocate_metatile_tables()
{
    State& s = state();
    const std::size_t size = std::size_t(s.metatile_count) + 1;
    // Tables only grow: a reload with fewer metatiles keeps the rows it has.
    if (s.metatiles.size() < size) {
        s.metatiles.resize(size);
        s.metatile_images.resize(size);
    }
    if (s.block_types.size() < size) {
        s.block_types.resize(size);
    }
    if (s.radar_colour_index.size() < size) {
        s.radar_colour_index.resize(size);
        s.radar_colour_rgb.resize(size);
    }
}

void decode_metatile_tiles(int metatile)
{
    State& s = state();
    const std::uint8_t* words = metatile_bytes(metatile);
    if (words == nullptr || metatile < 0) {
        return;
    }
    allocate_metatile_tables();
    Metatile& record = s.metatiles[std::size_t(metatile) < s.metatiles.size() ? metatile : 0];
    ui::Picture& work = work_picture();
    const int step = FULL_SIZE.cell_px;
    for (int i = 0; i < 16; ++i) {
        const int w = buildtree::peek_be_word(words + 2 * i);
        record.palette_line[i] = std::uint8_t(w >> 13 & 3);
        record.priority[i] = (w & 0x8000) != 0 ? 1 : 0;
        draw_tile_flipped_and_store(work, FULL_SIZE, record.palette_line[i] + 1, w >> 11 & 1,
                                    w >> 12 & 1, w & 0x7FF, (i % 4) * step, (i / 4) * step,
                                    record.pixels[i].data());
    }
}

void rebuild_metatile_images()
{
    State& s = state();
    allocate_metatile_tables();
    for (int m = 0; m < s.metatile_count; ++m) {
        decode_metatile_tiles(m);
        s.metatile_images[m] = work_picture();
    }
    ui::Picture& work = work_picture();
    work = ui::Picture(32, 32, 24, s.game_palettes[1].colours[0] | 0xFF000000u);
    ui::pictures().set(METATILE_WORK_PICTURE, work);
}

void draw_metatile_image(int metatile)
{
    State& s = state();
    if (metatile < 0 || std::size_t(metatile) >= s.metatiles.size()) {
        return;
    }
    const Metatile& record = s.metatiles[metatile];
    ui::Picture& image = s.metatile_images[metatile];
    if (image.width() != 32) {
        image = ui::Picture(32, 32, 24);
    }
    const int step = FULL_SIZE.cell_px;
    for (int i = 0; i < 16; ++i) {
        draw_tile_4bpp_zoomed(image, FULL_SIZE, record.palette_line[i] + 1, record.pixels[i].data(),
                              (i % 4) * step, (i / 4) * step);
    }
}

void draw_metatile_zoomed(ui::Picture& target, const TileView& view, int metatile, int x, int y,
                          int highlight_row)
{
    const std::uint8_t* words = metatile_bytes(metatile);
    if (words == nullptr) {
        return;
    }
    const int step = view.cell_px;
    for (int i = 0; i < 16; ++i) {
        const int w = buildtree::peek_be_word(words + 2 * i);
        int row = (w >> 13 & 3) + 1;
        if (row == highlight_row) {
            row = EDITOR_WORK_ROW;
        }
        draw_tile_flipped_zoomed(target, view, row, w >> 11 & 1, w >> 12 & 1, w & 0x7FF,
                                 x + (i % 4) * step, y + (i / 4) * step);
    }
}

void draw_metatile(ui::Picture& target, int metatile, int x, int y, int highlight_row)
{
    draw_metatile_zoomed(target, FULL_SIZE, metatile, x, y, highlight_row);
}

} // namespace objgfx
