// The Regions tab's edits of the part under edit: the block tools, their undo, the size change,
// the block drag on the map, the drawing copy of the palettes and Save graphics.
#include "buildtree/write_refusal.h"
#include "maps/region_files.h"
#include "maps/region_pictures.h"
#include "maps/state.h"
#include "objgfx/colour_reduction.h"
#include "platform/audio/sounds.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/model.h"
#include "shell/regions/region_block_dialog.h"
#include "shell/regions/regions_page.h"

#include <algorithm>
#include <optional>
#include <string>

namespace shell {

namespace {

maps::Regions& regions()
{
    return maps::state().regions;
}

maps::RegionBlock* selected_block(RegionsPageState& page)
{
    maps::RegionPart& part = regions().editor_state;
    const int b = page.block;
    // The closing block is never edited.
    if (b < 1 || b >= part.last_block()) {
        return nullptr;
    }
    return &part.blocks[static_cast<std::size_t>(b)];
}

maps::RegionBlock* backed_up_block(RegionsPageState& page)
{
    maps::RegionBlock* block = selected_block(page);
    if (block) {
        page.block_backup = *block;
    }
    return block;
}

bool inside(const maps::RegionBlock& block, int x, int y)
{
    return x >= 0 && y >= 0 && x < block.width() && y < block.height();
}

std::uint8_t& pixel(maps::RegionBlock& block, int x, int y)
{
    return block.pixels[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}

void set_block_row(int block)
{
    const maps::RegionPart& part = regions().editor_state;
    if (block < 1 || block >= part.last_block()) {
        return;
    }
    const maps::RegionBlock& b = part.blocks[static_cast<std::size_t>(block)];
    ui::Model& m = ui::model();
    m.set_item_text(LIST_REGION_BLOCKS, block - 1, 1, std::to_string(b.x));
    m.set_item_text(LIST_REGION_BLOCKS, block - 1, 2, std::to_string(b.y));
    m.set_item_text(LIST_REGION_BLOCKS, block - 1, 3, std::to_string(b.size_code));
}

} // namespace

void pencil_region_pixel(RegionsPageState& page, int x, int y)
{
    maps::RegionBlock* block = selected_block(page);
    if (block && inside(*block, x, y)) {
        backed_up_block(page);
        pixel(*block, x, y) = static_cast<std::uint8_t>(page.selected_colour);
    }
}

void fill_region_pixels(RegionsPageState& page, int x, int y)
{
    maps::RegionBlock* block = selected_block(page);
    if (block && inside(*block, x, y)) {
        backed_up_block(page);
        maps::flood_fill_region_block(page.block, x, y,
                                      static_cast<std::uint8_t>(page.selected_colour), -1);
    }
}

void stamp_region_block(RegionsPageState& page, int x, int y)
{
    const auto& stamp = page.stamp;
    maps::RegionBlock* block = backed_up_block(page);
    if (!block) {
        return;
    }
    for (std::size_t c = 0; c < stamp.size(); ++c) {
        for (std::size_t r = 0; r < stamp[c].size(); ++r) {
            const int bx = x + static_cast<int>(c);
            const int by = y + static_cast<int>(r);
            if (stamp[c][r] != 0 && inside(*block, bx, by)) {
                pixel(*block, bx, by) = stamp[c][r];
            }
        }
    }
}

void shift_region_block(RegionsPageState& page, int dx, int dy)
{
    maps::RegionBlock* block = backed_up_block(page);
    if (!block) {
        return;
    }
    const maps::RegionBlock before = *block;
    for (int x = 0; x < block->width(); ++x) {
        for (int y = 0; y < block->height(); ++y) {
            const int from_x = x - dx;
            const int from_y = y - dy;
            pixel(*block, x, y) = inside(before, from_x, from_y)
                                      ? before.pixels[static_cast<std::size_t>(from_x)]
                                                     [static_cast<std::size_t>(from_y)]
                                      : 0;
        }
    }
}

void resize_region_block(RegionsPageState& page, std::uint8_t size_code)
{
    maps::RegionBlock* block = selected_block(page);
    if (!block || size_code > 15 || block->size_code == size_code) {
        return;
    }
    backed_up_block(page);
    maps::RegionBlock resized = maps::make_region_block(block->x, block->y, size_code);
    for (int x = 0; x < std::min(block->width(), resized.width()); ++x) {
        for (int y = 0; y < std::min(block->height(), resized.height()); ++y) {
            pixel(resized, x, y) = pixel(*block, x, y);
        }
    }
    *block = std::move(resized);
    set_block_row(page.block);
}

void undo_region_block(RegionsPageState& page)
{
    maps::RegionBlock* block = selected_block(page);
    const maps::RegionBlock& backup = page.block_backup;
    // A backup of another size code than 0..15 was never taken.
    if (!block || backup.pixels.empty()) {
        return;
    }
    block->size_code = backup.size_code;
    block->pixels = backup.pixels;
    set_block_row(page.block);
}

void prepare_region_stamp(RegionsPageState& page, const ui::Picture& picture)
{
    auto& stamp = page.stamp;
    stamp.clear();
    if (picture.empty()) {
        return;
    }
    const auto colours = maps::edited_region_colours();
    std::array<ui::Colour, maps::REGION_PALETTE_COLOURS> row{};
    for (std::size_t c = 0; c < row.size(); ++c) {
        row[c] = colours[c] & 0xFFFFFFu;
    }
    const ui::Picture nearest = objgfx::remap_image_with_dither(row, picture, 0);
    if (nearest.empty()) {
        return;
    }
    stamp.assign(static_cast<std::size_t>(nearest.width()),
                 std::vector<std::uint8_t>(static_cast<std::size_t>(nearest.height()), 0));
    for (int x = 0; x < nearest.width(); ++x) {
        for (int y = 0; y < nearest.height(); ++y) {
            const ui::Colour c = nearest.pixel(x, y) & 0xFFFFFFu;
            // The first equal colour, as a row with two equal colours shows one of them.
            const auto hit = std::find(row.begin(), row.end(), c);
            stamp[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] =
                hit == row.end() ? 0 : static_cast<std::uint8_t>(hit - row.begin());
        }
    }
}

void drag_region_block(RegionsPageState& page, int dx, int dy, bool finished)
{
    maps::RegionBlock* block = selected_block(page);
    if (!block) {
        return;
    }
    block->x = static_cast<std::int16_t>(block->x + dx);
    block->y = static_cast<std::int16_t>(block->y + dy);
    page.drag_total_x += dx;
    page.drag_total_y += dy;
    if (!finished) {
        return;
    }
    maps::RegionPart& part = regions().editor_state;
    set_block_row(page.block);
    // The blocks after a middle block stay where they were: only the first block moves the part.
    const int last = part.last_block() - 1;
    if (page.block > 1 && page.block < last) {
        maps::RegionBlock& next = part.blocks[static_cast<std::size_t>(page.block + 1)];
        next.x = static_cast<std::int16_t>(next.x - page.drag_total_x);
        next.y = static_cast<std::int16_t>(next.y - page.drag_total_y);
        set_block_row(page.block + 1);
    }
    page.drag_total_x = 0;
    page.drag_total_y = 0;
}

void refresh_region_drawing_copy()
{
    maps::Regions& r = regions();
    const auto row = static_cast<std::size_t>(std::clamp(r.current_house, 0, 5));
    for (int c : {0, 8, 9, 10, 11, 12, 13, 14}) {
        r.palettes[row].colours[static_cast<std::size_t>(c)] = r.pick_colour;
    }
    for (std::size_t k = 0; k < 6; ++k) {
        r.composed_picture_palettes[k] = r.palettes[k];
    }
}

void report_unwritten_file(const std::string& tree_path)
{
    audio::play_sound(audio::REFUSAL_SOUND);
    ui::message_box("error | ошибка", buildtree::unwritten_tree_file_text(tree_path, tree_path));
}

void report_refused_write(const std::string& refusal)
{
    audio::play_sound(audio::REFUSAL_SOUND);
    ui::message_box("error | ошибка", refusal);
}

bool save_region_graphics_page(RegionsPageState& page)
{
    ui::Model& m = ui::model();
    bool zero_row = false;
    for (int row = 0; row < m.item_count(LIST_REGION_BLOCKS); ++row) {
        const bool zero = m.item_text(LIST_REGION_BLOCKS, row, 1) == "0" &&
                          m.item_text(LIST_REGION_BLOCKS, row, 2) == "0" &&
                          m.item_text(LIST_REGION_BLOCKS, row, 3) == "0";
        m.set_item_colour(LIST_REGION_BLOCKS, row,
                          zero ? ui::rgb(200, 100, 100) : ui::rgb(255, 255, 255));
        zero_row = zero_row || zero;
    }
    if (zero_row) {
        ui::message_box("Error | Ошибка",
                        "In a list of regions cant be item with 0 0 0 values\n\nВ листе регионов "
                        "не может быть значения с тремя нулями");
        return false;
    }
    maps::Regions& r = regions();
    const int part = page.part;
    // The part takes the edit for the write and gives it back when nothing was written: the edit
    // stays unsaved, and the part shows what its files hold.
    std::optional<maps::RegionPart> before;
    if (part >= 1 && part <= maps::REGION_PART_COUNT) {
        before = r.parts[static_cast<std::size_t>(part)];
        r.parts[static_cast<std::size_t>(part)] = r.editor_state;
    }
    std::string refusal;
    const std::vector<std::string> failed = maps::save_region_graphics(&refusal);
    if (!refusal.empty() || !failed.empty()) {
        if (before) {
            r.parts[static_cast<std::size_t>(part)] = *before;
        }
        if (!refusal.empty()) {
            report_refused_write(refusal);
        } else {
            report_refused_write(buildtree::nothing_saved_files_text(failed));
        }
        return false;
    }
    for (maps::RegionPart& saved : r.parts) {
        if (!saved.label.empty()) {
            const std::string bytes = maps::region_part_tile_bytes(saved);
            saved.tile_data.assign(bytes.begin(), bytes.end());
            saved.has_tile_data = true;
        }
    }
    page.palettes_saved = maps::region_palette_lines(r.palettes);
    return true;
}

namespace {

bool same_blocks(const std::vector<maps::RegionBlock>& a, const std::vector<maps::RegionBlock>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const maps::RegionBlock& x, const maps::RegionBlock& y) {
                          return x.x == y.x && x.y == y.y && x.size_code == y.size_code &&
                                 x.pixels == y.pixels;
                      });
}

} // namespace

bool region_part_unsaved(const RegionsPageState& page)
{
    const maps::Regions& r = regions();
    return page.part >= 1 && page.part <= maps::REGION_PART_COUNT &&
           !same_blocks(r.editor_state.blocks, r.parts[static_cast<std::size_t>(page.part)].blocks);
}

bool region_graphics_unsaved(const RegionsPageState& page)
{
    // The palettes as their Save writes them: the colours shown only on screen do not count.
    return maps::region_palette_lines(regions().palettes) != page.palettes_saved ||
           region_part_unsaved(page);
}

} // namespace shell
