// Inflating VGZ files and parsing VGM files into events.
#include "sound/vgm_file.h"

#include "sound/sound_files.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace sound {

namespace {

constexpr std::size_t INFLATE_STEP = 0x40000;
constexpr std::size_t PROGRESS_STEP = 1000;
constexpr int DAC_REGISTER = 0x2A;
constexpr std::uint32_t SECOND_PSG_FLAG = 0x40000000;

std::optional<std::uint32_t> read32(std::span<const std::uint8_t> file, std::size_t offset)
{
    if (offset > file.size() || file.size() - offset < 4)
        return std::nullopt;
    return std::uint32_t(file[offset]) | std::uint32_t(file[offset + 1]) << 8 |
           std::uint32_t(file[offset + 2]) << 16 | std::uint32_t(file[offset + 3]) << 24;
}

std::uint32_t field(std::span<const std::uint8_t> file, std::size_t offset)
{
    return read32(file, offset).value_or(0);
}

// Bytes a command takes with its operands; the data block (0x67) is sized by its own field.
// Ranges the format reserves for other chips keep their operand counts, so their operands are
// never read as commands.
std::size_t command_length(std::uint8_t command)
{
    if (command >= 0x30 && command <= 0x3F)
        return 2;
    if (command >= 0x40 && command <= 0x4E)
        return 3;
    if (command == 0x4F || command == 0x50)
        return 2;
    if (command >= 0x51 && command <= 0x5F)
        return 3;
    if (command >= 0xA0 && command <= 0xBF)
        return 3;
    if (command >= 0xC0 && command <= 0xDF)
        return 4;
    if (command >= 0xE0)
        return 5;
    switch (command) {
    case 0x61:
        return 3;
    case 0x64:
        return 4;
    case 0x68:
        return 12;
    case 0x90:
    case 0x91:
    case 0x95:
        return 5;
    case 0x92:
        return 6;
    case 0x93:
        return 11;
    case 0x94:
        return 2;
    default:
        return 1;
    }
}

// The header's chip clock and volume lists, read only when a second PSG is announced.
void read_extra_header(std::span<const std::uint8_t> file, VgmPsgSetup& psg)
{
    const std::uint32_t psg_clock = field(file, 0x0C);
    const std::uint32_t clocks_offset = field(file, 0xC4);
    if (std::int32_t(psg_clock) <= std::int32_t(SECOND_PSG_FLAG) || clocks_offset == 0)
        return;
    const std::size_t clocks = 0xC4 + std::size_t(clocks_offset);
    if (clocks < file.size()) {
        const int count = std::int8_t(file[clocks]);
        for (int i = 0; i < count; ++i) {
            const std::size_t entry = clocks + 1 + std::size_t(i) * 5;
            const std::optional<std::uint32_t> clock = read32(file, entry + 1);
            if (!clock)
                break;
            if (file[entry] == 0) {
                if (*clock != 0)
                    psg.clock[1] = *clock + SECOND_PSG_FLAG;
                break;
            }
        }
    }
    const std::uint32_t volumes_offset = field(file, 0xC8);
    if (clocks_offset <= 4 || volumes_offset == 0)
        return;
    const std::size_t volumes = 0xC8 + std::size_t(volumes_offset);
    if (volumes >= file.size())
        return;
    const int count = std::int8_t(file[volumes]);
    for (int i = 0; i < count; ++i) {
        const std::size_t entry = volumes + 1 + std::size_t(i) * 4;
        if (entry + 4 > file.size())
            break;
        if ((file[entry] & 0x7F) != 0)
            continue;
        const int volume = file[entry + 2] | file[entry + 3] << 8;
        const int gain = (volume & 0x8000) ? (volume & 0x7FFF) / 256 : volume & 0x7FFF;
        psg.gain[1] = gain;
        if ((file[entry + 1] & 1) == 0)
            psg.gain[0] = gain;
        break;
    }
}

// The command stream's walk: DAC writes gathered into blocks over the file's data blocks.
class Parser {
public:
    Parser(std::span<const std::uint8_t> file, VgmParse& out) : m_file(file), m_out(out) {}

    // Parses one command at `cursor`; returns the next cursor, or nullopt at the end.
    std::optional<std::size_t> command(std::size_t cursor);

private:
    void add(VgmEventKind kind, int reg, int value)
    {
        m_out.events.push_back({kind, std::uint8_t(reg), std::uint16_t(value)});
        m_dac_wait_last = false;
    }
    void dac_write(int wait);
    void short_wait(int wait);
    std::optional<std::size_t> data_block(std::size_t cursor);

