// Tree text and whole tree files: the one place that knows the tree's text form (Windows-1251
// lines, each ended by CR LF) and that writes a tree file (atomically, the old file's mode kept,
// a read-only file refused, a link within the tree written through, one leading out refused).
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace buildtree {

// One line of UTF-8 as the tree keeps it: its ANSI bytes followed by CR LF.
std::string tree_line_bytes(std::string_view utf8);

// The bytes of a tree text file of these lines (each as tree_line_bytes gives it).
std::string tree_text_bytes(const std::vector<std::string>& lines);

// Where the line of tree text that starts at `pos` ends: its text runs to `end`, its line end (LF
// or CR LF; none for a last line without one) to `next`. A CR with no LF right after it is a
// character of its line, as the assembler's text reading takes it, wherever it stands: every
// reader and writer of tree text holds to this one rule.
struct TreeLineSpan {
    std::size_t end = 0;
    std::size_t next = 0;
};
TreeLineSpan tree_line_span(std::string_view text, std::size_t pos);

// The line end to write after a line `text` that had `end`: an LF after a text ending in a CR
// would make that CR part of the line end, so it is written as CR LF there.
std::string_view tree_line_end_after(std::string_view text, std::string_view end);

// The line of tree text bytes that starts at `pos`, as UTF-8 with its line end (tree_line_span)
// removed; `pos` moves past the line end.
std::string next_tree_line(std::string_view bytes, std::size_t& pos);

// Every line of tree text bytes, as next_tree_line cuts them (no line after a final line end).
std::vector<std::string> tree_text_lines(std::string_view bytes);

// The whole content of a regular file; nullopt when it cannot be read.
std::optional<std::string> read_file_bytes(const std::filesystem::path& path);

// Every line of a file as UTF-8 (read as ANSI, line ends removed) in place of `lines`. False when
// the file cannot be read.
bool read_file_lines(const std::filesystem::path& path, std::vector<std::string>& lines);

// The same for a tree path; a path that leaves the tree counts as a missing file.
bool read_tree_lines(std::string_view tree_path, std::vector<std::string>& lines);

// Writes `bytes` as the whole new content of the file at a tree path, in one atomic step. False,
// the old file untouched, when the path is empty or leaves the tree (by its name, or by its real
// place when a link on the way leads out), or the write fails.
bool write_tree_bytes(std::string_view tree_path, std::string_view bytes);

// Writes the lines as a new tree text file (tree_text_bytes) the same way.
bool write_tree_lines(std::string_view tree_path, const std::vector<std::string>& lines);

// The same for a file of the tree its caller has already found (a real path): tree text, written
// atomically, a write whose real place leads out of the tree refused.
bool write_file_lines(const std::filesystem::path& path, const std::vector<std::string>& lines);

} // namespace buildtree
