// The music database's downloads: the list thread, the archive thread and the progress thread,
// the download window 840 with its cancel buttons and bar, and what the threads leave for the
// event loop (the list and its result, the archive's success), owned by the view's object.
#pragma once

#include "platform/ui/events.h"
#include "shell/app/worker.h"
#include "sound/music_list.h"

#include <memory>
#include <string>
#include <vector>

namespace shell {

class Registry;

constexpr int WINDOW_DOWNLOAD = 840;
constexpr int WINDOW_DOWNLOAD_WIDTH = 150;
constexpr int WINDOW_DOWNLOAD_HEIGHT = 65;
constexpr int BUTTON_CANCEL_LIST = 841;
constexpr int BUTTON_CANCEL_ARCHIVE = 842;
constexpr int PROGRESS_DOWNLOAD = 843;

// The end of a download: window 840 goes, the main window takes input again, the arrow cursor.
void close_download_window();

// Where the list comes from: the address set in ZOQ.ini ("" = the program's own list).
std::string music_list_address();

// The certificate authorities every download trusts: a PEM file, or "" for the system's (the
// start value). The program's trust, not a view's: only the tests' own code sets another, for
// their local server (a test program before any page is made); nothing outside the program
// reaches it.
void set_music_authority_file(const std::string& file);

// The downloads of the music database view. The threads never touch a control: they leave their
// results in a part they share with the object, post their events, and keep their share when
// one is left behind at the end.
class MusicDownloads {
public:
    MusicDownloads();
    // Cancels the transfers and joins the threads, each with its bound.
    ~MusicDownloads();
    MusicDownloads(const MusicDownloads&) = delete;
    MusicDownloads& operator=(const MusicDownloads&) = delete;

    // The cancel buttons and the bar of window 840.
    void register_handlers(Registry& registry);

    // Starts the list download (window 840 with 841 and the bar); shows the thread error when
    // no thread can be started.
    void start_list();
    // Starts the download of entry `number` (1-based) of the last list (window 840 with 842).
    void start_archive(int number);

    // The last list (entries in order) and its result text ("ok" or the error to show).
    std::vector<sound::MusicListEntry> list() const;
    std::string list_result() const;
    // 1 when the last archive was downloaded and unpacked, 0 when not.
    int succeeded() const;

    // The first step of the program's end: the transfers are told to stop; end() waits for them.
    void cancel();
    // The program's end: cancels the transfers and waits for each within the end's bound, so a
    // cancelled archive removes its temporary file.
    void end();

    // What the threads share with the object (music_downloads.cpp).
    struct Shared;

private:
    void on_cancel(const ui::Event& event);
    bool start_progress();

    std::shared_ptr<Shared> m_shared;
    Worker m_list_thread;
    Worker m_archive_thread;
    Worker m_progress_thread;
};

} // namespace shell
