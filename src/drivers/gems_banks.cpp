// Checks, readers and encoders of the four GEMS banks (layouts in gems_banks.h).
#include "drivers/gems_banks.h"

#include <algorithm>
#include <cstring>

namespace drivers {

namespace {

// Little-endian reads that report a read past the end instead of making it.
bool read_u8(GemsBytes bank, std::size_t pos, int& out)
{
    if (pos >= bank.size()) {
        return false;
    }
    out = bank[pos];
    return true;
}

bool read_u16(GemsBytes bank, std::size_t pos, int& out)
{
    if (pos > bank.size() || bank.size() - pos < 2) {
        return false;
    }
    out = bank[pos] | (bank[pos + 1] << 8);
    return true;
}

bool read_u24(GemsBytes bank, std::size_t pos, std::size_t& out)
{
    if (pos > bank.size() || bank.size() - pos < 3) {
        return false;
    }
    out = bank[pos] | (std::size_t{bank[pos + 1]} << 8) | (std::size_t{bank[pos + 2]} << 16);
    return true;
}

bool read_u32(GemsBytes bank, std::size_t pos, std::size_t& out)
{
    if (pos > bank.size() || bank.size() - pos < 4) {
        return false;
    }
    out = bank[pos] | (std::size_t{bank[pos + 1]} << 8) | (std::size_t{bank[pos + 2]} << 16) |
          (std::size_t{bank[pos + 3]} << 24);
    return true;
}

int to_signed16(int v)
{
    return v >= 0x8000 ? v - 0x10000 : v;
}

bool fits(GemsBytes bank, std::size_t pos, std::size_t size)
{
    return pos <= bank.size() && bank.size() - pos >= size;
}

// Offset of entry `index` of a bank that starts with a 16-bit count and 16-bit offsets; 0 when
// there is no such entry.
std::size_t entry_offset16(GemsBytes bank, int index)
{
    int count = 0;
    int offset = 0;
    if (index < 0 || !read_u16(bank, 0, count) || index >= count ||
        !read_u16(bank, 2 + 2 * std::size_t(index), offset)) {
        return 0;
    }
    return std::size_t(offset);
}

std::size_t patch_size(int type)
{
    switch (type) {
    case GEMS_PATCH_FM:
        return GEMS_FM_PATCH_SIZE;
    case GEMS_PATCH_DAC:
        return GEMS_DAC_PATCH_SIZE;
    case GEMS_PATCH_PSG_TONE:
    case GEMS_PATCH_PSG_NOISE:
        return GEMS_PSG_PATCH_SIZE;
    default:
        return 0;
    }
}

// The entry table of a 16-bit-offset bank: count within the bank, every offset past the table.
bool check_table16(GemsBytes bank, int& count)
{
    // An empty bank holds no entries.
    count = 0;
    if (bank.empty()) {
        return true;
    }
    if (!read_u16(bank, 0, count) || !fits(bank, 2, 2 * std::size_t(count))) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        if (entry_offset16(bank, i) < 2 + 2 * std::size_t(count)) {
            return false;
        }
    }
    return true;
}

// 6 bits per byte of a run of duration or delay bytes starting at `pos`.
GemsCommand decode_time(GemsBytes bank, std::size_t pos, int op)
{
    GemsCommand cmd{op, 0, 0};
    while (pos + cmd.size < bank.size() && (bank[pos + cmd.size] & 0xC0) == op) {
        if (cmd.size == GEMS_SEQ_MAX_TIME_BYTES) {
            return GemsCommand{};
        }
        cmd.value = (cmd.value << 6) | (bank[pos + cmd.size] & 0x3F);
        ++cmd.size;
    }
    return cmd;
}

bool check_channel_stream(GemsBytes bank, std::size_t pos)
{
    int depth = 0;
    for (;;) {
        GemsCommand cmd = gems_decode_command(bank, pos);
        if (cmd.size == 0) {
            return false;
        }
        if (cmd.op == GEMS_SEQ_END) {
            return depth == 0;
        }
        if (cmd.op == GEMS_SEQ_LOOP_START && ++depth > GEMS_SEQ_MAX_LOOP_DEPTH) {
            return false;
        }
        if (cmd.op == GEMS_SEQ_LOOP_END && --depth < 0) {
            return false;
        }
        pos += cmd.size;
    }
}

void put16(std::vector<std::uint8_t>& out, std::size_t at, std::size_t value)
{
    out[at] = std::uint8_t(value);
    out[at + 1] = std::uint8_t(value >> 8);
}

void append16(std::vector<std::uint8_t>& out, int value)
{
    out.push_back(std::uint8_t(value));
    out.push_back(std::uint8_t(value >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::size_t at, std::size_t value)
{
    for (int i = 0; i < 4; ++i) {
        out[at + i] = std::uint8_t(value >> (8 * i));
    }
}

} // namespace

int gems_dac_rate_for_code(int code)
{
    static constexpr int RATES[] = {10400, 8700, 7300, 6500, 5800, 5200};
    return code >= 5 && code <= 10 ? RATES[code - 5] : 10400;
}

GemsCommand gems_decode_command(GemsBytes bank, std::size_t pos)
{
    int op = 0;
    if (!read_u8(bank, pos, op)) {
        return GemsCommand{};
    }
    if (op <= GEMS_SEQ_NOTE_LAST) {
        return GemsCommand{GEMS_SEQ_NOTE_LAST, op, 1};
    }
    if (op >= GEMS_SEQ_DURATION) {
        return decode_time(bank, pos, op & 0xC0);
    }
    int value = 0;
    switch (op) {
    case GEMS_SEQ_END:
    case GEMS_SEQ_LOOP_END:
        return GemsCommand{op, 0, 1};
    case GEMS_SEQ_PATCH:
    case GEMS_SEQ_MODULATION:
    case GEMS_SEQ_LOOP_START:
    case GEMS_SEQ_RETRIGGER:
    case GEMS_SEQ_VOLUME:
        return read_u8(bank, pos + 1, value) ? GemsCommand{op, value, 2} : GemsCommand{};
    case GEMS_SEQ_TEMPO:
        return read_u16(bank, pos + 1, value) ? GemsCommand{op, value, 3} : GemsCommand{};
    case GEMS_SEQ_PITCH_BEND:
        return read_u16(bank, pos + 1, value) ? GemsCommand{op, to_signed16(value), 3}
                                              : GemsCommand{};
    default:
        return GemsCommand{};
    }
}

bool gems_check_patch_bank(GemsBytes bank)
{
    int count = 0;
    if (bank.size() > GEMS_PATCH_BANK_CAPACITY || !check_table16(bank, count)) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        std::size_t at = entry_offset16(bank, i);
        int type = 0;
        if (!read_u8(bank, at, type) || patch_size(type) == 0 ||
            !fits(bank, at, patch_size(type))) {
            return false;
        }
    }
    return true;
}

bool gems_check_modulation_bank(GemsBytes bank)
{
    int count = 0;
    if (bank.size() > GEMS_MODULATION_BANK_CAPACITY || !check_table16(bank, count)) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        std::size_t at = entry_offset16(bank, i);
        int segments = 0;
        if (!read_u8(bank, at + 2, segments) || !fits(bank, at + 3, 3 * std::size_t(segments))) {
            return false;
        }
        for (int s = 0; s < segments; ++s) {
            if (bank[at + 3 + 3 * s] == 0) {
                return false;
            }
        }
    }
    return true;
}

