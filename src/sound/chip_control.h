// Silencing the program's sound chips and the YM2612 frequency word of a note: small services the
// shell and every sound player share.
#pragma once

#include <cstdint>

namespace drivers {
class GemsHost;
}

namespace sound {

// The YM2612 frequency word (block in bits 11-13, F-number in bits 0-10) of `note` raised by
// `pitch` in 1/256 semitone; notes are held to 0..95. The GEMS player's own note table serves.
std::uint16_t note_to_ym2612_freq(std::int16_t note, std::int16_t pitch);

// Sustain level 0 and release rate 15 for every operator of the three channels of one port
// (`port_base` 0 or 0x100) of FM chip `chip`.
void release_fm_channel(int chip, int port_base);
void release_fm_channel(drivers::GemsHost& host, int chip, int port_base);

// Keys off all six channels of FM chip `chip`.
void fm_key_off_all(int chip);
void fm_key_off_all(drivers::GemsHost& host, int chip);

// Puts all six channels of FM chip `chip` on both sides.
void fm_pan_center_all(int chip);

// Silences the program's own synthesis (dropping the writes players queued on the stream): FM
// channels of the three chips released, keyed off and centred, the PSG envelopes and volumes
// silent, no sample shown as playing. A playing DAC sample, the LFO and the channel-3 mode are left
// alone.
void reset_sound_chips();
// The same silence without touching the stream's queued writes: what a player queues on the
// stream behind its last rows, so they sound first.
void silence_sound_chips();

// Stops the DAC of FM chip `chip` and switches it off: its stream ended, its level at the
// centre, channel 6 back to FM, so no level stays on the output.
void dac_off(int chip);
void dac_off(drivers::GemsHost& host, int chip);

// Full attenuation on the four channels of both PSG chips.
void psg_silence_all();
void psg_silence_all(drivers::GemsHost& host);

// What a song leaves sounding at its end, silenced through `host`: every FM channel of chip
// `fm_chip` released at once and keyed off, its DAC stopped and off (no level left on the
// output), both PSG chips at full attenuation.
void silence_song(drivers::GemsHost& host, int fm_chip);

} // namespace sound
