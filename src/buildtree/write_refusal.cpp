// Why a write failed, told in both languages.
#include "buildtree/write_refusal.h"

#include "buildtree/tree_file.h"
#include "platform/os/atomic_file.h"
#include "platform/os/paths.h"

namespace buildtree {

namespace {

std::string busy_text(std::string_view name)
{
    const std::string file(name);
    return "file " + file + " is busy for rewrite | файл " + file + " занят другим приложением";
}

std::string read_only_text(std::string_view name)
{
    const std::string file(name);
    return "file " + file + " is not written: it is read-only | файл " + file +
           " не записан: он только для чтения";
}

std::string outside_tree_folder_text(std::string_view name)
{
    const std::string folder(name);
    return "folder " + folder +
           " is not made: its real place lies outside the build tree (a link leads out) | "
           "папка " +
           folder + " не создана: её настоящее место вне дерева сборки (ссылка ведёт наружу)";
}

std::string joined(std::string text, const std::string& reason)
{
    return reason.empty() ? text : text + "\n\n" + reason;
}

std::string or_busy(std::string reason, std::string_view name)
{
    return reason.empty() ? busy_text(name) : reason;
}

} // namespace

bool tree_file_lies_outside(std::string_view tree_path)
{
    const std::filesystem::path path = resolve_tree_path(tree_path);
    return path.empty() ? !tree_path.empty() : os::leads_out_of_tree(path);
}

std::string unwritten_reason(std::string_view name, const std::filesystem::path& path)
{
    if (os::leads_out_of_tree(path)) {
        return outside_tree_text(name);
    }
    return os::is_read_only(path) ? read_only_text(name) : "";
}

std::string unwritten_tree_reason(std::string_view name, std::string_view tree_path)
{
    if (tree_file_lies_outside(tree_path)) {
        return outside_tree_text(name);
    }
    return unwritten_reason(name, resolve_tree_path(tree_path));
}

std::string nothing_saved_text(std::string text)
{
    return text + ", nothing is saved | ничего не сохранено";
}

std::string with_tree_reason(std::string text, std::string_view tree_path)
{
    return joined(std::move(text), unwritten_tree_reason(tree_path, tree_path));
}

std::string with_reason(std::string text, std::string_view name, const std::filesystem::path& path)
{
    return joined(std::move(text), unwritten_reason(name, path));
}

std::string outside_tree_text(std::string_view name)
{
    const std::string file(name);
    return "file " + file +
           " is not written: its real place lies outside the build tree (a link leads out) | "
           "файл " +
           file + " не записан: его настоящее место вне дерева сборки (ссылка ведёт наружу)";
}

std::string unmade_folder_text(std::string_view name, const std::filesystem::path& path)
{
    if (path.empty() || os::leads_out_of_tree(path)) {
        return outside_tree_folder_text(name);
    }
    const std::string folder(name);
    return "folder " + folder + " cannot be made | папку " + folder + " не удалось создать";
}

std::string unwritten_file_text(std::string_view name, const std::filesystem::path& path)
{
    return or_busy(unwritten_reason(name, path), name);
}

std::string unwritten_tree_file_text(std::string_view name, std::string_view tree_path)
{
    return or_busy(unwritten_tree_reason(name, tree_path), name);
}

std::string nothing_saved_files_text(const std::vector<std::string>& tree_paths)
{
    std::string text;
    for (const std::string& path : tree_paths) {
        const std::string name = path.empty() ? "?" : path;
        text += (text.empty() ? "" : "\n") + unwritten_tree_file_text(name, path);
    }
    return nothing_saved_text(text);
}

} // namespace buildtree
