// The YM2612's fixed tables: log-sine and exponent ROMs, envelope increments, detune, LFO steps
// and the algorithm routing. All of them are read-only once built.
#pragma once

#include <array>
#include <cstdint>

namespace drivers {

// Envelope generator states, in the order the per-state rate cache uses.
enum EgState : std::uint8_t { EG_ATTACK = 0, EG_DECAY = 1, EG_SUSTAIN = 2, EG_RELEASE = 3 };

// Where operators 2, 3 and 4 take their phase modulation from, and which operators are heard.
// Operators are computed in the chip's slot order OP1, OP3, OP2, OP4, so a link from an
// operator that has not been computed yet in this sample reads its previous output ("_PREV").
enum AlgorithmInput : std::uint8_t {
    IN_OP1 = 1,
    IN_OP1_PREV = 2,
    IN_OP2 = 4,
    IN_OP2_PREV = 8,
    IN_OP3 = 16,
};

struct AlgorithmRoute {
    std::uint8_t op2_in;
    std::uint8_t op3_in;
    std::uint8_t op4_in;
    std::uint8_t carriers; // bit n = OP(n+1) is a carrier
};

struct Ym2612Tables {
    // -log2(sin) of a quarter sine in 1/256 units (12 bits, 256 entries).
    std::array<std::uint16_t, 256> log_sine{};
    // The whole wave by 10-bit phase: log_sine of the mirrored quarter, bit 15 = negative half.
    std::array<std::uint16_t, 1024> wave{};
    // The exponent ROM already turned into magnitudes: ((exp[255 - i] + 1024) * 4), 13 bits.
    std::array<std::uint16_t, 256> power{};
    // Envelope increments per effective rate (0..63) and step index (0..7).
    std::array<std::array<std::uint8_t, 8>, 64> eg_increment{};
    // Detune in phase-increment units per magnitude (DT & 3) and key code (0..31).
    std::array<std::array<std::uint8_t, 32>, 4> detune{};
};

// The tables, built on first use (thread-safe).
const Ym2612Tables& ym2612_tables();

// ALG  links ((d) = previous sample)          carriers
//  0   1->2, 2->3 (d), 3->4                   4
//  1   1->3 (d), 2->3 (d), 3->4               4
//  2   2->3 (d), 1->4, 3->4                   4
//  3   1->2, 2->4 (d), 3->4                   4
//  4   1->2, 3->4                             2, 4
//  5   1->2, 1->3 (d), 1->4                   2, 3, 4
//  6   1->2                                   2, 3, 4
//  7   none                                   1, 2, 3, 4
inline constexpr std::array<AlgorithmRoute, 8> YM2612_ALGORITHMS = {{
    {IN_OP1, IN_OP2_PREV, IN_OP3, 0b1000},
    {0, IN_OP1_PREV | IN_OP2_PREV, IN_OP3, 0b1000},
    {0, IN_OP2_PREV, IN_OP1 | IN_OP3, 0b1000},
    {IN_OP1, 0, IN_OP2_PREV | IN_OP3, 0b1000},
    {IN_OP1, 0, IN_OP3, 0b1010},
    {IN_OP1, IN_OP1_PREV, IN_OP1, 0b1110},
    {IN_OP1, 0, 0, 0b1110},
    {0, 0, 0, 0b1111},
}};

// Samples per LFO counter step for LFO rates 0..7.
extern const std::array<std::uint16_t, 8> YM2612_LFO_DIVIDERS;

// Right shift of the LFO AM value for AMS 0..3 (AMS 0 leaves nothing).
extern const std::array<std::uint8_t, 4> YM2612_AM_SHIFTS;

// Phase modulation: for PMS 0..7 and PM step 0..7 the set of right shifts (bit s set = add
// (fnum bits 10-4) >> s) that make the deviation.
extern const std::array<std::array<std::uint8_t, 8>, 8> YM2612_PM_SHIFTS;

// Key code (0..31) of a block and an 11-bit fnum.
int ym2612_key_code(int block, int fnum);

} // namespace drivers
