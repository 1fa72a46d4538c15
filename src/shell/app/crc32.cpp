// CRC-32 through zlib, whose crc32() is exactly the fingerprint the start-up check compares.
#include "shell/app/crc32.h"

#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <system_error>

namespace shell {

std::string file_fingerprint(const std::filesystem::path& path)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return "";
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return "";
    uLong crc = crc32(0L, Z_NULL, 0);
    char buffer[65536];
    while (in) {
        in.read(buffer, sizeof buffer);
        const std::streamsize got = in.gcount();
        if (got > 0)
            crc = crc32(crc, reinterpret_cast<const Bytef*>(buffer), static_cast<uInt>(got));
    }
    if (in.bad())
        return "";
    char text[9];
    std::snprintf(text, sizeof text, "%08lx", static_cast<unsigned long>(crc & 0xFFFFFFFFu));
    return text;
}

} // namespace shell
