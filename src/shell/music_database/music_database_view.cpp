// The music database view's controls and handlers.
#include "shell/music_database/music_database_view.h"

#include "buildtree/ini_values.h"
#include "platform/os/paths.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/model.h"
#include "shell/app/event_loop.h"
#include "shell/app/item_browser.h"
#include "shell/app/kit/track_list.h"
#include "shell/app/main_window.h"
#include "shell/app/page_interfaces.h"
#include "shell/app/page_switch.h"
#include "shell/app/registry.h"
#include "shell/app/state.h"
#include "shell/music_database/music_downloads.h"
#include "sound/music_import.h"
#include "sound/music_list.h"
#include "sound/sound_state.h"

#include <algorithm>
#include <memory>

namespace shell {

namespace fs = std::filesystem;

namespace {

constexpr int LIST_TITLE_WIDTH = 157;
constexpr const char* ERROR_TITLE = "Error! | Ошибка!";
constexpr const char* ATTENTION_TITLE = "Attention! | Внимание!";
constexpr const char* IMPORT_DONE = "Import is succesfully | Ипорт успешно завершен";

constexpr const char* NOTE_TEXT =
    "* playing sound can be different as it original game's playing. sometimes developers make "
    "some custom changes into driver. second problem it is track length - Zore have this length "
    "settings in another place. you will need change it manualy.\n\n* проигрывание может "
    "отличаться от звучания в оригинальной игре, так как разрабы могли внести какие-то "
    "изменения в драйвер GEMS. вторая проблема длительность треков в кадрах. в Dada это "
    "правится в другом месте.";

std::string selected_text(int list)
{
    ui::Model& m = ui::model();
    const int row = m.state(list);
    return row < 0 ? std::string() : m.item_text(list, row);
}

// "a\b\c.cfg" split into its folder part "a\b" and its file name "c.cfg".
std::pair<std::string, std::string> split_row(const std::string& row)
{
    const std::size_t cut = row.rfind('\\');
    if (cut == std::string::npos)
        return {"", row};
    return {row.substr(0, cut), row.substr(cut + 1)};
}

bool is_real_folder(const fs::path& path)
{
    std::error_code ec;
    return fs::is_directory(fs::symlink_status(path, ec));
}

// The song whose projects list 487 shows: its title.
std::string listed_song()
{
    return ui::model().column_title(LIST_MUSIC_TRACKS, 0);
}

void on_get_list(MusicDownloads& downloads, const ui::Event& event)
{
    if (event.type != ui::TYPE_LEFT_CLICK)
        return;
    state().players.stop({.cut_dac = true});
    downloads.start_list();
}

void on_download(MusicDownloads& downloads, const ui::Event& event)
{
    if (event.type != ui::TYPE_LEFT_CLICK)
        return;
    state().players.stop({.cut_dac = true});
    const int row = ui::model().state(LIST_MUSIC);
    if (row >= 0)
        downloads.start_archive(row + 1);
}

void on_rescan(const ui::Event& event)
{
    if (event.type != ui::TYPE_LEFT_CLICK)
        return;
    state().players.stop({.cut_dac = true});
    ui::model().clear_items(LIST_LOCAL_MUSIC);
    list_local_music();
}

void on_stop(const ui::Event& event)
{
    if (event.type == ui::TYPE_LEFT_CLICK)
        state().players.stop({.cut_dac = true});
}

void on_local_music(const ui::Event& event)
{
    if (event.type != ui::TYPE_DOUBLE_CLICK)
        return;
    state().players.stop({.cut_dac = true});
    const std::string song = selected_text(LIST_LOCAL_MUSIC);
    const fs::path folder = state().gems_database_folder / song;
    if (!sound::is_plain_song_name(song) || !is_real_folder(folder))
        return;
    ui::Model& m = ui::model();
    m.clear_items(LIST_MUSIC_TRACKS);
    m.remove_column(LIST_MUSIC_TRACKS, 0);
    m.add_column(LIST_MUSIC_TRACKS, 0, song, LIST_TITLE_WIDTH);
    buildtree::list_files_recursive(
        folder, ".cfg", [&m](const std::string& row) { m.add_item(LIST_MUSIC_TRACKS, -1, row); }, 0,
        "");
}

fs::path project_path(const std::string& row)
{
    const auto [folder_part, name] = split_row(row);
    const fs::path folder = music_song_folder(folder_part);
    if (folder.empty() || name.empty())
        return {};
    return folder / name;
}

void on_projects(const ui::Event& event)
{
    ui::Model& m = ui::model();
    if (event.type == ui::TYPE_RIGHT_CLICK) {
        if (m.state(LIST_MUSIC_TRACKS) >= 0)
            m.menus().show_popup_menu(MENU_FOLDERS, MAIN_WINDOW);
        return;
    }
    if (event.type != ui::TYPE_DOUBLE_CLICK)
        return;
    const std::string row = selected_text(LIST_MUSIC_TRACKS);
    if (row.empty()) {
        state().players.stop({.cut_dac = true, .stop_gems = false});
        return;
    }
    const fs::path project = project_path(row);
    if (!project.empty())
        play_gems_project(project.string());
}

// Asks before the import replaces files of the game's song; true to go on.
bool may_overwrite(const std::vector<std::string>& names)
{
    if (names.empty())
        return true;
    std::string list;
    for (const std::string& name : names)
        list += "\n" + name;
    const std::string text = "These files of the game's song will be replaced: | Эти файлы "
                             "мелодии игры будут заменены:" +
                             list + "\n\nContinue? | Продолжить?";
    return ui::message_box(ATTENTION_TITLE, text, ui::MessageButtons::YES_NO,
                           ui::MessageIcon::WARNING) == ui::MessageAnswer::YES;
}

void on_import(const ui::Event& event)
{
    if (event.type != ui::TYPE_LEFT_CLICK)
        return;
    state().players.stop({.cut_dac = true, .forget_gems_project = true});
    ui::Model& m = ui::model();
    const std::string source_row = selected_text(LIST_MUSIC_TRACKS);
    const int target_row = m.state(LIST_ITEMS);
    const std::string target_text = target_row < 0 ? "" : m.item_text(LIST_ITEMS, target_row);
    if (source_row.empty() || target_text.empty() || current_list_kind() != &TRACKS_KIND)
        return;
    const auto [source_part, source_name] = split_row(source_row);
    const fs::path source_folder = music_song_folder(source_part);
    const fs::path target_project = track_project_path(target_row, target_text);
    if (source_folder.empty() || target_project.empty())
        return;
    const fs::path target_folder = target_project.parent_path();
    const std::string target_name = target_project.filename().string();
    if (!may_overwrite(
            sound::import_overwrites(source_folder, source_name, target_folder, target_name)))
        return;
    switch (sound::import_song_project(source_folder, source_name, target_folder, target_name)) {
    case sound::ImportResult::DONE:
        ui::message_box(ATTENTION_TITLE, IMPORT_DONE);
        break;
    case sound::ImportResult::COPY_FAILED:
        ui::message_box(ERROR_TITLE, "Copy's proccess is interrupt | Процесс копирования прерван");
        break;
    case sound::ImportResult::PROJECT_FAILED:
        ui::message_box(
            ERROR_TITLE,
            "Renaming of config file is interrupt. Zore's GEMS probably is damaged and need to "
            "restore from backup\n\nПереименование файла конфигурации не удалось. Скорей всего "
            "база игры была повреждена и потребуется восстановление из запасной копии");
        break;
    }
}

void on_folder_menu(const ui::Event& event)
{
    const std::string row = selected_text(LIST_MUSIC_TRACKS);
    if (row.empty())
        return;
    const Registry& registry = state().registry;
    if (event.menu_item == ITEM_OPEN_FOLDER) {
        const fs::path folder = music_song_folder(split_row(row).first);
        if (!folder.empty())
            registry.need<iface::DesktopOpener>().open_folder(folder.string());
        return;
    }
    const fs::path project = project_path(row);
    if (!project.empty())
        registry.need<iface::MelodyOptions>().run(1, project.string());
}

} // namespace

void create_music_database_view()
{
    ui::Model& m = ui::model();
    using ui::ControlKind;
    m.create_control(FRAME_MUSIC_DATABASE, ControlKind::FRAME, 5, 5, 640, MAIN_WINDOW_HEIGHT - 10,
                     "gems database");
    m.create_control(LIST_MUSIC, ControlKind::LIST_VIEW, 15, 70, 180, 485);
    m.add_column(LIST_MUSIC, 0, "online", LIST_TITLE_WIDTH);
    m.create_control(BUTTON_GET_MUSIC_LIST, ControlKind::BUTTON, 55, 27, 90, 30, "get list");
    m.create_control(BUTTON_DOWNLOAD_SONG, ControlKind::BUTTON, 210, 280, 40, 50, ">>");
    m.create_control(TEXT_MUSIC_NOTE, ControlKind::TEXT, 15, 570, 620, 100, NOTE_TEXT);
    m.create_control(LIST_LOCAL_MUSIC, ControlKind::LIST_VIEW, 265, 70, 180, 485);
    m.add_column(LIST_LOCAL_MUSIC, 0, "local", LIST_TITLE_WIDTH);
    m.create_control(BUTTON_RESCAN_MUSIC, ControlKind::BUTTON, 310, 27, 90, 30, "Rescan");
    m.create_control(LIST_MUSIC_TRACKS, ControlKind::LIST_VIEW, 455, 70, 180, 485);
    m.add_column(LIST_MUSIC_TRACKS, 0, "", LIST_TITLE_WIDTH);
    m.create_control(BUTTON_STOP_MUSIC, ControlKind::BUTTON, 500, 27, 90, 30, "Stop playing");
    m.create_control(BUTTON_IMPORT_SONG, ControlKind::BUTTON, 658, 280, 40, 50, ">>");
    for (int control = FRAME_MUSIC_DATABASE; control <= BUTTON_GET_MUSIC_LIST; ++control)
        m.show_control(control, false);
}

void list_local_music()
{
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(state().gems_database_folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code type_ec;
        // Hidden folders are the download's own unfinished work.
        if (name.front() != '.' && it->is_directory(type_ec) && !it->is_symlink(type_ec))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    for (const std::string& name : names)
        ui::model().add_item(LIST_LOCAL_MUSIC, -1, name);
}

fs::path music_song_folder(const std::string& row)
{
    const fs::path database = state().gems_database_folder;
    const std::string song = listed_song();
    if (!sound::is_plain_song_name(song))
        return {};
    fs::path folder = database / song;
    std::string part = row;
    std::replace(part.begin(), part.end(), '\\', '/');
    if (!part.empty())
        folder /= part;
    if (!is_real_folder(folder) || !os::lies_within(folder, database / song))
        return {};
    return folder;
}

namespace {

class View final : public iface::MusicDatabaseView {
public:
    void create() override { create_music_database_view(); }
};

} // namespace

void register_music_database_view(Registry& registry, MusicDownloads& downloads)
{
    registry.add_controls({BUTTON_GET_MUSIC_LIST},
                          [&downloads](const ui::Event& event) { on_get_list(downloads, event); });
    registry.add_controls({BUTTON_DOWNLOAD_SONG},
                          [&downloads](const ui::Event& event) { on_download(downloads, event); });
    registry.add_controls({BUTTON_RESCAN_MUSIC}, on_rescan);
    registry.add_controls({BUTTON_STOP_MUSIC}, on_stop);
    registry.add_controls({LIST_LOCAL_MUSIC}, on_local_music);
    registry.add_controls({LIST_MUSIC_TRACKS}, on_projects);
    registry.add_controls({BUTTON_IMPORT_SONG}, on_import);
    registry.add_menu_items({ITEM_OPEN_FOLDER, ITEM_FOLDER_OPTIONS}, on_folder_menu);
    registry.provide<iface::MusicDatabaseView>(std::make_unique<View>());
    downloads.register_handlers(registry);
}

namespace {

// Enter on the projects list plays its entry, as a double-click does (not while a track text is
// being loaded).
void poll_enter_key()
{
    if (sound::state().track_loading == 0 && ui::key_pressed_since_last_poll(ui::Key::ENTER) &&
        ui::key_down(ui::Key::ENTER) && ui::model().focused_control() == LIST_MUSIC_TRACKS)
        ui::post_control_event(MAIN_WINDOW, LIST_MUSIC_TRACKS, ui::TYPE_DOUBLE_CLICK);
}

void on_music_list_loaded(const MusicDownloads& downloads)
{
    ui::Model& m = ui::model();
    close_download_window();
    m.clear_items(LIST_MUSIC);
    const std::string result = downloads.list_result();
    if (result == "ok") {
        for (const sound::MusicListEntry& entry : downloads.list())
            m.add_item(LIST_MUSIC, -1, entry.name);
    } else {
        ui::message_box(ATTENTION_TITLE, result);
    }
}

void on_music_archive_loaded(const MusicDownloads& downloads)
{
    close_download_window();
    if (downloads.succeeded() == 0) {
        ui::message_box(ERROR_TITLE, "Cant download and unpack archive | Невозможно скачать и "
                                     "распаковать архив");
        return;
    }
    ui::model().clear_items(LIST_LOCAL_MUSIC);
    list_local_music();
}

class MusicDatabaseView : public Page {
public:
    // What it downloads is written as it arrives.
    bool unsaved_at_end() const override { return HOLDS_NO_EDITS; }
    explicit MusicDatabaseView(int shown_as) : Page(shown_as) {}
    void register_handlers(Registry& registry) override
    {
        register_music_database_view(registry, m_downloads);
        registry.add_events({EVENT_MUSIC_LIST_LOADED},
                            [this](const ui::Event&) { on_music_list_loaded(m_downloads); });
        registry.add_events({EVENT_MUSIC_ARCHIVE_LOADED},
                            [this](const ui::Event&) { on_music_archive_loaded(m_downloads); });
    }
    void make_menus() override
    {
        ui::MenuTable& menus = ui::model().menus();
        menus.create_popup_menu(MENU_FOLDERS);
        menus.add_item(MENU_FOLDERS, ITEM_OPEN_FOLDER, "Open Folder | Открыть папку");
        menus.add_item(MENU_FOLDERS, ITEM_FOLDER_OPTIONS, "Options | Опции");
    }
    void loop_turn() override { poll_enter_key(); }
    void end_begins() override { m_downloads.cancel(); }
    void program_ends() override { m_downloads.end(); }

private:
    MusicDownloads m_downloads;
};

} // namespace

std::unique_ptr<Page> make_music_database_view()
{
    return std::make_unique<MusicDatabaseView>(PAGE_SOUNDS);
}

} // namespace shell
