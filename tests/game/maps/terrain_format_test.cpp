// Terrain formatting: the rule lookup in its three modes (indexed, against the plain reading), the
// fixed pre-pass, the rule pass's steps, the built-in rules on a rough map, and stopping the
// worker.
#include "game/maps/terrain_sides.h"
#include "maps/map_grid.h"
#include "maps/state.h"
#include "maps/terrain_format.h"
#include "maps/terrain_rules.h"
#include "maps_fixture.h"
#include "objgfx/blocks.h"
#include "objgfx/state.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <random>
#include <set>
#include <thread>

namespace maps {
namespace {

using terrain_sides::seams;
using test::MapsTree;

// The sample tile set's block types, read from the sample tree as start-up does.
void sample_block_types()
{
    objgfx::state().metatile_count = 512;
    objgfx::load_block_types();
    state().tables.block_types = objgfx::state().block_types;
    state().tables.metatile_count = 512;
}

// An empty map of `cells` per side, all `fill`, border 127.
void blank_map(int cells, int fill)
{
    state().map_size = static_cast<std::int16_t>(cells + 1);
    resize_map_grid(cells + 1);
    set_border_terrain();
    for (int row = 1; row <= cells; ++row) {
        for (int col = 1; col <= cells; ++col) {
            map_cell(col, row)->terrain = static_cast<std::int16_t>(fill);
        }
    }
}

TerrainRule rule(int mode, const std::vector<TerrainPattern>& patterns,
                 const std::vector<TerrainPattern>& rows)
{
    return terrain_rule(mode, patterns, rows);
}

struct LookupCase {
    const char* what;
    std::array<int, 5> cell; // centre, left, right, up, down
    int rule;
};

// The lookup as the rules read, every pattern of every rule in turn: what the index must answer.
int plain_lookup(const TerrainRuleTable& rules, int centre, int left, int right, int up, int down)
{
    const auto id = [](int v) { return static_cast<std::int16_t>(v); };
    const auto fits = [&](int pattern, int map) {
        return id(pattern) == 0 || id(map) == 0 || id(pattern) == id(map);
    };
    int remembered = 0;
    for (std::size_t r = 1; r < rules.size(); ++r) {
        const TerrainRule& rule = rules[r];
        for (int p = 1; p <= rule.pattern_count && p < static_cast<int>(rule.patterns.size());
             ++p) {
            const TerrainPattern& t = rule.patterns[static_cast<std::size_t>(p)];
            const bool around =
                fits(t.left, left) && fits(t.right, right) && fits(t.up, up) && fits(t.down, down);
            if (rule.match_mode == 0) {
                if (around && fits(t.centre, centre))
                    return static_cast<int>(r);
                continue;
            }
            if (rule.match_mode == 1) {
                if (t.centre == 0 || id(centre) == 0 || t.centre != id(centre))
                    continue;
                if (around)
                    return 0; // the cell is right already
            } else if (rule.match_mode == 2) {
                if (!around)
                    continue;
                if (t.centre == id(centre))
                    return 0;
            } else {
                continue;
            }
            remembered = static_cast<int>(r);
            if (p == rule.pattern_count)
                return remembered;
        }
    }
    return remembered;
}

// The index and the plain reading give each case's rule.
void expect_lookups(const TerrainRuleTable& table, const std::vector<LookupCase>& cases)
{
    const TerrainRuleIndex index(table);
    for (const LookupCase& c : cases) {
        const auto [centre, left, right, up, down] = c.cell;
        EXPECT_EQ(plain_lookup(table, centre, left, right, up, down), c.rule) << c.what;
        EXPECT_EQ(index.find(centre, left, right, up, down), c.rule) << c.what;
    }
}

// The built-in table as a lookup sees it once it has gone past rules 1 .. next - 1.
TerrainRuleTable reaching(int next)
{
    TerrainRuleTable table = built_in_terrain_rules();
    for (int r = 1; r < next; ++r) {
        table[static_cast<std::size_t>(r)] = rule(0, {}, {{}});
    }
    return table;
}

TEST(TerrainRules, BuiltInRulesInTheirThreeModes)
{
    const std::vector<LookupCase> whole = {
        {"no rule fits", {80, 80, 80, 80, 80}, 0},
        {"mode 0: the first rule wins over rule 3", {160, 127, 0, 127, 5}, 1},
        {"mode 0: rule 2", {160, 5, 5, 127, 5}, 2},
        {"a map id 0 fits any pattern id", {0, 127, 5, 5, 5}, 1},
        {"a mountain is kept", {164, 5, 5, 169, 5}, 3},
        {"rule 5 before the sand rules", {127, 5, 175, 170, 5}, 5},
        {"rule 48", {127, 5, 5, 5, 143}, 48},
    };
    expect_lookups(built_in_terrain_rules(), whole);
    expect_lookups(reaching(38), {
                                     {"mode 1 on its last pattern", {100, 207, 207, 207, 207}, 38},
                                     {"mode 1 never takes a centre of 0",
                                      {0, 5, 5, 5, 5},
                                      plain_lookup(reaching(48), 0, 5, 5, 5, 5)},
                                 });
    expect_lookups(reaching(40),
                   {
                       {"mode 1 already right ends with no rule", {164, 5, 5, 169, 167}, 0},
                       {"mode 1 not right", {164, 5, 5, 169, 5}, 40},
                   });
    expect_lookups(reaching(223),
                   {
                       {"mode 2 already right", {207, 207, 207, 207, 207}, 0},
                       {"mode 2: a cell of 127 becomes 207", {127, 207, 207, 207, 207}, 223},
                       {"mode 2 sets the centre", {5, 207, 207, 207, 207}, 223},
                       {"mode 2 compares the centre exactly", {0, 207, 207, 207, 207}, 223},
                       {"mode 2 right on its first pattern", {203, 207, 207, 207, 191}, 0},
                       {"mode 2 on its last pattern", {5, 207, 207, 207, 193}, 224},
                   });
}

TEST(TerrainRules, SatisfiedModeOneRuleHidesLaterRules)
{
    // A mode 0 rule after the mode 1 rules with a pattern for a cell of 164.
    const TerrainRuleTable& table = built_in_terrain_rules();
    std::size_t later = 0;
    TerrainPattern found;
    for (std::size_t r = 48; r < table.size() && later == 0; ++r) {
        for (std::size_t p = 1; p <= table[r].pattern_count && table[r].match_mode == 0; ++p) {
            const TerrainPattern& t = table[r].patterns[p];
            if (t.centre == 164 && t.right == 0 && t.up == 0 && t.down == 0) {
                later = r;
                found = t;
                break;
            }
        }
    }
    ASSERT_NE(later, 0U);
    expect_lookups(reaching(40), {{"rule 40 is right", {164, found.left, 5, 169, 167}, 0}});
    expect_lookups(
        reaching(48),
        {{"past the mode 1 rules", {164, found.left, 5, 169, 167}, static_cast<int>(later)}});
}

TEST(TerrainRules, RememberedRulesAndLaterRules)
{
    // Rule 1 (mode 1) and rule 2 (mode 2) take part on their first patterns only, so they are
    // remembered and the lookup goes on.
    TerrainRuleTable table{TerrainRule{}};
    table.push_back(rule(1, {{50, 51, 0, 0, 0}, {60, 0, 0, 0, 0}}, {{1, 0, 0, 0, 0}}));
    table.push_back(rule(2, {{70, 0, 0, 0, 9}, {71, 0, 0, 0, 8}}, {{2, 0, 0, 0, 0}}));
    table.push_back(rule(0, {{50, 0, 0, 0, 7}}, {{3, 0, 0, 0, 0}}));
    table.push_back(rule(1, {{80, 0, 0, 0, 6}}, {{4, 0, 0, 0, 0}}));
    const std::vector<LookupCase> cases = {
        {"remembered, returned at the end", {50, 5, 5, 5, 5}, 1},
        {"remembered, then a later mode 0 rule returns", {50, 5, 5, 5, 7}, 3},
        {"the highest remembered rule", {50, 5, 5, 5, 9}, 2},
        {"a satisfied mode 1 pattern ends the lookup", {50, 51, 5, 5, 9}, 0},
        {"a satisfied mode 2 pattern ends the lookup", {70, 5, 5, 5, 9}, 0},
        {"mode 1 on its last pattern returns at once", {80, 5, 5, 5, 5}, 4},
        {"mode 1 satisfied on its last pattern", {80, 5, 5, 5, 6}, 0},
    };
    expect_lookups(table, cases);
}

TEST(TerrainRules, IndexAnswersAsThePlainLookupDoes)
{
    std::mt19937 random(7);
    const std::vector<int> ids{0,   1,   60,  100, 118, 127, 128, 129, 130, 132, 136, 137,
                               138, 139, 143, 144, 146, 152, 160, 161, 164, 167, 169, 173,
                               174, 175, 176, 180, 191, 192, 193, 203, 207, 224, 300};
    std::uniform_int_distribution<std::size_t> pick(0, ids.size() - 1);
    const TerrainRuleTable late = reaching(38);
    for (const TerrainRuleTable* table : {&built_in_terrain_rules(), &late}) {
        const TerrainRuleIndex index(*table);
        for (int n = 0; n < 20000; ++n) {
            const int c = ids[pick(random)], l = ids[pick(random)], r = ids[pick(random)],
                      u = ids[pick(random)], d = ids[pick(random)];
            ASSERT_EQ(index.find(c, l, r, u, d), plain_lookup(*table, c, l, r, u, d))
                << c << " " << l << " " << r << " " << u << " " << d;
        }
    }
}

TEST(TerrainRules, BuiltInTableHasTheRecordShape)
{
    const TerrainRuleTable& table = built_in_terrain_rules();
    ASSERT_GT(table.size(), 1U);
    EXPECT_EQ(table[0].pattern_count, 0);
    for (std::size_t r = 1; r < table.size(); ++r) {
        const TerrainRule& rule = table[r];
        EXPECT_GE(rule.pattern_count, 1) << r;
        EXPECT_LE(rule.pattern_count, 100) << r;
        EXPECT_EQ(rule.patterns.size(), rule.pattern_count + 1U) << r;
        EXPECT_GE(rule.variant_count, 1) << r;
        EXPECT_LE(rule.variant_count, 5) << r;
        EXPECT_EQ(rule.replacements.size(), rule.variant_count + 1U) << r;
        EXPECT_LE(rule.match_mode, 2) << r;
    }
}

TEST(TerrainRules, BuiltInTableHasTheGameTablesCounts)
{
    const TerrainRuleTable& table = built_in_terrain_rules();
    ASSERT_EQ(table.size(), 344U);
    int patterns = 0;
    int rows = 0;
    std::map<int, int> by_pattern_count;
    std::map<int, int> by_row_count;
    for (std::size_t r = 1; r < table.size(); ++r) {
        const TerrainRule& rule = table[r];
        patterns += rule.pattern_count;
        rows += rule.variant_count;
        ++by_pattern_count[rule.pattern_count];
        ++by_row_count[rule.variant_count];
        const int mode = r >= 38 && r <= 47 ? 1 : r >= 223 && r <= 231 ? 2 : 0;
        EXPECT_EQ(rule.match_mode, mode) << r;
        for (const auto* list : {&rule.patterns, &rule.replacements}) {
            for (std::size_t k = 1; k < list->size(); ++k) {
                const TerrainPattern& p = (*list)[k];
                for (int v : {p.centre, p.left, p.right, p.up, p.down}) {
                    EXPECT_TRUE(v == 0 || (v >= 60 && v <= 207)) << r << ": " << v;
                }
            }
        }
        if (r >= 48 && r <= 51) {
            EXPECT_EQ(rule.pattern_count, 100) << r;
        }
    }
    EXPECT_EQ(patterns, 2583);
    EXPECT_EQ(rows, 537);
    const auto rules_with = [&](int low, int high) {
        int n = 0;
        for (const auto& [count, rules] : by_pattern_count) {
            n += count >= low && count <= high ? rules : 0;
        }
        return n;
    };
    const struct {
        int low, high, rules;
    } buckets[] = {{1, 1, 98}, {2, 2, 39},   {3, 3, 70},   {4, 4, 35},
                   {5, 9, 41}, {11, 20, 44}, {24, 69, 12}, {100, 100, 4}};
    for (const auto& b : buckets) {
        EXPECT_EQ(rules_with(b.low, b.high), b.rules) << b.low << ".." << b.high;
    }
    EXPECT_EQ(by_row_count, (std::map<int, int>{{1, 180}, {2, 150}, {3, 4}, {5, 9}}));
}

TEST(TerrainRules, TheGamesRulesStandAtTheirNumbers)
{
    using P = TerrainPattern;
    const struct {
        int number;
        int mode;
        std::vector<P> patterns; // the first ones
        std::vector<P> rows;
    } known[] = {
        {1,
         0,
         {{100, 127, 0, 0, 0},
          {175, 127, 0, 100, 0},
          {173, 127, 0, 0, 0},
          {160, 127, 0, 0, 0},
          {170, 127, 0, 0, 0},
          {160, 127, 0, 0, 0},
          {162, 127, 0, 0, 0},
          {165, 127, 0, 0, 0},
          {175, 127, 0, 173, 0}},
         {{0, 130, 0, 0, 0}}},
        {2,
         0,
         {{100, 0, 0, 127, 0},
          {174, 0, 0, 127, 0},
          {173, 0, 0, 127, 0},
          {160, 0, 0, 127, 0},
          {161, 0, 0, 127, 0},
          {169, 0, 0, 127, 0}},
         {{0, 0, 0, 132, 0}}},
        {5,
         0,
         {{127, 0, 175, 170, 0}, {129, 0, 175, 170, 0}, {130, 0, 175, 170, 0}},
         {{60, 0, 175, 170, 0}, {131, 0, 0, 0, 0}}},
        {38, 1, {{173, 0, 174, 0, 175}, {100, 0, 174, 0, 175}}, {{0, 0, 174, 0, 175}}},
        {40, 1, {{164, 0, 0, 169, 167}}, {{164, 0, 0, 169, 167}}},
        {48,
         0,
         {{127, 0, 0, 0, 143}, {127, 132, 127, 0, 143}, {127, 63, 127, 0, 143}},
         {{132, 0, 0, 0, 143}, {127, 0, 0, 0, 142}}},
        {223, 2, {{207, 207, 207, 207, 207}}, {{207, 0, 0, 0, 0}}},
        {224,
         2,
         {{203, 207, 207, 207, 191}, {207, 207, 207, 207, 193}},
         {{203, 207, 207, 207, 0}, {207, 207, 207, 207, 193}}},
    };
    const auto same = [](const P& a, const P& b) {
        return a.centre == b.centre && a.left == b.left && a.right == b.right && a.up == b.up &&
               a.down == b.down;
    };
    const TerrainRuleTable& table = built_in_terrain_rules();
    for (const auto& k : known) {
        const TerrainRule& rule = table[static_cast<std::size_t>(k.number)];
        EXPECT_EQ(rule.match_mode, k.mode) << k.number;
        if (k.number != 48) {
            EXPECT_EQ(rule.pattern_count, k.patterns.size()) << k.number;
        }
        ASSERT_EQ(rule.variant_count, k.rows.size()) << k.number;
        for (std::size_t p = 0; p < k.patterns.size(); ++p) {
            EXPECT_TRUE(same(rule.patterns[p + 1], k.patterns[p]))
                << k.number << " pattern " << p + 1;
        }
        for (std::size_t p = 0; p < k.rows.size(); ++p) {
            EXPECT_TRUE(same(rule.replacements[p + 1], k.rows[p])) << k.number << " row " << p + 1;
        }
    }
}

class Formatting : public ::testing::Test {
protected:
    MapsTree tree{true};
    void SetUp() override { sample_block_types(); }
};

TEST_F(Formatting, PrepassWritesItsFixedIds)
{
    struct Case {
        const char* what;
        std::vector<std::array<int, 3>> cells; // col, row, id on a sand map
        std::vector<std::array<int, 3>> expected;
    };
    const std::vector<Case> cases = {
        {"sand above and left of a mountain", {{5, 6, 160}}, {{5, 5, 132}, {4, 6, 130}}},
        {"below and right of a mountain", {{5, 5, 160}}, {{5, 6, 129}, {6, 5, 136}}},
        {"spice below a mountain stays, to its right it does not",
         {{5, 5, 160}, {5, 6, 191}, {6, 5, 191}},
         {{5, 6, 191}, {6, 5, 136}}},
        {"a spice cell between spice and rock two cells on is cleared with its neighbour",
         {{5, 5, 191}, {6, 5, 191}, {7, 5, 118}, {5, 4, 191}},
         {{5, 5, 127}, {6, 5, 127}, {7, 5, 118}}},
        {"thick spice next to sand becomes spice", {{5, 5, 207}}, {{5, 5, 191}}},
        {"spice on rock is cleared, on earth it stays",
         {{5, 5, 191}, {5, 6, 118}, {9, 5, 191}, {9, 6, 143}},
         {{5, 5, 127}, {9, 5, 191}}},
        {"a mountain on the last row has nothing below",
         {{7, 32, 160}},
         {{7, 32, 160}, {8, 32, 136}}},
        {"zore below spice is cleared, to the right the spice is",
         {{5, 5, 191}, {5, 6, 208}, {6, 5, 208}},
         {{5, 5, 127}, {5, 6, 127}, {6, 5, 208}}},
    };
    for (const Case& c : cases) {
        blank_map(32, 127);
        for (const auto& [col, row, id] : c.cells) {
            map_cell(col, row)->terrain = static_cast<std::int16_t>(id);
        }
        run_transition_prepass();
        for (const auto& [col, row, id] : c.expected) {
            EXPECT_EQ(map_cell(col, row)->terrain, id) << c.what << " at " << col << ":" << row;
        }
    }
}

// Runs the rule pass of `table` over the map with a fixed seed.
TerrainFormatOutcome rule_pass(const TerrainRuleTable& table, std::uint32_t seed = 1)
{
    std::atomic<int> progress{0};
    return run_terrain_rule_pass(table, TerrainRuleIndex(table), seed, {}, progress);
}

TEST_F(Formatting, RulePassWritesNeighboursAndBorderAndStepsBack)
{
    TerrainRuleTable table{TerrainRule{}};
    // A 5 gets 6 on its left (into the border ring at column 1); a 6 above a 7 becomes 8.
    table.push_back(rule(0, {{5, 0, 0, 0, 0}}, {{9, 6, 0, 0, 0}}));
    table.push_back(rule(0, {{6, 0, 0, 0, 7}}, {{8, 0, 0, 0, 0}}));
    blank_map(32, 127);
    map_cell(1, 3)->terrain = 5;
    map_cell(4, 2)->terrain = 5;
    map_cell(3, 3)->terrain = 7; // below (3, 2), which gets its 6 only from the change at (4, 2)
    const TerrainFormatOutcome outcome = rule_pass(table);
    EXPECT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.changes, 3);
    EXPECT_EQ(map_cell(0, 3)->terrain, 6); // the border ring
    EXPECT_EQ(map_cell(1, 3)->terrain, 9);
    EXPECT_EQ(map_cell(3, 2)->terrain, 8); // looked at again after the step back
}

TEST_F(Formatting, VariantsDrawnBySeedAndRulesThatFightAreCapped)
{
    TerrainRuleTable table{TerrainRule{}};
    table.push_back(
        rule(0, {{5, 0, 0, 0, 0}}, {{10, 0, 0, 0, 0}, {11, 0, 0, 0, 0}, {12, 0, 0, 0, 0}}));
    const auto run = [&](std::uint32_t seed) {
        blank_map(32, 5);
        rule_pass(table, seed);
        std::vector<int> ids;
        for (int col = 1; col <= 32; ++col) {
            ids.push_back(map_cell(col, 7)->terrain);
        }
        return ids;
    };
    const std::vector<int> first = run(3);
    EXPECT_EQ(run(3), first);
    for (int v : {10, 11, 12}) {
        EXPECT_NE(std::find(first.begin(), first.end(), v), first.end()) << v;
    }
    TerrainRuleTable fight{TerrainRule{}};
    fight.push_back(rule(0, {{5, 0, 0, 0, 0}}, {{6, 0, 0, 0, 0}}));
    fight.push_back(rule(0, {{6, 0, 0, 0, 0}}, {{5, 0, 0, 0, 0}}));
    blank_map(32, 127);
    map_cell(9, 9)->terrain = 5;
    const TerrainFormatOutcome outcome = rule_pass(fight);
    EXPECT_TRUE(outcome.capped);
    EXPECT_FALSE(outcome.finished);
}

TEST_F(Formatting, RowThatWritesWhatTheCellsHoldKeepsThem)
{
    TerrainRuleTable table{TerrainRule{}};
    // The first rule keeps a 5 (with its left neighbour 127); the second would turn it into 6.
    table.push_back(rule(0, {{5, 0, 0, 0, 0}}, {{5, 127, 0, 0, 0}}));
    table.push_back(rule(0, {{5, 0, 0, 0, 0}}, {{6, 0, 0, 0, 0}}));
    blank_map(32, 127);
    map_cell(9, 9)->terrain = 5;
    const TerrainFormatOutcome outcome = rule_pass(table);
    EXPECT_TRUE(outcome.finished);
    EXPECT_FALSE(outcome.capped);
    EXPECT_EQ(outcome.changes, 0);
    EXPECT_EQ(map_cell(9, 9)->terrain, 5);
}

void ellipse(int cx, int cy, int rx, int ry, int id)
{
    for (int row = cy - ry; row <= cy + ry; ++row) {
        for (int col = cx - rx; col <= cx + rx; ++col) {
            const double dx = double(col - cx) / rx;
            const double dy = double(row - cy) / ry;
            if (dx * dx + dy * dy <= 1.0 && map_cell(col, row) != nullptr) {
                map_cell(col, row)->terrain = static_cast<std::int16_t>(id);
            }
        }
    }
}

// Sand with dunes, a rock plateau ringed with earth and a mountain on it, mountains on sand,
// and a spice field with thick spice in its middle: ground painted without any edge.
void rough_map()
{
    blank_map(64, 127);
    std::mt19937 random(11);
    for (int row = 1; row <= 64; ++row) {
        for (int col = 1; col <= 64; ++col) {
            if (random() % 10 == 0) {
                map_cell(col, row)->terrain = static_cast<std::int16_t>(60 + random() % 40);
            }
        }
    }
    ellipse(16, 16, 9, 7, 143);
    ellipse(16, 16, 7, 5, 118);
    ellipse(20, 13, 2, 1, 160);
    ellipse(44, 14, 3, 2, 163);
    ellipse(50, 40, 1, 1, 165);
    ellipse(18, 46, 6, 6, 191);
    ellipse(18, 46, 3, 3, 207);
    ellipse(40, 56, 5, 2, 143);
}

TEST_F(Formatting, RoughMapGetsCleanEdges)
{
    rough_map();
    ASSERT_FALSE(seams().empty());
    std::atomic<int> progress{0};
    const TerrainFormatOutcome outcome = format_terrain(5, {}, progress);
    EXPECT_TRUE(outcome.finished);
    EXPECT_EQ(progress.load(), 64);
    EXPECT_EQ(seams(), std::vector<std::string>{});
    // The grounds are still there.
    EXPECT_EQ(map_cell(16, 16)->terrain >= 118 && map_cell(16, 16)->terrain <= 126, true);
    EXPECT_EQ(map_cell(18, 46)->terrain, 207);
    EXPECT_EQ(map_cell(44, 14)->terrain, 163);
    // Formatting a formatted map changes nothing.
    std::vector<std::int16_t> once;
    for (const auto& row : state().map_cells) {
        for (const MapCell& cell : row) {
            once.push_back(cell.terrain);
        }
    }
    EXPECT_EQ(run_terrain_rule_pass(built_in_terrain_rules(),
                                    TerrainRuleIndex(built_in_terrain_rules()), 9, {}, progress)
                  .changes,
              0);
}

TEST_F(Formatting, SandAboveEarthDrawsOneOfTwoRows)
{
    // Rule 48 makes sand above earth an edge, or draws the earth as 142, which becomes earth
    // again and gives the sand another draw: the seed changes the work, not the map.
    std::set<long> changes;
    std::vector<std::vector<int>> maps;
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        blank_map(32, 127);
        ellipse(16, 16, 8, 5, 143);
        std::atomic<int> progress{0};
        const TerrainFormatOutcome outcome = format_terrain(seed, {}, progress);
        EXPECT_TRUE(outcome.finished) << seed;
        EXPECT_EQ(seams(), std::vector<std::string>{}) << seed;
        changes.insert(outcome.changes);
        std::vector<int> ids;
        for (int row = 1; row <= 32; ++row) {
            for (int col = 1; col <= 32; ++col) {
                ids.push_back(map_cell(col, row)->terrain);
            }
        }
        maps.push_back(ids);
    }
    EXPECT_GT(changes.size(), 1U);
    for (const auto& ids : maps) {
        EXPECT_EQ(ids, maps.front());
    }
    EXPECT_EQ(map_cell(16, 10)->terrain, 132); // above the earth: an edge with earth below
}

TEST_F(Formatting, StoppedWorkerLeavesEveryCellAMetatile)
{
    blank_map(128, 127);
    for (int k = 0; k < 12; ++k) {
        ellipse(10 + 10 * k, 20 + 8 * k, 6, 5, k % 2 == 0 ? 143 : 191);
        ellipse(10 + 10 * k, 20 + 8 * k, 2, 2, k % 2 == 0 ? 160 : 207);
    }
    TerrainFormatWorker worker;
    worker.start(4);
    while (!worker.finished() && worker.progress() < 8) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    worker.request_stop();
    const TerrainFormatOutcome stopped = worker.join();
    EXPECT_TRUE(worker.finished());
    EXPECT_NE(stopped.stopped, stopped.finished);
    for (int row = 0; row <= 128; ++row) {
        for (int col = 0; col <= 128; ++col) {
            const int id = map_cell(col, row)->terrain;
            EXPECT_TRUE(id >= 1 && id < 512) << col << ":" << row << " " << id;
        }
    }
    // Started again, it runs to the end.
    worker.start(4);
    const TerrainFormatOutcome done = worker.join();
    EXPECT_TRUE(done.finished);
    EXPECT_EQ(worker.progress(), 128);
}

} // namespace
} // namespace maps
