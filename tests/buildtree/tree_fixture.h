// Fixtures of the build-tree tests: a temporary tree made the current folder, open files built
// from lines of text, and the message boxes a test expects.
#pragma once

#include "buildtree/state.h"
#include "buildtree/tree_file.h"
#include "platform/os/text_codec.h"
#include "platform/ui/model.h"
#include "platform/ui/presenter.h"
#include "support/test_env.h"
#include "support/ui_fixture.h"

#include <filesystem>
#include <string>
#include <vector>

namespace buildtree::test {

// A fresh empty tree that is the current folder while the object lives; the layer's state is
// reset on both ends, and a box the test did not expect fails it.
class TreeCwd {
public:
    TreeCwd() : m_previous(std::filesystem::current_path())
    {
        std::filesystem::current_path(m_dir.path());
        reset_state();
        testenv::reset_ui();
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

// Lets the next `count` message boxes be shown (each answered OK).
inline void expect_boxes(int count)
{
    for (int i = 0; i < count; ++i) {
        ui::headless().answer_message(ui::MessageAnswer::OK);
    }
}

// Every message box shown since the last call, as "title / text", oldest first.
inline std::vector<std::string> take_boxes()
{
    std::vector<std::string> boxes;
    for (const ui::DialogRequest& request : ui::headless().shown()) {
        boxes.push_back(request.title + " / " + request.text);
    }
    ui::headless().clear_shown();
    return boxes;
}

} // namespace buildtree::test
