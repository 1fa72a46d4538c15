// gamepal.asm read and written, ico_fact_pal.asm, ending.asm and screen palette files.
#include "objgfx/palettes.h"

#include "objgfx/colours.h"
#include "objgfx_fixture.h"
#include "support/fresh_state.h"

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

// Rows are groups of sixteen values; a value may name an equate of the file, before or after its
// use, written with "=" or EQU in any case and any blanks.
TEST(GamePalettes, RowsAreGroupsOfSixteenValuesAndNamesAreEquates)
{
    TreeCwd tree;
    tree.write_lines(GAMEPAL, {
                                  "RED = $00E",
                                  "game_palette: ; first",
                                  " dc.w 0, $EEE, RED, BLUE, LATE, $fff", // colours 1..5
                                  "; a comment between the values is passed over",
                                  "",
                                  " dc.w $222, $444, 0, 0, 0, 0, 0, 0, 0, 0", // colours 6..15
                                  " dc.w 0, $666",                            // row 2
                                  "BLUE\tEQU\t$E00",
                                  "LATE equ $0E0",
                              });
    EXPECT_EQ(load_game_palettes().size(), 1u); // no ico_fact_pal.asm
    const auto& p = state().game_palettes;
    EXPECT_EQ(p[1].colours[0], MAGENTA);
    EXPECT_EQ(p[1].colours[1], ui::rgb(255, 255, 255));
    EXPECT_EQ(p[1].colours[2], ui::rgb(255, 0, 0));
    EXPECT_EQ(p[1].colours[3], ui::rgb(0, 0, 255));
    EXPECT_EQ(p[1].colours[4], ui::rgb(0, 255, 0));
    EXPECT_EQ(p[1].colours[5], ui::rgb(255, 255, 255));
    EXPECT_EQ(p[1].colours[6], ui::rgb(36, 36, 36));
    EXPECT_EQ(p[1].colours[7], ui::rgb(72, 72, 72));
    EXPECT_EQ(p[2].colours[0], MAGENTA);
    EXPECT_EQ(p[2].colours[1], ui::rgb(109, 109, 109));
    EXPECT_EQ(p[2].colours[2], 0u); // missing values are black
    EXPECT_EQ(p[3].colours[1], 0u);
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
    // 51 bytes before it: the colours' label follows an `even`, or it would name the pad.
    ico.push_back("\t\teven");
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
    // Past the list the game reads on into the buildings' types.
    EXPECT_EQ(s.unit_icons[15].icon_palette_type, 17u);
    EXPECT_EQ(s.unit_icons[16].icon_palette_type, 2u);
    EXPECT_EQ(s.building_icons[1].icon_palette_type, 17u);
    for (int b = 2; b <= 19; ++b) {
        EXPECT_EQ(s.building_icons[b].icon_palette_type, 2u) << b;
    }
}

// Each type is one value of its table, whatever the directive's case and however the values
// share lines.
TEST(GamePalettes, IconPaletteTypesInOtherFormsKeepTheirUnits)
{
    const std::uint32_t sample_rows[] = {2, 2, 2, 2, 2, 2, 18, 2, 17, 2, 2, 18, 2, 2, 17, 2};
    const std::vector<std::vector<std::string>> forms = {
        {"units_ico_pal_type:", "\t\tdc.b\t1, 1, 1, 1, 1, 1 ; infantry", "\t\tdc.b\t$FF, 1",
         "\t\tDC.B\t$FE", "\t\tdc.b\t1, 1, $FF, 1, 1, $FE, 1"},
        {"units_ico_pal_type\tdc.b\t1", "\t\tDc.B\t1,1,1,1,1", "; saboteur", "\t\tdc.b\t$ff,1",
         "\t\tDC.B $fe ,1,1 , $FF", "", "\t\tdc.b\t1,1,%11111110,1"},
    };
    for (const auto& ico : forms) {
        TreeCwd tree;
        tree.write_lines(GAMEPAL, full_gamepal());
        tree.write_lines("gfx/palettes/ico_fact_pal.asm", ico);
        load_game_palettes();
        for (std::size_t u = 0; u < std::size(sample_rows); ++u) {
            EXPECT_EQ(state().unit_icons[u + 1].icon_palette_type, sample_rows[u])
                << ico[0] << ", unit " << u + 1;
        }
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

// A label names where its rows start and ends nothing: a short block reads on into the next
// label's rows, as the game reads it, and values on the label's line are its first row.
TEST(GamePalettes, LabelRowsRunPastTheNextLabel)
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
    // Three rows of game_palette; the fourth is game_palette2's first.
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
    expected_short[4] = gamepal_row(5);
    const std::pair<std::vector<std::string>, std::vector<std::string>> cases[] = {
        {short_block, expected_short}, {one_line, expected}};
    for (const auto& [file, saved] : cases) {
        TreeCwd tree;
        tree.write_lines(GAMEPAL, file);
        load_game_palettes(true);
        EXPECT_EQ(game_palette_lines(), saved) << file[1];
    }
}

// Every occurrence of `from` in `text` replaced by `to`; the number replaced.
int replace_every(std::string& text, const std::string& from, const std::string& to)
{
    int count = 0;
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()), ++count) {
        text.replace(at, from.size(), to);
    }
    return count;
}

