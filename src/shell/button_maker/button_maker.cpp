// The button maker's window, its loop and the composing of the button picture.
#include "shell/button_maker/button_maker.h"

#include "platform/os/text_codec.h"
#include "platform/ui/draw.h"
#include "platform/ui/events.h"
#include "platform/ui/model.h"
#include "shell/app/kit/tool_pictures.h"
#include "shell/app/state.h"
#include "shell/app/tool_window.h"

#include <algorithm>
#include <map>

namespace shell {

namespace {

// The arrow keys raise no event of their own in the list, so the loop wakes this often to poll.
constexpr int KEY_POLL_MS = 30;
// Wide enough that the window manager shows the whole title beside its buttons; the controls
// keep their places in the middle.
constexpr int WINDOW_WIDTH = 240;

const GlyphRecord* glyph_of(const std::vector<GlyphRecord>& glyphs, char32_t code)
{
    return code < glyphs.size() ? &glyphs[code] : nullptr;
}

// Shows `button` (80 x 16) on the real-size canvas and twice its size on the large one.
void show_button(int button)
{
    ui::Model& m = ui::model();
    ui::PictureTable& pictures = m.pictures();
    pictures.create(PICTURE_BUTTON_LARGE, 2 * BUTTON_WIDTH, 2 * BUTTON_HEIGHT, 32);
    {
        ui::Drawing large = ui::draw_on_picture(PICTURE_BUTTON_LARGE);
        if (large.valid() && pictures.exists(button))
            large.draw_picture_scaled(pictures.get(button), 0, 0, 2 * BUTTON_WIDTH,
                                      2 * BUTTON_HEIGHT);
    }
    if (m.control_exists(CANVAS_BUTTON_LARGE))
        m.set_canvas_picture(CANVAS_BUTTON_LARGE, pictures.get(PICTURE_BUTTON_LARGE));
    if (m.control_exists(CANVAS_BUTTON))
        m.set_canvas_picture(CANVAS_BUTTON, pictures.get(button));
}

void nudge_selected_letter(const ButtonMaker& maker, int step)
{
    std::vector<GlyphRecord>& letters = *maker.letters;
    const std::size_t index = std::size_t(maker.selected_row) + 1;
    if (maker.selected_row < 0 || index >= letters.size())
        return;
    std::int16_t& x = letters[index].advance;
    x = std::int16_t(std::clamp(x + step, -32768, 32767));
    ui::model().set_item_text(LIST_BUTTON_LETTERS, maker.selected_row, 1, std::to_string(x));
    draw_button_text(letters);
}

void copy_button_to_clipboard()
{
    ui::Model& m = ui::model();
    {
        ui::Drawing drawing = ui::draw_on_picture(PICTURE_BUTTON_CLIPBOARD);
        if (!drawing.valid())
            return;
        drawing.draw_picture(m.canvas_picture(CANVAS_BUTTON), 0, 0);
    }
    m.clipboard().set_picture(m.pictures().get(PICTURE_BUTTON_CLIPBOARD));
}

void create_button_maker_controls()
{
    ui::Model& m = ui::model();
    constexpr int LEFT = (WINDOW_WIDTH - 180) / 2;
    m.create_control(CANVAS_BUTTON_LARGE, ui::ControlKind::CANVAS, LEFT + 10, 10, 2 * BUTTON_WIDTH,
                     2 * BUTTON_HEIGHT);
    m.create_control(CANVAS_BUTTON, ui::ControlKind::CANVAS, LEFT + 50, 60, BUTTON_WIDTH,
                     BUTTON_HEIGHT);
    m.create_control(BUTTON_COPY_BUTTON, ui::ControlKind::PICTURE_BUTTON, LEFT + 135, 60, 20, 20);
    m.set_control_picture(BUTTON_COPY_BUTTON, PICTURE_COPY_BUTTON);
    m.create_control(LIST_BUTTON_LETTERS, ui::ControlKind::LIST_VIEW, LEFT + 40, 90, 100, 170, "",
                     ui::OPTION_FULL_ROW_SELECT | ui::OPTION_ALWAYS_SHOW_SELECTION);
    m.add_column(LIST_BUTTON_LETTERS, -1, "бкв", 40);
    m.add_column(LIST_BUTTON_LETTERS, -1, "x", 40);
    m.create_control(TEXT_FIELD_BUTTON_WORD, ui::ControlKind::TEXT_FIELD, LEFT + 40, 270, 100, 20,
                     "", ui::OPTION_UPPER_CASE);
    m.set_max_length(TEXT_FIELD_BUTTON_WORD, BUTTON_WORD_LENGTH);
}

} // namespace

std::vector<GlyphRecord> lay_out_button_word(const std::string& word,
                                             const std::vector<GlyphRecord>& glyphs)
{
    std::vector<GlyphRecord> letters(1);
    int width = -1;
    for (std::size_t pos = 0; pos < word.size();) {
        const std::size_t start = pos;
        const GlyphRecord* glyph = glyph_of(glyphs, os::utf8_next(word, pos));
        GlyphRecord& letter = letters.emplace_back();
        letter.letter = word.substr(start, pos - start);
        letter.picture = glyph != nullptr ? glyph->picture : 0;
        // Kept for the positions below; replaced by the position.
        letter.advance = glyph != nullptr ? glyph->advance : 0;
        width += letter.advance + 1;
    }
    int x = (BUTTON_WIDTH - width) / 2; // truncated toward zero, as wide words start left of 0
    for (std::size_t i = 1; i < letters.size(); ++i) {
        const int advance = letters[i].advance;
        letters[i].advance = std::int16_t(x);
        x += advance + 1;
    }
    return letters;
}

void load_button_maker_pictures(CarriedData carried)
{
    // A picture is as wide as the widest advance of the characters drawn with it.
    std::map<int, int> widths;
    for (const GlyphRecord& glyph : make_glyph_table())
        if (glyph.picture != 0)
            widths[glyph.picture] = std::max<int>(widths[glyph.picture], glyph.advance);
    ui::PictureTable& pictures = ui::model().pictures();
    const auto load = [&](int number, int width, int height) {
        const auto data = carried("pictures/" + std::to_string(number) + ".png");
        if (data.empty() || !pictures.load_from_memory(number, data))
            pictures.create(number, width, height, 32, ui::rgba(0, 0, 0, 0));
    };
    for (int number = PICTURE_FIRST_LETTER; number <= PICTURE_LAST_LETTER; ++number)
        load(number, std::max(1, widths[number]), 10);
    load(PICTURE_EMPTY_BUTTON, BUTTON_WIDTH, BUTTON_HEIGHT);
    pictures.create(PICTURE_COMPOSED_BUTTON, BUTTON_WIDTH, BUTTON_HEIGHT, 32);
    pictures.create(PICTURE_BUTTON_CLIPBOARD, BUTTON_WIDTH, BUTTON_HEIGHT, 32);
}

void draw_button_text(const std::vector<GlyphRecord>& letters)
{
    {
        ui::Drawing drawing = ui::draw_on_picture(PICTURE_COMPOSED_BUTTON);
        if (!drawing.valid())
            return;
        drawing.draw_numbered_picture(PICTURE_EMPTY_BUTTON, 0, 0);
        for (std::size_t i = 1; i < letters.size(); ++i) {
            if (letters[i].picture != 0)
                drawing.draw_numbered_picture(letters[i].picture, letters[i].advance, LETTER_ROW,
                                              true);
        }
    }
    show_button(PICTURE_COMPOSED_BUTTON);
}

void compose_button_word(ButtonMaker& maker, const std::string& word)
{
    ui::Model& m = ui::model();
    m.clear_items(LIST_BUTTON_LETTERS);
    maker.selected_row = -1;
    std::vector<GlyphRecord>& letters = *maker.letters;
    letters.resize(1);
    if (word.empty()) {
        show_button(PICTURE_EMPTY_BUTTON);
        return;
    }
    if (!m.pictures().exists(PICTURE_COMPOSED_BUTTON))
        return;
    letters = lay_out_button_word(word, state().glyph_table);
    for (std::size_t i = 1; i < letters.size(); ++i)
        m.add_item(LIST_BUTTON_LETTERS, -1,
                   letters[i].letter + "\n" + std::to_string(letters[i].advance));
    draw_button_text(letters);
}

std::optional<ButtonMaker> open_button_maker(std::vector<GlyphRecord>& letters)
{
    if (!open_tool_window(WINDOW_BUTTON_MAKER, WINDOW_WIDTH, 300, "Кнопкамейкер"))
        return std::nullopt;
    create_button_maker_controls();
    show_button(PICTURE_EMPTY_BUTTON);
    return ButtonMaker{&letters, -1, ""};
}

void poll_button_maker_keys(ButtonMaker& maker)
{
    // A press counts even when the key is up again by now: the poll is not woken by the key
    // itself, and a short tap ends between two polls. Presses made while no letter was chosen
    // are dropped, not saved up for the next choice.
    const bool left = ui::key_pressed_since_last_poll(ui::Key::LEFT);
    const bool right = ui::key_pressed_since_last_poll(ui::Key::RIGHT);
    if (maker.selected_row < 0)
        return;
    if (left)
        nudge_selected_letter(maker, -1);
    if (right)
        nudge_selected_letter(maker, 1);
}

bool handle_button_maker_event(ButtonMaker& maker, const ui::Event& event)
{
    if (event.window != WINDOW_BUTTON_MAKER)
        return true;
    if (event.kind == ui::EVENT_CLOSE_WINDOW)
        return false;
    if (event.kind != ui::EVENT_CONTROL)
        return true;
    ui::Model& m = ui::model();
    if (event.control == TEXT_FIELD_BUTTON_WORD && event.type == ui::TYPE_CHANGE) {
        const std::string text = m.text(TEXT_FIELD_BUTTON_WORD);
        if (text != maker.previous_text) {
            maker.previous_text = text;
            compose_button_word(maker, text);
        }
    } else if (event.control == LIST_BUTTON_LETTERS && event.type == ui::TYPE_CHANGE) {
        maker.selected_row = m.state(LIST_BUTTON_LETTERS);
    } else if (event.control == BUTTON_COPY_BUTTON && event.type == ui::TYPE_LEFT_CLICK) {
        copy_button_to_clipboard();
    }
    return true;
}

void run_button_maker_loop(ButtonMaker& maker)
{
    bool quit = false;
    run_tool_window_loop(
        quit,
        [&maker, &quit](const ui::Event& event) {
            quit = !handle_button_maker_event(maker, event);
        },
        KEY_POLL_MS,
        [&maker] {
            poll_button_maker_keys(maker);
            return KEY_POLL_MS;
        });
    close_tool_window(WINDOW_BUTTON_MAKER);
}

void run_button_maker(std::vector<GlyphRecord>& letters)
{
    if (std::optional<ButtonMaker> maker = open_button_maker(letters))
        run_button_maker_loop(*maker);
}

} // namespace shell
