// The program's own sequencer: plays a track row by row on the FM chips, their DAC and the first
// PSG chip, applying the instruments, samples and modulations the rows name; and the track text
// player, which reads a GEMS code text into a track and plays it.
#pragma once

#include "drivers/gems_host.h"
#include "drivers/psg_envelope.h"
#include "sound/sound_host.h"
#include "sound/track.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace sound {

// The FM chip whose DAC plays the track's samples.
constexpr int TRACK_DAC_CHIP = 2;

// What a playback takes when it starts: later changes of its starter's do not reach it.
struct TrackSettings {
    // 0 plays at 150.
    int tempo = 0;
    // The mutes the chips keep, read at each row, so that a solo changed while the track plays
    // counts from the next row either way; channel 6 plays no sample either (null: none muted).
    std::shared_ptr<const ChannelMutes> mutes;
};

// What a playback reaches outside the track. Empty hooks do nothing (psg_note_on then starts
// no note); null flags are never set.
struct TrackPlayerHooks {
    std::shared_ptr<drivers::GemsHost> chips;
    // Starts a PSG note; returns the channel's latch base, 0 when none was started.
    std::function<int(int note, const drivers::PsgPatch& patch, int ticks, int pitch)> psg_note_on;
    // Starts a PSG note whose channel the player never writes again (no modulation follows), so
    // it may start later without an answer; psg_note_on serves where this is empty.
    std::function<void(int note, const drivers::PsgPatch& patch, int ticks, int pitch)>
        psg_note_start;
    std::function<void(int ms)> wait;
    // The tempo the track plays at, when it is not the one the settings gave (150 for none, the
    // code text's own).
    std::function<void(int tempo)> tempo;
    // The progress bar's new value (0 at the start, then one more per percent).
    std::function<void(int value)> progress;
    // A line for the register view ("$A4 $A0"), which shows it in that view only.
    std::function<void(const TrackLogLine& line)> log;
    std::function<void()> reset_chips;
    // Hears the track the text player read, before it plays.
    std::function<void(const Track& track)> track_read;
    std::atomic<std::uint8_t>* stop_requested = nullptr;
    const std::atomic<std::uint8_t>* quit_requested = nullptr;
};

// Plays `tables.track` once from row 0 with `settings`. A stop request ends it at the end of the
// row and is cleared; the chips are reset at every end. Returns 0.
int play_track(const TrackTables& tables, const TrackPlayerHooks& hooks, TrackSettings settings);

// A row's wait in whole ms for a row time of `tick_length` ms (to the nearest).
int track_row_ms(double tick_length);

// Reads the code text `file` (ANSI) into `tables.track` and plays it when its header names
// channels, else resets the chips; it plays at the text's own tempo (150 without one) with the
// mutes of `settings`. state().track_loading is 1 while the file is read. A file that cannot be
// read plays nothing. Returns 0.
int play_track_text(const std::filesystem::path& file, TrackTables tables,
                    const TrackPlayerHooks& hooks, TrackSettings settings);

} // namespace sound
