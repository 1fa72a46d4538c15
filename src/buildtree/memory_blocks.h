// Whole-file memory blocks of the screen graphics: tile maps, screen tiles and the two export
// blocks, each the bytes of one or more files laid one after another.
#pragma once

#include <string>

namespace buildtree {

// Loads a file into screen map slot 1..4 (any other slot does nothing): append 0 replaces the
// slot's content, nonzero appends. Failures show a box ("!" with the path, or "Memory Error.").
void load_file_to_memory_block(const std::string& path, int slot, int append);

// Append a whole file to a block, allocating it when it is empty. A file that cannot be opened
// shows "!" with its path; a failed allocation empties the block and shows "Error!".
void append_file_to_export_block_a(const std::string& path);
void append_file_to_export_block_b(const std::string& path);
void append_file_to_screen_gfx_block(const std::string& path);

// Rebuild a block from the incbin lines of an include list (empty files skipped). A list that
// cannot be opened shows "!" with its path and leaves the block as it was.
void load_incbin_list_to_export_block(const std::string& list_path);
void load_incbin_list_to_screen_gfx_block(const std::string& list_path);

} // namespace buildtree
