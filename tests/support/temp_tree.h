// The temporary build tree every suite tests on: an empty folder or a copy of the sample tree,
// made the current folder (the tree root) with fresh state for the life of the object.
#pragma once

#include "support/test_env.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace testenv {

// Makes `folder` the current folder until the scope ends.
class CurrentFolder {
public:
    explicit CurrentFolder(const std::filesystem::path& folder);
    ~CurrentFolder();
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    std::filesystem::path m_old;
};

enum class TreeStart { EMPTY, SAMPLE };

// A tree folder that is the current folder while the object lives. `reset` clears the state of
// the layers under test on both ends; the UI model is made fresh at the start, so a box nobody
// expected fails the test. The tree lies in a temporary folder of its own, which has room beside
// the tree for files that must lie outside it.
class TempTree {
public:
    explicit TempTree(TreeStart start = TreeStart::EMPTY, std::function<void()> reset = {});
    ~TempTree();
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;

    const std::filesystem::path& path() const { return m_root; }
    std::filesystem::path operator/(const std::string& name) const { return m_root / name; }
    // The folder holding the tree, removed with it.
    const std::filesystem::path& outside() const { return m_dir.path(); }

    // Writes a file at a "/"-separated tree path, creating its folders.
    void write(const std::string& name, const std::string& bytes) const;
    // Writes UTF-8 lines as ANSI text, each ended by CR LF.
    void write_lines(const std::string& name, const std::vector<std::string>& lines) const;
    // The bytes of a file at a "/"-separated tree path; "" when it cannot be read.
    std::string read(const std::string& name) const;

private:
    TempDir m_dir;
    std::filesystem::path m_root;
    std::function<void()> m_reset;
    std::optional<CurrentFolder> m_here;
};

// The ANSI bytes of UTF-8 lines, each ended by CR LF.
std::string ansi_lines(const std::vector<std::string>& lines);

// The same file of the bundled sample tree; "" when it has none.
std::string sample_file(const std::string& name);

} // namespace testenv
