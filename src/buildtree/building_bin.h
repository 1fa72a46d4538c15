// The numbers of a building type held in its 102-byte big-endian record file: decoding the file
// into them and encoding them back over the bytes read, leaving the unused bytes as they were.
#pragma once

#include "buildtree/record_file.h"
#include "buildtree/tree_file.h"

#include <array>
#include <cstdint>
#include <filesystem>

namespace buildtree {

constexpr std::size_t BUILDING_BIN_SIZE = 102;
constexpr int CONST_YARD_RECORD = 9;
constexpr std::uint16_t CONST_YARD_ACCESS_LEVEL = 99; // the yard is always available
constexpr int REPAIR_RECORD = 14;
constexpr int HOUSE_FLAG_COUNT = 6;

using BuildingImage = std::array<std::uint8_t, BUILDING_BIN_SIZE>;

// The record file's values of one building type.
struct BuildingStats {
    std::int32_t hit_points = 0;
    std::int32_t sight = 0;
    std::int32_t icon_number = 0;
    std::int32_t cost = 0;
    std::int32_t build_time = 0;
    std::uint16_t access_level = 0;
    // Entry i (1..19) is 1 when building record i must exist first; entry 0 is not used.
    std::array<std::uint8_t, 20> prerequisites{};
    std::uint8_t menu_priority = 0;
    std::uint8_t upgrades_needed = 0;
    // Harkonnen, Atreides, Ordos, Fremen, Sardaukar, Mercenary.
    std::array<std::uint8_t, HOUSE_FLAG_COUNT> houses{};
    std::int32_t spice_storage = 0;
    std::int16_t energy = 0; // negative: produced
    std::uint8_t can_be_captured = 0;
    std::uint8_t fly_deck = 0;
    std::uint8_t no_concrete = 0;
    std::uint8_t can_produce = 0;
    std::uint8_t size = 0; // 0 = 1x1, 1 = 2x2, 2 = 3x2, 3 = 3x3
    std::int32_t anim_ref = 0;
    std::int32_t icon_palette_type = 0;
};

// The file's footprint code of a size (0, 3, 5, 6), and the size of a code; -1 for any other
// value.
int footprint_code(int size);
int footprint_size(int code);

// Fills the values from the image. A footprint code without a size reads as 1x1 (size 0).
void decode_building_stats(const BuildingImage& image, BuildingStats& stats);

// Reads the open record file from its start (bytes past its end count as 0) and decodes it.
void decode_building_file(TreeFile& file, BuildingStats& stats);

// Writes the values over the image of record `record`: each field's own bits only, bits and bytes
// no field owns untouched, a footprint code kept while the size still reads as it, and the
// construction yard's access level as 99.
void encode_building_stats(const BuildingStats& stats, int record, BuildingImage& image);

// Stores the repair building's unit mask (bytes 52..55): bit u = unit type u.
void write_repair_mask(std::uint32_t mask, BuildingImage& image);

// The record file at `path` as a Save writes it, into `bytes`: the whole file with the values
// (and, for the repair building, `repair_mask`) encoded over its first 102 bytes; WRITTEN then. A
// file that is missing (MISSING) or shorter than 102 bytes (SHORT) gets none: there are no true
// bytes to keep.
RecordSave building_file_bytes(const std::filesystem::path& path, const BuildingStats& stats,
                               int record, std::uint32_t repair_mask, std::string& bytes);

} // namespace buildtree
