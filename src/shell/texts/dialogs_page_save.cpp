// The Dialogs page's Save and the text rules of its editors: the texts go into the table, and
// the dialogs file, backed up, and a changed password's passwords file are written together.
#include "shell/texts/dialogs_page.h"

#include "buildtree/mission_texts.h"
#include "buildtree/state.h"
#include "platform/audio/sounds.h"
#include "platform/os/text_codec.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/model.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace shell {

namespace {

// Replaces every `from` by `to`; true when something was replaced.
bool replace_all(std::string& text, std::string_view from, std::string_view to)
{
    bool replaced = false;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
        text.replace(at, from.size(), to);
        at += to.size();
        replaced = true;
    }
    return replaced;
}

std::string without_chars(std::string_view text, std::string_view chars)
{
    std::string out;
    for (const char c : text) {
        if (chars.find(c) == std::string_view::npos) {
            out += c;
        }
    }
    return out;
}

std::size_t character_count(std::string_view utf8)
{
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < utf8.size(); ++count) {
        os::utf8_next(utf8, pos);
    }
    return count;
}

std::string trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A text as it can stand between apostrophes on one row: quotes and apostrophes dropped, line
// breaks made blanks. Leaving an editor does this and more; a Save whose editor kept the focus
// must not write a row that breaks the file.
std::string text_for_file(const std::string& text)
{
    std::string out = without_chars(text, "\"'");
    replace_all(out, "\r\n", " ");
    replace_all(out, "\r", " ");
    replace_all(out, "\n", " ");
    return out;
}

// The editors the shown house and mission fill, each with its text's place in the table.
template <class Call> void each_shown_text(int house, int mission, Call call)
{
    call(EDITOR_GREETING, buildtree::greeting_index(house));
    for (const MissionEditor& editor : MISSION_EDITORS) {
        call(editor.control, buildtree::mission_text_index(house, mission, editor.kind));
    }
}

// The editors' texts into the table: the greeting of `house` and the texts of its `mission`.
void store_texts(int house, int mission)
{
    ui::Model& m = ui::model();
    std::vector<std::string>& texts = buildtree::state().dialog_texts;
    each_shown_text(house, mission, [&](int control, int index) {
        const std::string text = text_for_file(m.text(control));
        if (text != m.text(control)) {
            m.set_text(control, text);
        }
        texts[static_cast<std::size_t>(index)] = text;
    });
}

// Why a password may not be taken for `label` (entry `index` of the table, 0: the file lacks the
// label); "" when it may. A mission whose label the file lacks has no entry to take a password: a
// typed one is refused, not dropped. The password of a mission not shown is named by its label.
std::string password_refusal(int index, const std::string& label, const std::string& password,
                             bool shown)
{
    if (index == 0) {
        return password.empty() ? ""
                                : "password not saved: there is no label " + label +
                                      " in the passwords file | пароль не сохранен: в файле "
                                      "паролей нет метки " +
                                      label;
    }
    const std::string named = shown ? "" : label + " ";
    if (character_count(password) < static_cast<std::size_t>(buildtree::PASSWORD_LENGTH)) {
        return named + "password cant be less, than 10 symbols | " + named +
               "пароль не может быть меньше 10 символов";
    }
    if (password.find('"') != std::string::npos) {
        // The password is written between double quotes: one inside would end it there.
        return named + "password cant contain the \" sign | " + named +
               "пароль не может содержать знак \"";
    }
    return "";
}