    std::span<const std::uint8_t> m_file;
    VgmParse& m_out;
    // The last data block's bytes; DAC data never leaves them.
    std::size_t m_block_begin = 0;
    std::size_t m_block_end = 0;
    bool m_have_block = false;
    std::size_t m_dac_position = 0;
    VgmDacBlock* m_current = nullptr;
    bool m_block_closed = false;
    int m_short_waits = 0;
    bool m_seek_pending = true;
    bool m_seeked = false;
    // The last event is the wait of a DAC write that extended its block.
    bool m_dac_wait_last = false;
};

void Parser::dac_write(int wait)
{
    m_short_waits = 3;
    const bool has_data =
        m_have_block && m_dac_position >= m_block_begin && m_dac_position < m_block_end;
    if (has_data) {
        bool open = m_current == nullptr;
        if (m_seek_pending) {
            m_seek_pending = false;
            open = true;
        } else if (m_block_closed) {
            m_block_closed = false;
            open = true;
        }
        if (open)
            m_dac_wait_last = false;
        if (open && m_out.dac_blocks.size() < VGM_MAX_DAC_BLOCKS) {
            const std::uint32_t index = std::uint32_t(m_out.dac_blocks.size());
            m_out.dac_blocks.push_back({std::uint32_t(m_dac_position), 0, 0});
            add(VgmEventKind::DAC_BLOCK, int(index >> 16), int(index & 0xFFFF));
            m_current = &m_out.dac_blocks.back();
        } else if (open) {
            m_current = nullptr;
        }
        // A block only grows over the bytes that follow it in the same data block.
        if (m_current != nullptr && m_current->offset + m_current->count == m_dac_position) {
            ++m_current->count;
            m_current->duration += std::uint32_t(wait);
        }
        ++m_dac_position;
    }
    if (wait == 0)
        return;
    // A stream of DAC writes inside one block is one wait to the player: kept as one record,
    // a song of DAC writes costs no more than its file.
    VgmEvent* last = m_out.events.empty() ? nullptr : &m_out.events.back();
    if (m_dac_wait_last && last != nullptr && last->value + wait <= 0xFFFF) {
        last->value = std::uint16_t(last->value + wait);
        return;
    }
    add(VgmEventKind::WAIT, 0, wait);
    m_dac_wait_last = true;
}

void Parser::short_wait(int wait)
{
    add(VgmEventKind::WAIT, 0, wait);
    if (m_short_waits <= 0)
        return;
    if (m_current != nullptr)
        m_current->duration += std::uint32_t(wait);
    if (--m_short_waits == 0)
        m_block_closed = true;
}

std::optional<std::size_t> Parser::data_block(std::size_t cursor)
{
    const std::optional<std::uint32_t> size = read32(m_file, cursor + 3);
    if (!size)
        return std::nullopt;
    m_block_begin = cursor + 7;
    m_block_end = m_block_begin + std::min<std::size_t>(*size, m_file.size() - m_block_begin);
    m_have_block = true;
    // Before the first seek DAC data is read from the start of the last data block.
    if (!m_seeked)
        m_dac_position = m_block_begin;
    if (m_block_end >= m_file.size())
        return std::nullopt;
    return m_block_end;
}

std::optional<std::size_t> Parser::command(std::size_t cursor)
{
    const std::uint8_t c = m_file[cursor];
    if (c == 0x66)
        return std::nullopt;
    if (c == 0x67)
        return data_block(cursor);
    const std::size_t length = command_length(c);
    if (m_file.size() - cursor < length)
        return std::nullopt; // operands cut off by the end of the file
    const std::uint8_t a = length > 1 ? m_file[cursor + 1] : 0;
    const std::uint8_t b = length > 2 ? m_file[cursor + 2] : 0;
    if (c == 0x52 && a != DAC_REGISTER)
        add(VgmEventKind::FM_PORT0, a, b);
    else if (c == 0x53)
        add(VgmEventKind::FM_PORT1, a, b);
    else if (c == 0x50)
        add(VgmEventKind::PSG, 0, a);
    else if (c == 0x30)
        add(VgmEventKind::PSG2, 0, a);
    else if (c == 0x4F)
        add(VgmEventKind::GG_STEREO, 0, a);
    else if (c == 0x3F)
        add(VgmEventKind::GG_STEREO2, 0, a);
    else if (c == 0x61) {
        add(VgmEventKind::WAIT, 0, a | b << 8);
        m_block_closed = true;
    } else if (c == 0x62)
        add(VgmEventKind::WAIT, 0, 735);
    else if (c == 0x63)
        add(VgmEventKind::WAIT, 0, 882);
    else if (c >= 0x70 && c <= 0x7F)
        short_wait((c & 0x0F) + 1);
    else if (c >= 0x80 && c <= 0x8F)
        dac_write(c & 0x0F);
    else if (c == 0xE0) {
        const std::uint32_t offset = field(m_file, cursor + 1);
        if (m_have_block) {
            m_dac_position = m_block_begin + offset;
            m_seek_pending = true;
            m_seeked = true;
        }
    }
    return cursor + length;
}

// A VGM file as it is, not a gzip stream.
bool plain_vgm(std::span<const std::uint8_t> file)
{
    return file.size() >= 3 && file[0] == 'V' && file[1] == 'g' && file[2] == 'm';
}

} // namespace

