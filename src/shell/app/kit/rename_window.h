// The rename window: a unit's or building's new name typed in a small window over the main one.
// The name reaches the names file only with the page's Save.
#pragma once

#include "buildtree/names_files.h"
#include "platform/ui/events.h"

namespace shell {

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
// for another event.
bool on_rename_window_closed(const ui::Event& event);

} // namespace shell
