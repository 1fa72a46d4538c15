// PNG (libpng's simplified interface) and BMP (our own reader and writer) from and to memory.
#include "platform/ui/image_files.h"
#include "platform/os/atomic_file.h"

#include <png.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace ui {

namespace {
constexpr int MAX_SIDE = 16384;

bool is_png(std::span<const std::uint8_t> data)
{
    static const std::uint8_t PNG_SIGNATURE[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    return data.size() >= 8 && std::memcmp(data.data(), PNG_SIGNATURE, 8) == 0;
}

// ---- PNG ----

Picture decode_png(std::span<const std::uint8_t> data)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data.data(), data.size()))
        return Picture();
    const bool has_alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    if (image.width < 1 || image.height < 1 || image.width > MAX_SIDE || image.height > MAX_SIDE) {
        png_image_free(&image);
        return Picture();
    }
    image.format = PNG_FORMAT_RGBA;
    Picture picture(int(image.width), int(image.height), has_alpha ? 32 : 24);
    if (!png_image_finish_read(&image, nullptr, picture.pixels(), picture.pitch(), nullptr)) {
        png_image_free(&image);
        return Picture();
    }
    return picture;
}

// ---- BMP ----

struct Reader {
    std::span<const std::uint8_t> data;
    bool has(std::size_t offset, std::size_t count) const
    {
        return offset <= data.size() && count <= data.size() - offset;
    }
    std::uint32_t u16(std::size_t o) const { return data[o] | data[o + 1] << 8; }
    std::uint32_t u32(std::size_t o) const
    {
        return std::uint32_t(data[o]) | std::uint32_t(data[o + 1]) << 8 |
               std::uint32_t(data[o + 2]) << 16 | std::uint32_t(data[o + 3]) << 24;
    }
};

// One pixel of a row in the file's format, as a colour; `use_alpha` for files whose header has an
// alpha mask.
Colour bmp_pixel(const Reader& r, std::size_t row, int x, int bits, std::size_t palette,
                 int palette_count, bool use_alpha)
{
    if (bits == 24 || bits == 32) {
        const std::size_t o = row + std::size_t(x) * std::size_t(bits / 8);
        const Colour a = use_alpha ? r.data[o + 3] : 255;
        return rgb(r.data[o + 2], r.data[o + 1], r.data[o]) | a << 24;
    }
    const int per_byte = 8 / bits;
    const int byte = r.data[row + std::size_t(x / per_byte)];
    const int shift = 8 - bits * (x % per_byte + 1);
    const int index = byte >> shift & ((1 << bits) - 1);
    if (index >= palette_count)
        return rgba(0, 0, 0, 255);
    const std::size_t o = palette + std::size_t(index) * 4;
    return rgba(r.data[o + 2], r.data[o + 1], r.data[o], 255);
}

