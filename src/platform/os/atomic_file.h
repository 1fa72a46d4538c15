// Writing files so that a failure never leaves half a file: a temporary file beside the target,
// then a rename over it. Also a writer for files that are saved as one unit.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace os {

// Every write below refuses a target the user made read-only (no write permission), leaving it
// untouched, and syncs the new file and its folder so a power cut leaves the old or the new file.
// A replaced file keeps its mode (a new one gets 0644). A target that is a symbolic link is
// written through, the link kept. A write whose real place lies outside the tree root, the current
// folder (`leads_out_of_tree`: a file link or a folder link on the way leading out), is refused,
// nothing written.

// True when `path` (a link's target for a link) is a file the user made read-only, which no
// write below replaces.
bool is_read_only(const std::filesystem::path& path);

// Writes `bytes` as the whole new content of `path`. Returns false (old file untouched) on failure.
bool write_file_atomic(const std::filesystem::path& path, std::string_view bytes);

// Files saved as one unit: each stage() writes a temporary file beside its target at once;
// commit() renames them all over their targets. When the writer ends without a successful
// commit, every temporary file still present is deleted and no target is touched.
class TreeWriter {
public:
    TreeWriter() = default;
    ~TreeWriter();
    TreeWriter(const TreeWriter&) = delete;
    TreeWriter& operator=(const TreeWriter&) = delete;

    // Writes the new content of `path` to a temporary file. Returns false on failure; the
    // writer then refuses to commit.
    bool stage(const std::filesystem::path& path, std::string_view bytes);

    // Renames every staged file over its target. Returns false when a stage failed or a rename
    // failed; either way every target keeps its old content.
    bool commit();

    // The file, as passed to stage(), whose write failed first (a stage or a rename); empty
    // while none did.
    const std::filesystem::path& failed() const { return m_failed; }

private:
    struct Staged {
        std::filesystem::path path;   // as the caller named it
        std::filesystem::path target; // where it is written (a link's target)
        std::string temporary;
    };
    void discard();

    std::vector<Staged> m_staged;
    std::filesystem::path m_failed;
};

} // namespace os
