// A Save of several tree files: each file's new bytes staged in one set, with what the documents
// take as saved once it is in place; every file is written, or none.
#pragma once

#include "buildtree/problems.h"
#include "buildtree/tree_file_set.h"

#include <functional>
#include <string>
#include <vector>

namespace buildtree {

class StagedSave {
public:
    // A refusal names the file by its tree path, as the user finds it in the tree; `written` runs
    // once every file of the Save is in place.
    void add(std::string tree_path, std::string bytes, std::function<void()> written);

    // What kept a file from being staged (a refused table write, a record file it cannot take):
    // the Save then writes nothing.
    void refuse(Problems refusals);

    // Puts every file in place, or none: what the user is told when none was written.
    Problems commit();

private:
    TreeFileSet m_files;
    std::vector<std::function<void()>> m_written;
    Problems m_refusals;
};

} // namespace buildtree
