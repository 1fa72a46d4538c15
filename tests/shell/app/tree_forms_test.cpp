// The sample tree with every assembler source rewritten into other forms the assembler reads as
// the same bytes: every page shows what it shows on the sample, a Save without an edit leaves
// every file as it was, and a Save after one edit changes only the edited value's text.
#include "buildtree/asm_layout.h"
#include "buildtree/tree_tables.h"
#include "platform/os/text_codec.h"
#include "platform/ui/model.h"
#include "platform/ui/presenter.h"
#include "shell/app/event_loop.h"
#include "shell/app/main_window.h"
#include "shell/app/page_switch.h"
#include "shell/app/startup.h"
#include "shell/app/state.h"
#include "shell/asm_forms.h"
#include "shell/map_editor/map_page.h"
#include "shell/mentats/mentat_page.h"
#include "shell/metatile_editor/metatile_page.h"
#include "shell/program_fixture.h"
#include "shell/texts/dialogs_page.h"
#include "shell/texts/language_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace shelltest {
namespace {

// The pages of the main window, the Map Editor first: walked last, its Saves made the walk a
// few seconds slower.
std::vector<const shell::MainPage*> pages_to_walk()
{
    std::vector<const shell::MainPage*> pages = shell::pages_by_number();
    std::stable_partition(pages.begin(), pages.end(), [](const shell::MainPage* page) {
        return page->button.page == shell::PAGE_MAP_EDITOR;
    });
    return pages;
}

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
    for (const shell::MainPage* declared : pages_to_walk()) {
        const shell::MainPage& page = *declared;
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
    for (const shell::MainPage* declared : pages_to_walk()) {
        const shell::MainPage& page = *declared;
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

// The text of a line with each operand's text taken out: what must stay when only operands change.
std::string outside_operands(const std::string& text, const buildtree::AsmStatement& statement)
{
    std::string out;
    std::size_t at = 0;
    for (const buildtree::AsmOperand& operand : statement.operands) {
        out += text.substr(at, operand.begin - at) + '\x01';
        at = operand.end;
    }
    return out + text.substr(at);
}

// The line ends of a file's bytes, in order ("" for a last line without its end).
std::vector<std::string> line_ends(const std::string& bytes)
{
    std::vector<std::string> ends;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t end = bytes.find('\n', at);
        if (end == std::string::npos) {
            ends.push_back("");
            break;
        }
        ends.push_back(end > at && bytes[end - 1] == '\r' ? "\r\n" : "\n");
        at = end + 1;
    }
    return ends;
}

struct OperandChange {
    std::string where; // file and line
    std::string before;
    std::string after;
};

// What a Save changed in the tree: the operands of assembler sources, the other files (looked at
// only as changed or not), and every change to a source beyond an operand's text.
struct TreeChange {
    std::vector<OperandChange> operands;
    std::vector<std::string> other_files;
    std::vector<std::string> faults;
};

TreeChange tree_change(const TreeBytes& before, const TreeBytes& after)
{
    TreeChange change;
    for (const std::string& path : changed_files(before, after)) {
        if (!path.ends_with(".asm")) {
            change.other_files.push_back(path);
            continue;
        }
        const std::string& old_bytes = before.at(path);
        const std::string& new_bytes = after.at(path);
        const auto old_source = buildtree::AsmSource::from_bytes(old_bytes);
        const auto new_source = buildtree::AsmSource::from_bytes(new_bytes);
        if (line_ends(old_bytes) != line_ends(new_bytes) ||
            old_source.size() != new_source.size()) {
            change.faults.push_back(path + ": lines or line ends changed");
            continue;
        }
        for (std::size_t i = 0; i < old_source.size(); ++i) {
            const std::string& a = old_source.text(i);
            const std::string& b = new_source.text(i);
            if (a == b)
                continue;
            const std::string where = path + ":" + std::to_string(i + 1);
            const auto& sa = old_source.statement(i);
            const auto& sb = new_source.statement(i);
            if (sa.operands.size() != sb.operands.size() ||
                outside_operands(a, sa) != outside_operands(b, sb)) {
                change.faults.push_back(where + ": \"" + a + "\" became \"" + b + "\"");
                continue;
            }
            for (std::size_t k = 0; k < sa.operands.size(); ++k) {
                if (sa.operands[k].text != sb.operands[k].text)
                    change.operands.push_back({where, sa.operands[k].text, sb.operands[k].text});
            }
        }
    }
    return change;
}

// A field a user types a number into: on the main window, shown (its containers too, on the
// panel tab shown), enabled and editable, showing a whole number.
bool number_field(const ui::Control& control)
{
    const std::string& text = control.text;
    if (control.kind != ui::ControlKind::TEXT_FIELD || control.window != shell::MAIN_WINDOW ||
        !control.enabled || control.options & ui::OPTION_READ_ONLY ||
        text.find_first_not_of("0123456789", text.starts_with('-') ? 1 : 0) != std::string::npos ||
        text.empty() || text == "-")
        return false;
    for (const ui::Control* c = &control; c != nullptr; c = ui::model().find_control(c->parent)) {
        const ui::Control* parent = ui::model().find_control(c->parent);
        if (!c->visible || (parent != nullptr && parent->kind == ui::ControlKind::PANEL &&
                            parent->state != c->tab))
            return false;
    }
    return true;
}

std::vector<int> number_fields()
{
    std::vector<int> out;
    for (int number = 0; number < 0x10000; ++number) {
        const ui::Control* control = ui::model().find_control(number);
        if (control != nullptr && number_field(*control))
            out.push_back(number);
    }
    return out;
}

// The button of its page a field's value is confirmed with before a Save takes it: an animation
// frame's fields go into its row with the row's button.
std::optional<int> confirm_button(int field)
{
    if (field == shell::FIELD_ANIM_METATILE || field == shell::FIELD_ANIM_TIME)
        return shell::BUTTON_STORE_ANIM_ROW;
    return std::nullopt;
}

// Fields no Save writes: the mentat's eye and mouth positions only place the demo's face (the
// mentat files take the positions from the picture).
bool saved_by_no_page(int field)
{
    return field == shell::MENTAT_EYES_X || field == shell::MENTAT_EYES_Y ||
           field == shell::MENTAT_MOUTH_X || field == shell::MENTAT_MOUTH_Y;
}

// What one Save changed: faults found, how many values changed, the other files changed.
struct EditSeen {
    std::vector<std::string> faults;
    std::size_t edits = 0;
    std::vector<std::string> other_files;
};

// Operands compared line by line: the one edited operand must read as `typed` where it read as
// `value`, in its own notation, and nothing but operands may change.
EditSeen operand_edits(const TreeBytes& before, const TreeBytes& after, long value, long typed)
{
    const TreeChange change = tree_change(before, after);
    EditSeen seen{change.faults, change.operands.size(), change.other_files};
    for (const OperandChange& operand : change.operands) {
        const std::optional<std::int64_t> was = buildtree::parse_asm_number(operand.before);
        if (!was || *was != value ||
            operand.after != buildtree::format_asm_number_like(operand.before, typed))
            seen.faults.push_back(operand.where + " \"" + operand.before + "\" became \"" +
                                  operand.after + "\"");
    }
    return seen;
}

// Sources compared as the bytes they lay out: one datum (at most a long word) may change, every
// other byte stays where it was, however the lines holding it were split.
EditSeen layout_edits(const TreeBytes& before, const TreeBytes& after)
{
    EditSeen seen;
    for (const std::string& path : changed_files(before, after)) {
        if (!path.ends_with(".asm") || !before.contains(path)) {
            seen.other_files.push_back(path);
            continue;
        }
        const auto old_bytes =
            buildtree::AsmLayout(buildtree::AsmSource::from_bytes(before.at(path))).bytes();
        const auto new_bytes =
            buildtree::AsmLayout(buildtree::AsmSource::from_bytes(after.at(path))).bytes();
        std::vector<std::size_t> differ;
        for (std::size_t k = 0; k < std::min(old_bytes.size(), new_bytes.size()); ++k) {
            if (old_bytes[k] != new_bytes[k])
                differ.push_back(k);
        }
        if (old_bytes.size() != new_bytes.size() ||
            (!differ.empty() && differ.back() - differ.front() >= 4))
            seen.faults.push_back(
                path + ": " + std::to_string(differ.size()) + " bytes changed from offset " +
                (differ.empty() ? "-" : std::to_string(differ.front())) + ", size " +
                std::to_string(old_bytes.size()) + " -> " + std::to_string(new_bytes.size()));
        seen.edits += differ.empty() ? 0 : 1;
    }
    return seen;
}

// One edit as the user makes it: into the field, a new number typed, out of the field (and its
// button pressed where the page asks for one), then the page's Save. `files` holds the tree's
// bytes before and after. What went wrong is told against `where`; `layouts` compares sources as
// the bytes they lay out.
std::vector<std::string> edit_and_save(const fs::path& root, TreeBytes& files,
                                       const std::string& where, int field, bool layouts)
{
    ui::Model& model = ui::model();
    const std::string old = model.text(field);
    const long value = std::stol(old);
    const long typed = value > 0 ? value - 1 : value + 1;
    const std::string round =
        where + " field " + std::to_string(field) + " " + old + " -> " + std::to_string(typed);
    const TreeBytes before = std::move(files);
    model.user_focus(field);
    settle();
    model.user_set_text(field, std::to_string(typed));
    settle();
    model.user_focus(ITEM_LIST);
    settle();
    if (const std::optional<int> button = confirm_button(field)) {
        model.user_click(*button);
        settle();
    }
    model.user_click(SAVE_BUTTON);
    settle();
    files = tree_bytes(root);
    const EditSeen seen =
        layouts ? layout_edits(before, files) : operand_edits(before, files, value, typed);

    std::vector<std::string> faults;
    for (const std::string& fault : seen.faults)
        faults.push_back(round + ": " + fault);
    const bool one_edit = seen.edits == 1 && seen.other_files.empty();
    const bool other_file = seen.edits == 0 && !seen.other_files.empty();
    const bool nothing = seen.edits == 0 && seen.other_files.empty();
    if (saved_by_no_page(field) ? !nothing : !one_edit && !other_file) {
        std::string what = round + ": " + std::to_string(seen.edits) + " values and files";
        for (const std::string& file : seen.other_files)
            what += " " + file;
        for (const ui::DialogRequest& box : ui::headless().shown())
            what += "; box " + box.title + " / " + box.text;
        faults.push_back(what);
    }
    ui::headless().clear_shown();
    return faults;
}

// On each page and each of its first rows one number field, a field of the page not edited yet
// first, the seed choosing among them; every fault edit_and_save finds.
std::vector<std::string> edit_every_page(const fs::path& root, std::uint32_t seed, bool layouts)
{
    std::mt19937 random(seed);
    std::vector<std::string> faults;
    TreeBytes files = tree_bytes(root);
    for (const shell::MainPage* declared : pages_to_walk()) {
        const shell::MainPage& page = *declared;
        ui::model().user_click(page.button.control);
        settle();
        std::set<int> edited;
        const int rows = std::min(ui::model().item_count(ITEM_LIST), ROWS_PER_PAGE);
        for (int row = 0; row < std::max(rows, 1); ++row) {
            if (rows > 0) {
                ui::model().user_select_row(ITEM_LIST, row);
                settle();
            }
            std::vector<int> fields = number_fields();
            std::vector<int> fresh;
            std::copy_if(fields.begin(), fields.end(), std::back_inserter(fresh),
                         [&](int field) { return !edited.contains(field); });
            if (!fresh.empty())
                fields = fresh;
            if (fields.empty())
                continue;
            const int field =
                fields[std::uniform_int_distribution<std::size_t>(0, fields.size() - 1)(random)];
            edited.insert(field);
            const std::string where =
                "page " + std::to_string(page.button.page) + " row " + std::to_string(row);
            for (std::string& fault : edit_and_save(root, files, where, field, layouts))
                faults.push_back(std::move(fault));
        }
    }
    return faults;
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
    }
    // Every page shows after `rewrite` what it shows on the sample, and every page's Save without
    // an edit keeps every byte.
    void expect_the_sample_shown_and_kept(const std::function<void()>& rewrite)
    {
        splash_off();
        // What the sample shows is the same for every seed: looked at once.
        static const Seen sample = [this] {
            start();
            Seen seen = look_at_every_page();
            end();
            return seen;
        }();

        rewrite();
        start();
        const Seen forms = look_at_every_page();
        EXPECT_EQ(differences(sample, forms), std::vector<std::string>{});

        const TreeBytes before = tree_bytes(tree());
        save_every_page_without_an_edit();
        EXPECT_EQ(changed_files(before, tree_bytes(tree())), std::vector<std::string>{});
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
            testenv::write_bytes(entry.path(), rewriter.rewrite(testenv::read_bytes(entry.path()),
                                                                keep_rows, holds_texts(name)));
            ++count;
        }
        rewrite_texts_lists_and_configs(seed);
        return count;
    }

