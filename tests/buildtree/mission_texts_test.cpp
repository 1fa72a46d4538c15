// Mentat texts and passwords files: labels and entries, reading, the written layout, backups.
#include "buildtree/mission_texts.h"

#include "buildtree/state.h"
#include "platform/os/text_codec.h"
#include "tree_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace buildtree {
namespace {

using test::ansi_lines;
using test::TreeCwd;

// Every known label with a text of its own, in the reverse of the written order.
std::vector<std::string> all_label_lines()
{
    std::vector<std::string> lines;
    for (int index = DIALOG_TEXT_COUNT - 1; index >= 0; --index) {
        if (!dialog_label(index).empty()) {
            lines.push_back(dialog_label(index) + ":\t; a comment");
            lines.push_back("\tdc.b 'text " + std::to_string(index) + "',0");
        }
    }
    return lines;
}

TEST(MissionTexts, LabelsAndEntries)
{
    struct Case {
        int index;
        const char* label;
    };
    const Case cases[] = {{0, "HarkBegins"},
                          {1, "AtrBegins"},
                          {4, "SardBegins"},
                          {5, ""},
                          {40, ""},
                          {41, "AtrM0"},
                          {42, "AtrM0Comp"},
                          {43, "AtrM0Fail"},
                          {44, "AtrM0Advice"},
                          {77, "OrdM0"},
                          {113, "HarkM0"},
                          {149, "FremM0"},
                          {185, "SardM0"},
                          {220, "SardM8Advice"},
                          {221, ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(dialog_label(c.index), c.label) << c.index;
        if (*c.label != '\0') {
            EXPECT_EQ(dialog_index(c.label), c.index) << c.label;
        }
    }
    EXPECT_EQ(dialog_index("AtrM9"), -1);
    EXPECT_EQ(dialog_index("atrm0"), -1);
    EXPECT_EQ(mission_text_index(1, 0, TEXT_BRIEFING), 41);
    EXPECT_EQ(mission_text_index(5, 8, TEXT_ADVICE), 220);
    EXPECT_EQ(mission_text_index(3, 2, TEXT_VICTORY), 41 + 72 + 8 + 1);
    EXPECT_EQ(greeting_index(3), 0);
    EXPECT_EQ(greeting_index(1), 1);
    EXPECT_EQ(password_label(1, 0), "");
    EXPECT_EQ(password_label(1, 1), "PassA_00:");
    EXPECT_EQ(password_label(3, 4), "PassH_03:");
    EXPECT_EQ(password_label(5, 8), "PassS_07:");
}

TEST(MissionTexts, LoadsLabelsInAnyOrderIgnoringUnknownOnes)
{
    TreeCwd tree;
    std::vector<std::string> lines = {
        "AtrM9:",   "\tdc.b 'nine',0", "atrm0:", "\tdc.b 'case',0", "; AtrM1: in a comment",
        "Unknown:", "\tdc.b 'x',0"};
    const std::vector<std::string> labels = all_label_lines();
    lines.insert(lines.end(), labels.begin(), labels.end());
    lines.insert(lines.end(), {"AtrM2:", "\tdc.b 'MISSION 10'", "\tdc.b ' NEXT, РУСЬ',0"});
    tree.write("texts/dialogs_hack.asm", ansi_lines(lines));
    EXPECT_TRUE(load_dialog_texts_file(dialogs_file_name(false)).empty());
    const State& s = state();
    EXPECT_EQ(s.dialog_texts[0], "TEXT 0");
    EXPECT_EQ(s.dialog_texts[5], "");
    EXPECT_EQ(s.dialog_texts[41], "TEXT 41");
    EXPECT_EQ(s.dialog_texts[mission_text_index(1, 2, TEXT_BRIEFING)], "MISSION 10 NEXT, РУСЬ");
    EXPECT_EQ(s.dialog_texts[220], "TEXT 220");
    EXPECT_EQ(s.dialogs_damaged, 0);
    EXPECT_TRUE(test::take_boxes().empty());
}

TEST(MissionTexts, WrittenFileReadsBackAndWritesTheSameBytes)
{
    TreeCwd tree;
    std::vector<std::string> lines = all_label_lines();
    // A text of several rows and a Cyrillic one.
    lines.insert(lines.end(), {"OrdM3Fail:", "\tdc.b 'first row '", "\tdc.b 'second row',0",
                               "SardBegins:", "\tdc.b 'Ёжик в тумане!',0"});
    tree.write("texts/dialogs_hack_RUS.asm", ansi_lines(lines));
    load_dialog_texts_file(dialogs_file_name(true));
    const std::vector<std::string> loaded = state().dialog_texts;
    EXPECT_EQ(loaded[mission_text_index(2, 3, TEXT_DEFEAT)], "FIRST ROW SECOND ROW");
    EXPECT_EQ(loaded[4], "ЁЖИК В ТУМАНЕ!");

    ASSERT_TRUE(save_dialogs_files(true, false, false).empty());
    const std::string written = testenv::read_bytes(tree.path() / "texts/dialogs_hack_RUS.asm");
    EXPECT_NE(written.find("OrdM3Fail:\r\n\tdc.b 'FIRST ROW SECOND ROW',0\r\n"), std::string::npos);
    EXPECT_NE(written.find(os::utf8_to_ansi("\tdc.b 'ЁЖИК В ТУМАНЕ!',0\r\n")), std::string::npos);
    EXPECT_TRUE(written.starts_with("HarkBegins:\r\n\tdc.b 'TEXT 0',0\r\nAtrBegins:\r\n"));
    EXPECT_TRUE(written.ends_with("SardM8Advice:\r\n\tdc.b 'TEXT 220',0\r\n\r\n"));
    EXPECT_NE(written.find(os::utf8_to_ansi("\r\n\r\n; Игровые диалоги\r\n")), std::string::npos);
    // The backup holds the file as it was before the rewrite.
    EXPECT_EQ(testenv::read_bytes(tree.path() / "texts/dialogs_hack_RUS(backup).asm"),
              ansi_lines(lines));

    load_dialog_texts_file(dialogs_file_name(true));
    EXPECT_EQ(state().dialog_texts, loaded);
    EXPECT_EQ(dialogs_file_bytes(), written);
    ASSERT_TRUE(save_dialogs_files(true, false, false).empty());
    EXPECT_EQ(testenv::read_bytes(tree.path() / "texts/dialogs_hack_RUS(backup).asm"), written);
}

// The texts in other forms the assembler reads as the same bytes read as the sample's form does.
TEST(MissionTexts, TextsInEveryFormReadAsTheSamplesForm)
{
    const char* const forms[] = {
        // The sample's form.
        "HarkBegins:\r\n\tdc.b 'Greetings, commander.',0\r\nAtrM0:\r\n\tdc.b 'Mission 10 '\r\n"
        "\tdc.b 'begins; go.',0\r\nAtrM0Comp:\r\n\tdc.b 'Won.',0\r\n",
        // Labels without their colon, texts on their label's line, the directive in any case, LF
        // line ends and a last line without its end.
        "HarkBegins\tDC.B\t'Greetings, commander.',0\nAtrM0 Dc.b 'Mission 10 '\n\tDC.b "
        "'begins; go.',0\nAtrM0Comp\n dc.b 'Won.',0",
        // Texts split over operands, comment and blank lines between rows and labels, numbers for
        // characters and the terminator in another notation.
        "; mentat texts\r\nHarkBegins: ; greeting\r\n\r\n\tdc.b 'Greetings',44,\" commander.\""
        ",$0\r\n\teven\r\n* mission 1\r\nAtrM0:\r\n\tdc.b 'Mission', ' 10 ' ; row 1\r\n"
        "; row 2\r\n\tdc.b\t\"begins; go.\",%0\r\n  AtrM0Comp:  dc.b  'Won', '.' , 0\r\n",
    };
    for (const char* bytes : forms) {
        TreeCwd tree;
        tree.write("texts/dialogs_hack.asm", bytes);
        EXPECT_TRUE(load_dialog_texts_file(dialogs_file_name(false)).empty()) << bytes;
        const State& s = state();
        EXPECT_EQ(s.dialog_texts[0], "GREETINGS, COMMANDER.") << bytes;
        EXPECT_EQ(s.dialog_texts[41], "MISSION 10 BEGINS; GO.") << bytes;
        EXPECT_EQ(s.dialog_texts[42], "WON.") << bytes;
        EXPECT_EQ(s.dialogs_damaged, 0) << bytes;
    }
}

// Each text is the bytes the game reads from its label to the 0, whatever lines, labels,
// repeats, item sizes or branches lay them out.
TEST(MissionTexts, TextsReadAsTheAssemblerLaysThemOut)
{
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        std::map<int, std::string> texts; // entry -> text; every other entry stays empty
    };
    const Case cases[] = {
        {"a label inside a text: the game reads through it, and from it on",
         {"AtrM0:\tdc.b 'Брифинг, '", "AtrM0Comp:\tdc.b 'победа',0"},
         {{41, "БРИФИНГ, ПОБЕДА"}, {42, "ПОБЕДА"}}},
        {"an unknown label inside a text",
         {"AtrM0:", "\tdc.b 'BRIEF'", "zoq_inner:", "\tdc.b 'ING',0"},
         {{41, "BRIEFING"}}},
        {"repeats of a character",
         {"AtrM0:", "\tdcb.b 3,'A'", "\tDCB.B\t2,$21", "\tdc.b 0", "AtrM0Comp:\tdc.b 'B',0"},
         {{41, "AAA!!"}, {42, "B"}}},
        {"characters as numbers, equated or not",
         {"CH_YA\tequ\t$DF", "AtrM0:\tdc.b $C4,$EE,%11101100,32,CH_YA,0"},
         {{41, "ДОМ Я"}}},
        {"words and long words: their bytes",
         {"AtrM0:\tdc\t'AB',$4300", "AtrM0Comp:\tdc.l 'DUNE'", "\tdc.w $2100"},
         {{41, "ABC"}, {42, "DUNE!"}}},
        {"a text over more rows than five",
         {"AtrM0:", "\tdc.b 'O'", "\tdc.b 'N'", "\tdc.b 'E'", "\tdc.b ' '", "\tdc.b 'T'",
          "\tdc.b 'W'", "\tdc.b 'O',0"},
         {{41, "ONE TWO"}}},
        {"the branch the assembler takes",
         {"AtrM0:", "\tif 0", "\tdc.b 'OLD',0", "\telse", "\tdc.b 'NEW',0", "\tendif"},
         {{41, "NEW"}}},
        {"a label on an equate names no text",
         {"AtrM0\tequ\t1", "AtrM0Comp:\tdc.b 'WON',0"},
         {{42, "WON"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TreeCwd tree;
        tree.write("texts/dialogs_hack_RUS.asm", ansi_lines(c.lines));
        EXPECT_TRUE(load_dialog_texts_file(dialogs_file_name(true)).empty());
        EXPECT_EQ(state().dialogs_damaged, 0);
        for (int index = 0; index < DIALOG_TEXT_COUNT; ++index) {
            const auto text = c.texts.find(index);
            EXPECT_EQ(state().dialog_texts[static_cast<std::size_t>(index)],
                      text == c.texts.end() ? "" : text->second)
                << index;
        }
    }
}

// A text whose bytes do not end in a 0 before its data end, or that holds a byte the program
// cannot read, is damaged: the reading stops there, the texts before it kept.
TEST(MissionTexts, DamagedTextStopsTheReadingAndKeepsEarlierTexts)
{
    struct Case {
        const char* what;
        std::vector<std::string> lines; // AtrM1's text and what follows it
    };
    const Case cases[] = {
        {"the file ends first", {"AtrM1:", "\tdc.b 'a'", "\tdc.b 'b'"}},
        {"the file ends under the label", {"AtrM1:"}},
        {"an instruction comes first",
         {"AtrM1:\tdc.b 'ab'", "\tnop", "\tdc.b 0", "AtrM2:\tdc.b 'lost',0"}},
        {"a macro call comes first",
         {"AtrM1:\tdc.b 'ab'", "\ttext_end", "\tdc.b 0", "AtrM2:\tdc.b 'lost',0"}},
        {"a name nothing equates", {"AtrM1:\tdc.b 'ab',unknown_name,0", "AtrM2:\tdc.b 'lost',0"}},
        {"a quote the assembler takes as the text's end",
         {"AtrM1:\tdc.b 'MUAD'DIB',0", "AtrM2:\tdc.b 'lost',0"}},
        {"a text longer than the cartridge",
         {"AtrM1:\tdcb.b $400000,'A'", "\tdc.b 0", "AtrM2:\tdc.b 'lost',0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TreeCwd tree;
        std::vector<std::string> lines = {"AtrM0:", "\tdc.b 'kept',0"};
        lines.insert(lines.end(), c.lines.begin(), c.lines.end());
        tree.write("texts/dialogs_hack.asm", ansi_lines(lines));
        EXPECT_EQ(
            test::boxes_of(load_dialog_texts_file(dialogs_file_name(false))),
            std::vector<std::string>{"Attention | Внимание / file of dialogs probably is "
                                     "corrupted | файл диалогов по всей видимости поврежден"});
        EXPECT_EQ(state().dialogs_damaged, DIALOGS_DAMAGED);
        EXPECT_EQ(state().dialog_texts[41], "KEPT");
        EXPECT_EQ(state().dialog_texts[45], "");
        EXPECT_EQ(state().dialog_texts[49], "");
    }
}

// The mentat reads a text up to its 0 however long it is: a long one reads and saves whole.
TEST(MissionTexts, ALongTextReadsAndSavesWhole)
{
    TreeCwd tree;
    tree.write("texts/dialogs_hack.asm",
               ansi_lines({"AtrM0:", "\tdc.b 'Long: '", "\tdcb.b 70000,'a'", "\tdc.b '!',0",
                           "AtrM0Comp:\tdc.b 'Won.',0"}));
    ASSERT_TRUE(load_dialog_texts_file(dialogs_file_name(false)).empty());
    const std::string text = "LONG: " + std::string(70000, 'A') + "!";
    // Compared whole, not printed: a failure would print 70,000 letters.
    EXPECT_TRUE(state().dialog_texts[41] == text) << state().dialog_texts[41].size();
    EXPECT_EQ(state().dialog_texts[42], "WON.");

    ASSERT_TRUE(save_dialogs_files(false, false, false).empty());
    const std::string written = testenv::read_bytes(tree.path() / "texts/dialogs_hack.asm");
    EXPECT_NE(written.find("AtrM0:\r\n\tdc.b '" + text + "',0\r\nAtrM0Comp:"), std::string::npos);
    load_dialog_texts_file(dialogs_file_name(false));
    EXPECT_EQ(state().dialogs_damaged, 0);
    EXPECT_TRUE(state().dialog_texts[41] == text) << state().dialog_texts[41].size();
}

TEST(MissionTexts, LoadingClearsTheOtherLanguagesTexts)
{
    TreeCwd tree;
    tree.write("texts/dialogs_hack_RUS.asm",
               ansi_lines({"AtrM0:", "\tdc.b 'русский',0", "AtrM1:", "\tdc.b 'только',0"}));
    tree.write("texts/dialogs_hack.asm", ansi_lines({"AtrM0:", "\tdc.b 'english',0"}));
    EXPECT_TRUE(load_dialog_texts_file(dialogs_file_name(true)).empty());
    EXPECT_EQ(state().dialog_texts[45], "ТОЛЬКО");
    EXPECT_TRUE(load_dialog_texts_file(dialogs_file_name(false)).empty());
    EXPECT_EQ(state().dialog_texts[41], "ENGLISH");
    EXPECT_EQ(state().dialog_texts[45], "");
    std::filesystem::remove(tree.path() / "texts/dialogs_hack.asm");
    // missing: silent, nothing left over
    EXPECT_TRUE(load_dialog_texts_file(dialogs_file_name(false)).empty());
    EXPECT_EQ(state().dialog_texts[41], "");
    EXPECT_TRUE(test::take_boxes().empty());
}

TEST(MissionTexts, PasswordsReadSearchAndWriteBack)
{
    TreeCwd tree;
    tree.write("texts/password.asm",
               ansi_lines({"; passwords", "", "PassA_00:", "\t\tdc.b \"ABCDEFGHIJ\"", "\t\tdc.b 0",
                           "  PassA_01: ; second \"quoted\"", "\t\tdc.b \"KL MN\"  ; \"comment\"",
                           "\t\tdc.b 0", "PassA_00:", "\t\tdc.b \"SHADOWED00\"",
                           "PassA_02:", "\tdc.b\t\"A:B;C D E \"; as the assembler reads it"}));
    ASSERT_TRUE(load_passwords_file(passwords_file_name(false)).empty());
    const std::vector<PasswordEntry>& passwords = state().passwords;
    ASSERT_EQ(passwords.size(), 5U);
    EXPECT_EQ(passwords[0].label, "");
    EXPECT_EQ(passwords[1].label, "PassA_00:");
    EXPECT_EQ(passwords[1].text, "ABCDEFGHIJ");
    EXPECT_EQ(passwords[2].label, "PassA_01:");
    // The text between the quotes, as the assembler takes it: blanks, ":" and ";" are letters.
    EXPECT_EQ(passwords[2].text, "KL MN");
    EXPECT_EQ(passwords[4].label, "PassA_02:");
    EXPECT_EQ(passwords[4].text, "A:B;C D E ");
    EXPECT_EQ(find_password("PassA_00:"), 1);
    EXPECT_EQ(find_password("PassO_00:"), 0);

    // A Save without a change leaves the file as it is; a changed password takes the place of
    // its old text only.
    const std::string before = testenv::read_bytes(tree.path() / "texts/password.asm");
    ASSERT_EQ(save_passwords_file(false), "");
    EXPECT_EQ(testenv::read_bytes(tree.path() / "texts/password.asm"), before);
    state().passwords[2].text = "NEWPASS123";
    ASSERT_EQ(save_passwords_file(false), "");
    const std::string written = testenv::read_bytes(tree.path() / "texts/password.asm");
    EXPECT_EQ(written, ansi_lines({"; passwords", "", "PassA_00:", "\t\tdc.b \"ABCDEFGHIJ\"",
                                   "\t\tdc.b 0", "  PassA_01: ; second \"quoted\"",
                                   "\t\tdc.b \"NEWPASS123\"  ; \"comment\"", "\t\tdc.b 0",
                                   "PassA_00:", "\t\tdc.b \"SHADOWED00\"", "PassA_02:",
                                   "\tdc.b\t\"A:B;C D E \"; as the assembler reads it"}));
    ASSERT_TRUE(load_passwords_file(passwords_file_name(false)).empty());
    EXPECT_EQ(state().passwords[2].text, "NEWPASS123");
    EXPECT_EQ(passwords_file_bytes(false).bytes, written);
    EXPECT_TRUE(test::take_boxes().empty());
}

// The passwords in other forms the assembler reads as the same bytes: each reads as the sample's
// form does, a Save without a change keeps every byte, and a changed password changes only the
// operands that held it.
TEST(MissionTexts, PasswordsInEveryFormReadAndSaveInPlace)
{
    struct Case {
        const char* bytes;
        const char* edited; // the file once PassA_01 is "NEWPASS123"
    };
    const Case cases[] = {
        {"PassA_00:\r\n\t\tdc.b \"ENAPASS00X\"\r\n\t\tdc.b 0\r\nPassA_01:\r\n\t\tdc.b "
         "\"ENAPASS01X\"\r\n\t\tdc.b 0\r\n",
         "PassA_00:\r\n\t\tdc.b \"ENAPASS00X\"\r\n\t\tdc.b 0\r\nPassA_01:\r\n\t\tdc.b "
         "\"NEWPASS123\"\r\n\t\tdc.b 0\r\n"},
        // Labels without their colon, the text on the label's line, the directive in any case,
        // LF line ends and a last line without its end.
        {"PassA_00\tDC.B\t'ENAPASS00X',0\nPassA_01 dc.b \"ENAPASS01X\",0",
         "PassA_00\tDC.B\t'ENAPASS00X',0\nPassA_01 dc.b \"NEWPASS123\",0"},
        // The text split over operands and lines, comment and blank lines between them.
        {"* passwords\r\nPassA_00:\r\n\tDc.B \"ENAPA\",\"SS00X\"\r\n\r\n\tdc.b $00\r\n"
         "PassA_01:\tdc.b\t\"ENAPA\" ; half\r\n; the rest\r\n\tdc.b\t\"SS01X\",0\r\n",
         "* passwords\r\nPassA_00:\r\n\tDc.B \"ENAPA\",\"SS00X\"\r\n\r\n\tdc.b $00\r\n"
         "PassA_01:\tdc.b\t\"NEWPASS123\" ; half\r\n; the rest\r\n\tdc.b\t0\r\n"},
        // A ";" inside the quotes is a letter, not a comment.
        {"PassA_00: dc.b 'ENAPASS00X',0\nPassA_01:\n dc.b 'ENA;ASS01X' ; note\n dc.b 0\n",
         "PassA_00: dc.b 'ENAPASS00X',0\nPassA_01:\n dc.b 'NEWPASS123' ; note\n dc.b 0\n"},
        // Characters written as numbers, a whole password so, and split over quoted runs.
        {"PassA_00:\tdc.b\t$45,$4E,$41,$50,$41,$53,$53,48,%00110000,$58,0\r\nPassA_01:\r\n"
         "\t\tdc.b \"ENAPASS\",$30,$31,\"X\"\r\n\t\tdc.b 0\r\n",
         "PassA_00:\tdc.b\t$45,$4E,$41,$50,$41,$53,$53,48,%00110000,$58,0\r\nPassA_01:\r\n"
         "\t\tdc.b \"NEWPASS123\"\r\n\t\tdc.b 0\r\n"},
    };
    for (const Case& c : cases) {
        TreeCwd tree;
        tree.write("texts/password.asm", c.bytes);
        ASSERT_TRUE(load_passwords_file(passwords_file_name(false)).empty()) << c.bytes;
        const std::vector<PasswordEntry>& passwords = state().passwords;
        ASSERT_EQ(passwords.size(), 3U) << c.bytes;
        EXPECT_EQ(passwords[1].label, "PassA_00:") << c.bytes;
        EXPECT_EQ(passwords[1].text, "ENAPASS00X") << c.bytes;
        EXPECT_EQ(passwords[2].label, "PassA_01:") << c.bytes;
        EXPECT_EQ(passwords[2].text, std::string(c.bytes).find("ENA;") == std::string::npos
                                         ? "ENAPASS01X"
                                         : "ENA;ASS01X")
            << c.bytes;
        ASSERT_EQ(save_passwords_file(false), "");
        EXPECT_EQ(testenv::read_bytes(tree.path() / "texts/password.asm"), c.bytes);
        state().passwords[2].text = "NEWPASS123";
        ASSERT_EQ(save_passwords_file(false), "");
        EXPECT_EQ(testenv::read_bytes(tree.path() / "texts/password.asm"), c.edited);
    }
}

// Passwords as the game reads them, from the label to the 0 through any labels, a label on a
// repeat line among them: a changed password replaces only its own bytes, and the password from
// a label inside it on stays.
TEST(MissionTexts, PasswordsThroughLabelsAndRepeatsChangeOnlyTheirOwnBytes)
{
    struct Case {
        const char* bytes;
        std::vector<std::string> read; // entries 1.. as loaded
        std::size_t changed;           // the entry given "NEW"
        const char* written;
    };
    const Case cases[] = {
        {"PassA_00:\tdc.b \"ENA\"\r\nPassA_01:\tdc.b \"PASS\",0\r\n",
         {"ENAPASS", "PASS"},
         1,
         "PassA_00:\tdc.b \"NEW\",0\r\nPassA_01:\tdc.b \"PASS\",0\r\n"},
        {"PassA_00:\tdc.b \"ENA\"\r\nPassA_01:\tdc.b \"PASS\",0\r\n",
         {"ENAPASS", "PASS"},
         2,
         "PassA_00:\tdc.b \"ENA\"\r\nPassA_01:\tdc.b \"NEW\",0\r\n"},
        {"PassA_00:\tdcb.b 3,$41\r\n\tdc.b 0\r\nPassA_01:\tdc.b 'X',0\r\n",
         {"AAA", "X"},
         1,
         "PassA_00:\tdc.b 'NEW'\r\n\tdc.b 0\r\nPassA_01:\tdc.b 'X',0\r\n"},
        {"PassA_00:\tdcb.b 3,$41\r\n\tdc.b 0\r\nPassA_01:\tdc.b 'X',0\r\n",
         {"AAA", "X"},
         2,
         "PassA_00:\tdcb.b 3,$41\r\n\tdc.b 0\r\nPassA_01:\tdc.b 'NEW',0\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        TreeCwd tree;
        tree.write("texts/password.asm", c.bytes);
        ASSERT_TRUE(load_passwords_file(passwords_file_name(false)).empty());
        std::vector<std::string> read;
        for (std::size_t i = 1; i < state().passwords.size(); ++i) {
            read.push_back(state().passwords[i].text);
        }
        EXPECT_EQ(read, c.read);
        ASSERT_EQ(save_passwords_file(false), "");
        EXPECT_EQ(testenv::read_bytes(tree.path() / "texts/password.asm"), c.bytes);
        state().passwords[c.changed].text = "NEW";
        ASSERT_EQ(save_passwords_file(false), "");
        EXPECT_EQ(testenv::read_bytes(tree.path() / "texts/password.asm"), c.written);
    }
}

// A password without its terminator reads on into the next label's: when both change, each gets
// its own text and the first a terminator before the second's label.
TEST(MissionTexts, PasswordsChangedTogetherKeepTheirOwnTexts)
{
    TreeCwd tree;
    tree.write("texts/password.asm", "PassA_00:\tdc.b \"ENA\"\r\nPassA_01:\r\n");
    ASSERT_TRUE(load_passwords_file(passwords_file_name(false)).empty());
    ASSERT_EQ(state().passwords.size(), 3U);
    EXPECT_EQ(state().passwords[1].text, "ENA");
    EXPECT_EQ(state().passwords[2].text, "");
    state().passwords[1].text = "X";
    state().passwords[2].text = "Y";
    ASSERT_EQ(save_passwords_file(false), "");
    EXPECT_EQ(testenv::read_bytes(tree.path() / "texts/password.asm"),
              "PassA_00:\tdc.b \"X\",0\r\nPassA_01:\r\n\t\tdc.b \"Y\",0\r\n");
    ASSERT_TRUE(load_passwords_file(passwords_file_name(false)).empty());
    EXPECT_EQ(state().passwords[1].text, "X");
    EXPECT_EQ(state().passwords[2].text, "Y");
}

// `dc.b= "DEF",0`: "=" ends the mnemonic, so the operand `= "DEF"` is neither a text nor a number.
// It reads as no password, and a changed password is refused whole with a message, the file kept.
TEST(MissionTexts, PasswordHeldInNoTextIsRefused)
{
    TreeCwd tree;
    const std::string bytes = "PassA_00:\r\n\tdc.b= \"DEF\",0\r\nPassA_01:\tdc.b 'GHI',0\r\n";
    tree.write("texts/password.asm", bytes);
    ASSERT_TRUE(load_passwords_file(passwords_file_name(false)).empty());
    ASSERT_EQ(state().passwords.size(), 3U);
    EXPECT_EQ(state().passwords[1].text, "");
    EXPECT_EQ(state().passwords[2].text, "GHI");
    ASSERT_EQ(save_passwords_file(false), "");
    EXPECT_EQ(testenv::read_bytes(tree.path() / "texts/password.asm"), bytes);
    state().passwords[1].text = "= DEF'X\"";
    state().passwords[2].text = "JKL";
    EXPECT_EQ(save_passwords_file(false),
              "file texts\\password.asm, password PassA_00: holds a value in the text that is "
              "neither a text nor a number, the passwords are not saved | в файле "
              "texts\\password.asm, пароль PassA_00: в тексте есть значение, которое не текст и не "
              "число, пароли не сохранены");
    EXPECT_EQ(testenv::read_bytes(tree.path() / "texts/password.asm"), bytes);
}

// A text the game reads as bytes but the file lays out in words (a size-less dc is one): a new
// text put among them would be padded or packed otherwise, so the change is refused, the file kept.
TEST(MissionTexts, PasswordLaidOutInWordsIsRefused)
{
    const char* const files[] = {
        "PassA_00:\tdc 0\r\n",
        "PassA_00:\r\n\tdc.w 'AB',0\r\n",
        "\r\n\tdc.b 'X',0\r\nPassA_00:\tdc.l 0\r\n",
    };
    for (const std::string bytes : files) {
        SCOPED_TRACE(bytes);
        TreeCwd tree;
        tree.write("texts/password.asm", bytes);
        ASSERT_TRUE(load_passwords_file(passwords_file_name(false)).empty());
        ASSERT_EQ(state().passwords.size(), 2U);
        state().passwords[1].text += "'X\"";
        EXPECT_NE(save_passwords_file(false).find("is laid out by data larger than a byte"),
                  std::string::npos);
        EXPECT_EQ(testenv::read_bytes(tree.path() / "texts/password.asm"), bytes);
    }
}

// The program's own layout where the file lacks a label: the whole file when it is missing.
TEST(MissionTexts, PasswordsTheFileLacksAreAddedInTheProgramsLayout)
{
    TreeCwd tree;
    std::filesystem::create_directory(tree.path() / "texts");
    state().passwords.push_back(PasswordEntry{"PassA_00:", "ABCDEFGHIJ"});
    state().passwords.push_back(PasswordEntry{"PassA_01:", "KLMNOPQRST"});
    ASSERT_EQ(save_passwords_file(true), "");
    EXPECT_EQ(testenv::read_bytes(tree.path() / "texts/password_rus.asm"),
              ansi_lines({"PassA_00:", "\t\tdc.b \"ABCDEFGHIJ\"", "\t\tdc.b 0",
                          "PassA_01:", "\t\tdc.b \"KLMNOPQRST\"", "\t\tdc.b 0"}));
    tree.write("texts/password_rus.asm", "PassA_00:\tdc.b \"OLD\",0\n");
    ASSERT_EQ(save_passwords_file(true), "");
    EXPECT_EQ(testenv::read_bytes(tree.path() / "texts/password_rus.asm"),
              "PassA_00:\tdc.b \"ABCDEFGHIJ\",0\nPassA_01:\n\t\tdc.b \"KLMNOPQRST\"\n\t\tdc.b 0\n");
}

TEST(MissionTexts, MissingPasswordsFileIsReportedAndLeavesTheListEmpty)
{
    TreeCwd tree;
    state().passwords.push_back(PasswordEntry{"PassA_00:", "OLDOLDOLD0"});
    EXPECT_EQ(test::boxes_of(load_passwords_file(passwords_file_name(true))),
              std::vector<std::string>{"error / cant read password's file "});
    EXPECT_EQ(state().passwords.size(), 1U);
}

TEST(MissionTexts, SampleTreeHoldsEveryTextAndPasswordOfBothLanguages)
{
    TreeCwd tree;
    testenv::copy_sample_tree(tree.path());
    for (const std::uint8_t russian : {0, 1}) {
        state().lang_ru_dialogs = russian;
        state().lang_ru_password = russian;
        EXPECT_TRUE(load_dialog_texts().empty());
        ASSERT_TRUE(load_passwords().empty());
        const State& s = state();
        EXPECT_EQ(s.dialogs_damaged, 0);
        for (int index = 0; index < DIALOG_TEXT_COUNT; ++index) {
            EXPECT_EQ(s.dialog_texts[index].empty(), dialog_label(index).empty()) << index;
        }
        EXPECT_EQ(s.dialog_texts[mission_text_index(1, 8, TEXT_ADVICE)],
                  "NEXT COMES MISSION 10, IF YOU SURVIVE.");
        for (int house = 1; house <= HOUSE_COUNT; ++house) {
            for (int mission = 1; mission < MISSION_COUNT; ++mission) {
                const int entry = find_password(password_label(house, mission));
                ASSERT_NE(entry, 0) << password_label(house, mission);
                EXPECT_EQ(s.passwords[entry].text.size(), 10U);
            }
        }
        EXPECT_EQ(s.passwords[1].text.substr(0, 2), russian ? "RU" : "EN");
    }
    EXPECT_TRUE(test::take_boxes().empty());
}

} // namespace
} // namespace buildtree