bool gems_check_sample_bank(GemsBytes bank)
{
    int count = 0;
    if (bank.empty()) {
        return true;
    }
    if (bank.size() > GEMS_SAMPLE_BANK_CAPACITY || !read_u16(bank, 0, count) ||
        !fits(bank, 2, GEMS_SAMPLE_HEADER_SIZE * count)) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        std::optional<GemsSampleHeader> h = gems_read_sample_header(bank, i);
        if (!h || h->offset < 2 + GEMS_SAMPLE_HEADER_SIZE * count ||
            !fits(bank, h->offset, std::size_t(h->skip) + h->first)) {
            return false;
        }
    }
    return true;
}

bool gems_check_sequence_bank(GemsBytes bank)
{
    int count = 0;
    if (bank.size() > GEMS_SEQUENCE_BANK_CAPACITY || !read_u16(bank, 0, count) || count == 0 ||
        !fits(bank, 2, 4 * std::size_t(count))) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        std::size_t at = 0;
        int channels = 0;
        if (!read_u32(bank, 2 + 4 * std::size_t(i), at) || !read_u8(bank, at, channels) ||
            !fits(bank, at + 1, 4 * std::size_t(channels))) {
            return false;
        }
        for (std::size_t stream : gems_sequence_channels(bank, i)) {
            if (!check_channel_stream(bank, stream)) {
                return false;
            }
        }
    }
    return true;
}

