// The list of pages: a page is its folder and one line here. This is the one file of the
// application core that includes the pages' folders; the pages reach each other only through the
// interfaces they provide.
#include "shell/app/pages.h"

#include "shell/about/about_page.h"
#include "shell/app/kit/tool_pictures.h"
#include "shell/app/main_window.h"
#include "shell/buildings/buildings_page.h"
#include "shell/button_maker/button_maker_service.h"
#include "shell/element_editor/element_editor_service.h"
#include "shell/fm_instrument_editor/fm_instrument_editor.h"
#include "shell/gfx_importer/gfx_importer_service.h"
#include "shell/icon_editor/icon_editor_service.h"
#include "shell/map_editor/map_page.h"
#include "shell/melody_options/melody_options.h"
#include "shell/mentats/mentat_page.h"
#include "shell/metatile_editor/metatile_page.h"
#include "shell/modulation_editor/modulation_editor.h"
#include "shell/mosaic_editor/mosaic_editor.h"
#include "shell/music_database/music_database_view.h"
#include "shell/options/options_page.h"
#include "shell/palette_editor/palette_editor.h"
#include "shell/psg_instrument_editor/psg_instrument_editor.h"
#include "shell/regions/regions_page.h"
#include "shell/samples_editor/samples_editor.h"
#include "shell/screen_export/export_window_service.h"
#include "shell/screens/screens_page.h"
#include "shell/sounds/sounds_page.h"
#include "shell/texts/dialogs_page.h"
#include "shell/texts/language_page.h"
#include "shell/unit_gfx_editor/unit_gfx_editor_service.h"
#include "shell/units/units_page.h"

namespace shell {

namespace {

using MakePage = std::unique_ptr<Page> (*)();

template <void (*Register)(Registry&)> std::unique_ptr<Page> handlers_page()
{
    return std::make_unique<HandlersPage>(Register);
}

// The kit's pictures, which several pages show.
std::unique_ptr<Page> kit_pictures()
{
    return std::make_unique<HandlersPage>([](Registry&) {}, TOOL_PICTURES);
}

// Every page once, in the order the core calls them: the pages with controls first, in the order
// their controls are made (the Mentats panel's three tabs together), then the parts without a
// page of their own.
constexpr MakePage PAGES[] = {
    make_options_page,
    make_sounds_page,
    make_dialogs_page,
    make_buildings_page,
    make_about_page,
    make_language_page,
    make_map_editor_page,
    make_mentat_page,
    [] { return make_screens_page(PAGE_MENTATS); },
    [] { return make_regions_page(PAGE_MENTATS); },
    make_metatile_editor_page,
    make_units_page,
    [] { return make_music_database_view(PAGE_SOUNDS); },
    make_button_maker,
    make_palette_editor_page,
    make_icon_editor_page,
    make_unit_gfx_editor_page,
    handlers_page<register_psg_instrument_editor>,
    handlers_page<register_modulation_editor>,
    handlers_page<register_melody_options>,
    make_samples_editor,
    handlers_page<register_fm_instrument_editor>,
    make_element_editor_page,
    handlers_page<register_screen_export>,
    make_gfx_importer_page,
    make_mosaic_editor_page,
    kit_pictures,
};

} // namespace

void register_pages(Registry& registry, std::span<const MakePage> more)
{
    for (MakePage make : PAGES)
        registry.add_page(make());
    for (MakePage make : more)
        registry.add_page(make());
    register_main_window_handlers(registry);
}

} // namespace shell
