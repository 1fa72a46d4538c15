// Reading ZOQ.ini, and allocating the GEMS banks.
#include "shell/app/settings.h"

#include "platform/os/text_codec.h"
#include "platform/ui/dialogs.h"
#include "shell/app/state.h"

#include <new>
#include <string>

namespace shell {

int write_setting(SettingKey key, const std::string& value)
{
    return buildtree::write_program_setting(state().ini_path, key, value);
}

bool setting_path_fits(const std::string& path)
{
    // Written as it stands, the path would come back with "?" in their place.
    const std::string unfit = os::characters_outside_code_page(path);
    if (unfit.empty())
        return true;
    ui::message_box(
        "attention | внимание",
        "the path cant be saved, ZOQ.ini cant hold these symbols: " + unfit +
            " | путь не может быть сохранён, ZOQ.ini не может содержать символы: " + unfit);
    return false;
}

void read_settings()
{
    buildtree::read_program_settings(state().ini_path, state());
}

bool allocate_gems_banks()
{
    try {
        drivers::GemsBankSet banks;
        banks.modulation.assign(MODULATION_BANK_SIZE, 0);
        banks.patch.assign(PATCH_BANK_SIZE, 0);
        banks.sample.assign(SAMPLE_BANK_SIZE, 0);
        banks.sequence.assign(SEQUENCE_BANK_SIZE, 0);
        state().players.set_gems_banks(std::move(banks));
    } catch (const std::bad_alloc&) {
        ui::message_box("error | ошибка",
                        "memory allocations for GEMS banks is fail | резервирование памяти для "
                        "банков GEMS завершилось ошибкой");
        return false;
    }
    return true;
}

} // namespace shell
