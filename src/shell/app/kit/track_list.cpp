// The project files of the track list.
#include "shell/app/kit/track_list.h"

#include "buildtree/tree_file.h"
#include "platform/os/paths.h"
#include "shell/app/state.h"
#include "sound/gems_project.h"
#include "sound/sound_state.h"

namespace shell {

std::filesystem::path track_project_path(int row, const std::string& text)
{
    // Row 0 is the test project of the working folder's GEMS test kit.
    if (row == 0)
        return os::tree_path(state().work_folder / "gemstest", text).value_or("");
    const std::filesystem::path project = buildtree::resolve_tree_path("gems\\" + text);
    // Editors save to the files named beside it, so the path must not depend on the current
    // folder.
    return project.empty() ? project : std::filesystem::absolute(project);
}

} // namespace shell
