// Tree paths, the executable's path and the user's folders.
#include "platform/os/paths.h"

#include "platform/os/text_codec.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace os {

namespace {

std::vector<std::string> split_components(std::string_view text)
{
    std::vector<std::string> parts;
    std::string part;
    for (const char c : text) {
        if (c == '\\' || c == '/') {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    parts.push_back(part);
    return parts;
}

bool leaves_base(std::string_view text, const std::vector<std::string>& parts)
{
    if (!text.empty() && (text[0] == '\\' || text[0] == '/')) {
        return true;
    }
    const bool drive = text.size() >= 2 && text[1] == ':' &&
                       ((text[0] >= 'A' && text[0] <= 'Z') || (text[0] >= 'a' && text[0] <= 'z'));
    return drive || std::find(parts.begin(), parts.end(), "..") != parts.end();
}

bool exists_no_follow(const fs::path& p)
{
    std::error_code ec;
    return fs::symlink_status(p, ec).type() != fs::file_type::not_found && !ec;
}

// The entry of `folder` whose name equals `name` ignoring case (first in name order), or "".
std::string find_ignoring_case(const fs::path& folder, const std::string& name)
{
    const std::string wanted = utf8_to_upper(name);
    std::vector<std::string> matches;
    std::error_code ec;
    const fs::path where = folder.empty() ? fs::path(".") : folder;
    for (fs::directory_iterator it(where, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (utf8_to_upper(entry) == wanted) {
            matches.push_back(entry);
        }
    }
    std::sort(matches.begin(), matches.end());
    return matches.empty() ? std::string() : matches.front();
}

std::string env_text(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// The value of one `NAME="..."` line of the user-dirs file with $HOME expanded, or "".
std::string user_dirs_value(const std::string& line, const std::string& name, const fs::path& home)
{
    const std::string head = name + "=\"";
    if (line.rfind(head, 0) != 0) {
        return "";
    }
    std::string value;
    for (std::size_t i = head.size(); i < line.size() && line[i] != '"'; ++i) {
        if (line[i] == '\\' && i + 1 < line.size()) {
            ++i;
        }
        value += line[i];
    }
    if (value.rfind("$HOME", 0) == 0) {
        value = home.string() + value.substr(5);
    }
    return value.empty() || value[0] != '/' ? std::string() : value;
}

} // namespace

std::optional<fs::path> tree_path(const fs::path& base, std::string_view tree_relative)
{
    const std::vector<std::string> parts = split_components(tree_relative);
    if (leaves_base(tree_relative, parts)) {
        return std::nullopt;
    }
    fs::path result = base;
    bool searching = true; // once a folder is missing, nothing below it can be matched
    for (const std::string& part : parts) {
        if (part.empty() || part == ".") {
            continue;
        }
        if (searching && !exists_no_follow(result / part)) {
            const std::string found = find_ignoring_case(result, part);
            searching = !found.empty();
            result /= searching ? found : part;
            continue;
        }
        result /= part;
    }
    return result;
}

std::optional<fs::path> real_folder_within(const fs::path& folder, const fs::path& root)
{
    std::error_code ec;
    if (fs::symlink_status(folder, ec).type() != fs::file_type::directory)
        return std::nullopt;
    const fs::path real_folder = fs::canonical(folder, ec);
    const fs::path real_root = ec ? fs::path() : fs::canonical(root, ec);
    if (ec || !lies_within(real_folder, real_root))
        return std::nullopt;
    return real_folder;
}

bool leads_out_of_tree(const fs::path& path)
{
    std::error_code ec;
    const fs::path root = fs::current_path(ec);
    if (ec) {
        return true;
    }
    const bool link = fs::symlink_status(path, ec).type() == fs::file_type::symlink;
    const fs::path from_root = path.lexically_normal().lexically_relative(root);
    const bool named_in_tree =
        path.is_relative() || (!from_root.empty() && *from_root.begin() != "..");
    if (!link && !named_in_tree) {
        return false;
    }
    // weakly_canonical resolves the longest part that exists as the kernel would, links first and
    // ".." after them, and takes the rest (still to be created) as written.
    const fs::path real = fs::weakly_canonical(root / path, ec);
    return ec || !lies_within(real, root);
}

fs::path executable_path()
{
    std::error_code ec;
    fs::path p = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : p;
}

fs::path documents_folder()
{
    const std::string home = env_text("HOME");
    if (home.empty()) {
        return {};
    }
    std::string config = env_text("XDG_CONFIG_HOME");
    const fs::path config_dir = config.empty() ? fs::path(home) / ".config" : fs::path(config);
    std::ifstream in(config_dir / "user-dirs.dirs");
    std::string line;
    std::string found;
    while (std::getline(in, line)) {
        const std::string value = user_dirs_value(line, "XDG_DOCUMENTS_DIR", home);
        found = value.empty() ? found : value;
    }
    return found.empty() ? fs::path(home) / "Documents" : fs::path(found);
}

fs::path user_runtime_folder()
{
    std::error_code ec;
    const std::string runtime = env_text("XDG_RUNTIME_DIR");
    if (!runtime.empty() && fs::is_directory(runtime, ec)) {
        return runtime;
    }
    const std::string cache = env_text("XDG_CACHE_HOME");
    const std::string home = env_text("HOME");
    if (cache.empty() && home.empty()) {
        return {};
    }
    const fs::path folder = cache.empty() ? fs::path(home) / ".cache" : fs::path(cache);
    fs::create_directories(folder, ec);
    return fs::is_directory(folder, ec) ? folder : fs::path();
}

bool lies_within(const fs::path& path, const fs::path& folder)
{
    std::error_code ec;
    const fs::path real = fs::weakly_canonical(path, ec);
    if (ec)
        return false;
    const fs::path base = fs::weakly_canonical(folder, ec);
    if (ec)
        return false;
    const fs::path relative = real.lexically_relative(base);
    return !relative.empty() && *relative.begin() != "..";
}

} // namespace os
