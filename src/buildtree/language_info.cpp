// Reading the language flags.
#include "buildtree/language_info.h"

#include "buildtree/asm_text.h"
#include "buildtree/state.h"
#include "buildtree/tree_file.h"

#include <cstdint>
#include <utility>

namespace buildtree {

void read_language_line(std::string_view line)
{
    State& s = state();
    const std::pair<const char*, std::uint8_t*> keys[] = {
        {"RU_DIALOGS", &s.lang_ru_dialogs}, {"RU_NAMES", &s.lang_ru_names},
        {"RU_GFX", &s.lang_ru_gfx},         {"RU_PASSWORD", &s.lang_ru_password},
        {"RU_SOUND", &s.lang_ru_sound},
    };
    const std::string code = field_at(line, ";", 1);
    for (const auto& [key, flag] : keys) {
        if (code.find(key) != std::string::npos) {
            if (code.find('1') != std::string::npos) {
                *flag = 1;
            }
            return;
        }
    }
}

void read_language_info()
{
    TreeFile file;
    const auto path = resolve_tree_path(LANGUAGE_INFO_FILE);
    if (path.empty() || !file.open(path)) {
        return;
    }
    while (!file.at_end()) {
        read_language_line(file.read_line());
    }
}

} // namespace buildtree
