// Mirroring pictures by rows of pixels.
#include "screens/image_transforms.h"

#include "platform/ui/model.h"

#include <algorithm>
#include <cstring>

namespace screens {

namespace {

ui::Picture mirrored(const ui::Picture& source, bool horizontal)
{
    ui::Picture out = source;
    const int w = source.width();
    const int h = source.height();
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* from = source.row(horizontal ? y : h - 1 - y);
        std::uint32_t* to = out.row(y);
        if (horizontal) {
            std::reverse_copy(from, from + w, to);
        } else {
            std::copy(from, from + w, to);
        }
    }
    return out;
}

int mirror_numbered(int image, bool horizontal)
{
    ui::PictureTable& pictures = ui::model().pictures();
    const int depth = pictures.depth(image);
    if (depth != 24 && depth != 32) {
        return 0;
    }
    const int number = free_picture_number();
    pictures.set(number, mirrored(pictures.get(image), horizontal));
    return pictures.exists(number) ? number : 0;
}

} // namespace

ui::Picture mirror_picture_horizontal(const ui::Picture& source)
{
    return mirrored(source, true);
}

ui::Picture mirror_picture_vertical(const ui::Picture& source)
{
    return mirrored(source, false);
}

std::vector<std::uint8_t> open_image_buffer(int image, int& pitch)
{
    const ui::Picture picture = ui::model().pictures().get(image);
    pitch = 0;
    if (picture.empty()) {
        return {};
    }
    std::vector<std::uint8_t> block(std::size_t(picture.pitch()) * std::size_t(picture.height()));
    std::memcpy(block.data(), picture.pixels(), block.size());
    pitch = picture.pitch();
    return block;
}

int mirror_image_horizontal(int image)
{
    return mirror_numbered(image, true);
}

int mirror_image_vertical(int image)
{
    return mirror_numbered(image, false);
}

int free_picture_number(int from)
{
    const ui::PictureTable& pictures = ui::model().pictures();
    int number = from;
    while (pictures.exists(number)) {
        ++number;
    }
    return number;
}

} // namespace screens
