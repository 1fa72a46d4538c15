// Game palettes, palette files and palette swatches.
#include "objgfx/palettes.h"

#include "buildtree/asm_layout.h"
#include "buildtree/asm_table_writer.h"
#include "buildtree/big_endian.h"
#include "buildtree/tree_file.h"
#include "buildtree/tree_tables.h"
#include "buildtree/tree_text.h"
#include "objgfx/colours.h"
#include "objgfx/state.h"
#include "objgfx/tree_lines.h"
#include "platform/ui/draw.h"
#include "platform/ui/pictures.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace objgfx {

namespace {

constexpr const char* GAMEPAL = "gfx\\palettes\\gamepal.asm";
constexpr const char* ENDING = "gfx\\palettes\\ending.asm";
constexpr int ENDING_ROWS = 5;
constexpr std::size_t ENDING_COLOURS = 10;
constexpr std::size_t ROW_COLOURS = 16;
constexpr std::size_t LABEL_ROWS = 4;

// The four labels of gamepal.asm and the first row each fills.
constexpr std::pair<const char*, int> PALETTE_LABELS[] = {
    {"game_palette", 1}, {"game_palette2", 5}, {"game_palette3", 9}, {"game_palette4", 13}};

// The rows that hold copies of a colour of `row`: colours 0..12 and the house colours 13..15
// are copied to different rows (the Fremen colours of row 8 stand in rows 10 and 15).
std::vector<int> palette_copies(int row, int index)
{
    const bool house = index >= 13;
    switch (row) {
    case 1:
        return {5, 9, 13};
    case 2:
        return house ? std::vector<int>{6, 14} : std::vector<int>{6, 10, 14};
    case 3:
        return house ? std::vector<int>{7, 11} : std::vector<int>{7, 11, 15};
    case 4:
        return house ? std::vector<int>{12, 16} : std::vector<int>{8, 12, 16};
    case 8:
        return house ? std::vector<int>{10, 15} : std::vector<int>{};
    default:
        return {};
    }
}

// Colour `c` of a row from a word of the file, which a Save gives back while it is not edited.
template <typename Row> void set_colour_word(Row& row, std::size_t c, std::uint16_t word)
{
    row.colours[c] = md_color_to_rgb(word);
    row.file_words[c] = word;
}

// The word a colour value of a source stands for; text that is no number reads as black.
std::uint16_t colour_word(const buildtree::AsmValue& value)
{
    return static_cast<std::uint16_t>(value.number().value_or(0));
}

// The word a Save writes for colour `c` of a row.
template <typename Row> std::uint16_t colour_word_to_write(const Row& row, std::size_t c)
{
    return md_color_word_to_write(row.colours[c], row.file_words[c]);
}

// Colours `first`.. of a row from values `from`.. of a colour table; a value the table lacks
// reads as black.
template <typename Row>
void read_colour_values(const std::vector<buildtree::AsmValue>& values, std::size_t from, Row& row,
                        std::size_t first, std::size_t count)
{
    for (std::size_t c = first; c < first + count; ++c) {
        const std::size_t k = from + c - first;
        set_colour_word(row, c, k < values.size() ? colour_word(values[k]) : 0);
    }
}

// The words a Save gives a colour table, as texts (an empty entry: as the file has it); values
// past `laid_out` only up to the end of the last row holding a colour that is not black.
std::vector<std::optional<std::string>>
colour_texts(const std::vector<std::optional<std::uint16_t>>& words, std::size_t laid_out,
             std::size_t per_line)
{
    std::size_t needed = std::min(laid_out, words.size());
    for (std::size_t k = needed; k < words.size(); ++k) {
        if (words[k].value_or(0) != 0) {
            // A row is added whole.
            needed = std::min(words.size(), (k / per_line + 1) * per_line);
        }
    }
    std::vector<std::optional<std::string>> texts;
    for (std::size_t k = 0; k < needed; ++k) {
        if (words[k]) {
            texts.emplace_back(md_word_text(*words[k]));
        } else if (k >= laid_out) {
            texts.emplace_back(md_word_text(0));
        } else {
            texts.emplace_back();
        }
    }
    return texts;
}

void read_gamepal(const buildtree::AsmSource& source)
{
    auto& rows = state().game_palettes;
    const buildtree::AsmLayout layout(source);
    for (const auto& [label, first_row] : PALETTE_LABELS) {
        // Row k of a label is the k-th group of 16 values of its table, however they are split
        // over lines; colour 0 is the transparent colour whatever the file holds.
        const std::vector<buildtree::AsmValue> values =
            buildtree::read_tree_table(layout, source, buildtree::tree_table(label));
        for (std::size_t k = 0; k < LABEL_ROWS && k * ROW_COLOURS < values.size(); ++k) {
            read_colour_values(values, k * ROW_COLOURS + 1, rows[std::size_t(first_row) + k], 1,
                               ROW_COLOURS - 1);
        }
    }
}

// The game palette row of an icon palette type: the value read as the assembler reads a byte (so
// "$fe", "%1" and "$01" are types too); 0 for a value that is no number.
std::uint32_t icon_palette_row(const buildtree::AsmValue& value)
{
    const std::optional<std::int64_t> type = value.number();
    if (!type) {
        return 0;
    }
    switch (*type & 0xFF) {
    case 0:
        return 4;
    case 1:
        return 2;
    case 0xFE:
        return 17;
    case 0xFF:
        return 18;
    default:
        return 0;
    }
}

void read_ico_fact_pal(const buildtree::AsmSource& source)
{
    State& s = state();
    const buildtree::AsmLayout layout(source);
    // One type a datum of each table, as many as the game reads, however they are laid out.
    const std::vector<buildtree::AsmValue> units =
        buildtree::read_tree_table(layout, source, buildtree::tree_table("units_ico_pal_type"));
    for (std::size_t u = 0; u < units.size() && u + 1 < UNIT_RECORDS; ++u) {
        s.unit_icons[u + 1].icon_palette_type = icon_palette_row(units[u]);
    }
    const std::vector<buildtree::AsmValue> buildings =
        buildtree::read_tree_table(layout, source, buildtree::tree_table("builds_ico_pal_type"));
    for (std::size_t b = 0; b < buildings.size() && b + 1 < BUILDING_RECORDS; ++b) {
        s.building_icons[b + 1].icon_palette_type = icon_palette_row(buildings[b]);
    }
    const std::vector<buildtree::AsmValue> house =
        buildtree::read_tree_table(layout, source, buildtree::tree_table("mod_pal2"));
    if (!house.empty()) {
        read_colour_values(house, 0, s.game_palettes[17], 13, 3);
    }
}

void fill_canvas_box(ui::Drawing& drawing, int x, int y, int size, ui::Colour colour)
{
    drawing.box(x, y, size, size, colour);
}

} // namespace

