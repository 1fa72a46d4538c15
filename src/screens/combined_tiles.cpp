// The combined tile set of a screen over its tile limit.
#include "screens/combined_tiles.h"

#include "buildtree/big_endian.h"
#include "buildtree/memory_blocks.h"
#include "buildtree/state.h"
#include "buildtree/tree_file.h"
#include "platform/os/atomic_file.h"
#include "screens/element_export.h"
#include "screens/tile_mirrors.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace screens {

namespace {

struct TileHash {
    std::size_t operator()(const Tile& tile) const
    {
        std::uint64_t words[4];
        std::memcpy(words, tile.data(), sizeof words);
        std::uint64_t h = 0x9E3779B97F4A7C15ull;
        for (std::uint64_t w : words) {
            h = (h ^ w) * 0xFF51AFD7ED558CCDull;
            h ^= h >> 29;
        }
        return std::size_t(h);
    }
};

// The match tests in the order they decide: as it is, upside down, left-right, half-turned.
struct MirrorTest {
    int hflip;
    int vflip;
};
constexpr MirrorTest MIRROR_TESTS[] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};

constexpr const char* TEMP_FOLDER = "ZOQ\\temp\\";
constexpr const char* ERROR_TITLE = "Error | Ошибка";
constexpr std::size_t TITLE_MAP_BYTES = 6144; // half of two maps joined side by side

struct ScreenRow {
    int first_code;
    int last_code;
    ScreenExportFiles english;
    ScreenExportFiles russian;
};

const std::vector<ScreenRow>& screen_rows()
{
    static const std::vector<ScreenRow> rows = [] {
        auto single = [](int a, int b, const std::string& folder, std::array<std::string, 4> maps) {
            const ScreenExportFiles f{folder, folder + "1_gfxinclude.asm", maps};
            return ScreenRow{a, b, f, f};
        };
        std::vector<ScreenRow> r;
        r.push_back({1,
                     3,
                     {"gfx\\herbs\\",
                      "gfx\\herbs\\1_gfxinclude_eng.asm",
                      {"herbsmap1.bin", "herbsmap2.bin", "", ""}},
                     {"gfx\\herbs\\",
                      "gfx\\herbs\\1_gfxinclude_rus.asm",
                      {"herbsmap1_rus.bin", "herbsmap2_rus.bin", "", ""}}});
        r.push_back({4,
                     7,
                     {"gfx\\title\\",
                      "gfx\\title\\1_gfxinclude_eng.asm",
                      {"title_tilemap1.bin", "title_tilemap2.bin", "logos_tilemap1.bin",
                       "logos_tilemap2.bin"}},
                     {"gfx\\title\\",
                      "gfx\\title\\1_gfxinclude_rus.asm",
                      {"title_tilemap1_ru.bin", "title_tilemap2_ru.bin", "logos_tilemap1.bin",
                       "logos_tilemap2.bin"}}});
        r.push_back(single(8, 8, "gfx\\final\\", {"final_tilemap.bin", "", "", ""}));
        r.push_back(single(10, 10, "gfx\\menu\\building\\", {"bmenu_map.bin", "", "", ""}));
        r.push_back(single(31, 33, "gfx\\menu\\building\\", {"bmenu_map.bin", "", "", ""}));
        r.push_back(single(12, 12, "gfx\\menu\\starport\\", {"starport.bin", "", "", ""}));
        r.push_back(single(34, 35, "gfx\\menu\\starport\\", {"starport.bin", "", "", ""}));
        r.push_back(single(14, 14, "gfx\\menu\\options\\", {"options.bin", "", "", ""}));
        r.push_back(single(16, 16, "gfx\\menu\\password\\", {"password.bin", "", "", ""}));
        r.push_back(single(18, 21, "gfx\\win_lose\\winpic\\",
                           {"winpmap1.bin", "winpmap2.bin", "winpmap3.bin", "winpmap4.bin"}));
        r.push_back(single(22, 22, "gfx\\win_lose\\scorescr1\\", {"scormap1.bin", "", "", ""}));
        r.push_back(single(24, 27, "gfx\\win_lose\\losepic\\",
                           {"lospmap1.bin", "lospmap2.bin", "lospmap3.bin", "lospmap4.bin"}));
        r.push_back(single(28, 28, "gfx\\win_lose\\scorescr2\\", {"scormap2.bin", "", "", ""}));
        r.push_back(single(30, 30, "gfx\\win_lose\\scorescr3\\", {"scormap3.bin", "", "", ""}));
        return r;
    }();
    return rows;
}