std::optional<std::vector<std::uint8_t>> inflate_buffer(std::span<const std::uint8_t> data,
                                                        std::size_t limit)
{
    z_stream z{};
    if (inflateInit2(&z, 16 | 15) != Z_OK)
        return std::nullopt;
    std::vector<std::uint8_t> out;
    std::size_t fed = 0;
    bool ended = false;
    for (;;) {
        if (z.avail_in == 0 && fed < data.size()) {
            const std::size_t piece =
                std::min<std::size_t>(data.size() - fed, std::numeric_limits<uInt>::max());
            z.next_in = const_cast<Bytef*>(data.data() + fed);
            z.avail_in = uInt(piece);
            fed += piece;
        }
        if (z.avail_out == 0) {
            if (out.size() >= limit)
                break; // more than we take
            out.resize(std::min(out.size() + INFLATE_STEP, limit));
            z.next_out = out.data() + z.total_out;
            z.avail_out = uInt(out.size() - z.total_out);
        }
        const int result = inflate(&z, Z_NO_FLUSH);
        if (result == Z_STREAM_END) {
            ended = true;
            break;
        }
        const bool starved = z.avail_in == 0 && fed == data.size() && z.avail_out != 0;
        if ((result != Z_OK && result != Z_BUF_ERROR) || starved)
            break; // damaged, or the input ends inside the stream
    }
    const std::size_t total = z.total_out;
    inflateEnd(&z);
    if (!ended)
        return std::nullopt;
    out.resize(total);
    return out;
}

std::optional<std::vector<std::uint8_t>> read_vgm_bytes(std::span<const std::uint8_t> file)
{
    if (plain_vgm(file))
        return std::vector<std::uint8_t>(file.begin(), file.end());
    if (file.size() < 4 || field(file, file.size() - 4) == 0)
        return std::nullopt;
    std::optional<std::vector<std::uint8_t>> inflated = inflate_buffer(file);
    if (inflated && inflated->empty())
        return std::nullopt;
    return inflated;
}

std::optional<std::vector<std::uint8_t>> read_vgm_file(const std::filesystem::path& path)
{
    std::optional<std::vector<std::uint8_t>> file = read_file_bytes(path, VGM_INFLATE_LIMIT);
    // A plain file is kept as read: a copy of up to 64 MiB costs seconds on a busy machine.
    if (!file || plain_vgm(*file))
        return file;
    return read_vgm_bytes(*file);
}

int vgm_version_number(std::uint32_t version)
{
    int number = 0;
    int scale = 1;
    for (; version != 0; version >>= 4, scale *= 10)
        number += int(version & 0x0F) * scale;
    return number;
}

std::size_t vgm_data_start(std::span<const std::uint8_t> file)
{
    const int version = vgm_version_number(field(file, 0x08));
    // From 1.50 on the header says where the commands start; a version only decides where a
    // file without that offset keeps them.
    const std::uint32_t offset = field(file, 0x34);
    if (version >= 150 && offset != 0)
        return std::size_t(std::min<std::uint64_t>(0x34 + std::uint64_t(offset), file.size()));
    std::size_t start = 0x40;
    if (version == 160)
        start = 0x34 + std::size_t(field(file, 0x34));
    else if (version >= 171)
        start = 0x100;
    else if (version >= 151)
        start = 0xC0;
    if (version >= 151 && field(file, 0xBC) == 4)
        start += field(file, 0xC0);
    return std::min(start, file.size());
}

VgmParse parse_vgm(std::span<const std::uint8_t> file, const std::atomic<std::uint8_t>* stop,
                   const std::function<void(std::size_t)>& progress)
{
    VgmParse out;
    // Register writes, the usual bulk of a song, take three bytes each.
    out.events.reserve(file.size() / 3 + 8);
    out.psg.clock[0] = field(file, 0x0C);
    std::size_t cursor = vgm_data_start(file);
    // Header fields past the start of the commands are commands, not an extra header.
    if (vgm_version_number(field(file, 0x08)) >= 151 && cursor >= 0xCC && field(file, 0xBC) == 4)
        read_extra_header(file, out.psg);
    Parser parser(file, out);
    std::size_t threshold = 0;
    while (cursor < file.size()) {
        const std::optional<std::size_t> next = parser.command(cursor);
        if (stop != nullptr && *stop != 0) {
            out.stopped = true;
            return out;
        }
        if (!next)
            break;
        cursor = *next;
        if (cursor > threshold && progress) {
            progress(cursor);
            threshold += PROGRESS_STEP;
        }
    }
    if (progress)
        progress(file.size());
    for (int code : {0, 1, 2, 4, 5, 6})
        out.events.push_back({VgmEventKind::FM_PORT0, 0x28, std::uint16_t(code)});
    return out;
}

} // namespace sound
