// The track list menu's editor items: the song's FM instruments, PSG instruments or modulations
// read into the sound tables, then their editor opened with the main window disabled.
#include "buildtree/tree_file.h"
#include "platform/os/paths.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/model.h"
#include "shell/app/main_window.h"
#include "shell/app/page_interfaces.h"
#include "shell/app/registry.h"
#include "shell/app/state.h"
#include "shell/sounds/sounds_page.h"
#include "sound/project_instruments.h"
#include "sound/sound_state.h"

#include <filesystem>
#include <functional>

namespace shell {

namespace {

constexpr int ITEM_FM_INSTRUMENTS = 3;
constexpr int ITEM_PSG_INSTRUMENTS = 4;
constexpr int ITEM_MODULATION = 7;
constexpr const char* ATTENTION = "Attention | Внимание";

template <class Record> void fill_table(std::vector<Record>& table, std::vector<Record> records)
{
    table.assign(1, Record{});
    for (Record& record : records)
        table.push_back(std::move(record));
}

void on_item(const ui::Event& event)
{
    const std::filesystem::path project = selected_track_project();
    if (project.empty())
        return;
    sound::State& ss = sound::state();
    const Registry& registry = state().registry;
    switch (event.menu_item) {
    case ITEM_FM_INSTRUMENTS:
        fill_table(ss.instruments, sound::read_project_fm_instruments(project));
        if (ss.instruments.size() == 1) {
            ui::message_box(ATTENTION, "This track no have any FM instruments. | Этот трек не "
                                       "имеет FM инструментов.");
            return;
        }
        registry.need<iface::FmInstrumentEditor>().run();
        break;
    case ITEM_PSG_INSTRUMENTS:
        fill_table(ss.instruments, sound::read_project_psg_instruments(project));
        if (ss.instruments.size() == 1) {
            ui::message_box(ATTENTION, "This track no have any PSG instruments. | Этот трек не "
                                       "имеет PSG инструментов.");
            return;
        }
        registry.need<iface::PsgInstrumentEditor>().run();
        break;
    case ITEM_MODULATION:
        fill_table(ss.modulations, sound::read_project_modulations(project));
        if (ss.modulations.size() == 1) {
            ui::message_box(ATTENTION,
                            "This track no have any Modulation. | Этот трек не имеет Модуляций.");
            return;
        }
        registry.need<iface::ModulationEditor>().run();
        break;
    default:
        break;
    }
}

} // namespace

std::filesystem::path selected_track_project()
{
    ui::Model& m = ui::model();
    const int row = m.state(LIST_ITEMS);
    const std::string text = m.item_text(LIST_ITEMS, row);
    if (row < 0 || text.empty())
        return {};
    return track_project_path(row, text);
}

void register_track_list_menu(Registry& registry)
{
    registry.add_menu_items({ITEM_FM_INSTRUMENTS, ITEM_PSG_INSTRUMENTS, ITEM_MODULATION}, on_item);
}

} // namespace shell
