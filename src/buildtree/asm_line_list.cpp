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

std::optional<AsmValue> list_value(const AsmSource& list, std::string_view label, int n)
{
    const std::vector<AsmValue> table =
        n < 1 ? std::vector<AsmValue>{} : list.table(label, std::size_t(n));
    if (n < 1 || static_cast<std::size_t>(n) > table.size()) {
        return std::nullopt;
    }
    return table[static_cast<std::size_t>(n) - 1];
}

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
