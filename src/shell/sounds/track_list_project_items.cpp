// The track list menu's folder and project items: the song's folder opened on the desktop, the
// GEMS test ROM, one song's project copied with all its files over another, and a song slot
// emptied to a project without instruments.
#include "buildtree/tree_text.h"
#include "buildtree/write_refusal.h"
#include "platform/os/atomic_file.h"
#include "platform/os/paths.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/model.h"
#include "shell/app/main_window.h"
#include "shell/app/page_interfaces.h"
#include "shell/app/registry.h"
#include "shell/app/state.h"
#include "shell/sounds/sounds_page.h"
#include "shell/sounds/sounds_page_state.h"
#include "sound/gems_project.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace shell {

namespace {

constexpr int ITEM_OPEN_SONG_FOLDER = 5;
constexpr int ITEM_COMPILE_TEST_ROM = 6;
constexpr int ITEM_COPY = 8;
constexpr int ITEM_PASTE = 9;
constexpr int ITEM_REMOVE_CONTEXT = 68;
constexpr const char* TEST_PROJECT_ROW = "My\\000\\000.cfg";

using Bytes = std::vector<std::uint8_t>;

struct Row {
    int index = -1;
    std::string text;
};

// The selected track list row; nullopt without a selection or on an empty row.
std::optional<Row> selected_row()
{
    ui::Model& m = ui::model();
    const int row = m.state(LIST_ITEMS);
    if (row < 0)
        return std::nullopt;
    std::string text = m.item_text(LIST_ITEMS, row);
    if (text.empty())
        return std::nullopt;
    return Row{row, std::move(text)};
}

// The folder a row's project must stay in: the test kit's for row 0, else the tree's gems folder.
fs::path project_root(int row)
{
    if (row == 0)
        return state().work_folder / "gemstest";
    std::error_code ec;
    return fs::absolute(state().program_folder / "gems", ec);
}

void open_song_folder(const Row& row)
{
    const fs::path project = track_project_path(row.index, row.text);
    if (project.empty())
        return;
    // Only a real folder inside its root goes to the desktop: a file or a link there could be
    // run by the opener.
    const std::optional<fs::path> folder =
        os::real_folder_within(project.parent_path(), project_root(row.index));
    if (folder)
        state().registry.need<iface::DesktopOpener>().open_folder(folder->string());
}

// The project file of a row as Copy and Paste name it: the test kit's when the row is the test
// project's, else the tree's gems folder's.
fs::path copy_target(const std::string& text)
{
    return track_project_path(text == TEST_PROJECT_ROW ? 0 : 1, text);
}

// The real place of a project folder, when it is a folder within `root` and in the tree; a link
// that stays there is followed, as every write follows it.
std::optional<fs::path> slot_folder(const fs::path& folder, const fs::path& root)
{
    std::error_code ec;
    if (!fs::is_directory(folder, ec) || os::leads_out_of_tree(folder))
        return std::nullopt;
    const fs::path real = fs::canonical(folder, ec);
    if (ec || !os::lies_within(real, root))
        return std::nullopt;
    return real;
}

bool is_plain_file(const fs::path& file)
{
    std::error_code ec;
    return fs::symlink_status(file, ec).type() == fs::file_type::regular;
}

// Copies files of one project folder into another by their plain names, each at most once, and
// keeps the names that could not be copied.
class ProjectCopy {
public:
    ProjectCopy(fs::path from, fs::path to) : m_from(std::move(from)), m_to(std::move(to)) {}

    // Copies the source folder's file `name` to the target folder and gives its bytes (nullopt
    // when it cannot be read); a name that cannot be copied is kept as failed. A name met again
    // gives the first result.
    std::optional<Bytes> copy(const std::string& name)
    {
        const auto done = m_done.find(name);
        if (done != m_done.end())
            return done->second;
        std::optional<Bytes> bytes = read_source(name);
        if (!bytes || !copy_bytes(*bytes, target(name)))
            m_failed.push_back(name);
        m_done.emplace(name, bytes);
        return bytes;
    }

    // Writes the project file itself over `target`.
    bool copy_project(const Bytes& bytes, const fs::path& target)
    {
        return copy_bytes(bytes, target);
    }

