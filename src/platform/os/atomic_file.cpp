// Atomic whole-file writes and the unit writer.
#include "platform/os/atomic_file.h"
#include "platform/os/paths.h"

#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace os {

// A file the user made read-only is not replaced, as the Windows program could not open it for
// writing; root passes access(), so the write bits decide as well.
bool is_read_only(const std::filesystem::path& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) {
        return false; // a new file, or a folder in the file's place
    }
    return (st.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0;
}

namespace {

// Syncs the folder holding `path`, so that a rename into it survives a power cut.
void sync_folder(const std::filesystem::path& path)
{
    const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Writes `bytes` to a new temporary file beside `path` with the given mode, synced to the disk
// before anyone renames it, so the rename can never publish an empty file. Returns its name, or
// "" (nothing left behind) on failure or when `path` is read-only.
std::string write_temporary(const std::filesystem::path& path, std::string_view bytes, mode_t mode)
{
    if (is_read_only(path)) {
        return "";
    }
    std::string tmp = path.string() + ".zoq-tmp-XXXXXX";
    const int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) {
        return "";
    }
    bool ok = true;
    std::size_t done = 0;
    while (ok && done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        ok = n > 0;
        done += ok ? static_cast<std::size_t>(n) : 0;
    }
    // mkstemp creates 0600; tree files get the usual permissions.
    ok = ok && ::fchmod(fd, mode) == 0;
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        ::unlink(tmp.c_str());
        return "";
    }
    return tmp;
}

// Where a write of `path` lands: the path itself, or for a symbolic link its final target, so
// the link stays a link. nullopt when the real place lies outside the tree root (a link on the
// way leading out, a folder link as well as a file link) or a link goes round in a circle.
std::optional<std::filesystem::path> write_target(const std::filesystem::path& path)
{
    if (leads_out_of_tree(path)) {
        return std::nullopt;
    }
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
        return path;
    }
    std::error_code ec;
    const std::filesystem::path target = std::filesystem::weakly_canonical(path, ec);
    if (ec) {
        return std::nullopt;
    }
    return target;
}

// The mode an existing file keeps; a new file gets the usual one.
mode_t kept_mode(const std::filesystem::path& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0644;
}

bool replace_with(const std::filesystem::path& path, std::string_view bytes, mode_t mode)
{
    const std::string tmp = write_temporary(path, bytes, mode);
    if (tmp.empty()) {
        return false;
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    sync_folder(path);
    return true;
}

// A second name for the existing file `path`: a hard link, or where the file system has none, a
// copy. "" when neither can be made.
std::string keep_previous(const std::filesystem::path& path, const struct stat& st)
{
    std::string name = path.string() + ".zoq-old-XXXXXX";
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        return "";
    }
    ::close(fd);
    ::unlink(name.c_str());
    if (::link(path.c_str(), name.c_str()) == 0) {
        return name;
    }
    std::ifstream in(path, std::ios::binary);
    std::string content(static_cast<std::size_t>(st.st_size), '\0');
    if (!in || !in.read(content.data(), st.st_size)) {
        return "";
    }
    const std::string copy = write_temporary(path, content, st.st_mode & 07777);
    return copy;
}

} // namespace

bool write_file_atomic(const std::filesystem::path& path, std::string_view bytes)
{
    const std::optional<std::filesystem::path> target = write_target(path);
    return target && replace_with(*target, bytes, kept_mode(*target));
}

TreeWriter::~TreeWriter()
{
    discard();
}

bool TreeWriter::stage(const std::filesystem::path& path, std::string_view bytes)
{
    const std::optional<std::filesystem::path> target = write_target(path);
    const std::string tmp = target ? write_temporary(*target, bytes, kept_mode(*target)) : "";
    if (tmp.empty()) {
        if (m_failed.empty()) {
            m_failed = path;
        }
        return false;
    }
    m_staged.push_back({path, *target, tmp});
    return true;
}

bool TreeWriter::commit()
{
    if (!m_failed.empty()) {
        discard();
        return false;
    }
    // Each target that exists keeps a second name until all are renamed, so a rename that
    // fails half-way can put back the files renamed before it.
    struct Previous {
        std::string backup; // "" when the target did not exist
    };
    std::vector<Previous> previous;
    bool ok = true;
    for (const Staged& s : m_staged) {
        Previous p;
        struct stat st {};
        if (::lstat(s.target.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
            p.backup = keep_previous(s.target, st);
            ok = !p.backup.empty();
        }
        if (ok && std::rename(s.temporary.c_str(), s.target.c_str()) != 0) {
            ok = false;
        }
        if (!ok) {
            m_failed = s.path;
            if (!p.backup.empty()) {
                ::unlink(p.backup.c_str());
            }
            break;
        }
        previous.push_back(p);
    }
    for (std::size_t i = 0; i < previous.size(); ++i) {
        const std::filesystem::path& target = m_staged[i].target;
        if (ok) {
            if (!previous[i].backup.empty()) {
                ::unlink(previous[i].backup.c_str());
            }
        } else if (previous[i].backup.empty()) {
            ::unlink(target.c_str());
        } else {
            std::rename(previous[i].backup.c_str(), target.c_str());
        }
        sync_folder(target);
    }
    discard(); // whatever was not renamed
    return ok;
}

void TreeWriter::discard()
{
    for (const Staged& s : m_staged) {
        ::unlink(s.temporary.c_str());
    }
    m_staged.clear();
}

} // namespace os
