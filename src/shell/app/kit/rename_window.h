// The rename window: a unit's or building's new name typed in a small window over the main one.
// The name reaches the names file only with the page's Save.
#pragma once

#include "buildtree/names_files.h"
#include "platform/ui/events.h"

namespace shell {

class Registry;

constexpr int WINDOW_RENAME = 158;
constexpr int FIELD_NEW_NAME = 159;
constexpr int BUTTON_RENAME_OK = 160;
constexpr int TEXT_RENAME_RECORD = 161;
constexpr int MAX_NAME_LENGTH = 20;
// The Rename item of the browser's Units and Buildings menus.
constexpr int ITEM_RENAME = 1;

// Opens the window for record k of `kind` with the record's name, and disables the main window.
// The page that asks says which the item browser lists.
void open_name_window(int k, buildtree::NameKind kind);

// OK: an empty name, one longer than 20 characters or one holding characters its names line
// cannot hold (unfit_name_characters) is refused with a box and the window stays;
// otherwise the record and its browser row take the name and the main window comes back.
void on_rename_ok(buildtree::NameKind kind);

// The window's close box: the window goes and the main window comes back. False (nothing done)
// for another event or once the window is gone.
bool on_rename_window_closed(const ui::Event& event);

// Gives page `page`, whose browser lists the records of `kind`, its Rename: the item of its
// browser menu opens the window for the selected row's record, and the window's OK renames it.
// Both act only while the page is shown, so each page that lists names has its own.
void register_rename_window(Registry& registry, int page, buildtree::NameKind kind);

} // namespace shell
