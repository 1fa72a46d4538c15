// Opening a game screen from the build tree and the working folder.
#include "screens/screen_loading.h"

#include "buildtree/asm_layout.h"
#include "buildtree/asm_source.h"
#include "buildtree/asm_text.h"
#include "buildtree/ini_values.h"
#include "buildtree/memory_blocks.h"
#include "buildtree/state.h"
#include "buildtree/tree_file.h"
#include "buildtree/tree_tables.h"
#include "buildtree/tree_text.h"
#include "objgfx/state.h"
#include "platform/ui/pictures.h"
#include "screens/element_layers.h"
#include "screens/herb_selector.h"
#include "screens/screen_palettes.h"
#include "screens/screen_render.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>

namespace screens {

namespace {

struct MapFile {
    int block;
    std::string path;
    const char* russian; // nullptr: no Russian variant
    bool append;
};

struct ListFile {
    int code;
    std::string path;
    const char* russian;
    bool listed;
};

struct AnimFile {
    int code;
    const char* path;
};

struct ScreenFiles {
    const char* folder;
    std::vector<MapFile> maps;
    const char* include;
    const char* include_russian;
    std::vector<ListFile> lists;
    std::vector<AnimFile> anims;
    std::vector<int> limit_layers;
    int mode;
    int anim_captions;
};

const char* const TITLE_1 = "ZOQ\\title\\1_ElementsConfigs.txt";
const char* const TITLE_1_RU = "ZOQ\\title\\1_ElementsConfigsRus.txt";
const char* const TITLE_1L2 = "ZOQ\\title\\1_ElementsConfigsL2.txt";
const char* const TITLE_1L2_RU = "ZOQ\\title\\1_ElementsConfigsRusL2.txt";
const char* const TITLE_2 = "ZOQ\\title\\2_ElementsConfigs.txt";
const char* const TITLE_2L2 = "ZOQ\\title\\2_ElementsConfigsL2.txt";

ScreenFiles single(const char* folder, const char* map, const char* include, int code,
                   const char* list)
{
    return {folder,
            {{1, map, nullptr, false}},
            include,
            nullptr,
            {{code, list, nullptr, true}},
            {},
            {code},
            1,
            0};
}

ScreenFiles four_pictures(const char* folder, const std::string& map_stem, const char* include,
                          int first_code)
{
    ScreenFiles files{folder, {}, include, nullptr, {}, {}, {}, 0, 1};
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        files.maps.push_back({i + 1, map_stem + n + ".bin", nullptr, false});
        files.lists.push_back({first_code + i,
                               std::string("ZOQ\\") + folder + "\\1_ElementsConfigsA" + n + ".txt",
                               nullptr, true});
        files.limit_layers.push_back(first_code + i);
    }
    return files;
}

const std::vector<ScreenFiles>& screen_table()
{
    static const std::vector<ScreenFiles> table = [] {
        std::vector<ScreenFiles> t;
        t.reserve(SCREEN_COUNT);
        t.push_back({"herbs",
                     {{1, "gfx\\herbs\\herbsmap1.bin", "gfx\\herbs\\herbsmap1_rus.bin", false},
                      {2, "gfx\\herbs\\herbsmap2.bin", "gfx\\herbs\\herbsmap2_rus.bin", false}},
                     "gfx\\herbs\\1_gfxinclude_eng.asm",
                     "gfx\\herbs\\1_gfxinclude_rus.asm",
                     {{1, "ZOQ\\herbs\\1_ElementsConfigs.txt",
                       "ZOQ\\herbs\\1_ElementsConfigsRus.txt", true},
                      {2, "ZOQ\\herbs\\1_ElementsConfigsL2.txt",
                       "ZOQ\\herbs\\1_ElementsConfigsRusL2.txt", true}},
                     {},
                     {1, 2, 3},
                     0,
                     0});
        t.push_back(
            {"title",
             {{1, "gfx\\title\\title_tilemap1.bin", "gfx\\title\\title_tilemap1_ru.bin", false},
              {1, "gfx\\title\\title_tilemap2.bin", "gfx\\title\\title_tilemap2_ru.bin", true}},
             "gfx\\title\\1_gfxinclude_eng.asm",
             "gfx\\title\\1_gfxinclude_rus.asm",
             {{4, TITLE_1, TITLE_1_RU, true},
              {5, TITLE_1L2, TITLE_1L2_RU, true},
              {6, TITLE_2, nullptr, false},
              {7, TITLE_2L2, nullptr, false}},
             {},
             {4, 5, 6, 7},
             2,
             0});
        t.push_back({"title",
                     {{1, "gfx\\title\\logos_tilemap1.bin", nullptr, false},
                      {1, "gfx\\title\\logos_tilemap2.bin", nullptr, true}},
                     "gfx\\title\\1_gfxinclude_eng.asm",
                     "gfx\\title\\1_gfxinclude_rus.asm",
                     {{6, TITLE_2, nullptr, true},
                      {7, TITLE_2L2, nullptr, true},
                      {4, TITLE_1, TITLE_1_RU, false},
                      {5, TITLE_1L2, TITLE_1L2_RU, false}},
                     {},
                     {4, 5, 6, 7},
                     2,
                     0});
        t.push_back(single("final", "gfx\\final\\final_tilemap.bin", "gfx\\final\\1_gfxinclude.asm",
                           8, "ZOQ\\final\\1_ElementsConfigs.txt"));
        t.push_back({"menu",
                     {{1, "gfx\\menu\\building\\bmenu_map.bin", nullptr, false}},
                     "gfx\\menu\\building\\1_gfxinclude.asm",
                     nullptr,
                     {{10, "ZOQ\\menu\\1_ElementsConfigs.txt", nullptr, true},
                      {31, "ZOQ\\menu\\1_AnimConfigs.txt", nullptr, true},
                      {32, "ZOQ\\menu\\2_AnimConfigs.txt", nullptr, true},
                      {33, "ZOQ\\menu\\3_AnimConfigs.txt", nullptr, true}},
                     {{31, "ZOQ\\menu\\m_anim_1.ini"},
                      {32, "ZOQ\\menu\\m_anim_2.ini"},
                      {33, "ZOQ\\menu\\m_anim_3.ini"}},
                     {10, 31, 32, 33},
                     0,
                     1});
        t.push_back({"starport",
                     {{1, "gfx\\menu\\starport\\starport.bin", nullptr, false}},
                     "gfx\\menu\\starport\\1_gfxinclude.asm",
                     nullptr,
                     {{12, "ZOQ\\starport\\1_ElementsConfigs.txt", nullptr, true},
                      {34, "ZOQ\\starport\\1_AnimConfigs.txt", nullptr, true},
                      {35, "ZOQ\\starport\\2_AnimConfigs.txt", nullptr, true}},
                     {{34, "ZOQ\\starport\\s_anim_1.ini"}, {35, "ZOQ\\starport\\s_anim_2.ini"}},
                     {12, 34, 35},
                     4,
                     1});
        t.push_back(single("options", "gfx\\menu\\options\\options.bin",
                           "gfx\\menu\\options\\1_gfxinclude.asm", 14,
                           "ZOQ\\options\\1_ElementsConfigs.txt"));
        t.push_back(single("password", "gfx\\menu\\password\\password.bin",
                           "gfx\\menu\\password\\1_gfxinclude.asm", 16,
                           "ZOQ\\password\\1_ElementsConfigs.txt"));
        t.push_back(four_pictures("victory", "gfx\\win_lose\\winpic\\winpmap",
                                  "gfx\\win_lose\\winpic\\1_gfxinclude.asm", 18));
        t.push_back(single("stats1", "gfx\\win_lose\\scorescr1\\scormap1.bin",
                           "gfx\\win_lose\\scorescr1\\1_gfxinclude.asm", 22,
                           "ZOQ\\stats1\\1_ElementsConfigs.txt"));
        t.push_back(four_pictures("lose", "gfx\\win_lose\\losepic\\lospmap",
                                  "gfx\\win_lose\\losepic\\1_gfxinclude.asm", 24));
        t.push_back(single("stats2", "gfx\\win_lose\\scorescr2\\scormap2.bin",
                           "gfx\\win_lose\\scorescr2\\1_gfxinclude.asm", 28,
                           "ZOQ\\stats2\\1_ElementsConfigs.txt"));
        t.push_back(single("stats3", "gfx\\win_lose\\scorescr3\\scormap3.bin",
                           "gfx\\win_lose\\scorescr3\\1_gfxinclude.asm", 30,
                           "ZOQ\\stats3\\1_ElementsConfigs.txt"));
        return t;
    }();
    return table;
}

void load_herbs_extras(buildtree::Problems& problems)
{
    const std::optional<buildtree::AsmSource> camps = buildtree::AsmSource::read("misc\\camps.asm");
    if (!camps) {
        problems.push_back({"!", "camps.asm"});
    } else {
        parse_camps(*camps, state().house_camps);
    }
    buildtree::Problems houses = load_house_selects("ZOQ\\herbs\\2_HousesSelects.txt");
    problems.insert(problems.end(), houses.begin(), houses.end());
}

void load_cursors(buildtree::Problems& problems)
{
    ui::PictureTable& pictures = ui::pictures();
    pictures.free(WORK_CURSOR_PICTURE);
    pictures.free(TREE_CURSOR_PICTURE);
    // Braced lists run their parts in order, so the problems keep the order of the reads.
    for (const buildtree::Problems& cursor :
         {load_herb_selector("ZOQ\\herbs\\hselcurs.smd", "ZOQ\\herbs\\2_herbselector.asm",
                             WORK_CURSOR_PICTURE),
          load_herb_selector("gfx\\sprites_gfx\\hselcurs.smd",
                             "gfx\\sprites_gfx\\9_bigcrs_spr_cfg.asm", TREE_CURSOR_PICTURE)})
        problems.insert(problems.end(), cursor.begin(), cursor.end());
}

// The comment of a camps.asm line: the text after its ";" up to the next one.
std::string camps_comment(const buildtree::AsmSource& source, std::size_t line)
{
    const std::size_t at = source.statement(line).comment_begin;
    const std::string& text = source.text(line);
    if (at == std::string::npos || text[at] != ';') {
        return {};
    }
    const std::string rest = text.substr(at + 1);
    return rest.substr(0, rest.find(';'));
}

} // namespace

