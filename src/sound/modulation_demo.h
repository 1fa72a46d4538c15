// The modulation editor's demonstration: one FM note on channel 1 of chip 0 whose pitch follows
// the modulation being edited, tick by tick, at the editor's tempo.
#pragma once

#include "drivers/gems_banks.h"
#include "drivers/gems_host.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

namespace sound {

constexpr int MODULATION_BPM_MIN = 40;
constexpr int MODULATION_BPM_MAX = 255;
// Ticks the pitch keeps following the modulation after the key-off.
constexpr int MODULATION_RELEASE_TICKS = 10;

// What the editor hands the demonstration when it starts: its fields and step rows.
struct ModulationDemoSettings {
    int bpm = 150;
    int note = 45;
    int duration = 70; // ticks until the key-off
    int start = 0;     // start pitch, 1/256 semitone
    std::vector<drivers::GemsModulationSegment> rows;
};

// What the demonstration reaches outside: the editor's stop request (cleared when obeyed), the
// frequency display, and the wait between ticks (false ends the note at once, keyed off).
struct ModulationDemoLink {
    std::atomic<std::uint8_t>* modulation_changed = nullptr;
    std::function<void(std::uint16_t frequency)> show_frequency;
    std::function<bool(int ms)> wait;
};

// The tempo held to 40..255.
int clamp_modulation_bpm(int bpm);

// A tick of the tempo (60 / bpm x 48 ms, the tempo clamped first) to the nearest whole ms.
int modulation_tick_ms(int bpm);

// The pitch offsets of the rows: entry 0 is 0, entry k the offset after k ticks; each row adds
// its change (16-bit) for its ticks (taken modulo 256).
std::vector<std::int16_t>
modulation_pitch_sequence(const std::vector<drivers::GemsModulationSegment>& rows);

// Plays one note with `key_on_mask` (operators, bits 0-3) for `settings.duration` ticks and
// follows the modulation for MODULATION_RELEASE_TICKS more. Returns 0.
int modulation_demo_thread(int key_on_mask, const ModulationDemoSettings& settings,
                           drivers::GemsHost& chips, const ModulationDemoLink& link);

} // namespace sound
