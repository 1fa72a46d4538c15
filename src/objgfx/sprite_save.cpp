// Saving an edited sprite part.
#include "objgfx/sprite_save.h"

#include "buildtree/asm_source.h"
#include "buildtree/asm_text.h"
#include "buildtree/tree_file.h"
#include "buildtree/tree_tables.h"
#include "objgfx/sprite_config.h"
#include "platform/os/atomic_file.h"

#include <algorithm>
#include <utility>

namespace objgfx {

namespace {

int tile_side(int pixels)
{
    return std::clamp(pixels / 8, 1, 4) * 8;
}

std::uint16_t pixel_at(const SpritePixels& pixels, int x, int y)
{
    if (std::size_t(x) >= pixels.size() || std::size_t(y) >= pixels[std::size_t(x)].size())
        return 0;
    return pixels[std::size_t(x)][std::size_t(y)] & 15;
}

bool tile_is_empty(std::string_view tiles, int tile)
{
    const std::string_view bytes =
        tiles.substr(std::size_t(tile) * SPRITE_TILE_BYTES, SPRITE_TILE_BYTES);
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == 0; });
}

// Frames of the part's file before the part's own, counted among the listed frames.
std::size_t frame_in_file(const std::vector<SpriteConfig>& list, std::size_t sprite)
{
    std::size_t frame = 0;
    for (std::size_t i = 1; i < sprite; ++i) {
        if (list[i].path == list[sprite].path)
            ++frame;
    }
    return frame + 1;
}

bool read_whole(const std::string& tree_path, std::string& bytes)
{
    buildtree::TreeFile file;
    const std::filesystem::path path = buildtree::resolve_tree_path(tree_path);
    if (path.empty() || !file.open(path))
        return false;
    bytes = file.bytes();
    return true;
}

} // namespace

std::string sprite_tile_bytes(const SpritePixels& pixels, int width, int height)
{
    width = tile_side(width);
    height = tile_side(height);
    std::string bytes;
    bytes.reserve(std::size_t(width * height / 2));
    for (int tx = 0; tx < width; tx += 8) {
        for (int y = 0; y < height; ++y) {
            for (int x = tx; x < tx + 8; x += 2)
                bytes.push_back(
                    static_cast<char>(pixel_at(pixels, x, y) << 4 | pixel_at(pixels, x + 1, y)));
        }
    }
    return bytes;
}

int sprite_tiles_to_write(std::string_view tiles, int listed, const std::string& size_code,
                          bool save_all)
{
    const int made = int(tiles.size()) / SPRITE_TILE_BYTES;
    int count = listed;
    if (save_all) {
        const int code = sprite_size_code(size_code);
        count = code < 0 ? made : sprite_size_to_pixels(code, 0);
    } else if (made > 1 && tile_is_empty(tiles, made - 1)) {
        count = made - 1;
    }
    // A file shared with a larger part may list more tiles than this part makes.
    count = std::min(count, made);
    int last_drawn = 0;
    for (int t = 0; t < made; ++t) {
        if (!tile_is_empty(tiles, t))
            last_drawn = t + 1;
    }
    return std::max({count, last_drawn, 1});
}

std::string sprite_tile_field(const SpritePart& part)
{
    if (part.tile_label.empty() && !part.tile_expr.empty() && part.tile_expr[0] == '$') {
        const std::int32_t word = (buildtree::read_number(part.tile_expr) & ~0x1800) |
                                  part.h_mirror << 11 | part.v_mirror << 12;
        return buildtree::hex_word(word);
    }
    if (part.h_mirror && part.v_mirror)
        return part.tile_label + "|HVMirr";
    if (part.h_mirror)
        return part.tile_label + "|HMirr";
    if (part.v_mirror)
        return part.tile_label + "|VMirr";
    return part.tile_label;
}

std::string sprite_part_line(const SpritePart& part)
{
    return "\t\tdc.w\t" + buildtree::hex_word(part.x) + ",\t" + buildtree::hex_word(part.y) +
           ",\t" + buildtree::hex_word(part.y_offset) + ",\t" + part.size_code + ",\t" +
           sprite_tile_field(part) + ",\t" + buildtree::hex_word(part.x_offset);
}

namespace {

// A field's new text, in the notation its word has ("$" for a name).
std::string word_like(const buildtree::AsmValue& word, std::int32_t value)
{
    return buildtree::parse_asm_number(word.text)
               ? buildtree::format_datum_like(word.text, value, 2)
               : buildtree::hex_word(value);
}

} // namespace

