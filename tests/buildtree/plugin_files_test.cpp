// The plugin value files: read at start-up from whatever form their values are written in, and
// changed in place (a missing file is written in the program's layout).
#include "buildtree/plugin_files.h"

#include "buildtree/plugins_save.h"
#include "buildtree/state.h"
#include "platform/os/text_codec.h"
#include "support/fresh_state.h"
#include "tree_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace buildtree {
namespace {

const char* const ATREIDES_COMMENT = " ; дворец атрейдесов, 03-труперы, 1е-ховертанк";
const char* const FREMEN_COMMENT = " ; дворец фременов, 19-червь, 1d-лазертанк";

TEST(PluginFiles, SampleTreeFilesReadAndWriteBackUnchanged)
{
    test::TreeCwd tree;
    testenv::copy_sample_tree(tree.path());
    const auto read = [&](const char* name) { return testenv::read_bytes(tree.path() / name); };
    const std::string palace = read("plugins/dvorec/dvorec.asm");
    const std::string splurgeola = read("plugins/splurgeola/splurgeola.asm");
    const std::string electro = read("plugins/poloska/id.bin");

    EXPECT_TRUE(load_plugin_settings().empty());
    const State& s = state();
    EXPECT_EQ(s.electro_building_id, static_cast<std::uint8_t>(electro[0]));
    EXPECT_EQ(s.palace_units[1], 0x03);
    EXPECT_EQ(s.palace_units[9], 0x19);
    EXPECT_EQ(s.splurgeola_value, 125000);

    ASSERT_TRUE(write_palace_units().empty());
    ASSERT_TRUE(write_splurgeola_value().empty());
    ASSERT_TRUE(write_electro_building_id().empty());
    EXPECT_EQ(read("plugins/dvorec/dvorec.asm"), palace);
    EXPECT_EQ(read("plugins/splurgeola/splurgeola.asm"), splurgeola);
    EXPECT_EQ(read("plugins/poloska/id.bin"), electro);
}

TEST(PluginFiles, PalaceUnitsRoundTripInUpperCaseHex)
{
    test::TreeCwd tree;
    std::filesystem::create_directories(tree.path() / "plugins" / "dvorec");
    state().palace_units = {0, 30, 1, 0, 31, 0, 0x19, 0x1d, 2, 10};
    ASSERT_TRUE(write_palace_units().empty());
    EXPECT_EQ(testenv::read_bytes(tree.path() / "plugins/dvorec/dvorec.asm"),
              test::ansi_lines(
                  {std::string("\t\tdc.b\t$00,$1E,$00,$01,$00,$00,$00,$1F") + ATREIDES_COMMENT,
                   std::string("\t\tdc.b\t$00,$19,$00,$1D,$00,$02,$00,$0A") + FREMEN_COMMENT}));
    const auto written = state().palace_units;
    testenv::reset_every_state();
    testenv::write_bytes(tree.path() / "plugins/poloska/id.bin", "\x05");
    testenv::write_bytes(tree.path() / "plugins/splurgeola/splurgeola.asm",
                         test::ansi_lines({splurgeola_file_line(255995)}));
    load_plugin_settings();
    EXPECT_EQ(state().palace_units, written);
    EXPECT_EQ(state().electro_building_id, 5);
    EXPECT_EQ(state().splurgeola_value, 255995);
    EXPECT_EQ(splurgeola_file_line(255995).substr(0, 16), "\t\tdc.l\t$0003E7FB");
}

// The palace values are the bytes the file assembles to: eight words in any split, size or
// notation, with comments and blank lines anywhere. A unit is the low byte of its word: laid out
// by a byte, it is changed in place; inside a word or a long word no one datum holds it, and the
// write is refused naming the table, the file and the values read as they were.
TEST(PluginFiles, PalaceUnitsAreReadFromEveryFormAndChangedInPlace)
{
    const struct {
        const char* text;
        const char* changed; // Fremen's last unit set to $1E; "" when refused
    } cases[] = {
        {"\t\tdc.b\t$00,$03,$00,$03,$00,$03,$00,$03 ; атрейдесы\r\n"
         "\t\tdc.b\t$00,$19,$00,$19,$00,$19,$00,$19 ; фримены\r\n",
         "\t\tdc.b\t$00,$03,$00,$03,$00,$03,$00,$03 ; атрейдесы\r\n"
         "\t\tdc.b\t$00,$19,$00,$19,$00,$19,$00,$1E ; фримены\r\n"},
        {"; дворец\n\n\tdc.b 0,3,0,3\n\tDC.B 0, 3,0 ,3\n\tdc.b 0,25,0,25,0,25,0,25",
         "; дворец\n\n\tdc.b 0,3,0,3\n\tDC.B 0, 3,0 ,3\n\tdc.b 0,25,0,25,0,25,0,30"},
        {"\tdc.b 0,3\n\tdcb.w 3,$0003\n\tdc.b 0,25,0,25\n\tdc.w $0019\n\tdc.b 0,$19",
         "\tdc.b 0,3\n\tdcb.w 3,$0003\n\tdc.b 0,25,0,25\n\tdc.w $0019\n\tdc.b 0,$1E"},
        {"\tdc.w $0003,$0003,$0003,$0003\r\n\tDc.W\t$0019,$0019,$0019,$0019\r\n", ""},
        {"* palace\n\tdc.l $00030003,$00030003\n\tdc.w $19,$19\n\tdc.l $190019", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        test::TreeCwd tree;
        const std::string bytes = os::utf8_to_ansi(c.text);
        tree.write("plugins/dvorec/dvorec.asm", bytes);
        load_plugin_settings();
        const std::array<std::int16_t, 10> read = {0, 3, 3, 3, 3, 0, 25, 25, 25, 25};
        EXPECT_EQ(state().palace_units, read);
        ASSERT_TRUE(write_palace_units().empty());
        EXPECT_EQ(tree.read("plugins/dvorec/dvorec.asm"), bytes) << "no change";

        PluginValues values = plugin_values();
        values.palace_units[9] = 0x1E;
        const Problems problems = save_plugin_files(values, nullptr);
        if (*c.changed) {
            EXPECT_TRUE(problems.empty());
            EXPECT_EQ(os::ansi_to_utf8(tree.read("plugins/dvorec/dvorec.asm")), c.changed);
            continue;
        }
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].text.find("palace units"), std::string::npos) << problems[0].text;
        EXPECT_EQ(state().palace_units, read);
        state().palace_units[9] = 0x1E;
        EXPECT_EQ(write_palace_units().size(), 1u);
        EXPECT_EQ(tree.read("plugins/dvorec/dvorec.asm"), bytes);
    }
}

