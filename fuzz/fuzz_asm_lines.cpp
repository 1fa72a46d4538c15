// Fuzz target: the one reading of assembler sources on arbitrary bytes: lines cut, tables found,
// operands replaced in place, numbers read and written back in a file's notation. A source read
// and written without an edit must give back its bytes exactly.
#include "buildtree/asm_source.h"
#include "buildtree/asm_table_writer.h"
#include "buildtree/asm_text.h"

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
    for (std::size_t i = 0; i < source.size(); ++i) {
        if (source.statement(i).label.empty()) {
            continue;
        }
        const std::vector<buildtree::AsmValue> table = source.table_at(i);
        if (!table.empty()) {
            source.set_value(table.front(), "$1F");
            source.set_value(table.back(), "7");
        }
        buildtree::TableWrite after;
        after.reach = buildtree::TableReach::TO_NEXT_LABEL;
        after.place = buildtree::TablePlace::AFTER_DATA;
        after.per_line = 2;
        buildtree::write_table(source, i, {"1", "2"}, after);
        break;
    }
    source.bytes();
    return 0;
}
