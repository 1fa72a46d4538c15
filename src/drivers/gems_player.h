// The GEMS player built into the program: it takes the four compiled GEMS banks and plays their
// song on the FM and PSG chips on a thread of its own. The banks' layouts are in
// drivers/gems_banks.h.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace drivers {

class GemsHost;

class GemsPlayer {
public:
    // Plays on `host` (the real chips when null).
    explicit GemsPlayer(std::shared_ptr<GemsHost> host = nullptr);
    // Stops the song, within the stop's bound.
    ~GemsPlayer();
    GemsPlayer(const GemsPlayer&) = delete;
    GemsPlayer& operator=(const GemsPlayer&) = delete;

    // Takes copies of the four banks for the next play (stopping a song that plays). Returns 1
    // when every bank is within its capacity and well formed, 0 otherwise (the player then holds
    // no song).
    int init(std::span<const std::uint8_t> patch_bank,
             std::span<const std::uint8_t> modulation_bank,
             std::span<const std::uint8_t> sequence_bank,
             std::span<const std::uint8_t> sample_bank);

    // Chooses the sequencer clock for the next play: 1 = GEMS 2.8 timing, ticks follow the song's
    // tempo (2880 / tempo ms each); 0 = fixed ticks of 1/60 s, tempo commands ignored (our
    // choice). The program always asks for 1.
    void set_gems28mode(int mode);

    // Starts the song of the banks from its beginning. Does nothing without banks.
    void play();

    // Halts the song and silences the chips it used before returning. False when the song's
    // thread did not end within its bound (two seconds): it is then left to end on its own.
    bool stop();

    // Stops and forgets the banks; play does nothing until the next init.
    void cleanup();

    // Replaces the chips the player writes to (nullptr: the real chips), stopping the song.
    void set_host(std::shared_ptr<GemsHost> host);

private:
    // Calls may come from several threads (the program's end among them): one at a time.
    struct Held;
    std::unique_ptr<Held> m_held;
};

} // namespace drivers
