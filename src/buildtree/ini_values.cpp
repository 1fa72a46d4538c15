// Ini values, special folders and the recursive file listing.
#include "buildtree/ini_values.h"

#include "platform/os/paths.h"
#include "platform/os/profile_ini.h"

namespace fs = std::filesystem;

namespace buildtree {

namespace {
// Directory listings are numbered 0..255; deeper folders are not opened.
constexpr int DIR_NUMBER_MAX = 255;
} // namespace

std::string read_ini_string(const fs::path& file, const std::string& section,
                            const std::string& key)
{
    return os::read_profile_string(file, section, key);
}

std::string get_special_folder_path(int csidl)
{
    if (csidl != CSIDL_PERSONAL) {
        return "";
    }
    std::string path = os::documents_folder().string();
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    return path;
}

void list_files_recursive(const fs::path& folder, const std::string& suffix, const RowSink& sink,
                          int dir_number, const std::string& prefix)
{
    if (dir_number < 0 || dir_number > DIR_NUMBER_MAX) {
        return;
    }
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const std::string row = prefix.empty() ? name : prefix + "\\" + name;
        std::error_code type_ec;
        if (it->is_directory(type_ec)) {
            // A link to a folder could lead round in a circle.
            if (!it->is_symlink(type_ec)) {
                list_files_recursive(it->path(), suffix, sink, dir_number + 1, row);
            }
            continue;
        }
        const bool matches = suffix.empty() || (name.size() >= suffix.size() &&
                                                name.compare(name.size() - suffix.size(),
                                                             suffix.size(), suffix) == 0);
        if (matches && sink) {
            sink(row);
        }
    }
}

} // namespace buildtree
