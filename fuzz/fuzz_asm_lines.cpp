// Fuzz target: assembler line cutting on arbitrary text (every directive kind, value lines,
// incbin names, a+b operands, the table-on-label-line marker).
#include "buildtree/asm_text.h"
#include "platform/os/text_codec.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // Tree lines reach the parsers as UTF-8 decoded from the code page; feed both forms.
    const std::string line = buildtree::field_at(os::ansi_to_utf8(bytes), "\n", 1);
    for (const std::string& text : {line, bytes}) {
        for (int kind = -1; kind <= 8; ++kind) {
            buildtree::strip_asm_line(text, kind);
        }
        buildtree::parse_asm_value_line(text, "");
        buildtree::parse_asm_value_line(text, " ");
        buildtree::parse_asm_value_line(text, buildtree::field_at(text, "|", 2));
        buildtree::parse_incbin_line(text);
        buildtree::eval_plus_minus_expression(text);
        buildtree::read_number(text);
    }
    buildtree::find_icon_table_marker(data, size);
    return 0;
}
