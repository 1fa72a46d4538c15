// gamepal.asm read and written, ico_fact_pal.asm, ending.asm and screen palette files.
#include "objgfx/palettes.h"

#include "objgfx/colours.h"
#include "objgfx_fixture.h"

#include <algorithm>

namespace objgfx {
namespace {

using test::TreeCwd;

const char* GAMEPAL = "gfx/palettes/gamepal.asm";

std::vector<std::string> full_gamepal()
{
    std::vector<std::string> lines;
    for (const char* label :
         {"game_palette:", "game_palette2:", "game_palette3:", "game_palette4:"}) {
        lines.push_back(label);
        for (int k = 0; k < 4; ++k) {
            lines.push_back(" dc.w\t 0, $002, $004, $006, $008, $00A, $00C, $00E, $020, $040, "
                            "$060, $080, $0A0, $0C0, $0E0, $EEE");
        }
    }
    return lines;
}

TEST(GamePalettes, ValueLinesEquatesAndLabels)
{
    TreeCwd tree;
    tree.write_lines(GAMEPAL, {
                                  "RED = $00E", // an equate before its use
                                  "game_palette: ; first",
                                  " dc.w 0, $EEE", // one value: colours 2..15 black
                                  " dc.w $EEE, RED, BLUE, LATE",
                                  "; a comment between the rows is passed over", "",
                                  " dc.w 0, $222", " dc.w 0, $444",
                                  " dc.w 0, $666", // not read: the label took 4 rows
                                  "BLUE\t= $E00",  // a tab before "=": never matches
                                  "LATE = $0E0",   // after its use: no effect there
                              });
    EXPECT_EQ(load_game_palettes().size(), 1u); // no ico_fact_pal.asm
    const auto& p = state().game_palettes;
    EXPECT_EQ(p[1].colours[0], MAGENTA);
    EXPECT_EQ(p[1].colours[1], ui::rgb(255, 255, 255));
    EXPECT_EQ(p[1].colours[2], 0u);
    // Field 1 (directive and colour 0) never reaches the table; equates replace names.
    EXPECT_EQ(p[2].colours[0], MAGENTA);
    EXPECT_EQ(p[2].colours[1], ui::rgb(255, 0, 0));
    EXPECT_EQ(p[2].colours[2], 0u);
    EXPECT_EQ(p[2].colours[3], 0u);
    EXPECT_EQ(p[3].colours[1], ui::rgb(36, 36, 36));
    EXPECT_EQ(p[4].colours[1], ui::rgb(72, 72, 72));
    EXPECT_EQ(p[5].colours[1], 0u);
    EXPECT_EQ(p[0].colours[0], 0u); // row 0 stays all black
}

TEST(GamePalettes, DerivedIconRowsAndTypes)
{
    TreeCwd tree;
    tree.write_lines(GAMEPAL, full_gamepal());
    std::vector<std::string> ico = {"units_ico_pal_type: ; comment"};
    const char* types[] = {"0", "1", "$FE", "$FF", "$fe", "2"};
    for (int u = 0; u < 32; ++u) {
        ico.push_back(std::string("\t\tdc.b\t") + types[u % 6] + " ; unit");
        if (u == 1) {
            ico.push_back("; техника харконненов"); // the assembler passes over it
        }
    }
    ico.push_back("builds_ico_pal_type:");
    for (int b = 0; b < 19; ++b) {
        ico.push_back(std::string("\t\tdc.b ") + types[(b + 1) % 6]);
    }
    ico.push_back("mod_pal2:");
    ico.push_back("\t\tdc.w\t$00E, $0E0 ,\t$E00 ; colours 13 to 15");
    tree.write_lines("gfx/palettes/ico_fact_pal.asm", ico);
    load_game_palettes();
    const State& s = state();
    EXPECT_EQ(s.unit_icons[1].icon_palette_type, 4u);
    EXPECT_EQ(s.unit_icons[2].icon_palette_type, 2u);
    EXPECT_EQ(s.unit_icons[3].icon_palette_type, 17u);
    EXPECT_EQ(s.unit_icons[4].icon_palette_type, 18u);
    EXPECT_EQ(s.unit_icons[5].icon_palette_type, 17u); // "$fe" is the number $FE
    EXPECT_EQ(s.unit_icons[6].icon_palette_type, 0u);
    EXPECT_EQ(s.building_icons[1].icon_palette_type, 2u);
    for (int c = 0; c < 13; ++c) {
        EXPECT_EQ(s.game_palettes[17].colours[c], s.game_palettes[2].colours[c]);
        EXPECT_EQ(s.game_palettes[18].colours[c], s.game_palettes[2].colours[c]);
    }
    EXPECT_EQ(s.game_palettes[17].colours[13], ui::rgb(255, 0, 0));
    EXPECT_EQ(s.game_palettes[17].colours[15], ui::rgb(0, 0, 255));
    for (int c = 13; c < 16; ++c) {
        EXPECT_EQ(s.game_palettes[18].colours[c], s.game_palettes[3].colours[c]);
    }
}

// The type is the operand's value as the assembler reads a byte; a short list ends at the next
// label instead of taking its lines.
TEST(GamePalettes, IconPaletteTypesAreReadAsNumbers)
{
    const std::pair<const char*, std::uint32_t> cases[] = {
        {"0", 4},    {"$00", 4},        {"%0", 4},   {"1", 2},    {"$01", 2},
        {"%1", 2},   {"$fe", 17},       {"$FE", 17}, {"254", 17}, {"-2", 17},
        {"$ff", 18}, {"%11111111", 18}, {"2", 0},    {"type", 0},
    };
    TreeCwd tree;
    tree.write_lines(GAMEPAL, full_gamepal());
    std::vector<std::string> ico = {"units_ico_pal_type:"};
    for (const auto& [operand, row] : cases) {
        ico.push_back(std::string("\t\tdc.b\t") + operand + "\t; unit");
    }
    ico.push_back("");
    ico.push_back("builds_ico_pal_type:\tdc.b\t$FE ; the label's own line is building 1");
    for (int b = 2; b <= 19; ++b) {
        ico.push_back("\t\tdc.b\t%1");
    }
    tree.write_lines("gfx/palettes/ico_fact_pal.asm", ico);
    state().unit_icons[16].icon_palette_type = 18;
    load_game_palettes();
    const State& s = state();
    for (std::size_t u = 0; u < std::size(cases); ++u) {
        EXPECT_EQ(s.unit_icons[u + 1].icon_palette_type, cases[u].second) << cases[u].first;
    }
    EXPECT_EQ(s.unit_icons[16].icon_palette_type, 18u); // past the list: not read
    EXPECT_EQ(s.building_icons[1].icon_palette_type, 17u);
    for (int b = 2; b <= 19; ++b) {
        EXPECT_EQ(s.building_icons[b].icon_palette_type, 2u) << b;
    }
}

// One value line of row `row` in the writer's form, colours 1..15 all different.
std::string gamepal_row(int row)
{
    const char* digits = "02468ACE";
    std::string line = " dc.w\t 0";
    for (int c = 1; c < 16; ++c) {
        line +=
            std::string(", $") + digits[row % 8] + digits[c % 8] + digits[(row / 8 + c / 8) % 8];
    }
    return line;
}

// A label takes its own value lines only: a short block ends at the next label, and values on
// the label's line are its first row. The Save then writes every other label's rows unchanged.
TEST(GamePalettes, LabelRowsEndAtTheNextLabel)
{
    std::vector<std::string> expected;
    for (int label = 0; label < 4; ++label) {
        if (label > 0) {
            expected.emplace_back();
        }
        expected.push_back("game_palette" + (label == 0 ? "" : std::to_string(label + 1)) + ":");
        for (int row = 4 * label + 1; row <= 4 * label + 4; ++row) {
            expected.push_back(gamepal_row(row));
        }
    }
    const std::string zero_row = " dc.w\t 0" + [] {
        std::string rest;
        for (int c = 1; c < 16; ++c) {
            rest += ", $000";
        }
        return rest;
    }();
    // Three rows of game_palette; the fourth stays as it was (black).
    std::vector<std::string> short_block = {"game_palette:", gamepal_row(1), "; вторая строка", "",
                                            gamepal_row(2),  gamepal_row(3)};
    // Every label with its first row on its own line.
    std::vector<std::string> one_line;
    for (std::size_t k = 0; k < expected.size(); ++k) {
        const std::string& line = expected[k];
        if (!line.empty() && line.back() == ':') {
            one_line.push_back(line + "\t" + expected[++k].substr(1));
        } else if (!line.empty()) {
            one_line.push_back(line);
        }
    }
    short_block.insert(short_block.end(), expected.begin() + 6, expected.end());
    std::vector<std::string> expected_short = expected;
    expected_short[4] = zero_row;
    const std::pair<std::vector<std::string>, std::vector<std::string>> cases[] = {
        {short_block, expected_short}, {one_line, expected}};
    for (const auto& [file, saved] : cases) {
        TreeCwd tree;
        tree.write_lines(GAMEPAL, file);
        load_game_palettes(true);
        EXPECT_EQ(game_palette_lines(), saved) << file[1];
    }
}

TEST(GamePalettes, MissingFilesAreReportedAndLoadingGoesOn)
{
    TreeCwd tree;
    EXPECT_EQ(test::boxes_of(load_game_palettes()),
              (std::vector<std::string>{
                  "Information / Couldn't open the file gamepal.asm!",
                  "Attention! | Внимание! / Couldn't open the file ico_fact_pal.asm! Please "
                  "update Zore to 82 version.\n\nНет доступа к файлу ico_fact_pal.asm! Обновите "
                  "сборщик до 82 версии."}));
    EXPECT_EQ(state().game_palettes[17].colours[0], MAGENTA);
    // NoMessage82: only the gamepal.asm box
    EXPECT_EQ(test::boxes_of(load_game_palettes(true)),
              std::vector<std::string>{"Information / Couldn't open the file gamepal.asm!"});
}

TEST(GamePalettes, WriterOutputReadsBackToTheSameBytes)
{
    TreeCwd tree;
    std::filesystem::create_directories(tree.path() / "gfx/palettes");
    auto& p = state().game_palettes;
    for (int row = 1; row <= 16; ++row) {
        for (int c = 0; c < 16; ++c) {
            const auto word = std::uint16_t((row * 37 + c * 11) & 0xEEE);
            p[row].colours[c] = md_color_to_rgb(word);
        }
    }
    const auto written = p;
    ASSERT_TRUE(write_game_palettes());
    const std::string bytes = testenv::read_bytes(tree.path() / GAMEPAL);
    EXPECT_EQ(bytes.substr(0, 22), "game_palette:\r\n dc.w\t ");
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 23);

