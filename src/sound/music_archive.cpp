// Unpacking and placing the music database's songs.
#include "sound/music_archive.h"

#include "platform/os/paths.h"
#include "platform/os/tree_entries.h"
#include "platform/resources/resources.h"

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <locale.h>
#include <memory>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace sound {

namespace fs = std::filesystem;

namespace {

using Reader = std::unique_ptr<archive, decltype(&archive_read_free)>;

// The temporaries of a download in the database folder: mkstemps and mkdtemp put six letters or
// digits in place of the X's.
constexpr const char* DOWNLOAD_STEM = ".download-";
constexpr const char* DOWNLOAD_EXTENSION = ".zip";
constexpr const char* UNPACK_STEM = ".unpack-";
constexpr std::size_t UNIQUE_PART = 6;

// True for `stem` + six letters or digits + `extension`, exactly.
bool is_temporary_name(std::string_view name, std::string_view stem, std::string_view extension)
{
    if (name.size() != stem.size() + UNIQUE_PART + extension.size() || !name.starts_with(stem) ||
        !name.ends_with(extension))
        return false;
    const std::string_view unique = name.substr(stem.size(), UNIQUE_PART);
    return std::all_of(unique.begin(), unique.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

// The entry's name as a path below the folder: "\" taken as a separator, "." parts dropped;
// empty when it is absolute, names a drive or climbs out with "..".
std::string relative_entry_path(std::string name)
{
    std::replace(name.begin(), name.end(), '\\', '/');
    if (name.empty() || name.front() == '/')
        return "";
    if (name.size() >= 2 && name[1] == ':')
        return "";
    std::string out;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string::npos)
            end = name.size();
        const std::string part = name.substr(start, end - start);
        start = end + 1;
        if (part.empty() || part == ".")
            continue;
        if (part == "..")
            return "";
        out += out.empty() ? part : "/" + part;
    }
    return out;
}

// Makes the folders of `relative` below `folder`, each a real folder (never a link), as 0755.
bool make_folders(const fs::path& folder, const fs::path& relative)
{
    fs::path at = folder;
    for (const fs::path& part : relative) {
        at /= part;
        std::error_code ec;
        const fs::file_status status = fs::symlink_status(at, ec);
        if (fs::is_directory(status))
            continue;
        if (fs::exists(status) || ::mkdir(at.c_str(), 0755) != 0)
            return false;
    }
    return true;
}

// Writes the entry's data to `target` (mode 0644, never through a link), counting the bytes.
std::string write_file(archive* in, const fs::path& target, std::int64_t& total,
                       const UnpackLimits& limits, const std::atomic<bool>* cancel)
{
    const int fd =
        ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return "cannot write " + target.string();
    std::vector<char> buffer(64 * 1024);
    std::string error;
    for (;;) {
        if (cancel && cancel->load()) {
            error = "cancelled";
            break;
        }
        const la_ssize_t n = archive_read_data(in, buffer.data(), buffer.size());
        if (n == 0)
            break;
        if (n < 0) {
            error = archive_error_string(in) ? archive_error_string(in) : "damaged archive";
            break;
        }
        total += n;
        if (total > limits.max_bytes) {
            error = "the archive unpacks to too many bytes";
            break;
        }
        const char* data = buffer.data();
        la_ssize_t left = n;
        while (left > 0 && error.empty()) {
            const ssize_t written = ::write(fd, data, std::size_t(left));
            if (written <= 0)
                error = "cannot write " + target.string();
            else {
                data += written;
                left -= written;
            }
        }
        if (!error.empty())
            break;
    }
    if (::close(fd) != 0 && error.empty())
        error = "cannot write " + target.string();
    return error;
}

// A folder of unique name inside `parent`, made for this process only.
fs::path make_temporary_folder(const fs::path& parent, const std::string& stem)
{
    std::string pattern = (parent / (stem + "XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr)
        return {};
    return pattern;
}

// The folder that holds the song: the unpacked folder, or its one sub-folder when the archive
// packed the song's folder itself and nothing beside it.
fs::path song_root(const fs::path& unpacked)
{
    std::error_code ec;
    fs::path only;
    int count = 0;
    for (fs::directory_iterator it(unpacked, ec), end; !ec && it != end; it.increment(ec)) {
        ++count;
        only = it->path();
    }
    if (count == 1 && fs::is_directory(fs::symlink_status(only, ec)))
        return only;
    return unpacked;
}

std::string write_carried_song(const std::string& name, const fs::path& folder)
{
    const std::string prefix = "music/" + name + "/";
    bool any = false;
    for (const std::string& path : resources::list()) {
        if (path.rfind(prefix, 0) != 0)
            continue;
        const std::string rest = relative_entry_path(path.substr(prefix.size()));
        if (rest.empty())
            return "bad carried file " + path;
        const fs::path target = folder / rest;
        os::make_folders(target.parent_path());
        const auto bytes = resources::find(path);
        std::FILE* file = std::fopen(target.c_str(), "wb");
        if (file == nullptr)
            return "cannot write " + target.string();
        const bool written = bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1;
        if (std::fclose(file) != 0 || !written)
            return "cannot write " + target.string();
        any = true;
    }
    return any ? "" : "no such carried song: " + name;
}

std::string fetch_to_temporary_file(const std::string& address, const fs::path& database,
                                    const FetchOptions& options, fs::path& archive_path)
{
    std::string pattern =
        (database / (std::string(DOWNLOAD_STEM) + "XXXXXX" + DOWNLOAD_EXTENSION)).string();
    const int fd = mkstemps(pattern.data(), int(std::string_view(DOWNLOAD_EXTENSION).size()));
    if (fd < 0)
        return "cannot make a temporary file in " + database.string();
    archive_path = pattern;
    FetchSink sink;
    sink.write = [fd](std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t n = ::write(fd, bytes.data(), bytes.size());
            if (n <= 0)
                return false;
            bytes.remove_prefix(std::size_t(n));
        }
        return true;
    };
    sink.restart = [fd] { return ::ftruncate(fd, 0) == 0 && ::lseek(fd, 0, SEEK_SET) == 0; };
    const FetchResult result = fetch(address, options, sink);
    const bool closed = ::close(fd) == 0;
    if (result.status == FetchStatus::CANCELLED)
        return "cancelled";
    if (result.status != FetchStatus::OK)
        return result.error;
    return closed ? "" : "cannot write " + archive_path.string();
}

// Puts `root` (inside the temporary folder) in place as `target`, an older `target` set aside
// first and removed only after the new one is there.
std::string put_in_place(const fs::path& root, const fs::path& target, const fs::path& database)
{
    std::error_code ec;
    fs::path old;
    if (fs::exists(fs::symlink_status(target, ec))) {
        old = make_temporary_folder(database, ".old-");
        if (old.empty())
            return "cannot set the older song aside";
        fs::rename(target, old / "song", ec);
        if (ec)
            return "cannot set the older song aside: " + ec.message();
    }
    fs::rename(root, target, ec);
    if (ec) {
        if (!old.empty())
            fs::rename(old / "song", target, ec);
        return "cannot put the song in place";
    }
    if (!old.empty())
        os::remove_entries(old);
    return "";
}

// Makes this thread's character set UTF-8 while it lives: libarchive turns UTF-8 entry names
// into the thread's character set, and under the C locale it cannot, so it would warn of every
// name that is not ASCII. The names stay UTF-8, as the file system takes them.
class Utf8Names {
public:
    Utf8Names()
        : m_locale(newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(nullptr))),
          m_old(m_locale ? uselocale(m_locale) : locale_t(nullptr))
    {
    }
    ~Utf8Names()
    {
        if (m_locale) {
            uselocale(m_old);
            freelocale(m_locale);
        }
    }
    Utf8Names(const Utf8Names&) = delete;
    Utf8Names& operator=(const Utf8Names&) = delete;

private:
    locale_t m_locale;
    locale_t m_old;
};

} // namespace

