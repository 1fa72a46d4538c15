// Fuzz target: the dialog reader over a whole file built from the input, the text under every
// label read until one is found damaged; then the dialogs loader over the same bytes.
#include "buildtree/asm_layout.h"
#include "buildtree/dialog_text.h"
#include "buildtree/mission_texts.h"
#include "buildtree/state.h"
#include "buildtree/tree_tables.h"
#include "fuzz_tree.h"
#include "platform/ui/model.h"
#include "platform/ui/presenter.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Damaged texts are common here: their box is answered silently.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzztree::enter_sample_tree();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    buildtree::reset_state();
    ui::headless().clear_shown();
    const buildtree::AsmSource source = buildtree::AsmSource::from_bytes(
        std::string_view(reinterpret_cast<const char*>(data), size));
    const buildtree::AsmLayout layout(source);
    const buildtree::TreeTable& table = buildtree::tree_table("dialog text");
    buildtree::Problems problems;
    buildtree::DialogTextBudget budget;
    for (std::size_t line = 0; line < source.size(); ++line) {
        if (source.statement(line).label.empty()) {
            continue;
        }
        if (buildtree::read_dialog_text(layout, line, table, budget, problems).empty()) {
            break;
        }
    }
    const std::string dialogs = buildtree::dialogs_file_name(false);
    fuzztree::put({dialogs.c_str()}, data, size);
    buildtree::load_dialog_texts_file(dialogs);
    return 0;
}
