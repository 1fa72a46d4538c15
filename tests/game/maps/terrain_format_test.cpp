// Terrain formatting: the rule lookup in its three modes (plain and indexed), the fixed pre-pass,
// the rule pass's steps, the built-in rules on a rough map, and stopping the worker.
#include "maps/map_grid.h"
#include "maps/state.h"
#include "maps/terrain_format.h"
#include "maps/terrain_rules.h"
#include "maps_fixture.h"
#include "objgfx/blocks.h"
#include "objgfx/state.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

namespace maps {
namespace {

using test::MapsTree;

// The sample tile set's block types, read from the sample tree as start-up does.
void sample_block_types()
{
    objgfx::reset_state();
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

TerrainRule rule(int mode, std::vector<TerrainPattern> patterns,
                 std::vector<TerrainPattern> replacements)
{
    TerrainRule r;
    r.match_mode = static_cast<std::uint8_t>(mode);
    r.pattern_count = static_cast<std::uint8_t>(patterns.size());
    r.variant_count = static_cast<std::uint8_t>(replacements.size());
    r.patterns = {TerrainPattern{}};
    r.patterns.insert(r.patterns.end(), patterns.begin(), patterns.end());
    r.replacements = {TerrainPattern{}};
    r.replacements.insert(r.replacements.end(), replacements.begin(), replacements.end());
    return r;
}

struct LookupCase {
    const char* what;
    std::array<int, 5> cell; // centre, left, right, up, down
    int rule;
};

// Both lookups, plain and indexed, give each case's rule.
void expect_lookups(const TerrainRuleTable& table, const std::vector<LookupCase>& cases)
{
    const TerrainRuleIndex index(table);
    for (const LookupCase& c : cases) {
        const auto [centre, left, right, up, down] = c.cell;
        EXPECT_EQ(find_terrain_rule(table, centre, left, right, up, down), c.rule) << c.what;
        EXPECT_EQ(index.find(centre, left, right, up, down), c.rule) << c.what;
    }
}

TEST(TerrainRules, StockRulesInTheirThreeModes)
{
    const TerrainRuleTable stock = stock_example_terrain_rules();
    const std::vector<LookupCase> cases = {
        {"no rule fits", {127, 127, 127, 127, 127}, 0},
        {"mode 0: the first rule wins", {160, 127, 0, 127, 5}, 1},
        {"mode 0: rule 2", {160, 5, 5, 127, 5}, 2},
        {"a map id 0 fits any pattern id", {0, 127, 5, 5, 5}, 1},
        {"mode 1 already right ends with no rule", {164, 5, 5, 169, 167}, 0},
        {"mode 1 not right", {164, 5, 5, 169, 5}, 40},
        {"mode 1 on its last pattern", {100, 207, 207, 207, 207}, 38},
        {"mode 1 never takes a centre of 0", {0, 5, 5, 5, 5}, 0},
        {"mode 2 already right", {207, 207, 207, 207, 207}, 0},
        {"mode 2 sets the centre", {5, 207, 207, 207, 207}, 223},
        {"mode 2 compares the centre exactly", {0, 207, 207, 207, 207}, 223},
        {"rule 48", {127, 5, 5, 5, 143}, 48},
        {"rule 56", {127, 5, 143, 143, 5}, 56},
    };
    expect_lookups(stock, cases);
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
    const TerrainRuleTable stock = stock_example_terrain_rules();
    for (const TerrainRuleTable* table : {&built_in_terrain_rules(), &stock}) {
        const TerrainRuleIndex index(*table);
        for (int n = 0; n < 20000; ++n) {
            const int c = ids[pick(random)], l = ids[pick(random)], r = ids[pick(random)],
                      u = ids[pick(random)], d = ids[pick(random)];
            ASSERT_EQ(index.find(c, l, r, u, d), find_terrain_rule(*table, c, l, r, u, d))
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

// The ground a metatile shows on one side (0 N, 1 W, 2 E, 3 S) in the sample tile set.
enum Ground { OTHER, SAND, EARTH, MOUNTAIN, SPICE, THICK };

Ground plain_ground(int id)
{
    if (id == 0 || (id >= 45 && id <= 99) || id == 127 || (id >= 208 && id <= 255)) {
        return SAND;
    }
    if ((id >= 100 && id <= 126) || id == 143) {
        return EARTH;
    }
    if (id >= 160 && id <= 175) {
        return MOUNTAIN;
    }
    return id == 191 ? SPICE : id == 207 ? THICK : OTHER;
}

Ground side_ground(int id, int side)
{
    struct Family {
        int first;
        Ground outer;
        Ground inner;
    };
    // Inner sides of shapes 0..14 as N W E S bits (corners and odd shapes show the outer ground).
    static const int inner_sides[15] = {1, 2, 4, 0, 8, 0, 0, 0, 10, 12, 3, 5, 9, 3, 14};
    for (const Family f : {Family{128, SAND, EARTH}, Family{144, EARTH, MOUNTAIN},
                           Family{176, SAND, SPICE}, Family{192, SPICE, THICK}}) {
        if (id >= f.first && id < f.first + 15) {
            return (inner_sides[id - f.first] >> side & 1) != 0 ? f.inner : f.outer;
        }
    }
    return plain_ground(id);
}

// Cells whose side does not show the ground its neighbour shows back.
std::vector<std::string> seams()
{
    std::vector<std::string> out;
    const int n = state().map_size - 1;
    for (int row = 1; row <= n; ++row) {
        for (int col = 1; col <= n; ++col) {
            const int id = map_cell(col, row)->terrain;
            if (col < n && side_ground(id, 2) != side_ground(map_cell(col + 1, row)->terrain, 1)) {
                out.push_back(std::to_string(col) + ":" + std::to_string(row) + " E");
            }
            if (row < n && side_ground(id, 3) != side_ground(map_cell(col, row + 1)->terrain, 0)) {
                out.push_back(std::to_string(col) + ":" + std::to_string(row) + " S");
            }
        }
    }
    return out;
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
