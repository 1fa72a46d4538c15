// Test helpers for the GEMS player: a small song builder over the bank encoders, and a host
// that records every chip write with the song time it was made at and keeps register mirrors.
#pragma once

#include "drivers/gems_banks.h"
#include "drivers/gems_host.h"
#include "drivers/gems_sequencer.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <ostream>
#include <vector>

namespace gemstest {

using drivers::GemsSequenceOp;

// A channel command stream written command by command.
class Stream {
public:
    Stream& note(int n)
    {
        drivers::gems_emit_note(bytes, n);
        return *this;
    }
    Stream& patch(int p)
    {
        drivers::gems_emit_op(bytes, drivers::GEMS_SEQ_PATCH, p);
        return *this;
    }
    Stream& modulation(int m)
    {
        drivers::gems_emit_op(bytes, drivers::GEMS_SEQ_MODULATION, m);
        return *this;
    }
    Stream& retrigger(int r)
    {
        drivers::gems_emit_op(bytes, drivers::GEMS_SEQ_RETRIGGER, r);
        return *this;
    }
    Stream& volume(int v)
    {
        drivers::gems_emit_op(bytes, drivers::GEMS_SEQ_VOLUME, v);
        return *this;
    }
    Stream& tempo(int t)
    {
        drivers::gems_emit_op16(bytes, drivers::GEMS_SEQ_TEMPO, t);
        return *this;
    }
    Stream& bend(int b)
    {
        drivers::gems_emit_op16(bytes, drivers::GEMS_SEQ_PITCH_BEND, b);
        return *this;
    }
    Stream& loop(int c)
    {
        drivers::gems_emit_op(bytes, drivers::GEMS_SEQ_LOOP_START, c);
        return *this;
    }
    Stream& loop_end()
    {
        drivers::gems_emit_op(bytes, drivers::GEMS_SEQ_LOOP_END);
        return *this;
    }
    Stream& duration(int t)
    {
        drivers::gems_emit_time(bytes, drivers::GEMS_SEQ_DURATION, t);
        return *this;
    }
    Stream& delay(int t)
    {
        drivers::gems_emit_time(bytes, drivers::GEMS_SEQ_DELAY, t);
        return *this;
    }
    Stream& end()
    {
        drivers::gems_emit_op(bytes, drivers::GEMS_SEQ_END);
        return *this;
    }

    std::vector<std::uint8_t> bytes;
};

// An organ-like FM patch: carriers at total level 0 and modulators quiet, multiple 1, instant
// attack, fast release.
inline std::vector<std::uint8_t> fm_patch(int algorithm = 7, int key_mask = 0xF0)
{
    std::vector<std::uint8_t> p(drivers::GEMS_FM_PATCH_SIZE, 0);
    p[3] = std::uint8_t(algorithm);
    p[4] = 0xC0;
    for (int op = 0; op < 4; ++op) {
        bool carrier =
            algorithm == 7 || op == 3 || (algorithm >= 5 && op >= 1) || (algorithm == 4 && op >= 2);
        std::uint8_t* o = &p[5 + 6 * op];
        o[0] = 0x01;
        o[1] = carrier ? 0x00 : 0x7F;
        o[2] = 0x1F;
        o[3] = 0x00;
        o[4] = 0x00;
        o[5] = 0x0A;
    }
    for (int i = 0; i < 8; ++i) {
        p[29 + i] = i % 2 == 0 ? 0x1F : 0xFF;
    }
    p[37] = std::uint8_t(key_mask);
    return p;
}

// A PSG patch (type 2 tone, 3 noise) with the given envelope.
inline std::vector<std::uint8_t> psg_patch(int type, int noise_mode, int attack_rate,
                                           int sustain_level, int attack_level, int decay_rate,
                                           int release_rate)
{
    return {std::uint8_t(type),          std::uint8_t(noise_mode),   std::uint8_t(attack_rate),
            std::uint8_t(sustain_level), std::uint8_t(attack_level), std::uint8_t(decay_rate),
            std::uint8_t(release_rate)};
}

inline std::vector<std::uint8_t> dac_patch(int rate_code)
{
    return {drivers::GEMS_PATCH_DAC, std::uint8_t(rate_code)};
}

struct Song {
    std::vector<std::vector<std::uint8_t>> patches;
    std::vector<drivers::GemsModulation> modulations;
    std::vector<drivers::GemsSampleEntry> samples;
    std::vector<Stream> channels;

