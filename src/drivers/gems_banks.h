// The four GEMS banks that the GEMS compiler writes and the GEMS player reads: their layouts,
// the checks that refuse a malformed bank, bounds-checked readers and the encoders that write
// them. Every number in a bank is little-endian, as the sound CPU reads it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace drivers {

using GemsBytes = std::span<const std::uint8_t>;

// Capacities: the program allocates each bank once with this size.
constexpr std::size_t GEMS_PATCH_BANK_CAPACITY = 10240;
constexpr std::size_t GEMS_MODULATION_BANK_CAPACITY = 2048;
constexpr std::size_t GEMS_SAMPLE_BANK_CAPACITY = 6226965;
constexpr std::size_t GEMS_SEQUENCE_BANK_CAPACITY = 5000000;

// ---------------------------------------------------------------------------------------------
// Patch bank
//   offset  size  meaning
//   0       2     N, the number of patches
//   2       2N    offset of patch i from the start of the bank
//   ...           the patches; the first byte of each is its type, which gives its size:
//                 FM 39 bytes, DAC 2 bytes, PSG tone and PSG noise 7 bytes
// ---------------------------------------------------------------------------------------------
enum GemsPatchType : std::uint8_t {
    GEMS_PATCH_FM = 0,
    GEMS_PATCH_DAC = 1,
    GEMS_PATCH_PSG_TONE = 2,
    GEMS_PATCH_PSG_NOISE = 3
};

constexpr std::size_t GEMS_FM_PATCH_SIZE = 39;
constexpr std::size_t GEMS_DAC_PATCH_SIZE = 2;
constexpr std::size_t GEMS_PSG_PATCH_SIZE = 7;

// FM patch, 39 bytes:
//   offset  size  meaning
//   0       1     type 0
//   1       1     LFO register 0x22
//   2       1     channel-3 mode register 0x27 (bits 6-7 = 01: channel-3 special mode)
//   3       1     feedback / algorithm register 0xB0
//   4       1     pan / AMS / FMS register 0xB4
//   5       24    four operators (register offsets +0, +4, +8, +12) of six bytes each:
//                 detune/multiple 0x30, total level 0x40, key scale/attack rate 0x50,
//                 AM/decay rate 0x60, sustain rate 0x70, sustain level/release rate 0x80
//   29      8     channel-3 special frequencies, the values of registers 0xA6, 0xA2, 0xAC,
//                 0xA8, 0xAD, 0xA9, 0xAE, 0xAA in this order
//   37      1     key-on mask: bits 4-7 are the operators keyed on (register 0x28)
//   38      1     0
struct GemsFmPatch {
    std::uint8_t bytes[GEMS_FM_PATCH_SIZE] = {};

    static constexpr int OP_BASES[6] = {0x30, 0x40, 0x50, 0x60, 0x70, 0x80};
    static constexpr int CH3_FREQ_REGS[8] = {0xA6, 0xA2, 0xAC, 0xA8, 0xAD, 0xA9, 0xAE, 0xAA};

    int lfo() const { return bytes[1]; }
    int ch3_mode() const { return bytes[2]; }
    bool ch3_special() const { return (bytes[2] & 0xC0) == 0x40; }
    int feedback_algorithm() const { return bytes[3]; }
    int algorithm() const { return bytes[3] & 7; }
    int pan_ams_fms() const { return bytes[4]; }
    // Operator 0..3 (register offsets +0, +4, +8, +12), field 0..5 in the order of OP_BASES.
    int op(int op, int field) const { return bytes[5 + op * 6 + field]; }
    int total_level(int op) const { return bytes[5 + op * 6 + 1]; }
    int ch3_freq(int i) const { return bytes[29 + i]; }
    int key_mask() const { return bytes[37] & 0xF0; }
};

// DAC patch, 2 bytes:
//   offset  size  meaning
//   0       1     type 1
//   1       1     rate code: 0..4 play each sample at its own rate, 5..10 force that rate
//                 (gems_dac_rate_for_code)
struct GemsDacPatch {
    std::uint8_t bytes[GEMS_DAC_PATCH_SIZE] = {};
    int rate_code() const { return bytes[1]; }
};

