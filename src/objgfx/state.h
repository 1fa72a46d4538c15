// The game-object graphics' own state: game palettes, the tile set and metatiles with their
// per-metatile tables, block animations, sprite configurations and pictures, icons, and the
// graphics configuration read at start-up.
#pragma once

#include "platform/ui/picture.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace objgfx {

using ui::Colour;

// Colour 0 of every game palette row 1..22 from start-up: the transparent colour.
constexpr Colour MAGENTA = 0x00FF00FFu;

constexpr int GAME_PALETTE_ROWS = 23;
constexpr int UNIT_RECORDS = 33;     // 1..32 used
constexpr int BUILDING_RECORDS = 20; // 1..19 used
constexpr int SPRITE_POINTERS = 481;
constexpr int SPRITE_SLOTS = 40; // house x 8 + direction slot

// One game palette of 16 screen colours (0x00BBGGRR) and the colour words they were read as (a
// Save gives back the file's own word for a colour the user left alone).
struct GamePaletteRow {
    std::array<Colour, 16> colours{};
    std::array<std::uint16_t, 16> file_words{};
};

// One palette of a full-screen picture: 16 colours, the words they were read as and the file it
// came from.
struct ScreenPaletteRow {
    std::array<Colour, 16> colours{};
    std::string path;
    std::array<std::uint16_t, 16> file_words{};
};

// One 32 x 32 map block: seven planes of 16 cells in row-major order. Decoding the name-table
// words fills palette_line, priority and pixels; the rest belongs to the de-duplication passes.
struct Metatile {
    std::array<std::uint8_t, 16> palette_line{};
    std::array<std::uint8_t, 16> priority{};
    std::array<std::uint16_t, 16> tile_number{};
    std::array<std::array<std::uint8_t, 32>, 16> pixels{}; // the cell as shown, flips applied
    std::array<std::uint8_t, 16> h_flip{};
    std::array<std::uint8_t, 16> v_flip{};
    std::array<std::uint8_t, 16> numbered{};
};

// One frame of a block animation: the metatile shown (0 = a pause) and for how long.
struct AnimationFrame {
    std::uint16_t metatile = 0;
    std::uint16_t timer = 0;
};

// A labelled list of frames of gfx\blk_anims.asm; frames[0] holds nothing.
struct BlockAnimation {
    std::string name;
    std::vector<AnimationFrame> frames = std::vector<AnimationFrame>(1);
};

// One hardware sprite part of a sprite frame.
struct SpritePart {
    std::uint8_t x = 0;        // width in pixels as the file writes it (not used for drawing)
    std::uint8_t y = 0;        // height in pixels as the file writes it
    std::int16_t y_offset = 0; // top-left corner relative to the sprite centre
    std::string size_code;     // "spr1x1" .. "spr4x4"
    std::string tile_expr;     // the tile field as written, mirror suffix included
    std::int16_t x_offset = 0;
    std::uint8_t h_mirror = 0;
    std::uint8_t v_mirror = 0;
    std::string tile_label; // tile_expr without its mirror suffix
    std::string gfx_path;   // the .smd file it resolved to ("" when unresolved)
    std::uint16_t gfx_index = 0;
};

// One sprite frame of the configuration sources.
struct SpriteConfig {
    std::string label; // "" for a follower frame
    std::string path;  // the configuration file, as its include line names it
    std::vector<SpritePart> parts;
};

// One sprite graphics file of 4_path_sprites_cfgs.asm with its decoded pixels.
struct SpriteGfxFile {
    std::string label;
    std::string path;
    std::uint8_t loaded = 0;
    std::string size_code;
    std::vector<std::vector<std::uint16_t>> pixels; // [column x][row y], colour index 0..15
};

// The icon fields of a unit or building record and its two pictures.
struct IconRecord {
    std::string small_icon_path;
    std::string small_icon_label;
    std::uint32_t icon_palette_type = 0; // game palette row of the small icon: 0, 2, 4, 17, 18
    std::string large_icon_path;
    std::string large_icon_label;
    std::string large_icon_palette_path;
    std::array<Colour, 16> large_icon_colors{};
    std::array<std::uint16_t, 16> large_icon_words{}; // as the palette file holds them
    ui::Picture small_icon_image;                     // 64 x 48
    ui::Picture large_icon_image;                     // 96 x 56
};

// The stored positions that keep a frame whole on the 144-pixel face: the positions file counts
// the eyes (48 x 24) from -32, -32 of the face's corner and the mouth (56 x 40) from -24, -56.
struct FacePositionRange {
    int low_x;
    int high_x;
    int low_y;
    int high_y;
};
inline constexpr FacePositionRange EYES_POSITIONS{-32, 64, -32, 88};
inline constexpr FacePositionRange MOUTH_POSITIONS{-24, 64, -56, 48};

// Colours and face positions of one mentat (colours are filled by the mentat page).
struct MentatPalette {
    std::array<Colour, 16> colours{};
    std::string palette_path;
    std::int16_t mouth_x = 0;
    std::int16_t mouth_y = 0;
    std::int16_t eyes_x = 0;
    std::int16_t eyes_y = 0;
    std::int16_t mouth_view_x = 0;
    std::int16_t mouth_view_y = 0;
    std::int16_t eyes_view_x = 0;
    std::int16_t eyes_view_y = 0;
    // The colour words as the palette file held them: slot 0 shows magenta and odd levels show
    // as the even ones, but Save gives the game back its own word for every slot the user did not
    // change.
    std::array<std::uint16_t, 16> file_words{};
};

