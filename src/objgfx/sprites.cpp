// Sprite drawing and unit sprite pictures.
#include "objgfx/sprites.h"

#include "buildtree/state.h"
#include "objgfx/sprite_config.h"
#include "objgfx/state.h"
#include "objgfx/tiles.h"
#include "platform/ui/draw.h"

#include <vector>

namespace objgfx {

namespace {

constexpr ui::Colour OPAQUE = 0xFF000000u;

// Frame `frame` of the first entry labelled `name`; nullptr when there is none.
const SpriteConfig* find_frame(const std::string& name, int frame)
{
    const auto& list = state().sprite_list;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].label == name) {
            const std::size_t at = i + std::size_t(std::max(frame, 0));
            return at < list.size() ? &list[at] : nullptr;
        }
    }
    return nullptr;
}

std::uint16_t part_pixel(const SpriteGfxFile* gfx, int x, int y)
{
    // Pixels outside the graphics file's grid are index 0.
    if (gfx == nullptr || std::size_t(x) >= gfx->pixels.size() ||
        std::size_t(y) >= gfx->pixels[x].size()) {
        return 0;
    }
    return gfx->pixels[x][y] & 15;
}

// Draws the parts from the last to the first, so that part 0 ends on top. A part's pixels whose
// colour is colour 0 of the row are transparent.
void draw_parts(ui::Picture& out, const SpriteConfig& config, int palette_row)
{
    const State& s = state();
    const auto& colours = s.game_palettes[palette_row].colours;
    const ui::Colour background = colours[0];
    for (std::size_t i = config.parts.size(); i-- > 0;) {
        const SpritePart& part = config.parts[i];
        const int w = sprite_width(part.size_code);
        const int h = sprite_height(part.size_code);
        const SpriteGfxFile* gfx = part.gfx_index < s.sprite_gfx_list.size()
                                       ? &s.sprite_gfx_list[part.gfx_index]
                                       : nullptr;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const int sx = part.h_mirror ? w - 1 - x : x;
                const int sy = part.v_mirror ? h - 1 - y : y;
                const ui::Colour colour = colours[part_pixel(gfx, sx, sy)];
                if (colour != background) {
                    out.set_pixel(x + part.x_offset + 16, y + part.y_offset + 16, colour | OPAQUE);
                }
            }
        }
    }
}

bool valid_row(int row)
{
    return row >= 0 && row < GAME_PALETTE_ROWS;
}

struct SlotDraw {
    int p = -1; // offset from the sprite number; -1: no picture
    int frame = 0;
    int hflip = 0;
    int vflip = 0;
};

std::array<SlotDraw, 8> slots_of_kind(int kind)
{
    switch (kind) {
    case 0:
    case 6:
        return {SlotDraw{0}};
    case 1:
    case 7:
    case 8:
    case 9:
        return {SlotDraw{0},  {1},          {2},          {1, 0, 0, 1},
                {0, 0, 0, 1}, {1, 0, 1, 1}, {2, 0, 1, 0}, {1, 0, 1, 0}};
    case 2:
        return {SlotDraw{0},  {2},          {4},          {2, 0, 0, 1},
                {0, 0, 0, 1}, {2, 0, 1, 1}, {4, 0, 1, 0}, {2, 0, 1, 0}};
    case 3:
    case 4:
        return {SlotDraw{0}, {}, {3}, {}, {6}, {}, {3, 0, 1, 0}, {}};
    case 10:
    case 11:
    case 12:
    case 13: {
        std::array<SlotDraw, 8> slots{};
        for (int d = 0; d < 8; ++d) {
            slots[d] = {0, 9 * d, 0, 0};
        }
        return slots;
    }
    default:
        return {};
    }
}

struct FrameCell {
    int p;
    int frame;
    int cell; // 0..24: which of the editor's 25 frame views, in their order
};

