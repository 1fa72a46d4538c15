// The Windows-1251 codec: lossless for every byte, Cyrillic both ways.
#include "platform/os/text_codec.h"

#include <gtest/gtest.h>

TEST(TextCodec, EveryByteSurvivesARoundTrip)
{
    std::string all;
    for (int b = 0; b < 256; ++b) {
        all += static_cast<char>(b);
    }
    EXPECT_EQ(os::utf8_to_ansi(os::ansi_to_utf8(all)), all);
}

TEST(TextCodec, CyrillicAndSymbols)
{
    const std::string ansi = "\xC0\xF2\xF2\xE5\xED\xF6\xE8\xFF \xA8\xB8 \x88 \xB9";
    const std::string utf8 = "Аттенция Ёё € №";
    EXPECT_EQ(os::ansi_to_utf8(ansi), utf8);
    EXPECT_EQ(os::utf8_to_ansi(utf8), ansi);
    EXPECT_EQ(os::utf8_to_ansi("日"), "?");
}

TEST(TextCodec, UpperCaseLatinAndCyrillic)
{
    EXPECT_EQ(os::utf8_to_upper("muad'dib привет ёж"), "MUAD'DIB ПРИВЕТ ЁЖ");
}

TEST(TextCodec, OverlongAndSurrogateFormsAreMalformed)
{
    // An overlong blank must not turn into a real blank (names would then trim differently).
    EXPECT_EQ(os::utf8_to_ansi("A\xC0\xA0Z"), "A?Z");
    EXPECT_EQ(os::utf8_to_ansi("\xE0\x80\xAF"), "?");
    EXPECT_EQ(os::utf8_to_ansi("\xED\xA0\x80"), "?");
}