    const std::vector<std::string>& failed() const { return m_failed; }

private:
    std::optional<Bytes> read_source(const std::string& name) const
    {
        // Names from a project are plain file names of its own folder: a path, "..", or a link
        // could reach files outside it.
        if (!sound::is_plain_file_name(name))
            return std::nullopt;
        const std::optional<fs::path> file = os::tree_path(m_from, name);
        if (!file || !is_plain_file(*file))
            return std::nullopt;
        return sound::read_gems_file(*file);
    }
    std::optional<fs::path> target(const std::string& name) const
    {
        if (!sound::is_plain_file_name(name))
            return std::nullopt;
        // An existing file of the name in another case is the one the readers would find.
        return os::tree_path(m_to, name);
    }
    static bool copy_bytes(const Bytes& bytes, const std::optional<fs::path>& target)
    {
        std::error_code ec;
        if (!target || (fs::exists(fs::symlink_status(*target, ec)) && !is_plain_file(*target)))
            return false;
        return os::write_file_atomic(
            *target, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }

    fs::path m_from;
    fs::path m_to;
    std::map<std::string, std::optional<Bytes>> m_done;
    std::vector<std::string> m_failed;
};

// Lines of a project or instrument file that name a file, by keyword.
std::vector<std::string> named_files(const Bytes& bytes, const char* keyword)
{
    std::vector<std::string> names;
    for (const sound::GemsProjectLine& line :
         sound::read_gems_project_lines(sound::gems_project_text(bytes))) {
        if (line.keyword == keyword)
            names.push_back(line.file);
    }
    return names;
}

void report_partial_paste(const std::vector<std::string>& failed)
{
    std::string names;
    for (const std::string& name : failed)
        names += "\n" + name;
    ui::message_box("Error! | Ошибка!",
                    "The project is pasted only in part, these files were not copied: | Проект "
                    "вставлен не полностью, эти файлы не скопированы:" +
                        names);
}

void paste_project(const std::string& copied, const Row& row)
{
    if (copied.empty())
        return;
    const fs::path source = copied;
    if (!is_plain_file(source))
        return;
    const fs::path target = copy_target(row.text);
    if (target.empty())
        return;
    const std::optional<Bytes> project = sound::read_gems_file(source);
    const std::optional<fs::path> target_folder =
        slot_folder(target.parent_path(), project_root(row.text == TEST_PROJECT_ROW ? 0 : 1));
    ProjectCopy copy(source.parent_path(), target_folder.value_or(fs::path()));
    if (!project || !target_folder ||
        !copy.copy_project(*project, *target_folder / target.filename())) {
        report_partial_paste({target.filename().string()});
        return;
    }
    for (const std::string& code : named_files(*project, "code"))
        copy.copy(code);
    for (const std::string& instrument : named_files(*project, "instrument")) {
        if (const auto ins = copy.copy(instrument)) {
            for (const std::string& raw : named_files(*ins, "importraw"))
                copy.copy(raw);
        }
    }
    for (const std::string& sample : named_files(*project, "sample")) {
        if (const auto sfx = copy.copy(sample)) {
            const std::string raw =
                sound::read_gems_sample_config(sound::gems_project_text(*sfx)).raw;
            if (!raw.empty())
                copy.copy(raw);
        }
    }
    for (const std::string& modulation : named_files(*project, "modulation"))
        copy.copy(modulation);
    if (!copy.failed().empty())
        report_partial_paste(copy.failed());
}

void report_unwritten(const fs::path& file)
{
    ui::message_box("error | ошибка",
                    buildtree::unwritten_file_text(file.filename().string(), file));
}

// Writes one file of an emptied slot; a file that cannot be written is named in a box.
void write_slot_file(const fs::path& file, const std::vector<std::string>& lines)
{
    if (!buildtree::write_file_lines(file, lines))
        report_unwritten(file);
}

void remove_context(const Row& row)
{
    if (ui::message_box("Attention | Внимание",
                        "Are you sure want to delete context of this slot?\n\nВы уверены что "
                        "хотите обнулить данный слот?",
                        ui::MessageButtons::YES_NO) != ui::MessageAnswer::YES)
        return;
    State& s = state();
    s.players.forget_gems_project();
    const std::optional<fs::path> project = os::tree_path(s.program_folder, "gems\\" + row.text);
    if (!project)
        return;
    // The slot's folder comes from the tree's song list: it must really lie in the tree.
    const std::optional<fs::path> folder = slot_folder(project->parent_path(), s.program_folder);
    const std::string name = project->stem().string();
    if (!folder) {
        report_unwritten(*project);
        return;
    }
    write_slot_file(*folder / project->filename(), {"code '" + name + ".code'"});
    write_slot_file(*folder / (name + ".code"),
                    {" SECTION HEADER", " dc.b 0", "", " SECTION CODE"});
}

void on_item(SoundsPageState& sounds, const ui::Event& event)
{
    const std::optional<Row> row = selected_row();
    if (!row)
        return;
    State& s = state();
    switch (event.menu_item) {
    case ITEM_OPEN_SONG_FOLDER:
        open_song_folder(*row);
        break;
    case ITEM_COMPILE_TEST_ROM:
        s.registry.need<iface::GemsTestRom>().build_and_run();
        break;
    case ITEM_COPY: {
        const fs::path project = copy_target(row->text);
        sounds.copied_track_config = project.string();
        break;
    }
    case ITEM_PASTE:
        paste_project(sounds.copied_track_config, *row);
        break;
    case ITEM_REMOVE_CONTEXT:
        remove_context(*row);
        break;
    default:
        break;
    }
}

} // namespace

void register_track_list_project_items(Registry& registry, SoundsPageState& sounds)
{
    const auto handler = [&sounds](const ui::Event& event) { on_item(sounds, event); };
    registry.add_menu_items({ITEM_OPEN_SONG_FOLDER, ITEM_COMPILE_TEST_ROM, ITEM_COPY, ITEM_PASTE},
                            handler);
    registry.add_menu_items({ITEM_REMOVE_CONTEXT}, handler);
}

} // namespace shell