// PSG patch, 7 bytes (levels are attenuations: 0 loudest, 15 silent; rates 1..31, 32 or 255
// at once):
//   offset  size  meaning
//   0       1     type 2 tone, 3 noise
//   1       1     noise mode 0..7 (written as 0xE0 + mode)
//   2       1     attack rate
//   3       1     sustain level
//   4       1     attack level
//   5       1     decay rate
//   6       1     release rate
struct GemsPsgPatch {
    std::uint8_t bytes[GEMS_PSG_PATCH_SIZE] = {};
    bool noise() const { return bytes[0] == GEMS_PATCH_PSG_NOISE; }
    int noise_mode() const { return bytes[1] & 7; }
    int attack_rate() const { return bytes[2]; }
    int sustain_level() const { return bytes[3] & 15; }
    int attack_level() const { return bytes[4] & 15; }
    int decay_rate() const { return bytes[5]; }
    int release_rate() const { return bytes[6]; }
};

// ---------------------------------------------------------------------------------------------
// GemsModulation bank (pitch envelopes applied to notes, one step per sequencer tick)
//   offset  size  meaning
//   0       2     N, the number of modulations
//   2       2N    offset of modulation i from the start of the bank
//   ...           the modulations:
//     0     2     start: pitch offset of the note's first tick, signed, 1/256 semitone
//     2     1     S, the number of segments
//     3     3S    segments: ticks (1 byte, 1..255), then the change added per tick (signed, 2)
// After its last segment the note returns to its own pitch.
// ---------------------------------------------------------------------------------------------
struct GemsModulationSegment {
    int ticks = 0;
    int change = 0;
};

struct GemsModulation {
    int start = 0;
    std::vector<GemsModulationSegment> segments;
};

// ---------------------------------------------------------------------------------------------
// Sample bank (8-bit unsigned PCM)
//   offset  size  meaning
//   0       2     N, the number of samples
//   2       12N   sample headers:
//     0     1     flags: bits 0-3 the rate code (gems_dac_rate_for_code), the other bits unused
//     1     3     offset of the sample's data from the start of the bank
//     4     2     skip: bytes skipped at the start of the data
//     6     2     first: bytes played
//     8     2     loop: bytes of a loop part after them (kept for the GEMS shape; not played)
//     10    2     end: bytes of an end part (kept for the GEMS shape; not played)
//   ...           the sample data; skip + first bytes from the offset lie inside the bank
// ---------------------------------------------------------------------------------------------
constexpr std::size_t GEMS_SAMPLE_HEADER_SIZE = 12;

struct GemsSampleHeader {
    int flags = 0;
    std::size_t offset = 0;
    int skip = 0;
    int first = 0;
    int loop = 0;
    int end = 0;
};

// The DAC rate in Hz of a rate code: 5 10,400, 6 8,700, 7 7,300, 8 6,500, 9 5,800, 10 5,200;
// our choice for the others: 10,400.
int gems_dac_rate_for_code(int code);

// ---------------------------------------------------------------------------------------------
// Sequence bank
//   offset  size  meaning
//   0       2     N, the number of sequences (the player plays sequence 0)
//   2       4N    offset of sequence i from the start of the bank
//   ...           the sequences:
//     0     1     C, the number of channels
//     1     4C    offset of each channel's command stream from the start of the bank
// Commands of a channel stream (one byte, then its operands):
//   0x00-0x5F     note 0..95 (note 57 is A 440 Hz; on a DAC patch the note is the sample
//                 number): starts a note of the channel's patch lasting the channel's duration
//                 (FM and PSG notes of duration 0 are not started; a sample plays to its end),
//                 then the channel waits its delay (0: the next command runs at once, so notes
//                 in a row with delay 0 sound together)
//   0x60          end of the channel
//   0x61 p        patch p (0-based)
//   0x62 m        modulation m (0-based) for the next note; 0xFF none
//   0x64 c        loop start: the commands up to the matching loop end play c + 1 times;
//                 c = 0x7F repeats them for ever; loops nest 4 deep
//   0x65          loop end
//   0x66 r        retrigger: r non-zero keeps the modulation for every following note
//   0x68 lo hi    tempo in beats per minute (0: 150); one tick lasts 2880 / tempo ms
//   0x6C lo hi    pitch bend of the channel's notes, signed, 1/256 semitone (sounding ones too)
//   0x70 v        volume: attenuation added to the patch (FM total level units on the
//                 carriers; PSG steps of v / 8)
//   0x80-0xBF     duration in ticks: 6 bits per byte, up to 3 bytes in a row, highest first
//   0xC0-0xFF     delay in ticks, the same way; while the duration is 0 it is a rest: the
//                 channel waits it at once
// ---------------------------------------------------------------------------------------------
enum GemsSequenceOp : std::uint8_t {
    GEMS_SEQ_NOTE_LAST = 0x5F,
    GEMS_SEQ_END = 0x60,
    GEMS_SEQ_PATCH = 0x61,
    GEMS_SEQ_MODULATION = 0x62,
    GEMS_SEQ_LOOP_START = 0x64,
    GEMS_SEQ_LOOP_END = 0x65,
    GEMS_SEQ_RETRIGGER = 0x66,
    GEMS_SEQ_TEMPO = 0x68,
    GEMS_SEQ_PITCH_BEND = 0x6C,
    GEMS_SEQ_VOLUME = 0x70,
    GEMS_SEQ_DURATION = 0x80,
    GEMS_SEQ_DELAY = 0xC0,
};

