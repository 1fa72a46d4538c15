// The formatting passes over the map grid and the worker thread that runs them.
#include "maps/terrain_format.h"

#include "maps/map_grid.h"
#include "maps/state.h"

#include <algorithm>
#include <random>

namespace maps {

namespace {

constexpr int NONE = -1; // a block type not read (past the map's last row or column)
// The rule pass gives up after this many changes per cell of the map.
constexpr long CHANGES_PER_CELL = 64;

bool is_one_of(int value, std::initializer_list<int> set)
{
    for (int v : set) {
        if (v == value) {
            return true;
        }
    }
    return false;
}

struct PrepassCell {
    int r;
    int k;
    int n;

    std::int16_t& terrain(int row, int col) const
    {
        return state()
            .map_cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]
            .terrain;
    }
    int type_at(int row, int col) const { return block_type_of(terrain(row, col)); }
    void set(int row, int col, int id) const { terrain(row, col) = static_cast<std::int16_t>(id); }
};

// The cell two below (dr = 2) or two to the right (dc = 2), read only inside the map.
int type_two_away(const PrepassCell& p, int dr, int dc)
{
    const bool inside = dr != 0 ? p.r + 1 < p.n : p.k + 1 < p.n;
    return inside ? p.type_at(p.r + dr, p.k + dc) : NONE;
}

// The actions of a spice (8) or thick spice (9) cell. Below and to the right differ: a zore below
// is cleared, a zore to the right clears the spice cell itself.
void spice_actions(const PrepassCell& p, int c, int t, int dr, int dc)
{
    const bool below = dr == 1;
    const int nr = p.r + dr;
    const int nc = p.k + dc;
    if (is_one_of(t, {6, 7})) {
        p.set(p.r, p.k, below ? 132 : 130);
    } else if (t == 0) {
        if (c == 9) {
            p.set(p.r, p.k, 191);
        } else if (is_one_of(type_two_away(p, 2 * dr, 2 * dc), {1, 5})) {
            p.set(p.r, p.k, 127);
        }
    } else if (is_one_of(t, {1, 5})) {
        p.set(p.r, p.k, 127);
    } else if (is_one_of(t, {2, 3})) {
        if (below) {
            p.set(nr, nc, 127);
        } else {
            p.set(p.r, p.k, 127);
        }
    } else if (t == 8 && c == 8 && is_one_of(type_two_away(p, 2 * dr, 2 * dc), {1, 5})) {
        p.set(p.r, p.k, 127);
        p.set(nr, nc, 127);
    }
}

// The actions towards one neighbour (below: dr 1, dc 0; right: dr 0, dc 1) of a cell of type c.
void neighbour_actions(const PrepassCell& p, int c, int t, int dr, int dc)
{
    if (t == NONE) {
        return;
    }
    const bool below = dr == 1;
    const int nr = p.r + dr;
    const int nc = p.k + dc;
    const int edge_id = below ? 132 : 130; // a mountain below / to the right
    const auto two = [&] { return type_two_away(p, 2 * dr, 2 * dc); };
    const auto clear_two_if_spice = [&] {
        if (is_one_of(two(), {8, 9})) {
            p.set(p.r + 2 * dr, p.k + 2 * dc, 127);
        }
    };
    switch (c) {
    case 0:
        if (is_one_of(t, {6, 7})) {
            p.set(p.r, p.k, edge_id);
        } else if (t == 9) {
            p.set(nr, nc, 191);
        }
        break;
    case 1:
    case 5:
        if (t == 0 || (c == 5 && t == 1)) {
            clear_two_if_spice();
        } else if (is_one_of(t, {2, 3})) {
            p.set(nr, nc, 127);
        } else if (is_one_of(t, {8, 9})) {
            p.set(nr, nc, 127);
            clear_two_if_spice();
        }
        break;
    case 2:
    case 3:
        if (is_one_of(t, {6, 7})) {
            p.set(p.r, p.k, edge_id);
        } else if (is_one_of(t, {1, 4, 5, 8, 9})) {
            p.set(p.r, p.k, 127);
        }
        break;
    case 6:
    case 7:
        if (below ? is_one_of(t, {0, 2, 3, 9}) : is_one_of(t, {0, 2, 3, 8, 9})) {
            p.set(nr, nc, below ? 129 : 136);
        }
        break;
    case 8:
    case 9:
        spice_actions(p, c, t, dr, dc);
        break;
    default:
        break;
    }
}

void prepass_cell(int r, int k, int n)
{
    const PrepassCell p{r, k, n};
    const int c = p.type_at(r, k);
    const int below = r < n ? p.type_at(r + 1, k) : NONE;
    const int right = k < n ? p.type_at(r, k + 1) : NONE;
    neighbour_actions(p, c, below, 1, 0);
    neighbour_actions(p, c, right, 0, 1);
}

// Returns whether a cell changed: a row that writes what the cells hold keeps them.
bool apply_replacement(const TerrainPattern& w, int r, int k)
{
    auto& cells = state().map_cells;
    bool changed = false;
    const auto put = [&](int row, int col, std::int16_t id) {
        std::int16_t& terrain =
            cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)].terrain;
        if (id != 0 && terrain != id) {
            terrain = id;
            changed = true;
        }
    };
    put(r, k, w.centre);
    put(r, k - 1, w.left);
    put(r, k + 1, w.right);
    put(r - 1, k, w.up);
    put(r + 1, k, w.down);
    return changed;
}

