// The built-in terrain rules, written for the sample tile set.
//
// The sample tile set draws four kinds of edge, each as a run of transition metatiles in one
// shape order (inner ground on the N, W, E, NE-corner, S, NW, SE, SW sides, all but NE, NW, SE,
// SW, ...): sand to earth 128.., earth to mountain 144.., sand to spice 176.., spice to thick spice
// 192... A transition sits on the outer ground's cell and shows the inner ground towards the sides
// whose neighbour is the inner ground. Rules can only compare exact ids, so the table first makes
// the ids at an edge plain (mountains at an earth edge become 160, rock at a sand edge 143), then
// picks the transition by the neighbours that are the inner ground's one plain id.
//
// The table keeps the size and layout the game's own table has: 343 rules, their pattern and
// replacement counts, the modes at their numbers and the game's rules 1, 2, 5, 38, 40, 48, 223
// and 224. Rules of one step for many cells are one rule (cells of different ids never meet in
// one lookup), rules and rows that would be empty are filled with mountain patterns, which never
// take part because rule 3 keeps every mountain cell, and a replacement that writes what a cell
// already holds keeps it.
#include "maps/terrain_rules.h"

#include <array>
#include <stdexcept>

namespace maps {

namespace {

constexpr std::int16_t SAND = 127;
constexpr std::int16_t EARTH = 143;
constexpr std::int16_t MOUNTAIN = 160;
constexpr std::int16_t LAST_MOUNTAIN = 175;
constexpr std::int16_t SPICE = 191;
constexpr std::int16_t THICK_SPICE = 207;
constexpr std::int16_t FIRST_ROCK = 100;
constexpr std::int16_t LAST_ROCK = 126;
// Rule 48's second row writes it below sand; it stands for earth.
constexpr std::int16_t EARTH_VARIANT = 142;

constexpr int RULE_COUNT = 343;
constexpr int PATTERN_COUNT = 2583;

// How many rules have a pattern count in [low, high].
struct PatternBucket {
    int low;
    int high;
    int rules;
};
constexpr std::array<PatternBucket, 8> PATTERN_BUCKETS{{
    {1, 1, 98},
    {2, 2, 39},
    {3, 3, 70},
    {4, 4, 35},
    {5, 9, 41},
    {11, 20, 44},
    {24, 69, 12},
    {100, 100, 4},
}};
// How many rules have each replacement count.
constexpr std::array<std::pair<int, int>, 4> ROW_COUNTS{{{1, 180}, {2, 150}, {3, 4}, {5, 9}}};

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
    int count;          // transitions the rules look after
};

constexpr Family SAND_EARTH{SAND, 128, EARTH, 14}; // 142 is earth
constexpr Family EARTH_MOUNTAIN{EARTH, 144, MOUNTAIN, 16};
constexpr Family SAND_SPICE{SAND, 176, SPICE, 15};
constexpr Family SPICE_THICK{SPICE, 192, THICK_SPICE, 15};

using Patterns = std::vector<TerrainPattern>;

TerrainPattern with_sides(std::int16_t centre, int sides, std::int16_t id)
{
    TerrainPattern p{centre, 0, 0, 0, 0};
    p.up = (sides & N) != 0 ? id : 0;
    p.left = (sides & W) != 0 ? id : 0;
    p.right = (sides & E) != 0 ? id : 0;
    p.down = (sides & S) != 0 ? id : 0;
    return p;
}

TerrainPattern cell(int id)
{
    return {static_cast<std::int16_t>(id), 0, 0, 0, 0};
}

// The outer ground's plain id and its transitions.
std::vector<std::int16_t> cells_of(const Family& f)
{
    std::vector<std::int16_t> cells{f.outer};
    for (int k = 0; k < f.count; ++k) {
        cells.push_back(static_cast<std::int16_t>(f.first + k));
    }
    return cells;
}

// A pattern that never takes part: mountain cells stop at rule 3.
TerrainPattern unused_pattern(int serial)
{
    return {static_cast<std::int16_t>(MOUNTAIN + serial % 16),
            static_cast<std::int16_t>(60 + serial / 16 % 148), 0, 0, 0};
}

// A mode 2 pattern: a cell between thick spice is thick spice. Later ones are covered by the
// first, whose other two neighbours are free.
TerrainPattern between_thick_spice(int rule, int k)
{
    const auto other = static_cast<std::int16_t>(k == 0 ? 0 : 60 + k);
    if (rule % 2 == 0) {
        return {THICK_SPICE, THICK_SPICE, THICK_SPICE, other, 0};
    }
    return {THICK_SPICE, other, 0, THICK_SPICE, THICK_SPICE};
}

class TableBuilder {
public:
    TerrainRuleTable table{TerrainRule{}};

