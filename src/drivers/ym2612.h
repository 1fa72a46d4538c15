// Our YM2612 (OPN2) emulation: six four-operator FM channels, LFO, SSG-EG, channel-3 special
// mode and the DAC, run at the chip's own rate (clock / 144) and resampled to 44,100 Hz.
#pragma once

#include "drivers/ym2612_tables.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace drivers {

constexpr std::uint32_t YM2612_CLOCK = 7670454;
constexpr std::uint32_t YM2612_CLOCK_DIVIDER = 144;
constexpr double YM2612_NATIVE_RATE = double(YM2612_CLOCK) / YM2612_CLOCK_DIVIDER;
constexpr int YM2612_REGISTER_COUNT = 0x200;

class Ym2612 {
public:
    Ym2612();

    // Back to the power-on state (every register 0, both sides on for every channel).
    void reset();

    // One register write, effective at once: reg 0x000-0x0FF part I, 0x100-0x1FF part II.
    // Registers the chip does not have are ignored.
    void write(int reg, std::uint8_t value);

    // Last value written to a register (0 outside 0x000-0x1FF).
    std::uint8_t read_register(int reg) const;

    // Streams 8-bit unsigned PCM into the DAC register at `rate` Hz, replacing any stream; an
    // empty buffer or a rate of 0 stops it and returns the DAC to its centre. A stream that runs
    // out leaves its last byte in the DAC register.
    void play_dac_stream(std::vector<std::uint8_t> data, int rate);
    bool dac_stream_playing() const { return m_dac_stream.playing; }

    // Runs one native sample; left and right are the sum of the six 9-bit channel outputs.
    void clock(std::int32_t& left, std::int32_t& right);

    // Adds `frames` stereo frames at 44,100 Hz, each native sum multiplied by `gain`.
    void render(std::int32_t* stereo, std::size_t frames, int gain);

    // Probes for tests: the envelope attenuation (0 loud .. 1023 silent), envelope state and
    // phase increment of operator `op` (1..4, diagram numbering) of channel 0..5.
    int operator_attenuation(int channel, int op) const;
    EgState operator_state(int channel, int op) const;
    std::uint32_t operator_phase_step(int channel, int op) const;

private:
    struct Operator {
        std::uint32_t phase = 0;
        std::uint32_t step = 0;      // phase increment per sample, 20-bit phase
        std::uint16_t level = 0x3FF; // envelope attenuation, 10 bits
        std::uint16_t atten = 0x3FF; // envelope (SSG-adjusted) + total level, clamped to 1023
        EgState state = EG_RELEASE;
        bool key_register = false;  // keyed by register 0x28
        bool key_csm = false;       // keyed by a Timer A overflow in CSM mode
        bool key = false;           // the two combined; edges start attack and release
        bool ssg_direction = false; // flipped by alternating SSG shapes
        // Cached from the registers.
        std::array<std::uint8_t, 4> rate{};
        std::uint16_t sustain = 0;
        std::uint16_t total_level = 0;
        std::uint8_t ssg = 0; // 0, or the SSG-EG shape 8..15
        bool am = false;
        std::int32_t out = 0;
    };

    struct Channel {
        std::array<Operator, 4> op; // diagram order: OP1, OP2, OP3, OP4
        std::uint16_t block_fnum = 0;
        std::int32_t feedback[2] = {0, 0}; // OP1's last two outputs
        std::uint8_t algorithm = 0;
        std::uint8_t feedback_shift = 0; // 0 = no feedback
        std::uint8_t am_shift = 8;
        std::uint8_t pms = 0;
        bool left = true;
        bool right = true;
        bool dirty = true;
    };

    struct DacStream {
        std::vector<std::uint8_t> data;
        std::uint64_t position = 0; // 32.32 index into data
        std::uint64_t step = 0;
        bool playing = false;
    };