int terrain_at(int r, int k)
{
    return state().map_cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)].terrain;
}

const TerrainRuleIndex& built_in_index()
{
    static const TerrainRuleIndex index(built_in_terrain_rules());
    return index;
}

} // namespace

void run_transition_prepass()
{
    const int n = state().map_size - 1;
    for (int r = 1; r <= n; ++r) {
        for (int k = 1; k <= n; ++k) {
            prepass_cell(r, k, n);
        }
    }
}

TerrainFormatOutcome run_terrain_rule_pass(const TerrainRuleTable& rules,
                                           const TerrainRuleIndex& index, std::uint32_t seed,
                                           std::stop_token stop, std::atomic<int>& progress)
{
    TerrainFormatOutcome outcome;
    std::mt19937 random(seed);
    const int n = state().map_size - 1;
    const long cap = CHANGES_PER_CELL * n * n;
    for (int r = 1; r <= n; ++r) {
        for (int k = 1; k <= n; ++k) {
            if (stop.stop_requested()) {
                outcome.stopped = true;
                return outcome;
            }
            const int rule =
                index.find(terrain_at(r, k), terrain_at(r, k - 1), terrain_at(r, k + 1),
                           terrain_at(r - 1, k), terrain_at(r + 1, k));
            if (rule == 0) {
                continue;
            }
            const TerrainRule& found = rules[static_cast<std::size_t>(rule)];
            std::uniform_int_distribution<int> variant(1, std::max<int>(1, found.variant_count));
            if (!apply_replacement(found.replacements[static_cast<std::size_t>(variant(random))], r,
                                   k)) {
                continue;
            }
            if (++outcome.changes >= cap) {
                outcome.capped = true;
                return outcome;
            }
            k = k > 1 ? k - 1 : k;
            r = r > 1 ? r - 1 : r;
        }
        progress.store(r, std::memory_order_relaxed);
    }
    outcome.finished = true;
    return outcome;
}

TerrainFormatOutcome format_terrain(std::uint32_t seed, std::stop_token stop,
                                    std::atomic<int>& progress)
{
    if (state().map_size <= 1) {
        return {};
    }
    run_transition_prepass();
    run_transition_prepass();
    return run_terrain_rule_pass(built_in_terrain_rules(), built_in_index(), seed, stop, progress);
}

TerrainFormatWorker::~TerrainFormatWorker()
{
    request_stop();
    join();
}

void TerrainFormatWorker::start(std::uint32_t seed)
{
    join();
    if (seed == 0) {
        seed = std::random_device{}();
    }
    m_progress.store(0);
    m_finished.store(false);
    m_thread = std::jthread([this, seed](std::stop_token stop) {
        m_outcome = format_terrain(seed, stop, m_progress);
        m_finished.store(true, std::memory_order_release);
    });
}

void TerrainFormatWorker::request_stop()
{
    m_thread.request_stop();
}

TerrainFormatOutcome TerrainFormatWorker::join()
{
    if (m_thread.joinable()) {
        m_thread.join();
    }
    return m_outcome;
}

} // namespace maps
