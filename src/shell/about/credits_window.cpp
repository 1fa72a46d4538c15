// The credits roll: its lines, its frames and the thread that shows them.
#include "shell/about/credits_window.h"

#include "platform/audio/sounds.h"
#include "platform/ui/draw.h"
#include "platform/ui/model.h"
#include "shell/app/worker.h"

#include <array>

namespace shell {

namespace {

constexpr int FIRST_Y = 800;
constexpr int LAST_Y = 4410;
constexpr int LINE_STEP = 30;
constexpr int SCROLL_MS = 17;
constexpr int LOOP_MS = 180;
constexpr int CENTRE_X = 351;
constexpr int BAR_X = 201;
constexpr int BAR_WIDTH = 300;
constexpr int BAR_BELOW = 34;
constexpr int GONE_Y = -30;
constexpr int CHIME_LINE = 74;
constexpr int CHIME_Y = 100;
constexpr int SLIDE_START = 800;
constexpr int SLIDE_STOP = 550;
constexpr ui::Colour TEXT_COLOUR = ui::rgb(252, 252, 252);
constexpr ui::Colour NAME_COLOUR = ui::rgb(252, 252, 0);

// A block of the roll: a heading line (yellow when it names a contributor) and its lines.
struct CreditBlock {
    const char* heading;
    bool contributor;
    std::vector<const char*> lines;
};

const std::vector<CreditBlock>& credit_blocks()
{
    static const std::vector<CreditBlock> blocks = {
        {"ZOQ",
         false,
         {"Thanks to the people whose work", "this program is built on",
          "Спасибо людям, на чьём труде", "построена эта программа"}},
        {"wxWidgets",
         true,
         {"windows, buttons and lists", "on every desktop", "окна, кнопки и списки",
          "на любом рабочем столе"}},
        {"SDL",
         true,
         {"the sound card, whatever it is", "and however it is reached", "звуковая карта, какая бы",
          "она ни была"}},
        {"libpng",
         true,
         {"pictures read and written", "pixel for pixel", "картинки читаются",
          "и пишутся до пикселя"}},
        {"zlib",
         true,
         {"packed music unpacked", "and pictures packed", "сжатая музыка", "и сжатые картинки"}},
        {"libarchive",
         true,
         {"music collections unpacked", "safely into their folders", "архивы с музыкой",
          "распакованы в свои папки"}},
        {"libcurl",
         true,
         {"the music collection", "fetched from the network", "коллекция музыки",
          "скачана из сети"}},
        {"Ogg Vorbis",
         true,
         {"the program's own sounds", "small and clear", "звуки программы", "маленькие и чистые"}},
        {"FreeType",
         true,
         {"every letter drawn", "the same on any screen", "каждая буква",
          "одинакова на любом экране"}},
        {"GoogleTest",
         true,
         {"thousands of checks", "that keep the editor honest", "тысячи проверок",
          "чтобы редактор не ошибался"}},
        {"Google Benchmark",
         true,
         {"the chips measured", "so the music keeps time", "скорость звуковых чипов",
          "чтобы музыка не отставала"}},
        {"Liberation fonts",
         true,
         {"clear text in every window", "free for everyone", "ясный шрифт во всех окнах",
          "свободный для всех"}},
        {"Terminus",
         true,
         {"the letters of this roll", "and of the code views", "буквы этих титров", "и окон кода"}},
        {"Debian",
         true,
         {"the tools, the fonts", "and the ground under it all", "инструменты, шрифты",
          "и основа всего этого"}},
        {"Music, pictures and sounds",
         false,
         {"made for this program", "Музыка, картинки и звуки", "сделаны для этой программы",
          "Thank you for playing!", "Спасибо, что играете!", "ZOQ"}},
    };
    return blocks;
}

// What the roll's frames look at, given when its thread starts.
struct Roll {
    const StopSignal& stop;
    CreditsCue& cue;
    const std::atomic<std::uint8_t>& quit_requested;
};

void show_frame(const Roll& roll)
{
    if (roll.quit_requested != 0)
        return;
    ui::Drawing canvas = ui::draw_on_canvas(CANVAS_CREDITS);
    canvas.draw_numbered_picture(PICTURE_CREDITS_FRAME, 0, 0);
}

struct Placed {
    int picture;
    int x;
    int y;
};

void draw_pictures(std::initializer_list<Placed> placed)
{
    ui::Drawing d = ui::draw_on_picture(PICTURE_CREDITS_FRAME);
    d.draw_numbered_picture(PICTURE_CREDITS_BACKGROUND, 0, 0);
    for (const Placed& p : placed)
        d.draw_numbered_picture(p.picture, p.x, p.y, true);
}

// The group of pictures slides up from the bottom; false when the page was left.
bool slide(const Roll& roll)
{
    CreditsCue& cue = roll.cue;
    for (int y = SLIDE_START; cue.phase == 0;) {
        --y;
        draw_pictures({{556, 300, y - 70},
                       {557, 300, y - 135},
                       {552, 170, y},
                       {553, 190, y - 75},
                       {560, 405, y + 4},
                       {561, 415, y - 85}});
        if (y < SLIDE_STOP) {
            std::int8_t scrolling = 0;
            cue.phase.compare_exchange_strong(scrolling, 1);
        }
        show_frame(roll);
        if (!roll.stop.sleep_ms(SCROLL_MS))
            return false;
    }
    return cue.phase == 1;
}

void loop(const Roll& roll)
{
    // The moving pictures of the three frames: 557, 553, 561 and their two other poses.
    constexpr std::array<std::array<Placed, 3>, 3> FRAMES = {{
        {{{557, 300, 413}, {553, 190, 473}, {561, 415, 463}}},
        {{{558, 305, 413}, {554, 205, 473}, {562, 425, 463}}},
        {{{559, 295, 413}, {555, 175, 473}, {563, 405, 463}}},
    }};
    for (int frame = 0; roll.cue.phase != 2; frame = (frame + 1) % 3) {
        const auto& f = FRAMES[std::size_t(frame)];
        draw_pictures({{556, 300, 478}, {552, 170, 548}, {560, 405, 552}, f[0], f[1], f[2]});
        show_frame(roll);
        if (!roll.stop.sleep_ms(LOOP_MS))
            return;
    }
}

} // namespace

std::vector<CreditLine> draw_credits_text()
{
    const std::vector<CreditBlock>& blocks = credit_blocks();
    int inner_steps = 0;
    for (const CreditBlock& b : blocks)
        inner_steps += int(b.lines.size());
    // The gaps between blocks share what the line steps leave of the roll's height.
    const int gaps = int(blocks.size()) - 1;
    const int gap = (LAST_Y - FIRST_Y - LINE_STEP * inner_steps) / gaps;
    const int extra = (LAST_Y - FIRST_Y - LINE_STEP * inner_steps) % gaps;
    std::vector<CreditLine> lines(1);
    int y = FIRST_Y;
    for (std::size_t k = 0; k < blocks.size(); ++k) {
        const CreditBlock& b = blocks[k];
        if (k > 0)
            y += gap + (int(k) <= extra ? 1 : 0);
        lines.push_back({0, y, b.heading, b.contributor ? NAME_COLOUR : TEXT_COLOUR, false});
        for (const char* text : b.lines) {
            y += LINE_STEP;
            lines.push_back({0, y, text, TEXT_COLOUR, false});
        }
        lines.back().separator = k + 1 < blocks.size();
    }
    return lines;
}

int draw_credits_frame(std::vector<CreditLine>& lines)
{
    ui::Drawing d = ui::draw_on_picture(PICTURE_CREDITS_FRAME);
    d.draw_numbered_picture(PICTURE_CREDITS_BACKGROUND, 0, 0);
    d.set_transparent_text(true);
    d.set_font(FONT_CREDITS);
    for (std::size_t k = 1; k < lines.size(); ++k) {
        CreditLine& line = lines[k];
        if (line.x == 0)
            line.x = CENTRE_X - d.text_width(line.text) / 2;
        d.draw_text(line.x + 2, line.y + 2, line.text, ui::rgb(0, 0, 0));
        d.draw_text(line.x, line.y, line.text, line.colour);
        if (line.separator)
            d.box(BAR_X, line.y + BAR_BELOW, BAR_WIDTH, 3, TEXT_COLOUR);
        --line.y;
    }
    return lines.size() > 1 ? lines.back().y : GONE_Y - 1;
}

void credits_roll_thread(const StopSignal& stop, CreditsCue& cue,
                         const std::atomic<std::uint8_t>& quit_requested)
{
    const Roll roll{stop, cue, quit_requested};
    std::vector<CreditLine> lines = draw_credits_text();
    while (cue.stop_requested == 0) {
        if (draw_credits_frame(lines) < GONE_Y)
            cue.stop_requested = 1;
        else if (lines.size() > CHIME_LINE && lines[CHIME_LINE].y == CHIME_Y)
            audio::play_sound(SOUND_CREDITS_END, 50);
        show_frame(roll);
        if (!stop.sleep_ms(SCROLL_MS))
            return;
    }
    if (slide(roll))
        loop(roll);
}

} // namespace shell
