#include "shell/app/problems_view.h"

#include "platform/ui/dialogs.h"

namespace shell {

void show_problems(const buildtree::Problems& problems)
{
    for (const buildtree::Problem& problem : problems)
        ui::message_box(problem.title, problem.text, ui::MessageButtons::OK, problem.icon);
}

} // namespace shell
