// The one reset of a test program, defined by each (tests/<layer>/fresh_state.cpp): it ends the
// threads the program's layers run and puts every process-wide state they keep back to its start
// values, with a fresh headless UI. The test main runs it before every test; a test that needs a
// fresh start in its middle (the program started again) or a fixture that must end what a test
// left running before its own members go takes the same.
#pragma once

namespace testenv {

void reset_every_state();

} // namespace testenv
