// Mentat palettes, pictures and positions in the build tree.
#include "screens/mentat_files.h"

#include "buildtree/asm_layout.h"
#include "buildtree/asm_source.h"
#include "buildtree/asm_table_writer.h"
#include "buildtree/asm_text.h"
#include "buildtree/listed_table_writes.h"
#include "buildtree/tree_file.h"
#include "buildtree/tree_file_set.h"
#include "buildtree/tree_tables.h"
#include "buildtree/tree_text.h"
#include "objgfx/colours.h"
#include "objgfx/tree_lines.h"
#include "platform/os/atomic_file.h"
#include "platform/os/text_codec.h"
#include "screens/screen_files.h"

#include <algorithm>
#include <array>

namespace screens {

namespace {

constexpr int BAND_ROWS = 32;
constexpr int TILE_SIDE = 8;

struct MentatName {
    const char* folder;
    const char* stem;
};

constexpr std::array<MentatName, MENTAT_COUNT + 1> NAMES = {{
    {"", ""},
    {"harkonnen", "harkonnen"},
    {"atreides", "atreides"},
    {"ordos", "ordos"},
    {"fremen", "fremen"},
    {"sardaukar", "sardaukar"},
}};

bool valid_mentat(int mentat)
{
    return mentat >= 1 && mentat <= MENTAT_COUNT;
}

std::string_view as_text(const std::vector<std::uint8_t>& bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

PixelView face_of(MentatPicture& picture)
{
    return mentat_layer(picture, FACE_LAYER);
}

} // namespace

PixelView mentat_layer(MentatPicture& picture, int layer)
{
    if (layer >= 1 && layer < FIRST_MOUTH_LAYER) {
        return {picture.eye_frames[layer].data(), EYES_WIDTH, EYES_HEIGHT};
    }
    if (layer >= FIRST_MOUTH_LAYER && layer < FACE_LAYER) {
        return {picture.mouth_frames[layer - 5].data(), MOUTH_WIDTH, MOUTH_HEIGHT};
    }
    if (layer == FACE_LAYER) {
        return {picture.face.data(), FACE_SIDE, FACE_SIDE};
    }
    return {};
}

std::vector<TilePlace> band_tile_order(int width, int first_row, int rows)
{
    std::vector<TilePlace> order;
    for (int band = first_row; band < first_row + rows; band += BAND_ROWS) {
        const int band_end = std::min(band + BAND_ROWS, first_row + rows);
        for (int left = 0; left < width; left += TILE_SIDE) {
            for (int top = band; top < band_end; top += TILE_SIDE) {
                order.push_back({left, top});
            }
        }
    }
    return order;
}

std::size_t read_band_tiles(std::span<const std::uint8_t> bytes, const PixelView& picture,
                            int first_row, int rows)
{
    std::size_t at = 0;
    for (const TilePlace& tile : band_tile_order(picture.width, first_row, rows)) {
        for (int y = tile.top; y < tile.top + TILE_SIDE; ++y) {
            for (int x = tile.left; x < tile.left + TILE_SIDE; x += 2) {
                if (at == bytes.size()) {
                    return at;
                }
                const std::uint8_t pair = bytes[at++];
                picture.set(x, y, std::uint8_t(pair >> 4));
                picture.set(x + 1, y, std::uint8_t(pair & 15));
            }
        }
    }
    return at;
}

void write_mentat_tile(std::vector<std::uint8_t>& out, const PixelView& picture, int top, int left)
{
    for (int y = top; y < top + TILE_SIDE; ++y) {
        for (int x = left; x < left + TILE_SIDE; x += 2) {
            out.push_back(
                std::uint8_t((picture.get(x, y) & 15) << 4 | (picture.get(x + 1, y) & 15)));
        }
    }
}

void write_band_tiles(std::vector<std::uint8_t>& out, const PixelView& picture, int first_row,
                      int rows)
{
    for (const TilePlace& tile : band_tile_order(picture.width, first_row, rows)) {
        write_mentat_tile(out, picture, tile.top, tile.left);
    }
}

std::vector<std::uint8_t> mentat_eyes_bytes(MentatPicture& picture)
{
    std::vector<std::uint8_t> out;
    for (int frame = 1; frame <= MENTAT_FRAMES; ++frame) {
        write_band_tiles(out, mentat_layer(picture, frame), 0, EYES_HEIGHT);
    }
    return out;
}

std::vector<std::uint8_t> mentat_mouth_bytes(MentatPicture& picture)
{
    std::vector<std::uint8_t> out;
    for (int frame = 1; frame <= MENTAT_FRAMES; ++frame) {
        write_band_tiles(out, mentat_layer(picture, frame + 5), 0, MOUTH_HEIGHT);
    }
    return out;
}

std::vector<std::uint8_t> mentat_torso_bytes(MentatPicture& picture, int part)
{
    std::vector<std::uint8_t> out;
    write_band_tiles(out, face_of(picture), TORSO_FIRST_ROWS[part], TORSO_ROWS[part]);
    return out;
}

std::string mentat_folder(int mentat, bool alternative_fremen)
{
    if (!valid_mentat(mentat)) {
        return "";
    }
    const std::string folder = mentat == FREMEN_MENTAT && alternative_fremen
                                   ? std::string("fremen2")
                                   : std::string(NAMES[std::size_t(mentat)].folder);
    return "gfx\\mentat\\" + folder + "\\";
}

std::string mentat_stem(int mentat)
{
    return valid_mentat(mentat) ? NAMES[std::size_t(mentat)].stem : "";
}

bool load_mentat_palette(const std::string& path, int palette)
{
    const auto bytes = read_smd_file(buildtree::resolve_tree_path(path));
    if (!bytes) {
        return false;
    }
    MentatPalette& record = objgfx::state().mentat_palettes.at(std::size_t(palette));
    record.palette_path = path;
    for (std::size_t slot = 0; slot < 16 && slot * 2 < bytes->size(); ++slot) {
        // An odd last byte is the high byte of a word whose low byte is 0.
        const std::uint8_t low = slot * 2 + 1 < bytes->size() ? (*bytes)[slot * 2 + 1] : 0;
        const auto word = std::uint16_t((*bytes)[slot * 2] << 8 | low);
        record.file_words[slot] = word;
        record.colours[slot] = slot == 0 ? objgfx::MAGENTA : objgfx::md_color_to_rgb(word);
    }
    return true;
}

bool load_mentat_torso_part(const std::string& path, int first_row, int picture)
{
    const auto bytes = read_smd_file(buildtree::resolve_tree_path(path));
    if (!bytes) {
        return false;
    }
    MentatPicture& record = objgfx::state().mentat_pixels.at(std::size_t(picture));
    read_band_tiles(*bytes, face_of(record), first_row,
                    std::min(FACE_SIDE - first_row, TORSO_ROWS[0]));
    return true;
}

namespace {

bool load_frames(const std::string& path, MentatPicture& record, int first_layer, int height)
{
    const auto bytes = read_smd_file(buildtree::resolve_tree_path(path));
    if (!bytes) {
        return false;
    }
    std::span<const std::uint8_t> rest(*bytes);
    for (int frame = 0; frame < MENTAT_FRAMES && !rest.empty(); ++frame) {
        rest = rest.subspan(
            read_band_tiles(rest, mentat_layer(record, first_layer + frame), 0, height));
    }
    return true;
}

} // namespace

bool load_mentat_eyes_smd(const std::string& path, int picture)
{
    MentatPicture& record = objgfx::state().mentat_pixels.at(std::size_t(picture));
    record.eyes_path = path;
    return load_frames(path, record, 1, EYES_HEIGHT);
}

bool load_mentat_mouth_smd(const std::string& path, int picture)
{
    MentatPicture& record = objgfx::state().mentat_pixels.at(std::size_t(picture));
    record.mouth_path = path;
    return load_frames(path, record, FIRST_MOUTH_LAYER, MOUTH_HEIGHT);
}

void load_mentat_files(int mentat, bool alternative_fremen)
{
    if (!valid_mentat(mentat)) {
        return;
    }
    const std::string base = mentat_folder(mentat, alternative_fremen) + mentat_stem(mentat);
    compute_mentat_view_positions(objgfx::state().mentat_palettes[std::size_t(mentat)]);
    load_mentat_palette(base + "_pal.bin", mentat);
    MentatPicture& record = objgfx::state().mentat_pixels[std::size_t(mentat)];
    for (int part = 0; part < 3; ++part) {
        record.torso_paths[std::size_t(part)] =
            base + "_tors_p" + std::to_string(part + 1) + ".smd";
        load_mentat_torso_part(record.torso_paths[std::size_t(part)], TORSO_FIRST_ROWS[part],
                               mentat);
    }
    load_mentat_eyes_smd(base + "_eye.smd", mentat);
    load_mentat_mouth_smd(base + "_rot.smd", mentat);
}

void compute_mentat_view_positions(MentatPalette& palette)
{
    palette.eyes_view_x = std::int16_t((palette.eyes_x + 32) * 4);
    palette.eyes_view_y = std::int16_t((palette.eyes_y + 32) * 4);
    palette.mouth_view_x = std::int16_t((palette.mouth_x + 24) * 4);
    palette.mouth_view_y = std::int16_t((palette.mouth_y + 56) * 4);
}

void compute_mentat_stored_positions(MentatPalette& palette)
{
    palette.eyes_x = std::int16_t(palette.eyes_view_x / 4 - 32);
    palette.eyes_y = std::int16_t(palette.eyes_view_y / 4 - 32);
    palette.mouth_x = std::int16_t(palette.mouth_view_x / 4 - 24);
    palette.mouth_y = std::int16_t(palette.mouth_view_y / 4 - 56);
}

std::string face_position_hex(std::int16_t value)
{
    static const char* const HEX = "0123456789ABCDEF";
    auto word = static_cast<std::uint16_t>(value);
    std::string digits;
    do {
        digits.insert(digits.begin(), HEX[word & 15]);
        word = std::uint16_t(word >> 4);
    } while (word != 0);
    return digits;
}

std::vector<std::string> face_position_lines()
{
    const auto& palettes = objgfx::state().mentat_palettes;
    const auto line = [](std::int16_t x, std::int16_t y) {
        return "\tdc.w\t$" + face_position_hex(x) + ",\t$" + face_position_hex(y);
    };
    std::vector<std::string> lines;
    for (int m = 1; m <= MENTAT_COUNT; ++m) {
        const MentatPalette& p = palettes[std::size_t(m)];
        lines.push_back((m == 1 ? "eyes_pos:" : "\t\t") + line(p.eyes_x, p.eyes_y));
    }
    lines.emplace_back();
    for (int m = 1; m <= MENTAT_COUNT; ++m) {
        const MentatPalette& p = palettes[std::size_t(m)];
        lines.push_back((m == 1 ? "mouth_pos:" : "\t\t") + line(p.mouth_x, p.mouth_y));
    }
    return lines;
}

std::vector<std::uint8_t> mentat_palette_bytes(const MentatPalette& palette)
{
    std::vector<std::uint8_t> out;
    for (std::size_t slot = 0; slot < 16; ++slot) {
        const ui::Colour colour = palette.colours[slot] & 0xFFFFFFu;
        const std::uint16_t file_word = palette.file_words[slot];
        // Slot 0 shows magenta whatever the file holds.
        const std::uint16_t word = slot == 0 && colour == objgfx::MAGENTA
                                       ? file_word
                                       : objgfx::md_color_word_to_write(colour, file_word);
        out.push_back(std::uint8_t(word >> 8));
        out.push_back(std::uint8_t(word & 0xFF));
    }
    return out;
}

namespace {

// The equate that gives the Fremen mentat's setting beside its byte.
bool is_mentat_equate(const buildtree::AsmStatement& statement)
{
    return !statement.operands.empty() && statement.label == "mentat_fremen_use_alt_cfg" &&
           (statement.is("equ") || statement.is("="));
}

// True for the line that holds the Fremen mentat's setting: its byte's label (with the byte or
// alone on its line), or its equate.
bool is_mentat_setting(const buildtree::AsmStatement& statement)
{
    return (statement.names_offset() &&
            statement.label == buildtree::tree_table("mentat_fremen_alt_cfg").name) ||
           is_mentat_equate(statement);
}

} // namespace

std::uint8_t read_mentat_asm(std::uint8_t fallback)
{
    const std::optional<buildtree::AsmSource> source = buildtree::AsmSource::read(MENTAT_ASM_FILE);
    if (!source) {
        return fallback;
    }
    const buildtree::AsmLayout layout(*source);
    for (std::size_t i = 0; i < source->size(); ++i) {
        const buildtree::AsmStatement& statement = source->statement(i);
        if (!is_mentat_setting(statement)) {
            continue;
        }
        if (is_mentat_equate(statement)) {
            return std::uint8_t(layout.number(statement.label).value_or(0));
        }
        const std::vector<buildtree::AsmValue> setting = buildtree::read_tree_table_at(
            layout, *source, i, buildtree::tree_table("mentat_fremen_alt_cfg"));
        return std::uint8_t(setting.empty() ? 0 : setting.front().number().value_or(0));
    }
    return fallback;
}

bool write_mentat_asm(bool alternative)
{
    const std::string value = alternative ? "1" : "0";
    // Both settings change in place; a file without either is written anew.
    std::optional<buildtree::AsmSource> source = buildtree::AsmSource::read(MENTAT_ASM_FILE);
    bool found = false;
    const std::optional<buildtree::AsmLayout> layout =
        source ? std::optional<buildtree::AsmLayout>(*source) : std::nullopt;
    for (std::size_t i = 0; source && i < source->size(); ++i) {
        const buildtree::AsmStatement& statement = source->statement(i);
        if (!is_mentat_setting(statement)) {
            continue;
        }
        found = true;
        if (!is_mentat_equate(statement)) {
            if (!buildtree::write_tree_table(
                     *source, i, buildtree::tree_table("mentat_fremen_alt_cfg"), {value}, {})
                     .empty()) {
                return false;
            }
        } else if (layout->number(statement.label) != (alternative ? 1 : 0)) {
            source->set_operand(i, 0, value);
        }
    }
    if (found) {
        return source->write(MENTAT_ASM_FILE);
    }
    return buildtree::write_tree_bytes(
        MENTAT_ASM_FILE,
        buildtree::tree_text_bytes(
            {"; доп. настройка ментата фремена - использовать альтернативный шаблон.",
             "mentat_fremen_alt_cfg:\tdc.b\t" + value,
             "mentat_fremen_use_alt_cfg\tequ\t" + value}));
}

std::string mentat_save_image(int mentat)
{
    if (!valid_mentat(mentat))
        return "";
    objgfx::State& s = objgfx::state();
    MentatPicture& picture = s.mentat_pixels[std::size_t(mentat)];
    const MentatPalette& palette = s.mentat_palettes[std::size_t(mentat)];
    std::string image(as_text(mentat_palette_bytes(palette)));
    image += as_text(mentat_eyes_bytes(picture));
    image += as_text(mentat_mouth_bytes(picture));
    for (int part = 0; part < 3; ++part)
        image += as_text(mentat_torso_bytes(picture, part));
    // The positions as the user places them; the Save stores them from these.
    for (const std::int16_t position :
         {palette.eyes_view_x, palette.eyes_view_y, palette.mouth_view_x, palette.mouth_view_y})
        image += std::to_string(position) + ",";
    return image;
}

MentatSaveResult save_mentat(int mentat)
{
    objgfx::State& s = objgfx::state();
    MentatSaveResult result;
    if (s.fremen_alt_mentat != 0) {
        result.refused = true;
        return result;
    }
    // Every file staged first and put in place together: a Save that fails on one leaves the
    // others as they were, never a palette that does not match its picture.
    buildtree::TreeFileSet files;
    const auto stage = [&files](const std::string& path, std::string_view bytes) {
        if (!path.empty()) {
            files.add(path, std::string(bytes), path);
        }
    };
    if (valid_mentat(mentat)) {
        MentatPicture& picture = s.mentat_pixels[std::size_t(mentat)];
        stage(s.mentat_palettes[std::size_t(mentat)].palette_path,
              as_text(mentat_palette_bytes(s.mentat_palettes[std::size_t(mentat)])));
        stage(picture.eyes_path, as_text(mentat_eyes_bytes(picture)));
        stage(picture.mouth_path, as_text(mentat_mouth_bytes(picture)));
        for (int part = 0; part < 3; ++part) {
            stage(picture.torso_paths[std::size_t(part)],
                  as_text(mentat_torso_bytes(picture, part)));
        }
    }
    for (int m = 1; m <= MENTAT_COUNT; ++m) {
        compute_mentat_stored_positions(s.mentat_palettes[std::size_t(m)]);
    }
    const buildtree::ListedTablesWrite positions = buildtree::write_listed_tables(
        FACE_POSITIONS_FILE, face_position_lines(), {"eyes_pos", "mouth_pos"});
    if (!positions.refusal.empty()) {
        result.failed.push_back(FACE_POSITIONS_FILE);
        result.refusal = positions.refusal;
        return result;
    }
    stage(FACE_POSITIONS_FILE, positions.bytes);
    if (const std::optional<std::string> unwritten = files.write()) {
        result.failed.push_back(*unwritten);
    }
    return result;
}

} // namespace screens
