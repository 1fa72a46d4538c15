// The download threads of the music database and window 840. The threads never touch a control:
// they leave their results in the part they share and post their events (the progress thread
// posts the bar's value as a change event of bar 843), and a cancel raises their stop flag and
// joins them with a bound.
#include "shell/music_database/music_downloads.h"

#include "buildtree/program_settings.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/model.h"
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

using Downloads = MusicDownloads::Shared;

// The program's trust, which a test program sets before any page is made.
struct Authority {
    std::mutex mutex;
    std::string file;
};

Authority& authority()
{
    static Authority held;
    return held;
}

} // namespace

// A transfer still ending when its object is gone keeps its share.
struct MusicDownloads::Shared {
    std::mutex mutex;
    std::vector<sound::MusicListEntry> list;
    std::string list_result;
    std::string list_address; // where the list came from: its archives come from that host
    std::atomic<std::uint8_t> succeeded{0};
    std::atomic<bool> list_cancel{false};
    std::atomic<bool> download_cancel_requested{false};
    // The running transfer's progress, read by the progress thread.
    std::atomic<bool> transferring{false};
    std::atomic<std::int64_t> received{0};
    std::atomic<std::int64_t> expected{0};
};

namespace {

void post(int kind)
{
    ui::Event event;
    event.kind = kind;
    event.window = MAIN_WINDOW;
    ui::post_event(event);
}

// Every 500 ms: the bar's value from the bytes so far and the size expected.
void progress_body(const StopSignal& signal, Downloads& d)
{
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

sound::FetchOptions fetch_options(Downloads& d, const std::atomic<bool>& cancel, long time_limit)
{
    sound::FetchOptions options;
    {
        Authority& trusted = authority();
        std::lock_guard lock(trusted.mutex);
        options.authority_file = trusted.file;
    }
    options.time_limit_s = time_limit;
    options.cancel = &cancel;
    options.received = &d.received;
    options.announced = &d.expected;
    return options;
}

void begin_transfer(Downloads& d, std::int64_t expected)
{
    d.received = 0;
    d.expected = expected;
    d.transferring = true;
}

std::string list_error(const std::string& detail)
{
    return "Cant download the music list | Невозможно скачать список музыки\n\n" + detail;
}

void list_body(Downloads& d, const std::string& address, sound::FetchOptions options)
{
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

void archive_body(Downloads& d, const sound::MusicListEntry& entry, const std::string& list_address,
                  const std::filesystem::path& database, sound::FetchOptions options)
{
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
    Authority& trusted = authority();
    std::lock_guard lock(trusted.mutex);
    trusted.file = file;
}

MusicDownloads::MusicDownloads() : m_shared(std::make_shared<Shared>()) {}

MusicDownloads::~MusicDownloads()
{
    cancel();
    m_list_thread.stop_and_join();
    m_archive_thread.stop_and_join();
    m_shared->transferring = false;
    m_progress_thread.stop_and_join();
}

bool MusicDownloads::start_progress()
{
    try {
        m_progress_thread.start(
            [d = m_shared](const StopSignal& signal) { progress_body(signal, *d); });
        return true;
    } catch (const std::system_error&) {
        m_shared->transferring = false;
        return false;
    }
}

void MusicDownloads::on_cancel(const ui::Event& event)
{
    if (event.type != ui::TYPE_LEFT_CLICK)
        return;
    Downloads& d = *m_shared;
    if (event.control == BUTTON_CANCEL_LIST) {
        d.list_cancel = true;
        m_list_thread.stop_and_join();
    } else {
        d.download_cancel_requested = true;
        m_archive_thread.stop_and_join();
    }
    d.transferring = false;
    m_progress_thread.stop_and_join();
    close_download_window();
}

void MusicDownloads::start_list()
{
    Downloads& d = *m_shared;
    m_list_thread.stop_and_join();
    d.list_cancel = false;
    begin_transfer(d, 0);
    const std::string address = music_list_address();
    sound::FetchOptions options = fetch_options(d, d.list_cancel, LIST_TIME_LIMIT_S);
    try {
        m_list_thread.start([shared = m_shared, address, options](const StopSignal&) {
            list_body(*shared, address, options);
        });
    } catch (const std::system_error&) {
        d.transferring = false;
        show_thread_error();
        return;
    }
    open_download_window(BUTTON_CANCEL_LIST);
    start_progress();
}

void MusicDownloads::start_archive(int number)
{
    Downloads& d = *m_shared;
    sound::MusicListEntry entry;
    std::string address;
    {
        std::lock_guard lock(d.mutex);
        if (number < 1 || std::size_t(number) > d.list.size())
            return;
        entry = d.list[std::size_t(number - 1)];
        address = d.list_address;
    }
    m_archive_thread.stop_and_join();
    d.download_cancel_requested = false;
    begin_transfer(d, entry.size);
    const std::filesystem::path database = state().gems_database_folder;
    sound::FetchOptions options =
        fetch_options(d, d.download_cancel_requested, ARCHIVE_TIME_LIMIT_S);
    // The list's own size is the expected one; the server's announcement does not replace it.
    options.announced = nullptr;
    try {
        m_archive_thread.start(
            [shared = m_shared, entry, address, database, options](const StopSignal&) {
                archive_body(*shared, entry, address, database, options);
            });
    } catch (const std::system_error&) {
        d.transferring = false;
        show_thread_error();
        return;
    }
    open_download_window(BUTTON_CANCEL_ARCHIVE);
    start_progress();
}

std::vector<sound::MusicListEntry> MusicDownloads::list() const
{
    std::lock_guard lock(m_shared->mutex);
    return m_shared->list;
}

std::string MusicDownloads::list_result() const
{
    std::lock_guard lock(m_shared->mutex);
    return m_shared->list_result;
}

int MusicDownloads::succeeded() const
{
    return m_shared->succeeded;
}

void MusicDownloads::cancel()
{
    m_shared->list_cancel = true;
    m_shared->download_cancel_requested = true;
}

void MusicDownloads::end()
{
    cancel();
    // A stalled transfer looks at its cancel flag only about once a second.
    constexpr std::chrono::milliseconds TRANSFER_END_BOUND{1500};
    if (!m_list_thread.stop_and_join(TRANSFER_END_BOUND))
        report_left_behind("music list download");
    if (!m_archive_thread.stop_and_join(TRANSFER_END_BOUND))
        report_left_behind("music download");
    m_shared->transferring = false;
    stop_at_end(m_progress_thread, "download progress");
}

void MusicDownloads::register_handlers(Registry& registry)
{
    registry.add_controls({BUTTON_CANCEL_LIST, BUTTON_CANCEL_ARCHIVE},
                          [this](const ui::Event& event) { on_cancel(event); });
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
