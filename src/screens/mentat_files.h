// The mentats' build-tree files: the palette, the three face parts, the eyes and mouth frames
// (tile files in band order), the face positions of all five mentats and the Fremen choice.
//
// Band order: a picture is cut into bands at most 32 rows high, top to bottom; inside a band the
// tile columns follow left to right, inside a column the tiles top to bottom.
#pragma once

#include "objgfx/state.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace screens {

using objgfx::MentatPalette;
using objgfx::MentatPicture;

constexpr int MENTAT_COUNT = 5; // 1 Harkonnen, 2 Atreides, 3 Ordos, 4 Fremen, 5 Sardaukar
constexpr int FREMEN_MENTAT = 4;
constexpr int MENTAT_FRAMES = 5;
constexpr int FACE_SIDE = 144;
constexpr int EYES_WIDTH = 48;
constexpr int EYES_HEIGHT = 24;
constexpr int MOUTH_WIDTH = 56;
constexpr int MOUTH_HEIGHT = 40;
// The face parts' first rows and heights.
constexpr int TORSO_FIRST_ROWS[3] = {0, 56, 112};
constexpr int TORSO_ROWS[3] = {56, 56, 32};

// The palette beside the mentats' that previews a candidate colour.
constexpr int PREVIEW_PALETTE = 6;

// Layers: 1..5 eyes frames, 6..10 mouth frames 1..5, 11 the face.
constexpr int FIRST_MOUTH_LAYER = 6;
constexpr int FACE_LAYER = 11;

// A picture's pixels with its size, column-major. Pixels outside the picture read as slot 0 and
// take no writes, so a position from a file can never reach another picture's memory.
struct PixelView {
    std::uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;

    bool contains(int x, int y) const
    {
        return pixels != nullptr && x >= 0 && y >= 0 && x < width && y < height;
    }
    std::uint8_t get(int x, int y) const { return contains(x, y) ? pixels[x * height + y] : 0; }
    void set(int x, int y, std::uint8_t slot) const
    {
        if (contains(x, y))
            pixels[x * height + y] = slot;
    }
};

// The pixels of a layer of a picture record; no pixels for a layer outside 1..11.
PixelView mentat_layer(MentatPicture& picture, int layer);

// ---- Tiles ----
struct TilePlace {
    int left = 0;
    int top = 0;
};

// The tiles of rows first_row .. first_row + rows - 1 of a picture `width` wide, in band order.
std::vector<TilePlace> band_tile_order(int width, int first_row, int rows);

// Reads tiles in band order from `bytes` into the rows of the picture, two pixels a byte (the
// high nibble the left one). Stops at the end of the bytes (the rest unchanged) or when the rows
// are complete; returns the bytes taken.
std::size_t read_band_tiles(std::span<const std::uint8_t> bytes, const PixelView& picture,
                            int first_row, int rows);

// The tiles of the rows in band order, appended to `out`.
void write_band_tiles(std::vector<std::uint8_t>& out, const PixelView& picture, int first_row,
                      int rows);

// One tile: rows top..top + 7, and in each the bytes for x = left, left + 2, .. left + 6.
void write_mentat_tile(std::vector<std::uint8_t>& out, const PixelView& picture, int top, int left);

// The file bytes of a whole eyes file, mouth file or face part (0..2) of a picture record.
std::vector<std::uint8_t> mentat_eyes_bytes(MentatPicture& picture);
std::vector<std::uint8_t> mentat_mouth_bytes(MentatPicture& picture);
std::vector<std::uint8_t> mentat_torso_bytes(MentatPicture& picture, int part);

// ---- Files ----
// The folder of a mentat ("gfx\mentat\harkonnen\"); the Fremen's is fremen2 for the alternative.
std::string mentat_folder(int mentat, bool alternative_fremen);
// The file name stem, "fremen" in both Fremen folders.
std::string mentat_stem(int mentat);

// Reads at most 16 colour words into the palette record (slot 0 then shows magenta) and keeps
// the path. False, nothing changed, when the file cannot be read.
bool load_mentat_palette(const std::string& path, int palette);
// Reads one face part (first row 0, 56 or 112) into the face of a picture record.
bool load_mentat_torso_part(const std::string& path, int first_row, int picture);
// Read eyes or mouth frames 1..5; the path is kept also when the file cannot be read.
bool load_mentat_eyes_smd(const std::string& path, int picture);
bool load_mentat_mouth_smd(const std::string& path, int picture);

// Reads all files of mentat 1..5 from its folder into records `mentat` of both tables.
void load_mentat_files(int mentat, bool alternative_fremen);

// The four view positions (frame corners on the face enlarged four times) from the stored ones,
// and back.
void compute_mentat_view_positions(MentatPalette& palette);
void compute_mentat_stored_positions(MentatPalette& palette);

// A 16-bit value as the positions file writes it: upper-case hexadecimal without leading zeros.
std::string face_position_hex(std::int16_t value);
// The positions file's lines for mentats 1..5 (stored positions as they are).
std::vector<std::string> face_position_lines();

// The palette file bytes: 16 big-endian colour words; a slot whose colour is still the one read
// (slot 0: still magenta) gives the file's own word back.
std::vector<std::uint8_t> mentat_palette_bytes(const MentatPalette& palette);

// What a Save of mentat 1..5 would write of it: its files' bytes and its face positions. Two
// equal answers leave nothing to save between them; "" for another number.
std::string mentat_save_image(int mentat);

// The file that holds the Fremen choice.
inline constexpr const char* MENTAT_ASM_FILE = "gfx\\mentat\\mentat.asm";
inline constexpr const char* FACE_POSITIONS_FILE = "gfx\\mentat\\face_pos.asm";

// The Fremen choice of gfx\mentat\mentat.asm: 0 standard, else alternative; `fallback` when the
// file cannot be read or holds no setting.
std::uint8_t read_mentat_asm(std::uint8_t fallback);
// Rewrites gfx\mentat\mentat.asm whole; false when it cannot be written.
bool write_mentat_asm(bool alternative);

// What kept a Save from writing; nothing is written when anything did.
struct MentatSaveResult {
    bool refused = false;            // the alternative Fremen mentat is chosen: nothing written
    std::vector<std::string> failed; // the file that could not be written, by tree path
    std::string refusal; // why the table writer refused the face positions, "" when it did not
};

// Writes mentat m's palette, eyes, mouth and three face parts (files with an empty path are
// passed over) and the positions of all five mentats, recomputed from their view positions: all
// of them or none.
MentatSaveResult save_mentat(int mentat);

} // namespace screens