void stop(ExportReport& report, const std::string& text)
{
    report.log("error | ошибка");
    report.problems.push_back({ERROR_TITLE, text});
}

bool write_temp_file(const std::string& name, const std::vector<std::uint8_t>& bytes)
{
    const std::filesystem::path real = buildtree::resolve_tree_path(TEMP_FOLDER + name);
    return !real.empty() &&
           os::write_file_atomic(
               real, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// The later copy into the tree cuts the collected maps at fixed offsets, so a map that is
// missing or not of its size would put every later map in the wrong file.
bool collect_maps(const ScreenExportFiles& files, bool title, buildtree::Problems& problems)
{
    buildtree::MemoryBlock& block = buildtree::state().export_block_b;
    block.clear();
    const bool single = files.maps[1].empty();
    const std::size_t expected = title ? TITLE_MAP_BYTES : LAYER_MAP_BYTES;
    for (const std::string& map : files.maps) {
        if (map.empty()) {
            continue;
        }
        const std::string path = TEMP_FOLDER + map;
        const std::int64_t size = buildtree::tree_file_size(path);
        const std::size_t before = block.size();
        if (size < 0) {
            buildtree::append_problems(problems, buildtree::append_file_to_export_block_b(path));
            return false;
        }
        const bool fits = single ? std::size_t(size) >= expected : std::size_t(size) == expected;
        if (!fits) {
            problems.push_back({"!", path});
            return false;
        }
        buildtree::append_problems(problems, buildtree::append_file_to_export_block_b(path));
        if (block.size() != before + std::size_t(size)) {
            return false; // the append has said why
        }
    }
    return true;
}

} // namespace

std::optional<ScreenExportFiles> screen_export_files(int code, bool russian)
{
    for (const ScreenRow& row : screen_rows()) {
        if (code >= row.first_code && code <= row.last_code) {
            return russian ? row.russian : row.english;
        }
    }
    return std::nullopt;
}

std::vector<TileRemap> mark_used_tiles(std::size_t tile_count, std::span<const std::uint8_t> maps)
{
    std::vector<TileRemap> remap(tile_count);
    for (std::size_t at = 0; at + MAP_CELL_BYTES <= maps.size(); at += MAP_CELL_BYTES) {
        const std::size_t t = buildtree::peek_be_u24(maps.data() + at) & 0xFFFF;
        if (t < tile_count) {
            remap[t].used = 1;
        } else if (tile_count > 0) {
            remap[0].used = 1;
        }
    }
    return remap;
}

std::size_t merge_tiles(std::span<const std::uint8_t> tiles, std::vector<TileRemap>& remap,
                        ExportReport& report)
{
    const std::size_t n = std::min(remap.size(), tiles.size() / TILE_BYTES);
    report.set_progress_max(int(n) - 1);
    // Kept tiles are all different, so each pattern names at most one of them; looking up the
    // four copies of a tile finds every kept tile it repeats.
    std::unordered_map<Tile, std::uint32_t, TileHash> kept;
    kept.reserve(n);
    std::uint16_t next = 0;
    for (std::size_t i = 0; i < n; ++i) {
        TileRemap& entry = remap[i];
        if (entry.used != 0) {
            const Tile tile = tile_at(tiles, i);
            std::size_t best = i;
            const MirrorTest* best_test = nullptr;
            for (const MirrorTest& test : MIRROR_TESTS) {
                const auto found = kept.find(mirrored(tile, test.hflip, test.vflip));
                // The lowest kept tile wins; for one tile the earlier test decides.
                if (found != kept.end() && found->second < best) {
                    best = found->second;
                    best_test = &test;
                }
            }
            if (best_test == nullptr) {
                entry.new_index = next++;
                kept.emplace(tile, std::uint32_t(i));
            } else {
                entry.used = 0;
                entry.new_index = remap[best].new_index;
                entry.hflip_match = std::uint8_t(best_test->hflip);
                entry.vflip_match = std::uint8_t(best_test->vflip);
            }
        }
        report.set_progress(int(i));
    }
    return next;
}

std::vector<std::uint8_t> kept_tiles(std::span<const std::uint8_t> tiles,
                                     const std::vector<TileRemap>& remap)
{
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i < remap.size() && (i + 1) * TILE_BYTES <= tiles.size(); ++i) {
        if (remap[i].used != 0) {
            const auto first = tiles.begin() + std::ptrdiff_t(i * TILE_BYTES);
            out.insert(out.end(), first, first + TILE_BYTES);
        }
    }
    return out;
}

