// The temporary build tree every suite tests on.
#include "support/temp_tree.h"

#include "platform/os/text_codec.h"
#include "support/ui_fixture.h"

namespace fs = std::filesystem;

namespace testenv {

CurrentFolder::CurrentFolder(const fs::path& folder) : m_old(fs::current_path())
{
    fs::current_path(folder);
}

CurrentFolder::~CurrentFolder()
{
    std::error_code ec;
    fs::current_path(m_old, ec);
}

TempTree::TempTree(TreeStart start, std::function<void()> reset)
    : m_root(m_dir.path() / "tree"), m_reset(std::move(reset))
{
    if (start == TreeStart::SAMPLE) {
        copy_sample_tree(m_root);
    } else {
        fs::create_directories(m_root);
    }
    m_here.emplace(m_root);
    if (m_reset) {
        m_reset();
    }
    reset_ui();
}

TempTree::~TempTree()
{
    m_here.reset();
    if (m_reset) {
        m_reset();
    }
}

void TempTree::write(const std::string& name, const std::string& bytes) const
{
    write_bytes(m_root / name, bytes);
}

void TempTree::write_lines(const std::string& name, const std::vector<std::string>& lines) const
{
    write(name, ansi_lines(lines));
}

std::string TempTree::read(const std::string& name) const
{
    return read_bytes(m_root / name);
}

std::string ansi_lines(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += os::utf8_to_ansi(line) + "\r\n";
    }
    return bytes;
}

std::string sample_file(const std::string& name)
{
    return read_bytes(sample_tree() / name);
}

} // namespace testenv
