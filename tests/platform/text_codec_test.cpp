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

TEST(TextCodec, CharactersOutsideTheCodePageAreNamedOnceInTheirOrder)
{
    struct Case {
        const char* text;
        std::u32string_view also_unfit;
        const char* unfit;
    };
    const Case cases[] = {
        {"/home/jörg/émulateurs/jörg", U"", "öé"},
        {"/home/юра/Ёж € №?", U"", ""},
        {"日本", U"", "日本"},
        // Malformed bytes are named as the replacement character, which the code page lacks.
        {"a\xC3(b\xFF", U"", "\xEF\xBF\xBD"},
        {"it's; ok", U"';", "';"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(os::characters_outside_code_page(c.text, c.also_unfit), c.unfit) << c.text;
    }
}