buildtree::Problems load_game_palettes(bool no_message_82)
{
    State& s = state();
    buildtree::Problems problems;
    if (const std::optional<buildtree::AsmSource> source = buildtree::AsmSource::read(GAMEPAL)) {
        read_gamepal(*source);
    } else {
        problems.push_back({"Information", "Couldn't open the file gamepal.asm!"});
    }
    s.game_palettes[17] = s.game_palettes[2];
    derive_icon_palettes();
    if (const std::optional<buildtree::AsmSource> source =
            buildtree::AsmSource::read("gfx\\palettes\\ico_fact_pal.asm")) {
        read_ico_fact_pal(*source);
    } else if (!no_message_82) {
        problems.push_back({"Attention! | Внимание!",
                            "Couldn't open the file ico_fact_pal.asm! Please update Zore to 82 "
                            "version.\n\nНет доступа к файлу ico_fact_pal.asm! Обновите сборщик "
                            "до 82 версии."});
    }
    return problems;
}

void derive_icon_palettes()
{
    auto& rows = state().game_palettes;
    for (int c = 0; c < 16; ++c) {
        if (c < 13) {
            rows[17].colours[c] = rows[2].colours[c];
        }
        rows[18].colours[c] = rows[c < 13 ? 2 : 3].colours[c];
    }
}

void send_game_palette_colour(int row, int index, ui::Colour colour)
{
    if (row < 1 || row >= GAME_PALETTE_ROWS || index < 0 || index > 15) {
        return;
    }
    auto& rows = state().game_palettes;
    rows[row].colours[index] = colour;
    for (int copy : palette_copies(row, index)) {
        rows[copy].colours[index] = colour;
    }
    // Rows 17 and 18 follow rows 2 and 3 (row 18's house colours are row 3's).
    derive_icon_palettes();
}

