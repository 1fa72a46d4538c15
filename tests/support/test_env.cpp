// Shared fixtures of the tests.
#include "support/test_env.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace testenv {

namespace {
std::atomic<int> dir_counter{0};

fs::path temp_root()
{
    static const fs::path root = [] {
        fs::path p = fs::temp_directory_path() / ("zoq-test-" + std::to_string(::getpid()));
        fs::create_directories(p);
        return p;
    }();
    return root;
}
} // namespace

TempDir::TempDir() : m_path(temp_root() / ("t" + std::to_string(dir_counter++)))
{
    fs::remove_all(m_path);
    fs::create_directories(m_path);
}

TempDir::~TempDir()
{
    std::error_code ec;
    fs::remove_all(m_path, ec);
}

fs::path source_dir()
{
    return fs::path(ZOQ_SOURCE_DIR);
}

fs::path artefacts_dir()
{
    const fs::path folder(ZOQ_ARTEFACTS_DIR);
    std::error_code ec;
    fs::create_directories(folder, ec);
    return folder;
}

fs::path sample_tree()
{
    return source_dir() / "sample-tree";
}

void copy_sample_tree(const fs::path& target)
{
    fs::create_directories(target);
    fs::copy(sample_tree(), target,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

std::string read_bytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return "";
    }
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void write_bytes(const fs::path& file, const std::string& bytes)
{
    if (file.has_parent_path()) {
        fs::create_directories(file.parent_path());
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::uint64_t hash_tree(const fs::path& folder)
{
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const std::string& s) {
        for (unsigned char c : s) {
            h = (h ^ c) * 1099511628211ull;
        }
    };
    for (const auto& f : files) {
        mix(fs::relative(f, folder).generic_string());
        if (fs::is_regular_file(f)) {
            mix(read_bytes(f));
        }
    }
    return h;
}

fs::path test_home()
{
    const char* home = std::getenv("HOME");
    return home ? fs::path(home) : fs::path();
}

TreeSnapshot tree_snapshot(const std::filesystem::path& folder, const std::string& skip)
{
    TreeSnapshot files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = std::filesystem::relative(entry.path(), folder).generic_string();
        if (entry.is_regular_file() && (skip.empty() || name.rfind(skip, 0) != 0))
            files[name] = read_bytes(entry.path());
    }
    return files;
}

std::vector<std::string> changed_files(const TreeSnapshot& before, const TreeSnapshot& after)
{
    std::set<std::string> names;
    for (const auto& [name, bytes] : after) {
        const auto it = before.find(name);
        if (it == before.end() || it->second != bytes)
            names.insert(name);
    }
    for (const auto& [name, bytes] : before)
        if (after.find(name) == after.end())
            names.insert(name);
    return {names.begin(), names.end()};
}

} // namespace testenv
