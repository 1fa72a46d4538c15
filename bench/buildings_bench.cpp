// Benchmark: showing a building on the Buildings page (every fixed control filled, the footprint
// preview drawn, the building's rule controls made and the previous ones freed) on the sample
// tree, headless.
#include "buildtree/asm_line_list.h"
#include "buildtree/build_rules.h"
#include "buildtree/building_bin.h"
#include "buildtree/include_loader.h"
#include "buildtree/names_files.h"
#include "buildtree/state.h"
#include "platform/ui/model.h"
#include "shell/buildings/buildings_page.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

void open_buildings_page()
{
    std::filesystem::current_path(ZOQ_SAMPLE_TREE);
    buildtree::reset_state();
    buildtree::load_unit_building_names();
    buildtree::IncludeAsmHooks hooks;
    hooks.decode_building = buildtree::decode_building_file;
    buildtree::load_include_asm(hooks);
    buildtree::load_house_info();
    buildtree::State& s = buildtree::state();
    buildtree::load_rule_files(s.build_rules, s.turret_params, s.starport_stock);
    ui::reset_model();
    ui::Model& m = ui::model();
    m.open_window(0, 0, 0, 1015, 680, "ZOQ");
    m.create_control(126, ui::ControlKind::LIST_VIEW, 720, 70, 210, 485);
    for (const shell::BuildingRow& row : shell::building_rows()) {
        m.add_item(126, -1, row.name + "\n" + row.bin_path);
    }
    shell::create_buildings_page();
}

// The heaviest rule pages (heavy factory, palace, rocket turret) and one without (windtrap).
void BM_ShowBuilding(benchmark::State& state)
{
    open_buildings_page();
    const int rows[] = {4, 2, 16, 9};
    std::size_t i = 0;
    for (auto _ : state) {
        shell::show_building(rows[i++ % 4]);
    }
}
BENCHMARK(BM_ShowBuilding)->Unit(benchmark::kMicrosecond);

} // namespace
