// Reducing a 512 x 224 photograph-like picture (gradients, soft shapes and noise) to 16 Mega
// Drive colours, with and without dithering. Beside the time it reports the mean colour error
// (RGB distance per pixel) of our result and, when Debian's pngquant is installed, of pngquant's
// 16 colours snapped to the console's grid: a figure to watch, not a goal.
#include "objgfx/colour_reduction.h"
#include "objgfx/colours.h"
#include "objgfx/palette_lookup.h"
#include "objgfx/state.h"
#include "platform/ui/image_files.h"
#include "platform/ui/model.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include <unistd.h>

namespace {

constexpr int IMAGE = 1874;

ui::Picture photograph()
{
    ui::Picture picture(512, 224, 24);
    std::mt19937 random(20261214);
    std::uniform_int_distribution<int> noise(-12, 12);
    for (int y = 0; y < 224; ++y) {
        for (int x = 0; x < 512; ++x) {
            // A sky-like vertical ramp, a warm horizontal wave and a bright round shape.
            const double dx = x - 330.0;
            const double dy = y - 90.0;
            const double sun = std::max(0.0, 1.0 - std::sqrt(dx * dx + dy * dy) / 70.0);
            const double r = 60 + 110 * (0.5 + 0.5 * std::sin(x / 70.0)) + 120 * sun;
            const double g = 40 + 150.0 * y / 223 + 90 * sun;
            const double b = 200 - 140.0 * y / 223 + 40 * std::cos((x + y) / 45.0);
            const auto channel = [&](double v) {
                return std::clamp(int(v) + noise(random), 0, 255);
            };
            picture.set_pixel(x, y, ui::rgb(channel(r), channel(g), channel(b)));
        }
    }
    return picture;
}

double mean_error(const ui::Picture& original, const ui::Picture& result)
{
    double sum = 0;
    for (int y = 0; y < original.height(); ++y) {
        for (int x = 0; x < original.width(); ++x) {
            const ui::Colour a = original.pixel(x, y);
            const ui::Colour b = result.pixel(x, y);
            const double dr = ui::red(a) - ui::red(b);
            const double dg = ui::green(a) - ui::green(b);
            const double db = ui::blue(a) - ui::blue(b);
            sum += std::sqrt(dr * dr + dg * dg + db * db);
        }
    }
    return sum / (double(original.width()) * original.height());
}

// pngquant's 16 colours (its own dithering on or off), each snapped to the nearest Mega Drive
// colour; empty when pngquant is missing or fails.
ui::Picture pngquant_on_grid(const ui::Picture& original, bool dither)
{
    if (std::system("command -v pngquant >/dev/null 2>&1") != 0) {
        return {};
    }
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zoq_pngquant_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string in = (folder / "in.png").string();
    const std::string out = (folder / "out.png").string();
    ui::Picture result;
    if (ui::save_png(original, in)) {
        const std::string command = std::string("pngquant --force ") + (dither ? "" : "--nofs ") +
                                    "--output '" + out + "' 16 '" + in + "' >/dev/null 2>&1";
        if (std::system(command.c_str()) == 0) {
            result = ui::load_picture(out);
        }
    }
    std::filesystem::remove_all(folder);
    objgfx::prepare_palette_lookup(std::span(objgfx::md_color_grid()).first(513));
    for (int y = 0; y < result.height(); ++y) {
        for (int x = 0; x < result.width(); ++x) {
            result.set_pixel(x, y, objgfx::nearest_palette_color(result.pixel(x, y)));
        }
    }
    return result;
}

void BM_ReduceColours(benchmark::State& bench)
{
    const auto dither = std::uint8_t(bench.range(0));
    ui::reset_model();
    objgfx::reset_state();
    const ui::Picture original = photograph();
    ui::PictureTable& pictures = ui::model().pictures();
    std::vector<ui::Colour> chosen;
    for (auto _ : bench) {
        bench.PauseTiming();
        pictures.set(IMAGE, original);
        bench.ResumeTiming();
        benchmark::DoNotOptimize(objgfx::reduce_image_colors(IMAGE, 16, dither, -1, -1, chosen));
    }
    bench.counters["mean_error"] = mean_error(original, pictures.get(IMAGE));
    const ui::Picture theirs = pngquant_on_grid(original, dither != 0);
    if (!theirs.empty()) {
        bench.counters["pngquant_mean_error"] = mean_error(original, theirs);
    }
}
BENCHMARK(BM_ReduceColours)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
