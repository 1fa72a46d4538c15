// Game palettes, palette files and palette swatches.
#include "objgfx/palettes.h"

#include "buildtree/asm_text.h"
#include "buildtree/big_endian.h"
#include "buildtree/tree_file.h"
#include "buildtree/tree_text.h"
#include "objgfx/colours.h"
#include "objgfx/state.h"
#include "objgfx/tree_lines.h"
#include "platform/ui/draw.h"
#include "platform/ui/pictures.h"

#include <algorithm>
#include <string_view>

namespace objgfx {

namespace {

constexpr std::size_t MAX_EQUATES = 12;
constexpr int ENDING_ROWS = 5;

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

std::uint16_t word_of_field(const std::string& field)
{
    return static_cast<std::uint16_t>(buildtree::read_number(field));
}

// Colour `c` of a row from a word of the file, which a Save gives back while it is not edited.
template <typename Row> void set_colour_word(Row& row, std::size_t c, std::uint16_t word)
{
    row.colours[c] = md_color_to_rgb(word);
    row.file_words[c] = word;
}

// The text a Save writes for colour `c` of a row.
template <typename Row> std::string colour_word_text(const Row& row, std::size_t c)
{
    return md_word_text(md_color_word_to_write(row.colours[c], row.file_words[c]));
}

// A line cut at ";" and then at ":".
std::string code_before_label(const std::string& line)
{
    return cut_at(cut_at(line, ";"), ":");
}

void read_gamepal(const std::vector<std::string>& lines)
{
    PaletteEquates equates;
    int next_row = 0;
    int rows_left = 0;
    for (const std::string& line : lines) {
        const std::string code = code_before_label(line);
        if (code.find('=') != std::string::npos) {
            // Only 12 equates fit; later ones are dropped.
            if (equates.size() < MAX_EQUATES) {
                const std::string text = remove_chars(code, " ");
                equates.emplace_back(cut_at(text, "="), after_first(text, "="));
            }
            continue;
        }
        std::string values = cut_at(line, ";");
        const auto label = std::find_if(std::begin(PALETTE_LABELS), std::end(PALETTE_LABELS),
                                        [&code](const auto& entry) { return code == entry.first; });
        if (label != std::end(PALETTE_LABELS) || is_label_line(line)) {
            // Any label ends the rows of the one before, so a short block keeps its own rows;
            // values written on the label's line are its first row.
            next_row = label != std::end(PALETTE_LABELS) ? label->second : 0;
            rows_left = label != std::end(PALETTE_LABELS) ? 4 : 0;
            values = after_first(values, ":");
        }
        if (rows_left > 0 && values.find("dc.w") != std::string::npos) {
            parse_palette_dcw_line(values, next_row++, 2, equates);
            --rows_left;
        }
    }
}

// The game palette row of an icon palette type: the operand of "dc.b" read as the assembler
// reads a byte (so "$fe", "%1" and "$01" are types too); 0 for an operand that is no number.
std::uint32_t icon_palette_row(const std::string& line)
{
    const std::string type = after_first(remove_chars(line, " \t"), "dc.b");
    if (type.empty() || std::string_view("0123456789$%+-").find(type[0]) == std::string::npos) {
        return 0;
    }
    switch (buildtree::read_number(type) & 0xFF) {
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

void read_ico_fact_pal(const std::vector<std::string>& lines)
{
    State& s = state();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string code = code_before_label(lines[i]);
        if (code == "units_ico_pal_type") {
            const auto types = label_value_lines(lines, i, UNIT_RECORDS - 1, "dc.b");
            for (std::size_t u = 0; u < types.size(); ++u) {
                s.unit_icons[u + 1].icon_palette_type = icon_palette_row(types[u]);
            }
        } else if (code == "builds_ico_pal_type") {
            const auto types = label_value_lines(lines, i, BUILDING_RECORDS - 1, "dc.b");
            for (std::size_t b = 0; b < types.size(); ++b) {
                s.building_icons[b + 1].icon_palette_type = icon_palette_row(types[b]);
            }
        } else if (code == "mod_pal2") {
            for (const std::string& values : label_value_lines(lines, i, 1, "dc.w")) {
                parse_palette_dcw_line(after_first(values, "dc.w"), 17, 14);
            }
        }
    }
}

void fill_canvas_box(ui::Drawing& drawing, int x, int y, int size, ui::Colour colour)
{
    drawing.box(x, y, size, size, colour);
}

} // namespace

void parse_palette_dcw_line(const std::string& text, int row, int first_field,
                            const PaletteEquates& equates)
{
    if (row < 0 || row >= GAME_PALETTE_ROWS) {
        return;
    }
    const std::vector<std::string> fields = split_commas(remove_chars(text, " \t"));
    GamePaletteRow& target = state().game_palettes[row];
    const auto field = [&fields](int k) {
        return k >= 1 && std::size_t(k) <= fields.size() ? fields[k - 1] : std::string();
    };
    if (first_field == 14) {
        for (int k = 1; k <= 3; ++k) {
            set_colour_word(target, std::size_t(12 + k), word_of_field(field(k)));
        }
        return;
    }
    for (int k = 2; k <= 16; ++k) {
        std::string value = field(k);
        for (const auto& [name, equate_value] : equates) {
            if (value == name) {
                value = equate_value;
                break;
            }
        }
        set_colour_word(target, std::size_t(k - 1), word_of_field(value));
    }
}

buildtree::Problems load_game_palettes(bool no_message_82)
{
    State& s = state();
    std::vector<std::string> lines;
    buildtree::Problems problems;
    if (read_tree_lines("gfx\\palettes\\gamepal.asm", lines)) {
        read_gamepal(lines);
    } else {
        problems.push_back({"Information", "Couldn't open the file gamepal.asm!"});
    }
    s.game_palettes[17] = s.game_palettes[2];
    derive_icon_palettes();
    if (read_tree_lines("gfx\\palettes\\ico_fact_pal.asm", lines)) {
        read_ico_fact_pal(lines);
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
                line += ", " + colour_word_text(state().game_palettes[row], c);
            }
            lines.push_back(line);
        }
    }
    return lines;
}