std::string unpack_zip(const fs::path& archive_path, const fs::path& folder,
                       const UnpackLimits& limits, const std::atomic<bool>* cancel)
{
    const Utf8Names utf8_names;
    Reader in(archive_read_new(), archive_read_free);
    if (!in)
        return "cannot open the archive reader";
    archive_read_support_format_zip(in.get());
    if (archive_read_open_filename(in.get(), archive_path.c_str(), 64 * 1024) != ARCHIVE_OK)
        return "not a zip archive";
    std::int64_t total = 0;
    std::size_t count = 0;
    for (;;) {
        archive_entry* entry = nullptr;
        const int status = archive_read_next_header(in.get(), &entry);
        if (status == ARCHIVE_EOF)
            break;
        if (status != ARCHIVE_OK)
            return "damaged archive";
        if (++count > limits.max_entries)
            return "the archive has too many entries";
        const char* raw_name = archive_entry_pathname(entry);
        const std::string raw = raw_name ? raw_name : "";
        const std::string name = relative_entry_path(raw);
        const mode_t type = archive_entry_filetype(entry);
        if (type != AE_IFREG && type != AE_IFDIR)
            return "the archive holds a link or a special file";
        if (archive_entry_hardlink(entry) != nullptr || archive_entry_symlink(entry) != nullptr)
            return "the archive holds a link";
        if (name.empty()) {
            // "./" names the folder itself.
            if (type == AE_IFDIR && !raw.empty() && raw.find("..") == std::string::npos &&
                raw.find_first_not_of("./\\") == std::string::npos && raw.front() != '/')
                continue;
            return "the archive names a file outside its folder: " + raw;
        }
        const fs::path relative = name;
        const fs::path target = folder / relative;
        if (!os::lies_within(target, folder))
            return "the archive names a file outside its folder: " + name;
        if (type == AE_IFDIR) {
            if (!make_folders(folder, relative))
                return "cannot unpack " + name;
            continue;
        }
        if (!make_folders(folder, relative.parent_path()))
            return "cannot unpack " + name;
        const std::string error = write_file(in.get(), target, total, limits, cancel);
        if (!error.empty())
            return error;
    }
    return count == 0 ? "the archive is empty" : "";
}

