// The melody options window: the project's files and the song's settings, saved into its code.
#include "shell/melody_options/melody_options.h"

#include "buildtree/asm_text.h"
#include "buildtree/write_refusal.h"
#include "platform/os/atomic_file.h"
#include "platform/os/paths.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/model.h"
#include "shell/app/kit/number_fields.h"
#include "shell/app/kit/page_controls.h"
#include "shell/app/kit/static_controls.h"
#include "shell/app/kit/track_list.h"
#include "shell/app/main_window.h"
#include "shell/app/page_interfaces.h"
#include "shell/app/registry.h"
#include "shell/app/state.h"
#include "shell/app/tool_window.h"
#include "sound/gems_project.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

namespace shell {

namespace {

namespace fs = std::filesystem;

constexpr int WIDTH = 520;
constexpr int HEIGHT = 330;
constexpr const char* TITLE = "Melody Options | опции мелодии";
constexpr const char* ATTENTION = "Attention | Внимание";
constexpr const char* ERROR_TITLE = "error | ошибка";

constexpr StaticControl STATICS[] = {
    {2901, ui::ControlKind::TEXT, 10, 12, 90, 20, "project | проект"},
    {2903, ui::ControlKind::FRAME, 5, 38, 510, 185, "files | файлы"},
    {2905, ui::ControlKind::FRAME, 5, 228, 510, 97, "song | мелодия"},
    {2906, ui::ControlKind::TEXT, 15, 250, 100, 20, "tempo | темп"},
    {2908, ui::ControlKind::TEXT, 205, 250, 190, 20, "master volume | общая громкость"},
};

// The project's lines that name one of its files, with what the list calls them.
struct FileKind {
    const char* keyword;
    const char* caption;
};
constexpr FileKind FILE_KINDS[] = {
    {"code", "code | код"},
    {"instrument", "instrument | инструмент"},
    {"sample", "sample | сэмпл"},
    {"modulation", "modulation | модуляция"},
};

std::string cant_read(const std::string& name)
{
    return "cant read file " + name + " | не удалось прочитать файл " + name;
}

// The last component of a path the tree may write with either separator.
std::string last_name(const std::string& path)
{
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// `path` with "/" separators and without the leading `base` and separator; nullopt when `path`
// does not lie under `base`.
std::optional<std::string> below(std::string path, const fs::path& base)
{
    std::replace(path.begin(), path.end(), '\\', '/');
    std::string prefix = base.generic_string();
    if (!prefix.empty() && prefix.back() != '/')
        prefix += '/';
    if (prefix.size() <= 1 || !path.starts_with(prefix))
        return std::nullopt;
    return path.substr(prefix.size());
}

sound::SongSettings field_settings()
{
    return {field_number(FIELD_MELODY_TEMPO, 0, sound::SONG_TEMPO_MAX),
            field_number(FIELD_MELODY_MASTER_VOLUME, sound::SONG_MASTER_VOLUME_MIN,
                         sound::SONG_MASTER_VOLUME_MAX)};
}

void show_settings(const sound::SongSettings& settings)
{
    ui::Model& m = ui::model();
    m.set_text(FIELD_MELODY_TEMPO, std::to_string(settings.tempo));
    m.set_text(FIELD_MELODY_MASTER_VOLUME, std::to_string(settings.master_volume));
}

// A file's state in the list: its size, or why it is not there.
std::string file_state(const fs::path& folder, const std::string& name)
{
    if (!sound::is_plain_file_name(name))
        return "outside the folder | вне папки";
    const std::optional<fs::path> file = os::tree_path(folder, name);
    std::error_code ec;
    if (!file || !fs::is_regular_file(*file, ec))
        return "missing | нет файла";
    return std::to_string(fs::file_size(*file, ec));
}

void fill_files(const fs::path& project, const std::vector<sound::GemsProjectLine>& lines)
{
    ui::Model& m = ui::model();
    for (const sound::GemsProjectLine& line : lines) {
        const auto kind =
            std::find_if(std::begin(FILE_KINDS), std::end(FILE_KINDS),
                         [&line](const FileKind& k) { return line.keyword == k.keyword; });
        if (kind == std::end(FILE_KINDS))
            continue;
        // A code line has no name before its file.
        const std::string name = line.keyword == "code" ? "" : line.name;
        m.add_item(LIST_MELODY_FILES, -1,
                   std::string(kind->caption) + "\n" + name + "\n" + line.file + "\n" +
                       file_state(project.parent_path(), line.file));
    }
}

// The code file of the project and its settings; the status line tells why they cannot be
// edited when they cannot.
void take_code(MelodyOptions& options, const std::vector<sound::GemsProjectLine>& lines)
{
    ui::Model& m = ui::model();
    const auto code = std::find_if(lines.begin(), lines.end(), [](const sound::GemsProjectLine& l) {
        return l.keyword == "code";
    });
    std::string status;
    if (code == lines.end()) {
        status = sound::GEMS_NO_CODE_MESSAGE;
    } else {
        const std::optional<fs::path> file =
            sound::is_plain_file_name(code->file)
                ? os::tree_path(options.project.parent_path(), code->file)
                : std::nullopt;
        const std::optional<std::vector<std::uint8_t>> bytes =
            file ? sound::read_gems_file(*file) : std::nullopt;
        const std::optional<sound::SongSettings> settings =
            bytes ? sound::read_song_settings(std::string(bytes->begin(), bytes->end()))
                  : std::nullopt;
        if (!bytes) {
            status = cant_read(code->file);
        } else if (!settings) {
            status = "no channel label in " + code->file + " | нет метки канала в " + code->file;
        } else {
            options.code = *file;
            options.saved = *settings;
            show_settings(*settings);
            status = "saved in " + code->file + " | сохраняется в " + code->file;
        }
    }
    m.set_text(TEXT_MELODY_STATUS, status);
    const bool editable = !options.code.empty();
    for (int control : {FIELD_MELODY_TEMPO, FIELD_MELODY_MASTER_VOLUME, BUTTON_MELODY_SAVE})
        m.enable_control(control, editable);
}

void create_controls(const std::string& shown_path)
{
    ui::Model& m = ui::model();
    using ui::ControlKind;
    create_static_controls(STATICS);
    m.create_control(FIELD_MELODY_PROJECT, ControlKind::TEXT_FIELD, 105, 10, 405, 20, shown_path,
                     ui::OPTION_READ_ONLY);
    m.create_control(LIST_MELODY_FILES, ControlKind::LIST_VIEW, 15, 58, 490, 155, "",
                     ui::OPTION_FULL_ROW_SELECT);
    m.add_column(LIST_MELODY_FILES, 0, "kind | тип", 135);
    m.add_column(LIST_MELODY_FILES, 1, "name | имя", 75);
    m.add_column(LIST_MELODY_FILES, 2, "file | файл", 100);
    m.add_column(LIST_MELODY_FILES, 3, "state | состояние", 160);
    m.create_control(FIELD_MELODY_TEMPO, ControlKind::TEXT_FIELD, 120, 248, 70, 22);
    m.create_control(FIELD_MELODY_MASTER_VOLUME, ControlKind::TEXT_FIELD, 400, 248, 60, 22);
    m.create_control(TEXT_MELODY_STATUS, ControlKind::TEXT, 15, 282, 370, 36);
    m.create_control(BUTTON_MELODY_SAVE, ControlKind::BUTTON, 395, 282, 110, 32,
                     "Save | Сохранить");
}

// The project's path as the user knows it: from the program's folder when it lies there.
std::string shown_path(const fs::path& project)
{
    const fs::path& program = state().program_folder;
    const std::optional<std::string> inside =
        program.empty() ? std::nullopt : below(project.generic_string(), fs::absolute(program));
    return inside ? *inside : project.string();
}

// Saves the fields into the code file; false (the edit kept) when the file cannot be read or
// written.
bool save(MelodyOptions& options, bool tell_done)
{
    // An emptied field is no value: the Save is refused naming it, as every number field's is.
    for (const auto& [field, name] : {std::pair{FIELD_MELODY_TEMPO, "tempo"},
                                      std::pair{FIELD_MELODY_MASTER_VOLUME, "master volume"}}) {
        if (buildtree::trim(ui::model().text(field)).empty()) {
            refuse_number_text(name, ui::model().text(field));
            return false;
        }
    }
    const sound::SongSettings wanted = field_settings();
    show_settings(wanted);
    const std::string name = options.code.filename().string();
    const std::optional<std::vector<std::uint8_t>> bytes = sound::read_gems_file(options.code);
    if (!bytes) {
        ui::message_box(ERROR_TITLE, cant_read(name));
        return false;
    }
    const std::string text(bytes->begin(), bytes->end());
    const std::optional<std::string> changed = sound::write_song_settings(text, wanted);
    if (!changed) {
        ui::message_box(ERROR_TITLE,
                        "no channel label in " + name + " | нет метки канала в " + name);
        return false;
    }
    if (*changed != text && !os::write_file_atomic(options.code, *changed)) {
        ui::message_box(ERROR_TITLE, buildtree::unwritten_file_text(name, options.code));
        return false;
    }
    options.saved = wanted;
    // The Sounds page keeps the last compiled project's banks; the next play compiles anew.
    state().players.forget_gems_project();
    if (tell_done)
        ui::message_box(ATTENTION, "Done | Сохранено");
    return true;
}

bool may_close(MelodyOptions& options)
{
    if (options.code.empty() || field_settings() == options.saved)
        return true;
    const ui::MessageAnswer answer =
        ui::message_box(ATTENTION, "Save the changes of the song? | Сохранить изменения мелодии?",
                        ui::MessageButtons::YES_NO_CANCEL);
    if (answer == ui::MessageAnswer::YES)
        return save(options, false);
    return answer == ui::MessageAnswer::NO;
}

} // namespace

fs::path melody_project_file(int mode, const std::string& project)
{
    const State& s = state();
    if (mode == MELODY_SELECTED_SONG) {
        ui::Model& m = ui::model();
        const int row = m.state(LIST_ITEMS);
        const std::string text = m.item_text(LIST_ITEMS, row);
        return row < 0 || text.empty() ? fs::path() : track_project_path(row, text);
    }
    if (mode == MELODY_TEST_PROJECT) {
        // Named under the program's folder; the test kit lies in the working folder.
        const std::optional<std::string> rest =
            below(project, s.program_folder / "ZOQ" / "gemstest");
        return rest ? track_project_path(0, *rest) : fs::path();
    }
    if (mode == MELODY_COLLECTION) {
        const std::optional<std::string> rest = below(project, s.gems_database_folder);
        return rest ? os::tree_path(s.gems_database_folder, *rest).value_or("") : fs::path();
    }
    return {};
}

bool open_melody_options(MelodyOptions& options, const fs::path& project)
{
    const std::optional<std::vector<std::uint8_t>> cfg =
        project.empty() ? std::nullopt : sound::read_gems_file(project);
    if (!cfg) {
        ui::message_box(ERROR_TITLE, cant_read(project.filename().string()));
        return false;
    }
    options = MelodyOptions{};
    options.project = project;
    const std::string title = std::string(TITLE) + " - " + project.filename().string();
    if (!open_tool_window(WINDOW_MELODY_OPTIONS, WIDTH, HEIGHT, title))
        return false;
    create_controls(shown_path(project));
    const std::vector<sound::GemsProjectLine> lines =
        sound::read_gems_project_lines(sound::gems_project_text(*cfg));
    fill_files(project, lines);
    take_code(options, lines);
    return true;
}

void handle_melody_options_event(MelodyOptions& options, const ui::Event& event)
{
    if (event.kind == ui::EVENT_CLOSE_WINDOW) {
        options.quit = may_close(options);
        return;
    }
    if (event.kind == ui::EVENT_CONTROL && event.window == WINDOW_MELODY_OPTIONS &&
        event.control == BUTTON_MELODY_SAVE && event.type == ui::TYPE_LEFT_CLICK)
        save(options, true);
}

void close_melody_options()
{
    close_tool_window(WINDOW_MELODY_OPTIONS);
}

void run_melody_options(int mode, const std::string& project)
{
    const fs::path file = melody_project_file(mode, project);
    if (file.empty()) {
        // No song chosen in the browser: nothing to show.
        if (mode != MELODY_SELECTED_SONG)
            ui::message_box(ERROR_TITLE, cant_read(last_name(project)));
        return;
    }
    MelodyOptions options;
    if (!open_melody_options(options, file))
        return;
    run_tool_window_loop(options.quit, [&options](const ui::Event& event) {
        handle_melody_options_event(options, event);
    });
    close_melody_options();
}

namespace {

class Window final : public iface::MelodyOptions {
public:
    void run(int mode, const std::string& project) override { run_melody_options(mode, project); }
};

} // namespace

void register_melody_options(Registry& registry)
{
    registry.provide<iface::MelodyOptions>(std::make_unique<Window>());
}

std::unique_ptr<Page> make_melody_options_page()
{
    return std::make_unique<HandlersPage>(register_melody_options);
}

} // namespace shell
