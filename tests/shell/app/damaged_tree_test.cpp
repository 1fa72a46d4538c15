// Start-up on a tree where one file it reads is empty, cut in half, random or missing: the program
// never crashes, starts or ends with its message, and changes no file of the tree.
#include "platform/ui/model.h"
#include "shell/app/main_window.h"
#include "shell/app/splash.h"
#include "shell/app/startup.h"
#include "shell/app/startup_check.h"
#include "shell/app/startup_check_window.h"
#include "shell/app/state.h"
#include "shell/program_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

namespace fs = std::filesystem;

enum class Damage { EMPTY, CUT, RANDOM, MISSING };

const char* damage_name(Damage damage)
{
    switch (damage) {
    case Damage::EMPTY:
        return "Empty";
    case Damage::CUT:
        return "Cut";
    case Damage::RANDOM:
        return "Random";
    case Damage::MISSING:
        return "Missing";
    }
    return "";
}

// The single files start-up reads from the tree (the other language's files only when
// language_info.asm asks for them, which the sample tree does not).
const char* const STARTUP_FILES[] = {
    "include.asm",
    "build_rom_info.asm",
    "gfx/sprites_gfx/8_frig_spr_cfg.asm",
    "maps_64.asm",
    "maps_128.asm",
    "plugins/plugins.asm",
    "ZOQ/ZOQ.ini",
    "gfx/game.smd",
    "gfx/metatiles.bin",
    "misc/house_info.asm",
    "plugins/dvorec/dvorec.asm",
    "plugins/poloska/id.bin",
    "plugins/splurgeola/splurgeola.asm",
    "plugins/fixes/shtt.asm",
    "plugins/fixes/harvesternewsurfaces.asm",
    "language_info.asm",
    "units/unit_names_eng.asm",
    "buildings/builds_names_eng.asm",
    "gfx/blk_anims.asm",
    "texts/password.asm",
    "misc/upgrades.asm",
    "units/units_extras.asm",
    "units/script_id.asm",
    "buildings/can_build.asm",
    "buildings/turret_dmg.asm",
    "buildings/starport_stock.asm",
    "gfx/palettes/gamepal.asm",
    "gfx/palettes/ico_fact_pal.asm",
    "misc/radar_map_colors.asm",
    "misc/block_type.asm",
    "gfx/block_nums.asm",
    "misc/surfaces.asm",
    "texts/dialogs_hack.asm",
    "ZOQ/TylesLimit.ini",
    "ZOQ/font/font01.smd",
    "gfx/sprites_gfx/2_main_sprites_ptrs.asm",
    "gfx/sprites_gfx/4_path_sprites_cfgs.asm",
    "gfx/sprites_gfx/5_math_sprites_cfgs.asm",
    "gfx/sprites_gfx/7_conf_sprites_cfgs.asm",
    "gfx/sprites_gfx/4_units_enable_flags.asm",
    "gfx/mentat/face_pos.asm",
    "gfx/mentat/mentat.asm",
    "misc/intro.asm",
    "misc/region_colors.asm",
    "gfx/palettes/regions.asm",
    "gfx/region_earth/region_parts.asm",
};

// Folders whose every file start-up reads: the record files named by include.asm, their icons,
// the sprite configurations with their tiles, the map templates with their pictures, and the
// region parts with their tiles.
const char* const STARTUP_FOLDERS[] = {
    "units",           "buildings",           "gfx/small_icons",
    "gfx/large_icons", "gfx/sprites_gfx/cfg", "gfx/sprites_gfx/units",
    "ZOQ/mapeditor",   "gfx/region_earth",
};

// Files of those folders that start-up does not read (the other language's names).
bool read_only_by_language(std::string_view file)
{
    return file.find("_rus") != std::string_view::npos;
}

const char* const SETTINGS_FILE = "ZOQ/ZOQ.ini";
// A settings file as a user has it after the first start, so a start writes nothing.
const char* const SETTINGS = "[MAIN]\r\nSplashScreen=2\r\nWelcomeSound=0\r\nEmulatorPath=*\r\n";

// One start: the files damaged together ("/" separated tree paths) and the case's name.
struct Case {
    std::string name;
    std::vector<std::string> files;
};

