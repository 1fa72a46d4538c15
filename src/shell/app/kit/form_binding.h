// A page's form as one table of bindings, each row a control and the record field it stands for.
// Showing a record fills the controls through the rows and taking reads them back through the
// same rows, so a control cannot be shown and then forgotten by the Save, or the other way round.
#pragma once

#include "buildtree/asm_text.h"
#include "platform/ui/model.h"
#include "shell/app/kit/page_controls.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>

namespace shell {

template <typename Record> struct Binding {
    int control = 0;
    void (*show)(const Binding& row, const Record& record) = nullptr;
    void (*take)(const Binding& row, Record& record) = nullptr;
    // A digits field takes at most this; it shows whatever the record holds.
    std::uint32_t maximum = 0;
    // A combo: the item standing for a value (-1: none), and the value of an item.
    int (*item_of)(int combo, std::uint32_t value) = nullptr;
    std::uint32_t (*value_of)(int item) = nullptr;
    // Check boxes standing for the elements of an array field, in its order.
    const int* controls = nullptr;
};

template <typename Rows, typename Record> void show_form(const Rows& rows, const Record& record)
{
    for (const auto& row : rows) {
        row.show(row, record);
    }
}

template <typename Rows, typename Record> void take_form(const Rows& rows, Record& record)
{
    for (const auto& row : rows) {
        row.take(row, record);
    }
}

// The item for a value, or -1 when the combo has none for it.
inline int item_or_none(int combo, long item)
{
    return item >= 0 && item < ui::model().item_count(combo) ? static_cast<int>(item) : -1;
}

// A combo whose item k stands for the value k.
inline int same_item(int combo, std::uint32_t value)
{
    return item_or_none(combo, value);
}
inline std::uint32_t same_value(int item)
{
    return static_cast<std::uint32_t>(item);
}

namespace form {

template <auto Field> struct FieldOf;
template <typename R, typename T, T R::*Field> struct FieldOf<Field> {
    using Record = R;
    using Value = T;
};
template <auto Field> using RecordOf = typename FieldOf<Field>::Record;
template <auto Field> using ValueOf = typename FieldOf<Field>::Value;

} // namespace form

// A digits field: the value in decimal; taken back as its leading digits capped at `maximum`. A
// field still showing the record's value keeps it, even past `maximum`; an emptied field is no
// new value: it keeps the record's and shows it again.
template <auto Field>
constexpr Binding<form::RecordOf<Field>> bind_number(int control, std::uint32_t maximum)
{
    using Record = form::RecordOf<Field>;
    using Row = Binding<Record>;
    return {control,
            [](const Row& row, const Record& record) {
                ui::model().set_text(row.control,
                                     std::to_string(static_cast<std::uint32_t>(record.*Field)));
            },
            [](const Row& row, Record& record) {
                ui::Model& m = ui::model();
                const std::string shown = std::to_string(static_cast<std::uint32_t>(record.*Field));
                const std::string text = m.text(row.control);
                if (text.empty()) {
                    m.set_text(row.control, shown);
                } else if (text != shown) {
                    record.*Field =
                        static_cast<form::ValueOf<Field>>(field_value(row.control, row.maximum));
                }
            },
            maximum};
}

// A field of a signed number, shown as the record holds it and taken back as the tree reads its
// numbers, whatever the field shows: the page holds the field to its range before taking.
template <auto Field> constexpr Binding<form::RecordOf<Field>> bind_signed(int control)
{
    using Record = form::RecordOf<Field>;
    using Row = Binding<Record>;
    return {control,
            [](const Row& row, const Record& record) {
                ui::model().set_text(row.control, std::to_string(static_cast<long>(record.*Field)));
            },
            [](const Row& row, Record& record) {
                record.*Field = static_cast<form::ValueOf<Field>>(
                    buildtree::read_number(ui::model().text(row.control)));
            }};
}

// A combo; one showing no item (a value it has none for), or still the item the field's value
// gives, leaves the field as it is: several values may show as one item.
template <auto Field>
constexpr Binding<form::RecordOf<Field>> bind_combo(int combo, int (*item_of)(int, std::uint32_t),
                                                    std::uint32_t (*value_of)(int))
{
    using Record = form::RecordOf<Field>;
    using Row = Binding<Record>;
    return {combo,
            [](const Row& row, const Record& record) {
                ui::model().set_state(row.control, row.item_of(row.control, record.*Field));
            },
            [](const Row& row, Record& record) {
                const int item = ui::model().state(row.control);
                if (item >= 0 && item != row.item_of(row.control, record.*Field)) {
                    record.*Field = static_cast<form::ValueOf<Field>>(row.value_of(item));
                }
            },
            0,
            item_of,
            value_of};
}

// A check box for a 0/1 field.
template <auto Field> constexpr Binding<form::RecordOf<Field>> bind_check(int control)
{
    using Record = form::RecordOf<Field>;
    using Row = Binding<Record>;
    return {control,
            [](const Row& row, const Record& record) {
                ui::model().set_state(row.control, record.*Field ? 1 : 0);
            },
            [](const Row& row, Record& record) {
                record.*Field = ui::model().state(row.control) == 1;
            }};
}

// One check box per element of an array of 0/1 fields; the row keeps `controls` by address, so it
// is a constant of the page.
template <auto Field, std::size_t N>
constexpr Binding<form::RecordOf<Field>> bind_checks(const std::array<int, N>& controls)
{
    static_assert(N == std::tuple_size_v<form::ValueOf<Field>>);
    using Record = form::RecordOf<Field>;
    using Row = Binding<Record>;
    Row binding{controls[0],
                [](const Row& row, const Record& record) {
                    for (std::size_t i = 0; i < N; ++i) {
                        ui::model().set_state(row.controls[i], (record.*Field)[i] ? 1 : 0);
                    }
                },
                [](const Row& row, Record& record) {
                    for (std::size_t i = 0; i < N; ++i) {
                        (record.*Field)[i] = ui::model().state(row.controls[i]) == 1;
                    }
                }};
    binding.controls = controls.data();
    return binding;
}

// A list with check boxes: row r stands for element First + r of an array of 0/1 fields.
template <auto Field, std::size_t First>
constexpr Binding<form::RecordOf<Field>> bind_list_checks(int list)
{
    using Record = form::RecordOf<Field>;
    using Row = Binding<Record>;
    constexpr std::size_t END = std::tuple_size_v<form::ValueOf<Field>>;
    return {list,
            [](const Row& row, const Record& record) {
                for (std::size_t i = First; i < END; ++i) {
                    ui::model().set_item_checked(row.control, static_cast<int>(i - First),
                                                 (record.*Field)[i] != 0);
                }
            },
            [](const Row& row, Record& record) {
                for (std::size_t i = First; i < END; ++i) {
                    (record.*Field)[i] =
                        ui::model().item_checked(row.control, static_cast<int>(i - First)) ? 1 : 0;
                }
            }};
}

} // namespace shell
