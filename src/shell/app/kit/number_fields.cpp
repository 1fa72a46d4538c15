// Number fields held to their file's range.
#include "shell/app/kit/number_fields.h"

#include "buildtree/asm_text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/model.h"

#include <algorithm>

namespace shell {

int number_length(NumberRange range)
{
    return static_cast<int>(
        std::max(std::to_string(range.low).size(), std::to_string(range.high).size()));
}

void fit_number_fields(std::span<const NumberField> fields)
{
    ui::Model& m = ui::model();
    for (const NumberField& field : fields) {
        if (m.control_exists(field.control)) {
            const int shown = static_cast<int>(m.text(field.control).size());
            m.set_max_length(field.control,
                             std::max(number_length({field.low, field.high}), shown));
        }
    }
}

void refuse_number_text(const char* name, const std::string& text)
{
    ui::message_box("error | ошибка", std::string("\"") + name + "\": \"" + text +
                                          "\" is not a number, nothing is saved | \"" + name +
                                          "\": \"" + text + "\" не число, ничего не сохранено");
}

std::optional<std::int64_t> hold_number_field(const NumberField& field)
{
    ui::Model& m = ui::model();
    const std::string text = m.text(field.control);
    const std::optional<std::int64_t> value =
        buildtree::read_typed_number(text, field.low, field.high);
    if (!value) {
        refuse_number_text(field.name, text);
        return std::nullopt;
    }
    // A number within the range keeps the text it was typed as.
    if (buildtree::read_typed_number(text, INT64_MIN, INT64_MAX) != value) {
        m.set_text(field.control, std::to_string(*value));
    }
    return value;
}

bool hold_number_fields(std::span<const NumberField> fields)
{
    ui::Model& m = ui::model();
    for (const NumberField& field : fields) {
        if (m.control_exists(field.control) &&
            !buildtree::read_typed_number(m.text(field.control), field.low, field.high)) {
            refuse_number_text(field.name, m.text(field.control));
            return false;
        }
    }
    for (const NumberField& field : fields) {
        if (m.control_exists(field.control)) {
            hold_number_field(field);
        }
    }
    return true;
}

} // namespace shell