// Comments in the tree's code page: "вторая половина строки", "палитра".
const char* const SECOND_HALF = "\xE2\xF2\xEE\xF0\xE0\xFF \xEF\xEE\xEB\xEE\xE2\xE8\xED\xE0 "
                                "\xF1\xF2\xF0\xEE\xEA\xE8";
const char* const PALETTE = "\xEF\xE0\xEB\xE8\xF2\xF0\xE0";

// The sample's gamepal.asm in other forms the assembler reads the same, each made by hand from the
// sample's text.
std::vector<std::pair<std::string, std::string>> gamepal_forms(const std::string& sample)
{
    std::vector<std::pair<std::string, std::string>> forms;
    {
        // Upper-case directives, labels without colons, LF line ends, no last line end.
        std::string text = sample;
        replace_every(text, " dc.w", " DC.W");
        replace_every(text, ":\r\n", "\r\n");
        replace_every(text, "\r\n", "\n");
        text.pop_back();
        forms.emplace_back("upper case, no colons, LF", text);
    }
    {
        // Every row split 8 + 8 over two lines with a comment and a blank line between, hex in
        // lower case, comments after the labels.
        std::string text = sample;
        const std::string half = "\r\n; " + std::string(SECOND_HALF) + "\r\n\r\n\tdc.w\t";
        replace_every(text, ", $48A, ", ", $48A" + half);
        replace_every(text, ", $888, ", ", $888" + half);
        replace_every(text, ":\r\n", ":\t; " + std::string(PALETTE) + "\r\n");
        for (char& c : text) {
            if (c >= 'A' && c <= 'F') {
                c = static_cast<char>(c - 'A' + 'a');
            }
        }
        forms.emplace_back("rows split 8 + 8", text);
    }
    {
        // The first row on the label's line, a non-zero colour 0, numbers in decimal and binary,
        // names equated before and after their use.
        std::string text = sample;
        replace_every(text, ":\r\n dc.w\t 0,", ":\tdc.w\t$E0E,");
        replace_every(text, "$66E", "1646");
        replace_every(text, "$00A,", "%1010,");
        replace_every(text, "$8CE", "SAND");
        replace_every(text, "$00E,", "HOUSE_RED,");
        text = "SAND = $8CE\r\n" + text + "\r\nHOUSE_RED\tequ\t$00E\r\n";
        forms.emplace_back("label lines, notations, equates", text);
    }
    return forms;
}

TEST(GamePalettes, OtherFormsReadAsTheSampleAndSaveUnchanged)
{
    const std::string sample = testenv::sample_file(GAMEPAL);
    std::vector<std::array<ui::Colour, 16>> expected;
    {
        TreeCwd tree(true);
        load_game_palettes(true);
        for (int row = 1; row <= 18; ++row) {
            expected.push_back(state().game_palettes[row].colours);
        }
    }
    for (const auto& [name, text] : gamepal_forms(sample)) {
        TreeCwd tree(true);
        tree.write(GAMEPAL, text);
        load_game_palettes(true);
        for (int row = 1; row <= 18; ++row) {
            EXPECT_EQ(state().game_palettes[row].colours, expected[row - 1])
                << name << ", row " << row;
        }
        ASSERT_TRUE(write_game_palettes()) << name;
        EXPECT_EQ(tree.read(GAMEPAL), text) << name;
    }
}

