// Fixtures of the build-tree tests: a temporary tree made the current folder, and open files
// built from lines of text.
#pragma once

#include "buildtree/state.h"
#include "buildtree/tree_file.h"
#include "platform/os/text_codec.h"
#include "support/test_env.h"

#include <filesystem>
#include <vector>
#include <string>

namespace buildtree::test {

// A fresh empty tree that is the current folder while the object lives; the layer's state is
// reset on both ends.
class TreeCwd {
public:
    TreeCwd() : m_previous(std::filesystem::current_path())
    {
        std::filesystem::current_path(m_dir.path());
        reset_state();
    }
    ~TreeCwd()
    {
        std::filesystem::current_path(m_previous);
        reset_state();
    }
    TreeCwd(const TreeCwd&) = delete;
    TreeCwd& operator=(const TreeCwd&) = delete;

    const std::filesystem::path& path() const { return m_dir.path(); }

    // Writes a file at a tree-relative path ("/" separated), creating its folders.
    void write(const std::string& name, const std::string& bytes) const
    {
        testenv::write_bytes(m_dir / name, bytes);
    }

private:
    testenv::TempDir m_dir;
    std::filesystem::path m_previous;
};

// The ANSI bytes of UTF-8 lines, each ended by CR LF.
inline std::string ansi_lines(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += os::utf8_to_ansi(line) + "\r\n";
    }
    return bytes;
}

// An open file holding those lines.
inline TreeFile file_of_lines(const std::vector<std::string>& lines)
{
    return TreeFile::from_bytes(ansi_lines(lines));
}

} // namespace buildtree::test
