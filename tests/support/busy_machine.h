// A busy machine within one process (for a death test's child, which it changes for good): the
// calling thread and every thread it starts later share one processor with spinning threads.
#pragma once

namespace testenv {

// Pins the process's calling thread to the processor it runs on and starts `spinners` threads
// there that never end.
void crowd_one_processor(int spinners);

// Spends `ms` of the calling thread's own processor time.
void spend_processor_time(int ms);

} // namespace testenv
