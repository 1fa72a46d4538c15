// The button maker: where the letters of a word land on the 80-pixel button (centred, wide words
// starting left of it), Cyrillic capitals drawn with the Latin pictures, the field's capitals and
// length, nudging a letter with the arrow keys, and the copied button on the clipboard.
#include "platform/ui/events.h"
#include "platform/ui/model.h"
#include "shell/app/builtin_tables.h"
#include "shell/app/main_window.h"
#include "shell/app/pages.h"
#include "shell/app/state.h"
#include "shell/button_maker/button_maker.h"
#include "shell/button_maker/button_maker_service.h"
#include "shell/page_of.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace shell {
namespace {

std::vector<int> positions(const std::vector<GlyphRecord>& letters)
{
    std::vector<int> out;
    for (std::size_t i = 1; i < letters.size(); ++i)
        out.push_back(letters[i].advance);
    return out;
}

TEST(ButtonWordLayout, LettersAreCentredByTheirAdvancesPlusOne)
{
    const std::vector<GlyphRecord> glyphs = make_glyph_table();
    struct Case {
        const char* word;
        std::vector<int> x;
    };
    const Case cases[] = {
        {"ABC", {28, 36, 44}}, // 3 x (7 + 1) - 1 = 23 wide
        {"I", {37}},           // 5 wide, 37.5 cut
        // 10 x 12 - 1 = 119 wide: -19.5 cut toward zero, out of the button on both sides
        {"WWWWWWWWWW", {-19, -7, 5, 17, 29, 41, 53, 65, 77, 89}},
        {" [", {36, 44}},      // a space takes 8 pixels, "[" one and shows nothing
        {"ЁЕ", {32, 40}},      // Ё as wide as Е
        {"Щ1", {31, 43}},      // 12 + 6 - 1 = 17 wide
        {"A€A", {32, 40, 41}}, // beyond the table: one pixel
        {"aA", {36, 37}},      // a lower-case letter has no picture of its own
        {"Ы-Ю", {25, 36, 44}}, // 11 + 8 + 11 - 1 = 29 wide
    };
    for (const Case& c : cases) {
        const std::vector<GlyphRecord> letters = lay_out_button_word(c.word, glyphs);
        EXPECT_EQ(positions(letters), c.x) << c.word;
        EXPECT_TRUE(letters[0].letter.empty()) << c.word;
    }
}

TEST(ButtonWordLayout, CyrillicCapitalsLikeLatinOnesShareTheirPictures)
{
    const std::vector<GlyphRecord> glyphs = make_glyph_table();
    const std::vector<GlyphRecord> cyrillic = lay_out_button_word("АВЕКМНОРСТХЁ", glyphs);
    const std::vector<GlyphRecord> latin = lay_out_button_word("ABEKMHOPCTXE", glyphs);
    ASSERT_EQ(cyrillic.size(), 13u);
    ASSERT_EQ(latin.size(), 13u);
    const int expected[] = {2096, 2097, 2100, 2106, 2108, 2103, 2110, 2111, 2098, 2115, 2119, 2100};
    for (std::size_t i = 1; i < cyrillic.size(); ++i) {
        EXPECT_EQ(cyrillic[i].picture, expected[i - 1]) << cyrillic[i].letter;
        EXPECT_EQ(cyrillic[i].picture, latin[i].picture) << cyrillic[i].letter;
        EXPECT_EQ(cyrillic[i].advance, latin[i].advance) << cyrillic[i].letter;
    }
    EXPECT_EQ(cyrillic[3].letter, "Е");
    EXPECT_EQ(cyrillic[12].letter, "Ё");
    // Letters with pictures of their own.
    const std::vector<GlyphRecord> own = lay_out_button_word("БЖЯ", glyphs);
    EXPECT_EQ(own[1].picture, 2123);
    EXPECT_EQ(own[2].picture, 2142);
    EXPECT_EQ(own[3].picture, 2139);
}

constexpr ui::Colour OPAQUE = 0xFF000000u;
constexpr ui::Colour PLATE = ui::rgb(90, 90, 100);
constexpr ui::Colour RED = ui::rgb(200, 0, 0);
constexpr ui::Colour GREEN = ui::rgb(0, 200, 0);
constexpr ui::Colour BLUE = ui::rgb(0, 0, 200);

// One letter per pixel: R, G, B for the test letters, '.' for the plate.
char pixel_letter(ui::Colour c)
{
    c &= 0xFFFFFFu;
    return c == RED ? 'R' : c == GREEN ? 'G' : c == BLUE ? 'B' : c == PLATE ? '.' : '?';
}

// Forgets the arrow keys' state, so no press of another test counts here.
void release_arrow_keys()
{
    for (ui::Key key : {ui::Key::LEFT, ui::Key::RIGHT}) {
        ui::set_key_state(key, false);
        ui::key_pressed_since_last_poll(key);
    }
}

class ButtonMakerWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        state().glyph_table = make_glyph_table();
        release_arrow_keys();
        m().open_window(MAIN_WINDOW, 0, 0, 1000, 700, "main");
        load_button_maker_pictures(
            [](std::string_view) { return std::span<const std::uint8_t>(); });
        // Plain letters: A red, B green, C blue, each 7 x 10 with a see-through first column.
        ui::PictureTable& pictures = m().pictures();
        pictures.create(PICTURE_EMPTY_BUTTON, 80, 16, 24, PLATE | OPAQUE);
        const ui::Colour colours[] = {RED, GREEN, BLUE};
        for (int k = 0; k < 3; ++k) {
            ui::Picture letter(7, 10, 32, colours[k] | OPAQUE);
            for (int y = 0; y < 10; ++y)
                letter.set_pixel(0, y, ui::rgba(255, 255, 255, 0));
            pictures.set(2096 + k, letter);
        }
        register_pages(state().registry);
        std::optional<ButtonMaker> opened =
            open_button_maker(shelltest::page_of<ButtonMakerPage>().letters());
        ASSERT_TRUE(opened.has_value());
        maker = *opened;
    }

    void TearDown() override { release_arrow_keys(); }

    static ui::Model& m() { return ui::model(); }

    // Hands the queued events to the window as its loop would, without closing it.
    void handle_queued()
    {
        while (std::optional<ui::Event> event = m().poll_event()) {
            poll_button_maker_keys(maker);
            ASSERT_TRUE(handle_button_maker_event(maker, *event));
        }
    }

    void type(const std::string& text)
    {
        m().user_set_text(TEXT_FIELD_BUTTON_WORD, text);
        handle_queued();
    }

    void press(ui::Key key)
    {
        ui::set_key_state(key, true);
        poll_button_maker_keys(maker);
        ui::set_key_state(key, false);
    }

    std::vector<std::string> rows() const
    {
        std::vector<std::string> out;
        for (int r = 0; r < m().item_count(LIST_BUTTON_LETTERS); ++r)
            out.push_back(m().item_text(LIST_BUTTON_LETTERS, r, 0) + " " +
                          m().item_text(LIST_BUTTON_LETTERS, r, 1));
        return out;
    }

    static ui::Colour shown(int x, int y) { return m().canvas_picture(CANVAS_BUTTON).pixel(x, y); }

    // Row y of the real-size button from x0 on, as letters: R, G, B for the letters, '.' plate.
    static std::string strip(int x0, int count, int y = 5)
    {
        std::string out;
        for (int x = x0; x < x0 + count; ++x)
            out += pixel_letter(shown(x, y));
        return out;
    }

    ButtonMaker maker;
};

