// Listed tables written into their file from the program's layout.
#include "buildtree/listed_table_writes.h"

#include "buildtree/asm_layout.h"
#include "buildtree/asm_source.h"
#include "buildtree/tree_tables.h"
#include "buildtree/tree_text.h"

#include <optional>

namespace buildtree {

namespace {

// The layout's lines of the table labelled on line `from`: the program's own layout puts each
// table under a label of its own.
void append_table_lines(AsmSource& file, const AsmSource& layout, std::size_t from)
{
    for (std::size_t i = from;
         i < layout.size() && (i == from || layout.statement(i).label.empty()); ++i) {
        file.insert_line(file.size(), layout.text(i));
    }
}

} // namespace

bool holds_code(const AsmSource& source)
{
    for (std::size_t i = 0; i < source.size(); ++i) {
        if (source.statement(i).has_code()) {
            return true;
        }
    }
    return false;
}

ListedTablesWrite write_listed_tables(std::string_view tree_path,
                                      const std::vector<std::string>& layout_lines,
                                      std::initializer_list<std::string_view> names)
{
    const std::string layout_bytes = tree_text_bytes(layout_lines);
    std::optional<AsmSource> file = AsmSource::read(tree_path);
    if (!file || !holds_code(*file)) {
        return {layout_bytes, ""};
    }
    const AsmSource layout = AsmSource::from_bytes(layout_bytes);
    const AsmLayout laid_out(layout);
    for (const std::string_view name : names) {
        const TreeTable& table = tree_table(name);
        const std::optional<std::size_t> from = layout.find_label(name);
        if (!from) {
            continue;
        }
        const std::optional<std::size_t> at = file->find_label(name);
        if (!at) {
            append_table_lines(*file, layout, *from);
            continue;
        }
        const std::vector<AsmValue> data = read_tree_table_at(laid_out, layout, *from, table);
        std::vector<std::optional<std::string>> values;
        for (const AsmValue& value : data) {
            values.emplace_back(value.text);
        }
        TableWrite how;
        if (!data.empty()) {
            how.per_line = layout.statement(data.front().line).operands.size();
            how.style = layout.text(data.front().line);
        }
        std::string refusal = write_tree_table(*file, *at, table, values, how);
        if (!refusal.empty()) {
            return {"", std::move(refusal)};
        }
    }
    return {file->bytes(), ""};
}

} // namespace buildtree