bool write_game_palettes()
{
    const std::filesystem::path path = buildtree::resolve_tree_path("gfx\\palettes\\gamepal.asm");
    if (path.empty()) {
        return false;
    }
    buildtree::TreeFile file;
    file.create(path);
    for (const std::string& line : game_palette_lines()) {
        file.write_line(line);
    }
    return file.commit();
}

buildtree::Problems load_ending_palettes()
{
    State& s = state();
    std::vector<std::string> lines;
    if (!read_tree_lines("gfx\\palettes\\ending.asm", lines)) {
        return {{"!", "ending.asm"}};
    }
    int row = 0;
    for (const std::string& line : lines) {
        const std::string values =
            buildtree::trim(remove_chars(after_first(cut_at(line, ";"), "dc.w"), " \t"));
        // The table holds five rows; further value lines are ignored.
        if (values.empty() || row == ENDING_ROWS) {
            continue;
        }
        ++row;
        const std::vector<std::string> fields = split_commas(values);
        for (std::size_t c = 0; c < 10; ++c) {
            set_colour_word(s.ending_palettes[row], c,
                            word_of_field(c < fields.size() ? fields[c] : std::string()));
        }
        s.ending_colour_zero[std::size_t(row)] =
            static_cast<std::uint16_t>(buildtree::read_number(fields.empty() ? "" : fields[0]));
        s.ending_palettes[row].colours[0] = s.transparent_colour;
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
            line += ", " + colour_word_text(s.ending_palettes[row], c);
        }
        lines.push_back(line + " ; " + COMMENTS[row - 1]);
    }
    return lines;
}

bool write_ending_palettes()
{
    return buildtree::write_tree_lines("gfx\\palettes\\ending.asm", ending_palette_lines());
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

void apply_screen_palette_set()
{
    State& s = state();
    s.screen_palettes[13] = s.screen_palettes[0];
    if (s.ending_choice >= 1 && s.ending_choice <= ENDING_ROWS) {
        ScreenPaletteRow& ending = s.ending_palettes[s.ending_choice];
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
