// What a stop of the sound does beside silencing the players, and what it tells whoever follows
// the music. Apart from the players, so that a page's declaration can name its stop.
#pragma once

namespace shell {

// What whoever follows the music hears: asked to leave, the music over, or both.
struct MusicNews {
    bool leave = false;
    bool ended = false;
};

// What a stop does beside silencing the chips the players used, in this order.
struct StopSteps {
    // Told to whoever follows the music, before anything stops.
    MusicNews follower{};
    // The players are waited for before the steps. A page switch and the program's end do not
    // wait: the players end through their flags (the end's bound waits for them later), what
    // they queued goes with the silence and nothing they write after it reaches the chips.
    bool wait_for_players = true;
    // The chips silenced, the writes the players queued on the stream dropped.
    bool silence_chips = true;
    // The track DAC's playing sample cut and the DAC off, none shown as playing, whoever played
    // it.
    bool cut_dac = false;
    // The GEMS player's song stopped.
    bool stop_gems = true;
    // The GEMS project played last forgotten: the next play of it compiles it again.
    bool forget_gems_project = false;
};

// The stop of leaving what is shown for another page, the Palette Editor or a ROM build: the
// music's follower leaves and its music is over, the players are not waited for, and the next
// GEMS play compiles again.
inline constexpr StopSteps SWITCH_STOP{.follower = {.leave = true, .ended = true},
                                       .wait_for_players = false,
                                       .forget_gems_project = true};

} // namespace shell
