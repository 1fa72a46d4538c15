// Fuzz target: PNG and BMP pictures decoded from the input's bytes, as template icons and
// imported pictures are read; the size read from the header alone must agree with the picture.
#include "platform/ui/image_files.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const ui::Picture picture = ui::decode_picture({data, size});
    const auto header = ui::picture_file_size({data, size});
    if (!picture.empty() &&
        (!header || header->first != picture.width() || header->second != picture.height()))
        std::abort();
    return 0;
}