    reset_state();
    EXPECT_EQ(load_game_palettes().size(), 1u); // no ico_fact_pal.asm
    for (int row = 1; row <= 16; ++row) {
        EXPECT_EQ(state().game_palettes[row].colours[0], MAGENTA); // colour 0 is written as 0
        for (int c = 1; c < 16; ++c) {
            EXPECT_EQ(state().game_palettes[row].colours[c], written[row].colours[c]) << row;
        }
    }
    ASSERT_TRUE(write_game_palettes());
    EXPECT_EQ(testenv::read_bytes(tree.path() / GAMEPAL), bytes);
}

TEST(GamePalettes, SampleTreeFileIsInTheWritersOwnForm)
{
    TreeCwd tree(true);
    const std::string original = testenv::read_bytes(tree.path() / GAMEPAL);
    EXPECT_TRUE(load_game_palettes().empty());
    ASSERT_TRUE(write_game_palettes());
    EXPECT_EQ(testenv::read_bytes(tree.path() / GAMEPAL), original);
}

TEST(EndingPalettes, FiveRowsColourZeroTransparent)
{
    TreeCwd tree;
    tree.write_lines("gfx/palettes/ending.asm",
                     {"ending_pals:", "\tdc.w\t$EEE ; one value",
                      "\tdc.w $002,$004,$006,$008,"
                      "$00A,$00C,$00E,$020,$040,$060,$080",
                      "", "\tdc.w 0", "\tdc.w 0", "\tdc.w 0", "\tdc.w $EEE, $EEE"});
    state().ending_palettes[1].colours[12] = 12345;
    load_ending_palettes();
    const auto& rows = state().ending_palettes;
    EXPECT_EQ(rows[1].colours[0], MAGENTA);
    EXPECT_EQ(rows[1].colours[1], 0u);
    EXPECT_EQ(rows[1].colours[12], 12345u); // colours 10..15 are not touched
    EXPECT_EQ(rows[2].colours[9], ui::rgb(0, 109, 0));
    EXPECT_EQ(rows[5].colours[1], 0u); // the sixth value line is dropped
}

TEST(EndingPalettes, WordsTheUserLeftAloneAreWrittenBackAsRead)
{
    TreeCwd tree;
    tree.write_lines("gfx/palettes/ending.asm",
                     {"end_planet_pal:\tdc.w\t$1E0E, $FFF, $6AD, $EEE ; hark"});
    load_ending_palettes();
    auto& row = state().ending_palettes[1];
    EXPECT_EQ(row.colours[1], ui::rgb(255, 255, 255));
    row.colours[3] = ui::rgb(255, 0, 0);
    EXPECT_EQ(ending_palette_lines()[0], "end_planet_pal:\tdc.w\t$1E0E, $FFF, $6AD, $00E, $000, "
                                         "$000, $000, $000, $000, $000 ; hark");
}

TEST(ScreenPalettes, ShortFileSetsOnlyColourZeroAndMissingFileKeepsTheRow)
{
    TreeCwd tree;
    tree.write("pal.bin", std::string("\x0E\x0E", 2));
    state().screen_palettes[2].colours[1] = 777;
    EXPECT_TRUE(load_screen_palette_bin("pal.bin", 2).empty());
    EXPECT_EQ(state().screen_palettes[2].path, "pal.bin");
    EXPECT_EQ(state().screen_palettes[2].colours[0], MAGENTA);
    EXPECT_EQ(state().screen_palettes[2].colours[1], 777u);
    EXPECT_EQ(test::boxes_of(load_screen_palette_bin("gone.bin", 2)),
              std::vector<std::string>{"! / gone.bin"});
    EXPECT_EQ(state().screen_palettes[2].path, "pal.bin");
}

// A colour sent into one row reaches exactly the rows that copy it, and the icon rows follow.
TEST(GamePalettes, SendReachesTheRowsThatCopyTheColour)
{
    struct Case {
        int row;
        int index;
        std::vector<int> rows; // every row whose colour `index` changes
    };
    const Case cases[] = {
        {1, 0, {1, 5, 9, 13}},
        {1, 14, {1, 5, 9, 13}},
        {2, 5, {2, 6, 10, 14, 17, 18}},
        {2, 14, {2, 6, 14}}, // rows 10, 17 and 18 keep their own house colours
        {3, 5, {3, 7, 11, 15}},
        {3, 14, {3, 7, 11, 18}}, // the "$FF" icon row takes row 3's house
                                 // colours
        {4, 3, {4, 8, 12, 16}},
        {4, 14, {4, 12, 16}}, // row 8 holds the Fremen colours
        {8, 13, {8, 10, 15}},
        {17, 14, {17}},
    };
    const ui::Colour sent = ui::rgb(36, 219, 145);
    for (const Case& c : cases) {
        reset_state();
        auto& rows = state().game_palettes;
        for (int r = 1; r < GAME_PALETTE_ROWS; ++r) {
            for (int k = 1; k < 16; ++k) {
                rows[r].colours[k] = ui::rgb(r, k, 0);
            }
        }
        derive_icon_palettes();
        const auto before = rows;
        send_game_palette_colour(c.row, c.index, sent);
        for (int r = 0; r < GAME_PALETTE_ROWS; ++r) {
            const bool reached = std::find(c.rows.begin(), c.rows.end(), r) != c.rows.end();
            for (int k = 0; k < 16; ++k) {
                const ui::Colour expected = reached && k == c.index ? sent : before[r].colours[k];
                EXPECT_EQ(rows[r].colours[k], expected)
                    << "sent row " << c.row << " colour " << c.index << ", row " << r << " colour "
                    << k;
            }
        }
    }
}

TEST(GamePalettes, SendOutsideTheTableChangesNothing)
{
    reset_state();
    const auto colours = [] {
        std::vector<std::array<ui::Colour, 16>> rows;
        for (const GamePaletteRow& row : state().game_palettes) {
            rows.push_back(row.colours);
        }
        return rows;
    };
    const auto before = colours();
    send_game_palette_colour(0, 3, ui::rgb(255, 255, 255));
    send_game_palette_colour(23, 3, ui::rgb(255, 255, 255));
    send_game_palette_colour(2, 16, ui::rgb(255, 255, 255));
    send_game_palette_colour(2, -1, ui::rgb(255, 255, 255));
    EXPECT_EQ(colours(), before);
}

} // namespace
} // namespace objgfx
