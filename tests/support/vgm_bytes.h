// Small VGM files laid out by hand for the tests: a header's 32-bit fields, the header itself,
// and gzip streams made by zlib for the VGZ cases.
#pragma once

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace testenv {

// Stores `value` least significant byte first at `offset`, growing the file when needed.
inline void put32(std::vector<std::uint8_t>& file, std::size_t offset, std::uint32_t value)
{
    if (file.size() < offset + 4)
        file.resize(offset + 4, 0);
    for (int i = 0; i < 4; ++i)
        file[offset + std::size_t(i)] = std::uint8_t(value >> (8 * i));
}

// `size` bytes of header: the ident "Vgm ", the version at 0x08, the NTSC PSG clock at 0x0C,
// everything else 0.
inline std::vector<std::uint8_t> vgm_header(std::uint32_t version, std::size_t size = 0x40)
{
    std::vector<std::uint8_t> file(size, 0);
    file[0] = 'V';
    file[1] = 'g';
    file[2] = 'm';
    file[3] = ' ';
    put32(file, 0x08, version);
    put32(file, 0x0C, 3579545);
    return file;
}

// `data` as one gzip stream (zlib's deflate at its best compression).
inline std::vector<std::uint8_t> gzip_bytes(std::string_view data)
{
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, 16 | 15, 8, Z_DEFAULT_STRATEGY);
    std::vector<std::uint8_t> out(deflateBound(&z, uLong(data.size())) + 32);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = uInt(data.size());
    z.next_out = out.data();
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

inline std::vector<std::uint8_t> gzip_bytes(const std::vector<std::uint8_t>& data)
{
    return gzip_bytes(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}

} // namespace testenv