// Each half of the single files, and the folders, in runs of their own that run side by side.
enum class Group { FIRST_FILES, LAST_FILES, FOLDERS };

// Each single file alone; of each folder the first file alone, then all its files at once: they
// share one reader, and a start for each of several hundred tiles and icons would take minutes.
std::vector<Case> startup_cases(const fs::path& tree, Group group)
{
    std::vector<Case> cases;
    if (group != Group::FOLDERS) {
        const std::size_t half = std::size(STARTUP_FILES) / 2;
        const std::size_t first = group == Group::FIRST_FILES ? 0 : half;
        const std::size_t end = group == Group::FIRST_FILES ? half : std::size(STARTUP_FILES);
        for (std::size_t i = first; i < end; ++i)
            cases.push_back({STARTUP_FILES[i], {STARTUP_FILES[i]}});
        return cases;
    }
    for (const char* folder : STARTUP_FOLDERS) {
        Case all{std::string(folder) + "/*", {}};
        for (const auto& entry : fs::directory_iterator(tree / folder)) {
            const std::string name = entry.path().filename().string();
            if (entry.is_regular_file() && !read_only_by_language(name))
                all.files.push_back(std::string(folder) + "/" + name);
        }
        std::sort(all.files.begin(), all.files.end());
        if (!all.files.empty())
            cases.push_back({all.files.front(), {all.files.front()}});
        cases.push_back(std::move(all));
    }
    return cases;
}

// Every file of the tree with a hash of its bytes, to tell which file a start changed.
using Snapshot = std::map<std::string, std::size_t>;

Snapshot snapshot(const fs::path& tree)
{
    Snapshot files;
    for (const auto& entry : fs::recursive_directory_iterator(tree)) {
        const std::string name = fs::relative(entry.path(), tree).generic_string();
        files[name] = entry.is_regular_file()
                          ? std::hash<std::string>{}(testenv::read_bytes(entry.path()))
                          : 0;
    }
    return files;
}

std::vector<std::string> changed_files(const Snapshot& before, const Snapshot& after)
{
    std::vector<std::string> changed;
    for (const auto& [name, hash] : after) {
        const auto it = before.find(name);
        if (it == before.end() || it->second != hash)
            changed.push_back(name);
    }
    for (const auto& [name, hash] : before) {
        if (!after.contains(name))
            changed.push_back(name);
    }
    return changed;
}

// The damaged bytes of a file; nullopt for a missing file.
std::optional<std::string> damaged_bytes(const std::string& bytes, Damage damage,
                                         std::mt19937& random)
{
    switch (damage) {
    case Damage::EMPTY:
        return std::string();
    case Damage::CUT:
        return bytes.substr(0, bytes.size() / 2);
    case Damage::RANDOM: {
        std::string noise(std::max<std::size_t>(bytes.size(), 64), '\0');
        for (char& c : noise)
            c = static_cast<char>(random() & 0xFF);
        return noise;
    }
    case Damage::MISSING:
        return std::nullopt;
    }
    return std::nullopt;
}

// What the program says and does for one damaged file where its rules name it.
struct Known {
    const char* file;
    std::vector<Damage> damages;
    shell::StartupResult result;
    const char* box; // "title / text" among the boxes shown; nullptr: none at all
};

const char* const NOT_IN_TREE = "attention! | внимание! / this exe file need to be moved near "
                                "include.asm at Zore 82 version folder.\n\nследует положить этот "
                                "ехе'шник в папку со сборщиком 82 версии, рядом с include.asm и "
                                "запускать оттуда!";
const char* const NO_TILESET =
    "error | ошибка / cant read metatiles and tileset files | не могу прочитать файлы "
    "метатайлов и тайл сэта";