int gems_patch_type(GemsBytes bank, int index)
{
    std::size_t at = entry_offset16(bank, index);
    int type = -1;
    if (at == 0 || !read_u8(bank, at, type) || !fits(bank, at, patch_size(type)) ||
        patch_size(type) == 0) {
        return -1;
    }
    return type;
}

namespace {

template <typename Patch>
std::optional<Patch> read_patch(GemsBytes bank, int index, bool type_matches)
{
    if (!type_matches) {
        return std::nullopt;
    }
    Patch patch;
    std::memcpy(patch.bytes, bank.data() + entry_offset16(bank, index), sizeof patch.bytes);
    return patch;
}

} // namespace

std::optional<GemsFmPatch> gems_read_fm_patch(GemsBytes bank, int index)
{
    return read_patch<GemsFmPatch>(bank, index, gems_patch_type(bank, index) == GEMS_PATCH_FM);
}

std::optional<GemsDacPatch> gems_read_dac_patch(GemsBytes bank, int index)
{
    return read_patch<GemsDacPatch>(bank, index, gems_patch_type(bank, index) == GEMS_PATCH_DAC);
}

std::optional<GemsPsgPatch> gems_read_psg_patch(GemsBytes bank, int index)
{
    int type = gems_patch_type(bank, index);
    return read_patch<GemsPsgPatch>(bank, index,
                                    type == GEMS_PATCH_PSG_TONE || type == GEMS_PATCH_PSG_NOISE);
}

std::optional<GemsModulation> gems_read_modulation(GemsBytes bank, int index)
{
    std::size_t at = entry_offset16(bank, index);
    int start = 0;
    int count = 0;
    if (at == 0 || !read_u16(bank, at, start) || !read_u8(bank, at + 2, count) ||
        !fits(bank, at + 3, 3 * std::size_t(count))) {
        return std::nullopt;
    }
    GemsModulation m;
    m.start = to_signed16(start);
    for (int s = 0; s < count; ++s) {
        std::size_t seg = at + 3 + 3 * std::size_t(s);
        int change = 0;
        read_u16(bank, seg + 1, change);
        m.segments.push_back({bank[seg], to_signed16(change)});
    }
    return m;
}

std::optional<GemsSampleHeader> gems_read_sample_header(GemsBytes bank, int index)
{
    int count = 0;
    if (index < 0 || !read_u16(bank, 0, count) || index >= count) {
        return std::nullopt;
    }
    std::size_t at = 2 + GEMS_SAMPLE_HEADER_SIZE * std::size_t(index);
    GemsSampleHeader h;
    if (!read_u8(bank, at, h.flags) || !read_u24(bank, at + 1, h.offset) ||
        !read_u16(bank, at + 4, h.skip) || !read_u16(bank, at + 6, h.first) ||
        !read_u16(bank, at + 8, h.loop) || !read_u16(bank, at + 10, h.end)) {
        return std::nullopt;
    }
    return h;
}

GemsBytes gems_sample_data(GemsBytes bank, const GemsSampleHeader& header)
{
    if (!fits(bank, header.offset, std::size_t(header.skip) + header.first)) {
        return {};
    }
    return bank.subspan(header.offset + header.skip, header.first);
}

std::vector<std::size_t> gems_sequence_channels(GemsBytes bank, int index)
{
    std::vector<std::size_t> streams;
    int count = 0;
    std::size_t at = 0;
    int channels = 0;
    if (index < 0 || !read_u16(bank, 0, count) || index >= count ||
        !read_u32(bank, 2 + 4 * std::size_t(index), at) || !read_u8(bank, at, channels)) {
        return streams;
    }
    for (int c = 0; c < channels; ++c) {
        std::size_t stream = 0;
        if (!read_u32(bank, at + 1 + 4 * std::size_t(c), stream)) {
            return {};
        }
        streams.push_back(stream);
    }
    return streams;
}