std::vector<std::uint8_t> remap_map_cells(std::span<const std::uint8_t> maps,
                                          const std::vector<TileRemap>& remap)
{
    const std::size_t cells = maps.size() / MAP_CELL_BYTES;
    std::vector<std::uint8_t> words(cells * 2);
    for (std::size_t i = 0; i < cells; ++i) {
        const std::uint32_t v = buildtree::peek_be_u24(maps.data() + i * MAP_CELL_BYTES);
        const std::size_t t = (v & 0xFFFF) < remap.size() ? (v & 0xFFFF) : 0;
        std::uint16_t w = std::uint16_t((v >> 16 & 0x1F) << 11);
        if (t < remap.size()) {
            w ^= std::uint16_t((remap[t].hflip_match != 0 ? 1 << 11 : 0) |
                               (remap[t].vflip_match != 0 ? 1 << 12 : 0));
            w = std::uint16_t(w | (remap[t].new_index & (NAME_TABLE_TILES - 1)));
        }
        buildtree::poke_be_word(words.data() + i * 2, w);
    }
    return words;
}

std::optional<ScreenExportFiles> build_combined_tile_set(int code, int tile_limit,
                                                         ExportReport& report)
{
    const auto files = screen_export_files(code, buildtree::state().lang_ru_gfx != 0);
    report.log("collect maps | сбор карт");
    const buildtree::MemoryBlock& tiles = buildtree::state().export_block_a;
    if (files && !collect_maps(*files, code >= 4 && code <= 7, report.problems)) {
        report.log("error | ошибка");
        return std::nullopt;
    }
    buildtree::MemoryBlock& maps = buildtree::state().export_block_b;
    if (!files || tiles.size() < TILE_BYTES || maps.empty()) {
        stop(report, "Screen cant be emty | Экран не может быть пустой");
        return std::nullopt;
    }
    report.log("optimisation | оптимизация");
    report.log("get used tiles | получить использованные тайлы");
    std::vector<TileRemap> remap = mark_used_tiles(smd_tile_count(tiles.size()), maps);
    report.log("sorting | сортировка");
    const std::size_t count = merge_tiles(tiles, remap, report);
    if (!write_temp_file("fulltyleset.smd", kept_tiles(tiles, remap))) {
        stop(report, "Problem with tileset creation | Проблема с созданием файла тайлсета");
        return std::nullopt;
    }
    // A name-table word holds 11 bits of tile number: a larger set would turn into flips.
    const int limit = std::min(tile_limit, NAME_TABLE_TILES);
    if (count > std::size_t(std::max(limit, 0))) {
        report.log("count tiles " + std::to_string(count) + " всего тайлов");
        report.log("limit " + std::to_string(limit) + " лимит");
        stop(report, "Overlimit. Try to make screen's image more light.\n\nПревышение лимита "
                     "тайлов. Попробуйте сделать изображение менее сложным.");
        return std::nullopt;
    }
    std::vector<std::uint8_t> words = remap_map_cells(maps, remap);
    if (!write_temp_file("tempmap.bin", words)) {
        stop(report, "Problem with temporaly map file creation.\n\nПроблема с созданием "
                     "временного файла карты.");
        return std::nullopt;
    }
    maps = std::move(words);
    return files;
}

} // namespace screens
