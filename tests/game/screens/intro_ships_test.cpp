// The intro ships' byte written back into misc\intro.asm.
#include "screens/screen_settings.h"

#include "support/temp_tree.h"

#include <gtest/gtest.h>

namespace screens {
namespace {

TEST(IntroShipsFile, OnlyTheFlagsByteChangesWhateverStandsAroundIt)
{
    const std::vector<std::string> stacked = {"; корабли второй заставки", "intro_ships_flag:",
                                              "intro_ships_alias:", "\t\tdc.b\t%00000101",
                                              "intro_speed:\tdc.w\t$20"};
    const struct {
        const char* what;
        std::vector<std::string> file;
        std::uint8_t value;
        std::vector<std::string> wanted;
    } cases[] = {
        {"a second label on the flag, the same value", stacked, 5, stacked},
        {"a second label on the flag, ships changed",
         stacked,
         0x0A,
         {"; корабли второй заставки", "intro_ships_flag:", "intro_ships_alias:",
          "\t\tdc.b\t%00001010", "intro_speed:\tdc.w\t$20"}},
        // The game reads one byte: the second value on the line is other data.
        {"other data on the flag's line",
         {"intro_ships_flag:\tdc.b\t15,$40"},
         3,
         {"intro_ships_flag:\tdc.b\t%00000011,$40"}},
        {"no label: the one line", {"\t\tdc.b\t5"}, 6, {"intro_ships_flag:\tdc.b\t%00000110"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testenv::TempTree tree;
        tree.write_lines("misc/intro.asm", c.file);
        ASSERT_TRUE(write_intro_ships(c.value));
        EXPECT_EQ(tree.read("misc/intro.asm"), testenv::ansi_lines(c.wanted));
    }
}

} // namespace
} // namespace screens