// The pictures of one mentat, one palette slot a byte, column-major (pixel (x, y) at x * height
// + y). Frame 0 of each kind is never filled.
struct MentatPicture {
    std::array<std::uint8_t, 144 * 144> face{};
    std::array<std::array<std::uint8_t, 56 * 40>, 6> mouth_frames{};
    std::array<std::array<std::uint8_t, 48 * 24>, 6> eye_frames{};
    std::string eyes_path;
    std::string mouth_path;
    std::array<std::string, 3> torso_paths;
};

// What one house's campaign map shows in one mission (1..9, 10 the finale).
struct CampaignMissionRegions {
    std::array<std::uint8_t, 10> region_slots{};
    std::int16_t arrow_x = 0;
    std::int16_t arrow_y = 0;
    std::int16_t arrow_base = 0;
    std::uint8_t battle_region = 0;
};

struct CampaignHouseRegions {
    std::array<CampaignMissionRegions, 11> missions{}; // 1..10 used
};

struct RegionPaletteChoice {
    std::array<std::uint8_t, 4> slot_palettes{};
};

struct State {
    // ---- Palettes ----
    std::array<GamePaletteRow, GAME_PALETTE_ROWS> game_palettes{};
    std::array<ScreenPaletteRow, 6> ending_palettes{}; // 1..5 used
    // Colour 0 of each ending line as the file holds it (the table shows the transparent colour).
    std::array<std::uint16_t, 6> ending_colour_zero{};
    std::array<ScreenPaletteRow, 15> screen_palettes{};
    Colour transparent_colour = MAGENTA;

    // ---- Tiles and metatiles ----
    std::vector<std::uint8_t> tileset_data;
    std::uint16_t tileset_tile_count = 0;
    std::vector<std::uint8_t> metatile_words;
    std::uint16_t metatile_count = 0;
    std::vector<Metatile> metatiles;
    std::vector<ui::Picture> metatile_images;
    std::vector<std::uint8_t> font_tiles;
    std::array<Colour, 16> cursor_palette{};

    // ---- Block types, radar colours, animations ----
    std::vector<std::uint8_t> block_types;
    std::vector<std::uint16_t> plain_metatiles = std::vector<std::uint16_t>(1);
    std::int16_t slab_metatile = 0;
    std::int16_t wall_metatile = 0;
    std::int16_t bloom_metatile = 0;
    std::vector<std::uint8_t> radar_colour_index;
    std::vector<Colour> radar_colour_rgb;
    std::vector<BlockAnimation> block_animations = std::vector<BlockAnimation>(1);

    // ---- Sprites ----
    std::vector<std::string> sprite_pointers;
    std::vector<SpriteConfig> sprite_configs = std::vector<SpriteConfig>(1);
    std::vector<SpriteConfig> sprite_list = std::vector<SpriteConfig>(1);
    std::vector<SpriteGfxFile> sprite_gfx_files;
    std::vector<SpriteGfxFile> sprite_gfx_list;
    std::string sprite_cfg_edit_path;
    // Per unit record, house x 8 + slot; an empty picture where the kind has none.
    std::vector<std::array<ui::Picture, SPRITE_SLOTS>> unit_sprite_images =
        std::vector<std::array<ui::Picture, SPRITE_SLOTS>>(UNIT_RECORDS);

    // ---- Icons ----
    std::array<IconRecord, UNIT_RECORDS> unit_icons{};
    std::array<IconRecord, BUILDING_RECORDS> building_icons{};
    // The five small icons the palette previews show.
    std::array<std::array<std::uint8_t, 384>, 5> preview_icons{};

    // ---- Colour work ----
    // The one nearest-colour search set of the program: entries 1..count are the prepared
    // colours (alpha 255, so none is 0) sorted by green then red; entries 0 and count + 1 are 0.
    std::vector<Colour> palette_lookup = std::vector<Colour>(2);
    // Per green level, the entry where the search starts.
    std::array<std::uint16_t, 256> palette_lookup_index{};
    // The set is the Mega Drive grid (its first 513 entries), which has a faster way to the
    // same answers.
    bool palette_lookup_is_grid = false;

    // ---- Start-up configuration of the other pages ----
    std::array<std::uint16_t, 14> tile_limits{};
    std::array<MentatPalette, 7> mentat_palettes{};
    std::vector<MentatPicture> mentat_pixels = std::vector<MentatPicture>(6); // 1..5 used
    std::uint8_t fremen_alt_mentat = 0;
    std::uint8_t intro_flags = 0;
    std::array<RegionPaletteChoice, 46> region_palette_choice{};
    std::array<CampaignHouseRegions, 6> campaign_regions{};
};

// The layer's state.
State& state();

// Back to the start-up state (tests): colour 0 of game palette rows 1..22 magenta.
// Returns false when the state could not be made afresh.
bool reset_state();

} // namespace objgfx
