// The files of one Save written together, then taken as saved.
#include "buildtree/staged_save.h"

#include "buildtree/write_refusal.h"

#include <optional>
#include <utility>

namespace buildtree {

void StagedSave::add(std::string tree_path, std::string bytes, std::function<void()> written)
{
    std::string unwritten = nothing_saved_text(unwritten_tree_file_text(tree_path, tree_path));
    m_files.add(std::move(tree_path), std::move(bytes), std::move(unwritten));
    m_written.push_back(std::move(written));
}

void StagedSave::refuse(Problems refusals)
{
    append_problems(m_refusals, std::move(refusals));
}

Problems StagedSave::commit()
{
    if (!m_refusals.empty()) {
        return m_refusals;
    }
    if (m_written.empty()) {
        return {};
    }
    if (const std::optional<std::string> unwritten = m_files.write()) {
        return {{"error | ошибка", *unwritten}};
    }
    for (const std::function<void()>& written : m_written) {
        written();
    }
    return {};
}

} // namespace buildtree
