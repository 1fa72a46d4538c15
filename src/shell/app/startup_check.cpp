// The start-up check rows: what is tested, in which order, and what each failure leaves for the
// repair.
#include "shell/app/startup_check.h"

#include "buildtree/asm_source.h"
#include "buildtree/include_loader.h"
#include "buildtree/tree_file.h"
#include "shell/app/crc32.h"
#include "shell/app/state.h"
#include "sound/sample_import.h"

#include <fstream>
#include <new>
#include <system_error>

namespace shell {

namespace fs = std::filesystem;

namespace {

bool is_folder(const fs::path& path)
{
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool is_nonempty_file(const fs::path& path)
{
    std::error_code ec;
    if (!fs::is_regular_file(path, ec))
        return false;
    const auto size = fs::file_size(path, ec);
    return !ec && size > 0;
}

struct CheckRun {
    State& s;
    std::vector<StartupCheckRow> rows;

    void pass(const char* item, const char* status = "check")
    {
        rows.push_back({item, status, false});
    }
    void fail(const char* item, const char* status, std::initializer_list<int> entries,
              std::uint32_t bit = 0)
    {
        rows.push_back({item, status, true});
        s.startup_check_states[0] = 1;
        for (int entry : entries)
            s.startup_check_states[entry] = 1;
        s.startup_check_mask |= bit;
    }
};

// A test-kit tool: present, or missing with a copy in the tree that "fix" installs (a failure),
// or missing with nothing to install (shown, not failed: the program carries no executables).
void check_test_tool(CheckRun& run, const char* item, const fs::path& tool, const char* tree_copy,
                     int entry, std::uint32_t bit)
{
    if (is_nonempty_file(tool))
        run.pass(item);
    else if (is_nonempty_file(buildtree::resolve_tree_path(tree_copy)))
        run.fail(item, "no", {entry}, bit);
    else
        run.pass(item, "no");
}

void check_fingerprint(CheckRun& run, const char* item, const char* file, const char* outdated,
                       int entry, std::uint32_t bit)
{
    if (file_fingerprint(buildtree::resolve_tree_path(file)) == outdated)
        run.fail(item, "old", {entry}, bit);
    else
        run.pass(item);
}

void check_work_folder(CheckRun& run)
{
    State& s = run.s;
    if (!is_folder(s.work_folder)) {
        run.fail("ZOQ folder", "no", {CHECK_WORK_FOLDER, CHECK_SOX_FOLDER});
        return;
    }
    run.pass("ZOQ folder");
    check_test_tool(run, "gems asm68k", s.work_folder / "gemstest" / "ASM68K.EXE",
                    TREE_ASSEMBLER_COPY, CHECK_TEST_ASSEMBLER, MASK_TEST_ASSEMBLER);
    check_test_tool(run, "gems combine", s.work_folder / "gemstest" / "gems_combine.exe",
                    TREE_COMBINER_COPY, CHECK_TEST_COMBINER, MASK_TEST_COMBINER);
    if (is_folder(s.sox_folder))
        run.pass("SOX");
    else
        run.fail("SOX", "no", {CHECK_SOX_FOLDER}, MASK_SOX_FOLDER);
}

void check_plugins(CheckRun& run)
{
    if (!is_folder(buildtree::resolve_tree_path("plugins"))) {
        run.fail("plugins folder", "no", {CHECK_PLUGINS_FOLDER, CHECK_PLUGINS_ASM, CHECK_FIXES});
        return;
    }
    run.s.plugins_present = 1;
    run.pass("plugins folder");
    const fs::path plugins_asm = buildtree::resolve_tree_path("plugins\\plugins.asm");
    const std::string fingerprint = file_fingerprint(plugins_asm);
    if (fingerprint == "5d8f73b5")
        run.fail("plugins.asm", "old", {CHECK_PLUGINS_ASM});
    else if (fingerprint.empty())
        run.fail("plugins.asm", "no", {CHECK_PLUGINS_ASM});
    else
        run.pass("plugins.asm");
    if (is_folder(buildtree::resolve_tree_path("plugins\\fixes")))
        run.pass("fixes");
    else
        run.fail("fixes", "no", {CHECK_FIXES});
}

void check_include_asm(CheckRun& run)
{
    const fs::path path = buildtree::resolve_tree_path("include.asm");
    const std::string fingerprint = file_fingerprint(path);
    if (fingerprint == "5db5c02b") {
        run.pass("include.asm");
        return;
    }
    if (fingerprint == "0ac5d032" || fingerprint == "e20a5067") {
        run.fail("include.asm", "old", {CHECK_INCLUDE_ASM}, MASK_INCLUDE_OUTDATED);
        return;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in || fingerprint.empty()) {
        run.fail("include.asm", "fail", {CHECK_INCLUDE_ASM});
        return;
    }
    std::string bytes;
    try {
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::bad_alloc&) {
        return;
    }
    if (run.s.include_asm_size > 0 &&
        static_cast<std::size_t>(run.s.include_asm_size) < bytes.size())
        bytes.resize(static_cast<std::size_t>(run.s.include_asm_size));
    // Only what the loader cannot read is an error: its own reading decides.
    if (!buildtree::unread_include_tables(buildtree::AsmSource::from_bytes(bytes)).empty())
        run.fail("include.asm", "errors", {}, MASK_INCLUDE_FAULTY);
    else
        run.pass("include.asm");
}

} // namespace

std::vector<StartupCheckRow> collect_startup_check_rows()
{
    CheckRun run{state(), {}};
    State& s = run.s;
    s.startup_check_states.fill(0);
    s.startup_check_mask = 0;

    if (is_folder(s.gems_database_folder))
        run.pass("GEMSDATABASE");
    else
        run.fail("GEMSDATABASE", "no", {CHECK_GEMS_DATABASE}, MASK_GEMS_DATABASE);
    check_work_folder(run);
    // The outside audio library is our own built-in import layer: "no" only when it does not work
    // (nothing to repair; the samples editor stays closed).
    run.pass("bass.dll", sound::sample_import_available() ? "check" : "no");
    check_fingerprint(run, "frigate spr cfg", "gfx\\sprites_gfx\\8_frig_spr_cfg.asm", "d34fe558",
                      CHECK_FRIGATE_CFG, MASK_FRIGATE_CFG);
    check_fingerprint(run, "maps 64", "maps_64.asm", "aab8d818", CHECK_MAPS_64, MASK_MAPS_64);
    check_fingerprint(run, "maps 128", "maps_128.asm", "70ec4119", CHECK_MAPS_128, MASK_MAPS_128);
    check_plugins(run);
    check_include_asm(run);
    return run.rows;
}

} // namespace shell
