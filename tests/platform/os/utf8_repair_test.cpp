// Repairing UTF-8 that outside programs print: valid text unchanged, each bad sequence one U+FFFD.
#include "platform/os/text_codec.h"

#include <gtest/gtest.h>

TEST(Utf8Repair, KeepsValidTextAndReplacesBadSequences)
{
    const std::string fffd = "\xEF\xBF\xBD";
    struct Case {
        std::string in;
        std::string out;
    } cases[] = {
        {"plain ascii", "plain ascii"},
        {"Привет ü € 😀", "Привет ü € 😀"},
        {"\xFF", fffd},
        {"a\xC3", "a" + fffd},      // cut short at the end
        {"\xC3(", fffd + "("},      // continuation missing
        {"\xC0\x80", fffd},         // overlong NUL
        {"\xED\xA0\x80", fffd},     // surrogate
        {"\xF4\x90\x80\x80", fffd}, // past U+10FFFF
        {"\xEF\xBF\xBD", fffd},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(os::utf8_repair(c.in), c.out) << c.in;
    }
}
