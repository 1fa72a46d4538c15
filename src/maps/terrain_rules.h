// Terrain formatting rules: the rule records, the lookup that finds the rule for a cell and its
// four neighbours through an index by the cell's id, and the built-in tables.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace maps {

// Five metatile ids: the cell and its left, right, upper and lower neighbours. In a pattern 0
// matches any id; in a replacement 0 keeps that cell's id.
struct TerrainPattern {
    std::int16_t centre = 0;
    std::int16_t left = 0;
    std::int16_t right = 0;
    std::int16_t up = 0;
    std::int16_t down = 0;
};

// One rule. Mode 0: a pattern that fits applies the rule. Mode 1: a pattern whose centre is the
// cell's id requires its neighbours. Mode 2: a pattern whose neighbours fit requires its centre.
struct TerrainRule {
    std::uint8_t pattern_count = 0;
    std::vector<TerrainPattern> patterns;     // 1..pattern_count (entry 0 stays empty)
    std::vector<TerrainPattern> replacements; // 1..variant_count (entry 0 stays empty)
    std::uint8_t variant_count = 0;
    std::uint8_t match_mode = 0;
};

// Rules 1..count in entry 1..count; entry 0 stays empty.
using TerrainRuleTable = std::vector<TerrainRule>;

// A rule of these patterns and replacement rows, each list stored from entry 1.
TerrainRule terrain_rule(int mode, const std::vector<TerrainPattern>& patterns,
                         const std::vector<TerrainPattern>& rows);

// The rule for a cell (id `centre`) and its neighbours, as if rules were tried in ascending
// number and patterns in ascending number: the rule number, or 0 when no rule applies or a mode
// 1 or 2 pattern finds the cell already right. Only the patterns that can take part for the
// cell's id are visited, in that order, so the answers are those of trying them all.
class TerrainRuleIndex {
public:
    explicit TerrainRuleIndex(const TerrainRuleTable& rules);

    int find(int centre, int left, int right, int up, int down) const;

private:
    struct Candidate {
        TerrainPattern pattern;
        std::uint16_t rule;
        std::uint8_t mode;
        bool last; // the rule's last pattern
    };
    const std::vector<Candidate>& candidates(int centre) const;

    std::unordered_map<int, std::vector<Candidate>> m_by_centre;
    std::vector<Candidate> m_any_centre; // for ids no pattern names
    std::vector<Candidate> m_zero_centre;
};

// The program's table, written for the sample tile set: transitions between sand and earth, earth
// and mountains, sand and spice, spice and thick spice. 343 rules in the layout of the game's.
const TerrainRuleTable& built_in_terrain_rules();

} // namespace maps
