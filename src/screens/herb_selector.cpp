// Reading and painting the house-selection cursor.
#include "screens/herb_selector.h"

#include "buildtree/asm_text.h"
#include "buildtree/tree_file.h"
#include "buildtree/tree_text.h"
#include "objgfx/sprite_config.h"
#include "objgfx/state.h"
#include "objgfx/tiles.h"
#include "platform/ui/draw.h"
#include "platform/ui/pictures.h"
#include "screens/image_transforms.h"

#include <algorithm>

namespace screens {

namespace {

ui::Picture paint_part(const CursorPart& part, const std::vector<std::uint8_t>& tiles)
{
    const int w = objgfx::sprite_width(part.sprite.size_code);
    const int h = objgfx::sprite_height(part.sprite.size_code);
    const ui::Colour key = objgfx::state().cursor_palette[0] | 0xFF000000u;
    ui::Picture picture(w, h, 32, key);
    // A label names no tile we can find, and a number below the base points before the file:
    // such parts stay blank.
    const bool has_tiles = part.tile >= CURSOR_TILE_BASE;
    int t = int(part.tile) - CURSOR_TILE_BASE;
    for (int x = 0; x < w; x += 8) {
        for (int y = 0; y < h; y += 8, ++t) {
            if (has_tiles && std::size_t(t + 1) * 32 <= tiles.size()) {
                objgfx::draw_cursor_tile(picture, tiles, t, x, y);
            }
        }
    }
    return picture;
}

void read_part_line(CursorPart& part, const std::string& text)
{
    part.sprite = objgfx::parse_sprite_part_line(text);
    const std::string& expr = part.sprite.tile_expr;
    const bool word =
        std::count(expr.begin(), expr.end(), '|') == 0 && !expr.empty() && expr[0] == '$';
    part.tile = word ? std::uint16_t(buildtree::read_number(expr) & 0x7FF) : 0;
}

} // namespace

void parse_cursor_definition(const std::vector<std::string>& lines, std::vector<CursorPart>& parts)
{
    parts.resize(1);
    parts[0] = CursorPart{};
    std::size_t j = 0;
    std::size_t count = 0;
    for (const std::string& line : lines) {
        const std::string text = buildtree::strip_asm_line(line, buildtree::ASM_DC_W);
        if (text.empty()) {
            continue;
        }
        if (text.find(':') != std::string::npos) {
            j = 0;
        } else if (text.find(',') != std::string::npos) {
            if (j < parts.size()) {
                read_part_line(parts[j], text);
            }
            ++j;
            if (j == count + 1) {
                return;
            }
        } else {
            count = std::uint8_t(buildtree::read_number(text));
            parts.resize(count + 1);
            j = 0;
        }
    }
}

ui::Picture compose_cursor(std::vector<CursorPart>& parts, const std::vector<std::uint8_t>& tiles)
{
    const ui::Colour key = objgfx::state().cursor_palette[0];
    int width = 0;
    int height = 0;
    for (CursorPart& part : parts) {
        part.plain = paint_part(part, tiles);
        ui::Picture m = part.plain;
        if (part.sprite.h_mirror) {
            m = mirror_image_horizontal(m);
        }
        if (part.sprite.v_mirror) {
            m = mirror_image_vertical(m);
        }
        objgfx::make_color_transparent(m, key);
        part.mirrored = std::move(m);
        width = std::max(width, part.sprite.x_offset + part.plain.width());
        height = std::max(height, part.sprite.y_offset + part.plain.height());
    }
    ui::Picture cursor(std::max(width, 1), std::max(height, 1), 32, key | 0xFF000000u);
    ui::Drawing drawing(cursor);
    for (const CursorPart& part : parts) {
        drawing.draw_picture_alpha(part.mirrored, part.sprite.x_offset, part.sprite.y_offset);
    }
    objgfx::make_color_transparent(cursor, key);
    return cursor;
}

buildtree::Problems load_herb_selector(const std::string& tiles_path,
                                       const std::string& definition_path, int picture)
{
    State& s = state();
    buildtree::Problems problems;
    s.herb_selector_tiles.clear();
    buildtree::TreeFile tiles;
    const auto tiles_real = buildtree::resolve_tree_path(tiles_path);
    if (!tiles_real.empty() && tiles.open(tiles_real)) {
        s.herb_selector_tiles.assign(tiles.bytes().begin(), tiles.bytes().end());
    } else {
        problems.push_back({"!", "hselcurs.smd"});
    }
    s.herb_selector_parts.resize(1);
    s.herb_selector_parts[0] = CursorPart{};
    std::vector<std::string> lines;
    const auto definition_real = buildtree::resolve_tree_path(definition_path);
    if (definition_real.empty() || !buildtree::read_file_lines(definition_real, lines)) {
        problems.push_back({"!", "2_herbselector.asm"});
        return problems;
    }
    parse_cursor_definition(lines, s.herb_selector_parts);
    ui::pictures().set(picture, compose_cursor(s.herb_selector_parts, s.herb_selector_tiles));
    return problems;
}

} // namespace screens
