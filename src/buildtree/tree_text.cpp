// Tree text lines and whole tree files, read and written.
#include "buildtree/tree_text.h"

#include "buildtree/tree_file.h"
#include "platform/os/atomic_file.h"
#include "platform/os/text_codec.h"

#include <fstream>
#include <iterator>
#include <new>

namespace buildtree {

namespace fs = std::filesystem;

std::string tree_line_bytes(std::string_view utf8)
{
    return os::utf8_to_ansi(utf8) + "\r\n";
}

std::string tree_text_bytes(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += tree_line_bytes(line);
    }
    return bytes;
}

TreeLineSpan tree_line_span(std::string_view text, std::size_t pos)
{
    const std::size_t newline = text.find('\n', pos);
    if (newline == std::string_view::npos) {
        return {text.size(), text.size()};
    }
    const bool cr_lf = newline > pos && text[newline - 1] == '\r';
    return {cr_lf ? newline - 1 : newline, newline + 1};
}

std::string_view tree_line_end_after(std::string_view text, std::string_view end)
{
    return end == "\n" && !text.empty() && text.back() == '\r' ? "\r\n" : end;
}

std::string next_tree_line(std::string_view bytes, std::size_t& pos)
{
    if (pos >= bytes.size()) {
        return {};
    }
    const TreeLineSpan span = tree_line_span(bytes, pos);
    const std::string_view line = bytes.substr(pos, span.end - pos);
    pos = span.next;
    return os::ansi_to_utf8(line);
}

std::vector<std::string> tree_text_lines(std::string_view bytes)
{
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        lines.push_back(next_tree_line(bytes, pos));
    }
    return lines;
}

std::optional<std::string> read_file_bytes(const fs::path& path)
{
    std::error_code ec;
    if (path.empty() || !fs::is_regular_file(path, ec)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string bytes;
    try {
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

bool read_file_lines(const fs::path& path, std::vector<std::string>& lines)
{
    lines.clear();
    const std::optional<std::string> bytes = read_file_bytes(path);
    if (!bytes) {
        return false;
    }
    lines = tree_text_lines(*bytes);
    return true;
}

bool read_tree_lines(std::string_view tree_path, std::vector<std::string>& lines)
{
    return read_file_lines(resolve_tree_path(tree_path), lines);
}

bool write_tree_bytes(std::string_view tree_path, std::string_view bytes)
{
    const fs::path path = resolve_tree_path(tree_path);
    return !path.empty() && os::write_file_atomic(path, bytes);
}

bool write_tree_lines(std::string_view tree_path, const std::vector<std::string>& lines)
{
    return write_tree_bytes(tree_path, tree_text_bytes(lines));
}

bool write_file_lines(const fs::path& path, const std::vector<std::string>& lines)
{
    return os::write_file_atomic(path, tree_text_bytes(lines));
}

} // namespace buildtree