const Known KNOWN[] = {
    {"include.asm",
     {Damage::EMPTY, Damage::MISSING},
     shell::StartupResult::END_PROGRAM,
     NOT_IN_TREE},
    {"build_rom_info.asm",
     {Damage::EMPTY, Damage::MISSING},
     shell::StartupResult::END_PROGRAM,
     NOT_IN_TREE},
    // The check window shows "plugins.asm" / "no"; closing it ends the program without a word.
    {"plugins/plugins.asm", {Damage::MISSING}, shell::StartupResult::END_PROGRAM, nullptr},
    {"gfx/game.smd",
     {Damage::EMPTY, Damage::MISSING},
     shell::StartupResult::END_PROGRAM,
     NO_TILESET},
    {"gfx/metatiles.bin",
     {Damage::EMPTY, Damage::MISSING},
     shell::StartupResult::END_PROGRAM,
     NO_TILESET},
    {"misc/house_info.asm",
     {Damage::MISSING},
     shell::StartupResult::READY,
     "Error! / Cant find house_info.asm file"},
    {"texts/password.asm",
     {Damage::MISSING},
     shell::StartupResult::READY,
     "error / cant read password's file "},
    // The layers below the shell report these; start-up shows them.
    {"misc/upgrades.asm",
     {Damage::MISSING},
     shell::StartupResult::READY,
     "error / cant read file upgrades.asm"},
    {"gfx/blk_anims.asm",
     {Damage::MISSING},
     shell::StartupResult::READY,
     "error / gfx\\blk_anims.asm"},
    {"plugins/dvorec/dvorec.asm",
     {Damage::MISSING},
     shell::StartupResult::READY,
     "Error / Cant read dvorec.asm file for Palace plugin"},
    {"gfx/palettes/gamepal.asm",
     {Damage::MISSING},
     shell::StartupResult::READY,
     "Information / Couldn't open the file gamepal.asm!"},
    {"misc/radar_map_colors.asm",
     {Damage::MISSING},
     shell::StartupResult::READY,
     "error / problem with radar_map_colors.asm file."},
    {"gfx/sprites_gfx/2_main_sprites_ptrs.asm",
     {Damage::MISSING},
     shell::StartupResult::READY,
     "! / 2_main_sprites_ptrs.asm"},
    {"misc/intro.asm", {Damage::MISSING}, shell::StartupResult::READY, "! / intro.asm"},
    {"misc/region_colors.asm",
     {Damage::MISSING},
     shell::StartupResult::READY,
     "! / region_colors.asm"},
    {"gfx/palettes/regions.asm",
     {Damage::MISSING},
     shell::StartupResult::READY,
     "error / regions.asm"},
    {"gfx/region_earth/region_parts.asm",
     {Damage::MISSING},
     shell::StartupResult::READY,
     "error / region_parts.asm"},
    // Settings that cannot be read take their missing values without a word.
    {"ZOQ/ZOQ.ini",
     {Damage::EMPTY, Damage::CUT, Damage::RANDOM, Damage::MISSING},
     shell::StartupResult::READY,
     nullptr},
};

const Known* known_outcome(const std::string& file, Damage damage)
{
    for (const Known& known : KNOWN) {
        if (file == known.file && std::ranges::find(known.damages, damage) != known.damages.end())
            return &known;
    }
    return nullptr;
}

