// Mentat files: band tile order, palettes, positions, the Fremen choice and Save, on hand-made
// files and on the sample tree.
#include "screens/mentat_files.h"

#include "objgfx/colours.h"
#include "objgfx/startup_config.h"
#include "screens_fixture.h"
#include "support/fresh_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace screens {
namespace {

using test::TreeCwd;

MentatPicture& record(int picture)
{
    return objgfx::state().mentat_pixels[std::size_t(picture)];
}

MentatPalette& palette(int number)
{
    return objgfx::state().mentat_palettes[std::size_t(number)];
}

TEST(MentatBandOrder, CutsEachPictureKindIntoBandsOfColumns)
{
    const struct {
        const char* what;
        int width;
        int first_row;
        int rows;
        std::size_t count;
        std::map<std::size_t, std::pair<int, int>> places; // tile index -> (left, top)
    } cases[] = {
        {"face part 1",
         144,
         0,
         56,
         126,
         {{0, {0, 0}},
          {3, {0, 24}},
          {4, {8, 0}},
          {71, {136, 24}},
          {72, {0, 32}},
          {74, {0, 48}},
          {75, {8, 32}},
          {125, {136, 48}}}},
        {"face part 2", 144, 56, 56, 126, {{0, {0, 56}}, {71, {136, 80}}, {72, {0, 88}}}},
        {"face part 3", 144, 112, 32, 72, {{0, {0, 112}}, {4, {8, 112}}, {71, {136, 136}}}},
        {"eyes frame", 48, 0, 24, 18, {{2, {0, 16}}, {3, {8, 0}}, {17, {40, 16}}}},
        {"mouth frame",
         56,
         0,
         40,
         35,
         {{27, {48, 24}}, {28, {0, 32}}, {29, {8, 32}}, {34, {48, 32}}}},
    };
    for (const auto& c : cases) {
        const std::vector<TilePlace> order = band_tile_order(c.width, c.first_row, c.rows);
        ASSERT_EQ(order.size(), c.count) << c.what;
        for (const auto& [index, place] : c.places) {
            EXPECT_EQ(order[index].left, place.first) << c.what << " tile " << index;
            EXPECT_EQ(order[index].top, place.second) << c.what << " tile " << index;
        }
    }
}

// A file of `size` zero bytes with a few bytes set.
std::string tile_file(std::size_t size, std::initializer_list<std::pair<std::size_t, int>> set)
{
    std::string file(size, '\0');
    for (const auto& [at, value] : set)
        file[at] = char(value);
    return file;
}

std::vector<std::uint8_t> as_bytes(const std::string& text)
{
    return {text.begin(), text.end()};
}

TEST(MentatTileFiles, ReadPixelsAtTheirBandPlacesAndWriteTheSameBytesBack)
{
    TreeCwd tree;
    // Each file: two bytes set, and the pixels they must land on (layer, x, y, slot).
    struct Pixel {
        int layer;
        int x;
        int y;
        int slot;
    };
    const struct {
        const char* what;
        std::string file;
        std::vector<Pixel> pixels;
    } cases[] = {
        // Eyes: tile 3 starts column 8; frame 2 starts at byte 576.
        {"eyes",
         tile_file(2880, {{3 * 32, 0xC5}, {576 + 31, 0x9E}}),
         {{1, 8, 0, 12}, {1, 9, 0, 5}, {2, 6, 7, 9}, {2, 7, 7, 14}}},
        // Mouth: tile 28 is the first of the 8-row band; the last byte is frame 5's (55, 39).
        {"mouth",
         tile_file(5600, {{28 * 32 + 1, 0x34}, {5599, 0x7F}}),
         {{6, 2, 32, 3}, {6, 3, 32, 4}, {10, 54, 39, 7}, {10, 55, 39, 15}}},
        // Face part 2: tile 72 is column 0 of rows 88..111, row 1 of it is face row 89.
        {"face part 2",
         tile_file(4032, {{72 * 32 + 4, 0x21}, {4031, 0xD0}}),
         {{11, 0, 89, 2}, {11, 1, 89, 1}, {11, 142, 111, 13}, {11, 143, 111, 0}}},
    };
    for (const auto& c : cases) {
        const std::string name = std::string("m_") + c.what + ".smd";
        tree.write(name, c.file);
        record(1) = MentatPicture{};
        std::vector<std::uint8_t> written;
        if (c.what == std::string("eyes")) {
            ASSERT_TRUE(load_mentat_eyes_smd(name, 1));
            written = mentat_eyes_bytes(record(1));
        } else if (c.what == std::string("mouth")) {
            ASSERT_TRUE(load_mentat_mouth_smd(name, 1));
            written = mentat_mouth_bytes(record(1));
        } else {
            ASSERT_TRUE(load_mentat_torso_part(name, 56, 1));
            written = mentat_torso_bytes(record(1), 1);
        }
        for (const Pixel& p : c.pixels)
            EXPECT_EQ(mentat_layer(record(1), p.layer).get(p.x, p.y), p.slot)
                << c.what << " (" << p.x << ", " << p.y << ") of layer " << p.layer;
        EXPECT_EQ(written, as_bytes(c.file)) << c.what;
    }
}

TEST(MentatTileFiles, ShortFilesLeaveTheRestAndLongOnesAreCutOff)
{
    TreeCwd tree;
    record(2).eye_frames[5][0] = 9;
    record(2).face[143] = 4; // (0, 143), face part 3
    // One byte of eyes frame 1; a face part 3 of 73 tiles whose extra tile would be row 144.
    tree.write("e.smd", std::string(1, char(0x12)));
    tree.write("p3.smd", std::string(73 * 32, char(0x33)));
    EXPECT_TRUE(load_mentat_eyes_smd("e.smd", 2));
    EXPECT_TRUE(load_mentat_torso_part("p3.smd", 112, 2));
    EXPECT_EQ(record(2).eye_frames[1][0], 1);
    EXPECT_EQ(record(2).eye_frames[1][24], 2); // (1, 0)
    EXPECT_EQ(record(2).eye_frames[5][0], 9);
    EXPECT_EQ(record(2).face[143], 3);
    EXPECT_EQ(record(2).face[111], 0) << "face part 3 starts at row 112";
    // A missing file still names the path Save writes to.
    EXPECT_FALSE(load_mentat_mouth_smd("missing_rot.smd", 2));
    EXPECT_EQ(record(2).mouth_path, "missing_rot.smd");
}

TEST(MentatPalette, ShowsSlotZeroMagentaButSavesTheFilesOwnWords)
{
    TreeCwd tree;
    // Slot 0 $0000, slot 1 pure blue $0E00, slot 2 $0246, the rest $0EEE.
    std::string file = test::bytes({0x00, 0x00, 0x0E, 0x00, 0x02, 0x46});
    for (int k = 3; k < 16; ++k)
        file += test::bytes({0x0E, 0xEE});
    tree.write("p.bin", file);
    ASSERT_TRUE(load_mentat_palette("p.bin", 3));
    EXPECT_EQ(palette(3).palette_path, "p.bin");
    EXPECT_EQ(palette(3).colours[0], objgfx::MAGENTA);
    EXPECT_EQ(palette(3).colours[1], ui::rgb(0, 0, 255));
    EXPECT_EQ(palette(3).colours[2], ui::rgb(109, 72, 36));
    EXPECT_EQ(mentat_palette_bytes(palette(3)), as_bytes(file));

    // A colour the user sent is written as its own word, slot 0 included.
    palette(3).colours[0] = ui::rgb(36, 0, 0);
    palette(3).colours[2] = ui::rgb(255, 255, 255);
    const std::vector<std::uint8_t> changed = mentat_palette_bytes(palette(3));
    EXPECT_EQ(changed[0], 0x00);
    EXPECT_EQ(changed[1], 0x02);
    EXPECT_EQ(changed[4], 0x0E);
    EXPECT_EQ(changed[5], 0xEE);
}

TEST(MentatPalette, ShortOddAndMissingFiles)
{
    TreeCwd tree;
    palette(1).colours[2] = ui::rgb(1, 2, 3);
    // Three bytes: slot 0 $0204, slot 1 the odd byte as the high byte of $0600.
    tree.write("odd.bin", test::bytes({0x02, 0x04, 0x06}));
    ASSERT_TRUE(load_mentat_palette("odd.bin", 1));
    EXPECT_EQ(palette(1).colours[1], ui::rgb(0, 0, 109));
    EXPECT_EQ(palette(1).file_words[0], 0x0204);
    EXPECT_EQ(palette(1).colours[2], ui::rgb(1, 2, 3));
    EXPECT_FALSE(load_mentat_palette("none.bin", 1));
    EXPECT_EQ(palette(1).palette_path, "odd.bin");
}

TEST(MentatPositions, HexTextOfSixteenBitValues)
{
    const std::pair<int, const char*> cases[] = {{0, "0"},      {-8, "FFF8"}, {16, "10"},
                                                 {-32, "FFE0"}, {255, "FF"},  {-1, "FFFF"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(face_position_hex(std::int16_t(value)), text) << value;
}

// Mentat m's eyes at (m, -m) and mouth at (10 m, -8), with their view positions.
void set_face_positions()
{
    for (int m = 1; m <= MENTAT_COUNT; ++m) {
        palette(m).eyes_x = std::int16_t(m);
        palette(m).eyes_y = std::int16_t(-m);
        palette(m).mouth_x = std::int16_t(10 * m);
        palette(m).mouth_y = -8;
        compute_mentat_view_positions(palette(m));
    }
}

TEST(MentatPositions, SaveWritesAllFiveFromTheViewPositionsAndStartUpReadsThemBack)
{
    TreeCwd tree;
    set_face_positions();
    // Mentat 2's boxes dragged to the top-left corner.
    palette(2).eyes_view_x = palette(2).eyes_view_y = 0;
    palette(2).mouth_view_x = palette(2).mouth_view_y = 0;
    std::filesystem::create_directories(tree / "gfx/mentat");
    const MentatSaveResult result = save_mentat(0);
    EXPECT_FALSE(result.refused);
    EXPECT_TRUE(result.failed.empty());
    EXPECT_EQ(tree.read("gfx/mentat/face_pos.asm"), "eyes_pos:\tdc.w\t$1,\t$FFFF\r\n"
                                                    "\t\t\tdc.w\t$FFE0,\t$FFE0\r\n"
                                                    "\t\t\tdc.w\t$3,\t$FFFD\r\n"
                                                    "\t\t\tdc.w\t$4,\t$FFFC\r\n"
                                                    "\t\t\tdc.w\t$5,\t$FFFB\r\n"
                                                    "\r\n"
                                                    "mouth_pos:\tdc.w\t$A,\t$FFF8\r\n"
                                                    "\t\t\tdc.w\t$FFE8,\t$FFC8\r\n"
                                                    "\t\t\tdc.w\t$1E,\t$FFF8\r\n"
                                                    "\t\t\tdc.w\t$28,\t$FFF8\r\n"
                                                    "\t\t\tdc.w\t$32,\t$FFF8\r\n");
    objgfx::state().mentat_palettes = {};
    objgfx::load_face_positions();
    EXPECT_EQ(palette(2).eyes_x, -32);
    EXPECT_EQ(palette(2).mouth_y, -56);
    EXPECT_EQ(palette(1).mouth_y, -8);
    EXPECT_EQ(palette(1).mouth_view_y, 192);
    EXPECT_EQ(palette(5).eyes_y, -5);
}

// A face position file of another form (LF, comments, lower case, several values a line) keeps
// its bytes on a Save, and a moved box changes only its operands.
TEST(MentatPositions, SaveChangesTheFileInPlace)
{
    TreeCwd tree;
    set_face_positions();
    const std::string form =
        "; faces\neyes_pos\tDC.W 1,-1, $2,$fffe\n\tdc.w 3,-3\n"
        "\tdc.w 4,-4,5,-5\n* mouths\nmouth_pos: dc.w $a,-8,20,-8,30,-8,40,-8,50,-8";
    tree.write("gfx/mentat/face_pos.asm", form);
    EXPECT_TRUE(save_mentat(0).failed.empty());
    EXPECT_EQ(tree.read("gfx/mentat/face_pos.asm"), form);
    palette(2).eyes_view_x = palette(2).eyes_view_y = 0;
    EXPECT_TRUE(save_mentat(0).failed.empty());
    EXPECT_EQ(tree.read("gfx/mentat/face_pos.asm"),
              "; faces\neyes_pos\tDC.W 1,-1, $FFE0,$ffe0\n\tdc.w 3,-3\n"
              "\tdc.w 4,-4,5,-5\n* mouths\nmouth_pos: dc.w $a,-8,20,-8,30,-8,40,-8,50,-8");
}

// A label among the eyes ends nothing: the game reads five positions from eyes_pos.
TEST(MentatPositions, ALabelAmongThePositionsEndsNothing)
{
    TreeCwd tree;
    const std::string eyes_head = "eyes_pos:\tdc.w\t$1,\t$FFFF\r\n"
                                  "\t\t\tdc.w\t$2,\t$FFFE\r\n"
                                  "eyes_3:\r\n"
                                  "\t\t\tdc.w\t$3,\t$FFFD\r\n";
    const std::string mouths = "\t\t\tdc.w\t$5,\t$FFFB\r\n"
                               "\r\n"
                               "mouth_pos:\tdc.w\t$A,\t$FFF8\r\n"
                               "\t\t\tdc.w\t$14,\t$FFF8\r\n"
                               "\t\t\tdc.w\t$1E,\t$FFF8\r\n"
                               "\t\t\tdc.w\t$28,\t$FFF8\r\n"
                               "\t\t\tdc.w\t$32,\t$FFF8\r\n";
    const std::string form = eyes_head + "\t\t\tdc.w\t$4,\t$FFFC\r\n" + mouths;
    tree.write("gfx/mentat/face_pos.asm", form);
    objgfx::load_face_positions();
    EXPECT_EQ(palette(4).eyes_x, 4);
    EXPECT_EQ(palette(5).eyes_y, -5);
    EXPECT_EQ(palette(1).mouth_x, 10);
    EXPECT_TRUE(save_mentat(0).failed.empty());
    EXPECT_EQ(tree.read("gfx/mentat/face_pos.asm"), form);
    palette(4).eyes_view_x = palette(4).eyes_view_y = 0;
    EXPECT_TRUE(save_mentat(0).failed.empty());
    EXPECT_EQ(tree.read("gfx/mentat/face_pos.asm"),
              eyes_head + "\t\t\tdc.w\t$FFE0,\t$FFE0\r\n" + mouths);
}

TEST(MentatFremenChoice, ReadsTheFirstSettingLineAndWritesTheWholeFile)
{
    TreeCwd tree;
    EXPECT_EQ(read_mentat_asm(7), 7) << "no file keeps the value";
    const struct {
        const char* what;
        std::vector<std::string> lines;
        int expected;
    } cases[] = {
        {"the label line", {"; доп. настройка", "", "mentat_fremen_alt_cfg:\tdc.b\t1"}, 1},
        {"the equ line first", {"mentat_fremen_use_alt_cfg\tequ\t0 ; стандарт", "x\tdc.b\t1"}, 0},
        {"a commented-out setting", {"; mentat_fremen_alt_cfg: dc.b 1"}, 5},
        {"the equate naming another",
         {"ALT_FACE\tequ\t1", "mentat_fremen_use_alt_cfg\tequ\tALT_FACE"},
         1},
    };
    for (const auto& c : cases) {
        tree.write_lines("gfx/mentat/mentat.asm", c.lines);
        EXPECT_EQ(read_mentat_asm(5), c.expected) << c.what;
    }
    // Settings in other forms are read and changed in place, every other byte kept.
    const std::string form =
        "* fremen\nmentat_fremen_alt_cfg DC.B 0 ; std\nmentat_fremen_use_alt_cfg = 0";
    tree.write("gfx/mentat/mentat.asm", form);
    EXPECT_EQ(read_mentat_asm(5), 0);
    ASSERT_TRUE(write_mentat_asm(false));
    EXPECT_EQ(tree.read("gfx/mentat/mentat.asm"), form);
    ASSERT_TRUE(write_mentat_asm(true));
    EXPECT_EQ(tree.read("gfx/mentat/mentat.asm"),
              "* fremen\nmentat_fremen_alt_cfg DC.B 1 ; std\nmentat_fremen_use_alt_cfg = 1");
    EXPECT_EQ(read_mentat_asm(0), 1);

    // A setting that names an equate already giving the choice keeps the name.
    const std::string named = "ALT_FACE\tequ\t1\r\nmentat_fremen_use_alt_cfg\tequ\tALT_FACE\r\n";
    tree.write("gfx/mentat/mentat.asm", named);
    ASSERT_TRUE(write_mentat_asm(true));
    EXPECT_EQ(tree.read("gfx/mentat/mentat.asm"), named);

    // The byte's label alone on its line, a word before it: the byte under the label is read
    // and changed in place.
    const std::string stacked = "; \xF4\xF0\xE5\xEC\xE5\xED\r\n" // "; фремен"
                                "mentat_speed:\tdc.w\t2\r\n"
                                "mentat_fremen_alt_cfg:\r\n"
                                "\tdc.b\t1\r\n"
                                "\teven\r\n";
    tree.write("gfx/mentat/mentat.asm", stacked);
    EXPECT_EQ(read_mentat_asm(5), 1);
    ASSERT_TRUE(write_mentat_asm(false));
    std::string standard = stacked;
    standard.replace(standard.find("\tdc.b\t1"), 7, "\tdc.b\t0");
    EXPECT_EQ(tree.read("gfx/mentat/mentat.asm"), standard);
    // A byte inside a word cannot be changed alone: the choice is refused, the file kept.
    const std::string composed = "mentat_fremen_alt_cfg:\tdc.w\t$0100\r\n";
    tree.write("gfx/mentat/mentat.asm", composed);
    EXPECT_EQ(read_mentat_asm(5), 1);
    EXPECT_FALSE(write_mentat_asm(false));
    EXPECT_EQ(tree.read("gfx/mentat/mentat.asm"), composed);

    // A file without the settings is written anew.
    tree.write_lines("gfx/mentat/mentat.asm", {"; mentat_fremen_alt_cfg: dc.b 1"});
    ASSERT_TRUE(write_mentat_asm(true));
    EXPECT_EQ(tree.read("gfx/mentat/mentat.asm"),
              testenv::ansi_lines(
                  {"; доп. настройка ментата фремена - использовать альтернативный шаблон.",
                   "mentat_fremen_alt_cfg:\tdc.b\t1", "mentat_fremen_use_alt_cfg\tequ\t1"}));
    EXPECT_EQ(read_mentat_asm(0), 1);
}

// Every file under gfx/mentat with its bytes.
std::map<std::string, std::string> mentat_files(const TreeCwd& tree)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(tree / "gfx/mentat"))
        if (entry.is_regular_file()) {
            const std::string name =
                std::filesystem::relative(entry.path(), tree.path()).generic_string();
            files[name] = tree.read(name);
        }
    return files;
}

TEST(MentatSave, UnchangedMentatSavesByteIdenticalFiles)
{
    TreeCwd tree(true);
    objgfx::load_face_positions();
    const auto before = mentat_files(tree);
    ASSERT_EQ(before.size(), 38u);
    for (int m = 1; m <= MENTAT_COUNT; ++m) {
        load_mentat_files(m, false);
        const MentatSaveResult result = save_mentat(m);
        EXPECT_TRUE(result.failed.empty()) << m;
    }
    load_mentat_files(FREMEN_MENTAT, true);
    save_mentat(FREMEN_MENTAT);
    EXPECT_EQ(mentat_files(tree), before);
}

TEST(MentatSave, EditsComeBackAndOtherMentatsStayUntouched)
{
    TreeCwd tree(true);
    objgfx::load_face_positions();
    const auto before = mentat_files(tree);
    load_mentat_files(2, false);
    record(2).face[5 * 144 + 7] = 15;
    record(2).eye_frames[3][47 * 24 + 23] = 14;
    record(2).mouth_frames[5][0] = 13;
    palette(2).colours[4] = ui::rgb(255, 0, 0);
    palette(2).eyes_view_x = std::int16_t(palette(2).eyes_view_x + 8);
    const MentatPicture edited = record(2);
    ASSERT_TRUE(save_mentat(2).failed.empty());

    testenv::reset_every_state();
    objgfx::load_face_positions();
    load_mentat_files(2, false);
    EXPECT_EQ(record(2).face, edited.face);
    EXPECT_EQ(record(2).eye_frames, edited.eye_frames);
    EXPECT_EQ(record(2).mouth_frames, edited.mouth_frames);
    EXPECT_EQ(palette(2).colours[4], ui::rgb(255, 0, 0));
    EXPECT_EQ(tree.read("gfx/mentat/atreides/atreides_pal.bin").substr(8, 2),
              test::bytes({0x00, 0x0E}));
    // Face row 5 lies in part 1; parts 2 and 3 were not touched.
    const std::set<std::string> changed = {
        "gfx/mentat/atreides/atreides_pal.bin", "gfx/mentat/atreides/atreides_tors_p1.smd",
        "gfx/mentat/atreides/atreides_eye.smd", "gfx/mentat/atreides/atreides_rot.smd",
        "gfx/mentat/face_pos.asm"};
    const auto after = mentat_files(tree);
    for (const auto& [name, bytes] : before)
        EXPECT_EQ(after.at(name) == bytes, !changed.contains(name)) << name;
}

TEST(MentatSave, AlternativeFremenChosenWritesNothing)
{
    TreeCwd tree(true);
    const auto before = mentat_files(tree);
    load_mentat_files(1, false);
    record(1).face[0] = 5;
    objgfx::state().fremen_alt_mentat = 1;
    EXPECT_TRUE(save_mentat(1).refused);
    EXPECT_EQ(mentat_files(tree), before);
}

TEST(MentatSave, AReadOnlyFileIsReportedAndKept)
{
    TreeCwd tree(true);
    load_mentat_files(3, false);
    const auto eyes = tree / "gfx/mentat/ordos/ordos_eye.smd";
    const std::string old = tree.read("gfx/mentat/ordos/ordos_eye.smd");
    std::filesystem::permissions(eyes, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
    record(3).eye_frames[1][0] = 1 + record(3).eye_frames[1][0] % 15;
    const MentatSaveResult result = save_mentat(3);
    std::filesystem::permissions(eyes, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    EXPECT_EQ(result.failed, std::vector<std::string>{"gfx\\mentat\\ordos\\ordos_eye.smd"});
    EXPECT_EQ(tree.read("gfx/mentat/ordos/ordos_eye.smd"), old);
}

} // namespace
} // namespace screens
