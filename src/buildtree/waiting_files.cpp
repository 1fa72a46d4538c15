// The waiting files written through the same sets the pages' Saves stage.
#include "buildtree/waiting_files.h"

#include "buildtree/mission_texts.h"
#include "buildtree/record_saves.h"
#include "buildtree/state.h"

namespace buildtree {

Problems write_waiting_files()
{
    Problems problems = stage_unit_save().commit();
    append_problems(problems, stage_building_save().commit());
    const State& s = state();
    if (s.dialogs_dirty != 0 || s.passwords_dirty != 0) {
        append_problems(problems,
                        save_dialogs_files(s.lang_ru_dialogs != 0, s.lang_ru_password != 0,
                                           s.passwords_dirty != 0));
    }
    return problems;
}

} // namespace buildtree
