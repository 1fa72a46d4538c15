// Number fields as a Save takes them: each held to the range its file's row holds, so a typed
// number never wraps into another meaning on the way to the file.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace shell {

// The whole numbers a row of a file holds.
struct NumberRange {
    std::int64_t low;
    std::int64_t high;
};
constexpr NumberRange BYTE_RANGE{0, UINT8_MAX};
constexpr NumberRange WORD_RANGE{0, UINT16_MAX};

// The characters a field needs to show every number of the range, a minus sign included.
int number_length(NumberRange range);

// A field, what its caption calls it and the range of its row in the file.
struct NumberField {
    int control;
    const char* name;
    std::int64_t low;
    std::int64_t high;
};

// The field's number held to [low, high]; the field then shows the value held when it showed
// another. Empty, with a box naming the field, when its text is no number.
std::optional<std::int64_t> hold_number_field(const NumberField& field);

// Every existing field held as hold_number_field does. A text that is no number refuses them all
// (one box, naming its field) before any field changes: false, and the Save writes nothing.
bool hold_number_fields(std::span<const NumberField> fields);

// Gives every existing field room for each number of its row's range (and for the text it shows):
// a toolkit shows nothing of a text longer than its field takes.
void fit_number_fields(std::span<const NumberField> fields);

// The box that refuses a text that is no number.
void refuse_number_text(const char* name, const std::string& text);

} // namespace shell
