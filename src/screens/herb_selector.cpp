// Reading and painting the house-selection cursor.
#include "screens/herb_selector.h"

#include "buildtree/asm_layout.h"
#include "buildtree/asm_source.h"
#include "buildtree/asm_text.h"
#include "buildtree/tree_file.h"
#include "buildtree/tree_tables.h"
#include "objgfx/sprite_config.h"
#include "objgfx/state.h"
#include "objgfx/tiles.h"
#include "platform/ui/draw.h"
#include "platform/ui/pictures.h"
#include "screens/image_transforms.h"

#include <algorithm>
#include <optional>

namespace screens {

namespace {

// The console places sprites by nine-bit coordinates, so no cursor spans more than this plane:
// a part placed farther off is cut at its edge.
constexpr int SPRITE_PLANE_SIZE = 512;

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

void read_part(CursorPart& part, std::vector<std::string> fields)
{
    part.sprite = objgfx::sprite_part_of(std::move(fields));
    const std::string& expr = part.sprite.tile_expr;
    const bool word =
        std::count(expr.begin(), expr.end(), '|') == 0 && !expr.empty() && expr[0] == '$';
    part.tile = word ? std::uint16_t(buildtree::read_number(expr) & 0x7FF) : 0;
}

} // namespace

void parse_cursor_definition(const buildtree::AsmSource& source, std::vector<CursorPart>& parts)
{
    parts.resize(1);
    parts[0] = CursorPart{};
    // The sprite under its label (a file without it: its first data): the count of parts less
    // one and then six words a part, however the lines split them and whatever labels stand
    // among them.
    buildtree::TreeTable sprite = buildtree::tree_table("bigcrs_spr_cfg");
    std::optional<std::size_t> first = source.find_label(sprite.name);
    for (std::size_t i = 0; !first && i < source.size(); ++i) {
        if (source.statement(i).is_data() && !source.statement(i).operands.empty()) {
            first = i;
        }
    }
    if (!first) {
        return;
    }
    const buildtree::AsmLayout layout(source);
    const std::vector<buildtree::AsmValue> count =
        buildtree::read_tree_table_at(layout, source, *first, sprite);
    if (count.empty()) {
        return;
    }
    parts.resize(std::size_t(std::uint8_t(count[0].number().value_or(0))) + 1);
    sprite.count += objgfx::SPRITE_PART_FIELDS * parts.size();
    const std::vector<buildtree::AsmValue> values =
        buildtree::read_tree_table_at(layout, source, *first, sprite);
    for (std::size_t j = 0; j < parts.size(); ++j) {
        const std::size_t at = 1 + objgfx::SPRITE_PART_FIELDS * j;
        if (at >= values.size()) {
            break;
        }
        std::vector<std::string> fields;
        for (std::size_t k = at; k < values.size() && k < at + objgfx::SPRITE_PART_FIELDS; ++k) {
            fields.push_back(values[k].text);
        }
        read_part(parts[j], std::move(fields));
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
    ui::Picture cursor(std::clamp(width, 1, SPRITE_PLANE_SIZE),
                       std::clamp(height, 1, SPRITE_PLANE_SIZE), 32, key | 0xFF000000u);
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
    const std::optional<buildtree::AsmSource> definition =
        buildtree::AsmSource::read(definition_path);
    if (!definition) {
        problems.push_back({"!", "2_herbselector.asm"});
        return problems;
    }
    parse_cursor_definition(*definition, s.herb_selector_parts);
    ui::pictures().set(picture, compose_cursor(s.herb_selector_parts, s.herb_selector_tiles));
    return problems;
}

} // namespace screens
