// Why a write failed, told in both languages.
#include "buildtree/write_refusal.h"

#include "buildtree/tree_file.h"
#include "platform/os/paths.h"

namespace buildtree {

namespace {

std::string busy_text(std::string_view name)
{
    const std::string file(name);
    return "file " + file + " is busy for rewrite | файл " + file + " занят другим приложением";
}

} // namespace

bool tree_file_lies_outside(std::string_view tree_path)
{
    const std::filesystem::path path = resolve_tree_path(tree_path);
    return path.empty() ? !tree_path.empty() : os::leads_out_of_tree(path);
}

std::string outside_tree_text(std::string_view name)
{
    const std::string file(name);
    return "file " + file +
           " is not written: its real place lies outside the build tree (a link leads out) | "
           "файл " +
           file + " не записан: его настоящее место вне дерева сборки (ссылка ведёт наружу)";
}

std::string unwritten_file_text(std::string_view name, const std::filesystem::path& path)
{
    return os::leads_out_of_tree(path) ? outside_tree_text(name) : busy_text(name);
}

std::string unwritten_tree_file_text(std::string_view name, std::string_view tree_path)
{
    return tree_file_lies_outside(tree_path) ? outside_tree_text(name) : busy_text(name);
}

std::string unwritten_tree_files_text(const std::vector<std::string>& tree_paths)
{
    std::string busy;
    std::string outside;
    for (const std::string& path : tree_paths) {
        (tree_file_lies_outside(path) ? outside : busy) += "\n" + path;
    }
    std::string text;
    if (!busy.empty()) {
        text = "files are busy for rewrite | файлы заняты другим приложением:" + busy;
    }
    if (!outside.empty()) {
        text += (text.empty() ? "" : "\n\n") +
                std::string("files are not written: their real place lies outside the build tree "
                            "(a link leads out) | файлы не записаны: их настоящее место вне "
                            "дерева сборки (ссылка ведёт наружу):") +
                outside;
    }
    return text;
}

} // namespace buildtree
