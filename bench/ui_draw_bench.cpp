// Drawing a map-sized frame: 378 opaque tiles of 32 x 32 plus 50 alpha-blended sprites.
#include "platform/ui/draw.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

using namespace ui;

std::vector<Picture> make_pictures(int count, int depth, unsigned seed)
{
    std::mt19937 rng(seed);
    std::vector<Picture> out;
    for (int i = 0; i < count; ++i) {
        Picture p(32, 32, depth);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                // Sprites: a third transparent, a third half-transparent, a third opaque.
                p.set_pixel(x, y,
                            (Colour(rng()) & 0xFFFFFFu) |
                                (depth == 32 ? Colour((x + y) % 3 * 127) << 24 : 0));
        out.push_back(std::move(p));
    }
    return out;
}

void BM_DrawMapFrame(benchmark::State& state)
{
    const auto tiles = make_pictures(64, 24, 1);
    const auto sprites = make_pictures(8, 32, 2);
    Picture frame(672, 576, 24);
    for (auto _ : state) {
        Drawing d(frame);
        int n = 0;
        for (int row = 0; row < 18; ++row)
            for (int col = 0; col < 21; ++col)
                d.draw_picture(tiles[std::size_t(n++ % 64)], col * 32, row * 32);
        for (int s = 0; s < 50; ++s)
            d.draw_picture_alpha(sprites[std::size_t(s % 8)], (s * 97) % 660 - 10,
                                 (s * 61) % 560 - 10);
        benchmark::DoNotOptimize(frame.pixels());
    }
}
BENCHMARK(BM_DrawMapFrame)->Unit(benchmark::kMicrosecond);

} // namespace
