// The music database's downloads: the list thread, the archive thread and the progress thread,
// the download window 840 with its cancel buttons and bar, and what the threads leave for the
// event loop (the list and its result, the archive's success).
#pragma once

#include "sound/music_list.h"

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
// start value). Only the tests' own code sets another, for their local server; nothing outside
// the program reaches it.
void set_music_authority_file(const std::string& file);

// Starts the list download (window 840 with 841 and the bar); shows the thread error when no
// thread can be started.
void start_music_list_download();
// Starts the download of entry `number` (1-based) of the last list (window 840 with 842).
void start_music_archive_download(int number);

// The last list (entries in order) and its result text ("ok" or the error to show).
std::vector<sound::MusicListEntry> music_list();
std::string music_list_result();
// 1 when the last archive was downloaded and unpacked, 0 when not.
int download_succeeded();

// Stops every download thread (bounded joins) and puts the downloads back to their start values
// (tests). Returns false when a thread did not stop within its bound: the downloads it still uses
// are kept as they are. reset_all_states runs it after the shell's reset.
bool reset_music_downloads();
// The program's end: cancels the transfers and waits for each within the end's bound, so a
// cancelled archive removes its temporary file.
void end_music_downloads();
// The first step of the program's end: the transfers are told to stop; end_music_downloads waits
// for them later.
void cancel_music_downloads();

void register_music_downloads(Registry& registry);

} // namespace shell