std::vector<std::string> game_palette_lines()
{
    std::vector<std::string> lines;
    for (const auto& [label, first_row] : PALETTE_LABELS) {
        if (first_row != 1) {
            lines.emplace_back();
        }
        lines.push_back(std::string(label) + ":");
        for (int row = first_row; row < first_row + 4; ++row) {
            std::string line = " dc.w\t 0";
            for (std::size_t c = 1; c < 16; ++c) {
                line += ", " + md_word_text(colour_word_to_write(state().game_palettes[row], c));
            }
            lines.push_back(line);
        }
    }
    return lines;
}

bool write_game_palettes(std::string* refusal)
{
    std::optional<buildtree::AsmSource> source = buildtree::AsmSource::read(GAMEPAL);
    if (!source) {
        return buildtree::write_tree_lines(GAMEPAL, game_palette_lines());
    }
    for (const auto& [label, first_row] : PALETTE_LABELS) {
        // Colour 0 of each row keeps whatever the file has: the game never shows it.
        std::vector<std::optional<std::uint16_t>> words;
        for (std::size_t k = 0; k < LABEL_ROWS; ++k) {
            words.emplace_back();
            for (std::size_t c = 1; c < ROW_COLOURS; ++c) {
                words.emplace_back(
                    colour_word_to_write(state().game_palettes[std::size_t(first_row) + k], c));
            }
        }
        std::optional<std::size_t> line = source->find_label(label);
        const bool black = std::all_of(words.begin(), words.end(),
                                       [](const auto& word) { return word.value_or(0) == 0; });
        if (!line && !black) {
            source->insert_line(source->size(), "");
            line = buildtree::find_or_add_label(*source, label);
        }
        const buildtree::TreeTable& table = buildtree::tree_table(label);
        const std::size_t laid_out =
            line ? buildtree::read_tree_table_at(buildtree::AsmLayout(*source), *source, *line,
                                                 table)
                       .size()
                 : 0;
        buildtree::TableWrite how;
        how.per_line = ROW_COLOURS;
        how.directive = "dc.w";
        const std::string refused =
            line ? buildtree::write_tree_table(*source, *line, table,
                                               colour_texts(words, laid_out, ROW_COLOURS), how)
                 : std::string();
        if (!refused.empty()) {
            if (refusal != nullptr) {
                *refusal = refused;
            }
            return false;
        }
    }
    return source->write(GAMEPAL);
}

buildtree::Problems load_ending_palettes()
{
    State& s = state();
    const std::optional<buildtree::AsmSource> source = buildtree::AsmSource::read(ENDING);
    if (!source) {
        return {{"!", "ending.asm"}};
    }
    // Set r is the r-th group of ten colour words of the table, however they are split over lines
    // (a file without its label holds them from its first word).
    const buildtree::TreeTable& table = buildtree::tree_table("end_planet_pal");
    const std::vector<buildtree::AsmValue> values = buildtree::read_tree_table_at(
        buildtree::AsmLayout(*source), *source, buildtree::tree_table_line(*source, table), table);
    for (std::size_t row = 1; row <= ENDING_ROWS && (row - 1) * ENDING_COLOURS < values.size();
         ++row) {
        ScreenPaletteRow& target = s.ending_palettes[row];
        read_colour_values(values, (row - 1) * ENDING_COLOURS, target, 0, ENDING_COLOURS);
        s.ending_colour_zero[row] = target.file_words[0];
        target.colours[0] = s.transparent_colour;
    }
    return {};
}

std::vector<std::string> ending_palette_lines()
{
    static const char* const COMMENTS[] = {"hark", "atr", "ordos", "frem", "sard"};
    const State& s = state();
    std::vector<std::string> lines;
    for (int row = 1; row <= ENDING_ROWS; ++row) {
        std::string line = row == 1 ? "end_planet_pal:\tdc.w\t" : "\t\tdc.w\t";
        // Colour 0 is the game's own; the table only shows the display's transparent colour.
        line += md_word_text(s.ending_colour_zero[std::size_t(row)]);
        for (std::size_t c = 1; c < 10; ++c) {
            line += ", " + md_word_text(colour_word_to_write(s.ending_palettes[row], c));
        }
        lines.push_back(line + " ; " + COMMENTS[row - 1]);
    }
    return lines;
}