std::vector<std::uint8_t>
gems_encode_patch_bank(const std::vector<std::vector<std::uint8_t>>& patches)
{
    std::vector<std::uint8_t> out(2 + 2 * patches.size());
    put16(out, 0, patches.size());
    for (std::size_t i = 0; i < patches.size(); ++i) {
        put16(out, 2 + 2 * i, out.size());
        out.insert(out.end(), patches[i].begin(), patches[i].end());
    }
    return out;
}

std::vector<std::uint8_t>
gems_encode_modulation_bank(const std::vector<GemsModulation>& modulations)
{
    std::vector<std::uint8_t> out(2 + 2 * modulations.size());
    put16(out, 0, modulations.size());
    for (std::size_t i = 0; i < modulations.size(); ++i) {
        put16(out, 2 + 2 * i, out.size());
        append16(out, modulations[i].start);
        out.push_back(std::uint8_t(modulations[i].segments.size()));
        for (const GemsModulationSegment& s : modulations[i].segments) {
            out.push_back(std::uint8_t(s.ticks));
            append16(out, s.change);
        }
    }
    return out;
}

std::vector<std::uint8_t> gems_encode_sample_bank(const std::vector<GemsSampleEntry>& samples)
{
    std::vector<std::uint8_t> out(2 + GEMS_SAMPLE_HEADER_SIZE * samples.size());
    put16(out, 0, samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        std::size_t h = 2 + GEMS_SAMPLE_HEADER_SIZE * i;
        std::size_t at = out.size();
        out[h] = std::uint8_t(samples[i].flags);
        out[h + 1] = std::uint8_t(at);
        out[h + 2] = std::uint8_t(at >> 8);
        out[h + 3] = std::uint8_t(at >> 16);
        put16(out, h + 6, samples[i].pcm.size());
        out.insert(out.end(), samples[i].pcm.begin(), samples[i].pcm.end());
    }
    return out;
}

std::vector<std::uint8_t>
gems_encode_sequence_bank(const std::vector<GemsSequenceChannels>& sequences)
{
    std::vector<std::uint8_t> out(2 + 4 * sequences.size());
    put16(out, 0, sequences.size());
    for (std::size_t i = 0; i < sequences.size(); ++i) {
        std::size_t table = out.size();
        put32(out, 2 + 4 * i, table);
        out.push_back(std::uint8_t(sequences[i].size()));
        out.resize(out.size() + 4 * sequences[i].size());
        for (std::size_t c = 0; c < sequences[i].size(); ++c) {
            put32(out, table + 1 + 4 * c, out.size());
            out.insert(out.end(), sequences[i][c].begin(), sequences[i][c].end());
        }
    }
    return out;
}

void gems_emit_note(std::vector<std::uint8_t>& out, int note)
{
    out.push_back(std::uint8_t(std::clamp(note, 0, int(GEMS_SEQ_NOTE_LAST))));
}

void gems_emit_op(std::vector<std::uint8_t>& out, GemsSequenceOp op)
{
    out.push_back(op);
}

void gems_emit_op(std::vector<std::uint8_t>& out, GemsSequenceOp op, int byte)
{
    out.push_back(op);
    out.push_back(std::uint8_t(byte));
}

void gems_emit_op16(std::vector<std::uint8_t>& out, GemsSequenceOp op, int value)
{
    out.push_back(op);
    append16(out, value);
}

void gems_emit_time(std::vector<std::uint8_t>& out, GemsSequenceOp op, int ticks)
{
    ticks = std::clamp(ticks, 0, (1 << (6 * GEMS_SEQ_MAX_TIME_BYTES)) - 1);
    int bytes = ticks >= (1 << 12) ? 3 : ticks >= (1 << 6) ? 2 : 1;
    for (int i = bytes - 1; i >= 0; --i) {
        out.push_back(std::uint8_t(op | ((ticks >> (6 * i)) & 0x3F)));
    }
}

} // namespace drivers
