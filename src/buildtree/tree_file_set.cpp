#include "buildtree/tree_file_set.h"

#include "buildtree/tree_file.h"
#include "platform/os/atomic_file.h"

#include <filesystem>
#include <utility>

namespace buildtree {

void TreeFileSet::add(std::string tree_path, std::string bytes, std::string unwritten)
{
    m_files.push_back({std::move(tree_path), std::move(bytes), std::move(unwritten)});
}

std::optional<std::string> TreeFileSet::write() const
{
    os::TreeWriter writer;
    std::vector<std::filesystem::path> paths;
    for (const File& file : m_files) {
        paths.push_back(resolve_tree_path(file.tree_path));
        if (paths.back().empty() || !writer.stage(paths.back(), file.bytes))
            return file.unwritten;
    }
    if (writer.commit())
        return std::nullopt;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (paths[i] == writer.failed())
            return m_files[i].unwritten;
    }
    return m_files.front().unwritten;
}

} // namespace buildtree
