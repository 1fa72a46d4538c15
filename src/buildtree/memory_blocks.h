// Whole-file memory blocks of the screen graphics: tile maps, screen tiles and the two export
// blocks, each the bytes of one or more files laid one after another.
#pragma once

#include "buildtree/problems.h"

#include <string>

namespace buildtree {

// Loads a file into screen map slot 1..4 (any other slot does nothing): append 0 replaces the
// slot's content, nonzero appends. Failures are reported ("!" with the path, or "Memory Error.").
Problems load_file_to_memory_block(const std::string& path, int slot, int append);

// Append a whole file to a block, allocating it when it is empty. A file that cannot be opened
// is reported "!" with its path; a failed allocation empties the block and is reported "Error!".
Problems append_file_to_export_block_a(const std::string& path);
Problems append_file_to_export_block_b(const std::string& path);
Problems append_file_to_screen_gfx_block(const std::string& path);

// Rebuild a block from the incbin lines of an include list (empty files skipped). A list that
// cannot be opened is reported "!" with its path and leaves the block as it was; the files'
// problems follow in list order.
Problems load_incbin_list_to_export_block(const std::string& list_path);
Problems load_incbin_list_to_screen_gfx_block(const std::string& list_path);

} // namespace buildtree