    // The game's rule, kept as it is.
    void fixed(int mode, const Patterns& patterns, const Patterns& rows)
    {
        m_kind.push_back(FIXED);
        table.push_back(terrain_rule(mode, patterns, rows));
    }

    // Rules of one replacement, `chunk` patterns each.
    void add(const Patterns& patterns, TerrainPattern row, std::size_t chunk = 100)
    {
        for (std::size_t at = 0; at < patterns.size(); at += chunk) {
            const std::size_t end = std::min(patterns.size(), at + chunk);
            m_kind.push_back(OURS);
            table.push_back(terrain_rule(0,
                                         Patterns(patterns.begin() + static_cast<long>(at),
                                                  patterns.begin() + static_cast<long>(end)),
                                         {row}));
        }
    }

    // A cell of `centre` with an id in [first, last] next to it on a side gets that neighbour
    // written as `id`, one rule for each side.
    void next_to_write_side(std::int16_t centre, int first, int last, std::int16_t id,
                            std::size_t chunk)
    {
        for (int side : {N, W, E, S}) {
            Patterns patterns;
            for (int n = first; n <= last; ++n) {
                patterns.push_back(with_sides(centre, side, static_cast<std::int16_t>(n)));
            }
            add(patterns, with_sides(0, side, id), chunk);
        }
    }

    // Patterns for each cell of `cells` with an id in [first, last] on any side.
    static Patterns next_to(const std::vector<std::int16_t>& cells, int first, int last)
    {
        Patterns patterns;
        for (int side : {N, W, E, S}) {
            for (std::int16_t c : cells) {
                for (int n = first; n <= last; ++n) {
                    patterns.push_back(with_sides(c, side, static_cast<std::int16_t>(n)));
                }
            }
        }
        return patterns;
    }

    void transitions(const Family& f);

    // Rules filled in by finish(), up to rule number `next` - 1.
    void fill_until(int next, int mode, int patterns = 0)
    {
        while (static_cast<int>(table.size()) < next) {
            m_kind.push_back(mode == 2 ? FILL_THICK : FILL);
            m_fill_size.push_back(patterns);
            table.push_back(terrain_rule(mode, {}, {}));
        }
    }

    void finish();

private:
    enum Kind { FIXED, OURS, FILL, FILL_THICK };
    std::vector<Kind> m_kind{FIXED}; // of entry 0
    std::vector<int> m_fill_size;
    int m_serial = 0;

