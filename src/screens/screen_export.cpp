// The export of a game screen into the build tree.
#include "screens/screen_export.h"

#include "buildtree/asm_source.h"
#include "buildtree/asm_text.h"
#include "buildtree/memory_blocks.h"
#include "buildtree/state.h"
#include "buildtree/tree_file.h"
#include "buildtree/tree_text.h"
#include "buildtree/write_refusal.h"
#include "objgfx/state.h"
#include "platform/os/atomic_file.h"
#include "platform/os/text_codec.h"
#include "platform/os/tree_entries.h"
#include "screens/element_export.h"
#include "screens/screen_palettes.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace screens {

namespace {

constexpr const char* TEMP_FOLDER = "ZOQ\\temp\\";
constexpr const char* ERROR_TITLE = "Error | Ошибка";
constexpr const char* ERROR_LINE = "error | ошибка";
constexpr std::size_t WORD_MAP_BYTES = 3584; // 64 x 28 name-table words
constexpr std::size_t TITLE_WORD_MAP_BYTES = 4096;

// ---- The screens ----

struct ExportLayer {
    int code;
    int all_priority;
    std::string map;
    std::string map_russian;
    int number; // of the "map done" line; 0 for a screen's only map
};

enum class Extras { NONE, HERBS, MENU, STARPORT };

struct ExportScreen {
    int first_code;
    int last_code;
    std::vector<ExportLayer> layers;
    std::vector<std::string> animation_lists;
    Extras extras = Extras::NONE;
    bool russian_names = false; // the include list has a Russian variant
    int screen = 0;             // the screen (SCREEN_HERBS..) opened again after the export
};

ExportScreen single(int code, const char* map, int screen)
{
    return {code, code, {{code, 0, map, map, 0}}, {}, Extras::NONE, false, screen};
}

ExportScreen four_pictures(int first, const std::string& stem, int screen)
{
    ExportScreen s{first, first + 3, {}, {}, Extras::NONE, false, screen};
    for (int k = 1; k <= 4; ++k) {
        const std::string name = stem + std::to_string(k) + ".bin";
        s.layers.push_back({first + k - 1, 1, name, name, k});
    }
    return s;
}

const std::vector<ExportScreen>& export_screens()
{
    static const std::vector<ExportScreen> screens = [] {
        std::vector<ExportScreen> t;
        t.push_back({1,
                     3,
                     {{1, 1, "herbsmap1.bin", "herbsmap1_rus.bin", 1},
                      {2, 0, "herbsmap2.bin", "herbsmap2_rus.bin", 2}},
                     {},
                     Extras::HERBS,
                     true,
                     SCREEN_HERBS});
        t.push_back({4,
                     7,
                     {{6, 0, "title3_temp.bin", "title3_temp.bin", 3},
                      {7, 0, "title4_temp.bin", "title4_temp.bin", 4},
                      {4, 0, "title1_temp.bin", "title1_temp.bin", 1},
                      {5, 0, "title2_temp.bin", "title2_temp.bin", 2}},
                     {},
                     Extras::NONE,
                     true,
                     SCREEN_TITLE});
        t.push_back(single(8, "final_tilemap.bin", SCREEN_FINAL));
        t.push_back({10,
                     10,
                     {{10, 0, "bmenu_map.bin", "bmenu_map.bin", 0}},
                     {"ZOQ\\menu\\1_AnimConfigs.txt", "ZOQ\\menu\\2_AnimConfigs.txt",
                      "ZOQ\\menu\\3_AnimConfigs.txt"},
                     Extras::MENU,
                     false,
                     SCREEN_MENU});
        t.push_back({12,
                     12,
                     {{12, 0, "starport.bin", "starport.bin", 0}},
                     {"ZOQ\\starport\\1_AnimConfigs.txt", "ZOQ\\starport\\2_AnimConfigs.txt"},
                     Extras::STARPORT,
                     false,
                     SCREEN_STARPORT});
        t.push_back(single(14, "options.bin", SCREEN_OPTIONS));
        t.push_back(single(16, "password.bin", SCREEN_PASSWORD));
        t.push_back(four_pictures(18, "winpmap", SCREEN_VICTORY));
        t.push_back(single(22, "scormap1.bin", SCREEN_STATS1));
        t.push_back(four_pictures(24, "lospmap", SCREEN_LOSE));
        t.push_back(single(28, "scormap2.bin", SCREEN_STATS2));
        t.push_back(single(30, "scormap3.bin", SCREEN_STATS3));
        return t;
    }();
    return screens;
}

const ExportScreen* export_screen_of(int code)
{
    // The animation layers belong to the screen of their first layer.
    if (code == 9) {
        code = 8; // the final screen's second layer, shown with it
    } else if (code >= 31 && code <= 33) {
        code = 10;
    } else if (code == 34 || code == 35) {
        code = 12;
    }
    for (const ExportScreen& s : export_screens()) {
        if (code >= s.first_code && code <= s.last_code) {
            return &s;
        }
    }
    return nullptr;
}

int reopened_screen(const ExportScreen& screen, int code)
{
    // Both title pictures export all four layers; the screen is the one the export came from.
    return screen.first_code == 4 && (code == 6 || code == 7) ? SCREEN_LOGOS : screen.screen;
}

// ---- Small helpers ----

std::string as_string(std::span<const std::uint8_t> bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::optional<std::vector<std::uint8_t>> read_tree_file(const std::string& tree_path)
{
    const std::filesystem::path real = buildtree::resolve_tree_path(tree_path);
    if (real.empty()) {
        return std::nullopt;
    }
    return read_smd_file(real);
}

std::string file_stem(const std::string& path)
{
    const std::size_t cut = path.find_last_of("\\/");
    const std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string file_name(const std::string& path)
{
    const std::size_t cut = path.find_last_of("\\/");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string upper_hex(std::uint32_t value, int digits)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*X", digits, value);
    return buffer;
}

// ---- Animation settings ----

struct AnimSlot {
    int code;
    const char* prefix;
    const char* data_file;
};

const AnimSlot MENU_ANIMS[] = {
    {31, "bmenu_anim1", "gfx\\menu\\building\\animdata1.bin"},
    {32, "bmenu_anim2", "gfx\\menu\\building\\animdata2.bin"},
    {33, "bmenu_anim3", "gfx\\menu\\building\\animdata3.bin"},
};
const AnimSlot STARPORT_ANIMS[] = {
    {34, "smenu_anim1", "gfx\\menu\\starport\\animdata1.bin"},
    {35, "smenu_anim2", "gfx\\menu\\starport\\animdata2.bin"},
};

// The block of an animation that is switched off; it keeps the game's own frames.
std::vector<std::string> default_anim_block(const std::string& prefix)
{
    struct Default {
        const char* prefix;
        const char* pos;
        const char* fcnt;
        const char* tmin;
        const char* tmax;
        std::vector<std::string> frames;
    };
    static const Default DEFAULTS[] = {
        {"bmenu_anim1",
         "9E",
         "3",
         "7",
         "27",
         {"bmenu_anim1:\tdc.w $41BE, $41BF, $41C0, $41C1, $41C2,\t$41C3, $41C4, $41C5  ; big red "
          "buttons",
          "\t\tdc.w $41C6, $41C7, $41C8, $41C9, $41CA,\t$41CB, $41CC, $41CD",
          "\t\tdc.w $41CE, $41CF, $41D0, $41D1, $41D2,\t$41D3, $41D4, $41D5",
          "\t\tdc.w $41D6, $41D7, $41D8, $41D9, $41DA,\t$41DB, $41DC, $41DD"}},
        {"bmenu_anim2",
         "1AC",
         "1",
         "4",
         "11",
         {"bmenu_anim2:\tdc.w $404D  ; small green button", "\t\tdc.w $41DE"}},
        {"bmenu_anim3",
         "3C4",
         "1",
         "7",
         "17",
         {"bmenu_anim3:\tdc.w $40A4  ; small red button", "\t\tdc.w $41DF"}},
        {"smenu_anim1",
         "842",
         "3",
         "7",
         "27",
         {"smenu_anim1:\tdc.w $40EC, $40ED, $40EE, $40EF", "\t\tdc.w $41C9, $41CA, $41CB, $41CC",
          "\t\tdc.w $41CD, $41CE, $41CF, $41D0", "\t\tdc.w $41D1, $41D2, $41D3, $41D4"}},
        {"smenu_anim2",
         "1AC",
         "1",
         "4",
         "11",
         {"smenu_anim2:\tdc.w $404D  ; small green button", "\t\tdc.w $41DE"}},
    };
    for (const Default& d : DEFAULTS) {
        if (prefix == d.prefix) {
            std::vector<std::string> lines = {
                prefix + "_pos:\tdc.w $" + d.pos + " ; map position",
                prefix + "_size:\tdc.w 0  ; tiles cnt, 0 for disable",
                prefix + "_fcnt:\tdc.w " + d.fcnt + "\t; frames cnt-1 (possible: 1/3/7/15)",
                prefix + "_time:\tdc.w\t" + d.tmin + "\t; min",
                std::string("\t\t\tdc.w\t") + d.tmax + "                  ; max"};
            lines.insert(lines.end(), d.frames.begin(), d.frames.end());
            return lines;
        }
    }
    return {};
}

// The byte offset of an element's cell in a 64-column name table. The settings hold an unsigned
// word, so an element left of or above the plane counts from its edge.
std::uint32_t name_table_position(const ScreenElement& element)
{
    const int column = std::max(element.x / 8, 0);
    const int row = std::max(element.y / 8, 0);
    return std::uint32_t((row * 64 + column) * 2) & 0xFFFF;
}

// The settings text of a menu without animation frames.
std::string short_settings_text(bool starport)
{
    static const std::vector<std::string> MENU = {"bmenu_anim1_pos: dc.w $9E",
                                                  "bmenu_anim1_size:\tdc.w 0",
                                                  "bmenu_anim1_fcnt:\tdc.w 1",
                                                  "bmenu_anim1_time:\tdc.w\t7",
                                                  "\tdc.w\t27",
                                                  "bmenu_anim1:\tdc.w $41BE",
                                                  "\tdc.w $41C6",
                                                  "bmenu_anim2_pos: dc.w $1AC",
                                                  "bmenu_anim2_size:\tdc.w 0",
                                                  "bmenu_anim2_fcnt:\tdc.w 1",
                                                  "bmenu_anim2_time:\tdc.w\t4",
                                                  "\tdc.w\t11",
                                                  "bmenu_anim2:\tdc.w $404D",
                                                  "\tdc.w $41DE",
                                                  "bmenu_anim3_pos: dc.w $3C4",
                                                  "bmenu_anim3_size:\tdc.w 0",
                                                  "bmenu_anim3_fcnt:\tdc.w 1",
                                                  "bmenu_anim3_time:\tdc.w\t7",
                                                  "\tdc.w\t17",
                                                  "bmenu_anim3:\tdc.w $40A4",
                                                  "\tdc.w $41DF"};
    static const std::vector<std::string> STARPORT = {
        "smenu_anim1_pos:\tdc.w $842 ; map position ",
        "smenu_anim1_size:\tdc.w 0  ; tiles cnt, 0 for disable",
        "smenu_anim1_fcnt:\tdc.w 3\t; frames cnt-1 (possible: 1/3/7/15)",
        "smenu_anim1_time:\tdc.w\t7\t; min",
        "\tdc.w\t27",
        "smenu_anim1:\tdc.w $40EC, $40ED, $40EE, $40EF",
        "\tdc.w $41C9, $41CA, $41CB, $41CC",
        "\tdc.w $41CD, $41CE, $41CF, $41D0",
        "\tdc.w $41D1, $41D2, $41D3, $41D4",
        "smenu_anim2_pos:\tdc.w $9A",
        "smenu_anim2_size:\tdc.w 0",
        "smenu_anim2_fcnt:\tdc.w 15\t; frames cnt-1",
        "smenu_anim2_time:\tdc.w\t4\t; min",
        "\tdc.w\t11",
        "smenu_anim2:\tdc.w $4014, $4015, $4016",
        "\tdc.w $41C2, $41C3, $41C4",
        "\tdc.w $41D6, $41D7, $41D8",
        "\tdc.w $41D9, $41DA, $41DB",
        "\tdc.w $41DC, $41DD, $41DE",
        "\tdc.w $41DF, $41E0, $41E1",
        "\tdc.w $41E2, $41E3, $41E4",
        "\tdc.w $41E5, $41E6, $41E7",
        "\tdc.w $41E8, $41E9, $41EA",
        "\tdc.w $41EB, $41EC, $41ED",
        "\tdc.w $41EE, $41EF, $41F0",
        "\tdc.w $41F1, $41F2, $41F3",
        "\tdc.w $41F4, $41F5, $41F6",
        "\tdc.w $41F7, $41F8, $41F9",
        "\tdc.w $41FA, $41FB, $41FC",
        "\tdc.w $41FD, $41FE, $41FF"};
    return buildtree::tree_text_bytes(starport ? STARPORT : MENU);
}

// ---- The export run ----

struct Run {
    int code;
    const ExportScreen& screen;
    ScreenExportFiles files;
    ExportReport& report;
    ExportRun& placing;
    std::string temp_list;
    bool failed = false;
};

void report_unsaved(Run& run, const std::string& path)
{
    run.report.problems.push_back(
        {ERROR_TITLE, buildtree::with_tree_reason(
                          "Cant save file " + path + " | Ошибка при сохранении " + path, path)});
}

// Stage 1: every layer placed into its temporary map, the title's halves joined, the include
// list of the tile files written.
void write_temporary_maps(Run& run)
{
    const bool russian = buildtree::state().lang_ru_gfx != 0;
    // Without its folder every file of the stage would fail: one box says why.
    const std::filesystem::path temp = buildtree::resolve_tree_path(TEMP_FOLDER);
    if (temp.empty() || !os::make_folders(temp)) {
        run.failed = true;
        run.report.problems.push_back(
            {ERROR_TITLE, buildtree::unmade_folder_text(TEMP_FOLDER, temp)});
        return;
    }
    std::uint16_t counter = 0;
    int made = 0;
    for (const ExportLayer& layer : run.screen.layers) {
        run.placing.grid = ExportGrid{};
        LayerPlacement placed = export_screen_elements(run.placing, layer.code, counter,
                                                       TEMP_FOLDER, layer.all_priority);
        run.report.problems.insert(run.report.problems.end(), placed.problems.begin(),
                                   placed.problems.end());
        counter = placed.counter;
        // Cells of an element left out would name tiles the include list never got.
        run.failed = run.failed || !placed.ok;
        std::vector<std::uint8_t> map = export_grid_map_bytes(run.placing.grid);
        std::int32_t next = counter;
        for (const std::string& list : run.screen.animation_lists) {
            const ListedTiles listed =
                append_incbin_lines_from_list(run.placing, list, next, map, run.report.problems);
            next = listed.counter;
            run.failed = run.failed || !listed.ok;
        }
        counter = std::uint16_t(std::min<std::int32_t>(next, 0xFFFF));
        const std::string path = TEMP_FOLDER + (russian ? layer.map_russian : layer.map);
        if (!buildtree::write_tree_bytes(path, as_string(map))) {
            run.failed = true;
            report_unsaved(run, path);
        } else if (layer.number == 0) {
            run.report.log("map done | карта успешно");
        } else {
            const std::string n = std::to_string(layer.number);
            run.report.log(n + " map done | " + n + " карта успешно");
        }
        ++made;
        if (run.screen.first_code == 4 && made % 2 == 0) {
            const bool logos = made == 2;
            const std::string a =
                TEMP_FOLDER + std::string(logos ? "title3_temp.bin" : "title1_temp.bin");
            const std::string b =
                TEMP_FOLDER + std::string(logos ? "title4_temp.bin" : "title2_temp.bin");
            const std::string& out1 = run.files.maps[logos ? 2 : 0];
            const std::string& out2 = run.files.maps[logos ? 3 : 1];
            if (join_tilemaps(a, b, TEMP_FOLDER + out1, TEMP_FOLDER + out2, run.report.problems) ==
                1) {
                run.report.log("maps mixed | карты склеены");
            } else {
                run.failed = true;
            }
        }
    }
    run.temp_list =
        std::string(TEMP_FOLDER) +
        (run.screen.russian_names ? (russian ? "1_gfxinclude_rus.asm" : "1_gfxinclude_eng.asm")
                                  : "1_gfxinclude.asm");
    if (!buildtree::write_tree_bytes(run.temp_list, os::utf8_to_ansi(run.placing.include_text))) {
        run.failed = true;
        report_unsaved(run, run.temp_list);
    } else {
        run.report.log("list file done | список файлов успешно");
    }
}

// The campaign settings; a campaign file that cannot be read now is not rewritten from tables
// that may be empty.
bool put_house_options(Run& run, TreeUpdate& out)
{
    run.report.log("house options | опции домов");
    if (buildtree::tree_file_size("misc\\camps.asm") < 0) {
        run.report.problems.push_back({"!", "misc\\camps.asm"});
        return false;
    }
    State& s = state();
    out.put("misc\\camps.asm", house_options_text(s.house_camps, s.house_selects));
    return true;
}

bool put_cursor_files(TreeUpdate& out, buildtree::Problems& problems)
{
    static const std::pair<const char*, const char*> FILES[] = {
        {"ZOQ\\herbs\\hselcurs.smd", "gfx\\sprites_gfx\\hselcurs.smd"},
        {"ZOQ\\herbs\\2_herbselector.asm", "gfx\\sprites_gfx\\9_bigcrs_spr_cfg.asm"},
    };
    bool ok = true;
    for (const auto& [from, to] : FILES) {
        const auto bytes = read_tree_file(from);
        if (!bytes) {
            problems.push_back({"!", file_name(from)});
            ok = false;
            continue;
        }
        out.put(to, as_string(*bytes));
    }
    return ok;
}

bool commit_tree(Run& run, const TreeUpdate& out)
{
    std::string failed;
    if (out.commit(&failed)) {
        return true;
    }
    run.report.log(ERROR_LINE);
    report_unsaved(run, failed);
    return false;
}

bool fail(Run& run)
{
    run.report.log(ERROR_LINE);
    return false;
}

// The tile count within the limit: the tile files carried over as they are.
bool copy_into_tree(Run& run)
{
    TreeUpdate out;
    if (!rewrite_gfx_include_list(run.temp_list, run.files.tree_folder, run.files.include_list, out,
                                  run.report.problems)) {
        return fail(run);
    }
    const bool numbered = !run.files.maps[1].empty();
    const bool animated =
        run.screen.extras == Extras::MENU || run.screen.extras == Extras::STARPORT;
    for (std::size_t k = 0; k < run.files.maps.size() && !run.files.maps[k].empty(); ++k) {
        const std::string n = std::to_string(k + 1);
        run.report.log(numbered ? n + " map rewrite | перезапись " + n + " карты"
                                : "map rewrite | перезапись карты");
        const std::string temp_map = TEMP_FOLDER + run.files.maps[k];
        const auto cells = read_tree_file(temp_map);
        if (!cells) {
            run.report.problems.push_back({"!", temp_map});
            return fail(run);
        }
        const std::vector<std::uint8_t> words = tilemap_words(*cells);
        const std::string tree_map = run.files.tree_folder + run.files.maps[k];
        if (!animated) {
            out.put(tree_map, as_string(words));
            continue;
        }
        // The converted map stays beside the temporary one for a look at it.
        const std::string converted =
            TEMP_FOLDER +
            std::string(run.screen.extras == Extras::MENU ? "bmenu_map2b.bin" : "starport2.bin");
        buildtree::write_tree_bytes(converted, as_string(words));
        if (words.size() < WORD_MAP_BYTES) {
            run.report.log("map file size | размер файла карты");
            return fail(run);
        }
        const bool starport = run.screen.extras == Extras::STARPORT;
        out.put(tree_map, as_string(std::span(words).first(WORD_MAP_BYTES)));
        if (words.size() == WORD_MAP_BYTES) {
            out.put(starport ? "gfx\\menu\\s_anim.asm" : "gfx\\menu\\b_anim.asm",
                    short_settings_text(starport));
        } else if (!write_animation_settings(starport, words, out)) {
            run.report.log("map file size | размер файла карты");
            return fail(run);
        }
    }
    if (run.screen.extras == Extras::HERBS && !put_house_options(run, out)) {
        return fail(run);
    }
    run.report.log("palettes save | сохранение палитр");
    save_screen_palettes(out);
    if (run.screen.extras == Extras::HERBS && !put_cursor_files(out, run.report.problems)) {
        return fail(run);
    }
    if (run.screen.extras == Extras::STARPORT) {
        run.report.log("anumation shutdown | отключение анимации");
        out.put("gfx\\menu\\starport_anim_flags.asm", starport_anim_flags_text());
    }
    if (!commit_tree(run, out)) {
        return false;
    }
    run.report.log("all done | завершено успешно");
    return true;
}

// Over the limit: the combined tile set and the renumbered maps.
bool write_combined_into_tree(Run& run)
{
    const buildtree::MemoryBlock& words = buildtree::state().export_block_b;
    const bool title = run.screen.first_code == 4;
    const std::size_t slice = title ? TITLE_WORD_MAP_BYTES : WORD_MAP_BYTES;
    const bool animated =
        run.screen.extras == Extras::MENU || run.screen.extras == Extras::STARPORT;
    TreeUpdate out;
    for (std::size_t k = 0; k < run.files.maps.size() && !run.files.maps[k].empty(); ++k) {
        // Maps were collected whole, so a short block can only be a damaged run.
        if (words.size() < (k + 1) * slice) {
            run.report.log("map file size | размер файла карты");
            return fail(run);
        }
        out.put(run.files.tree_folder + run.files.maps[k],
                as_string(std::span(words).subspan(k * slice, slice)));
    }
    if (animated && !write_animation_settings(run.screen.extras == Extras::STARPORT, words, out)) {
        run.report.log("map file size | размер файла карты");
        return fail(run);
    }
    const auto tiles = read_tree_file(std::string(TEMP_FOLDER) + "fulltyleset.smd");
    if (!tiles) {
        run.report.log(ERROR_LINE);
        run.report.problems.push_back({ERROR_TITLE, "Problem with copy full tileset file into game "
                                                    "directory.\n\nПроблема с переносом файла "
                                                    "тайлсета в игру."});
        return false;
    }
    const std::string set = run.files.tree_folder + "fulltyleset.smd";
    out.put(set, as_string(*tiles));
    out.put(run.files.include_list, buildtree::tree_text_bytes({"\t\tincbin\t" + set}));
    if (run.screen.extras == Extras::HERBS &&
        (!put_house_options(run, out) || !put_cursor_files(out, run.report.problems))) {
        return fail(run);
    }
    if (run.screen.extras == Extras::STARPORT) {
        run.report.log("anumation shutdown | отключение анимации");
        out.put("gfx\\menu\\starport_anim_flags.asm", starport_anim_flags_text());
    }
    run.report.log("palettes save | сохранение палитр");
    save_screen_palettes(out);
    if (!commit_tree(run, out)) {
        return false;
    }
    return true;
}

} // namespace

// ---- TreeUpdate ----

void TreeUpdate::put(const std::string& tree_path, std::string bytes)
{
    for (auto& [path, content] : m_files) {
        if (path == tree_path) {
            content = std::move(bytes);
            return;
        }
    }
    m_files.emplace_back(tree_path, std::move(bytes));
}

const std::string* TreeUpdate::find(const std::string& tree_path) const
{
    for (const auto& [path, content] : m_files) {
        if (path == tree_path) {
            return &content;
        }
    }
    return nullptr;
}

bool TreeUpdate::commit(std::string* failed) const
{
    os::TreeWriter writer;
    for (const auto& [path, content] : m_files) {
        const std::filesystem::path real = buildtree::resolve_tree_path(path);
        if (real.empty() || !writer.stage(real, content)) {
            if (failed != nullptr) {
                *failed = path;
            }
            return false;
        }
    }
    if (!writer.commit()) {
        for (const auto& [path, content] : m_files) {
            if (failed != nullptr && buildtree::resolve_tree_path(path) == writer.failed()) {
                *failed = path;
            }
        }
        return false;
    }
    for (const auto& step : m_after_commit) {
        step();
    }
    return true;
}

void TreeUpdate::after_commit(std::function<void()> step)
{
    m_after_commit.push_back(std::move(step));
}

// ---- Writers ----

std::string check_export_animations(int code)
{
    int first = 0;
    int last = -1;
    if (code == 10 || (code >= 31 && code <= 33)) {
        first = 31;
        last = 33;
    } else if (code == 12 || code == 34 || code == 35) {
        first = 34;
        last = 35;
    }
    std::string message;
    const State& s = state();
    for (int c = first; c <= last; ++c) {
        const ScreenLayer& layer = s.screen_layers[std::size_t(c)];
        if (layer.tlscnt == 0) {
            continue;
        }
        if (layer.elements.size() - 1 != std::size_t(layer.frmcnt)) {
            message = "количество кадров анимации " + std::to_string(c - first + 2) +
                      " не совпадает с заявленным";
        }
        for (std::size_t i = 1; i < layer.elements.size(); ++i) {
            const std::string& name = layer.elements[i].gfx;
            // A name that is not a bare file name has no size here and is reported as well.
            const std::int64_t size =
                plain_file_name(name)
                    ? buildtree::tree_file_size("ZOQ\\" + layer.folder + "\\" + name)
                    : -1;
            if (size < 0 || size / std::int64_t(TILE_BYTES) != layer.tlscnt) {
                message = "размер файла кадра анимации " + name + " не совпадает с заявленным";
            }
        }
    }
    return message;
}

bool write_animation_settings(bool starport, std::span<const std::uint8_t> data, TreeUpdate& out)
{
    const std::span<const AnimSlot> slots = starport ? std::span<const AnimSlot>(STARPORT_ANIMS)
                                                     : std::span<const AnimSlot>(MENU_ANIMS);
    std::vector<std::string> lines;
    std::size_t offset = WORD_MAP_BYTES;
    for (const AnimSlot& slot : slots) {
        const ScreenLayer& layer = state().screen_layers[std::size_t(slot.code)];
        const std::size_t size = std::size_t(layer.tlscnt) * layer.frmcnt * 2;
        const std::string prefix = slot.prefix;
        if (size == 0) {
            const std::vector<std::string> block = default_anim_block(prefix);
            lines.insert(lines.end(), block.begin(), block.end());
            continue;
        }
        if (data.size() < offset + size) {
            return false;
        }
        out.put(slot.data_file, as_string(data.subspan(offset, size)));
        offset += size;
        const ScreenElement first = layer.elements.size() > 1 ? layer.elements[1] : ScreenElement{};
        lines.push_back(prefix + "_pos:\tdc.w $" + upper_hex(name_table_position(first), 1) +
                        " ; map position");
        lines.push_back(prefix + "_size:\tdc.w " + std::to_string(layer.tlscnt) +
                        "  ; tiles cnt, 0 for disable");
        lines.push_back(prefix + "_fcnt:\tdc.w " + std::to_string(int(layer.frmcnt) - 1) +
                        "\t; frames cnt-1 (possible: 1/3/7/15)");
        lines.push_back(prefix + "_time:\tdc.w\t" + std::to_string(layer.tmin) + "\t; min");
        lines.push_back("\t\t\tdc.w\t" + std::to_string(layer.tmax) + "                  ; max");
        lines.push_back(prefix + ":");
        lines.push_back(std::string("\tincbin\t") + slot.data_file);
    }
    out.put(starport ? "gfx\\menu\\s_anim.asm" : "gfx\\menu\\b_anim.asm",
            buildtree::tree_text_bytes(lines));
    return true;
}

std::string house_options_text(std::vector<HouseCamp>& camps,
                               const std::array<HouseSelect, HOUSE_RECORDS>& selects)
{
    camps.resize(HOUSE_RECORDS);
    std::vector<std::string> lines = {"; с какой миссии начнется игра за дом с меню выбора домов.",
                                      "; 0 - игра за дом недоступна.", "house_first_mission:"};
    for (int h = 1; h < HOUSE_RECORDS; ++h) {
        const HouseCamp& c = camps[std::size_t(h)];
        const int first =
            selects[std::size_t(h)].selectable != 0 ? std::max<int>(c.first_mission, 1) : 0;
        lines.push_back("\tdc.b\t" + std::to_string(first) + "\t;" + c.first_comment);
    }
    lines.insert(lines.end(), {"", "; какая миссия будет последней.", "house_last_mission:"});
    for (int h = 1; h < HOUSE_RECORDS; ++h) {
        const HouseCamp& c = camps[std::size_t(h)];
        lines.push_back("\tdc.b\t" + std::to_string(c.last_mission) + "\t;" + c.last_comment);
    }
    lines.insert(lines.end(),
                 {"", "; номер дома, в зависимости от положения курсора.", "cursor_house_id:"});
    for (int h = 1; h < HOUSE_RECORDS; ++h) {
        HouseCamp& c = camps[std::size_t(h)];
        lines.push_back("\tdc.w\t" + std::to_string(c.cursor_house_id) + "\t;" + c.id_comment);
        const std::size_t r = std::size_t(c.cursor_house_id) + 1;
        // An id past the five houses names no cursor: its position is left at 0.
        if (r >= HOUSE_RECORDS) {
            c.export_value = 0;
            continue;
        }
        camps[r].cursor_x = selects[r].x;
        camps[r].cursor_y = selects[r].y;
        c.export_value = std::uint32_t(std::uint16_t(camps[r].cursor_x)) << 16 |
                         std::uint16_t(camps[r].cursor_y);
    }
    lines.insert(lines.end(),
                 {"", "; положение X и Y курсора на меню выбора домов.", "cursor_house_pos:"});
    for (int h = 1; h < HOUSE_RECORDS; ++h) {
        lines.push_back("\tdc.l\t$" + upper_hex(camps[std::size_t(h)].export_value, 8) + "\t; pos" +
                        std::to_string(h));
    }
    return buildtree::tree_text_bytes(lines);
}

std::string starport_anim_flags_text()
{
    return os::utf8_to_ansi("smenu_anim3_flag:\tdc.b\t0\t; 0 для отключения\r"
                            "smenu_anim4_flag:\tdc.b\t0\t; 0 для отключения");
}

bool rewrite_gfx_include_list(const std::string& source_list, const std::string& tree_folder,
                              const std::string& tree_list, TreeUpdate& out,
                              buildtree::Problems& problems)
{
    const std::optional<buildtree::AsmSource> source = buildtree::AsmSource::read(source_list);
    if (!source) {
        problems.push_back({"!", source_list});
        return false;
    }
    std::vector<std::string> listed;
    for (std::size_t i = 0; i < source->size(); ++i) {
        const buildtree::AsmStatement& statement = source->statement(i);
        const std::string field(statement.operand_field(source->text(i)));
        const std::string operand = buildtree::parse_asm_quoted(field).value_or(field);
        if (!statement.is("incbin") || operand.empty()) {
            continue;
        }
        // The list steers which files land in the game: only bare names under the tree.
        const std::string name = file_name(operand);
        const std::int64_t size =
            plain_file_name(name) ? buildtree::tree_file_size(operand) : std::int64_t(-1);
        if (size == 0) {
            continue;
        }
        const std::string destination = tree_folder + file_stem(operand) + ".smd";
        const auto bytes = size > 0 ? read_tree_file(operand) : std::nullopt;
        if (!bytes) {
            problems.push_back({"!", destination});
            return false;
        }
        out.put(destination, as_string(*bytes));
        listed.push_back("\t\tincbin\t" + destination);
    }
    out.put(tree_list, buildtree::tree_text_bytes(listed));
    return true;
}

ExportOutcome export_screen(int code, ExportReport& report)
{
    const ExportScreen* screen = export_screen_of(code);
    ExportRun placing = start_export_run();
    if (screen == nullptr) {
        report.log(ERROR_LINE); // no screen of this code: nothing to place or copy
        return {};
    }
    const auto files = screen_export_files(screen->first_code, buildtree::state().lang_ru_gfx != 0);
    Run run{code, *screen, *files, report, placing, {}, false};
    write_temporary_maps(run);
    if (run.failed) {
        return {};
    }
    report.log("tiles count | подсчет тайлов");
    buildtree::MemoryBlock& counted = buildtree::state().export_block_a;
    counted.clear();
    for (buildtree::Problem& problem : buildtree::load_incbin_list_to_export_block(run.temp_list))
        report.problems.push_back(std::move(problem));
    if (counted.size() < TILE_BYTES) {
        report.log(ERROR_LINE);
        report.problems.push_back(
            {ERROR_TITLE, "Screen cant be emty | Экран не может быть пустой"});
        return {};
    }
    const std::size_t count = smd_tile_count(counted.size());
    report.log("tiles: " + std::to_string(count) + " | тайлов: " + std::to_string(count));
    // Every layer of a screen has the screen's limit.
    const int limit =
        std::int16_t(state().screen_layers[std::size_t(screen->first_code)].tile_limit);
    // Past 2,048 tiles the numbers would run into the flip bits: such a set must merge first.
    bool done = false;
    if (count > std::size_t(std::max(0, std::min(limit, NAME_TABLE_TILES)))) {
        report.log("start optimisation | начало оптимизации");
        done = build_combined_tile_set(screen->first_code, limit, report) &&
               write_combined_into_tree(run);
    } else {
        report.log("no need optimisation | оптимизация не нужна");
        report.log("copy data | копирование данных");
        done = copy_into_tree(run);
    }
    return {done, done ? reopened_screen(*screen, code) : NO_SCREEN};
}

} // namespace screens
