// The sample tree with every assembler source rewritten into other forms the assembler reads as
// the same bytes: every page shows what it shows on the sample, and a Save without an edit leaves
// every file as it was.
#include "platform/os/text_codec.h"
#include "platform/ui/model.h"
#include "platform/ui/presenter.h"
#include "shell/app/event_loop.h"
#include "shell/app/startup.h"
#include "shell/app/state.h"
#include "shell/asm_forms.h"
#include "shell/program_fixture.h"
#include "shell/texts/dialogs_page.h"
#include "shell/texts/language_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace shelltest {
namespace {

namespace fs = std::filesystem;

constexpr int ITEM_LIST = 126;
constexpr int SAVE_BUTTON = 125;
// Rows looked at on each page: enough to pass every kind of record of the sample.
constexpr int ROWS_PER_PAGE = 40;

using TreeBytes = std::map<std::string, std::string>;

TreeBytes tree_bytes(const fs::path& root)
{
    TreeBytes files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), root).generic_string()] =
                testenv::read_bytes(entry.path());
    }
    return files;
}

std::uint64_t picture_hash(const ui::Picture& picture)
{
    std::uint64_t hash = 1469598103934665603ull;
    const std::size_t count = std::size_t(picture.width()) * std::size_t(picture.height());
    for (std::size_t i = 0; i < count; ++i)
        hash = (hash ^ picture.pixels()[i]) * 1099511628211ull;
    return hash ^ (std::uint64_t(picture.width()) << 32 | std::uint64_t(picture.height()));
}

// What the user sees of the shown controls: texts, states, rows and canvas pictures, one line
// each, and the boxes shown since the last look.
using Seen = std::map<std::string, std::string>;

void look(const std::string& where, Seen& seen)
{
    ui::Model& model = ui::model();
    model.flush_surfaces();
    for (int number = 0; number < 0x10000; ++number) {
        const ui::Control* control = model.find_control(number);
        if (control == nullptr || !control->visible)
            continue;
        std::ostringstream line;
        line << "\"" << control->text << "\" " << control->state;
        for (const ui::ListItem& item : control->items) {
            line << " [";
            for (const std::string& cell : item.cells)
                line << cell << "|";
            line << (item.checked ? "x" : "") << "]";
        }
        if (control->kind == ui::ControlKind::CANVAS) {
            if (const auto surface = model.canvas_surface(number))
                line << " picture " << picture_hash(surface->snapshot());
        }
        seen[where + " #" + std::to_string(number)] = line.str();
    }
    int count = 0;
    for (const ui::DialogRequest& box : ui::headless().shown())
        seen[where + " box " + std::to_string(++count)] = box.title + " / " + box.text;
    ui::headless().clear_shown();
}

void settle()
{
    shell::run_event_loop(shell::LoopMode::UNTIL_IDLE);
}

// The mentat texts and the password of every house and mission of the Dialogs page.
void look_at_every_mission(const std::string& where, Seen& seen)
{
    constexpr int HOUSES[] = {shell::BUTTON_HARKONNEN, shell::BUTTON_ATREIDES, shell::BUTTON_ORDOS,
                              shell::BUTTON_FREMENS, shell::BUTTON_SARDAUKARS};
    for (const int house : HOUSES) {
        ui::model().user_click(house);
        settle();
        for (int mission = 0; mission < 9; ++mission) {
            ui::model().user_set_state(shell::COMBO_MISSION, mission);
            settle();
            look(where + " house " + std::to_string(house) + " mission " + std::to_string(mission),
                 seen);
        }
    }
}

// Every page of the main window, each of its first rows chosen in turn.
Seen look_at_every_page()
{
    Seen seen;
    const std::vector<shell::MainPage> pages = shell::state().registry.main_pages();
    for (const shell::MainPage& page : pages) {
        ui::model().user_click(page.button.control);
        settle();
        const std::string name = "page " + std::to_string(page.button.page);
        look(name, seen);
        if (ui::model().control_visible(shell::BUTTON_HARKONNEN))
            look_at_every_mission(name, seen);
        const int rows = std::min(ui::model().item_count(ITEM_LIST), ROWS_PER_PAGE);
        for (int row = 0; row < rows && ui::model().control_visible(ITEM_LIST); ++row) {
            ui::model().user_select_row(ITEM_LIST, row);
            settle();
            look(name + " row " + std::to_string(row), seen);
        }
    }
    return seen;
}

