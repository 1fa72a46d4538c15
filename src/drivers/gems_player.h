// The GEMS player built into the program: it takes the four compiled GEMS banks and plays their
// song on the FM and PSG chips on a thread of its own. These are the entry points the sound
// pages call; the banks' layouts are in drivers/gems_banks.h.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace drivers {

class GemsHost;

// Takes copies of the four banks for the next play (stopping a song that plays). Returns 1 when
// every bank is within its capacity and well formed, 0 otherwise (the player then holds no song).
int gemsplay_init(std::span<const std::uint8_t> patch_bank,
                  std::span<const std::uint8_t> modulation_bank,
                  std::span<const std::uint8_t> sequence_bank,
                  std::span<const std::uint8_t> sample_bank);

// Chooses the sequencer clock for the next play: 1 = GEMS 2.8 timing, ticks follow the song's
// tempo (2880 / tempo ms each); 0 = fixed ticks of 1/60 s, tempo commands ignored (our choice).
// The call sites always ask for 1.
void gemsplay_set_gems28mode(int mode);

// Starts the song of the banks from its beginning. Does nothing without banks.
void gemsplay_play();

// Halts the song and silences the chips it used before returning. False when the song's thread
// did not end within its bound (two seconds): it is then left to end on its own.
bool gemsplay_stop();

// Stops and forgets the banks; gemsplay_play does nothing until the next gemsplay_init.
void gemsplay_cleanup();

// Replaces the chips the player writes to (tests use a recording host); nullptr restores the
// real chips. The player must be stopped.
void gemsplay_set_host(std::shared_ptr<GemsHost> host);

// Stops the song and puts the player back to its start values: no banks, GEMS 2.8 mode, the real
// chips (tests). Returns false when the player could not be made afresh.
bool reset_gems_player();

} // namespace drivers
