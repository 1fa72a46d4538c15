// Shared fixtures of the tests: a private temporary folder, sample-tree copies and file helpers.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace testenv {

// A fresh folder under the test's temporary root, removed when the object ends.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

// The project's source folder (read-only for tests).
std::filesystem::path source_dir();

// The build's folder for what the tests leave for a person to look at or listen to (screenshots,
// renders), created.
std::filesystem::path artefacts_dir();

// The bundled sample build tree in the source folder (read-only for tests).
std::filesystem::path sample_tree();

// Copies the sample tree into `target` (which is created).
void copy_sample_tree(const std::filesystem::path& target);

// Whole file as bytes; "" when it cannot be read.
std::string read_bytes(const std::filesystem::path& file);

// Writes the bytes, creating parent folders.
void write_bytes(const std::filesystem::path& file, const std::string& bytes);

// A 64-bit FNV-1a hash over every file of a folder tree (names and bytes), to prove a tree
// unchanged.
std::uint64_t hash_tree(const std::filesystem::path& folder);

// Every regular file of a folder tree by its "/" path below it, with its bytes; the files whose
// path starts with `skip` (when not empty) are left out.
using TreeSnapshot = std::map<std::string, std::string>;
TreeSnapshot tree_snapshot(const std::filesystem::path& folder, const std::string& skip = "");

// The paths of the files that are new, changed or gone from one snapshot to the other, in order.
std::vector<std::string> changed_files(const TreeSnapshot& before, const TreeSnapshot& after);

// The HOME the test main made for this run (with its Documents folder).
std::filesystem::path test_home();

} // namespace testenv
