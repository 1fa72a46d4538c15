// Fuzz target: PNG and BMP pictures decoded from the input's bytes, as template icons and
// imported pictures are read.
#include "platform/ui/image_files.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const ui::Picture picture = ui::decode_picture({data, size});
    (void)picture;
    return 0;
}
