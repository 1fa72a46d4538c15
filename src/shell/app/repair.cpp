// The working-folder repair, step by step in the order the check window's "fix" runs it.
#include "shell/app/repair.h"

#include "buildtree/tree_file.h"
#include "buildtree/write_refusal.h"
#include "platform/os/atomic_file.h"
#include "platform/os/paths.h"
#include "platform/os/tree_entries.h"
#include "platform/resources/resources.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/model.h"
#include "shell/app/startup_check.h"
#include "shell/app/state.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

namespace shell {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view CARRIED_ROOT = "workfolder/";

bool read_file(const fs::path& path, std::string& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

fs::path tree_target(std::string_view carried)
{
    return buildtree::resolve_tree_path(carried);
}

struct Repair {
    const RepairHooks& hooks;
    State& s;
    std::vector<std::string> manifest;
    fs::path outside{}; // the first folder refused because a link leads it out of the tree

    void failed() { s.repair_failed = 1; }

    // True once the folder is there (os::make_folder looks), so the files written into it next
    // need no wait.
    bool make_folder(const fs::path& folder)
    {
        if (os::make_folder(folder))
            return true;
        if (outside.empty() && os::leads_out_of_tree(folder))
            outside = folder;
        failed();
        return false;
    }

    // Keeps an existing tree file as "<name>.bak" before it is replaced.
    bool keep_backup(const fs::path& target)
    {
        std::error_code ec;
        if (!fs::is_regular_file(target, ec))
            return true;
        std::string old;
        fs::path backup = target;
        backup += ".bak";
        return read_file(target, old) && os::write_file_atomic(backup, old);
    }

    // Writes one carried file to `target`. Returns false (and counts the failure) when it could
    // not be written.
    bool write_carried(std::string_view carried, const fs::path& target, bool backup = false)
    {
        const auto bytes = hooks.carried
                               ? hooks.carried(std::string(CARRIED_ROOT) + std::string(carried))
                               : std::nullopt;
        if (!bytes || (backup && !keep_backup(target)) || !os::write_file_atomic(target, *bytes)) {
            failed();
            return false;
        }
        return true;
    }

    // The manifest entries under `prefix`, in writing order.
    std::vector<std::string> entries(std::string_view prefix) const
    {
        std::vector<std::string> found;
        for (const std::string& entry : manifest) {
            if (entry.starts_with(prefix))
                found.push_back(entry);
        }
        return found;
    }

    // Creates folders and writes files of the manifest entries under `prefix` into `base`; a
    // folder that cannot be made skips the files inside it.
    void write_tree(std::string_view prefix, const fs::path& base, std::string_view skip = {})
    {
        std::string missing_folder;
        for (const std::string& entry : entries(prefix)) {
            if (!skip.empty() && entry.starts_with(skip))
                continue;
            if (!missing_folder.empty() && entry.starts_with(missing_folder))
                continue;
            const std::string relative = entry.substr(prefix.size());
            if (entry.ends_with('/')) {
                if (make_folder(base / relative))
                    missing_folder.clear();
                else
                    missing_folder = entry;
                continue;
            }
            write_carried(entry, base / relative);
        }
    }

    // Installs a test-kit tool from the copy the tree holds; false when there is none.
    bool install_tool(const char* tree_copy, const fs::path& target)
    {
        std::string bytes;
        return read_file(buildtree::resolve_tree_path(tree_copy), bytes) && !bytes.empty() &&
               os::write_file_atomic(target, bytes);
    }

    void make_work_folder();
    void restore_tool(int entry, const char* name, const char* tree_copy, const char* file);
    void make_sox_folder();
    void replace_tree_file(int entry, const char* carried, bool backup = true);
    void make_plugins();
    RepairResult finish();
};

void Repair::make_work_folder()
{
    if (!make_folder(s.work_folder))
        return;
    write_tree("ZOQ/", buildtree::resolve_tree_path("ZOQ"), "ZOQ/gemstest/");
    const fs::path kit = s.work_folder / "gemstest";
    if (make_folder(kit) && make_folder(kit / "My") && make_folder(kit / "My" / "000")) {
        // The program carries no executables: the tree's own copies are installed when present.
        install_tool(TREE_ASSEMBLER_COPY, kit / "ASM68K.EXE");
        install_tool(TREE_COMBINER_COPY, kit / "gems_combine.exe");
        write_tree("ZOQ/gemstest/", kit);
    }
    if (!s.repair_failed)
        s.startup_check_states[CHECK_WORK_FOLDER] = 0;
}

void Repair::restore_tool(int entry, const char* name, const char* tree_copy, const char* file)
{
    const std::string text = std::string("Probably ") + name +
                             " was deleted by antivirus, or by OS. try to restore it?\n\nВидимо " +
                             name +
                             " был удален антивирусом или системой. Попытаться "
                             "восстановить его?";
    if (ui::message_box("Error | Ошибка", text, ui::MessageButtons::YES_NO) !=
        ui::MessageAnswer::YES)
        return;
    const fs::path kit = s.work_folder / "gemstest";
    if (os::make_folders(kit) && install_tool(tree_copy, kit / file))
        s.startup_check_states[entry] = 0;
    else
        failed();
}

void Repair::make_sox_folder()
{
    if (!make_folder(s.sox_folder))
        return;
    // The sound converter is Debian's sox: the folder holds a link to it.
    std::error_code ec;
    const char* path_list = std::getenv("PATH");
    std::string paths = path_list ? path_list : "/usr/bin:/bin";
    fs::path sox;
    for (std::size_t start = 0; start <= paths.size() && sox.empty();) {
        std::size_t end = paths.find(':', start);
        if (end == std::string::npos)
            end = paths.size();
        const fs::path candidate = fs::path(paths.substr(start, end - start)) / "sox";
        if (end > start && fs::is_regular_file(candidate, ec))
            sox = candidate;
        start = end + 1;
    }
    const fs::path link = s.sox_folder / "sox";
    if (sox.empty() || !os::remove_entry(link) || !os::make_link(sox, link))
        failed();
    s.startup_check_states[CHECK_SOX_FOLDER] = 0;
}

void Repair::replace_tree_file(int entry, const char* carried, bool backup)
{
    write_carried(carried, tree_target(carried), backup);
    s.startup_check_states[entry] = 0;
}

void Repair::make_plugins()
{
    if (s.startup_check_states[CHECK_PLUGINS_FOLDER]) {
        if (make_folder(buildtree::resolve_tree_path("plugins"))) {
            write_tree("plugins/", buildtree::resolve_tree_path("plugins"), "plugins/fixes/");
            s.plugins_present = 1;
            s.rewrite_build_options = 1;
        }
        s.startup_check_states[CHECK_PLUGINS_FOLDER] = 0;
    }
    if (s.startup_check_states[CHECK_PLUGINS_ASM] && !s.repair_failed) {
        replace_tree_file(CHECK_PLUGINS_ASM, "plugins/plugins.asm", false);
        s.rewrite_build_options = 1;
    }
    if (s.startup_check_states[CHECK_FIXES] && !s.repair_failed) {
        if (make_folder(buildtree::resolve_tree_path("plugins\\fixes"))) {
            for (const char* file : {"fixes.asm", "shtt.asm", "harvesternewsurfaces.asm"}) {
                const std::string carried = std::string("plugins/fixes/") + file;
                if (s.repair_failed || !write_carried(carried, tree_target(carried)))
                    break;
            }
        }
        if (!s.repair_failed) {
            s.startup_check_states[CHECK_FIXES] = 0;
            s.rewrite_build_options = 1;
        }
    }
}

RepairResult Repair::finish()
{
    if (!s.repair_failed && (s.startup_check_mask & MASK_INCLUDE_FAULTY)) {
        static const char* const search_lines[] = {
            "bmenubuild_ico:\tdc.l icons_slabx1", "icons_units_lg:\tdc.l iconl_carryall",
            "unit_types:\tdc.l _CARRYALL", "builds_types:\tdc.l SLAB"};
        ui::message_box(
            "\u0410ttention | Внимание",
            "include.asm have this type of errors:\nbmenubuild_ico:\tdc.l icons_slabx1\n"
            "icons_units_lg:\tdc.l iconl_carryall\nunit_types:\tdc.l _CARRYALL\n"
            "builds_types:\tdc.l SLAB\n\nyou can change it for 2 strings like this:\n"
            "bmenubuild_ico:\n\tdc.l icons_slabx1\n\ntext for search in include.asm will be "
            "coped into clipboard\n\n\ninclude.asm содержит ошибки, где запись идет в одну строку "
            "типа:\nbmenubuild_ico:\tdc.l icons_slabx1\nicons_units_lg:\tdc.l iconl_carryall\n"
            "unit_types:\tdc.l _CARRYALL\nbuilds_types:\tdc.l SLAB\nнужно сделать перенос на "
            "вторую строку для каждого из этих случаев:\nbmenubuild_ico:\n\tdc.l icons_slabx1\n\n"
            "текст для поиска в include.asm построчно будет скопирован в буфер обмена");
        std::string clip;
        for (const char* line : search_lines)
            clip += (clip.empty() ? "" : "\r\n") + std::string(line);
        ui::model().clipboard().set_text(clip);
        return RepairResult::END_PROGRAM;
    }
    bool pending = s.repair_failed != 0;
    for (int entry = CHECK_WORK_FOLDER; entry <= CHECK_INCLUDE_ASM; ++entry)
        pending = pending || s.startup_check_states[entry] != 0;
    if (pending)
        ui::message_box("Error | Ошибка",
                        "Creation ZOQ's items fail.\n\nСоздание файлов и папок редактора "
                        "завершилось ошибкой." +
                            (outside.empty() ? std::string()
                                             : "\n\n" + buildtree::unmade_folder_text(
                                                            outside.string(), outside)));
    return RepairResult::CONTINUE;
}

std::vector<std::string> read_manifest(const RepairHooks& hooks)
{
    std::vector<std::string> lines;
    const auto text = hooks.carried ? hooks.carried(REPAIR_MANIFEST) : std::nullopt;
    if (!text)
        return lines;
    std::size_t start = 0;
    while (start < text->size()) {
        std::size_t end = text->find('\n', start);
        if (end == std::string_view::npos)
            end = text->size();
        std::string line(text->substr(start, end - start));
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

} // namespace

CarriedFileFinder carried_resources()
{
    return [](std::string_view path) -> std::optional<std::string_view> {
        const auto bytes = resources::find(path);
        if (!bytes.empty())
            return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        // An empty span is also an empty carried file (harvesternewsurfaces.asm, empty lists).
        static const std::vector<std::string> all = resources::list();
        if (std::binary_search(all.begin(), all.end(), std::string(path)))
            return std::string_view();
        return std::nullopt;
    };
}

RepairResult repair_work_folder(const RepairHooks& hooks)
{
    State& s = state();
    s.repair_failed = 0;
    s.rewrite_build_options = 0;
    if (!s.startup_check_states[0])
        return RepairResult::CONTINUE;
    Repair repair{hooks, s, read_manifest(hooks)};
    if (repair.manifest.empty())
        repair.failed();

    // A fresh account may have no Documents folder yet: without it the folder stays missing and
    // every start asks again.
    if (s.startup_check_states[CHECK_GEMS_DATABASE] && os::make_folders(s.gems_database_folder))
        s.startup_check_states[CHECK_GEMS_DATABASE] = 0;
    if (s.startup_check_states[CHECK_WORK_FOLDER])
        repair.make_work_folder();
    // CHECK_BASS is never set: the outside audio library is built into the program.
    if (s.startup_check_states[CHECK_TEST_ASSEMBLER])
        repair.restore_tool(CHECK_TEST_ASSEMBLER, "ASM68K.exe", TREE_ASSEMBLER_COPY, "ASM68K.EXE");
    if (s.startup_check_states[CHECK_TEST_COMBINER])
        repair.restore_tool(CHECK_TEST_COMBINER, "gems_combine.exe", TREE_COMBINER_COPY,
                            "gems_combine.exe");
    if (s.startup_check_states[CHECK_SOX_FOLDER])
        repair.make_sox_folder();
    if (s.startup_check_states[CHECK_FRIGATE_CFG])
        repair.replace_tree_file(CHECK_FRIGATE_CFG, "gfx/sprites_gfx/8_frig_spr_cfg.asm");
    if (s.startup_check_states[CHECK_MAPS_64])
        repair.replace_tree_file(CHECK_MAPS_64, "maps_64.asm");
    if (s.startup_check_states[CHECK_MAPS_128]) {
        repair.replace_tree_file(CHECK_MAPS_128, "maps_128.asm");
        s.startup_check_mask &= ~static_cast<std::uint32_t>(MASK_MAPS_128);
    }
    repair.make_plugins();
    if (s.rewrite_build_options && hooks.save_build_rom_info)
        hooks.save_build_rom_info();
    if (s.startup_check_states[CHECK_INCLUDE_ASM] && !s.repair_failed)
        repair.replace_tree_file(CHECK_INCLUDE_ASM, "include.asm");
    return repair.finish();
}

} // namespace shell
