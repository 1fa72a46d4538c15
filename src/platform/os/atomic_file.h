// Writing files so that a failure never leaves half a file: a temporary file beside the target,
// then a rename over it.
#pragma once

#include <filesystem>
#include <string_view>

namespace os {

// Writes `bytes` as the whole new content of `path`. Returns false (old file untouched) on failure.
bool write_file_atomic(const std::filesystem::path& path, std::string_view bytes);

} // namespace os
