// What the fuzz targets that read tree files share: a scratch copy of the sample tree as the
// current folder, message boxes answered silently, and the fuzzed bytes put in place of a file.
#pragma once

#include "buildtree/state.h"
#include "buildtree/tree_file.h"
#include "platform/ui/model.h"
#include "platform/ui/presenter.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>

namespace fuzztree {

inline std::filesystem::path& scratch_root()
{
    static std::filesystem::path root;
    return root;
}

// Copies the sample tree into a fresh folder in TMPDIR (else /tmp), removed at exit, and makes it
// the current folder. Damaged files are the point here, so their boxes are answered without a word.
inline void enter_sample_tree()
{
    ui::reset_model();
    ui::headless().set_unexpected_dialog_hook([](const ui::DialogRequest&) {});
    const char* tmp = std::getenv("TMPDIR");
    std::string name =
        std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/zoq-fuzz-XXXXXX";
    if (::mkdtemp(name.data()) == nullptr) {
        std::abort();
    }
    scratch_root() = name.c_str();
    std::filesystem::copy(ZOQ_SAMPLE_TREE, scratch_root(),
                          std::filesystem::copy_options::recursive);
    std::filesystem::current_path(scratch_root());
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(scratch_root(), ec);
    });
}

inline std::string as_text(const std::uint8_t* data, std::size_t size)
{
    return std::string(reinterpret_cast<const char*>(data), size);
}

// Writes the bytes as each of the tree files named ("\" separated, as the tree names them).
inline void put(std::initializer_list<const char*> tree_paths, const std::uint8_t* data,
                std::size_t size)
{
    for (const char* tree_path : tree_paths) {
        std::ofstream out(buildtree::resolve_tree_path(tree_path),
                          std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
}

inline void put_text(const char* tree_path, const std::string& bytes)
{
    put({tree_path}, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

// The bytes of a tree file ("" when it cannot be read).
inline std::string read(const char* tree_path)
{
    std::ifstream in(buildtree::resolve_tree_path(tree_path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The input's lines as the line readers get them (ANSI to UTF-8, line ends removed).
inline std::vector<std::string> lines_of(const std::uint8_t* data, std::size_t size)
{
    buildtree::TreeFile file = buildtree::TreeFile::from_bytes(as_text(data, size));
    std::vector<std::string> lines;
    while (!file.at_end()) {
        lines.push_back(file.read_line());
    }
    return lines;
}

// Clears what one run left behind, so every input starts from the same state.
inline void start_run()
{
    buildtree::reset_state();
    ui::headless().clear_shown();
}

} // namespace fuzztree
