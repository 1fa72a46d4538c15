// Open tree files held in memory, and the mapping of tree paths to real ones.
#include "buildtree/tree_file.h"

#include "buildtree/tree_text.h"
#include "platform/os/atomic_file.h"
#include "platform/os/paths.h"

#include <algorithm>

namespace buildtree {

namespace fs = std::filesystem;

TreeFile TreeFile::from_bytes(std::string bytes)
{
    TreeFile file;
    file.m_bytes = std::move(bytes);
    file.m_open = true;
    return file;
}

bool TreeFile::open(const fs::path& path)
{
    close();
    std::optional<std::string> bytes = read_file_bytes(path);
    if (!bytes) {
        return false;
    }
    m_bytes = std::move(*bytes);
    m_path = path;
    m_open = true;
    return true;
}

void TreeFile::create(const fs::path& path)
{
    close();
    m_path = path;
    m_open = true;
}

void TreeFile::close()
{
    m_path.clear();
    m_bytes.clear();
    m_bytes.shrink_to_fit();
    m_pos = 0;
    m_open = false;
}

void TreeFile::seek(std::int64_t position)
{
    m_pos = position < 0 ? 0 : static_cast<std::size_t>(position);
}

int TreeFile::read_byte()
{
    if (!m_open || m_pos >= m_bytes.size()) {
        return -1;
    }
    return static_cast<unsigned char>(m_bytes[m_pos++]);
}

std::size_t TreeFile::read_bytes(void* out, std::size_t count)
{
    if (!m_open || m_pos >= m_bytes.size()) {
        return 0;
    }
    const std::size_t n = std::min(count, m_bytes.size() - m_pos);
    m_bytes.copy(static_cast<char*>(out), n, m_pos);
    m_pos += n;
    return n;
}

void TreeFile::write_bytes(std::string_view bytes)
{
    if (!m_open) {
        return;
    }
    // Writing past the end pads the gap with zero bytes, as a file seeked past its end does.
    if (m_pos + bytes.size() > m_bytes.size()) {
        m_bytes.resize(m_pos + bytes.size(), '\0');
    }
    std::copy(bytes.begin(), bytes.end(), m_bytes.begin() + static_cast<std::ptrdiff_t>(m_pos));
    m_pos += bytes.size();
}

void TreeFile::write_byte(std::uint8_t value)
{
    const char c = static_cast<char>(value);
    write_bytes(std::string_view(&c, 1));
}

std::string TreeFile::read_line()
{
    return m_open ? next_tree_line(m_bytes, m_pos) : std::string();
}

void TreeFile::write_line(std::string_view utf8)
{
    write_bytes(tree_line_bytes(utf8));
}

bool TreeFile::commit() const
{
    if (!m_open || m_path.empty()) {
        return false;
    }
    return os::write_file_atomic(m_path, m_bytes);
}

fs::path resolve_tree_path(std::string_view tree_path)
{
    if (tree_path.empty()) {
        return {};
    }
    return os::tree_path({}, tree_path).value_or(fs::path());
}

std::string tree_file_name(std::string_view tree_path)
{
    return std::string(tree_path.substr(tree_path.rfind('\\') + 1));
}

std::int64_t tree_file_size(std::string_view tree_path)
{
    const fs::path path = resolve_tree_path(tree_path);
    if (path.empty()) {
        return -1;
    }
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (fs::is_directory(status)) {
        return -2;
    }
    if (!fs::is_regular_file(status)) {
        return -1;
    }
    const auto size = fs::file_size(path, ec);
    return ec ? -1 : static_cast<std::int64_t>(size);
}

} // namespace buildtree