    static bool holds_texts(const std::string& name)
    {
        return name.starts_with("unit_names_") || name.starts_with("builds_names_") ||
               name.starts_with("dialogs_hack") || name.starts_with("password");
    }

    // The texts with characters written as numbers, the map lists' paths and the GEMS
    // configurations in other forms.
    void rewrite_texts_lists_and_configs(std::uint32_t seed)
    {
        TextFormRewriter rewriter(seed);
        for (const auto& entry : fs::recursive_directory_iterator(tree())) {
            if (!entry.is_regular_file())
                continue;
            const std::string name = entry.path().filename().string();
            const std::string extension = entry.path().extension().string();
            const bool gems =
                fs::relative(entry.path(), tree()).generic_string().starts_with("gems/");
            const std::string bytes = testenv::read_bytes(entry.path());
            std::string rewritten = bytes;
            if (extension == ".asm" && holds_texts(name))
                rewritten = rewriter.spell_texts(bytes);
            else if (name == "maps_64.asm" || name == "maps_128.asm")
                rewritten = rewriter.restyle_incbins(bytes);
            else if (gems && (extension == ".cfg" || extension == ".ins" || extension == ".sfx"))
                rewritten = rewriter.restyle_gems_config(bytes);
            if (rewritten != bytes)
                testenv::write_bytes(entry.path(), rewritten);
        }
    }
};

