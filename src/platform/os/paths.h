// Where files are: tree paths turned into real ones (trees come from Windows), the executable's
// own path and the user's Documents folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace os {

// Turns a tree-relative path ("gfx\Palettes\gamepal.asm", "\" or "/" separators) into a real path
// under `base`. A component missing under its exact name is matched case-insensitively against the
// folder's entries (the first match in name order); components that match nothing are kept as
// given, so the result may name a file still to be created. Returns nullopt for a path that would
// leave `base`: an absolute path, a drive letter ("C:") or a ".." component. "" gives `base`.
// An empty `base` is the current folder, and the result is then relative to it.
std::optional<std::filesystem::path> tree_path(const std::filesystem::path& base,
                                               std::string_view tree_relative);

// True when `path` is `folder` or lies below it once both are resolved (links followed, "." and
// ".." taken out; a part that does not exist yet is taken as written).
bool lies_within(const std::filesystem::path& path, const std::filesystem::path& folder);

// True when a write of `path` would land outside the tree root, the current folder: a path that
// names a place in the tree (a relative one, or an absolute one below the root) or a symbolic
// link, whose real place (every link on the way followed, folder links as well as a file link,
// and ".." taken after them) lies outside the root, or cannot be found. A path that names a place
// outside the tree and is no link (a picture exported to the user's folder) is not counted.
bool leads_out_of_tree(const std::filesystem::path& path);

// The real (canonical) path of `folder` when it is a folder, not a link to one, whose real place
// lies within the real place of `root`; nullopt otherwise.
std::optional<std::filesystem::path> real_folder_within(const std::filesystem::path& folder,
                                                        const std::filesystem::path& root);

// The running executable's full path (from /proc/self/exe); empty when unknown.
std::filesystem::path executable_path();

// The user's Documents folder: XDG_DOCUMENTS_DIR of the XDG user-dirs file, else ~/Documents.
// Empty when HOME is unknown. The folder is not created.
std::filesystem::path documents_folder();

// A per-user folder for runtime files such as lock files: $XDG_RUNTIME_DIR, else
// $XDG_CACHE_HOME, else ~/.cache (created when missing). Empty when none can be had.
std::filesystem::path user_runtime_folder();

} // namespace os
