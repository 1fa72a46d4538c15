// The sound layer's shared state: what the players and the chips read and write from their
// threads, and the song tables the sound editors work on.
#pragma once

#include "sound/track.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace sound {

// One sound of the game: its id (the sequence number in the game's GEMS configuration, as
// decimal text) and the project file that sequence names.
struct GameSound {
    std::string id;
    std::string sequence;
};

// What the Sounds page's register views show; the VGM player logs or converts by it.
enum RegisterView : std::uint8_t { VIEW_REGISTERS = 1, VIEW_FREQUENCIES = 2, VIEW_CODE_LOGS = 3 };

// Entries of fm_tl_state: 30 per FM chip.
constexpr int FM_TL_STATE_SIZE = 91; // the last chip's position-5 algorithm is entry 90
constexpr int TRACK_PATCH_KINDS = 18;

struct State {
    // Number of the DAC sample the register monitor shows as playing; 0 = none.
    std::atomic<std::uint8_t> playing_sample{0};
    // Per FM chip: the total levels the loaded patch gave operators 1..4 of each channel (entry
    // chip x 30 + position x 4 + n) and the channel's algorithm (chip x 30 + 25 + position).
    std::array<std::atomic<std::int32_t>, FM_TL_STATE_SIZE> fm_tl_state{};
    // The kind of patch each track channel played last; channels 6 and up keep theirs between
    // playbacks. Written by the track player's thread only.
    std::array<std::int8_t, TRACK_PATCH_KINDS> channel_patch_kind{};
    // 1 while the track text player reads its code text.
    std::atomic<std::uint8_t> track_loading{0};
    // Added to every "volume" of a code text; kept from one text to the next.
    std::int8_t master_volume = 0;
    // The About page's music, made at start-up and never changed.
    TrackTables about_tables;
    // The game's sounds, entries 1..n (entry 0 empty); written on the UI thread only.
    std::vector<GameSound> game_sound_list{GameSound{}};
    // The instruments and modulations of the song the track list's menu read for the sound
    // editors, entries 1..n (entry 0 empty); written on the UI thread only.
    std::vector<InstrumentRecord> instruments{InstrumentRecord{}};
    std::vector<ModulationRecord> modulations{ModulationRecord{}};
    // The samples of the song the track list's menu read for the samples editor (entries 1..n),
    // and that song's project file.
    std::vector<SampleRecord> samples{SampleRecord{}};
    std::filesystem::path samples_project;
};

// The process-wide sound state.
State& state();

// Back to the start values, the test melody's too (tests); the threads that use them ended
// first. Returns false when one of them could not be made afresh.
bool reset_state();

} // namespace sound