// Every page's Save for each of its first rows, nothing edited.
void save_every_page_without_an_edit()
{
    for (const shell::MainPage& page : shell::state().registry.main_pages()) {
        ui::model().user_click(page.button.control);
        settle();
        // The Language page's Apply with the flags as they are.
        if (ui::model().control_visible(shell::BUTTON_LANGUAGE_APPLY)) {
            ui::model().user_click(shell::BUTTON_LANGUAGE_APPLY);
            settle();
        }
        const int rows = std::min(ui::model().item_count(ITEM_LIST), ROWS_PER_PAGE);
        for (int row = 0; row < rows && ui::model().control_visible(ITEM_LIST); ++row) {
            ui::model().user_select_row(ITEM_LIST, row);
            settle();
            if (ui::model().control_visible(SAVE_BUTTON) &&
                ui::model().control_enabled(SAVE_BUTTON)) {
                ui::model().user_click(SAVE_BUTTON);
                settle();
            }
        }
    }
    ui::headless().clear_shown();
}

// What the forms showed otherwise than the sample, control by control.
std::vector<std::string> differences(const Seen& sample, const Seen& forms)
{
    std::vector<std::string> out;
    Seen all = sample;
    all.insert(forms.begin(), forms.end());
    for (const auto& [where, unused] : all) {
        const auto a = sample.find(where);
        const auto b = forms.find(where);
        const std::string shown_a = a == sample.end() ? "(nothing)" : a->second;
        const std::string shown_b = b == forms.end() ? "(nothing)" : b->second;
        if (shown_a != shown_b)
            out.push_back(where + "\n  sample: " + shown_a.substr(0, 300) +
                          "\n  forms:  " + shown_b.substr(0, 300));
    }
    return out;
}

std::vector<std::string> changed_files(const TreeBytes& before, const TreeBytes& after)
{
    std::vector<std::string> out;
    for (const auto& [path, bytes] : after) {
        const auto old = before.find(path);
        if (old == before.end())
            out.push_back(path + " (new)");
        else if (old->second != bytes)
            out.push_back(path);
    }
    for (const auto& [path, bytes] : before) {
        if (!after.contains(path))
            out.push_back(path + " (removed)");
    }
    return out;
}

class TreeForms : public ProgramTest, public ::testing::WithParamInterface<std::uint32_t> {
protected:
    void start()
    {
        ui::headless().set_unexpected_dialog_hook([](const ui::DialogRequest&) {});
        const shell::StartupResult result = shell::start_up(options);
        ASSERT_EQ(result, shell::StartupResult::READY) << testing::PrintToString(take_boxes());
        settle();
    }
    void end()
    {
        shell::common_end();
        reset_every_state();
        reset_ui();
    }
    // Rewrites every assembler source of the tree; returns how many.
    int rewrite_sources(std::uint32_t seed)
    {
        AsmFormRewriter rewriter(seed);
        int count = 0;
        for (const auto& entry : fs::recursive_directory_iterator(tree())) {
            if (!entry.is_regular_file() || entry.path().extension() != ".asm")
                continue;
            // A line of the block animations is one frame, and a line of a sprite configuration
            // one part, as the program's own checks of those files say.
            const std::string name = entry.path().filename().string();
            const bool keep_rows = name == "blk_anims.asm" || name.ends_with("spr_cfg.asm") ||
                                   name.ends_with("sprites_cfgs.asm");
            // Names, mentat texts and passwords: their quoted texts in other forms too.
            const bool texts = name.starts_with("unit_names_") ||
                               name.starts_with("builds_names_") ||
                               name.starts_with("dialogs_hack") || name.starts_with("password");
            testenv::write_bytes(entry.path(), rewriter.rewrite(testenv::read_bytes(entry.path()),
                                                                keep_rows, texts));
            ++count;
        }
        return count;
    }
};

TEST_P(TreeForms, EveryPageShowsTheSampleAndASaveWithoutAnEditKeepsEveryByte)
{
    splash_off();
    start();
    const Seen sample = look_at_every_page();
    end();

    ASSERT_GT(rewrite_sources(GetParam()), 50);
    start();
    const Seen forms = look_at_every_page();
    EXPECT_EQ(differences(sample, forms), std::vector<std::string>{});

    const TreeBytes before = tree_bytes(tree());
    save_every_page_without_an_edit();
    EXPECT_EQ(changed_files(before, tree_bytes(tree())), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Seeds, TreeForms, ::testing::Values(11u, 2024u, 90210u));

} // namespace
} // namespace shelltest
