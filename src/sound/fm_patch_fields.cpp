// The field table of a GEMS FM patch.
#include "sound/fm_patch_fields.h"

namespace sound {

namespace {

constexpr int OPERATOR_BYTES = 6;

} // namespace

FmFieldSpot fm_field_spot(FmField field, int slot)
{
    const int op = FM_BYTE_OPERATORS + OPERATOR_BYTES * (slot & 3);
    switch (field) {
    case FmField::LFO_ON:
        return {FM_BYTE_LFO, 3, 1};
    case FmField::LFO_FREQ:
        return {FM_BYTE_LFO, 0, 3};
    case FmField::CH3_MODE:
        return {FM_BYTE_CH3_MODE, 6, 2};
    case FmField::FEEDBACK:
        return {FM_BYTE_FB_ALG, 3, 3};
    case FmField::ALGORITHM:
        return {FM_BYTE_FB_ALG, 0, 3};
    case FmField::LEFT:
        return {FM_BYTE_PAN, 7, 1};
    case FmField::RIGHT:
        return {FM_BYTE_PAN, 6, 1};
    case FmField::AMS:
        return {FM_BYTE_PAN, 4, 2};
    case FmField::FMS:
        return {FM_BYTE_PAN, 0, 3};
    case FmField::DT:
        return {op + 0, 4, 3};
    case FmField::MUL:
        return {op + 0, 0, 4};
    case FmField::TL:
        return {op + 1, 0, 7};
    case FmField::RS:
        return {op + 2, 6, 2};
    case FmField::AR:
        return {op + 2, 0, 5};
    case FmField::AM:
        return {op + 3, 7, 1};
    case FmField::DR:
        return {op + 3, 0, 5};
    case FmField::D2R:
        return {op + 4, 0, 5};
    case FmField::SL:
        return {op + 5, 4, 4};
    case FmField::RR:
        return {op + 5, 0, 4};
    case FmField::COUNT:
        break;
    }
    return {};
}

int fm_field_get(const FmPatchBytes& patch, FmField field, int slot)
{
    const FmFieldSpot s = fm_field_spot(field, slot);
    if (s.width == 0)
        return 0;
    return (patch[std::size_t(s.byte)] >> s.shift) & ((1 << s.width) - 1);
}

void fm_field_set(FmPatchBytes& patch, FmField field, int slot, int value)
{
    const FmFieldSpot s = fm_field_spot(field, slot);
    if (s.width == 0)
        return;
    const int mask = ((1 << s.width) - 1) << s.shift;
    std::uint8_t& b = patch[std::size_t(s.byte)];
    b = std::uint8_t((b & ~mask) | ((value << s.shift) & mask));
}

int fm_byte_register(int byte, int channel_offset)
{
    switch (byte) {
    case FM_BYTE_LFO:
        return 0x22;
    case FM_BYTE_CH3_MODE:
        return 0x27;
    case FM_BYTE_FB_ALG:
        return 0xB0 + channel_offset;
    case FM_BYTE_PAN:
        return 0xB4 + channel_offset;
    default:
        break;
    }
    if (byte < FM_BYTE_OPERATORS || byte >= FM_BYTE_CH3_FREQS)
        return -1;
    const int k = byte - FM_BYTE_OPERATORS;
    return drivers::GemsFmPatch::OP_BASES[k % OPERATOR_BYTES] + 4 * (k / OPERATOR_BYTES) +
           channel_offset;
}

int fm_ch3_frequency(const FmPatchBytes& patch, int index)
{
    const std::size_t at = std::size_t(FM_BYTE_CH3_FREQS + 2 * (index & 3));
    return ((patch[at] << 8) | patch[at + 1]) & FM_CH3_FREQ_MAX;
}

void fm_set_ch3_frequency(FmPatchBytes& patch, int index, int frequency)
{
    const std::size_t at = std::size_t(FM_BYTE_CH3_FREQS + 2 * (index & 3));
    frequency &= FM_CH3_FREQ_MAX;
    patch[at] = std::uint8_t(frequency >> 8);
    patch[at + 1] = std::uint8_t(frequency & 0xFF);
}

bool fm_patch_fits_registers(const FmPatchBytes& patch)
{
    if (patch[0] != drivers::GEMS_PATCH_FM)
        return false;
    FmPatchBytes used{};
    for (int f = 0; f < int(FmField::COUNT); ++f) {
        for (int slot = 0; slot < FM_OPERATORS; ++slot) {
            const FmFieldSpot s = fm_field_spot(FmField(f), slot);
            used[std::size_t(s.byte)] |= std::uint8_t(((1 << s.width) - 1) << s.shift);
        }
    }
    for (int byte = FM_BYTE_LFO; byte < FM_BYTE_CH3_FREQS; ++byte)
        if ((patch[std::size_t(byte)] & ~used[std::size_t(byte)]) != 0)
            return false;
    for (int i = 0; i < FM_OPERATORS; ++i)
        if ((patch[std::size_t(FM_BYTE_CH3_FREQS + 2 * i)] << 8 & ~FM_CH3_FREQ_MAX) != 0)
            return false;
    return true;
}

FmPatchBytes fm_blank_patch()
{
    FmPatchBytes patch{};
    for (int i = 0; i < FM_OPERATORS; ++i)
        fm_set_ch3_frequency(patch, i, FM_CH3_FREQ_START);
    patch[FM_BYTE_KEY_MASK] = 0x0F;
    return patch;
}

} // namespace sound