constexpr int GEMS_SEQ_LOOP_FOREVER = 0x7F;
constexpr int GEMS_SEQ_NO_MODULATION = 0xFF;
constexpr int GEMS_SEQ_MAX_LOOP_DEPTH = 4;
constexpr int GEMS_SEQ_MAX_TIME_BYTES = 3;

// One decoded command: `op` is GEMS_SEQ_NOTE_LAST for a note (value = note number),
// GEMS_SEQ_DURATION and GEMS_SEQ_DELAY carry the whole accumulated value; `size` is its length in
// bytes (0 = malformed or past the end of the bank).
struct GemsCommand {
    int op = GEMS_SEQ_END;
    int value = 0;
    std::size_t size = 0;
};

// Decodes the command at `pos` of the sequence bank; size 0 when it is unknown or cut short.
GemsCommand gems_decode_command(GemsBytes bank, std::size_t pos);

// Checks of a whole bank: false when it is larger than its capacity or malformed (a table, a
// patch, a modulation, a sample or a command stream reaching past the end, an unknown patch
// type or command, unbalanced or too deep loops, a channel without end, no sequence at all).
bool gems_check_patch_bank(GemsBytes bank);
bool gems_check_modulation_bank(GemsBytes bank);
bool gems_check_sample_bank(GemsBytes bank);
bool gems_check_sequence_bank(GemsBytes bank);

// Readers of checked banks; an index that names nothing gives -1, an empty span or nullopt.
int gems_patch_type(GemsBytes bank, int index);
std::optional<GemsFmPatch> gems_read_fm_patch(GemsBytes bank, int index);
std::optional<GemsDacPatch> gems_read_dac_patch(GemsBytes bank, int index);
std::optional<GemsPsgPatch> gems_read_psg_patch(GemsBytes bank, int index);
std::optional<GemsModulation> gems_read_modulation(GemsBytes bank, int index);
std::optional<GemsSampleHeader> gems_read_sample_header(GemsBytes bank, int index);
// The bytes a sample plays (its first part after the skip).
GemsBytes gems_sample_data(GemsBytes bank, const GemsSampleHeader& header);
// Offsets of the channel streams of sequence `index`.
std::vector<std::size_t> gems_sequence_channels(GemsBytes bank, int index);

// Encoders: each writes a whole bank from its entries (the caller checks capacity with the
// check_* functions; patches are their raw bytes, type first).
std::vector<std::uint8_t>
gems_encode_patch_bank(const std::vector<std::vector<std::uint8_t>>& patches);
std::vector<std::uint8_t>
gems_encode_modulation_bank(const std::vector<GemsModulation>& modulations);

struct GemsSampleEntry {
    int flags = 0;
    std::vector<std::uint8_t> pcm;
};
std::vector<std::uint8_t> gems_encode_sample_bank(const std::vector<GemsSampleEntry>& samples);

// Sequences, each a list of channel command streams.
using GemsSequenceChannels = std::vector<std::vector<std::uint8_t>>;
std::vector<std::uint8_t>
gems_encode_sequence_bank(const std::vector<GemsSequenceChannels>& sequences);

// Command encoders appending to a channel stream.
void gems_emit_note(std::vector<std::uint8_t>& out, int note);
void gems_emit_op(std::vector<std::uint8_t>& out, GemsSequenceOp op);
void gems_emit_op(std::vector<std::uint8_t>& out, GemsSequenceOp op, int byte);
void gems_emit_op16(std::vector<std::uint8_t>& out, GemsSequenceOp op, int value);
// Duration or delay (op GEMS_SEQ_DURATION or GEMS_SEQ_DELAY), 0..2^18-1, in as few bytes as it
// needs.
void gems_emit_time(std::vector<std::uint8_t>& out, GemsSequenceOp op, int ticks);

} // namespace drivers
