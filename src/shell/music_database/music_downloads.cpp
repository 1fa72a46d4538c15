// The download threads of the music database and window 840. The threads never touch a control:
// they leave their results here and post their events (the progress thread posts the bar's value
// as a change event of bar 843), and a cancel raises their stop flag and joins them with a bound.
#include "shell/music_database/music_downloads.h"

#include "buildtree/program_settings.h"
#include "platform/os/process_state.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/model.h"
#include "shell/app/all_states.h"
#include "shell/app/event_loop.h"
#include "shell/app/main_window.h"
#include "shell/app/registry.h"
#include "shell/app/settings.h"
#include "shell/app/state.h"
#include "shell/app/thread_end.h"
#include "shell/app/worker.h"
#include "shell/music_database/music_database_view.h"
#include "sound/music_archive.h"
#include "sound/music_download.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <system_error>

namespace shell {

namespace {

constexpr int PROGRESS_PERIOD_MS = 500;
constexpr long LIST_TIME_LIMIT_S = 60;
constexpr long ARCHIVE_TIME_LIMIT_S = 15 * 60;

struct Downloads {
    std::mutex mutex;
    std::vector<sound::MusicListEntry> list;
    std::string list_result;
    std::string list_address; // where the list came from: its archives come from that host
    std::string authority_file;
    std::atomic<std::uint8_t> succeeded{0};
    std::atomic<bool> list_cancel{false};
    std::atomic<bool> download_cancel_requested{false};
    // The running transfer's progress, read by the progress thread.
    std::atomic<bool> transferring{false};
    std::atomic<std::int64_t> received{0};
    std::atomic<std::int64_t> expected{0};
    Worker list_thread;
    Worker archive_thread;
    Worker progress_thread;
};

// Never destroyed: a transfer still ending when the program ends must not find it gone.
os::ProcessState<Downloads>& held()
{
    static auto* const d = new os::ProcessState<Downloads>;
    return *d;
}

Downloads& downloads()
{
    return held().get();
}

// Kept apart from the shell's state, which the program's end destroys first, so reset on its own.
[[maybe_unused]] const bool reset_added =
    (add_state_reset("music downloads", reset_music_downloads), true);

void post(int kind)
{
    ui::Event event;
    event.kind = kind;
    event.window = MAIN_WINDOW;
    ui::post_event(event);
}

// Every 500 ms: the bar's value from the bytes so far and the size expected.
void progress_body(const StopSignal& signal)
{
    Downloads& d = downloads();
    while (d.transferring && signal.sleep_ms(PROGRESS_PERIOD_MS)) {
        const std::int64_t expected = d.expected;
        const std::int64_t percent =
            expected > 0 ? std::min<std::int64_t>(100, d.received * 100 / expected) : 0;
        ui::Event event;
        event.kind = ui::EVENT_CONTROL;
        event.window = WINDOW_DOWNLOAD;
        event.control = PROGRESS_DOWNLOAD;
        event.type = ui::TYPE_CHANGE;
        event.x = int(percent);
        ui::post_event(event);
    }
}

sound::FetchOptions fetch_options(const std::atomic<bool>& cancel, long time_limit)
{
    Downloads& d = downloads();
    sound::FetchOptions options;
    {
        std::lock_guard lock(d.mutex);
        options.authority_file = d.authority_file;
    }
    options.time_limit_s = time_limit;
    options.cancel = &cancel;
    options.received = &d.received;
    options.announced = &d.expected;
    return options;
}

void begin_transfer(std::int64_t expected)
{
    Downloads& d = downloads();
    d.received = 0;
    d.expected = expected;
    d.transferring = true;
}

std::string list_error(const std::string& detail)
{
    return "Cant download the music list | Невозможно скачать список музыки\n\n" + detail;
}

void list_body(const std::string& address, sound::FetchOptions options)
{
    Downloads& d = downloads();
    std::vector<sound::MusicListEntry> list;
    std::string result = "ok";
    if (address.empty()) {
        list = sound::builtin_music_list();
    } else {
        std::string text;
        options.max_bytes = std::int64_t(sound::MUSIC_LIST_MAX_BYTES);
        const sound::FetchResult fetched = sound::fetch_to_string(address, options, text);
        if (fetched.status == sound::FetchStatus::OK) {
            auto parsed = sound::parse_music_list(text);
            if (parsed)
                list = std::move(*parsed);
            else
                result = "The music list is damaged | Список музыки повреждён";
        } else {
            result = list_error(fetched.error);
        }
    }
    d.transferring = false;
    if (d.list_cancel)
        return;
    {
        std::lock_guard lock(d.mutex);
        d.list = std::move(list);
        d.list_result = result;
        d.list_address = address;
    }
    post(EVENT_MUSIC_LIST_LOADED);
}

void archive_body(const sound::MusicListEntry& entry, const std::string& list_address,
                  const std::filesystem::path& database, sound::FetchOptions options)
{
    Downloads& d = downloads();
    // An archive is fetched only from the host the list came from.
    options.allowed_host = sound::https_host(list_address);
    const std::string error = entry.address.rfind("https:", 0) == 0 && options.allowed_host.empty()
                                  ? "no list host"
                                  : sound::install_song(entry, database, options);
    d.transferring = false;
    if (d.download_cancel_requested)
        return;
    d.succeeded = error.empty() ? 1 : 0;
    post(EVENT_MUSIC_ARCHIVE_LOADED);
}

void show_thread_error()
{
    ui::message_box(
        "Error! | Ошибка!",
        "Problem with thread organization | Проблема с организацией потоков в программе");
}

// Window 840 with its cancel button and the bar, the main window disabled.
void open_download_window(int cancel_button)
{
    ui::Model& m = ui::model();
    int x = 0;
    int y = 0;
    if (const ui::Window* main = m.find_window(MAIN_WINDOW)) {
        x = main->rect.x + (main->rect.width - WINDOW_DOWNLOAD_WIDTH) / 2;
        y = main->rect.y + (main->rect.height - WINDOW_DOWNLOAD_HEIGHT) / 2;
    }
    m.open_window(WINDOW_DOWNLOAD, x, y, WINDOW_DOWNLOAD_WIDTH, WINDOW_DOWNLOAD_HEIGHT, "",
                  ui::WINDOW_BORDERLESS | ui::WINDOW_NO_RESIZE, MAIN_WINDOW);
    m.create_control(cancel_button, ui::ControlKind::BUTTON, 0, 0, 150, 60, "отмена");
    m.create_control(PROGRESS_DOWNLOAD, ui::ControlKind::PROGRESS_BAR, 0, 60, 150, 5);
    m.set_range(PROGRESS_DOWNLOAD, 0, 100);
    m.use_window(MAIN_WINDOW);
    m.enable_window(MAIN_WINDOW, false);
}

bool start_progress()
{
    Downloads& d = downloads();
    try {
        d.progress_thread.start(progress_body);
        return true;
    } catch (const std::system_error&) {
        d.transferring = false;
        return false;
    }
}

void on_cancel(const ui::Event& event)
{
    if (event.type != ui::TYPE_LEFT_CLICK)
        return;
    Downloads& d = downloads();
    if (event.control == BUTTON_CANCEL_LIST) {
        d.list_cancel = true;
        d.list_thread.stop_and_join();
    } else {
        d.download_cancel_requested = true;
        d.archive_thread.stop_and_join();
    }
    d.transferring = false;
    d.progress_thread.stop_and_join();
    close_download_window();
}

void on_progress(const ui::Event& event)
{
    ui::Model& m = ui::model();
    if (event.window == WINDOW_DOWNLOAD && m.window_exists(WINDOW_DOWNLOAD))
        m.set_state(PROGRESS_DOWNLOAD, event.x);
}

} // namespace

std::string music_list_address()
{
    return buildtree::read_program_setting(state().ini_path, SETTING_MUSIC_LIST_ADDRESS);
}

void set_music_authority_file(const std::string& file)
{
    Downloads& d = downloads();
    std::lock_guard lock(d.mutex);
    d.authority_file = file;
}

void start_music_list_download()
{
    Downloads& d = downloads();
    d.list_thread.stop_and_join();
    d.list_cancel = false;
    begin_transfer(0);
    const std::string address = music_list_address();
    sound::FetchOptions options = fetch_options(d.list_cancel, LIST_TIME_LIMIT_S);
    try {
        d.list_thread.start([address, options](const StopSignal&) { list_body(address, options); });
    } catch (const std::system_error&) {
        d.transferring = false;
        show_thread_error();
        return;
    }
    open_download_window(BUTTON_CANCEL_LIST);
    start_progress();
}

void start_music_archive_download(int number)
{
    Downloads& d = downloads();
    sound::MusicListEntry entry;
    std::string address;
    {
        std::lock_guard lock(d.mutex);
        if (number < 1 || std::size_t(number) > d.list.size())
            return;
        entry = d.list[std::size_t(number - 1)];
        address = d.list_address;
    }
    d.archive_thread.stop_and_join();
    d.download_cancel_requested = false;
    begin_transfer(entry.size);
    const std::filesystem::path database = state().gems_database_folder;
    sound::FetchOptions options = fetch_options(d.download_cancel_requested, ARCHIVE_TIME_LIMIT_S);
    // The list's own size is the expected one; the server's announcement does not replace it.
    options.announced = nullptr;
    try {
        d.archive_thread.start([entry, address, database, options](const StopSignal&) {
            archive_body(entry, address, database, options);
        });
    } catch (const std::system_error&) {
        d.transferring = false;
        show_thread_error();
        return;
    }
    open_download_window(BUTTON_CANCEL_ARCHIVE);
    start_progress();
}

std::vector<sound::MusicListEntry> music_list()
{
    std::lock_guard lock(downloads().mutex);
    return downloads().list;
}

std::string music_list_result()
{
    std::lock_guard lock(downloads().mutex);
    return downloads().list_result;
}

int download_succeeded()
{
    return downloads().succeeded;
}

bool reset_music_downloads()
{
    Downloads& d = downloads();
    d.list_cancel = true;
    d.download_cancel_requested = true;
    bool ended = d.list_thread.stop_and_join();
    ended = d.archive_thread.stop_and_join() && ended;
    d.transferring = false;
    ended = d.progress_thread.stop_and_join() && ended;
    // A thread left behind still uses the object: it is kept, as at the program's end.
    return ended && held().reset();
}

void cancel_music_downloads()
{
    Downloads& d = downloads();
    d.list_cancel = true;
    d.download_cancel_requested = true;
}

void end_music_downloads()
{
    Downloads& d = downloads();
    cancel_music_downloads();
    // A stalled transfer looks at its cancel flag only about once a second.
    constexpr std::chrono::milliseconds TRANSFER_END_BOUND{1500};
    if (!d.list_thread.stop_and_join(TRANSFER_END_BOUND))
        report_left_behind("music list download");
    if (!d.archive_thread.stop_and_join(TRANSFER_END_BOUND))
        report_left_behind("music download");
    d.transferring = false;
    stop_at_end(d.progress_thread, "download progress");
}

void register_music_downloads(Registry& registry)
{
    registry.add_controls({BUTTON_CANCEL_LIST, BUTTON_CANCEL_ARCHIVE}, on_cancel);
    registry.add_controls({PROGRESS_DOWNLOAD}, on_progress);
}

void close_download_window()
{
    ui::Model& m = ui::model();
    m.close_window(WINDOW_DOWNLOAD);
    m.use_window(MAIN_WINDOW);
    m.enable_window(MAIN_WINDOW, true);
    m.cursors().set_global(ui::CURSOR_ARROW);
}

} // namespace shell