TEST_F(ButtonMakerWindow, OpensOnTheEmptyButtonOverTheDisabledMainWindow)
{
    EXPECT_FALSE(m().find_window(MAIN_WINDOW)->enabled);
    const ui::Window* window = m().find_window(WINDOW_BUTTON_MAKER);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->title, "Кнопкамейкер");
    EXPECT_EQ(m().column_title(LIST_BUTTON_LETTERS, 0), "бкв");
    EXPECT_EQ(m().column_title(LIST_BUTTON_LETTERS, 1), "x");
    const ui::Picture large = m().canvas_picture(CANVAS_BUTTON_LARGE);
    ASSERT_EQ(large.width(), 160);
    ASSERT_EQ(large.height(), 32);
    EXPECT_EQ(pixel_letter(large.pixel(159, 31)), '.');
    EXPECT_EQ(strip(0, 80), std::string(80, '.'));

    m().user_close_window(WINDOW_BUTTON_MAKER);
    run_button_maker_loop(maker);
    EXPECT_FALSE(m().window_exists(WINDOW_BUTTON_MAKER));
    EXPECT_TRUE(m().find_window(MAIN_WINDOW)->enabled);
    EXPECT_EQ(m().active_window(), MAIN_WINDOW);
}

TEST_F(ButtonMakerWindow, TypedLettersBecomeCapitalsSetCentredOnTheButton)
{
    type("abc");
    EXPECT_EQ(m().text(TEXT_FIELD_BUTTON_WORD), "ABC");
    EXPECT_EQ(rows(), (std::vector<std::string>{"A 28", "B 36", "C 44"}));
    // A from 28 (its first column lets the plate through), B from 36, C from 44 to 50.
    EXPECT_EQ(strip(26, 27), "...RRRRRR..GGGGGG..BBBBBB..");
    EXPECT_EQ(strip(26, 27, 3), strip(26, 27, 12)) << "letters fill rows 3..12";
    EXPECT_EQ(strip(26, 27, 2), std::string(27, '.'));
    EXPECT_EQ(strip(26, 27, 13), std::string(27, '.'));
    // The large canvas repeats each pixel twice in both directions.
    const ui::Picture large = m().canvas_picture(CANVAS_BUTTON_LARGE);
    for (int x : {27, 28, 29, 36, 50, 51})
        for (int y : {2, 3, 12, 13})
            EXPECT_EQ(large.pixel(2 * x + 1, 2 * y + 1), shown(x, y)) << x << "," << y;

    type("abcdefghijklm");
    EXPECT_EQ(m().text(TEXT_FIELD_BUTTON_WORD), "ABCDEFGHIJ");
    EXPECT_EQ(m().item_count(LIST_BUTTON_LETTERS), 10);
    type("ёж");
    EXPECT_EQ(m().text(TEXT_FIELD_BUTTON_WORD), "ЁЖ");
    EXPECT_EQ(rows(), (std::vector<std::string>{"Ё 32", "Ж 40"}));
}

