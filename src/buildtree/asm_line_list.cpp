// The list files, held as their sources.
#include "buildtree/asm_line_list.h"

#include "buildtree/state.h"
#include "buildtree/write_refusal.h"
#include "platform/audio/sounds.h"

namespace buildtree {

namespace {

Problems save_list(const AsmSource& list, std::uint32_t& dirty, const char* tree_path,
                   const char* name)
{
    if (list.write(tree_path)) {
        dirty = 0;
        return {};
    }
    audio::play_sound(audio::REFUSAL_SOUND);
    dirty = 1;
    return {{"error | ошибка", unwritten_tree_file_text(name, tree_path)}};
}

} // namespace

void load_units_extras()
{
    state().units_extras = AsmSource::read(UNITS_EXTRAS_FILE).value_or(AsmSource{});
}

Problems load_house_info()
{
    std::optional<AsmSource> source = AsmSource::read(HOUSE_INFO_FILE);
    if (!source) {
        state().house_info = AsmSource{};
        return {{"Error!", "Cant find house_info.asm file"}};
    }
    state().house_info = std::move(*source);
    return {};
}

Problems save_house_info()
{
    return save_list(state().house_info, state().house_info_dirty, HOUSE_INFO_FILE,
                     "house_info.asm");
}

} // namespace buildtree