int element_list_slot(int code)
{
    const ElementLayer* layer = find_element_layer(code);
    return layer == nullptr ? 0 : layer->list_slot;
}

void load_element_config(const std::string& path, int code)
{
    if (code < 0 || code >= LAYER_CODES) {
        return;
    }
    ScreenLayer& layer = state().screen_layers[code];
    layer.list_path = path;
    layer.folder = buildtree::field_at(path, "\\", 2);
    layer.elements.assign(1, ScreenElement{});
    if (auto elements = read_element_list(buildtree::resolve_tree_path(path))) {
        layer.elements = std::move(*elements);
    }
}

buildtree::Problems load_house_selects(const std::string& path)
{
    std::vector<std::string> lines;
    State& s = state();
    s.house_selects_read = 0;
    const auto real = buildtree::resolve_tree_path(path);
    if (real.empty() || !buildtree::read_file_lines(real, lines)) {
        return {{"!", path}};
    }
    int i = 1;
    for (const std::string& line : lines) {
        // Only five houses can be chosen; later lines have no record.
        if (line.empty() || i >= HOUSE_RECORDS) {
            continue;
        }
        HouseSelect& house = s.house_selects[i];
        house.selectable = std::uint8_t(buildtree::read_number(buildtree::field_at(line, "<>", 2)));
        house.selectable_seen = house.selectable;
        house.x = std::int16_t(buildtree::read_number(buildtree::field_at(line, "<>", 3)));
        house.y = std::int16_t(buildtree::read_number(buildtree::field_at(line, "<>", 4)));
        s.house_selects_read = i;
        ++i;
    }
    return {};
}

