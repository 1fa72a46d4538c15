// The Sounds page's second view, the GEMS music database: the online list with "get list" and the
// download button, the downloaded songs of the database folder with "Rescan", a song's projects
// (played by a double click or Enter, menu 496 on a right click) with "Stop playing", and the
// import of a project into the song chosen in the track list.
#pragma once

#include "shell/app/registry.h"
#include "shell/music_database/music_database_events.h"

#include <filesystem>
#include <memory>
#include <string>

namespace shell {

class Page;
class Registry;

constexpr int FRAME_MUSIC_DATABASE = 484;
constexpr int LIST_MUSIC = 485;
constexpr int LIST_LOCAL_MUSIC = 486;
constexpr int LIST_MUSIC_TRACKS = 487;
// The local music list's popup menu and its items.
constexpr int MENU_FOLDERS = 496;
constexpr int ITEM_OPEN_FOLDER = 24;
constexpr int ITEM_FOLDER_OPTIONS = 25;
constexpr int TEXT_MUSIC_NOTE = 488;
constexpr int BUTTON_RESCAN_MUSIC = 489;
constexpr int BUTTON_STOP_MUSIC = 490;
constexpr int BUTTON_DOWNLOAD_SONG = 491;
constexpr int BUTTON_IMPORT_SONG = 492;
constexpr int BUTTON_GET_MUSIC_LIST = 493;

// Creates the view's controls in the main window, hidden (the page opens on the player view).
void create_music_database_view();

// Adds the song folders of the database folder to list 486 (hidden folders left out), sorted.
void list_local_music();

// The folder of list 487's song plus the folder part of `row` (a "\" separated path relative to
// it), when it is a real folder (not a link) inside the database folder; empty otherwise.
std::filesystem::path music_song_folder(const std::string& row);

class MusicDownloads;
void register_music_database_view(Registry& registry, MusicDownloads& downloads);
// The view's face, which owns the downloads: Enter on the projects list, the downloads' results
// the workers post, the downloads cancelled when the end begins and waited for at the program's
// end, and joined when the view goes. Shown as the Sounds page, whose controls hold the view's.
std::unique_ptr<Page> make_music_database_view();

} // namespace shell
