// The Dialogs page: its controls, the house buttons, the mission list and the registration. The
// house shown is only the caption of frame 432; the mission is the row of combo 433.
#include "shell/texts/dialogs_page.h"

#include "buildtree/mission_texts.h"
#include "buildtree/state.h"
#include "platform/ui/model.h"
#include "shell/app/main_window.h"
#include "shell/app/page_interfaces.h"
#include "shell/app/page_switch.h"
#include "shell/app/registry.h"

#include <array>

namespace shell {

namespace {

// The house buttons in control order, with their captions and house numbers.
struct HouseButton {
    int control;
    const char* caption;
    int house;
};
constexpr std::array<HouseButton, 5> HOUSE_BUTTONS = {{
    {BUTTON_HARKONNEN, "Harkonnen", 3},
    {BUTTON_ATREIDES, "Atreides", 1},
    {BUTTON_ORDOS, "Ordos", 2},
    {BUTTON_FREMENS, "Fremens", 4},
    {BUTTON_SARDAUKARS, "Sardaukars", 5},
}};

constexpr std::array<int, 5> EDITORS = {EDITOR_GREETING, EDITOR_BRIEFING, EDITOR_ADVICE,
                                        EDITOR_VICTORY, EDITOR_DEFEAT};

void text(int number, int x, int y, int w, int h, const char* caption)
{
    ui::model().create_control(number, ui::ControlKind::TEXT, x, y, w, h, caption);
}

void editor(int number, int x, int y, int h)
{
    ui::model().create_control(number, ui::ControlKind::EDITOR, x, y, 680, h);
}

void picture_button(int number, int x, int y, int picture)
{
    ui::Model& m = ui::model();
    m.create_control(number, ui::ControlKind::PICTURE_BUTTON, x, y, 64, 48);
    m.set_control_picture(number, picture);
}

void create_mission_controls()
{
    ui::Model& m = ui::model();
    m.create_control(FRAME_HOUSE, ui::ControlKind::FRAME, 5, 120, 700, 555);
    m.create_control(COMBO_MISSION, ui::ControlKind::COMBO, 15, 140, 150, 22);
    for (int row = 0; row < buildtree::MISSION_COUNT; ++row) {
        m.add_item(COMBO_MISSION, -1, "Миссия " + std::to_string(row + 1));
    }
    m.set_state(COMBO_MISSION, 0);
    m.enable_control(COMBO_MISSION, false);
    text(LABEL_PASSWORD, 185, 142, 70, 18, "password:");
    m.create_control(FIELD_PASSWORD, ui::ControlKind::TEXT_FIELD, 255, 140, 120, 20, "",
                     ui::OPTION_UPPER_CASE);
    m.set_max_length(FIELD_PASSWORD, buildtree::PASSWORD_LENGTH);
    m.enable_control(FIELD_PASSWORD, false);
    text(LABEL_BRIEFING, 15, 170, 680, 18, "Briefing | Инструктаж");
    editor(EDITOR_BRIEFING, 15, 190, 100);
    text(LABEL_ADVICE, 15, 295, 680, 18, "Advice | Совет");
    editor(EDITOR_ADVICE, 15, 315, 100);
    text(LABEL_VICTORY, 15, 420, 680, 18, "Victory | Победа");
    editor(EDITOR_VICTORY, 15, 440, 100);
    text(LABEL_DEFEAT, 15, 545, 680, 18, "Defeat | Поражение");
    editor(EDITOR_DEFEAT, 15, 565, 100);
}

int shown_house()
{
    return house_of_caption(ui::model().text(FRAME_HOUSE));
}

const std::string& dialog_text(int index)
{
    return buildtree::state().dialog_texts[static_cast<std::size_t>(index)];
}

} // namespace

void create_dialogs_page()
{
    ui::Model& m = ui::model();
    m.create_control(FRAME_GREETING, ui::ControlKind::FRAME, 5, 5, 700, 110,
                     "greeting | приветствие");
    editor(EDITOR_GREETING, 15, 25, 80);
    create_mission_controls();
    text(LABEL_DIALOGS_NOTE, 720, 370, 215, 120,
         "* save changed data before select new mission or house\n\n"
         "* сохраните измененные данные перед выбором новой миссии или дома");
    for (std::size_t i = 0; i < HOUSE_BUTTONS.size(); ++i) {
        picture_button(HOUSE_BUTTONS[i].control, 790, 10 + 55 * static_cast<int>(i),
                       PICTURE_FIRST_HOUSE_BUTTON + static_cast<int>(i));
    }
    picture_button(BUTTON_DIALOGS_SAVE, 790, 300, PICTURE_SAVE_BUTTON);
}

int house_of_caption(const std::string& caption)
{
    for (const HouseButton& button : HOUSE_BUTTONS) {
        if (caption == button.caption) {
            return button.house;
        }
    }
    return 0;
}

namespace {

// The password the passwords file holds for a label; "" when it has no such label.
std::string file_password(const std::string& label)
{
    const int index = buildtree::find_password(label);
    return index == 0 ? std::string()
                      : buildtree::state().passwords[static_cast<std::size_t>(index)].text;
}

} // namespace

void keep_typed_password(PasswordField& field)
{
    const std::string& label = field.shown_label;
    if (label.empty()) {
        return;
    }
    const std::string text = ui::model().text(FIELD_PASSWORD);
    if (text == file_password(label)) {
        field.typed.erase(label);
    } else {
        field.typed[label] = text;
    }
}

bool password_typed(const PasswordField& field)
{
    const std::string& label = field.shown_label;
    return !label.empty() && ui::model().text(FIELD_PASSWORD) != file_password(label);
}

bool passwords_typed(const PasswordField& field)
{
    return password_typed(field) || !field.typed.empty();
}

namespace {

void show_mission_texts(int house, int mission)
{
    for (const MissionEditor& editor : MISSION_EDITORS) {
        const int index = buildtree::mission_text_index(house, mission, editor.kind);
        ui::model().set_text(editor.control, dialog_text(index));
    }
}

void show_password(PasswordField& field, int house, int mission)
{
    ui::Model& m = ui::model();
    const std::string label = buildtree::password_label(house, mission);
    field.shown_label = label;
    if (label.empty()) {
        return;
    }
    // A mission the file has no label for shows an empty field, not the last one's password.
    const auto typed = field.typed.find(label);
    m.set_text(FIELD_PASSWORD, typed != field.typed.end() ? typed->second : file_password(label));
}

} // namespace

void show_mission_password(PasswordField& field, int house, int mission)
{
    show_mission_texts(house, mission);
    show_password(field, house, mission);
}

void refresh_dialogs_page(PasswordField& field, bool texts, bool passwords)
{
    const int house = shown_house();
    if (house == 0) {
        return;
    }
    ui::Model& m = ui::model();
    const int mission = m.state(COMBO_MISSION);
    if (texts) {
        m.set_text(EDITOR_GREETING, dialog_text(buildtree::greeting_index(house)));
        show_mission_texts(house, mission);
    }
    if (passwords) {
        show_password(field, house, mission);
    }
}

void on_house_button(PasswordField& field, const ui::Event& event)
{
    ui::Model& m = ui::model();
    for (const HouseButton& button : HOUSE_BUTTONS) {
        if (button.control != event.control) {
            continue;
        }
        keep_typed_password(field);
        m.set_text(FRAME_HOUSE, button.caption);
        m.enable_control(COMBO_MISSION, true);
        m.set_state(COMBO_MISSION, 0);
        m.set_text(FIELD_PASSWORD, "");
        m.enable_control(FIELD_PASSWORD, false);
        m.set_text(EDITOR_GREETING, dialog_text(buildtree::greeting_index(button.house)));
        show_mission_password(field, button.house, 0);
    }
}

void on_mission_list(PasswordField& field, const ui::Event& event)
{
    if (event.type != ui::TYPE_CHANGE) {
        return;
    }
    ui::Model& m = ui::model();
    const int house = shown_house();
    const int mission = m.state(COMBO_MISSION);
    if (house == 0 || mission < 0 || mission >= buildtree::MISSION_COUNT) {
        return;
    }
    keep_typed_password(field);
    show_mission_password(field, house, mission);
    if (mission == 0) {
        m.set_text(FIELD_PASSWORD, "");
    }
    m.enable_control(FIELD_PASSWORD, mission != 0);
}

void on_dialog_editor(const ui::Event& event)
{
    if (event.type != ui::TYPE_LOST_FOCUS) {
        return;
    }
    ui::Model& m = ui::model();
    m.set_text(event.control, normalise_dialog_text(m.text(event.control)));
}

void update_dialogs_button()
{
    const bool damaged = buildtree::state().dialogs_damaged == buildtree::DIALOGS_DAMAGED;
    ui::model().enable_control(BUTTON_DIALOGS, !damaged);
}

namespace {

void show_dialogs_controls(bool visible)
{
    show_range(430, 450, visible);
    show_item_browser(!visible);
}

bool dialogs_readable()
{
    return buildtree::state().dialogs_damaged != buildtree::DIALOGS_DAMAGED;
}

} // namespace

namespace {

class TypedTexts final : public iface::TypedTexts {
public:
    explicit TypedTexts(const PasswordField& field) : m_field(field) {}
    bool holds_typed_texts() const override { return dialog_texts_typed(); }
    bool holds_typed_passwords() const override { return passwords_typed(m_field); }

private:
    const PasswordField& m_field;
};

void take_language_switch(PasswordField& field, const Notice& notice)
{
    const bool texts = (notice.parts & DIALOG_TEXTS_READ) != 0;
    const bool passwords = (notice.parts & PASSWORDS_READ) != 0;
    // What was typed for the file read before has no place in this one.
    if (passwords)
        field.typed.clear();
    refresh_dialogs_page(field, texts, passwords);
    // The other language's dialogs file may be damaged, or whole again.
    update_dialogs_button();
}

} // namespace

void register_dialogs_page(Registry& registry, PasswordField& field)
{
    const auto bound = [&field](void (*handle)(PasswordField&, const ui::Event&)) {
        return [&field, handle](const ui::Event& event) { handle(field, event); };
    };
    registry.add_control_range(BUTTON_HARKONNEN, BUTTON_SARDAUKARS, bound(on_house_button));
    registry.add_controls({COMBO_MISSION}, bound(on_mission_list));
    for (const int number : EDITORS) {
        registry.add_controls({number}, on_dialog_editor);
    }
    registry.add_controls({BUTTON_DIALOGS_SAVE}, bound(on_dialogs_save));
    registry.provide<iface::TypedTexts>(std::make_unique<TypedTexts>(field));
    registry.listen(Document::LANGUAGE,
                    [&field](const Notice& notice) { take_language_switch(field, notice); });
}

namespace {

class DialogsPage : public Page {
public:
    DialogsPage() : Page(PAGE_DIALOGS) { m_main.button_enabled = dialogs_readable; }
    const MainPage* main_page() const override { return &m_main; }
    void register_handlers(Registry& registry) override
    {
        register_dialogs_page(registry, m_passwords);
    }
    void create_controls() override { create_dialogs_page(); }
    void show_controls(bool visible) override { show_dialogs_controls(visible); }
    bool unsaved_at_end() const override { return dialogs_hold_unsaved_edits(m_passwords); }
    void save_for_end() override
    {
        ui::Event click;
        click.kind = ui::EVENT_CONTROL;
        click.control = BUTTON_DIALOGS_SAVE;
        click.type = ui::TYPE_LEFT_CLICK;
        on_dialogs_save(m_passwords, click);
    }

private:
    PasswordField m_passwords;
    MainPage m_main{{PAGE_DIALOGS, BUTTON_DIALOGS, 2, 422, 421, "Dialogs | Диалоги"}};
};

} // namespace

std::unique_ptr<Page> make_dialogs_page()
{
    return std::make_unique<DialogsPage>();
}

} // namespace shell