std::vector<FrameCell> frame_cells(int unit, int kind)
{
    switch (kind) {
    case 0:
        return {{0, 0, 0},  {1, 0, 4},  {2, 0, 5},  {3, 0, 9}, {4, 0, 10},
                {5, 0, 14}, {6, 0, 15}, {7, 0, 16}, {8, 0, 17}};
    case 1:
    case 5:
        return {{0, 0, 0}, {3, 0, 1},  {6, 0, 2},  {1, 0, 5}, {4, 0, 6},
                {7, 0, 7}, {2, 0, 10}, {5, 0, 11}, {8, 0, 12}};
    case 2:
        return {{0, 0, 0}, {1, 0, 4}, {2, 0, 5}, {3, 0, 9}, {4, 0, 10}};
    case 3:
    case 4:
        return {{0, 0, 0},  {1, 0, 1},  {2, 0, 2},  {3, 0, 10}, {4, 0, 11},
                {5, 0, 12}, {6, 0, 17}, {7, 0, 18}, {8, 0, 19}};
    case 6:
        if (unit == buildtree::SANDWORM_UNIT) {
            return {{0, 0, 0}, {5, 0, 20}, {6, 0, 21}, {7, 0, 22}, {8, 0, 23}, {9, 0, 24}};
        }
        return {{0, 0, 0}};
    case 7:
        return {{0, 0, 0}, {1, 0, 5}, {2, 0, 10}, {3, 0, 20}, {4, 0, 21}, {5, 0, 22}};
    case 8:
        return {{0, 0, 0}, {1, 0, 5}, {2, 0, 10}};
    case 9:
        return {{0, 0, 0}, {1, 0, 5}, {2, 0, 10}, {-1, 0, 20}};
    default:
        return {{0, 0, 0}, {0, 1, 5}, {0, 2, 10}, {0, 3, 15}, {0, 4, 17}};
    }
}

} // namespace

bool draw_sprite_frame(ui::Drawing& drawing, const std::string& name, int palette_row, int frame)
{
    const SpriteConfig* config = find_frame(name, frame);
    if (config == nullptr || !valid_row(palette_row)) {
        return false;
    }
    drawing.box(0, 0, 32, 32, state().game_palettes[palette_row].colours[0]);
    draw_parts(drawing.target(), *config, palette_row);
    return true;
}

bool draw_sprite_to_image(const std::string& name, ui::Picture& target, int palette_row, int hflip,
                          int vflip, int frame)
{
    const SpriteConfig* config = find_frame(name, frame);
    if (config == nullptr || !valid_row(palette_row)) {
        return false;
    }
    const ui::Colour background = state().game_palettes[palette_row].colours[0];
    ui::Picture work(32, 32, 32, background | OPAQUE);
    draw_parts(work, *config, palette_row);
    if (target.width() != 32 || target.height() != 32 || target.depth() != 32) {
        target = ui::Picture(32, 32, 32);
    }
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            target.set_pixel(x, y, work.pixel(hflip ? 31 - x : x, vflip ? 31 - y : y));
        }
    }
    make_color_transparent(target, background);
    return true;
}

void build_unit_sprite_images(int unit, int sprite_number, int sprite_kind)
{
    State& s = state();
    if (unit < 0 || unit >= UNIT_RECORDS) {
        return;
    }
    auto& pictures = s.unit_sprite_images[unit];
    for (ui::Picture& picture : pictures) {
        picture = ui::Picture();
    }
    const std::array<SlotDraw, 8> slots = slots_of_kind(sprite_kind);
    for (int house = 0; house < 5; ++house) {
        // The sandworm keeps its own colours for every house.
        const int row = sprite_kind == 6 ? 1 : HOUSE_PALETTE_ROWS[house];
        for (int slot = 0; slot < 8; ++slot) {
            const SlotDraw& d = slots[slot];
            if (d.p < 0) {
                continue;
            }
            // An unknown label leaves the slot's new picture blank.
            ui::Picture& picture = pictures[house * 8 + slot];
            picture = ui::Picture(32, 32, 32, 0);
            draw_sprite_to_image(sprite_pointer_label(sprite_number + d.p), picture, row, d.hflip,
                                 d.vflip, d.frame);
        }
    }
}

void build_all_unit_sprite_images()
{
    const auto& units = buildtree::state().units;
    for (int u = 1; u < UNIT_RECORDS; ++u) {
        build_unit_sprite_images(u, units[u].sprite_number, units[u].sprite_type);
    }
}

std::vector<UnitGfxFrame> unit_gfx_frames(int unit, int sprite_number, int sprite_kind)
{
    std::vector<UnitGfxFrame> frames;
    if (sprite_kind < 0 || sprite_kind > 13) {
        return frames;
    }
    for (const FrameCell& f : frame_cells(unit, sprite_kind)) {
        frames.push_back({sprite_pointer_label(sprite_number + f.p), f.frame, f.cell});
    }
    return frames;
}

std::string sprite_pointer_label(int index)
{
    const auto& pointers = state().sprite_pointers;
    return index >= 0 && std::size_t(index) < pointers.size() ? pointers[index] : std::string();
}

} // namespace objgfx
