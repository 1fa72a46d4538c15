// Fuzz target: the one reading of assembler sources on arbitrary bytes: lines cut and laid out,
// tables read by bytes, operands replaced in place, numbers read and written back in a file's
// notation. A source read and written without an edit must give back its bytes exactly.
#include "buildtree/asm_layout.h"
#include "buildtree/asm_source.h"
#include "buildtree/asm_table_writer.h"
#include "buildtree/asm_text.h"
#include "buildtree/tree_tables.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    buildtree::AsmSource source = buildtree::AsmSource::from_bytes(bytes);
    if (source.bytes() != bytes) {
        std::abort();
    }
    for (std::size_t i = 0; i < source.size(); ++i) {
        const buildtree::AsmStatement& statement = source.statement(i);
        buildtree::incbin_file(statement);
        for (const buildtree::AsmOperand& operand : statement.operands) {
            if (operand.begin > operand.end || operand.end > source.text(i).size()) {
                std::abort();
            }
            buildtree::parse_asm_quoted(operand.text);
            buildtree::eval_plus_minus_expression(operand.text);
            buildtree::read_number(operand.text);
            if (const std::optional<std::int64_t> n = buildtree::parse_asm_number(operand.text)) {
                if (buildtree::parse_asm_number(
                        buildtree::format_asm_number_like(operand.text, *n)) != n) {
                    std::abort();
                }
            }
        }
    }
    // Tables read by bytes from the first label, then written: a datum taken before an earlier
    // write rewrote its line must change nothing it does not name.
    const buildtree::AsmLayout layout(source);
    for (std::size_t i = 0; i < source.size(); ++i) {
        if (source.statement(i).label.empty()) {
            continue;
        }
        for (const int size : {1, 2, 4}) {
            layout.elements(i, size, 16);
            layout.elements_to(i, size, 0);
        }
        layout.read_to(i, 0);
        const std::vector<buildtree::AsmValue> table = layout.elements(i, 1, 64);
        if (!table.empty() && !table.front().composed) {
            source.set_value(table.front(), "$1F");
        }
        if (!table.empty() && !table.back().composed) {
            source.set_value(table.back(), "7");
        }
        const buildtree::TreeTable listed{.name = "fuzz", .element_size = 2, .count = 4};
        buildtree::TableWrite how;
        how.reach = buildtree::TableReach::LISTED;
        how.table = &listed;
        how.per_line = 2;
        buildtree::write_table(source, i, {"1", std::nullopt, "$FFFF", "'A'"}, how);
        buildtree::TableWrite after;
        after.reach = buildtree::TableReach::COUNT;
        after.place = buildtree::TablePlace::AFTER_DATA;
        buildtree::write_table(source, i, {"1", "2"}, after);
        break;
    }
    source.bytes();
    return 0;
}
