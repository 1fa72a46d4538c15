// The graphics configuration read at start-up.
#include "objgfx/startup_config.h"

#include "buildtree/asm_layout.h"
#include "buildtree/asm_source.h"
#include "buildtree/asm_text.h"
#include "buildtree/tree_file.h"
#include "buildtree/tree_tables.h"
#include "buildtree/tree_text.h"
#include "objgfx/blocks.h"
#include "objgfx/metatiles.h"
#include "objgfx/palettes.h"
#include "objgfx/sprite_config.h"
#include "objgfx/state.h"
#include "objgfx/tree_lines.h"
#include "platform/os/profile_ini.h"
#include "platform/ui/pictures.h"

#include <algorithm>
#include <array>
#include <span>

namespace objgfx {

namespace {

constexpr std::array<const char*, 5> PREVIEW_ICON_FILES = {
    "gfx\\small_icons\\devastat(veh).smd", "gfx\\small_icons\\sontank(2).smd",
    "gfx\\small_icons\\spcsilos.smd", "gfx\\small_icons\\outpost(4).smd",
    "gfx\\small_icons\\hvy_tank.smd"};

struct LimitKey {
    const char* key;
    int index;
};
constexpr const char* LIMITS_SECTION = "LIMITS";
constexpr std::array<LimitKey, 13> LIMIT_KEYS = {{{"Herbs", LIMIT_HERBS},
                                                  {"Title", LIMIT_TITLE},
                                                  {"Title", LIMIT_TITLE + 1},
                                                  {"Final", LIMIT_FINAL},
                                                  {"BuildMenu", LIMIT_BUILD_MENU},
                                                  {"Starport", LIMIT_STARPORT},
                                                  {"Options", LIMIT_OPTIONS},
                                                  {"Password", LIMIT_PASSWORD},
                                                  {"Victory", LIMIT_VICTORY},
                                                  {"Statistic1", LIMIT_STATISTIC1},
                                                  {"Loose", LIMIT_LOOSE},
                                                  {"Statistic2", LIMIT_STATISTIC2},
                                                  {"Statistic3", LIMIT_STATISTIC3}}};

// Region files name the houses by letter; the tables by number.
struct HouseLabel {
    const char* letter;
    int house;
};
constexpr std::array<HouseLabel, 5> HOUSE_LABELS = {
    {{"A", 1}, {"O", 2}, {"H", 0}, {"F", 3}, {"S", 4}}};

// The number a table value stands for; 0 for text that is no number.
std::int32_t value_of(const buildtree::AsmValue& value)
{
    return static_cast<std::int32_t>(value.number().value_or(0));
}

// Hands groups 1.. of `width` values of the listed table `label` to `store`, however the values
// are split over lines and whatever labels stand among them; a short last group reads its missing
// values as 0.
template <typename Store>
void read_value_groups(const buildtree::AsmLayout& layout, const buildtree::AsmSource& source,
                       const std::string& label, std::size_t width, Store store)
{
    const std::vector<buildtree::AsmValue> values =
        buildtree::read_tree_table(layout, source, buildtree::tree_table(label));
    for (std::size_t k = 0; k * width < values.size(); ++k) {
        std::vector<std::int32_t> group(width, 0);
        for (std::size_t c = 0; c < width && k * width + c < values.size(); ++c) {
            group[c] = value_of(values[k * width + c]);
        }
        store(int(k) + 1, group);
    }
}

void read_region_label(const buildtree::AsmLayout& layout, const buildtree::AsmSource& source,
                       std::size_t line)
{
    State& s = state();
    const std::string& label = source.statement(line).label;
    if (label == "palettes_to_use") {
        read_value_groups(layout, source, label, 4,
                          [&s](int k, const std::vector<std::int32_t>& f) {
                              for (std::size_t slot = 0; slot < 4; ++slot) {
                                  s.region_palette_choice[k].slot_palettes[slot] =
                                      static_cast<std::uint8_t>(f[slot]);
                              }
                          });
        return;
    }
    for (const HouseLabel& h : HOUSE_LABELS) {
        CampaignHouseRegions& house = s.campaign_regions[h.house];
        if (label == std::string("region_color_") + h.letter) {
            read_value_groups(layout, source, label, 10, [&house](int m, const auto& f) {
                for (std::size_t r = 0; r < 10; ++r) {
                    house.missions[m].region_slots[r] = static_cast<std::uint8_t>(f[r]);
                }
            });
        } else if (label == std::string("region_map_") + h.letter) {
            read_value_groups(layout, source, label, 4, [&house](int m, const auto& f) {
                CampaignMissionRegions& mission = house.missions[m];
                mission.arrow_x = static_cast<std::int16_t>(f[0]);
                mission.arrow_y = static_cast<std::int16_t>(f[1]);
                mission.arrow_base = static_cast<std::int16_t>(f[2]);
                mission.battle_region = static_cast<std::uint8_t>(f[3]);
            });
        }
    }
}

} // namespace

buildtree::Problems load_map_editor_graphics(bool no_message_82)
{
    buildtree::Problems problems = load_game_palettes(no_message_82);
    allocate_metatile_tables();
    buildtree::append_problems(problems, load_radar_colors());
    load_block_types();
    if (buildtree::tree_file_size("gfx\\block_nums.asm") > 0) {
        buildtree::append_problems(problems, load_block_nums());
    }
    return problems;
}

void load_preview_icons()
{
    State& s = state();
    for (std::size_t k = 0; k < PREVIEW_ICON_FILES.size(); ++k) {
        s.preview_icons[k].fill(0);
        buildtree::TreeFile file;
        const std::filesystem::path path = buildtree::resolve_tree_path(PREVIEW_ICON_FILES[k]);
        if (!path.empty() && file.open(path)) {
            file.read_bytes(s.preview_icons[k].data(), s.preview_icons[k].size());
        }
    }
}

void load_tile_limits(const std::filesystem::path& file)
{
    const std::string text = os::read_profile_file(file);
    State& s = state();
    for (const LimitKey& limit : LIMIT_KEYS) {
        // The last line of a key given twice counts; its value ends at a second "=".
        for (const std::string& value : os::profile_key_values(text, LIMITS_SECTION, limit.key)) {
            s.tile_limits[limit.index] =
                static_cast<std::uint16_t>(buildtree::read_number(cut_at(value, "=")));
        }
    }
}

void load_face_positions()
{
    const std::optional<buildtree::AsmSource> source =
        buildtree::AsmSource::read("gfx\\mentat\\face_pos.asm");
    if (!source) {
        return;
    }
    auto& mentats = state().mentat_palettes;
    // Ten positions, each the next two words however the lines split them: the five eyes of
    // eyes_pos, then the five mouths of mouth_pos. Without its label a table is read on from the
    // one before it (the eyes from the file's first word).
    const buildtree::TreeTable& eyes = buildtree::tree_table("eyes_pos");
    const buildtree::TreeTable& mouths = buildtree::tree_table("mouth_pos");
    const buildtree::AsmLayout layout(*source);
    const std::size_t eyes_line = source->find_label(eyes.name).value_or(buildtree::FILE_START);
    std::vector<buildtree::AsmValue> words;
    if (const std::optional<std::size_t> mouths_line = source->find_label(mouths.name)) {
        words = buildtree::read_tree_table_at(layout, *source, eyes_line, eyes);
        words.resize(eyes.count, buildtree::AsmValue{});
        const std::vector<buildtree::AsmValue> mouth_words =
            buildtree::read_tree_table_at(layout, *source, *mouths_line, mouths);
        words.insert(words.end(), mouth_words.begin(), mouth_words.end());
    } else {
        words =
            buildtree::read_on_from_tree_table(layout, eyes_line, eyes, eyes.count + mouths.count);
    }
    for (int n = 1; n <= 10 && std::size_t(2 * n - 2) < words.size(); ++n) {
        const std::size_t k = std::size_t(2 * n - 2);
        // A frame placed off the face would be cut from pixels the face does not have: it stops
        // at the face's edge, as the placement box does.
        const FacePositionRange& range = n <= 5 ? EYES_POSITIONS : MOUTH_POSITIONS;
        const auto x = static_cast<std::int16_t>(std::clamp<int>(
            static_cast<std::int16_t>(value_of(words[k])), range.low_x, range.high_x));
        const auto y = static_cast<std::int16_t>(std::clamp<int>(
            static_cast<std::int16_t>(k + 1 < words.size() ? value_of(words[k + 1]) : 0),
            range.low_y, range.high_y));
        MentatPalette& mentat = mentats[n <= 5 ? n : n - 5];
        if (n <= 5) {
            mentat.eyes_x = x;
            mentat.eyes_y = y;
            mentat.eyes_view_x = std::int16_t(x * 4 + 128);
            mentat.eyes_view_y = std::int16_t(y * 4 + 128);
        } else {
            mentat.mouth_x = x;
            mentat.mouth_y = y;
            mentat.mouth_view_x = std::int16_t(x * 4 + 96);
            mentat.mouth_view_y = std::int16_t(y * 4 + 224);
        }
    }
}

buildtree::Problems load_game_font(const std::filesystem::path& file)
{
    buildtree::TreeFile font;
    auto& tiles = state().font_tiles;
    tiles.clear();
    if (!font.open(file)) {
        return {{"!", file.filename().string()}};
    }
    tiles.assign(font.bytes().begin(), font.bytes().end());
    return {};
}

buildtree::Problems load_intro_flags()
{
    const std::optional<buildtree::AsmSource> source =
        buildtree::AsmSource::read("misc\\intro.asm");
    if (!source) {
        return {{"!", "intro.asm"}};
    }
    const std::vector<buildtree::AsmValue> bytes =
        buildtree::read_tree_table(*source, buildtree::tree_table("intro_ships_flag"));
    state().intro_flags = static_cast<std::uint8_t>(bytes.empty() ? 0 : value_of(bytes.front()));
    return {};
}

void make_flip_marker_pictures()
{
    struct Point {
        int x;
        int y;
    };
    static constexpr Point X_LETTER[] = {{1, 1}, {1, 2}, {3, 1}, {3, 2}, {2, 3},
                                         {2, 4}, {1, 5}, {1, 6}, {3, 5}, {3, 6}};
    static constexpr Point Y_LETTER[] = {{0, 1}, {0, 2}, {2, 1}, {2, 2}, {2, 3},
                                         {2, 4}, {2, 5}, {1, 3}, {1, 6}};
    const std::span<const Point> letters[] = {X_LETTER, Y_LETTER};
    const ui::Colour black = ui::rgba(0, 0, 0, 255);
    const ui::Colour set = ui::rgba(0, 160, 0, 255);
    const ui::Colour clear = ui::rgba(140, 140, 140, 255);
    for (int k = 0; k < 4; ++k) {
        ui::Picture marker(4, 8, 24, black);
        for (const Point& p : letters[k / 2]) {
            marker.set_pixel(p.x, p.y, k % 2 == 0 ? set : clear);
        }
        ui::pictures().set(FLIP_MARKER_PICTURE_FIRST + k, std::move(marker));
    }
}

buildtree::Problems load_region_colors()
{
    const std::optional<buildtree::AsmSource> source =
        buildtree::AsmSource::read("misc\\region_colors.asm");
    if (!source) {
        return {{"!", "region_colors.asm"}};
    }
    const buildtree::AsmLayout layout(*source);
    for (std::size_t i = 0; i < source->size(); ++i) {
        if (!source->statement(i).label.empty()) {
            read_region_label(layout, *source, i);
        }
    }
    return {};
}

bool load_graphics_configuration(const GraphicsConfigFiles& files, buildtree::Problems& problems)
{
    rebuild_metatile_images();
    if (!load_sprite_sources(problems)) {
        return false;
    }
    load_preview_icons();
    load_tile_limits(files.tile_limits);
    load_face_positions();
    buildtree::append_problems(problems, load_game_font(files.font));
    buildtree::append_problems(problems, load_intro_flags());
    make_flip_marker_pictures();
    buildtree::append_problems(problems, load_region_colors());
    return true;
}

} // namespace objgfx
