// Ini values, the user's special folders and the recursive file listing shared by many pages.
// Paths passed here are real (native) paths; listed rows are tree-style relative paths with "\".
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace buildtree {

// Shell folder number of the user's Documents folder.
constexpr int CSIDL_PERSONAL = 5;

// Receives one listed row.
using RowSink = std::function<void(const std::string& row)>;

// The value of `key` (at most 511 characters); "" when the file, section or key is missing.
std::string read_ini_string(const std::filesystem::path& file, const std::string& section,
                            const std::string& key);

// The real path of a special folder, ending in "/" (the native separator), or "" for an
// unknown folder number. Only CSIDL_PERSONAL (Documents) is known.
std::string get_special_folder_path(int csidl);

// Lists every file under `folder` whose name ends in `suffix` (case-sensitive; "" lists all)
// into `sink`, in the order the system gives: the name alone when `prefix` is empty, else
// prefix + "\" + name. Sub-folders are listed with dir_number + 1, down to number 255; links to
// folders are not followed. An empty sink lists nothing; a folder that cannot be opened gives
// no rows.
void list_files_recursive(const std::filesystem::path& folder, const std::string& suffix,
                          const RowSink& sink, int dir_number, const std::string& prefix);

} // namespace buildtree
