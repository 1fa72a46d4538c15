// Terrain formatting of the loaded map: a fixed pre-pass over block types, then a pass of the
// terrain rules, run by a worker that can be stopped and reports its row.
#pragma once

#include "maps/terrain_rules.h"

#include <atomic>
#include <cstdint>
#include <stop_token>
#include <thread>

namespace maps {

// How a formatting run ended.
struct TerrainFormatOutcome {
    bool finished = false; // the rule pass reached its end
    bool stopped = false;  // the stop token ended it early
    bool capped = false;   // rules kept undoing each other and the pass gave up
    long changes = 0;      // rules applied that changed a cell
};

// One transition pre-pass over the grid: fixed ids written from each cell's block type and the
// block types of the cells below and to the right.
void run_transition_prepass();

// The rule pass over the grid: each cell's rule (through `index`, built from `rules`) is applied
// with one of its variants drawn from `random`, and the scan steps back a row and a column after
// each change. `progress` gets the row after each row. Every write is one whole metatile id, so
// a stop between cells leaves a consistent map.
TerrainFormatOutcome run_terrain_rule_pass(const TerrainRuleTable& rules,
                                           const TerrainRuleIndex& index, std::uint32_t seed,
                                           std::stop_token stop, std::atomic<int>& progress);

// Two pre-passes and the rule pass of the built-in rules.
TerrainFormatOutcome format_terrain(std::uint32_t seed, std::stop_token stop,
                                    std::atomic<int>& progress);

// The formatting worker: one thread over the loaded map's grid. Nothing else may touch the grid
// between start() and join().
class TerrainFormatWorker {
public:
    TerrainFormatWorker() = default;
    ~TerrainFormatWorker();
    TerrainFormatWorker(const TerrainFormatWorker&) = delete;
    TerrainFormatWorker& operator=(const TerrainFormatWorker&) = delete;

    // Starts formatting with the random seed (a fresh one from the system when 0).
    void start(std::uint32_t seed = 0);
    // Asks the worker to stop after the cell it is on.
    void request_stop();
    // Waits for the worker to end. Returns how the run ended.
    TerrainFormatOutcome join();

    // The row the rule pass has finished (1 .. map size), for the progress bar.
    int progress() const { return m_progress.load(std::memory_order_relaxed); }
    // True once the worker has done its last step.
    bool finished() const { return m_finished.load(std::memory_order_acquire); }

private:
    std::jthread m_thread;
    std::atomic<int> m_progress{0};
    std::atomic<bool> m_finished{false};
    TerrainFormatOutcome m_outcome;
};

} // namespace maps