void load_screen_matrices(const std::string& folder)
{
    std::vector<MatrixRecord>& matrices = state().screen_matrices;
    matrices.assign(1, MatrixRecord{});
    const auto real = buildtree::resolve_tree_path("ZOQ\\" + folder);
    std::error_code ec;
    if (real.empty() || !std::filesystem::is_directory(real, ec)) {
        return;
    }
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(real, ec)) {
        if (entry.is_regular_file(ec) && entry.path().extension() == ".mtrx") {
            names.push_back(entry.path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        MatrixRecord m;
        m.name = name;
        load_matrix_file(real / name, m);
        matrices.push_back(std::move(m));
    }
}

void load_anim_ini(const std::string& path, int code)
{
    if (code < 0 || code >= LAYER_CODES) {
        return;
    }
    const auto real = buildtree::resolve_tree_path(path);
    auto value = [&](const char* key) {
        return real.empty() ? 0
                            : buildtree::read_number(buildtree::read_ini_string(real, "Anim", key));
    };
    ScreenLayer& layer = state().screen_layers[code];
    layer.tlscnt = std::uint8_t(value("tlscnt"));
    layer.frmcnt = std::uint8_t(value("frmcnt"));
    layer.tmin = std::int16_t(value("tmin"));
    layer.tmax = std::int16_t(value("tmax"));
}

void parse_camps(const buildtree::AsmSource& source, std::vector<HouseCamp>& camps)
{
    camps.assign(HOUSE_RECORDS, HouseCamp{});
    // The ids come before the positions whatever the file's order: a position lands on the
    // record its house id names.
    static const char* const labels[] = {"house_first_mission", "house_last_mission",
                                         "cursor_house_id", "cursor_house_pos"};
    const buildtree::AsmLayout layout(source);
    for (int kind = 0; kind < 4; ++kind) {
        const std::vector<buildtree::AsmValue> values =
            buildtree::read_tree_table(layout, source, buildtree::tree_table(labels[kind]));
        for (std::size_t k = 0; k < values.size() && k + 1 < HOUSE_RECORDS; ++k) {
            const auto v = static_cast<std::uint32_t>(values[k].number().value_or(0));
            const std::string comment = camps_comment(source, values[k].line);
            HouseCamp& camp = camps[k + 1];
            if (kind == 0) {
                camp.first_mission = std::uint8_t(v);
                camp.enabled = camp.first_mission != 0;
                camp.first_comment = comment;
            } else if (kind == 1) {
                camp.last_mission = std::uint8_t(v);
                camp.last_comment = comment;
            } else if (kind == 2) {
                camp.cursor_house_id = std::uint8_t(v);
                camp.id_comment = comment;
            } else if (camp.cursor_house_id + 1 < HOUSE_RECORDS) {
                // A damaged id would point past the five houses; such a position is dropped.
                HouseCamp& target = camps[camp.cursor_house_id + 1u];
                target.cursor_x = std::int16_t(v >> 16);
                target.cursor_y = std::int16_t(v & 0xFFFF);
                target.pos_comment = comment;
            }
        }
    }
}

std::vector<int> screen_listed_layers(int index)
{
    std::vector<int> codes;
    if (index >= 0 && index < SCREEN_COUNT) {
        for (const ListFile& list : screen_table()[std::size_t(index)].lists) {
            if (list.listed) {
                codes.push_back(list.code);
            }
        }
    }
    return codes;
}

LayerOptions screen_layer_options(int index)
{
    if (index < 0 || index >= SCREEN_COUNT) {
        return {};
    }
    const ScreenFiles& files = screen_table()[std::size_t(index)];
    return layer_options(files.mode, files.anim_captions);
}

buildtree::Problems load_screen(int index)
{
    if (index < 0 || index >= SCREEN_COUNT) {
        return {};
    }
    buildtree::Problems problems;
    const ScreenFiles& files = screen_table()[index];
    const std::uint8_t ru = buildtree::state().lang_ru_gfx;
    auto pick = [](const std::string& english, const char* russian, bool use_russian) {
        return use_russian && russian != nullptr ? std::string(russian) : english;
    };
    if (index == SCREEN_HERBS) {
        load_cursors(problems);
    }
    buildtree::append_problems(problems, copy_screen_palettes(index));
    for (const MapFile& map : files.maps) {
        buildtree::append_problems(
            problems, buildtree::load_file_to_memory_block(pick(map.path, map.russian, ru != 0),
                                                           map.block, map.append ? 1 : 0));
    }
    buildtree::append_problems(problems, buildtree::load_incbin_list_to_screen_gfx_block(
                                             pick(files.include, files.include_russian, ru != 0)));
    if (index == SCREEN_HERBS) {
        load_herbs_extras(problems);
    }
    load_screen_matrices(files.folder);
    buildtree::Problems gfx = load_screen_gfx_files(files.folder);
    problems.insert(problems.end(), gfx.begin(), gfx.end());
    for (const ListFile& list : files.lists) {
        load_element_config(pick(list.path, list.russian, ru == 1), list.code);
    }
    for (const AnimFile& anim : files.anims) {
        load_anim_ini(anim.path, anim.code);
    }
    const std::uint16_t limit = objgfx::state().tile_limits[index];
    for (int code : files.limit_layers) {
        state().screen_layers[code].tile_limit = limit;
    }
    return problems;
}

} // namespace screens