    drivers::GemsBankSet banks() const
    {
        drivers::GemsSequenceChannels streams;
        for (const Stream& c : channels) {
            streams.push_back(c.bytes);
        }
        return drivers::GemsBankSet{drivers::gems_encode_patch_bank(patches),
                                    drivers::gems_encode_modulation_bank(modulations),
                                    drivers::gems_encode_sequence_bank({streams}),
                                    drivers::gems_encode_sample_bank(samples)};
    }
};

struct Write {
    std::int64_t us;
    char kind; // 'F' FM register, 'P' PSG byte, 'D' DAC start (reg = length, value = rate)
    int chip;
    int reg;
    int value;
    bool operator==(const Write&) const = default;
};

inline void PrintTo(const Write& w, std::ostream* os)
{
    *os << "{" << w.us << " " << w.kind << w.chip << " reg 0x" << std::hex << w.reg << " = 0x"
        << w.value << std::dec << "}";
}

// Records every write; `clock` stamps them with song time (0 without a clock). Safe to use
// from the player's thread.
class RecordingHost : public drivers::GemsHost {
public:
    void opn_write(int chip, int reg, int value) override
    {
        std::lock_guard lock(m_mutex);
        record({now(), 'F', chip, reg, value});
        if (chip == 0) {
            m_fm[reg & 0x1FF] = value;
            if (reg == 0x28) {
                m_keys[value & 7] = value & 0xF0;
            }
        }
    }

    void play_dac_sample(int chip, int length, const std::uint8_t* data, int rate) override
    {
        std::lock_guard lock(m_mutex);
        record({now(), 'D', chip, length, rate});
        m_dac = length > 0 && data != nullptr;
    }

    void psg_write(int value, int chip) override
    {
        std::lock_guard lock(m_mutex);
        record({now(), 'P', chip, 0, value});
        if (chip == 0 && (value & 0x90) == 0x90) {
            m_psg[(value >> 5) & 3] = value & 15;
        }
    }

    std::vector<Write> writes() const
    {
        std::lock_guard lock(m_mutex);
        return m_writes;
    }

    // Mirrors of chip 0: FM registers, key state, PSG attenuation per channel, and whether a
    // DAC sample was started and not stopped since.
    std::array<int, 0x200> fm_regs() const
    {
        std::lock_guard lock(m_mutex);
        return m_fm;
    }

    bool any_key_on() const
    {
        std::lock_guard lock(m_mutex);
        for (int k : m_keys) {
            if (k != 0) {
                return true;
            }
        }
        return false;
    }

    std::array<int, 4> psg_levels() const
    {
        std::lock_guard lock(m_mutex);
        return m_psg;
    }

    bool dac_playing() const
    {
        std::lock_guard lock(m_mutex);
        return m_dac;
    }

    // The FM key-on writes (register 0x28 with operator bits) in order.
    std::vector<Write> key_ons() const
    {
        std::vector<Write> out;
        for (const Write& w : writes()) {
            if (w.kind == 'F' && w.reg == 0x28 && (w.value & 0xF0) != 0) {
                out.push_back(w);
            }
        }
        return out;
    }

    const drivers::GemsSequencer* clock = nullptr;

private:
    std::int64_t now() const { return clock ? clock->now_us() : 0; }
    void record(Write w) { m_writes.push_back(w); }

    mutable std::mutex m_mutex;
    std::vector<Write> m_writes;
    std::array<int, 0x200> m_fm{};
    std::array<int, 8> m_keys{};
    std::array<int, 4> m_psg{15, 15, 15, 15};
    bool m_dac = false;
};

} // namespace gemstest
