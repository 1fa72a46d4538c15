// Open tree files: a file's whole content held in memory with a read/write position, read line by
// line as ANSI text or byte by byte, and written back to disk in one atomic step.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace buildtree {

// An open file of the build tree. Opening reads the whole file; reading past the end gives
// nothing; writes change the memory copy, which reaches the disk only through commit() (a
// temporary file beside the target, then a rename), so a failed save never leaves half a file.
class TreeFile {
public:
    TreeFile() = default;

    // A file opened on bytes held in memory, with no path (commit() fails).
    static TreeFile from_bytes(std::string bytes);

    // Opens an existing regular file for reading and patching. Returns false when it cannot be
    // read.
    bool open(const std::filesystem::path& path);
    // Starts a new, empty file that commit() will write to `path`.
    void create(const std::filesystem::path& path);
    // Drops the content without writing anything.
    void close();
    bool is_open() const { return m_open; }

    std::int64_t size() const { return static_cast<std::int64_t>(m_bytes.size()); }
    std::int64_t position() const { return static_cast<std::int64_t>(m_pos); }
    // Moves the position; a position past the end reads nothing and writes pad with zero bytes.
    void seek(std::int64_t position);
    bool at_end() const { return m_pos >= m_bytes.size(); }

    // The next byte (0..255), or -1 at the end or when the file is not open.
    int read_byte();
    // Copies up to `count` bytes to `out`; returns the number copied (0 at the end).
    std::size_t read_bytes(void* out, std::size_t count);
    // Writes bytes at the position (overwriting, or growing the file). Does nothing when not open.
    void write_bytes(std::string_view bytes);
    void write_byte(std::uint8_t value);

    // The next line as UTF-8, its line end (LF or CR LF) removed; "" at the end of the file.
    std::string read_line();
    // Writes one line of UTF-8 text in the ANSI code page followed by CR LF.
    void write_line(std::string_view utf8);

    // Writes the content to the file's path atomically. Returns false (disk unchanged) on failure.
    bool commit() const;

    const std::string& bytes() const { return m_bytes; }

private:
    std::filesystem::path m_path;
    std::string m_bytes;
    std::size_t m_pos = 0;
    bool m_open = false;
};

// The real path of a tree path ("\" or "/" separated, relative to the tree root, which is the
// current folder; names matched ignoring case when the exact one is missing). Returns an empty
// path for one that would leave the tree (absolute, a drive letter, a ".." component) or is empty.
std::filesystem::path resolve_tree_path(std::string_view tree_path);

// The file name of a tree path without its folders, as messages name a file.
std::string tree_file_name(std::string_view tree_path);

// Size in bytes of the file at a tree path: -1 when it does not exist (or leaves the tree), -2
// when it is a folder.
std::int64_t tree_file_size(std::string_view tree_path);

} // namespace buildtree
