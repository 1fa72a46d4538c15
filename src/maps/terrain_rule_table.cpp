// The built-in terrain rules for the sample tile set, and the known rules of the stock tile set.
//
// The sample tile set draws four kinds of edge, each as 15 transition metatiles in one shape
// order (inner ground on the N, W, E, NE-corner, S, NW, SE, SW sides, all but NE, NW, SE, SW, ...):
// sand to earth 128.., earth to mountain 144.., sand to spice 176.., spice to thick spice 192...
// A transition sits on the outer ground's cell and shows the inner ground towards the sides
// whose neighbour is the inner ground. Rules can only compare exact ids, so the table first makes
// the ids at an edge plain (mountains at an earth edge become 160, rock at a sand edge 143), then
// picks the transition by the neighbours that are the inner ground's one plain id.
#include "maps/terrain_rules.h"

#include <array>
#include <initializer_list>

namespace maps {

namespace {

constexpr std::int16_t NEVER = 32767; // an id no map holds: a pattern with it never takes part
constexpr std::int16_t SAND = 127;
constexpr std::int16_t EARTH = 143;
constexpr std::int16_t MOUNTAIN = 160;
constexpr std::int16_t SPICE = 191;
constexpr std::int16_t THICK_SPICE = 207;
constexpr int MAX_PATTERNS = 100;

enum Side { N = 1, W = 2, E = 4, S = 8 };

// Shape of the transition showing the inner ground towards a set of sides (single sides and two
// neighbouring sides; opposite sides have no shape).
constexpr std::array<std::pair<int, int>, 8> SHAPES{{
    {N | W, 10},
    {N | E, 11},
    {S | W, 8},
    {S | E, 9},
    {N, 0},
    {W, 1},
    {E, 2},
    {S, 4},
}};

struct Family {
    std::int16_t outer; // plain id of the outer ground
    std::int16_t first; // first transition
    std::int16_t inner; // plain id of the inner ground
    int count;          // transitions
};

constexpr Family SAND_EARTH{SAND, 128, EARTH, 15};
constexpr Family EARTH_MOUNTAIN{EARTH, 144, MOUNTAIN, 16};
constexpr Family SAND_SPICE{SAND, 176, SPICE, 15};
constexpr Family SPICE_THICK{SPICE, 192, THICK_SPICE, 15};

TerrainPattern with_sides(std::int16_t centre, int sides, std::int16_t id)
{
    TerrainPattern p{centre, 0, 0, 0, 0};
    p.up = (sides & N) != 0 ? id : 0;
    p.left = (sides & W) != 0 ? id : 0;
    p.right = (sides & E) != 0 ? id : 0;
    p.down = (sides & S) != 0 ? id : 0;
    return p;
}

class TableBuilder {
public:
    TerrainRuleTable table{TerrainRule{}};

    // Adds the patterns as rules of at most 100 patterns each, all with one replacement.
    void add(int mode, const std::vector<TerrainPattern>& patterns, TerrainPattern replacement)
    {
        for (std::size_t at = 0; at < patterns.size(); at += MAX_PATTERNS) {
            TerrainRule rule;
            rule.match_mode = static_cast<std::uint8_t>(mode);
            rule.patterns.push_back({});
            for (std::size_t k = at; k < patterns.size() && k < at + MAX_PATTERNS; ++k) {
                rule.patterns.push_back(patterns[k]);
            }
            rule.pattern_count = static_cast<std::uint8_t>(rule.patterns.size() - 1);
            rule.replacements = {TerrainPattern{}, replacement};
            rule.variant_count = 1;
            table.push_back(rule);
        }
    }

    // Stops the lookup for cells of these ids (a mode 1 pattern with no neighbour requirement).
    void stop_for(std::initializer_list<std::pair<int, int>> ranges)
    {
        std::vector<TerrainPattern> patterns;
        for (const auto& [first, last] : ranges) {
            for (int id = first; id <= last; ++id) {
                patterns.push_back({static_cast<std::int16_t>(id), 0, 0, 0, 0});
            }
        }
        add(1, patterns, {});
    }

