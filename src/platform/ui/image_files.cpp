// PNG and BMP reading and writing.
#include "platform/ui/image_files.h"

namespace ui {

Picture decode_picture(std::span<const std::uint8_t>)
{
    return Picture();
}

Picture load_picture(const std::string&)
{
    return Picture();
}

std::vector<std::uint8_t> encode_png(const Picture&)
{
    return {};
}

std::vector<std::uint8_t> encode_bmp(const Picture&)
{
    return {};
}

bool save_png(const Picture&, const std::string&)
{
    return false;
}

bool save_bmp(const Picture&, const std::string&)
{
    return false;
}

} // namespace ui