// A colour changed in one row and its copies: only those values take new text.
TEST(GamePalettes, AnEditChangesOnlyTheEditedValues)
{
    const auto forms = gamepal_forms(testenv::sample_file(GAMEPAL));
    const std::string& split = forms[1].second;
    TreeCwd tree(true);
    tree.write(GAMEPAL, split);
    load_game_palettes(true);
    send_game_palette_colour(2, 14, md_color_to_rgb(0xC40));
    ASSERT_TRUE(write_game_palettes());
    std::string expected = split;
    // The new word in the notation of the one it replaces: lower-case hexadecimal.
    EXPECT_EQ(replace_every(expected, "$a00, $e40, $e88", "$a00, $c40, $e88"), 3);
    EXPECT_EQ(tree.read(GAMEPAL), expected);
}

// A block of three rows reads its fourth from the next label's, a fifth row is kept, and colour 0
// keeps its text.
TEST(GamePalettes, ShortAndLongBlocksKeepTheirRows)
{
    const std::string row = "\t\tDC.W\t$E0E, $002, $004, $006, $008, $00A, $00C, $00E, $020, "
                            "$040, $060, $080, $0A0, $0C0, $0E0, $EEE\r\n";
    const std::string file = "game_palette2:\r\n" + row + row + row + row + row +
                             "game_palette:\r\n" + row + row + row + "; end\r\n";
    TreeCwd tree;
    tree.write(GAMEPAL, file);
    load_game_palettes(true);
    EXPECT_EQ(state().game_palettes[3].colours[15], ui::rgb(255, 255, 255));
    EXPECT_EQ(state().game_palettes[4].colours[15], 0u);
    EXPECT_EQ(state().game_palettes[8].colours[15], ui::rgb(255, 255, 255));
    EXPECT_EQ(state().game_palettes[9].colours[15], 0u); // the fifth row is no row of a label
    ASSERT_TRUE(write_game_palettes());
    EXPECT_EQ(tree.read(GAMEPAL), file);

    // A colour of the missing fourth row at the end of the file adds that row, laid out as the
    // rows before it.
    state().game_palettes[4].colours[3] = ui::rgb(0, 255, 0);
    ASSERT_TRUE(write_game_palettes());
    EXPECT_EQ(tree.read(GAMEPAL), "game_palette2:\r\n" + row + row + row + row + row +
                                      "game_palette:\r\n" + row + row + row +
                                      "\t\tDC.W\t$000, $000, $000, $0E0, $000, $000, $000, $000, "
                                      "$000, $000, $000, $000, $000, $000, $000, $000\r\n" +
                                      "; end\r\n");
}

// A row a short block lacks is never put in front of what follows it: the Save is refused with
// the block named, and the file stays.
TEST(GamePalettes, ARowIsNotAddedInFrontOfOtherData)
{
    const std::string row = "\tdc.w\t0, $002, $004, $006, $008, $00A, $00C, $00E, $020, $040, "
                            "$060, $080, $0A0, $0C0, $0E0, $EEE\r\n";
    const std::string file = "game_palette:\r\n" + row + row + row + "\tincbin\t\"more.bin\"\r\n";
    TreeCwd tree;
    tree.write(GAMEPAL, file);
    load_game_palettes(true);
    state().game_palettes[4].colours[3] = ui::rgb(0, 255, 0);
    std::string refusal;
    EXPECT_FALSE(write_game_palettes(&refusal));
    EXPECT_NE(refusal.find("game_palette "), std::string::npos) << refusal;
    EXPECT_EQ(tree.read(GAMEPAL), file);
}

