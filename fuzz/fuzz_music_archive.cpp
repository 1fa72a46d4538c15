// Fuzz target: the bytes of a downloaded song archive, unpacked into a fresh folder. Nothing may
// appear beside that folder, and everything in it must be a plain file or folder.
#include "sound/music_archive.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // One scratch folder for the run, removed at its end.
    static const struct Scratch {
        fs::path path;
        Scratch()
        {
            std::string pattern = (fs::temp_directory_path() / "zoq-fuzz-archive-XXXXXX").string();
            path = mkdtemp(pattern.data());
        }
        ~Scratch()
        {
            std::error_code ec;
            fs::remove_all(path, ec);
        }
    } scratch;
    const fs::path& base = scratch.path;
    const fs::path archive = base / "in.zip";
    const fs::path folder = base / "out";
    fs::remove_all(folder);
    fs::create_directory(folder);
    {
        std::ofstream out(archive, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    sound::UnpackLimits limits;
    limits.max_bytes = 1 << 20;
    sound::unpack_zip(archive, folder, limits);
    for (const auto& item : fs::directory_iterator(base)) {
        if (item.path() != archive && item.path() != folder)
            std::abort();
    }
    for (const auto& item : fs::recursive_directory_iterator(folder)) {
        const fs::file_status status = fs::symlink_status(item.path());
        if (!fs::is_regular_file(status) && !fs::is_directory(status))
            std::abort();
    }
    return 0;
}
