// The unit record file: its layout, decoded into a UnitRecord and patched back from one.
#include "buildtree/unit_record.h"

#include "buildtree/big_endian.h"
#include "buildtree/tree_text.h"

#include <algorithm>
#include <optional>
#include <type_traits>

namespace buildtree {

// The unit record file, 92 bytes, words big-endian ("kept": passes through a Save unchanged).
//
//  offset size  meaning
//   0     12    not used (kept)
//  12      1    flags: bit 0 carryall evacuation, bit 3 full CPU, bit 4 attack air (others kept)
//  13      1    flags: bit 6 turret rotates (others kept)
//  14      1    degeneration type          15  1  degeneration chance
//  16      2    hit points                 18  2  review radius
//  20      2    icon number                22  2  cost
//  24      2    build time                 26  2  access level
//  28      1    not used (kept)
//  29      3    prerequisites, 24-bit mask: bit i = building type i (0..18); bits 19..23 kept
//  32      1    menu priority              33  1  upgrades needed
//  34      6    not used (kept)
//  40      2    player command (0x00FF none)  42  2  capture (0..256)
//  44      6    not used (kept; 48..49 read by the game only)
//  50      1    houses: bits 0..5 Harkonnen .. Mercenary; bits 6, 7 kept
//  51      5    not used (kept)
//  56      1    flags: bit 2 double shoot, 3 sand impact, 4 deviator resist, 5 self destruct,
//               6 unaccurate (bits 0, 1, 7 kept)
//  57      1    flags: bit 2 explode on death, 3 sonic resist, 4 bumpy movement, 5 footed smash,
//               7 stay on map (bits 0, 1, 6 kept)
//  58      2    review radius while moving  60  2  not used (kept)
//  62      2    movement type               64  2  not used (kept)
//  66      2    speed      68  2  turn speed      70  2  sprite number   72  2  not used (kept)
//  74      2    AI command (0x00FF none)    76  2  sprite type        78  2  not used (kept)
//  80      2    reload time  82  2  shooting range  84  2  attack  86  2  crater kind
//  88      2    projectile (0xFFFF none)    90  2  shoot sound (0xFFFF none)

namespace {

constexpr int PREREQUISITES_OFFSET = 29;
constexpr int HOUSES_OFFSET = 50;
constexpr int SPRITE_TYPE_OFFSET = 76;

// Every word field at its offset; byte-sized fields hold the word's low byte.
template <typename Unit, typename Visit> void visit_word_fields(Unit& unit, Visit&& visit)
{
    visit(16, unit.hit_points);
    visit(18, unit.sight);
    visit(20, unit.icon_number);
    visit(22, unit.cost);
    visit(24, unit.build_time);
    visit(26, unit.access_level);
    visit(40, unit.player_command);
    visit(42, unit.capture);
    visit(58, unit.sight_moving);
    visit(62, unit.movement_type);
    visit(66, unit.speed);
    visit(68, unit.turn_speed);
    visit(70, unit.sprite_number);
    visit(74, unit.ai_command);
    visit(SPRITE_TYPE_OFFSET, unit.sprite_type);
    visit(80, unit.reload_time);
    visit(82, unit.shooting_range);
    visit(84, unit.attack);
    visit(86, unit.earth_damage);
    visit(88, unit.projectile);
    visit(90, unit.shoot_sound);
}

template <typename Unit, typename Visit> void visit_byte_fields(Unit& unit, Visit&& visit)
{
    visit(14, unit.degeneration_type);
    visit(15, unit.degeneration_chance);
    visit(32, unit.menu_priority);
    visit(33, unit.upgrades_needed);
}

// Every 0/1 field kept as one bit of a flag byte.
template <typename Unit, typename Visit> void visit_flag_bits(Unit& unit, Visit&& visit)
{
    visit(12, 0, unit.carryall_evacuation);
    visit(12, 3, unit.full_cpu);
    visit(12, 4, unit.attack_air);
    visit(13, 6, unit.turret_rotates);
    visit(56, 2, unit.double_shoot);
    visit(56, 3, unit.sand_impact);
    visit(56, 4, unit.deviator_resist);
    visit(56, 5, unit.self_destruct);
    visit(56, 6, unit.unaccurate);
    visit(57, 2, unit.explode_on_death);
    visit(57, 3, unit.sonic_resist);
    visit(57, 4, unit.bumpy_movement);
    visit(57, 5, unit.footed_smash);
    visit(57, 7, unit.stay_on_map);
}

} // namespace

void decode_unit_record(TreeFile& file, UnitRecord& unit)
{
    UnitImage image{};
    file.seek(0);
    file.read_bytes(image.data(), image.size());
    visit_word_fields(unit, [&](int offset, auto& field) {
        field = static_cast<std::remove_reference_t<decltype(field)>>(peek_be_word(&image[offset]));
    });
    visit_byte_fields(unit, [&](int offset, std::uint8_t& field) { field = image[offset]; });
    visit_flag_bits(unit,
                    [&](int offset, int bit, auto& field) { field = (image[offset] >> bit) & 1u; });
    unpack_bits(peek_be_u24(&image[PREREQUISITES_OFFSET]), unit.prerequisites, 1);
    unpack_bits(image[HOUSES_OFFSET], unit.houses, 0);
}

void encode_unit_record(const UnitRecord& unit, std::uint16_t sprite_type_word, UnitImage& image)
{
    // A field that still reads as its word reads keeps the word: byte-sized fields hold only its
    // low byte, and the page's value may be cut.
    visit_word_fields(unit, [&](int offset, const auto& field) {
        using Field = std::remove_cvref_t<decltype(field)>;
        if (static_cast<Field>(peek_be_word(&image[offset])) != field) {
            poke_be_word(&image[offset],
                         static_cast<std::uint16_t>(std::min<std::uint32_t>(field, 0xFFFF)));
        }
    });
    if (sprite_type_word != image[SPRITE_TYPE_OFFSET + 1]) {
        poke_be_word(&image[SPRITE_TYPE_OFFSET], sprite_type_word);
    }
    visit_byte_fields(unit, [&](int offset, const std::uint8_t& field) { image[offset] = field; });
    visit_flag_bits(unit, [&](int offset, int bit, const auto& field) {
        const auto mask = static_cast<std::uint8_t>(1u << bit);
        image[offset] =
            static_cast<std::uint8_t>(field ? image[offset] | mask : image[offset] & ~mask);
    });
    // Bits no field owns stay as the file has them.
    constexpr std::uint32_t PREREQUISITE_BITS = (1u << PREREQUISITE_COUNT) - 1;
    constexpr std::uint32_t HOUSE_BITS = (1u << std::tuple_size_v<decltype(unit.houses)>)-1;
    poke_be_u24(&image[PREREQUISITES_OFFSET],
                (peek_be_u24(&image[PREREQUISITES_OFFSET]) & ~PREREQUISITE_BITS) |
                    pack_bits(unit.prerequisites, 1));
    image[HOUSES_OFFSET] =
        static_cast<std::uint8_t>((image[HOUSES_OFFSET] & ~HOUSE_BITS) | pack_bits(unit.houses, 0));
}

RecordSave unit_record_file_bytes(const UnitRecord& unit, std::uint16_t sprite_type_word,
                                  std::string& bytes)
{
    const auto path = resolve_tree_path(unit.bin_path);
    const std::optional<std::string> file = path.empty() ? std::nullopt : read_file_bytes(path);
    if (!file) {
        return RecordSave::MISSING;
    }
    if (file->size() < UNIT_RECORD_SIZE) {
        return RecordSave::SHORT;
    }
    UnitImage image{};
    std::copy_n(file->begin(), image.size(), image.begin());
    encode_unit_record(unit, sprite_type_word, image);
    bytes = *file;
    std::copy(image.begin(), image.end(), bytes.begin());
    return RecordSave::WRITTEN;
}

} // namespace buildtree
