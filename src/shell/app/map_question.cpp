// The unsaved-map question: one text and one answer for every page and tool that drops the map.
#include "shell/app/map_question.h"

#include "platform/ui/dialogs.h"
#include "shell/app/page_buttons.h"
#include "shell/app/state.h"

namespace shell {

namespace {

// Without a provider of the loaded map there is no map to lose.
bool a_map_is_loaded()
{
    const Registry& registry = state().registry;
    return registry.provides<iface::LoadedMap>() && registry.need<iface::LoadedMap>().holds_map();
}

} // namespace

bool map_may_be_dropped(MapQuestion when)
{
    // Nothing to lose without a map.
    if (when == MapQuestion::ONLY_WITH_A_MAP && !a_map_is_loaded())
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
    const Registry& registry = state().registry;
    if (registry.provides<iface::LoadedMap>())
        registry.need<iface::LoadedMap>().drop_map();
    forget_rows_with_map();
}

} // namespace shell