bool write_ending_palettes(std::string* refusal)
{
    std::optional<buildtree::AsmSource> source = buildtree::AsmSource::read(ENDING);
    if (!source) {
        return buildtree::write_tree_lines(ENDING, ending_palette_lines());
    }
    // Colour 0 of each set is the game's own and is never edited here: it keeps its text.
    std::vector<std::optional<std::uint16_t>> words;
    for (std::size_t row = 1; row <= ENDING_ROWS; ++row) {
        words.emplace_back();
        for (std::size_t c = 1; c < ENDING_COLOURS; ++c) {
            words.emplace_back(colour_word_to_write(state().ending_palettes[row], c));
        }
    }
    const buildtree::TreeTable& table = buildtree::tree_table("end_planet_pal");
    const std::size_t line = buildtree::tree_table_line(*source, table);
    const std::size_t laid_out =
        buildtree::read_tree_table_at(buildtree::AsmLayout(*source), *source, line, table).size();
    buildtree::TableWrite how;
    how.per_line = ENDING_COLOURS;
    how.directive = "dc.w";
    const std::string refused = buildtree::write_tree_table(
        *source, line, table, colour_texts(words, laid_out, ENDING_COLOURS), how);
    if (!refused.empty()) {
        if (refusal != nullptr) {
            *refusal = refused;
        }
        return false;
    }
    return source->write(ENDING);
}

buildtree::Problems load_screen_palette_bin(const std::string& path, int row)
{
    State& s = state();
    if (row < 0 || row >= int(s.screen_palettes.size())) {
        return {};
    }
    const std::filesystem::path real = buildtree::resolve_tree_path(path);
    buildtree::TreeFile file;
    if (real.empty() || !file.open(real)) {
        return {{"!", path}};
    }
    ScreenPaletteRow& target = s.screen_palettes[row];
    target.path = path;
    for (std::size_t c = 0; c < 16 && !file.at_end(); ++c) {
        set_colour_word(target, c, buildtree::read_be_word(file));
    }
    target.colours[0] = s.transparent_colour;
    return {};
}

void apply_screen_palette_set(int ending_row)
{
    State& s = state();
    s.screen_palettes[13] = s.screen_palettes[0];
    if (ending_row >= 1 && ending_row <= ENDING_ROWS) {
        ScreenPaletteRow& ending = s.ending_palettes[ending_row];
        ending.colours[0] = s.transparent_colour;
        for (int c = 0; c < 10; ++c) {
            s.screen_palettes[13].colours[c] = ending.colours[c];
        }
    }
    s.screen_palettes[14] = s.screen_palettes[13];
}

void build_game_palette_swatches()
{
    const State& s = state();
    ui::PictureTable& pictures = ui::pictures();
    const auto swatch = [&pictures](int number, ui::Colour colour) {
        pictures.create(number, 20, 20, 24, colour | 0xFF000000u);
    };
    for (int c = 0; c < 16; ++c) {
        swatch(993 + c, s.game_palettes[1].colours[c]);
        swatch(1009 + c, s.game_palettes[2].colours[c]);
        swatch(1025 + c, s.game_palettes[3].colours[c]);
        swatch(1041 + c, s.game_palettes[4].colours[c]);
    }
    for (int k = 0; k < 3; ++k) {
        swatch(1079 + k, s.game_palettes[8].colours[13 + k]);
        swatch(1087 + k, s.game_palettes[17].colours[13 + k]);
    }
}

void draw_game_palette_swatch(ui::Drawing& drawing)
{
    drawing.box(0, 0, 200, 100, ui::rgb(0, 0, 0));
    for (int row = 1; row <= 4; ++row) {
        for (int c = 0; c < 16; ++c) {
            fill_canvas_box(drawing, 11 * c + 5, 15 * (row - 1) + 5, 10,
                            state().game_palettes[row].colours[c]);
        }
    }
}

void draw_color_picker_strip(ui::Drawing& drawing, int selected)
{
    const auto& rows = state().game_palettes;
    drawing.box(0, 0, 200, 20, ui::rgb(0, 0, 0));
    for (int i = 0; i <= 12; ++i) {
        fill_canvas_box(drawing, 13 * i + 5, 5, 10, rows[3].colours[i]);
    }
    fill_canvas_box(drawing, 174, 5, 5, rows[1].colours[14]);
    fill_canvas_box(drawing, 179, 5, 5, rows[2].colours[14]);
    fill_canvas_box(drawing, 174, 10, 5, rows[3].colours[14]);
    fill_canvas_box(drawing, 179, 10, 5, rows[4].colours[14]);
    if (selected >= 0) {
        const ui::Colour green = ui::rgb(0, 200, 0);
        drawing.outline_box(13 * selected + 3, 3, 14, 14, green);
        drawing.outline_box(13 * selected + 4, 4, 12, 12, green);
    }
}

} // namespace objgfx