std::string install_song(const MusicListEntry& entry, const fs::path& database,
                         FetchOptions options)
{
    if (!is_plain_song_name(entry.name))
        return "bad song name";
    os::make_folders(database);
    const fs::path unpacked = make_temporary_folder(database, UNPACK_STEM);
    if (unpacked.empty())
        return "cannot make a folder in " + database.string();
    std::string error;
    const std::string carried = "builtin:";
    if (entry.address.rfind(carried, 0) == 0) {
        error = write_carried_song(entry.address.substr(carried.size()), unpacked);
    } else {
        options.max_bytes = std::min(entry.size, MUSIC_ARCHIVE_MAX_BYTES);
        fs::path archive_path;
        error = fetch_to_temporary_file(entry.address, database, options, archive_path);
        if (error.empty())
            error = unpack_zip(archive_path, unpacked, UnpackLimits{}, options.cancel);
        if (!archive_path.empty())
            os::remove_entry(archive_path);
    }
    if (error.empty())
        error = put_in_place(song_root(unpacked), database / entry.name, database);
    os::remove_entries(unpacked);
    return error;
}

void remove_interrupted_downloads(const fs::path& database)
{
    std::error_code ec;
    std::vector<fs::path> leftovers;
    for (fs::directory_iterator it(database, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code status_error;
        const fs::file_type type = it->symlink_status(status_error).type();
        if ((type == fs::file_type::regular &&
             is_temporary_name(name, DOWNLOAD_STEM, DOWNLOAD_EXTENSION)) ||
            (type == fs::file_type::directory && is_temporary_name(name, UNPACK_STEM, "")))
            leftovers.push_back(it->path());
    }
    for (const fs::path& leftover : leftovers)
        os::remove_entries(leftover);
}

} // namespace sound
