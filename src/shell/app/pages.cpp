// The list of pages: a page is its folder and one line here, naming the folder and the maker its
// header declares. The list declares the makers itself, so the application core includes no
// page's folder; the pages reach each other only through the interfaces they provide.
#include "shell/app/pages.h"

#include "shell/app/main_window.h"

// Every page once, in the order the core calls them: the pages with controls first, in the order
// their controls are made (the Mentats panel's three tabs together), then the parts without a
// page of their own. scripts/check-pages holds every page folder here and in the docs.
#define ZOQ_PAGES(PAGE)                                                                            \
    PAGE("options", make_options_page)                                                             \
    PAGE("sounds", make_sounds_page)                                                               \
    PAGE("texts", make_dialogs_page)                                                               \
    PAGE("buildings", make_buildings_page)                                                         \
    PAGE("about", make_about_page)                                                                 \
    PAGE("texts", make_language_page)                                                              \
    PAGE("map_editor", make_map_editor_page)                                                       \
    PAGE("mentats", make_mentat_page)                                                              \
    PAGE("screens", make_screens_page)                                                             \
    PAGE("regions", make_regions_page)                                                             \
    PAGE("metatile_editor", make_metatile_editor_page)                                             \
    PAGE("units", make_units_page)                                                                 \
    PAGE("music_database", make_music_database_view)                                               \
    PAGE("button_maker", make_button_maker)                                                        \
    PAGE("palette_editor", make_palette_editor_page)                                               \
    PAGE("icon_editor", make_icon_editor_page)                                                     \
    PAGE("unit_gfx_editor", make_unit_gfx_editor_page)                                             \
    PAGE("psg_instrument_editor", make_psg_instrument_editor_page)                                 \
    PAGE("modulation_editor", make_modulation_editor_page)                                         \
    PAGE("melody_options", make_melody_options_page)                                               \
    PAGE("samples_editor", make_samples_editor)                                                    \
    PAGE("fm_instrument_editor", make_fm_instrument_editor_page)                                   \
    PAGE("element_editor", make_element_editor_page)                                               \
    PAGE("screen_export", make_screen_export_page)                                                 \
    PAGE("gfx_importer", make_gfx_importer_page)                                                   \
    PAGE("mosaic_editor", make_mosaic_editor_page)                                                 \
    PAGE("app/kit", make_kit_pictures_page)

namespace shell {

#define DECLARE_MAKER(folder, maker) std::unique_ptr<Page> maker();
ZOQ_PAGES(DECLARE_MAKER)
#undef DECLARE_MAKER

std::span<const MakePage> program_pages()
{
#define LIST_MAKER(folder, maker) maker,
    static constexpr MakePage PAGES[] = {ZOQ_PAGES(LIST_MAKER)};
#undef LIST_MAKER
    return PAGES;
}

void register_pages(Registry& registry, std::span<const MakePage> pages)
{
    for (MakePage make : pages)
        registry.add_page(make());
    register_main_window_handlers(registry);
}

} // namespace shell
