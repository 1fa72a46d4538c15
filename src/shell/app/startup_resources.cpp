// Loading the carried fonts, pictures, sounds and cursors, and the Mega Drive colour chart.
#include "shell/app/startup_resources.h"

#include "objgfx/colours.h"
#include "platform/audio/sounds.h"
#include "platform/ui/draw.h"
#include "platform/ui/image_files.h"
#include "platform/ui/model.h"
#include "shell/app/splash.h"
#include "shell/app/state.h"

#include <array>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace shell {

namespace {

const int STARTUP_SOUNDS[] = {audio::REFUSAL_SOUND, SOUND_EXIT, 550, SOUND_SPLASH, SOUND_WELCOME};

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

void load_carried_pictures(CarriedData carried)
{
    // A picture two pages show is loaded once, with the size the first declares.
    std::set<int> loaded;
    const auto load = [carried, &loaded](std::span<const CarriedPicture> pictures) {
        for (const CarriedPicture& picture : pictures) {
            if (loaded.insert(picture.number).second)
                load_carried_picture(carried, picture.number, picture.width, picture.height);
        }
    };
    load(SPLASH_PICTURES);
    const Registry& registry = state().registry;
    for (const Registry::MainPageEntry& page : registry.main_pages()) {
        const PageButton& button = page.declared->button;
        load(std::array{CarriedPicture{button.normal_picture, 64, 48},
                        CarriedPicture{button.highlighted_picture, 64, 48}});
    }
    registry.each_page([&load](const Page& page) { load(page.carried_pictures()); });
}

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
    load_carried_pictures(carried);
    s.registry.each_page([carried](Page& page) { page.pictures_loaded(carried); });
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
