// What the user is told about a file that could not be written: that its real place lies outside
// the build tree when a link on the way leads out, that it is read-only when the user made it so,
// else that it is busy for rewrite (held by another program, a folder in its place), as the
// Windows program said.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace buildtree {

// The text for the file the user knows as `name`, found at `path` (a real path, relative to the
// tree root or absolute), after its write failed.
std::string unwritten_file_text(std::string_view name, const std::filesystem::path& path);

// The same for a file given by its tree path; a path that leaves the tree by its name counts as
// lying outside.
std::string unwritten_tree_file_text(std::string_view name, std::string_view tree_path);

// True when the file at a tree path lies outside the tree: by its name, or by its real place (a
// link on the way leads out).
bool tree_file_lies_outside(std::string_view tree_path);

// The text for a file whose real place lies outside the build tree.
std::string outside_tree_text(std::string_view name);

// The reason alone (outside the tree, read-only) for a page whose own text names the failure;
// "" when none is known, where another program may hold the file.
std::string unwritten_reason(std::string_view name, const std::filesystem::path& path);
std::string unwritten_tree_reason(std::string_view name, std::string_view tree_path);

// A failure text that says a Save of several files wrote none of them.
std::string nothing_saved_text(std::string text);

// A page's own failure text for a file, followed by the reason when one is known; the file is
// named by its tree path, or as `name` found at the real `path`.
std::string with_tree_reason(std::string text, std::string_view tree_path);
std::string with_reason(std::string text, std::string_view name, const std::filesystem::path& path);

// The text for a folder that could not be made: outside the tree when a link on the way leads
// out (or the path leaves the tree by its name, given empty), else that it cannot be made.
std::string unmade_folder_text(std::string_view name, const std::filesystem::path& path);

// One text for the tree files that kept a Save of several files from writing any of them: each
// named with why on a line of its own, and that nothing is saved.
std::string nothing_saved_files_text(const std::vector<std::string>& tree_paths);

} // namespace buildtree
