// Tree files saved as one set: each given by its tree path, its new bytes and what the user is
// told when it cannot be written; written all together through os::TreeWriter, or none.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace buildtree {

class TreeFileSet {
public:
    void add(std::string tree_path, std::string bytes, std::string unwritten);

    // Puts every file in place, or none: nullopt when all were written, else the text of the
    // first file that could not be.
    std::optional<std::string> write() const;

private:
    struct File {
        std::string tree_path;
        std::string bytes;
        std::string unwritten;
    };
    std::vector<File> m_files;
};

} // namespace buildtree
