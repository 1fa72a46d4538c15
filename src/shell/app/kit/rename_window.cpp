// The rename window.
#include "shell/app/kit/rename_window.h"

#include "buildtree/names_files.h"
#include "buildtree/state.h"
#include "platform/os/text_codec.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/model.h"
#include "shell/app/kit/page_controls.h"
#include "shell/app/main_window.h"
#include "shell/app/registry.h"

#include <string>

namespace shell {

namespace {

// The name of record k of `kind`; nullptr for a number outside the table.
std::string* name_of(int k, buildtree::NameKind kind)
{
    buildtree::State& s = buildtree::state();
    if (kind == buildtree::NameKind::UNITS) {
        return k >= 1 && k <= buildtree::UNIT_COUNT ? &s.units[k].name : nullptr;
    }
    return k >= 1 && k <= buildtree::BUILDING_COUNT ? &s.buildings[k].name : nullptr;
}

std::size_t character_count(const std::string& utf8)
{
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < utf8.size(); ++count) {
        os::utf8_next(utf8, pos);
    }
    return count;
}

void back_to_main_window()
{
    ui::Model& m = ui::model();
    m.close_window(WINDOW_RENAME);
    m.enable_window(MAIN_WINDOW, true);
    m.activate_window(MAIN_WINDOW);
    m.use_window(MAIN_WINDOW);
}

} // namespace

void open_name_window(int k, buildtree::NameKind kind)
{
    const std::string* name = name_of(k, kind);
    if (!name) {
        return;
    }
    ui::Model& m = ui::model();
    m.enable_window(MAIN_WINDOW, false);
    // Wide enough that the window manager shows the whole title beside its buttons.
    constexpr int WIDTH = 260;
    m.open_window(WINDOW_RENAME, 0, 0, WIDTH, 70, "Name | Название",
                  ui::WINDOW_TITLE_BAR | ui::WINDOW_SYSTEM_MENU | ui::WINDOW_CENTRED, MAIN_WINDOW);
    m.create_control(TEXT_RENAME_RECORD, ui::ControlKind::TEXT, 0, 0, 10, 10, std::to_string(k));
    m.show_control(TEXT_RENAME_RECORD, false);
    m.create_control(FIELD_NEW_NAME, ui::ControlKind::TEXT_FIELD, 10, 10, WIDTH - 20, 20, *name);
    m.create_control(BUTTON_RENAME_OK, ui::ControlKind::BUTTON, (WIDTH - 50) / 2, 45, 50, 20, "OK");
}

void on_rename_ok(buildtree::NameKind kind)
{
    ui::Model& m = ui::model();
    const std::string name = m.text(FIELD_NEW_NAME);
    const std::size_t length = character_count(name);
    if (length == 0 || length > MAX_NAME_LENGTH) {
        ui::message_box("attention | внимание",
                        "name cant be empty or more 20 symbols | имя не может быть пустым или "
                        "иметь больше 20 символов");
        return;
    }
    const int k = static_cast<int>(field_value(TEXT_RENAME_RECORD, 1000));
    // Written as it stands, such a name would break its line or come back cut.
    const std::string unfit = buildtree::unfit_name_characters(kind, k, name);
    if (!unfit.empty()) {
        ui::message_box("attention | внимание", "name cant hold these symbols: " + unfit +
                                                    " | имя не может содержать символы: " + unfit);
        return;
    }
    if (std::string* record_name = name_of(k, kind)) {
        m.set_item_text(LIST_ITEMS, k - 1, 0, name);
        *record_name = name;
    }
    back_to_main_window();
}

bool on_rename_window_closed(const ui::Event& event)
{
    ui::Model& m = ui::model();
    if (event.kind != ui::EVENT_CLOSE_WINDOW || event.window != WINDOW_RENAME ||
        !m.window_exists(WINDOW_RENAME))
        return false;
    m.enable_window(MAIN_WINDOW, true);
    m.close_window(WINDOW_RENAME);
    m.use_window(MAIN_WINDOW);
    return true;
}

void register_rename_window(Registry& registry, int page, buildtree::NameKind kind)
{
    registry.add_page_menu_items(page, {ITEM_RENAME}, [kind](const ui::Event&) {
        open_name_window(ui::model().state(LIST_ITEMS) + 1, kind);
    });
    registry.add_page_controls(page, {BUTTON_RENAME_OK},
                               [kind](const ui::Event&) { on_rename_ok(kind); });
}

} // namespace shell
