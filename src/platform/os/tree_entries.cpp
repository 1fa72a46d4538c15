// Folder making, removal and link making under the tree's write rule.
#include "platform/os/tree_entries.h"

#include "platform/os/paths.h"

#include <system_error>

namespace fs = std::filesystem;

namespace os {

namespace {

// Runs `change` on `path` unless the path leads out of the tree; false when it does. Whether the
// change took is for the caller to look at.
template <typename Change> bool within_tree(const fs::path& path, Change change)
{
    if (leads_out_of_tree(path))
        return false;
    std::error_code ec;
    change(path, ec);
    return true;
}

bool is_folder(const fs::path& path)
{
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool absent(const fs::path& path)
{
    std::error_code ec;
    return fs::symlink_status(path, ec).type() == fs::file_type::not_found;
}

} // namespace

bool make_folder(const fs::path& folder)
{
    return within_tree(folder, [](const fs::path& p,
                                  std::error_code& ec) { fs::create_directory(p, ec); }) &&
           is_folder(folder);
}

bool make_folders(const fs::path& folder)
{
    return within_tree(folder, [](const fs::path& p,
                                  std::error_code& ec) { fs::create_directories(p, ec); }) &&
           is_folder(folder);
}

bool remove_entry(const fs::path& path)
{
    return within_tree(path, [](const fs::path& p, std::error_code& ec) { fs::remove(p, ec); }) &&
           absent(path);
}

bool remove_entries(const fs::path& path)
{
    return within_tree(path,
                       [](const fs::path& p, std::error_code& ec) { fs::remove_all(p, ec); }) &&
           absent(path);
}

bool make_link(const fs::path& target, const fs::path& link)
{
    std::error_code made;
    return within_tree(link, [&](const fs::path& p,
                                 std::error_code&) { fs::create_symlink(target, p, made); }) &&
           !made;
}

} // namespace os
