// Decoding and encoding of the 102-byte building record file.
#include "buildtree/building_bin.h"

#include "buildtree/big_endian.h"
#include "platform/os/atomic_file.h"

#include <fstream>
#include <string_view>

namespace buildtree {

namespace {

constexpr std::size_t FLAGS_AT = 13;
constexpr std::size_t HIT_POINTS_AT = 16;
constexpr std::size_t SIGHT_AT = 18;
constexpr std::size_t ICON_AT = 20;
constexpr std::size_t COST_AT = 22;
constexpr std::size_t BUILD_TIME_AT = 24;
constexpr std::size_t ACCESS_AT = 26;
constexpr std::size_t PREREQUISITES_AT = 29; // three bytes, the highest types first
constexpr std::size_t MENU_PRIORITY_AT = 32;
constexpr std::size_t UPGRADES_AT = 33;
constexpr std::size_t HOUSES_AT = 50;
constexpr std::size_t REPAIR_MASK_AT = 52;
constexpr std::size_t SPICE_AT = 56;
constexpr std::size_t ENERGY_AT = 58;
constexpr std::size_t FOOTPRINT_AT = 60;
constexpr std::size_t ANIM_AT = 62;

constexpr int CAPTURED_BIT = 7;
constexpr int FLY_DECK_BIT = 4;
constexpr int NO_CONCRETE_BIT = 3;
constexpr int CAN_PRODUCE_BIT = 1;
constexpr int PREREQUISITE_COUNT = 19;

constexpr std::array<int, 4> FOOTPRINT_CODES = {0, 3, 5, 6};

std::uint16_t word_at(const BuildingImage& image, std::size_t at)
{
    return static_cast<std::uint16_t>((image[at] << 8) | image[at + 1]);
}

void put_word(BuildingImage& image, std::size_t at, std::int32_t value)
{
    poke_be_word(&image[at], static_cast<std::uint16_t>(value));
}

std::uint8_t bit_of(std::uint8_t byte, int bit)
{
    return static_cast<std::uint8_t>((byte >> bit) & 1u);
}

std::uint8_t flag_bit(std::uint8_t flag, int bit)
{
    return static_cast<std::uint8_t>(flag != 0 ? 1u << bit : 0u);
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
    const std::uint8_t flags = image[FLAGS_AT];
    stats.can_be_captured = bit_of(flags, CAPTURED_BIT);
    stats.fly_deck = bit_of(flags, FLY_DECK_BIT);
    stats.no_concrete = bit_of(flags, NO_CONCRETE_BIT);
    stats.can_produce = bit_of(flags, CAN_PRODUCE_BIT);
    stats.hit_points = word_at(image, HIT_POINTS_AT);
    stats.sight = word_at(image, SIGHT_AT);
    stats.icon_number = word_at(image, ICON_AT);
    stats.cost = word_at(image, COST_AT);
    stats.build_time = word_at(image, BUILD_TIME_AT);
    stats.access_level = word_at(image, ACCESS_AT);
    const std::uint32_t prerequisites = peek_be_u24(&image[PREREQUISITES_AT]);
    for (int type = 0; type < PREREQUISITE_COUNT; ++type) {
        stats.prerequisites[static_cast<std::size_t>(type + 1)] = (prerequisites >> type) & 1u;
    }
    stats.menu_priority = image[MENU_PRIORITY_AT];
    stats.upgrades_needed = image[UPGRADES_AT];
    for (int h = 0; h < HOUSE_FLAG_COUNT; ++h) {
        stats.houses[static_cast<std::size_t>(h)] = bit_of(image[HOUSES_AT], h);
    }
    stats.spice_storage = word_at(image, SPICE_AT);
    stats.energy = static_cast<std::int16_t>(word_at(image, ENERGY_AT));
    const int size = footprint_size(word_at(image, FOOTPRINT_AT));
    if (size >= 0) {
        stats.size = static_cast<std::uint8_t>(size);
    }
    stats.anim_ref = static_cast<std::int16_t>(word_at(image, ANIM_AT));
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
    image[FLAGS_AT] = static_cast<std::uint8_t>(flag_bit(stats.can_produce, CAN_PRODUCE_BIT) |
                                                flag_bit(stats.no_concrete, NO_CONCRETE_BIT) |
                                                flag_bit(stats.fly_deck, FLY_DECK_BIT) |
                                                flag_bit(stats.can_be_captured, CAPTURED_BIT));
    put_word(image, HIT_POINTS_AT, stats.hit_points);
    put_word(image, SIGHT_AT, stats.sight);
    put_word(image, ICON_AT, stats.icon_number);
    put_word(image, COST_AT, stats.cost);
    put_word(image, BUILD_TIME_AT, stats.build_time);
    put_word(image, ACCESS_AT,
             record == CONST_YARD_RECORD ? CONST_YARD_ACCESS_LEVEL : stats.access_level);
    std::uint32_t prerequisites = 0;
    for (int type = 0; type < PREREQUISITE_COUNT; ++type) {
        if (stats.prerequisites[static_cast<std::size_t>(type + 1)] != 0) {
            prerequisites |= 1u << type;
        }
    }
    image[PREREQUISITES_AT] = static_cast<std::uint8_t>(prerequisites >> 16);
    image[PREREQUISITES_AT + 1] = static_cast<std::uint8_t>(prerequisites >> 8);
    image[PREREQUISITES_AT + 2] = static_cast<std::uint8_t>(prerequisites);
    image[MENU_PRIORITY_AT] = stats.menu_priority;
    image[UPGRADES_AT] = stats.upgrades_needed;
    std::uint8_t houses = 0;
    for (int h = 0; h < HOUSE_FLAG_COUNT; ++h) {
        houses = static_cast<std::uint8_t>(houses |
                                           flag_bit(stats.houses[static_cast<std::size_t>(h)], h));
    }
    image[HOUSES_AT] = houses;
    put_word(image, SPICE_AT, stats.spice_storage);
    put_word(image, ENERGY_AT, stats.energy);
    const int code = footprint_code(stats.size);
    if (code >= 0) {
        put_word(image, FOOTPRINT_AT, code);
    }
    put_word(image, ANIM_AT, stats.anim_ref);
}

std::uint32_t read_repair_mask(const BuildingImage& image)
{
    return (static_cast<std::uint32_t>(image[REPAIR_MASK_AT]) << 24) |
           (static_cast<std::uint32_t>(image[REPAIR_MASK_AT + 1]) << 16) |
           (static_cast<std::uint32_t>(image[REPAIR_MASK_AT + 2]) << 8) | image[REPAIR_MASK_AT + 3];
}

void write_repair_mask(std::uint32_t mask, BuildingImage& image)
{
    for (std::size_t i = 0; i < 4; ++i) {
        image[REPAIR_MASK_AT + i] = static_cast<std::uint8_t>(mask >> (24 - 8 * i));
    }
}

BuildingBinResult patch_building_file(const std::filesystem::path& path, const BuildingStats& stats,
                                      int record, std::uint32_t repair_mask)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return BuildingBinResult::MISSING;
    }
    BuildingImage image{};
    in.read(reinterpret_cast<char*>(image.data()), static_cast<std::streamsize>(image.size()));
    if (static_cast<std::size_t>(in.gcount()) < image.size()) {
        return BuildingBinResult::SHORT;
    }
    in.close();
    encode_building_stats(stats, record, image);
    if (record == REPAIR_RECORD) {
        write_repair_mask(repair_mask, image);
    }
    const std::string_view bytes(reinterpret_cast<const char*>(image.data()), image.size());
    return os::patch_file_atomic(path, 0, bytes) ? BuildingBinResult::WRITTEN
                                                 : BuildingBinResult::WRITE_FAILED;
}

} // namespace buildtree
