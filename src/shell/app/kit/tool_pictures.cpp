// The kit's pictures, which several pages show, carried as a page's are.
#include "shell/app/kit/tool_pictures.h"

#include "shell/app/page.h"

namespace shell {

std::unique_ptr<Page> make_kit_pictures_page()
{
    return std::make_unique<HandlersPage>([](Registry&) {}, TOOL_PICTURES);
}

} // namespace shell
