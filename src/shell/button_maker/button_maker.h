// The button maker ("Кнопкамейкер"): a word of up to ten capitals set in the letter pictures on
// an empty 80 x 16 button, centred, each letter nudged left or right with the arrow keys, and the
// finished button copied to the clipboard as a picture. Nothing is written to disk.
#pragma once

#include "shell/app/builtin_tables.h"
#include "shell/app/startup_resources.h"

#include <optional>
#include <string>
#include <vector>

namespace ui {
struct Event;
}

namespace shell {

constexpr int WINDOW_BUTTON_MAKER = 2078;
constexpr int CANVAS_BUTTON_LARGE = 2079; // the button at twice its size
constexpr int TEXT_FIELD_BUTTON_WORD = 2080;
constexpr int LIST_BUTTON_LETTERS = 2081; // columns "бкв" (the letter) and "x"
constexpr int CANVAS_BUTTON = 2082;       // the button at its real size
constexpr int BUTTON_COPY_BUTTON = 2083;
constexpr int PICTURE_BUTTON_CLIPBOARD = 2084;
constexpr int PICTURE_FIRST_LETTER = 2085; // the blank letter; the letters follow up to 2142
constexpr int PICTURE_LAST_LETTER = 2142;
constexpr int PICTURE_EMPTY_BUTTON = 2143;
constexpr int PICTURE_COMPOSED_BUTTON = 2144;
constexpr int PICTURE_BUTTON_LARGE = 2145;

constexpr int BUTTON_WIDTH = 80;
constexpr int BUTTON_HEIGHT = 16;
constexpr int LETTER_ROW = 3; // the letters' top row on the button
constexpr int BUTTON_WORD_LENGTH = 10;

// What one opening of the window remembers, and the letters of the current word it works on:
// element 0 holds no letter, then each letter with its x on the button in `advance`. The letters
// outlive the window (its page keeps them).
struct ButtonMaker {
    std::vector<GlyphRecord>* letters = nullptr;
    int selected_row = -1;
    std::string previous_text;
};

// The letters of `word` (UTF-8) centred on the button: element 0 empty, then one element per
// character with its position. A character outside `glyphs` or without a picture takes one pixel.
std::vector<GlyphRecord> lay_out_button_word(const std::string& word,
                                             const std::vector<GlyphRecord>& glyphs);

// Loads the letter pictures and the empty button from the carried data (a missing one becomes a
// transparent picture of its size) and makes the composed and the clipboard pictures.
void load_button_maker_pictures(CarriedData carried);

// Draws `letters` on the empty button into the composed picture, enlarges it twice and shows
// both on the window's canvases. Nothing when the picture cannot be drawn on.
void draw_button_text(const std::vector<GlyphRecord>& letters);

// Sets the word: empties the list and the selection, lays the word out and draws it (the empty
// button when the word is empty), adding a list row per letter.
void compose_button_word(ButtonMaker& maker, const std::string& word);

// Disables the main window and opens the window on the empty button, working on `letters`.
// Nothing (the main window given back) when it cannot be opened.
std::optional<ButtonMaker> open_button_maker(std::vector<GlyphRecord>& letters);

// The Left and Right arrow keys, each pressed since the last poll, nudge the selected letter one
// pixel; with no letter selected the presses are dropped.
void poll_button_maker_keys(ButtonMaker& maker);

// Handles one event of the window; false when it is to close.
bool handle_button_maker_event(ButtonMaker& maker, const ui::Event& event);

// The window's loop until its close box; then closes it and gives the main window back.
void run_button_maker_loop(ButtonMaker& maker);

// Opens the window on `letters` and runs its loop.
void run_button_maker(std::vector<GlyphRecord>& letters);

} // namespace shell
