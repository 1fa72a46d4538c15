// Decoding and encoding of the 102-byte building record file.
#include "buildtree/building_bin.h"

#include "buildtree/big_endian.h"
#include "buildtree/tree_text.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <type_traits>

namespace buildtree {

namespace {

// The record file, 102 bytes, words big-endian; bytes and bits no field owns pass through a Save
// ("kept").
//
//  offset size  meaning
//  13      1    flags: bit 1 can produce, 3 no concrete, 4 fly deck, 7 can be captured; others kept
//  16      2    hit points          18  2  sight            20  2  icon number
//  22      2    cost                24  2  build time       26  2  access level
//  29      3    prerequisites, 24-bit mask: bit i = building type i (0..18); bits 19..23 kept
//  32      1    menu priority       33  1  upgrades needed
//  50      1    houses: bits 0..5 Harkonnen .. Mercenary; bits 6, 7 kept
//  52      4    repaired units (repair building only): bit u = unit type u
//  56      2    spice storage       58  2  energy (signed; negative: produced)
//  60      2    footprint code (0, 3, 5, 6; another reads as 1x1, kept while the size does)
//  62      2    animation reference (signed)

constexpr std::size_t FLAGS_AT = 13;
constexpr std::size_t ACCESS_AT = 26;
constexpr std::size_t PREREQUISITES_AT = 29;
constexpr std::size_t HOUSES_AT = 50;
constexpr std::size_t REPAIR_MASK_AT = 52;
constexpr std::size_t FOOTPRINT_AT = 60;

constexpr std::array<int, 4> FOOTPRINT_CODES = {0, 3, 5, 6};

// The size a footprint word reads as: a code without a size shows as 1x1.
int read_size(std::uint16_t code)
{
    return std::max(footprint_size(code), 0);
}

// Every word field at its offset; a signed field takes the word as a 16-bit signed value.
template <typename Stats, typename Visit> void visit_word_fields(Stats& stats, Visit&& visit)
{
    visit(16, stats.hit_points, false);
    visit(18, stats.sight, false);
    visit(20, stats.icon_number, false);
    visit(22, stats.cost, false);
    visit(24, stats.build_time, false);
    visit(ACCESS_AT, stats.access_level, false);
    visit(56, stats.spice_storage, false);
    visit(58, stats.energy, true);
    visit(62, stats.anim_ref, true);
}

template <typename Stats, typename Visit> void visit_byte_fields(Stats& stats, Visit&& visit)
{
    visit(32, stats.menu_priority);
    visit(33, stats.upgrades_needed);
}

// Each 0/1 field's bit of the flag byte.
template <typename Stats, typename Visit> void visit_flag_bits(Stats& stats, Visit&& visit)
{
    visit(7, stats.can_be_captured);
    visit(4, stats.fly_deck);
    visit(3, stats.no_concrete);
    visit(1, stats.can_produce);
}

} // namespace

int footprint_code(int size)
{
    return size >= 0 && size < 4 ? FOOTPRINT_CODES[static_cast<std::size_t>(size)] : -1;
}

int footprint_size(int code)
{
    for (int size = 0; size < 4; ++size) {
        if (FOOTPRINT_CODES[static_cast<std::size_t>(size)] == code) {
            return size;
        }
    }
    return -1;
}

void decode_building_stats(const BuildingImage& image, BuildingStats& stats)
{
    visit_word_fields(stats, [&](std::size_t at, auto& field, bool is_signed) {
        const std::uint16_t word = peek_be_word(&image[at]);
        using Field = std::remove_reference_t<decltype(field)>;
        field = is_signed ? static_cast<Field>(static_cast<std::int16_t>(word))
                          : static_cast<Field>(word);
    });
    visit_byte_fields(stats, [&](std::size_t at, std::uint8_t& field) { field = image[at]; });
    visit_flag_bits(stats, [&](int bit, std::uint8_t& field) {
        field = static_cast<std::uint8_t>((image[FLAGS_AT] >> bit) & 1u);
    });
    unpack_bits(peek_be_u24(&image[PREREQUISITES_AT]), stats.prerequisites, 1);
    unpack_bits(image[HOUSES_AT], stats.houses, 0);
    stats.size = static_cast<std::uint8_t>(read_size(peek_be_word(&image[FOOTPRINT_AT])));
}

void decode_building_file(TreeFile& file, BuildingStats& stats)
{
    BuildingImage image{};
    file.seek(0);
    file.read_bytes(image.data(), image.size());
    decode_building_stats(image, stats);
}

void encode_building_stats(const BuildingStats& stats, int record, BuildingImage& image)
{
    visit_word_fields(stats, [&](std::size_t at, const auto& field, bool) {
        poke_be_word(&image[at], static_cast<std::uint16_t>(field));
    });
    if (record == CONST_YARD_RECORD) {
        poke_be_word(&image[ACCESS_AT], CONST_YARD_ACCESS_LEVEL);
    }
    visit_byte_fields(stats, [&](std::size_t at, const std::uint8_t& field) { image[at] = field; });
    // Bits no field owns stay as the file has them.
    visit_flag_bits(stats, [&](int bit, const std::uint8_t& field) {
        const auto mask = static_cast<std::uint8_t>(1u << bit);
        image[FLAGS_AT] = static_cast<std::uint8_t>(field != 0 ? image[FLAGS_AT] | mask
                                                               : image[FLAGS_AT] & ~mask);
    });
    constexpr std::uint32_t PREREQUISITE_BITS =
        (1u << (std::tuple_size_v<decltype(stats.prerequisites)> - 1)) - 1;
    poke_be_u24(&image[PREREQUISITES_AT],
                (peek_be_u24(&image[PREREQUISITES_AT]) & ~PREREQUISITE_BITS) |
                    pack_bits(stats.prerequisites, 1));
    constexpr std::uint32_t HOUSE_BITS = (1u << HOUSE_FLAG_COUNT) - 1;
    image[HOUSES_AT] =
        static_cast<std::uint8_t>((image[HOUSES_AT] & ~HOUSE_BITS) | pack_bits(stats.houses, 0));
    // A size that still reads as the file's word keeps the word, a code without a size included.
    const int code = footprint_code(stats.size);
    if (code >= 0 && read_size(peek_be_word(&image[FOOTPRINT_AT])) != stats.size) {
        poke_be_word(&image[FOOTPRINT_AT], static_cast<std::uint16_t>(code));
    }
}

void write_repair_mask(std::uint32_t mask, BuildingImage& image)
{
    poke_be_u32(&image[REPAIR_MASK_AT], mask);
}

RecordSave building_file_bytes(const std::filesystem::path& path, const BuildingStats& stats,
                               int record, std::uint32_t repair_mask, std::string& bytes)
{
    const std::optional<std::string> file = read_file_bytes(path);
    if (!file) {
        return RecordSave::MISSING;
    }
    BuildingImage image{};
    if (file->size() < image.size()) {
        return RecordSave::SHORT;
    }
    std::copy_n(file->begin(), image.size(), image.begin());
    encode_building_stats(stats, record, image);
    if (record == REPAIR_RECORD) {
        write_repair_mask(repair_mask, image);
    }
    bytes = *file;
    std::copy(image.begin(), image.end(), bytes.begin());
    return RecordSave::WRITTEN;
}

} // namespace buildtree
