// The plugins window's files staged together and put in place only when every one may be written.
#include "buildtree/plugins_save.h"

#include "buildtree/plugin_files.h"
#include "buildtree/state.h"
#include "buildtree/tree_file.h"
#include "buildtree/write_refusal.h"
#include "platform/os/atomic_file.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace buildtree {

namespace {

// A file of the set and what its failed write is called.
struct SetFile {
    std::string tree_path;
    std::string text;
};

std::string unwritten_text(const SetFile& file)
{
    return with_tree_reason(file.text + ", nothing is saved | ничего не сохранено", file.tree_path);
}

} // namespace

PluginValues plugin_values()
{
    const State& s = state();
    return {s.electro_building_id, s.palace_units, s.splurgeola_value};
}

Problems save_plugin_files(const PluginValues& values, BuildOptions* switches)
{
    const PluginValues before = plugin_values();
    std::vector<std::pair<SetFile, std::string>> files;
    if (switches != nullptr) {
        files.push_back(
            {{std::string(BUILD_OPTIONS_FILE),
              "cant create build_rom_info.asm | не могу создать файл build_rom_info.asm"},
             build_rom_info_bytes(*switches)});
    }
    if (values.electro_building_id != before.electro_building_id) {
        files.push_back({{ELECTRO_FILE, unwritten_plugin_file_text(ELECTRO_FILE)},
                         electro_file_new_bytes(values.electro_building_id)});
    }
    if (values.palace_units != before.palace_units) {
        files.push_back({{PALACE_FILE, unwritten_plugin_file_text(PALACE_FILE)},
                         palace_file_new_bytes(values.palace_units)});
    }
    if (values.splurgeola_value != before.splurgeola_value) {
        files.push_back({{SPLURGEOLA_FILE, unwritten_plugin_file_text(SPLURGEOLA_FILE)},
                         splurgeola_file_new_bytes(values.splurgeola_value)});
    }
    os::TreeWriter writer;
    std::vector<std::filesystem::path> paths;
    for (const auto& [file, bytes] : files) {
        paths.push_back(resolve_tree_path(file.tree_path));
        if (paths.back().empty() || !writer.stage(paths.back(), bytes))
            return {{"Error", unwritten_text(file)}};
    }
    if (!writer.commit()) {
        for (std::size_t i = 0; i < files.size(); ++i) {
            if (paths[i] == writer.failed())
                return {{"Error", unwritten_text(files[i].first)}};
        }
        return {{"Error", unwritten_text(files.front().first)}};
    }
    State& s = state();
    s.electro_building_id = values.electro_building_id;
    s.palace_units = values.palace_units;
    s.splurgeola_value = values.splurgeola_value;
    if (switches != nullptr)
        build_rom_info_written(*switches);
    return {};
}

} // namespace buildtree
