// Benchmark: showing a unit on the Units page (every control filled, the unit's own controls
// made and the previous ones freed) on the sample tree, headless.
#include "buildtree/asm_line_list.h"
#include "buildtree/include_loader.h"
#include "buildtree/names_files.h"
#include "buildtree/state.h"
#include "buildtree/unit_table.h"
#include "platform/ui/model.h"
#include "shell/units/units_page.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

void open_units_page()
{
    std::filesystem::current_path(ZOQ_SAMPLE_TREE);
    buildtree::reset_state();
    buildtree::load_unit_building_names();
    buildtree::load_include_asm();
    buildtree::load_units_extras();
    buildtree::load_house_info();
    buildtree::read_unit_script_ids();
    ui::reset_model();
    ui::Model& m = ui::model();
    m.open_window(0, 0, 0, 1015, 680, "ZOQ");
    m.create_control(126, ui::ControlKind::LIST_VIEW, 720, 70, 210, 485);
    for (const shell::UnitRow& row : shell::unit_rows()) {
        m.add_item(126, -1, row.name + "\n" + row.bin_path);
    }
    shell::create_units_page();
}

// Alternates between units with and without their own controls (troopers, the devastator).
void BM_ShowUnit(benchmark::State& state)
{
    open_units_page();
    const int rows[] = {3, 11, 9, 26};
    std::size_t i = 0;
    for (auto _ : state) {
        shell::show_unit(rows[i++ % 4]);
    }
}
BENCHMARK(BM_ShowUnit)->Unit(benchmark::kMicrosecond);

} // namespace
