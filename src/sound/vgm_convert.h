// The "code logs" conversion of a playing VGM song: FM notes and DAC samples turned into the
// lines of a GEMS code text per channel, with the FM patches and samples they use.
#pragma once

#include "sound/vgm_file.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace sound {

// FM channels 1..6 are code channels 0..5; the DAC is channel 6.
constexpr int VGM_CODE_CHANNELS = 7;
constexpr int VGM_DAC_CHANNEL = 6;
// DAC blocks shorter than this are not played or converted: drivers use such short runs for
// effects that only make sense in their stream.
constexpr std::uint32_t VGM_MIN_DAC_SAMPLE = 101;

// An FM patch met: feedback/algorithm, pan/AMS/FMS, then for the operators at register offsets
// 0, 4, 8, 12 in turn the detune/multiple, key-scale/attack, AM/decay, sustain rate and sustain
// level/release values (4 each).
struct VgmFmPatch {
    std::array<std::int32_t, 22> values{};
    bool operator==(const VgmFmPatch&) const = default;
};

// What goes with a patch: the smallest total level of each operator (offsets 0, 4, 8, 12), the
// LFO register, the channel-3 mode register, the channel-3 frequency registers 0xA6, 0xA2,
// 0xAC, 0xA8, 0xAD, 0xA9, 0xAE, 0xAA, and the key-on value.
struct VgmPatchExtra {
    std::array<std::int32_t, 15> values{};
};

constexpr int VGM_EXTRA_LFO = 4;
constexpr int VGM_EXTRA_CH3_MODE = 5;
constexpr int VGM_EXTRA_CH3_FREQ = 6;
constexpr int VGM_EXTRA_KEY_ON = 14;

// A DAC sample met: the largest rate and length it was played with, the channels that played
// it, its bytes (8-bit unsigned PCM, the largest length) and its number.
struct VgmDacSample {
    int rate = 0;
    std::vector<int> channels;
    std::uint32_t offset = 0;
    int length = 0;
    std::vector<std::uint8_t> data;
    int number = 0;
};

// A finished conversion: entry k of the tables is number k + 1 in the code lines.
struct VgmConversion {
    std::vector<VgmFmPatch> fm_patches;
    std::vector<VgmPatchExtra> patch_extras;
    std::vector<VgmDacSample> dac_samples;
    std::array<std::vector<std::string>, VGM_CODE_CHANNELS> lines;
};

// The GEMS note and pitch bend (1/256 semitone) that give the YM2612 frequency word (block in
// bits 11-13, F-number in bits 0-10) with the GEMS player's own note table.
struct VgmNote {
    int note = 0;
    int pitch = 0;
};
VgmNote vgm_note_of_frequency(int frequency);

class VgmConverter {
public:
    // `tempo` sets the tick length of the code (2880 / tempo ms); `file` holds the sample bytes;
    // `on_line` (may be empty) sees each line as it is written.
    VgmConverter(int tempo, std::span<const std::uint8_t> file,
                 std::function<void(int channel, const std::string&)> on_line);

    // One YM2612 write of chip 0 (register 0x000-0x1FF) at `time` samples from the start.
    void write(int reg, int value, std::uint64_t time);
    // A DAC block starting at `time`.
    void dac(const VgmDacBlock& block, std::uint64_t time);
    // Closes the notes still open at `time` and hands the result over.
    VgmConversion finish(std::uint64_t time);

private:
    struct Note {
        bool open = false;
        std::int64_t start = 0;
        std::int64_t end = -1; // -1 while keyed on
        int note = 0;
        int pitch = 0;
        int patch = 0;
        std::int64_t volume = 0;
        int sample = 0;
        int rate = 0;
    };
    struct Channel {
        std::int64_t tick = 0; // how far the channel's code has come
        int patch = -1;
        std::int64_t volume = -1;
        int pitch = 0;
        int duration = 0;
        int delay = -1;
        Note note;
    };

    std::int64_t ticks(std::uint64_t time) const;
    void key_on(int channel, int operators, std::int64_t tick);
    void key_off(int channel, std::int64_t tick);
    void start_fm_note(int channel, std::int64_t tick);
    void close_note(int channel, std::int64_t next_tick);
    void rest(Channel& ch, int channel, std::int64_t until);
    void set_time(int channel, const char* keyword, int& current, int value);
    int patch_of(int channel, int key_on);
    int reg(int channel, int offset) const;
    void line(int channel, std::string text);

    int m_tempo;
    std::span<const std::uint8_t> m_file;
    std::function<void(int, const std::string&)> m_on_line;
    std::array<std::uint8_t, 0x200> m_regs{};
    std::array<Channel, VGM_CODE_CHANNELS> m_channels{};
    VgmConversion m_out;
};

} // namespace sound
