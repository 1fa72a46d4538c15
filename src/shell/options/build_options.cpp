// Reading and writing build_rom_info.asm into the shell state, with the boxes a failure shows.
#include "shell/options/build_options.h"

#include "buildtree/build_options.h"
#include "platform/ui/dialogs.h"
#include "shell/app/state.h"

namespace shell {

void read_build_rom_info()
{
    if (!buildtree::read_build_rom_info(state()))
        ui::message_box("Error! | Ошибка!",
                        "cant find build_rom_info.asm | не могу найти файл build_rom_info.asm");
}

void save_build_rom_info()
{
    if (!buildtree::write_build_rom_info(state()))
        ui::message_box("Error! | Ошибка!",
                        "cant create build_rom_info.asm | не могу создать файл build_rom_info.asm");
}

} // namespace shell
