// Whole-file memory blocks. Paths are tree paths; the problems name them as given.
#include "buildtree/memory_blocks.h"

#include "buildtree/asm_source.h"
#include "buildtree/state.h"
#include "buildtree/tree_file.h"

#include <fstream>

namespace buildtree {

namespace {

constexpr const char* MEMORY_ERROR = "Memory Error.";

void free_block(MemoryBlock& block)
{
    MemoryBlock().swap(block);
}

// Adds the whole file to the block (replacing its content unless `append`). A block cannot hold
// 0 bytes, so a file of 0 bytes on an empty block is an allocation failure.
Problems add_file_to_block(MemoryBlock& block, const std::string& path, bool append,
                           const char* grow_error)
{
    if (!append) {
        free_block(block);
    }
    const std::filesystem::path real = resolve_tree_path(path);
    const std::int64_t size = tree_file_size(path);
    std::ifstream in;
    if (size >= 0) {
        in.open(real, std::ios::binary);
    }
    if (!in.is_open() || !in) {
        return {{"!", path}};
    }
    const std::size_t old_size = block.size();
    const auto n = static_cast<std::size_t>(size);
    bool allocated = old_size + n != 0;
    if (allocated) {
        try {
            block.resize(old_size + n);
        } catch (const std::exception&) {
            allocated = false;
        }
    }
    if (!allocated) {
        free_block(block);
        return {{"Error!", old_size == 0 ? MEMORY_ERROR : grow_error}};
    }
    in.read(reinterpret_cast<char*>(block.data() + old_size), static_cast<std::streamsize>(n));
    // A file that shrank while it was read keeps only the bytes it still had.
    block.resize(old_size + static_cast<std::size_t>(in.gcount()));
    return {};
}

Problems load_incbin_list(MemoryBlock& block, const std::string& list_path,
                          Problems (*append_file)(const std::string&))
{
    const std::optional<AsmSource> list = AsmSource::read(list_path);
    if (!list) {
        return {{"!", list_path}};
    }
    Problems problems;
    free_block(block);
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string name = incbin_file(list->statement(i));
        if (name.empty()) {
            continue;
        }
        // A missing file (size -1) is passed on, so the append reports it.
        if (tree_file_size(name) != 0) {
            append_problems(problems, append_file(name));
        }
    }
    return problems;
}

} // namespace

Problems load_file_to_memory_block(const std::string& path, int slot, int append)
{
    if (slot < 1 || slot > 4) {
        return {};
    }
    return add_file_to_block(state().screen_map_blocks[static_cast<std::size_t>(slot)], path,
                             append != 0, MEMORY_ERROR);
}

Problems append_file_to_export_block_a(const std::string& path)
{
    return add_file_to_block(state().export_block_a, path, true,
                             "Memory Error. (reallocate problem)");
}

Problems append_file_to_export_block_b(const std::string& path)
{
    return add_file_to_block(state().export_block_b, path, true, MEMORY_ERROR);
}

Problems append_file_to_screen_gfx_block(const std::string& path)
{
    return add_file_to_block(state().screen_tiles_block, path, true, MEMORY_ERROR);
}

Problems load_incbin_list_to_export_block(const std::string& list_path)
{
    return load_incbin_list(state().export_block_a, list_path, append_file_to_export_block_a);
}

Problems load_incbin_list_to_screen_gfx_block(const std::string& list_path)
{
    return load_incbin_list(state().screen_tiles_block, list_path, append_file_to_screen_gfx_block);
}

} // namespace buildtree
