// The FM instrument editor's test melody: do, mi, sol (or one held note $30 for sound effects)
// on FM channel 3 of chip 0 with the patch under edit, one step every 100 ms.
#pragma once

#include "drivers/gems_host.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>

namespace sound {

// Per step 0..21: a note of the octave counted from 1 (1 do, 5 mi, 8 sol), -1 key off, 0 nothing.
constexpr std::array<std::int32_t, 22> test_melody_notes{0, 1, 0, 0, -1, 0,  0, 5, 0, 0, -1,
                                                         0, 0, 8, 0, 0,  -1, 0, 0, 0, 0, 0};
constexpr int TEST_MELODY_STEP_MS = 100;
// The step "Stop" parks the melody at: it idles from there, writing nothing.
constexpr int TEST_MELODY_STOP_STEP = 20;
constexpr int TEST_MELODY_LAST_STEP = 21;
constexpr int TEST_MELODY_SFX_NOTE = 0x30;

// What the editor and the melody's thread share; each value has one writer at a time.
struct TestMelody {
    std::atomic<std::int32_t> step{0};      // the step about to play
    std::atomic<std::uint8_t> octave{0};    // the "Octave" list's choice
    std::atomic<std::uint8_t> key_mask{15}; // the patch's operators, OP1..OP4 in bits 0-3
    std::atomic<std::uint8_t> sfx_note{0};  // "note $30 (sfx)" chosen instead of "do mi sol"
    std::atomic<std::uint8_t> repeat{0};    // "Repeat" ticked
};

// The melody's state of the editor that is open (one editor at a time).
TestMelody& test_melody();

// Plays the current step's writes and sets the step that the next one follows: 0 after step 19
// when repeating, 20 after step 21.
void play_test_melody_step(TestMelody& melody, drivers::GemsHost& chips);

// The melody's thread: from step 1, one step per `wait(TEST_MELODY_STEP_MS)`, until `wait`
// returns false (the editor closes).
void fm_test_melody_thread(TestMelody& melody, drivers::GemsHost& chips,
                           const std::function<bool(int ms)>& wait);

} // namespace sound