    // A cell of `centre` with `id` next to it on any side (for id in [first, last]) gets
    // `replacement`; with `write_side` the replacement's centre goes to that neighbour instead.
    void next_to(std::int16_t centre, int first, int last, std::int16_t replacement,
                 bool write_side)
    {
        std::vector<TerrainPattern> all_sides;
        for (int side : {N, W, E, S}) {
            std::vector<TerrainPattern> patterns;
            for (int id = first; id <= last; ++id) {
                patterns.push_back(with_sides(centre, side, static_cast<std::int16_t>(id)));
            }
            if (write_side) {
                add(0, patterns, with_sides(0, side, replacement));
            } else {
                all_sides.insert(all_sides.end(), patterns.begin(), patterns.end());
            }
        }
        if (!write_side) {
            add(0, all_sides, {replacement, 0, 0, 0, 0});
        }
    }

    void transitions(const Family& f, std::int16_t c);
};

// The transition of one cell of a family from its neighbours of the inner ground: opposite sides
// raise the cell to the inner ground; a set with a shape gets it (or stops the lookup when the
// cell already shows it); no such neighbour returns a transition to the outer ground.
void TableBuilder::transitions(const Family& f, std::int16_t c)
{
    add(0, {with_sides(c, W | E, f.inner)}, {f.inner, 0, 0, 0, 0});
    add(0, {with_sides(c, N | S, f.inner)}, {f.inner, 0, 0, 0, 0});
    for (const auto& [sides, shape] : SHAPES) {
        const auto target = static_cast<std::int16_t>(f.first + shape);
        const TerrainPattern p = with_sides(c, sides, f.inner);
        if (target != c) {
            add(0, {p}, {target, 0, 0, 0, 0});
        } else {
            // Not the last pattern: when the neighbours do not fit, the lookup goes on.
            add(1, {p, TerrainPattern{NEVER, 0, 0, 0, 0}}, {f.outer, 0, 0, 0, 0});
        }
    }
    if (c != f.outer) {
        add(0, {{c, 0, 0, 0, 0}}, {f.outer, 0, 0, 0, 0});
    }
}

TerrainRuleTable build_table()
{
    TableBuilder b;
    // A cell of id 0 fits every pattern: make it plain sand before anything else looks at it.
    b.add(0, {{NEVER, 0, 0, 0, 0}}, {SAND, 0, 0, 0, 0});

    for (int k = 0; k <= EARTH_MOUNTAIN.count; ++k) {
        const auto c = static_cast<std::int16_t>(k == 0 ? EARTH : EARTH_MOUNTAIN.first + k - 1);
        b.next_to(c, MOUNTAIN + 1, 175, MOUNTAIN, true);
        b.transitions(EARTH_MOUNTAIN, c);
    }
    // Mountains, earth, slabs, walls, rubble, blooms and building ids keep their cells.
    b.stop_for({{EARTH, EARTH}, {160, 175}, {1, 44}, {256, 511}});
    // Mountains stand on earth: anything else next to them (or to an earth edge) becomes earth.
    b.next_to(0, 144, 175, EARTH, false);
    b.stop_for({{100, 126}});

    for (int k = 0; k <= SAND_EARTH.count; ++k) {
        const auto c = static_cast<std::int16_t>(k == 0 ? SAND : SAND_EARTH.first + k - 1);
        b.next_to(c, 100, 126, EARTH, true);
        b.transitions(SAND_EARTH, c);
    }
    for (int k = 0; k <= SAND_SPICE.count; ++k) {
        const auto c = static_cast<std::int16_t>(k == 0 ? SAND : SAND_SPICE.first + k - 1);
        if (c != SAND) {
            b.next_to(c, EARTH, EARTH, SAND, false); // an earth edge comes first
        }
        b.next_to(c, 192, THICK_SPICE, SPICE, false); // thick spice lies inside spice
        b.transitions(SAND_SPICE, c);
    }
    for (int k = 0; k <= SPICE_THICK.count; ++k) {
        const auto c = static_cast<std::int16_t>(k == 0 ? SPICE : SPICE_THICK.first + k - 1);
        b.transitions(SPICE_THICK, c);
    }
    b.stop_for({{SAND, SAND}, {SPICE, SPICE}, {THICK_SPICE, THICK_SPICE}});

    // Dunes, ripples, craters and pebbles next to another ground become plain sand.
    b.next_to(0, EARTH, EARTH, SAND, false);
    b.next_to(0, 100, 126, SAND, false);
    b.next_to(0, 144, 175, SAND, false);
    b.next_to(0, SPICE, THICK_SPICE, SAND, false);
    return b.table;
}

TerrainRule rule_of(int mode, std::vector<TerrainPattern> patterns,
                    std::vector<TerrainPattern> replacements)
{
    TerrainRule rule;
    rule.match_mode = static_cast<std::uint8_t>(mode);
    rule.pattern_count = static_cast<std::uint8_t>(patterns.size());
    rule.variant_count = static_cast<std::uint8_t>(replacements.size());
    rule.patterns = {TerrainPattern{}};
    rule.patterns.insert(rule.patterns.end(), patterns.begin(), patterns.end());
    rule.replacements = {TerrainPattern{}};
    rule.replacements.insert(rule.replacements.end(), replacements.begin(), replacements.end());
    return rule;
}

} // namespace

const TerrainRuleTable& built_in_terrain_rules()
{
    static const TerrainRuleTable table = build_table();
    return table;
}

TerrainRuleTable stock_example_terrain_rules()
{
    const TerrainRule never = rule_of(1, {{NEVER, NEVER, NEVER, NEVER, NEVER}}, {{}});
    TerrainRuleTable table(344, never);
    table[0] = TerrainRule{};
    table[1] = rule_of(0,
                       {{100, 127, 0, 0, 0},
                        {175, 127, 0, 100, 0},
                        {173, 127, 0, 0, 0},
                        {160, 127, 0, 0, 0},
                        {170, 127, 0, 0, 0},
                        {160, 127, 0, 0, 0},
                        {162, 127, 0, 0, 0},
                        {165, 127, 0, 0, 0},
                        {175, 127, 0, 173, 0}},
                       {{0, 130, 0, 0, 0}});
    table[2] = rule_of(0,
                       {{100, 0, 0, 127, 0},
                        {174, 0, 0, 127, 0},
                        {173, 0, 0, 127, 0},
                        {160, 0, 0, 127, 0},
                        {161, 0, 0, 127, 0},
                        {169, 0, 0, 127, 0}},
                       {{0, 0, 0, 132, 0}});
    table[5] = rule_of(0, {{127, 0, 175, 170, 0}, {129, 0, 175, 170, 0}, {130, 0, 175, 170, 0}},
                       {{60, 0, 175, 170, 0}, {131, 0, 0, 0, 0}});
    table[38] = rule_of(1, {{173, 0, 174, 0, 175}, {100, 0, 174, 0, 175}}, {{0, 0, 174, 0, 175}});
    table[40] = rule_of(1, {{164, 0, 0, 169, 167}}, {{164, 0, 0, 169, 167}});
    // Only the first three of its hundred patterns are known.
    table[48] = rule_of(0, {{127, 0, 0, 0, 143}, {127, 132, 127, 0, 143}, {127, 63, 127, 0, 143}},
                        {{132, 0, 0, 0, 143}, {127, 0, 0, 0, 142}});
    // Its five variants are not known: corners of the earth in the north-east.
    table[56] = rule_of(0, {{127, 0, 143, 143, 0}},
                        {{139, 0, 0, 0, 0},
                         {139, 0, 143, 143, 0},
                         {131, 0, 0, 0, 0},
                         {139, 0, 0, 0, 0},
                         {143, 0, 0, 0, 0}});
    table[223] = rule_of(2, {{207, 207, 207, 207, 207}}, {{207, 0, 0, 0, 0}});
    table[224] = rule_of(2, {{203, 207, 207, 207, 191}, {207, 207, 207, 207, 193}},
                         {{203, 207, 207, 207, 0}, {207, 207, 207, 207, 193}});
    return table;
}

} // namespace maps
