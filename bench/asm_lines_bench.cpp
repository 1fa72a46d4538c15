// Benchmark: reading a 10,000-line assembler source line by line and cutting every line; laying
// out a table that holds a large repeat; reading and editing a table file that ends in a repeat
// of four million bytes.
#include "buildtree/asm_layout.h"
#include "buildtree/asm_source.h"
#include "buildtree/asm_table_writer.h"
#include "buildtree/asm_text.h"
#include "buildtree/tree_tables.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

namespace {

// A source in the tree's own style: labels, data rows, incbin and equ lines, comments.
std::string make_source(int line_count)
{
    std::string text;
    for (int i = 0; i < line_count; ++i) {
        switch (i % 8) {
        case 0:
            text += "label_" + std::to_string(i) + ":\t\t; block " + std::to_string(i);
            break;
        case 1:
            text += "\t\tdc.w\t$" + std::to_string(1000 + i) + ", " + std::to_string(i);
            break;
        case 2:
            text += "\t\tdc.l\tlabel_" + std::to_string(i - 2) + " |1";
            break;
        case 3:
            text += "\t\tincbin\tgfx\\tiles\\tile_" + std::to_string(i) + ".smd\t; tiles";
            break;
        case 4:
            text += "spr_" + std::to_string(i) + " equ (spr_" + std::to_string(i - 4) + "-4)";
            break;
        case 5:
            text += "\t\tdc.b\t1, 2, 3, 4, 5, 6, 7, 8";
            break;
        case 6:
            text += "; \xea\xee\xec\xec\xe5\xed\xf2\xe0\xf0\xe8\xe9";
            break;
        default:
            break;
        }
        text += "\r\n";
    }
    return text;
}

void read_and_cut_lines(benchmark::State& state)
{
    const std::string source = make_source(10000);
    for (auto _ : state) {
        const buildtree::AsmSource file = buildtree::AsmSource::from_bytes(source);
        std::size_t total = 0;
        for (std::size_t i = 0; i < file.size(); ++i) {
            const buildtree::AsmStatement& statement = file.statement(i);
            total += buildtree::incbin_file(statement).size();
            for (const buildtree::AsmOperand& operand : statement.operands) {
                total +=
                    static_cast<std::size_t>(buildtree::eval_plus_minus_expression(operand.text));
            }
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(source.size()));
}
BENCHMARK(read_and_cut_lines)->Unit(benchmark::kMillisecond);

// A table whose data end in a padding of a megabyte of words: its last word read.
void lay_out_a_large_repeat(benchmark::State& state)
{
    const buildtree::AsmSource source = buildtree::AsmSource::from_bytes(
        "table:\r\n\t\tdc.w\t1, 2, 3\r\n\t\tdcb.w\t$80000, $FFFF\r\n");
    for (auto _ : state) {
        const buildtree::AsmLayout layout(source);
        benchmark::DoNotOptimize(layout.elements(0, 2, 0x80003).back().number());
    }
}
BENCHMARK(lay_out_a_large_repeat)->Unit(benchmark::kMillisecond);

// A names file of 32 rows ending in a padding of the cartridge's whole size, as a page reads it
// (the file read, laid out, one table read) and saves one edit.
std::string names_file_with_a_large_repeat()
{
    std::string text;
    for (int row = 0; row < 32; ++row) {
        text +=
            "name_" + std::to_string(row) + ":\tdc.b\t\"Unit " + std::to_string(row) + "\",0\r\n";
    }
    return text + "\teven\r\n\tdcb.b\t$400000,0\r\n";
}

void read_a_table_before_a_large_repeat(benchmark::State& state)
{
    const std::string bytes = names_file_with_a_large_repeat();
    const buildtree::TreeTable table{.name = "name_31", .element_size = 1, .count = 8};
    for (auto _ : state) {
        const buildtree::AsmSource source = buildtree::AsmSource::from_bytes(bytes);
        const buildtree::AsmLayout layout(source);
        benchmark::DoNotOptimize(buildtree::read_tree_table(layout, source, table).size());
    }
}
BENCHMARK(read_a_table_before_a_large_repeat)->Unit(benchmark::kMillisecond);

void edit_a_table_before_a_large_repeat(benchmark::State& state)
{
    const std::string bytes = names_file_with_a_large_repeat();
    const buildtree::TreeTable table{.name = "name_31", .element_size = 1, .count = 8};
    for (auto _ : state) {
        buildtree::AsmSource source = buildtree::AsmSource::from_bytes(bytes);
        buildtree::TableWrite how;
        how.reach = buildtree::TableReach::LISTED;
        how.table = &table;
        const std::string refusal = buildtree::write_table(
            source, 31, {std::nullopt, std::nullopt, std::nullopt, std::nullopt, "75"}, how);
        benchmark::DoNotOptimize(source.bytes().size() + refusal.size());
    }
}
BENCHMARK(edit_a_table_before_a_large_repeat)->Unit(benchmark::kMillisecond);

// The last name runs on into a padding of the cartridge's whole size before its 0: the read to the
// terminator finds it past four million copies.
void read_a_name_through_a_large_repeat(benchmark::State& state)
{
    std::string bytes;
    for (int row = 0; row < 32; ++row) {
        bytes += "name_" + std::to_string(row) + ":\tdc.b\t\"Unit " + std::to_string(row) + "\"" +
                 (row < 31 ? ",0" : "") + "\r\n";
    }
    bytes += "\tdcb.b\t$400000,1\r\n\tdc.b\t0\r\n";
    const buildtree::TreeTable table{
        .name = "name_31", .element_size = 1, .extent = buildtree::TableExtent::TERMINATOR};
    for (auto _ : state) {
        const buildtree::AsmSource source = buildtree::AsmSource::from_bytes(bytes);
        const buildtree::AsmLayout layout(source);
        benchmark::DoNotOptimize(buildtree::read_tree_table(layout, source, table).size());
    }
}
BENCHMARK(read_a_name_through_a_large_repeat)->Unit(benchmark::kMillisecond);

} // namespace