TEST(PluginFiles, SplurgeolaValueIsChangedInItsOwnNotation)
{
    test::TreeCwd tree;
    tree.write("plugins/splurgeola/splurgeola.asm", "; credits\n\tDC.L\t125000 ; default\n");
    load_plugin_settings();
    EXPECT_EQ(state().splurgeola_value, 125000);
    state().splurgeola_value = 200000;
    ASSERT_TRUE(write_splurgeola_value().empty());
    EXPECT_EQ(tree.read("plugins/splurgeola/splurgeola.asm"),
              "; credits\n\tDC.L\t200000 ; default\n");
}

// The credits are the long word the file starts with, however its data lay it out. Laid out by
// two words, they cannot be changed without rewriting both: the Save is refused, naming the
// table, and the file and the values read stay as they were.
TEST(PluginFiles, SplurgeolaCreditsAreTheFilesFirstLongWord)
{
    test::TreeCwd tree;
    const std::string file = "; \xEA\xF0\xE5\xE4\xE8\xF2\xFB\r\n" // "; кредиты"
                             "\tdc.w\t$0001,$E848\r\n\tdc.w\t$FFFF\r\n";
    tree.write("plugins/splurgeola/splurgeola.asm", file);
    load_plugin_settings();
    EXPECT_EQ(state().splurgeola_value, 125000);
    ASSERT_TRUE(write_splurgeola_value().empty());
    EXPECT_EQ(tree.read("plugins/splurgeola/splurgeola.asm"), file);

    PluginValues values = plugin_values();
    values.splurgeola_value = 200000;
    const Problems refused = save_plugin_files(values, nullptr);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_NE(refused[0].text.find("splurgeola credits"), std::string::npos) << refused[0].text;
    EXPECT_EQ(state().splurgeola_value, 125000);
    state().splurgeola_value = 200000;
    EXPECT_EQ(write_splurgeola_value().size(), 1u);
    EXPECT_EQ(tree.read("plugins/splurgeola/splurgeola.asm"), file);
}

// A name the file equates to a number is read as that number, and a Save that keeps the value
// keeps the name.
TEST(PluginFiles, NamesTheFilesEquateAreReadAsTheirNumbers)
{
    test::TreeCwd tree;
    const std::string palace = test::ansi_lines(
        {"TROOPERS\tequ\t$03", "WORM = TROOPERS+$16", "TANK = LASER", "LASER equ $1D ; лазертанк",
         "\t\tdc.b\t$00,TROOPERS,$00,$03,$00,$03,$00,$03", "\t\tdc.w\t$0019,$0019,$0019,TANK"});
    const std::string splurgeola =
        test::ansi_lines({"CREDITS equ 125000", "\t\tdc.l\tCREDITS ; по умолчанию"});
    tree.write("plugins/dvorec/dvorec.asm", palace);
    tree.write("plugins/splurgeola/splurgeola.asm", splurgeola);
    load_plugin_settings();
    EXPECT_EQ(state().palace_units[1], 0x03);
    EXPECT_EQ(state().palace_units[9], 0x1D);
    EXPECT_EQ(state().splurgeola_value, 125000);

    ASSERT_TRUE(write_palace_units().empty());
    ASSERT_TRUE(write_splurgeola_value().empty());
    EXPECT_EQ(tree.read("plugins/dvorec/dvorec.asm"), palace);
    EXPECT_EQ(tree.read("plugins/splurgeola/splurgeola.asm"), splurgeola);
}

TEST(PluginFiles, MissingFilesKeepTheirValuesAndAreReported)
{
    test::TreeCwd tree;
    state().splurgeola_value = 7;
    EXPECT_EQ(
        test::boxes_of(load_plugin_settings()),
        (std::vector<std::string>{"Error / Cant read id.bin file for Electro plugin",
                                  "Error / Cant read dvorec.asm file for Palace plugin",
                                  "Error / Cant read splurgeola.asm file for splurgeola plugin"}));
    EXPECT_EQ(state().splurgeola_value, 7);

    // No plugin folders: nothing can be created, each write says so.
    EXPECT_EQ(test::boxes_of(write_electro_building_id()),
              std::vector<std::string>{"Error / Cant create id.bin file for Electro plugin"});
    EXPECT_EQ(test::boxes_of(write_palace_units()),
              std::vector<std::string>{"Error / Cant create dvorec.asm file for Palace plugin"});
    EXPECT_EQ(
        test::boxes_of(write_splurgeola_value()),
        std::vector<std::string>{"Error / Cant create splurgeola.asm file for splurgeola plugin"});
}

} // namespace
} // namespace buildtree
