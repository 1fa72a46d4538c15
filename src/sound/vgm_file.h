// VGM music files: the gzip inflate of a VGZ file, and the parse of a VGM file's header and
// command stream into the event list the VGM player plays. Every offset and length read from
// the file is checked against it, so a damaged file yields fewer events, never a wild read.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace sound {

// Largest inflated VGZ file we take: a compressed file may claim any size.
constexpr std::size_t VGM_INFLATE_LIMIT = 64u << 20;

// Inflates a whole gzip stream. nullopt when the stream is damaged, does not end properly, or
// would inflate to more than `limit` bytes.
std::optional<std::vector<std::uint8_t>> inflate_buffer(std::span<const std::uint8_t> data,
                                                        std::size_t limit = VGM_INFLATE_LIMIT);

// A file's bytes as the Sounds page reads them: a file starting "Vgm" as it is, anything else
// inflated as gzip when its trailer's size is not 0. nullopt when nothing results.
std::optional<std::vector<std::uint8_t>> read_vgm_bytes(std::span<const std::uint8_t> file);

// The bytes of the VGM or VGZ file at `path` as read_vgm_bytes gives them, the file read in one
// piece; nullopt as well for a file over VGM_INFLATE_LIMIT, which is refused unread.
std::optional<std::vector<std::uint8_t>> read_vgm_file(const std::filesystem::path& path);

enum class VgmEventKind : std::uint8_t {
    FM_PORT0 = 1,
    FM_PORT1 = 2,
    WAIT = 3,
    DAC_BLOCK = 4,
    PSG = 5,
    PSG2 = 6,
    GG_STEREO = 7,
    GG_STEREO2 = 8,
};

// One parsed command in four bytes (a song may have one per byte of its file): chip writes
// carry register and value, a wait its samples at 44,100 Hz in `value`, a DAC block the index
// of its VgmDacBlock in `reg` (bits 16-23) and `value` (bits 0-15).
struct VgmEvent {
    VgmEventKind kind = VgmEventKind::WAIT;
    std::uint8_t reg = 0;
    std::uint16_t value = 0;

    std::uint16_t wait() const { return value; }
    std::uint32_t dac_block() const { return std::uint32_t(reg) << 16 | value; }
};

// A run of DAC writes played as one sample: `count` bytes from `offset` of the file, lasting
// `duration` samples at 44,100 Hz. The bytes always lie inside the file's data block.
struct VgmDacBlock {
    std::uint32_t offset = 0;
    std::uint32_t count = 0;
    std::uint32_t duration = 0;
};

constexpr std::uint32_t VGM_MAX_DAC_BLOCKS = 1u << 24;

// The PSG set-up the header asks for: a clock of 0 and a gain below 0 leave the chip as it is.
struct VgmPsgSetup {
    std::uint32_t clock[2] = {0, 0};
    int gain[2] = {-1, -1};
};

struct VgmParse {
    VgmPsgSetup psg;
    std::vector<VgmEvent> events;
    std::vector<VgmDacBlock> dac_blocks;
    bool stopped = false; // the parse ended on a stop request
};

// Parses a whole VGM file. `progress` (may be empty) is told the cursor's offset every 1000
// bytes and the file size at the end; `stop` (may be null) ends the parse as soon as it is set.
// Unless stopped, six key-off writes of all FM channels close the list.
VgmParse parse_vgm(std::span<const std::uint8_t> file, const std::atomic<std::uint8_t>* stop,
                   const std::function<void(std::size_t)>& progress);

// The version field as the decimal number its hexadecimal digits spell (0x171 gives 171).
int vgm_version_number(std::uint32_t version);

// Where the commands of a file start: from version 1.50 on 0x34 plus a data offset at 0x34 that is
// not 0, else where the version puts them; the file size when the header points past the file.
std::size_t vgm_data_start(std::span<const std::uint8_t> file);

} // namespace sound
