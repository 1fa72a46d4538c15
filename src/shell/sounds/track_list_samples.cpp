// The track list menu's "Samples" item: the song's DAC samples and DAC instruments read into the
// sound tables, then the samples editor opened on them with the main window disabled.
#include "platform/ui/dialogs.h"
#include "shell/app/page_interfaces.h"
#include "shell/app/registry.h"
#include "shell/app/state.h"
#include "shell/sounds/sounds_page.h"
#include "sound/project_instruments.h"
#include "sound/sound_state.h"

#include <filesystem>

namespace shell {

namespace {

constexpr int ITEM_SAMPLES = 2;

void on_samples(const ui::Event&)
{
    const std::filesystem::path project = selected_track_project();
    if (project.empty())
        return;
    sound::ProjectSamples read = sound::read_project_samples(project);
    sound::State& ss = sound::state();
    ss.samples.assign(1, sound::SampleRecord{});
    ss.instruments.assign(1, sound::InstrumentRecord{});
    for (sound::SampleRecord& sample : read.samples)
        ss.samples.push_back(std::move(sample));
    for (sound::InstrumentRecord& instrument : read.dac_instruments)
        ss.instruments.push_back(std::move(instrument));
    ss.samples_project = project;
    if (ss.samples.size() == 1) {
        ui::message_box("Attention | Внимание",
                        "This track no have any samples. | Этот трек не имеет сэмплов.");
        return;
    }
    if (state().bass_available != 1) {
        ui::message_box("attention! | внимание!",
                        "You didnt unpack bass.dll, so import samples is didnt work.\n\nВы не "
                        "распаковали bass.dll, так что импорт сэмплов не работает.");
        return;
    }
    state().registry.need<iface::SamplesEditor>().run();
}

} // namespace

void register_track_list_samples(Registry& registry)
{
    registry.add_menu_items({ITEM_SAMPLES}, on_samples);
}

} // namespace shell