class DamagedTree : public shelltest::ProgramTest,
                    public ::testing::WithParamInterface<std::tuple<Damage, Group>> {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        write_settings(SETTINGS);
    }

    // Starts the program on the tree as it is; the check window, when a row fails, is closed.
    shell::StartupResult start(std::vector<std::string>& boxes)
    {
        shelltest::reset_program();
        // Every box is read back below; a question gets the answer that writes nothing.
        ui::headless().set_unexpected_dialog_hook([](const ui::DialogRequest&) {});
        ui::Event close;
        close.kind = ui::EVENT_CLOSE_WINDOW;
        close.window = shell::WINDOW_STARTUP_CHECK;
        ui::post_event(close);
        const shell::StartupResult result = shell::start_up(options);
        if (result == shell::StartupResult::READY) {
            // The splash shows the main window when its animation ends.
            const ui::Window* main = ui::model().find_window(shell::MAIN_WINDOW);
            EXPECT_TRUE(main != nullptr &&
                        (main->visible || ui::model().window_exists(shell::WINDOW_SPLASH)));
        }
        boxes = testenv::take_boxes();
        shell::common_end();
        return result;
    }

    void check_one(const Case& one, Damage damage, std::mt19937& random, const Snapshot& sound)
    {
        Snapshot before = sound;
        std::vector<std::string> originals;
        for (const std::string& file : one.files) {
            const fs::path path = tree() / file;
            originals.push_back(testenv::read_bytes(path));
            const auto damaged = damaged_bytes(originals.back(), damage, random);
            if (damaged) {
                testenv::write_bytes(path, *damaged);
                before[file] = std::hash<std::string>{}(*damaged);
            } else {
                fs::remove(path);
                before.erase(file);
            }
        }

        std::vector<std::string> boxes;
        const shell::StartupResult result = start(boxes);
        const std::vector<std::string> changed = changed_files(before, snapshot(tree()));
        // Unreadable settings take their missing values, and the first-start value is written.
        const bool settings_rewritten =
            one.name == SETTINGS_FILE && changed == std::vector<std::string>{SETTINGS_FILE} &&
            testenv::read_bytes(tree() / SETTINGS_FILE).find("SplashScreen=2") != std::string::npos;
        if (!settings_rewritten) {
            EXPECT_TRUE(changed.empty()) << "changed: " << testing::PrintToString(changed);
        }
        if (const Known* known = known_outcome(one.name, damage)) {
            EXPECT_EQ(result, known->result);
            if (known->box == nullptr) {
                EXPECT_TRUE(boxes.empty()) << testing::PrintToString(boxes);
            } else {
                EXPECT_NE(std::ranges::find(boxes, known->box), boxes.end())
                    << testing::PrintToString(boxes);
            }
        } else if (result == shell::StartupResult::END_PROGRAM) {
            // Only the start-up check window ends the program without a box.
            EXPECT_TRUE(!boxes.empty() || shell::state().startup_check_states[0] != 0);
        }
        for (std::size_t i = 0; i < one.files.size(); ++i)
            testenv::write_bytes(tree() / one.files[i], originals[i]);
    }
};

TEST(DamagedTreeFiles, EveryListedFileIsInTheSampleTree)
{
    for (const char* file : STARTUP_FILES) {
        if (std::string_view(file) != SETTINGS_FILE) {
            EXPECT_TRUE(fs::is_regular_file(testenv::sample_tree() / file)) << file;
        }
    }
    for (const char* folder : STARTUP_FOLDERS) {
        EXPECT_TRUE(fs::is_directory(testenv::sample_tree() / folder)) << folder;
    }
    for (const Known& known : KNOWN) {
        EXPECT_NE(std::ranges::find(STARTUP_FILES, std::string_view(known.file)),
                  std::end(STARTUP_FILES))
            << known.file;
    }
}

TEST_P(DamagedTree, StartUpCopesWithEachFile)
{
    std::vector<std::string> boxes;
    ASSERT_EQ(start(boxes), shell::StartupResult::READY);
    ASSERT_TRUE(boxes.empty()) << testing::PrintToString(boxes);
    const Snapshot sound = snapshot(tree());
    const auto [damage, group] = GetParam();
    std::mt19937 random(20261214);
    for (const Case& one : startup_cases(tree(), group)) {
        SCOPED_TRACE(one.name);
        check_one(one, damage, random, sound);
        if (HasFatalFailure())
            return;
    }
    EXPECT_TRUE(changed_files(sound, snapshot(tree())).empty());
}

const char* group_name(Group group)
{
    switch (group) {
    case Group::FIRST_FILES:
        return "FirstFiles";
    case Group::LAST_FILES:
        return "LastFiles";
    case Group::FOLDERS:
        return "Folders";
    }
    return "";
}

INSTANTIATE_TEST_SUITE_P(, DamagedTree,
                         ::testing::Combine(::testing::Values(Damage::EMPTY, Damage::CUT,
                                                              Damage::RANDOM, Damage::MISSING),
                                            ::testing::Values(Group::FIRST_FILES, Group::LAST_FILES,
                                                              Group::FOLDERS)),
                         [](const auto& info) {
                             return std::string(damage_name(std::get<0>(info.param))) +
                                    group_name(std::get<1>(info.param));
                         });

} // namespace
