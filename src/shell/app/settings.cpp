// Reading ZOQ.ini and sampleseditor.cfg, and allocating the GEMS banks.
#include "shell/app/settings.h"

#include "buildtree/ini_values.h"
#include "buildtree/tree_file.h"
#include "platform/ui/dialogs.h"
#include "shell/app/state.h"
#include "sound/samples_editor_settings.h"

#include <new>
#include <string>

namespace shell {

int write_setting(SettingKey key, const std::string& value)
{
    return buildtree::write_ini_value(state().ini_path, "MAIN", std::string(key.name), value);
}

void read_settings()
{
    buildtree::read_program_settings(state().ini_path, state());
}

void read_samples_editor_cfg()
{
    // A tree file: found under the name's other spellings as its writer finds it.
    sound::read_samples_editor_cfg(buildtree::resolve_tree_path(sound::SAMPLES_EDITOR_CFG_FILE),
                                   state());
}

bool allocate_gems_banks()
{
    drivers::GemsBankSet& banks = state().players.gems_banks();
    try {
        banks.modulation.assign(MODULATION_BANK_SIZE, 0);
        banks.patch.assign(PATCH_BANK_SIZE, 0);
        banks.sample.assign(SAMPLE_BANK_SIZE, 0);
        banks.sequence.assign(SEQUENCE_BANK_SIZE, 0);
    } catch (const std::bad_alloc&) {
        ui::message_box("error | ошибка",
                        "memory allocations for GEMS banks is fail | резервирование памяти для "
                        "банков GEMS завершилось ошибкой");
        return false;
    }
    return true;
}

} // namespace shell
