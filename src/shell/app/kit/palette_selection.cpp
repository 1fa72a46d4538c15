// The shared palette selection, held beside the pages: neither editor owns it.
#include "shell/app/kit/palette_selection.h"

#include "platform/os/process_state.h"
#include "shell/app/all_states.h"

namespace shell {

namespace {

os::ProcessState<PaletteSelection>& held()
{
    static os::ProcessState<PaletteSelection> selection;
    return selection;
}

[[maybe_unused]] const bool registered = [] {
    add_state_reset("palette selection", [] { return held().reset(); });
    return true;
}();

} // namespace

PaletteSelection& palette_selection()
{
    return held().get();
}

} // namespace shell
