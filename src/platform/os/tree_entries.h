// Folders made, entries removed and links made: each changes the tree as a write does, so each
// is refused, nothing done, where the write would be (`leads_out_of_tree`: a path that names a
// place in the tree, or a link, whose real place, every link on the way followed, lies outside
// the tree root). A place named outside the tree that is no link (the user's own folders) is
// not refused.
#pragma once

#include <filesystem>

namespace os {

// Makes `folder` in its existing parent. True when it is a folder afterwards (made now or
// before).
bool make_folder(const std::filesystem::path& folder);

// Makes `folder`, and the folders above it that are missing. True when it is a folder
// afterwards (made now or before).
bool make_folders(const std::filesystem::path& folder);

// Removes the file, link or empty folder at `path`. True when nothing is there afterwards.
bool remove_entry(const std::filesystem::path& path);

// Removes `path` and everything below it (links removed, not followed). True when nothing is
// there afterwards.
bool remove_entries(const std::filesystem::path& path);

// Makes `link` a symbolic link to `target` (which may lie anywhere). False when `link` exists.
bool make_link(const std::filesystem::path& target, const std::filesystem::path& link);

} // namespace os