TEST_F(ButtonMakerWindow, ArrowKeysNudgeOnlyTheSelectedLetter)
{
    type("ABC");
    // A tap before any row is selected is dropped, not kept for the row chosen next.
    ui::set_key_state(ui::Key::LEFT, true);
    ui::set_key_state(ui::Key::LEFT, false);
    m().user_select_row(LIST_BUTTON_LETTERS, 1);
    handle_queued();
    poll_button_maker_keys(maker);
    EXPECT_EQ(rows(), (std::vector<std::string>{"A 28", "B 36", "C 44"}));

    press(ui::Key::LEFT);
    // A tap over before the poll counts too.
    ui::set_key_state(ui::Key::LEFT, true);
    ui::set_key_state(ui::Key::LEFT, false);
    poll_button_maker_keys(maker);
    press(ui::Key::RIGHT);
    EXPECT_EQ(rows(), (std::vector<std::string>{"A 28", "B 35", "C 44"}));
    // B now from 35 to 41, over A's gap.
    EXPECT_EQ(strip(26, 27), "...RRRRRR.GGGGGG...BBBBBB..");

    // A key held down nudges once.
    ui::set_key_state(ui::Key::RIGHT, true);
    poll_button_maker_keys(maker);
    poll_button_maker_keys(maker);
    EXPECT_EQ(m().item_text(LIST_BUTTON_LETTERS, 1, 1), "36");
    ui::set_key_state(ui::Key::RIGHT, false);

    // A letter nudged past the edge is cut there.
    m().user_select_row(LIST_BUTTON_LETTERS, 0);
    handle_queued();
    for (int k = 0; k < 32; ++k)
        press(ui::Key::LEFT);
    EXPECT_EQ(m().item_text(LIST_BUTTON_LETTERS, 0, 1), "-4");
    EXPECT_EQ(strip(0, 4), "RRR.");

    // The same text again keeps the nudges; a new text centres again.
    m().user_set_text(TEXT_FIELD_BUTTON_WORD, "ABC");
    handle_queued();
    EXPECT_EQ(rows(), (std::vector<std::string>{"A -4", "B 36", "C 44"}));
    type("AB");
    EXPECT_EQ(rows(), (std::vector<std::string>{"A 32", "B 40"}));
    press(ui::Key::LEFT); // the selection went with the old word
    EXPECT_EQ(rows(), (std::vector<std::string>{"A 32", "B 40"}));
}

TEST_F(ButtonMakerWindow, CopyPutsTheShownButtonOnTheClipboard)
{
    type("CAB");
    m().user_select_row(LIST_BUTTON_LETTERS, 2);
    handle_queued();
    press(ui::Key::RIGHT);
    m().user_click(BUTTON_COPY_BUTTON);
    handle_queued();
    const ui::Picture copied = m().clipboard().picture();
    ASSERT_EQ(copied.width(), 80);
    ASSERT_EQ(copied.height(), 16);
    EXPECT_EQ(pixel_letter(copied.pixel(0, 0)), '.');
    // C 28, A 36, B nudged from 44 to 45.
    std::string row;
    for (int x = 26; x < 53; ++x)
        row += pixel_letter(copied.pixel(x, 7));
    EXPECT_EQ(row, "...BBBBBB..RRRRRR...GGGGGG.");

    // A cleared field shows the empty button, and that is what is copied then.
    type("");
    EXPECT_EQ(m().item_count(LIST_BUTTON_LETTERS), 0);
    m().user_click(BUTTON_COPY_BUTTON);
    handle_queued();
    const ui::Picture empty = m().clipboard().picture();
    ASSERT_EQ(empty.width(), 80);
    for (int x = 0; x < 80; ++x)
        EXPECT_EQ(pixel_letter(empty.pixel(x, 7)), '.') << x;
}

} // namespace
} // namespace shell
