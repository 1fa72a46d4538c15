// Reading and writing ".dmp" FM instrument files.
#include "sound/dmp_file.h"

#include "platform/os/atomic_file.h"
#include "sound/fm_patch_writer.h"

#include <algorithm>
#include <array>

namespace sound {

namespace {

constexpr std::size_t HEADER_BYTES = 7;
constexpr std::size_t OPERATOR_BYTES = 11;
constexpr int CHANNEL_POSITIONS = 6;

// A byte of the file: the field it sets and whether it completes its register.
struct DmpByte {
    FmField field;
    bool writes;
};

constexpr std::array<DmpByte, 4> CHANNEL_BYTES{{
    {FmField::FMS, false},
    {FmField::FEEDBACK, false},
    {FmField::ALGORITHM, true},
    {FmField::AMS, true},
}};

// The last byte of a block, SSG-EG, sets nothing.
constexpr std::array<DmpByte, OPERATOR_BYTES - 1> OPERATOR_FIELDS{{
    {FmField::MUL, false},
    {FmField::TL, true},
    {FmField::AR, false},
    {FmField::DR, false},
    {FmField::SL, false},
    {FmField::RR, true},
    {FmField::AM, true},
    {FmField::RS, true},
    {FmField::DT, true},
    {FmField::D2R, true},
}};

constexpr std::array<int, 7> DETUNE_REGISTER{7, 6, 5, 0, 1, 2, 3};

} // namespace

int dmp_detune_to_register(int file_detune)
{
    if (file_detune >= 0 && file_detune < int(DETUNE_REGISTER.size()))
        return DETUNE_REGISTER[std::size_t(file_detune)];
    return file_detune;
}

int dmp_detune_to_file(int register_detune)
{
    // Register value 4 is a detune of -0, the same as 0.
    constexpr std::array<int, 8> FILE_FORM{3, 4, 5, 6, 3, 2, 1, 0};
    if (register_detune >= 0 && register_detune < int(FILE_FORM.size()))
        return FILE_FORM[std::size_t(register_detune)];
    return register_detune;
}

std::string raw_patch_refusal(std::span<const std::uint8_t> file)
{
    FmPatchBytes patch{};
    if (file.size() != patch.size())
        return DMP_NOT_FM;
    std::copy(file.begin(), file.end(), patch.begin());
    if (fm_patch_fits_registers(patch))
        return "";
    // Files of version 11 on name their system in byte 1.
    if (file[0] >= DMP_VERSION && file[1] != DMP_SYSTEM_GENESIS)
        return DMP_NOT_GENESIS;
    return DMP_NOT_FM;
}

DmpRead read_dmp_instrument(std::span<const std::uint8_t> file, int channel)
{
    DmpRead read;
    if (file.size() < 2 || file[1] != DMP_SYSTEM_GENESIS) {
        read.refusal = DMP_NOT_GENESIS;
        return read;
    }
    if (file.size() < 3 || file[2] != DMP_MODE_FM) {
        read.refusal = DMP_NOT_FM;
        return read;
    }
    const int offset =
        channel >= 0 && channel < CHANNEL_POSITIONS ? fm_position_offset(channel) : 0;
    read.patch = fm_blank_patch();
    read.writes = {{0x22, 0}, {0x27, 0}};
    const std::size_t end = std::min(file.size(), DMP_FILE_SIZE);
    for (std::size_t at = 3; at < end; ++at) {
        int value = file[at];
        DmpByte what{};
        int slot = 0;
        if (at < HEADER_BYTES) {
            what = CHANNEL_BYTES[at - 3];
        } else {
            const std::size_t k = (at - HEADER_BYTES) % OPERATOR_BYTES;
            if (k >= OPERATOR_FIELDS.size())
                continue;
            what = OPERATOR_FIELDS[k];
            slot = int((at - HEADER_BYTES) / OPERATOR_BYTES);
            if (what.field == FmField::DT)
                value = dmp_detune_to_register(value);
        }
        fm_field_set(read.patch, what.field, slot, value);
        if (what.field == FmField::AMS) {
            fm_field_set(read.patch, FmField::LEFT, 0, 1);
            fm_field_set(read.patch, FmField::RIGHT, 0, 1);
        }
        if (what.writes) {
            const int byte = fm_field_spot(what.field, slot).byte;
            read.writes.emplace_back(fm_byte_register(byte, offset), read.patch[std::size_t(byte)]);
        }
    }
    return read;
}

std::vector<std::uint8_t> dmp_file_bytes(const FmPatchBytes& patch)
{
    std::vector<std::uint8_t> out{DMP_VERSION, DMP_SYSTEM_GENESIS, DMP_MODE_FM};
    for (const DmpByte& b : CHANNEL_BYTES)
        out.push_back(std::uint8_t(fm_field_get(patch, b.field)));
    for (int slot = 0; slot < FM_OPERATORS; ++slot) {
        for (const DmpByte& b : OPERATOR_FIELDS) {
            int value = fm_field_get(patch, b.field, slot);
            if (b.field == FmField::DT)
                value = dmp_detune_to_file(value);
            out.push_back(std::uint8_t(value));
        }
        out.push_back(0); // SSG-EG
    }
    return out;
}

bool write_dmp_file(const std::filesystem::path& path, const FmPatchBytes& patch)
{
    const std::vector<std::uint8_t> bytes = dmp_file_bytes(patch);
    return os::write_file_atomic(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

} // namespace sound
