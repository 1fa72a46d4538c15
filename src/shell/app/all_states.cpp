// Every process-wide state of the program reset as one.
#include "shell/app/all_states.h"

#include "layers/states.h"
#include "shell/app/state.h"

#include <utility>

namespace shell {

namespace {

struct StateReset {
    std::string name;
    bool (*reset)();
};

// Added to from static initialisers of the pages' files, so made at its first use.
std::vector<StateReset>& state_resets()
{
    static std::vector<StateReset> resets;
    return resets;
}

} // namespace

void add_state_reset(std::string name, bool (*reset)())
{
    state_resets().push_back({std::move(name), reset});
}

std::vector<std::string> reset_all_states()
{
    std::vector<std::string> not_reset;
    if (!reset_state())
        not_reset.push_back("shell");
    for (const StateReset& page_state : state_resets()) {
        if (!page_state.reset())
            not_reset.push_back(page_state.name);
    }
    for (std::string& name : layers::reset_layer_states())
        not_reset.push_back(std::move(name));
    return not_reset;
}

} // namespace shell
