// The unsaved-map question: one text and one answer for every page and tool that drops the map.
#include "shell/app/map_question.h"

#include "platform/ui/dialogs.h"
#include "shell/app/state.h"

namespace shell {

bool map_may_be_dropped(MapQuestion when)
{
    const Services& services = state().registry.services;
    // Nothing to lose without a map; the Map Editor page answers 0 until a map is loaded.
    if (when == MapQuestion::ONLY_WITH_A_MAP && (!services.map_size || services.map_size() == 0))
        return true;
    const ui::MessageAnswer answer = ui::message_box(
        "attention | внимание",
        "if you have some changes on map or mission - you need to save it. you sure want to "
        "reload data?\n\nесли у вас есть изменения в редакторе карт или миссий - нужно сохранить "
        "их. вы готовы произвети перезагрузку данных?",
        ui::MessageButtons::YES_NO);
    return answer == ui::MessageAnswer::YES;
}

void drop_loaded_map()
{
    State& s = state();
    if (s.registry.services.unload_map)
        s.registry.services.unload_map();
    s.maps_list_row = -1;
}

} // namespace shell
