// Every process-wide state of the program reset as one.
#include "shell/app/all_states.h"

#include "layers/states.h"
#include "shell/app/state.h"

#include <utility>

namespace shell {

std::vector<std::string> reset_all_states()
{
    std::vector<std::string> not_reset;
    if (!reset_state())
        not_reset.push_back("shell");
    for (std::string& name : layers::reset_layer_states())
        not_reset.push_back(std::move(name));
    return not_reset;
}

} // namespace shell