    // ---- Register map (part I at 0x000, part II at 0x100) --------------------------------------
    // 0x22      b3 LFO enable, b2-0 LFO rate                      (part I only, as are 0x21-0x2C)
    // 0x24/0x25 Timer A bits 9-2 / 1-0     0x26 Timer B
    // 0x27      b7-6 channel-3 mode (0 normal, 2 CSM, else special), b5-0 timer control
    // 0x28      b7-4 key OP4 OP3 OP2 OP1, b2 part, b1-0 channel (3 ignored)
    // 0x2A      DAC sample (unsigned)  0x2B b7 DAC replaces channel 6  0x2C b3 DAC low bit
    // Operator registers: base + slot (OP1 +0, OP3 +4, OP2 +8, OP4 +0xC) + channel (0-2)
    // 0x30 b6-4 DT, b3-0 MUL          0x40 b6-0 TL              0x50 b7-6 KS, b4-0 AR
    // 0x60 b7 AM, b4-0 D1R            0x70 b4-0 D2R             0x80 b7-4 SL, b3-0 RR
    // 0x90 b3 SSG-EG on, b2-0 shape
    // Channel registers: base + channel (0-2)
    // 0xA0 fnum low (commits the latched 0xA4)   0xA4 b5-3 block, b2-0 fnum high (latched)
    // 0xA8/0xAC channel-3 special fnum/block for OP3 (+0), OP1 (+1), OP2 (+2) (part I only)
    // 0xB0 b5-3 FB, b2-0 ALG          0xB4 b7 L, b6 R, b5-4 AMS, b2-0 PMS
    std::uint8_t reg(int address) const { return m_regs[address]; }
    static int bits(std::uint8_t value, int start, int count)
    {
        return (value >> start) & ((1 << count) - 1);
    }
    bool lfo_enable() const { return bits(reg(0x22), 3, 1); }
    int lfo_rate() const { return bits(reg(0x22), 0, 3); }
    int timer_a_value() const { return reg(0x24) << 2 | bits(reg(0x25), 0, 2); }
    int ch3_mode() const { return bits(reg(0x27), 6, 2); }
    bool timer_a_load() const { return bits(reg(0x27), 0, 1); }
    bool dac_enable() const { return bits(reg(0x2B), 7, 1); }
    int dac_low_bit() const { return bits(reg(0x2C), 3, 1); }
    int op_detune(int o) const { return bits(reg(0x30 + o), 4, 3); }
    int op_multiple(int o) const { return bits(reg(0x30 + o), 0, 4); }
    int op_total_level(int o) const { return bits(reg(0x40 + o), 0, 7); }
    int op_key_scale(int o) const { return bits(reg(0x50 + o), 6, 2); }
    int op_attack_rate(int o) const { return bits(reg(0x50 + o), 0, 5); }
    bool op_am_enable(int o) const { return bits(reg(0x60 + o), 7, 1); }
    int op_decay_rate(int o) const { return bits(reg(0x60 + o), 0, 5); }
    int op_sustain_rate(int o) const { return bits(reg(0x70 + o), 0, 5); }
    int op_sustain_level(int o) const { return bits(reg(0x80 + o), 4, 4); }
    int op_release_rate(int o) const { return bits(reg(0x80 + o), 0, 4); }
    int op_ssg_eg(int o) const { return bits(reg(0x90 + o), 0, 4); }
    int ch_feedback(int c) const { return bits(reg(0xB0 + c), 3, 3); }
    int ch_algorithm(int c) const { return bits(reg(0xB0 + c), 0, 3); }
    bool ch_left(int c) const { return bits(reg(0xB4 + c), 7, 1); }
    bool ch_right(int c) const { return bits(reg(0xB4 + c), 6, 1); }
    int ch_ams(int c) const { return bits(reg(0xB4 + c), 4, 2); }
    int ch_pms(int c) const { return bits(reg(0xB4 + c), 0, 3); }

    // Register offset of channel 0..5 and of its operator (diagram number 0..3).
    static int channel_offset(int ch) { return (ch / 3) * 0x100 + ch % 3; }
    static int operator_offset(int ch, int op);

    void write_global(int address, std::uint8_t value, std::uint8_t old);
    void write_frequency(int port, int address, std::uint8_t value);
    void write_key(std::uint8_t value);
    void set_key(Operator& op, bool key_register, bool key_csm);
    void start_attack(Operator& op);
    void refresh_channel(int ch);
    std::uint32_t compute_step(int ch, int op, int block_fnum, int key_code) const;
    int operator_block_fnum(int ch, int op) const;

    void clock_lfo();
    void clock_timer_a();
    void clock_dac_stream();
    void clock_envelopes();
    void clock_ssg(Operator& op);
    void clock_envelope(Operator& op);
    void update_attenuation(Operator& op);
    std::int32_t channel_output(Channel& ch);
    template <int ALG> std::int32_t channel_output(Channel& ch);
    std::int32_t dac_output() const;

    std::array<std::uint8_t, YM2612_REGISTER_COUNT> m_regs{};
    std::array<Channel, 6> m_channels;
    const Ym2612Tables& m_tables;
    std::uint8_t m_fnum_latch = 0;                   // shared 0xA4-0xA6 latch
    std::uint8_t m_ch3_fnum_latch = 0;               // shared 0xAC-0xAE latch
    std::array<std::uint16_t, 3> m_ch3_block_fnum{}; // OP3, OP1, OP2
    std::uint32_t m_eg_counter = 0;                  // 12 bits, skips 0
    std::uint32_t m_eg_divider = 0;                  // envelopes step every third sample
    std::uint32_t m_lfo_divider = 0;
    std::uint32_t m_lfo_counter = 0; // 7 bits
    std::uint32_t m_lfo_am = 126;    // AM before the per-channel shift
    int m_lfo_pm_step = 0;           // signed PM step -7..7
    std::uint32_t m_timer_a = 0;
    bool m_csm_pending = false;
    std::uint8_t m_dac_value = 0x80;
    DacStream m_dac_stream;
    // Resampling to 44,100 Hz: position between the previous and current native sample in
    // units of 1/1,058,400 (one output sample = 1,278,409 units exactly).
    std::uint32_t m_resample_position = 0;
    std::int32_t m_prev_left = 0, m_prev_right = 0, m_cur_left = 0, m_cur_right = 0;
};

} // namespace drivers
