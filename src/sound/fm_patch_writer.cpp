// The FM patch writer.
#include "sound/fm_patch_writer.h"

#include "drivers/gems_banks.h"
#include "drivers/opn_driver.h"
#include "sound/sound_state.h"

#include <algorithm>

namespace sound {

namespace {

constexpr int FM_PATCH_CHANNELS = 18;
constexpr int SSG_EG_BASE = 0x90;

void write(drivers::GemsHost& chips, int chip, int reg, int value)
{
    if (chip == 0)
        drivers::opn_mirror_store(0, reg, value);
    chips.opn_write(chip, reg, value);
}

} // namespace

int fm_position_offset(int position)
{
    return position < 3 ? position : 0x100 + position - 3;
}

void write_gems_patch_to_opn(drivers::GemsHost& chips, const std::vector<std::uint8_t>& patch,
                             int channel)
{
    if (patch.size() < drivers::GEMS_FM_PATCH_SIZE || channel < 0 || channel >= FM_PATCH_CHANNELS)
        return;
    drivers::GemsFmPatch fm;
    std::copy_n(patch.begin(), drivers::GEMS_FM_PATCH_SIZE, fm.bytes);
    const int chip = channel / 6;
    const int position = channel % 6;
    const int offset = fm_position_offset(position);
    write(chips, chip, 0xB0 + offset, fm.feedback_algorithm());
    write(chips, chip, 0xB4 + offset, fm.pan_ams_fms());
    State& s = state();
    for (int op = 0; op < 4; ++op) {
        for (int field = 0; field < 6; ++field)
            write(chips, chip, drivers::GemsFmPatch::OP_BASES[field] + 4 * op + offset,
                  fm.op(op, field));
        write(chips, chip, SSG_EG_BASE + 4 * op + offset, 0);
        s.fm_tl_state[chip * 30 + position * 4 + op + 1] = fm.total_level(op);
    }
    s.fm_tl_state[chip * 30 + 25 + position] = fm.algorithm();
}

} // namespace sound
