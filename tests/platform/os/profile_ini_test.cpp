// Profile-string ini files: Windows reading and writing rules over ANSI text with CR LF.
#include "platform/os/profile_ini.h"

#include "support/test_env.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(ProfileIni, Reading)
{
    struct Case {
        const char* text;
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {
        {"[MAIN]\r\nLanguage=1\r\n", "MAIN", "Language", "1"},
        {"[main]\r\nlanguage=1\r\n", "Main", "LANGUAGE", "1"},
        {"[ MAIN ]\nKey = spaced value \t\n", "MAIN", "Key", "spaced value"},
        // Everything after the first "=": paths may hold one.
        {"[MAIN]\r\nEmulatorPath=C:\\a=b\\gens.exe\r\n", "MAIN", "EmulatorPath",
         "C:\\a=b\\gens.exe"},
        {"[MAIN]\r\nK=\"quoted\"\r\n", "MAIN", "K", "quoted"},
        {"[MAIN]\r\nK='x'\r\n", "MAIN", "K", "x"},
        {"[MAIN]\r\nK=\"half\r\n", "MAIN", "K", "\"half"},
        {"[MAIN]\r\nK=\r\n", "MAIN", "K", ""},
        {"[MAIN]\r\nOther=1\r\n", "MAIN", "K", ""},
        {"[Other]\r\nK=1\r\n", "MAIN", "K", ""},
        // The key belongs to the section it stands in.
        {"[A]\r\n[MAIN]\r\nX=1\r\n[B]\r\nK=2\r\n", "MAIN", "K", ""},
        // A section given twice is one section; its first key line wins.
        {"[MAIN]\r\nK=1\r\nK=2\r\n[MAIN]\r\nK=3\r\n", "MAIN", "K", "1"},
        {"[MAIN]\r\nA=1\r\n[X]\r\nK=2\r\n[main]\r\nK=3\r\n", "MAIN", "K", "3"},
        {"K=0\r\n[MAIN]\r\nK=1", "MAIN", "K", "1"},
        {"[MAIN]\r\nno equals sign\r\nK=1\r\n", "MAIN", "K", "1"},
        {"", "MAIN", "K", ""},
        // Cyrillic section, key and value (ANSI bytes in the file).
        {"[\xC0\xED\xE8\xEC]\r\n\xCA\xEB\xFE\xF7=\xC4\xE0\r\n", "аним", "КЛЮЧ", "Да"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(os::read_profile_text(c.text, c.section, c.key), c.expected) << c.text;
    }
}

TEST(ProfileIni, ReadingCutsLongValuesAt511Characters)
{
    const std::string value(600, 'v');
    const std::string text = "[Anim]\r\nFrames=" + value + "\r\n";
    EXPECT_EQ(os::read_profile_text(text, "Anim", "Frames"), value.substr(0, 511));
    // 511 characters, not bytes: Cyrillic counts once per letter.
    const std::string cyr = "[Anim]\r\nF=" + std::string(600, '\xC0') + "\r\n";
    const std::string read = os::read_profile_text(cyr, "Anim", "F");
    EXPECT_EQ(read.size(), 511u * 2);
}

TEST(ProfileIni, Writing)
{
    struct Case {
        const char* before;
        const char* section;
        const char* key;
        const char* value;
        const char* after;
    } cases[] = {
        {"", "MAIN", "K", "1", "[MAIN]\r\nK=1\r\n"},
        // The key's line is replaced in place; other lines keep their bytes and line ends.
        {"[MAIN]\nA=1\nk = old\nB=2\n", "main", "K", "new", "[MAIN]\nA=1\nK=new\nB=2\n"},
        {"[MAIN]\r\nK=1\r\n[X]\r\nK=2\r\n", "X", "K", "3", "[MAIN]\r\nK=1\r\n[X]\r\nK=3\r\n"},
        // A new key goes after the section's last non-blank line.
        {"[MAIN]\r\nA=1\r\n\r\n[X]\r\n", "MAIN", "B", "2", "[MAIN]\r\nA=1\r\nB=2\r\n\r\n[X]\r\n"},
        {"[MAIN]\r\n[X]\r\n", "MAIN", "B", "2", "[MAIN]\r\nB=2\r\n[X]\r\n"},
        {"[MAIN]", "MAIN", "B", "2", "[MAIN]\r\nB=2\r\n"},
        {"[MAIN]\r\nA=1", "MAIN", "B", "2", "[MAIN]\r\nA=1\r\nB=2\r\n"},
        {"[MAIN]\r", "MAIN", "B", "2", "[MAIN]\r\r\nB=2\r\n"},
        // A missing section is added at the end.
        {"[X]\r\nA=1", "MAIN", "B", "2", "[X]\r\nA=1\r\n[MAIN]\r\nB=2\r\n"},
        {"; note\r\n", "MAIN", "Path", "a=b", "; note\r\n[MAIN]\r\nPath=a=b\r\n"},
        {"", "Аним", "Ключ", "Да", "[\xC0\xED\xE8\xEC]\r\n\xCA\xEB\xFE\xF7=\xC4\xE0\r\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(os::write_profile_text(c.before, c.section, c.key, c.value), c.after) << c.before;
    }
}

TEST(ProfileIni, AKeyGivenTwiceHasTheLineItsReaderTakesWritten)
{
    const std::string before = "[MAIN]\r\nK=1\r\nA=2\r\nk = 3\r\n[X]\r\nK=4\r\n";
    EXPECT_EQ(os::write_profile_text(before, "MAIN", "K", "5", os::RepeatedKey::FIRST),
              "[MAIN]\r\nK=5\r\nA=2\r\nk = 3\r\n[X]\r\nK=4\r\n");
    EXPECT_EQ(os::write_profile_text(before, "MAIN", "K", "5", os::RepeatedKey::LAST),
              "[MAIN]\r\nK=1\r\nA=2\r\nK=5\r\n[X]\r\nK=4\r\n");
}

// The writer changes the line the readers take, in whichever part of a section given twice it
// stands, so what is written is what is read back.
TEST(ProfileIni, WhatIsWrittenIsReadBack)
{
    const struct {
        const char* before;
        os::RepeatedKey repeated;
        const char* after;
    } cases[] = {
        {"[MAIN]\r\nA=1\r\n[X]\r\nK=2\r\n[MAIN]\r\nK=3\r\n", os::RepeatedKey::FIRST,
         "[MAIN]\r\nA=1\r\n[X]\r\nK=2\r\n[MAIN]\r\nK=9\r\n"},
        {"[MAIN]\r\nK=1\r\n[X]\r\nK=2\r\n[MAIN]\r\nK=3\r\n", os::RepeatedKey::LAST,
         "[MAIN]\r\nK=1\r\n[X]\r\nK=2\r\n[MAIN]\r\nK=9\r\n"},
        {"[MAIN]\r\nK=1\r\n[MAIN]\r\nK=3\r\n", os::RepeatedKey::FIRST,
         "[MAIN]\r\nK=9\r\n[MAIN]\r\nK=3\r\n"},
        // A new key goes to the section's first part.
        {"[MAIN]\r\nA=1\r\n[MAIN]\r\nB=3\r\n", os::RepeatedKey::LAST,
         "[MAIN]\r\nA=1\r\nK=9\r\n[MAIN]\r\nB=3\r\n"},
    };
    for (const auto& c : cases) {
        const std::string after = os::write_profile_text(c.before, "MAIN", "K", "9", c.repeated);
        EXPECT_EQ(after, c.after) << c.before;
        const std::vector<std::string> values = os::profile_key_values(after, "MAIN", "K");
        ASSERT_FALSE(values.empty()) << c.before;
        EXPECT_EQ(c.repeated == os::RepeatedKey::FIRST ? values.front() : values.back(), "9")
            << c.before;
        if (c.repeated == os::RepeatedKey::FIRST)
            EXPECT_EQ(os::read_profile_text(after, "MAIN", "K"), "9") << c.before;
    }
    // Every line of the key in file order, each trimmed and unquoted as a single read gives it.
    EXPECT_EQ(
        os::profile_key_values("[A]\r\nk = \"x\" \r\n[B]\r\nK=y\r\n[a]\r\nK=\tz=1 ", "A", "K"),
        (std::vector<std::string>{"x", "z=1"}));
}

TEST(ProfileIni, TextTheCodePageLacksIsNotWritten)
{
    testenv::TempDir dir;
    const auto ini = dir / "ZOQ.ini";
    const std::string before = "[MAIN]\r\nEmulatorPath=/opt/gens\r\n";
    testenv::write_bytes(ini, before);
    EXPECT_FALSE(os::write_profile_string(ini, "MAIN", "EmulatorPath", "/home/jörg/gens"));
    EXPECT_FALSE(os::write_profile_string(ini, "MAIN", "Pfadü", "1"));
    EXPECT_EQ(testenv::read_bytes(ini), before);
    EXPECT_FALSE(os::write_profile_string(dir / "new.ini", "MAIN", "K", "日"));
    EXPECT_FALSE(std::filesystem::exists(dir / "new.ini"));
}

TEST(ProfileIni, FileIsCreatedAndRewrittenKeyByKey)
{
    testenv::TempDir dir;
    const auto ini = dir / "ZOQ.ini";
    EXPECT_EQ(os::read_profile_string(ini, "MAIN", "K"), "");
    ASSERT_TRUE(os::write_profile_string(ini, "MAIN", "MAPSaveFlag", "1"));
    ASSERT_TRUE(os::write_profile_string(ini, "MAIN", "EmulatorPath", "/opt/эмулятор=1/run"));
    ASSERT_TRUE(os::write_profile_string(ini, "main", "mapsaveflag", "0"));
    EXPECT_EQ(
        testenv::read_bytes(ini),
        "[MAIN]\r\nmapsaveflag=0\r\nEmulatorPath=/opt/\xFD\xEC\xF3\xEB\xFF\xF2\xEE\xF0=1/run\r\n");
    EXPECT_EQ(os::read_profile_string(ini, "MAIN", "EmulatorPath"), "/opt/эмулятор=1/run");

    // A file in a missing folder is not created.
    EXPECT_FALSE(os::write_profile_string(dir / "none" / "x.ini", "MAIN", "K", "1"));
}

TEST(ProfileIni, UntouchedBytesSurvive)
{
    // Bytes with no meaning to the ini rules (0x98, lone CR, high Cyrillic) stay as they were.
    const std::string before = "\x98junk\r\r\n[MAIN]\r\nK=\xFF\x98\r\nL=1\n";
    const std::string after = os::write_profile_text(before, "MAIN", "L", "2");
    EXPECT_EQ(after, "\x98junk\r\r\n[MAIN]\r\nK=\xFF\x98\r\nL=2\n");
}