std::optional<std::string> replace_sprite_part_line(std::string_view file_bytes, std::size_t frame,
                                                    std::size_t part, const SpritePart& value)
{
    buildtree::AsmSource source = buildtree::AsmSource::from_bytes(file_bytes);
    const std::optional<std::vector<ScannedFrame>> frames = scan_sprite_cfg(source);
    if (!frames || frame == 0 || frame >= frames->size() ||
        part >= (*frames)[frame].part_words.size() || (*frames)[frame].part_words[part].empty())
        return std::nullopt;
    const ScannedFrame& scanned = (*frames)[frame];
    const std::vector<buildtree::AsmValue>& words = scanned.part_words[part];
    const SpritePart& old = scanned.parts[part];
    // Only the fields that now mean something else are written; the others keep their text.
    const std::pair<bool, std::string> fields[SPRITE_PART_FIELDS] = {
        {old.x != value.x, word_like(words[0], value.x)},
        {old.y != value.y, word_like(words[1], value.y)},
        {old.y_offset != value.y_offset, word_like(words[2], value.y_offset)},
        {old.size_code != value.size_code, value.size_code},
        {sprite_tile_field(old) != sprite_tile_field(value), sprite_tile_field(value)},
        {old.x_offset != value.x_offset, word_like(words[5], value.x_offset)}};
    // The frame's words: its count, then six a part.
    std::vector<std::optional<std::string>> frame_words(1 + (part + 1) * SPRITE_PART_FIELDS);
    for (std::size_t k = 0; k < SPRITE_PART_FIELDS; ++k) {
        if (fields[k].first)
            frame_words[1 + part * SPRITE_PART_FIELDS + k] = fields[k].second;
    }
    buildtree::TableWrite how;
    how.name = scanned.label;
    if (!buildtree::write_tree_table(source, scanned.line, buildtree::tree_table("sprite frame"),
                                     frame_words, how)
             .empty())
        return std::nullopt;
    return source.bytes();
}

SpriteSaveOutcome save_sprite_part(const SpritePartEdit& edit)
{
    State& s = state();
    if (edit.sprite == 0 || edit.sprite >= s.sprite_list.size() ||
        edit.part >= s.sprite_list[edit.sprite].parts.size())
        return {SpriteSaveResult::CONFIG_FAILED, s.sprite_cfg_edit_path};
    const SpriteConfig& config = s.sprite_list[edit.sprite];
    SpritePart part = config.parts[edit.part];
    part.x_offset = edit.x_offset;
    part.y_offset = edit.y_offset;
    part.h_mirror = edit.h_mirror;
    part.v_mirror = edit.v_mirror;
    part.size_code = edit.size_code;
    part.tile_expr = sprite_tile_field(part);

    const int width = sprite_width(edit.size_code);
    const int height = sprite_height(edit.size_code);
    const std::string tiles = sprite_tile_bytes(edit.pixels, width, height);
    const int count =
        sprite_tiles_to_write(tiles, edit.listed_tiles, edit.size_code, edit.save_all_tiles);
    os::TreeWriter writer;
    const std::filesystem::path gfx_path = buildtree::resolve_tree_path(part.gfx_path);
    if (part.gfx_path.empty() || gfx_path.empty() ||
        !writer.stage(gfx_path,
                      std::string_view(tiles).substr(0, std::size_t(count) * SPRITE_TILE_BYTES)))
        return {SpriteSaveResult::GRAPHICS_FAILED, part.gfx_path};

    std::string cfg_bytes;
    const std::filesystem::path cfg_path = buildtree::resolve_tree_path(config.path);
    std::optional<std::string> rewritten;
    if (read_whole(config.path, cfg_bytes))
        rewritten = replace_sprite_part_line(cfg_bytes, frame_in_file(s.sprite_list, edit.sprite),
                                             edit.part, part);
    if (!rewritten || cfg_path.empty() || !writer.stage(cfg_path, *rewritten))
        return {SpriteSaveResult::CONFIG_FAILED, config.path};
    if (!writer.commit())
        return {SpriteSaveResult::GRAPHICS_FAILED, part.gfx_path};

    s.sprite_list[edit.sprite].parts[edit.part] = part;
    if (part.gfx_index < s.sprite_gfx_list.size())
        s.sprite_gfx_list[part.gfx_index].pixels = edit.pixels;
    s.sprite_gfx_files = s.sprite_gfx_list;
    s.sprite_configs = s.sprite_list;
    return {};
}

} // namespace objgfx
