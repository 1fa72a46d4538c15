// The sound pages' shared state: the globals the players, the shell and the register monitor
// read and write from their threads.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace sound {

// One sound of the game: its id (the sequence number in the game's GEMS configuration, as
// decimal text) and the project file that sequence names.
struct GameSound {
    std::string id;
    std::string sequence;
};

// What the register views show.
enum RegisterView : std::uint8_t { VIEW_REGISTERS = 1, VIEW_FREQUENCIES = 2, VIEW_CODE_LOGS = 3 };

constexpr int FM_CHANNELS = 6;

struct State {
    // Number of the DAC sample the register monitor shows as playing; 0 = none.
    std::atomic<std::uint8_t> playing_sample{0};
    // FM channels 1..6 (entries 0..5) muted by the Sounds page's solo; entry 5 also mutes the DAC.
    std::array<std::atomic<std::uint8_t>, FM_CHANNELS> channel_mute{};
    // PSG channel 1..4 whose level the meter draws; 0 = none.
    std::atomic<std::uint8_t> meter_channel{0};
    std::atomic<std::uint8_t> register_view_mode{VIEW_CODE_LOGS};
    // Tempo of the program's own track players (0 is read as 150) and their row time in ms.
    std::atomic<std::uint16_t> track_tempo{0};
    std::atomic<double> tick_length{0.0};
    // The VGM player's sample step, 300..800.
    std::atomic<std::uint16_t> vgm_resolution{600};
    // The game's sounds, entries 1..n (entry 0 empty); written on the UI thread only.
    std::vector<GameSound> game_sound_list{GameSound{}};
};

// The process-wide sound state.
State& state();

// Back to the start values (tests).
void reset_state();

} // namespace sound
