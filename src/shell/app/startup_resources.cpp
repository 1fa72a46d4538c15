// Loading the carried fonts, pictures, sounds and cursors, and the Mega Drive colour chart.
#include "shell/app/startup_resources.h"

#include "objgfx/colours.h"
#include "platform/audio/sounds.h"
#include "platform/ui/draw.h"
#include "platform/ui/image_files.h"
#include "platform/ui/model.h"
#include "shell/app/splash.h"
#include "shell/app/state.h"

#include <sstream>
#include <string>
#include <vector>

namespace shell {

namespace {

struct StartupPicture {
    int number;
    int width;
    int height;
};

// Every picture loaded at start-up with the size a plain stand-in takes when its data is missing.
const StartupPicture STARTUP_PICTURES[] = {
    {423, 64, 48},    {424, 64, 48},    {425, 64, 48},   {426, 64, 48},   {427, 64, 48},
    {428, 64, 48},    {564, 702, 657},  {552, 100, 120}, {553, 137, 143}, {554, 174, 166},
    {555, 110, 129},  {556, 147, 152},  {557, 184, 175}, {558, 120, 138}, {559, 157, 161},
    {560, 194, 124},  {561, 130, 147},  {562, 167, 170}, {563, 103, 133}, {591, 370, 169},
    {593, 85, 90},    {594, 85, 90},    {595, 85, 90},   {596, 70, 90},   {597, 85, 90},
    {598, 85, 90},    {599, 85, 90},    {600, 85, 90},   {601, 85, 90},   {602, 85, 90},
    {914, 7, 10},     {898, 16, 16},    {899, 16, 16},   {900, 16, 16},   {901, 16, 16},
    {902, 17, 23},    {903, 42, 16},    {904, 42, 16},   {905, 187, 359}, {906, 187, 398},
    {1425, 187, 398}, {1426, 187, 398}, {1571, 21, 26},  {1573, 21, 26},  {1746, 58, 40},
    {1747, 58, 40},   {1748, 58, 40},   {1749, 58, 40},  {1750, 58, 40},  {1751, 58, 40},
    {1752, 58, 40},   {1753, 58, 40},   {1754, 58, 40},  {1755, 58, 40},  {1756, 58, 40},
    {1757, 58, 40},   {1758, 58, 40},   {1428, 17, 19},  {1430, 17, 19},  {26, 16, 16},
    {1947, 16, 16},   {1861, 16, 16},   {1944, 16, 16},  {1945, 16, 16},  {1946, 16, 16},
    {1799, 16, 16},   {1158, 16, 16},   {1160, 16, 16},  {2060, 16, 16},  {2061, 16, 16},
    {2062, 16, 16},   {2063, 16, 16},   {1810, 80, 16},  {33, 241, 102},  {32, 32, 32},
    {2248, 32, 32},   {2249, 32, 32},   {2262, 79, 28},  {2263, 79, 28},  {2264, 79, 28},
};

const int STARTUP_SOUNDS[] = {audio::REFUSAL_SOUND, 257,          SOUND_EXIT, 550,
                              SOUND_SPLASH,         SOUND_WELCOME};

void load_fonts()
{
    ui::FontTable& fonts = ui::model().fonts();
    fonts.load(0, "Arial", 8);
    fonts.load(1, "Arial", 7);
    fonts.load(2, "Arial", 6);
    fonts.load(3, "Fixedsys Excelsior 3.01", 17);
    fonts.load(4, "Arial", 10);
}

// One canvas cursor from "cursors/<n>/cursor.txt": "hotspot x y" and "frame file delay" lines.
void load_cursor(CarriedData carried, int number)
{
    const std::string folder = "cursors/" + std::to_string(number) + "/";
    const auto text = carried(folder + "cursor.txt");
    std::istringstream lines(std::string(text.begin(), text.end()));
    std::vector<ui::Picture> frames;
    int hot_x = 0, hot_y = 0, frame_ms = 100;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string word, file;
        words >> word;
        if (word == "hotspot") {
            words >> hot_x >> hot_y;
        } else if (word == "frame" && (words >> file >> frame_ms)) {
            ui::Picture frame = ui::decode_picture(carried(folder + file));
            if (!frame.empty())
                frames.push_back(std::move(frame));
        }
    }
    if (frames.empty())
        frames.emplace_back(32, 32, 32, ui::rgba(0, 0, 0, 0));
    ui::model().cursors().create(number, std::move(frames), hot_x, hot_y, frame_ms);
}

} // namespace

void load_carried_picture(CarriedData carried, int number, int width, int height)
{
    ui::PictureTable& pictures = ui::model().pictures();
    const std::string stem = "pictures/" + std::to_string(number);
    for (const char* suffix : {".png", ".bmp"}) {
        const auto data = carried(stem + suffix);
        if (!data.empty() && pictures.load_from_memory(number, data))
            return;
    }
    pictures.create(number, width, height, 24, ui::rgb(128, 128, 128));
}

void draw_on_window_colour(int source, int target, ui::Colour window_colour)
{
    ui::PictureTable& pictures = ui::model().pictures();
    pictures.create(target, pictures.width(source), pictures.height(source), 24, window_colour);
    ui::Drawing drawing = ui::draw_on_picture(target);
    if (drawing.valid())
        drawing.draw_numbered_picture(source, 0, 0, true);
}

ui::Colour choose_window_colour(ui::Colour window, ui::Colour button_face)
{
    const ui::Colour rgb = window & 0xFFFFFFu;
    return rgb == 0xFFFFFFu || rgb == 0 ? button_face : window;
}

void load_startup_resources(CarriedData carried)
{
    State& s = state();
    load_fonts();
    s.window_colour = choose_window_colour(ui::WINDOW_BACKGROUND, ui::BUTTON_FACE);
    for (const StartupPicture& entry : STARTUP_PICTURES)
        load_carried_picture(carried, entry.number, entry.width, entry.height);
    for (const Registry::MainPageEntry& page : s.registry.main_pages()) {
        load_carried_picture(carried, page.declared->button.normal_picture, 64, 48);
        load_carried_picture(carried, page.declared->button.highlighted_picture, 64, 48);
    }
    s.registry.each_page([carried](Page& page) { page.load_carried_pictures(carried); });
    for (int number : STARTUP_SOUNDS) {
        const auto data = carried("sounds/" + std::to_string(number) + ".ogg");
        audio::load_sound(number, data.data(), data.size());
    }
    for (int cursor = 1; cursor <= 5; ++cursor)
        load_cursor(carried, cursor);
}

void make_md_colour_chart()
{
    State& s = state();
    const auto& grid = objgfx::md_color_grid();
    s.md_colour_rgb.assign(grid.begin(), grid.end());
    ui::PictureTable& pictures = ui::model().pictures();
    pictures.create(1126, 256, 32);
    ui::Drawing drawing = ui::draw_on_picture(1126);
    for (int entry = 1; entry <= 512 && drawing.valid(); ++entry) {
        const int r = (entry - 1) & 7;
        const int g = (entry - 1) >> 3 & 7;
        const int b = (entry - 1) >> 6;
        drawing.box(b * 32 + r * 4, g * 4, 4, 4, grid[std::size_t(entry)]);
    }
}

} // namespace shell
