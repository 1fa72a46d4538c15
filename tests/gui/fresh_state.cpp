// What each desktop test starts from: every layer as the program starts (shell_fixture.h).
#include "support/fresh_state.h"

#include "shell/shell_fixture.h"

namespace testenv {

void reset_every_state()
{
    shelltest::reset_every_state();
}

} // namespace testenv