// The passwords typed for missions, the shown mission's among them, taken into the table for the
// Save to write. One that breaks a rule is refused with its box and stays typed.
void take_passwords(PasswordField& field)
{
    buildtree::State& s = buildtree::state();
    keep_typed_password(field);
    std::vector<std::pair<std::string, std::string>> passwords(field.typed.begin(),
                                                               field.typed.end());
    // The shown password is checked even when it is the file's, as it always was.
    const std::string shown = field.shown_label;
    if (!shown.empty() && !field.typed.contains(shown)) {
        passwords.emplace_back(shown, ui::model().text(FIELD_PASSWORD));
    }
    for (const auto& [label, password] : passwords) {
        const int index = buildtree::find_password(label);
        const std::string refusal = password_refusal(index, label, password, label == shown);
        if (!refusal.empty()) {
            ui::message_box("error | ошибка", refusal);
            continue;
        }
        if (index != 0 && s.passwords[static_cast<std::size_t>(index)].text != password) {
            s.passwords[static_cast<std::size_t>(index)].text = password;
            s.passwords_dirty = 1;
        }
        field.typed.erase(label);
    }
}

} // namespace

std::string normalise_dialog_text(const std::string& text)
{
    // The editor takes line breaks, the file's one row does not.
    std::string out = text_for_file(os::utf8_to_upper(text));
    replace_all(out, " ,", ",");
    bool changed = true;
    while (changed) {
        changed = replace_all(out, "  ", " ");
        changed = replace_all(out, ". ", ".") || changed;
        changed = replace_all(out, " .", ".") || changed;
    }
    out = trimmed(out);
    if (out.empty() || (out.back() != '.' && out.back() != '!' && out.back() != '?')) {
        out += '.';
    }
    return out;
}

bool dialog_texts_typed()
{
    const ui::Model& m = ui::model();
    const buildtree::State& s = buildtree::state();
    bool typed = false;
    const int house = house_of_caption(m.text(FRAME_HOUSE));
    const int mission = m.state(COMBO_MISSION);
    if (house != 0 && mission >= 0 && mission < buildtree::MISSION_COUNT) {
        each_shown_text(house, mission, [&](int control, int index) {
            typed = typed || text_for_file(m.text(control)) !=
                                 s.dialog_texts[static_cast<std::size_t>(index)];
        });
    }
    return typed;
}

bool dialogs_hold_unsaved_edits(const PasswordField& field)
{
    return passwords_typed(field) || dialog_texts_typed();
}

void on_dialogs_save(PasswordField& field, const ui::Event& event)
{
    ui::Model& m = ui::model();
    const int house = house_of_caption(m.text(FRAME_HOUSE));
    const int mission = m.state(COMBO_MISSION);
    if (event.type != ui::TYPE_LEFT_CLICK || house == 0 || mission < 0 ||
        mission >= buildtree::MISSION_COUNT) {
        audio::play_sound(audio::REFUSAL_SOUND);
        return;
    }
    buildtree::State& s = buildtree::state();
    if (s.dialogs_damaged == buildtree::DIALOGS_DAMAGED) {
        // The table holds only the texts before the damage: writing it would lose the rest.
        audio::play_sound(audio::REFUSAL_SOUND);
        ui::message_box("Attention | Внимание", "file of dialogs probably is corrupted | файл "
                                                "диалогов по всей видимости поврежден");
        return;
    }
    m.enable_control(BUTTON_DIALOGS_SAVE, false);
    // A picture button takes no keyboard focus: the editor still being typed in gets the text
    // rules now, as leaving it would have given them.
    const int focused = m.focused_control();
    if (focused == EDITOR_GREETING || focused == EDITOR_BRIEFING || focused == EDITOR_ADVICE ||
        focused == EDITOR_VICTORY || focused == EDITOR_DEFEAT) {
        m.set_text(focused, normalise_dialog_text(m.text(focused)));
    }
    store_texts(house, mission);
    take_passwords(field);
    // Texts and passwords are written together or not at all; the marks left set keep them
    // waiting for the next Save.
    for (const buildtree::Problem& problem : buildtree::save_dialogs_files(
             s.lang_ru_dialogs != 0, s.lang_ru_password != 0, s.passwords_dirty != 0)) {
        ui::message_box(problem.title, problem.text);
    }
    m.enable_control(BUTTON_DIALOGS_SAVE, true);
}

} // namespace shell
