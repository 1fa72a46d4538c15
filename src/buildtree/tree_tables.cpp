// The list of the tree's tables, and their reads and writes through the layout.
#include "buildtree/tree_tables.h"

#include "buildtree/asm_layout.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

namespace buildtree {

namespace {

using enum TableExtent;

// Grouped by the files that hold them, each entry with designated fields. An entry gives what the
// game reads, not how the sample tree happens to lay it out.
constexpr TreeTable TABLES[] = {
    // -- texts: names, passwords, dialogs --
    // include.asm's pointers to the name texts, one per unit or building type, and to the block
    // animation of each of the game's building animations.
    {.name = "unit_names_eng", .file = "include.asm", .element_size = 4, .count = 32},
    {.name = "unit_names_rus", .file = "include.asm", .element_size = 4, .count = 32},
    {.name = "buildings_names_eng", .file = "include.asm", .element_size = 4, .count = 19},
    {.name = "buildings_names_rus", .file = "include.asm", .element_size = 4, .count = 19},
    {.name = "builds_anim", .file = "include.asm", .element_size = 4, .count = 60},
    // Texts the game reads from a label to their 0: a unit's or building's name (the label the
    // name pointers give), a level password.
    {.name = "name text", .element_size = 1, .extent = TERMINATOR, .family = true},
    {.name = "password text", .element_size = 1, .extent = TERMINATOR, .family = true},

    // -- rules, lists, palettes, sounds --

    // -- graphics, maps, screens --
    {.name = "mod_pal2",
     .file = "gfx\\palettes\\ico_fact_pal.asm",
     .element_size = 2,
     .extent = COUNT,
     .count = 3},
};

} // namespace

std::span<const TreeTable> tree_tables()
{
    return TABLES;
}

const TreeTable& tree_table(std::string_view name)
{
    for (const TreeTable& table : tree_tables()) {
        if (table.name == name) {
            return table;
        }
    }
    std::fprintf(stderr, "zoq: the table \"%.*s\" is not in the list of tables\n",
                 static_cast<int>(name.size()), name.data());
    std::abort();
}

std::vector<AsmValue> read_tree_table_at(const AsmLayout& layout, const AsmSource& source,
                                         std::size_t label_line, const TreeTable& table)
{
    const int size = table.element_size;
    switch (table.extent) {
    case COUNT:
        return layout.elements(label_line, size, table.count);
    case TERMINATOR:
        return layout.elements_to(label_line, size, table.terminator);
    case END_LABEL: {
        const std::optional<std::size_t> end = source.find_label(table.end_label);
        return end ? layout.elements_until(label_line, size, *end) : std::vector<AsmValue>{};
    }
    case DATA_COUNT: {
        const std::vector<AsmValue> first = layout.elements(label_line, size, 1);
        const std::optional<std::int64_t> count =
            first.empty() ? std::nullopt : first.front().number();
        if (!count || *count < 0) {
            return first;
        }
        return layout.elements(label_line, size, 1 + static_cast<std::size_t>(*count));
    }
    }
    return {};
}

std::vector<AsmValue> read_tree_table(const AsmLayout& layout, const AsmSource& source,
                                      const TreeTable& table)
{
    const std::optional<std::size_t> line = source.find_label(table.name);
    return line ? read_tree_table_at(layout, source, *line, table) : std::vector<AsmValue>{};
}

std::vector<AsmValue> read_tree_table(const AsmSource& source, const TreeTable& table)
{
    return read_tree_table(AsmLayout(source), source, table);
}

std::string write_tree_table(AsmSource& source, std::size_t label_line, const TreeTable& table,
                             const std::vector<std::optional<std::string>>& values, TableWrite how)
{
    how.reach = TableReach::LISTED;
    how.table = &table;
    if (how.name.empty()) {
        how.name = std::string(table.name);
    }
    return write_table(source, label_line, values, how);
}

} // namespace buildtree