    Kind kind(std::size_t r) const { return m_kind[r]; }
    void grow(std::size_t r, int count);
};

// The transition of each cell of a family from its neighbours of the inner ground: opposite
// sides raise the cell to the inner ground; a set with a shape gets it (a cell that shows it
// already keeps it); no such neighbour returns a transition to the outer ground.
void TableBuilder::transitions(const Family& f)
{
    const std::vector<std::int16_t> cells = cells_of(f);
    Patterns opposite;
    for (std::int16_t c : cells) {
        opposite.push_back(with_sides(c, W | E, f.inner));
        opposite.push_back(with_sides(c, N | S, f.inner));
    }
    add(opposite, cell(f.inner));
    for (const auto& [sides, shape] : SHAPES) {
        Patterns patterns;
        for (std::int16_t c : cells) {
            patterns.push_back(with_sides(c, sides, f.inner));
        }
        add(patterns, cell(f.first + shape));
    }
    Patterns back;
    for (std::size_t k = 1; k < cells.size(); ++k) {
        back.push_back(cell(cells[k]));
    }
    add(back, cell(f.outer));
}

void TableBuilder::grow(std::size_t r, int count)
{
    TerrainRule& rule = table[r];
    for (int k = 0; k < count; ++k) {
        rule.patterns.push_back(kind(r) == FILL_THICK
                                    ? between_thick_spice(static_cast<int>(r), rule.pattern_count)
                                    : unused_pattern(m_serial++));
        ++rule.pattern_count;
    }
}

// Gives the filled-in rules the pattern and replacement counts the table still lacks, then
// lengthens rules within their pattern-count range until the table holds all its patterns.
void TableBuilder::finish()
{
    if (static_cast<int>(table.size()) != RULE_COUNT + 1) {
        throw std::logic_error("terrain rules: wrong rule count");
    }
    std::array<int, PATTERN_BUCKETS.size()> left{};
    std::array<int, ROW_COUNTS.size()> rows_left{};
    for (std::size_t b = 0; b < PATTERN_BUCKETS.size(); ++b) {
        left[b] = PATTERN_BUCKETS[b].rules;
    }
    for (std::size_t b = 0; b < ROW_COUNTS.size(); ++b) {
        rows_left[b] = ROW_COUNTS[b].second;
    }
    const auto bucket_of = [](int count) {
        for (std::size_t b = 0; b < PATTERN_BUCKETS.size(); ++b) {
            if (count >= PATTERN_BUCKETS[b].low && count <= PATTERN_BUCKETS[b].high) {
                return b;
            }
        }
        throw std::logic_error("terrain rules: pattern count out of range");
    };
    std::size_t fill = 0;
    for (std::size_t r = 1; r < table.size(); ++r) {
        const bool sized = kind(r) == FIXED || kind(r) == OURS;
        const int given = sized ? table[r].pattern_count : m_fill_size[fill++];
        if (given != 0) {
            --left[bucket_of(given)];
        }
        if (sized) {
            for (std::size_t b = 0; b < ROW_COUNTS.size(); ++b) {
                rows_left[b] -= ROW_COUNTS[b].first == table[r].variant_count ? 1 : 0;
            }
        }
    }
    fill = 0;
    for (std::size_t r = 1; r < table.size(); ++r) {
        if (kind(r) == FIXED || kind(r) == OURS) {
            continue;
        }
        int size = m_fill_size[fill++];
        if (size == 0) {
            std::size_t b = 0;
            while (left[b] == 0) {
                ++b;
            }
            --left[b];
            size = PATTERN_BUCKETS[b].low;
        }
        grow(r, size);
        // Several rows only where the rule never takes part, so the rows need not agree.
        int rows = 1;
        if (kind(r) == FILL) {
            std::size_t b = ROW_COUNTS.size() - 1;
            while (b > 0 && rows_left[b] == 0) {
                --b;
            }
            --rows_left[b];
            rows = ROW_COUNTS[b].first;
        } else {
            --rows_left[0];
        }
        TerrainRule& rule = table[r];
        rule.replacements = {TerrainPattern{}};
        for (int k = 0; k < rows; ++k) {
            rule.replacements.push_back(kind(r) == FILL_THICK ? cell(THICK_SPICE)
                                                              : cell(MOUNTAIN + k));
        }
        rule.variant_count = static_cast<std::uint8_t>(rows);
    }
    int total = 0;
    for (const TerrainRule& rule : table) {
        total += rule.pattern_count;
    }
    // Filled-in rules first, then ours (mountain patterns after rule 3 never take part).
    for (const bool filled : {true, false}) {
        for (std::size_t r = 4; r < table.size() && total < PATTERN_COUNT; ++r) {
            if (kind(r) == FIXED || (kind(r) == OURS) == filled) {
                continue;
            }
            const int count = table[r].pattern_count;
            const int room = PATTERN_BUCKETS[bucket_of(count)].high - count;
            const int more = std::min(room, PATTERN_COUNT - total);
            grow(r, more);
            total += more;
        }
    }
    if (total != PATTERN_COUNT) {
        throw std::logic_error("terrain rules: wrong pattern count");
    }
}

TerrainRuleTable build_table()
{
    TableBuilder b;
    // A sand cell left of a mountain or rock is an edge towards earth.
    b.fixed(0,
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
    // ... and above one.
    b.fixed(0,
            {{100, 0, 0, 127, 0},
             {174, 0, 0, 127, 0},
             {173, 0, 0, 127, 0},
             {160, 0, 0, 127, 0},
             {161, 0, 0, 127, 0},
             {169, 0, 0, 127, 0}},
            {{0, 0, 0, 132, 0}});
    // Mountains keep their cells.
    Patterns mountains;
    for (int id = MOUNTAIN; id <= LAST_MOUNTAIN; ++id) {
        mountains.push_back(cell(id));
    }
    b.add(mountains, {});
    b.add({cell(EARTH_VARIANT)}, cell(EARTH));
    b.fixed(0, {{127, 0, 175, 170, 0}, {129, 0, 175, 170, 0}, {130, 0, 175, 170, 0}},
            {{60, 0, 175, 170, 0}, {131, 0, 0, 0, 0}});

    b.next_to_write_side(EARTH, MOUNTAIN + 1, LAST_MOUNTAIN, MOUNTAIN, 100);
    b.transitions(EARTH_MOUNTAIN);
    b.add({cell(EARTH)}, {});
    // Mountains stand on earth: anything else next to them (or to an earth edge) becomes earth.
    b.add(TableBuilder::next_to({0}, EARTH_MOUNTAIN.first, LAST_MOUNTAIN), cell(EARTH), 64);
    b.next_to_write_side(SAND, FIRST_ROCK, LAST_ROCK, EARTH, 9);
    Patterns rock;
    for (int id = FIRST_ROCK; id <= LAST_ROCK; ++id) {
        rock.push_back(cell(id));
    }
    b.add(rock, {});

    b.fill_until(38, 0);
    b.fixed(1, {{173, 0, 174, 0, 175}, {100, 0, 174, 0, 175}}, {{0, 0, 174, 0, 175}});
    b.fill_until(40, 1);
    b.fixed(1, {{164, 0, 0, 169, 167}}, {{164, 0, 0, 169, 167}});
    b.fill_until(48, 1);
    // Sand above earth: an edge, or the earth drawn as its variant.
    Patterns above_earth{{127, 0, 0, 0, 143}, {127, 132, 127, 0, 143}, {127, 63, 127, 0, 143}};
    for (int left = 60; above_earth.size() < 100; ++left) {
        if (left != 63 && left != 132) {
            above_earth.push_back({SAND, static_cast<std::int16_t>(left), SAND, 0, EARTH});
        }
    }
    b.fixed(0, above_earth, {{132, 0, 0, 0, 143}, {127, 0, 0, 0, 142}});
    b.fill_until(52, 0, 100);

    b.transitions(SAND_EARTH);
    // An earth edge comes first; thick spice lies inside spice.
    std::vector<std::int16_t> spice_edges = cells_of(SAND_SPICE);
    spice_edges.erase(spice_edges.begin());
    b.add(TableBuilder::next_to(spice_edges, EARTH, EARTH), cell(SAND));
    b.add(TableBuilder::next_to({SAND}, SPICE_THICK.first, THICK_SPICE), cell(SPICE));
    b.transitions(SAND_SPICE);
    b.transitions(SPICE_THICK);
    b.add({cell(SAND), cell(SPICE), cell(THICK_SPICE)}, {});
    // Dunes, ripples, craters and pebbles next to another ground become plain sand.
    Patterns dunes = TableBuilder::next_to({0}, EARTH, EARTH);
    for (const auto& [first, last] :
         {std::pair{FIRST_ROCK, LAST_ROCK}, std::pair{SPICE, THICK_SPICE}}) {
        const Patterns more = TableBuilder::next_to({0}, first, last);
        dunes.insert(dunes.end(), more.begin(), more.end());
    }
    b.add(dunes, cell(SAND), 69);

    b.fill_until(223, 0);
    b.fixed(2, {{207, 207, 207, 207, 207}}, {{207, 0, 0, 0, 0}});
    b.fixed(2, {{203, 207, 207, 207, 191}, {207, 207, 207, 207, 193}},
            {{203, 207, 207, 207, 0}, {207, 207, 207, 207, 193}});
    b.fill_until(232, 2);
    b.fill_until(RULE_COUNT + 1, 0);
    b.finish();
    return b.table;
}

} // namespace

TerrainRule terrain_rule(int mode, const std::vector<TerrainPattern>& patterns,
                         const std::vector<TerrainPattern>& rows)
{
    TerrainRule rule;
    rule.match_mode = static_cast<std::uint8_t>(mode);
    rule.pattern_count = static_cast<std::uint8_t>(patterns.size());
    rule.variant_count = static_cast<std::uint8_t>(rows.size());
    rule.patterns = {TerrainPattern{}};
    rule.patterns.insert(rule.patterns.end(), patterns.begin(), patterns.end());
    rule.replacements = {TerrainPattern{}};
    rule.replacements.insert(rule.replacements.end(), rows.begin(), rows.end());
    return rule;
}

const TerrainRuleTable& built_in_terrain_rules()
{
    static const TerrainRuleTable table = build_table();
    return table;
}

} // namespace maps