TEST_P(TreeForms, EveryPageShowsTheSampleAndASaveWithoutAnEditKeepsEveryByte)
{
    expect_the_sample_shown_and_kept([&] { ASSERT_GT(rewrite_sources(GetParam()), 50); });
}

TEST_P(TreeForms, ASaveAfterOneEditChangesOnlyTheEditedValue)
{
    splash_off();
    ASSERT_GT(rewrite_sources(GetParam()), 50);
    start();
    EXPECT_EQ(edit_every_page(tree(), GetParam(), false), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Seeds, TreeForms, ::testing::Values(11u, 2024u, 90210u));

std::string slashed(std::string_view tree_path)
{
    std::string path(tree_path);
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// The files under `root` that hold `table`: its file, or a family's files as its entry finds them.
std::vector<std::string> table_files(const fs::path& root, const buildtree::TreeTable& table)
{
    std::vector<std::string> paths;
    if (!table.file.empty())
        paths.push_back(slashed(table.file));
    for (const std::string_view file : table.files)
        paths.push_back(slashed(file));
    if (!table.included_by.empty()) {
        const auto list = buildtree::AsmSource::from_bytes(
            testenv::read_bytes(root / slashed(table.included_by)));
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (const std::string file = buildtree::include_file(list.statement(i)); !file.empty())
                paths.push_back(slashed(file));
        }
    }
    return paths;
}

// Every file of the list of tables with the labels of its tables ("" for a family of tables,
// whose labels the file itself gives: every table of the file). A family that ends where the file's
// next label stands (a block animation) takes no label inside: one would start a table of its own.
std::map<std::string, std::vector<std::string>> layout_files(const fs::path& root)
{
    std::map<std::string, std::vector<std::string>> files;
    for (const buildtree::TreeTable& table : buildtree::tree_tables()) {
        const bool ends_at_next_label = table.family &&
                                        table.extent == buildtree::TableExtent::END_LABEL &&
                                        table.end_label.empty();
        for (const std::string& path : table_files(root, table)) {
            std::vector<std::string>& labels = files[path];
            if (!ends_at_next_label)
                labels.push_back(table.family ? std::string() : std::string(table.name));
        }
    }
    return files;
}

// The same tree with every file of the list of tables laid out otherwise (AsmLayoutRewriter):
// labels inside every table, repeated values as dcb, word tables as size-less dc, texts over
// several lines with labels inside and characters as numbers.
class TreeLayouts : public TreeForms {
protected:
    void rewrite_layouts(std::uint32_t seed)
    {
        AsmLayoutRewriter rewriter(seed);
        TextFormRewriter texts(seed);
        // Every table of the list is in the variant: its files are found.
        for (const buildtree::TreeTable& table : buildtree::tree_tables())
            ASSERT_FALSE(table_files(tree(), table).empty()) << table.name;
        const auto files = layout_files(tree());
        for (const auto& [path, labels] : files) {
            const std::string bytes = testenv::read_bytes(tree() / path);
            // A line of the block animations is one frame, of a sprite configuration one part.
            const bool keep_rows = path.ends_with("blk_anims.asm") || path.ends_with("spr_cfg.asm");
            const std::string variant =
                texts.spell_texts(rewriter.rewrite(bytes, labels, keep_rows));
            // The variant lays out the sample's bytes, or the pages would be right to differ.
            ASSERT_EQ(buildtree::AsmLayout(buildtree::AsmSource::from_bytes(variant)).bytes(),
                      buildtree::AsmLayout(buildtree::AsmSource::from_bytes(bytes)).bytes())
                << path;
            ASSERT_NE(variant, bytes) << path;
            testenv::write_bytes(tree() / path, variant);
        }
    }
};

TEST_P(TreeLayouts, EveryPageShowsTheSampleAndASaveWithoutAnEditKeepsEveryByte)
{
    expect_the_sample_shown_and_kept([&] { rewrite_layouts(GetParam()); });
}

TEST_P(TreeLayouts, ASaveAfterOneEditChangesOnlyTheEditedBytes)
{
    splash_off();
    rewrite_layouts(GetParam());
    start();
    EXPECT_EQ(edit_every_page(tree(), GetParam(), true), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Seeds, TreeLayouts, ::testing::Values(7u, 1990u, 4096u));

} // namespace
} // namespace shelltest
