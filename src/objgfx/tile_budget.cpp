// Sprite tiles from the sprite path file, the distinct metatile tiles and the budget bar.
#include "objgfx/tile_budget.h"

#include "buildtree/asm_source.h"
#include "buildtree/asm_text.h"
#include "buildtree/state.h"
#include "buildtree/tree_file.h"
#include "objgfx/state.h"
#include "objgfx/tileset_save.h"
#include "objgfx/tree_lines.h"
#include "platform/ui/draw.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace objgfx {

namespace {

const ui::Colour WHITE = ui::rgb(255, 255, 255);
const ui::Colour BLACK = ui::rgb(0, 0, 0);
const ui::Colour DARK_RED = ui::rgb(100, 0, 0);
const ui::Colour LIGHT_GREEN = ui::rgb(100, 255, 100);
constexpr int BAR_X = 40;
constexpr int TILES_PER_PIXEL = 3;

bool unit_gfx_enabled(int record)
{
    const auto& units = buildtree::state().units;
    return record > 0 && static_cast<std::size_t>(record) < units.size() &&
           units[static_cast<std::size_t>(record)].gfx_enable != 0;
}

// The record number of one "UNIT_nn_GFX_ENABLE" piece: the number between its first two "_".
int unit_of_piece(const std::string& piece)
{
    const std::size_t first = piece.find('_');
    if (first == std::string::npos) {
        return 0;
    }
    const std::size_t second = piece.find('_', first + 1);
    return buildtree::read_number(piece.substr(
        first + 1, second == std::string::npos ? std::string::npos : second - first - 1));
}

// The condition line split at the word OR in any letter case.
std::vector<std::string> split_at_or(const std::string& line)
{
    std::string upper = line;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t at = upper.find("OR", start); at != std::string::npos;
         at = upper.find("OR", start)) {
        pieces.push_back(line.substr(start, at - start));
        start = at + 2;
    }
    pieces.push_back(line.substr(start));
    return pieces;
}

// The skip flag after a condition line, from the flag before it.
bool skip_after_condition(const std::string& line, bool skip)
{
    const std::vector<std::string> pieces = split_at_or(line);
    if (pieces.size() == 1) {
        return unit_gfx_enabled(unit_of_piece(pieces[0])) ? skip : true;
    }
    return std::none_of(pieces.begin(), pieces.end(),
                        [](const std::string& p) { return unit_gfx_enabled(unit_of_piece(p)); });
}

int incbin_tiles(std::string_view operand)
{
    const std::string field(operand);
    const std::int64_t size =
        buildtree::tree_file_size(buildtree::parse_asm_quoted(field).value_or(field));
    return size > 0 ? static_cast<int>(size / 32) : 0;
}

std::string four_wide(int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%4d", value);
    return text;
}

} // namespace

int count_sprite_path_lines(const std::vector<std::string>& lines)
{
    bool counting = false;
    bool skip = false;
    int sum = 0;
    for (const std::string& line : lines) {
        const buildtree::AsmStatement statement = buildtree::parse_asm_statement(line);
        if (!counting) {
            counting = statement.label == "units_spr";
            continue;
        }
        if (statement.label == "units_spr_end") {
            break;
        }
        const std::string_view operands = statement.operand_field(line);
        if (statement.is("incbin") && !skip) {
            sum += incbin_tiles(operands);
        } else if (statement.is("if") && operands.starts_with("(U")) {
            skip = skip_after_condition(std::string(operands), skip);
        } else if (statement.is("endif")) {
            skip = false;
        }
    }
    return sum;
}

int count_sprite_path_tiles()
{
    std::vector<std::string> lines;
    if (!read_tree_lines("gfx\\sprites_gfx\\4_path_sprites_cfgs.asm", lines)) {
        return 0;
    }
    return count_sprite_path_lines(lines);
}

void draw_tile_budget_bar(ui::Drawing& d)
{
    const int sprites = count_sprite_path_tiles();
    const int loaded = state().tileset_tile_count;
    d.set_font(0);
    d.box(0, 0, 680, 41, BLACK);
    d.draw_text(5, 0, "limit:", WHITE, BLACK);
    d.box(BAR_X, 4, TILE_BUDGET / TILES_PER_PIXEL, 8, ui::rgb(0, 100, 0));
    d.draw_text(645, 0, std::to_string(TILE_BUDGET), WHITE, BLACK);
    d.draw_text(5, 13, "old:", WHITE, BLACK);
    d.box(BAR_X, 17, (loaded + sprites) / TILES_PER_PIXEL, 8, ui::rgb(0, 30, 200));
    d.line_span(BAR_X + loaded / TILES_PER_PIXEL, 17, 1, 8, LIGHT_GREEN);
    d.draw_text(645, 13, four_wide(loaded + sprites), WHITE, BLACK);
    d.draw_text(5, 26, "new:", WHITE, BLACK);
}

void draw_tile_counter(ui::Drawing& d, int count, bool show_progress)
{
    d.set_font(0);
    d.box(645, 30, 50, 11, BLACK);
    d.draw_text(645, 26, four_wide(count), WHITE, BLACK);
    if (show_progress) {
        d.line_span(BAR_X + count / TILES_PER_PIXEL, 30, 1, 8, DARK_RED);
    }
}

TileCount count_unique_metatile_tiles(buildtree::Problems& problems)
{
    State& s = state();
    const std::size_t n = std::min<std::size_t>(s.metatile_count, s.metatiles.size());
    TileCount count;
    count.metatile_tiles = number_metatile_tiles(std::span<Metatile>(s.metatiles.data(), n));
    count.sprite_tiles = count_sprite_path_tiles();
    if (count.metatile_tiles + count.sprite_tiles > TILE_BUDGET) {
        problems.push_back(
            {"alert | предупреждение",
             "you have overlimit tiles. you need to clear some metatiles or remove some "
             "unit's gfx\n\nу вас превышение лимита тайлов. вам необходимо удалить "
             "графику каких-то метатайлов либо не загружать графику каких-либо юнитов."});
    }
    return count;
}

void draw_new_tile_row(ui::Drawing& d, const TileCount& count)
{
    const int own = count.metatile_tiles;
    d.box(BAR_X, 26, 639, 14, BLACK);
    // The progress lines of every new tile, left to right, fill the bar up to the count.
    if (own > 0) {
        d.box(BAR_X, 30, own / TILES_PER_PIXEL + 1, 8, DARK_RED);
    }
    draw_tile_counter(d, own + count.sprite_tiles, false);
    d.box(BAR_X + 1 + own / TILES_PER_PIXEL, 30, count.sprite_tiles / TILES_PER_PIXEL, 8, DARK_RED);
    d.line_span(BAR_X + own / TILES_PER_PIXEL, 30, 1, 8, LIGHT_GREEN);
}

} // namespace objgfx