Picture decode_bmp(std::span<const std::uint8_t> data)
{
    const Reader r{data};
    if (!r.has(0, 18) || data[0] != 'B' || data[1] != 'M')
        return Picture();
    const std::size_t pixels_at = r.u32(10);
    const std::uint32_t header = r.u32(14);
    if (header < 40 || !r.has(14, header))
        return Picture();
    const std::int64_t width = std::int32_t(r.u32(18));
    const std::int64_t raw_height = std::int32_t(r.u32(22));
    const int bits = int(r.u16(28));
    const std::uint32_t compression = r.u32(30);
    const bool top_down = raw_height < 0;
    const std::int64_t height = top_down ? -raw_height : raw_height;
    if (width < 1 || height < 1 || width > MAX_SIDE || height > MAX_SIDE)
        return Picture();
    if ((bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) ||
        !(compression == 0 || (compression == 3 && bits == 32)))
        return Picture();
    // Bitfields other than the usual BGRA order are not ours to read.
    if (compression == 3 && (!r.has(54, 12) || r.u32(54) != 0x00FF0000u ||
                             r.u32(58) != 0x0000FF00u || r.u32(62) != 0x000000FFu))
        return Picture();
    const bool use_alpha = bits == 32 && header >= 56 && r.u32(14 + 52) == 0xFF000000u;
    int palette_count = bits <= 8 ? int(r.u32(46)) : 0;
    if (bits <= 8 && (palette_count == 0 || palette_count > (1 << bits)))
        palette_count = 1 << bits;
    const std::size_t palette = 14 + header;
    if (!r.has(palette, std::size_t(palette_count) * 4))
        return Picture();
    const std::size_t stride = (std::size_t(width) * std::size_t(bits) + 31) / 32 * 4;
    if (!r.has(pixels_at, stride * std::size_t(height)))
        return Picture();
    Picture picture(int(width), int(height), use_alpha ? 32 : 24);
    for (int y = 0; y < int(height); ++y) {
        const std::size_t row =
            pixels_at + stride * std::size_t(top_down ? y : int(height) - 1 - y);
        std::uint32_t* out = picture.row(y);
        for (int x = 0; x < int(width); ++x)
            out[x] = bmp_pixel(r, row, x, bits, palette, palette_count, use_alpha);
    }
    return picture;
}

bool write_file(const std::vector<std::uint8_t>& bytes, const std::string& path)
{
    if (bytes.empty())
        return false;
    return os::write_file_atomic(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}
} // namespace

Picture decode_picture(std::span<const std::uint8_t> data)
{
    if (is_png(data))
        return decode_png(data);
    return decode_bmp(data);
}

std::optional<std::pair<int, int>> picture_file_size(std::span<const std::uint8_t> data)
{
    const Reader r{data};
    std::int64_t width = 0;
    std::int64_t height = 0;
    if (is_png(data)) {
        // The first chunk is always the header: length, "IHDR", width and height big-endian.
        if (!r.has(8, 16) || std::memcmp(data.data() + 12, "IHDR", 4) != 0)
            return std::nullopt;
        const auto be = [&](std::size_t o) {
            return std::int64_t(data[o]) << 24 | std::int64_t(data[o + 1]) << 16 |
                   std::int64_t(data[o + 2]) << 8 | std::int64_t(data[o + 3]);
        };
        width = be(16);
        height = be(20);
    } else {
        if (!r.has(0, 26) || data[0] != 'B' || data[1] != 'M')
            return std::nullopt;
        width = std::int32_t(r.u32(18));
        height = std::int32_t(r.u32(22));
        height = height < 0 ? -height : height;
    }
    if (width < 1 || height < 1 || width > 0x7FFFFFFF || height > 0x7FFFFFFF)
        return std::nullopt;
    return std::pair<int, int>(int(width), int(height));
}

Picture load_picture(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return Picture();
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    return decode_picture(bytes);
}

std::vector<std::uint8_t> encode_png(const Picture& picture)
{
    if (picture.empty())
        return {};
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(picture.width());
    image.height = png_uint_32(picture.height());
    image.format = PNG_FORMAT_RGBA;
    const void* pixels = picture.pixels();
    int stride = picture.pitch();
    std::vector<std::uint8_t> packed;
    if (picture.depth() == 24) {
        // Three bytes a pixel for 24-bit pictures.
        image.format = PNG_FORMAT_RGB;
        packed.reserve(std::size_t(picture.width()) * std::size_t(picture.height()) * 3);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const Colour c = picture.row(y)[x];
                packed.insert(packed.end(), {std::uint8_t(red(c)), std::uint8_t(green(c)),
                                             std::uint8_t(blue(c))});
            }
        pixels = packed.data();
        stride = picture.width() * 3;
    }
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels, stride, nullptr))
        return {};
    std::vector<std::uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels, stride, nullptr))
        return {};
    out.resize(size);
    return out;
}

bool save_png(const Picture& picture, const std::string& path)
{
    return write_file(encode_png(picture), path);
}

} // namespace ui