// The sample with a label line inside game_palette: every row reads as the sample's, and a Save
// changes only the edited colour's operand.
TEST(GamePalettes, ALabelInsideATableIsReadPastAndKeptByASave)
{
    const std::string sample = testenv::sample_file(GAMEPAL);
    const std::string third_row = " dc.w\t 0, $000, $222, $666, $AAA, $EEE, $6AC, $888, $CCC, $246";
    const std::size_t at = sample.find(third_row);
    ASSERT_NE(at, std::string::npos);
    std::string labelled = sample;
    labelled.insert(at, "game_palette_rest:\r\n");
    std::vector<std::array<ui::Colour, 16>> expected;
    {
        TreeCwd tree(true);
        load_game_palettes(true);
        for (int row = 1; row <= 16; ++row) {
            expected.push_back(state().game_palettes[row].colours);
        }
    }
    TreeCwd tree(true);
    tree.write(GAMEPAL, labelled);
    load_game_palettes(true);
    for (int row = 1; row <= 16; ++row) {
        EXPECT_EQ(state().game_palettes[row].colours, expected[row - 1]) << row;
    }
    ASSERT_TRUE(write_game_palettes());
    EXPECT_EQ(tree.read(GAMEPAL), labelled);
    state().game_palettes[3].colours[9] = md_color_to_rgb(0x248);
    ASSERT_TRUE(write_game_palettes());
    std::string edited = labelled;
    edited.replace(at + std::string("game_palette_rest:\r\n").size() + third_row.size() - 4, 4,
                   "$248");
    EXPECT_EQ(tree.read(GAMEPAL), edited);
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

    testenv::reset_every_state();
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

// Set r is the r-th group of ten words of the file; colour 0 shows transparent.
TEST(EndingPalettes, FiveSetsOfTenWordsColourZeroTransparent)
{
    TreeCwd tree;
    tree.write_lines("gfx/palettes/ending.asm",
                     {"ending_pals:", "\tdc.w\t$EEE ; one value",
                      "\tdc.w $002,$004,$006,$008,"
                      "$00A,$00C,$00E,$020,$040,$060,$080",
                      "", "\tdc.w 0,0,0,0,0,0,0,0,0,0", "\tdc.w 0,0,0,0,0,0,0,0,0,0",
                      "\tdc.w 0,0,0,0,0,0,0,0", "\tdc.w $EEE, $EEE, $EEE"});
    state().ending_palettes[1].colours[12] = 12345;
    load_ending_palettes();
    const auto& rows = state().ending_palettes;
    EXPECT_EQ(rows[1].colours[0], MAGENTA);
    EXPECT_EQ(state().ending_colour_zero[1], 0xEEE);
    EXPECT_EQ(rows[1].colours[1], ui::rgb(36, 0, 0));
    EXPECT_EQ(rows[1].colours[9], ui::rgb(0, 72, 0));
    EXPECT_EQ(rows[1].colours[12], 12345u); // colours 10..15 are not touched
    EXPECT_EQ(state().ending_colour_zero[2], 0x060);
    EXPECT_EQ(rows[2].colours[1], ui::rgb(0, 145, 0));
    EXPECT_EQ(rows[2].colours[2], 0u);
    EXPECT_EQ(state().ending_colour_zero[5], 0xEEE);
    EXPECT_EQ(rows[5].colours[2], ui::rgb(255, 255, 255));
    EXPECT_EQ(rows[5].colours[3], 0u);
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

// ending.asm as a user keeps it: a header comment, the label on its own line without its colon,
// each set split 5 + 5, upper-case directives and an "even" at the end.
const char* const ENDING_FORM =
    "; \xF4\xE8\xED\xE0\xEB\xFC\xED\xFB\xE5 \xEF\xE0\xEB\xE8\xF2\xF0\xFB\r\n" // "; финальные
                                                                              // палитры"
    "end_planet_pal\r\n"
    "\tDC.W\t$000, $000, $222, $666, $AAA\t; hark\r\n"
    "\tDC.W\t$EEE, $48A, $00a, $00E, $66E\r\n"
    "\tDC.W\t$000, $000, $222, $666, $AAA\t; atr\r\n"
    "\tDC.W\t$EEE, $48A, $A00, $E40, $E88\r\n"
    "\r\n"
    "\tDC.W\t$E0E, $000, $222, $666, $AAA\t; ordos\r\n"
    "\tDC.W\t$EEE, $48A, $060, $0C2, $8E8\r\n"
    "\tDC.W\t$000, $000, $222, $666, $AAA\t; frem\r\n"
    "\tDC.W\t$EEE, $48A, $880, $CC2, $EE8\r\n"
    "\tDC.W\t$000, $000, $222, $666, $AAA\t; sard\r\n"
    "\tDC.W\t$EEE, $48A, $826, $C4A, $E8C\r\n"
    "\teven\r\n";

TEST(EndingPalettes, AnotherFormReadsAsTheSampleAndSavesInPlace)
{
    std::array<std::array<ui::Colour, 16>, 6> expected{};
    {
        TreeCwd tree(true);
        load_ending_palettes();
        for (int row = 1; row <= 5; ++row) {
            expected[row] = state().ending_palettes[row].colours;
        }
    }
    TreeCwd tree(true);
    tree.write("gfx/palettes/ending.asm", ENDING_FORM);
    load_ending_palettes();
    for (int row = 1; row <= 5; ++row) {
        EXPECT_EQ(state().ending_palettes[row].colours, expected[row]) << row;
    }
    EXPECT_EQ(state().ending_colour_zero[3], 0xE0E);
    ASSERT_TRUE(write_ending_palettes());
    EXPECT_EQ(tree.read("gfx/palettes/ending.asm"), ENDING_FORM);

    state().ending_palettes[2].colours[7] = md_color_to_rgb(0xC00);
    ASSERT_TRUE(write_ending_palettes());
    std::string edited = ENDING_FORM;
    const std::string atr = "$48A, $A00, $E40";
    edited.replace(edited.find(atr), atr.size(), "$48A, $C00, $E40");
    EXPECT_EQ(tree.read("gfx/palettes/ending.asm"), edited);
}

// The sets start at end_planet_pal, whatever stands before it, and are read by their bytes: a
// long word holds two colours. A Save keeps the file; an edit changes only its colour's operand,
// and one inside a long word is refused by name, the file as it was.
TEST(EndingPalettes, SetsAreTheBytesFromTheirLabel)
{
    TreeCwd tree;
    const std::string file = "end_fade:\tdc.w\t$EEE,$EEE\r\n"
                             "end_planet_pal:\r\n"
                             "\tdc.l\t$00000000,$02220666\r\n"
                             "\tdc.w\t$AAA,$EEE\r\n"
                             "\tdcb.w\t2,$48A ; hark\r\n"
                             "\tdc.w\t$00E,$66E\r\n"
                             "end_atr:\tdcb.w\t40,$A00\r\n";
    tree.write("gfx/palettes/ending.asm", file);
    EXPECT_TRUE(load_ending_palettes().empty());
    const auto& rows = state().ending_palettes;
    EXPECT_EQ(state().ending_colour_zero[1], 0);
    EXPECT_EQ(rows[1].colours[2], md_color_to_rgb(0x222));
    EXPECT_EQ(rows[1].colours[3], md_color_to_rgb(0x666));
    EXPECT_EQ(rows[1].colours[7], md_color_to_rgb(0x48A));
    EXPECT_EQ(rows[1].colours[9], md_color_to_rgb(0x66E));
    EXPECT_EQ(rows[2].colours[1], md_color_to_rgb(0xA00));
    EXPECT_EQ(state().ending_colour_zero[5], 0xA00);

    ASSERT_TRUE(write_ending_palettes());
    EXPECT_EQ(tree.read("gfx/palettes/ending.asm"), file);

    state().ending_palettes[1].colours[4] = md_color_to_rgb(0xCCC);
    ASSERT_TRUE(write_ending_palettes());
    std::string edited = file;
    edited.replace(edited.find("$AAA"), 4, "$CCC");
    EXPECT_EQ(tree.read("gfx/palettes/ending.asm"), edited);

    state().ending_palettes[1].colours[3] = md_color_to_rgb(0x888);
    std::string refusal;
    EXPECT_FALSE(write_ending_palettes(&refusal));
    EXPECT_NE(refusal.find("end_planet_pal"), std::string::npos) << refusal;
    EXPECT_EQ(tree.read("gfx/palettes/ending.asm"), edited);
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
        testenv::reset_every_state();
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
