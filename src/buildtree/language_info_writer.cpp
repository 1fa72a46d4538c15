// language_info.asm as the program writes it: one "KEY = V" line per flag with its comment.
#include "buildtree/language_info_writer.h"

#include "buildtree/language_info.h"
#include "buildtree/state.h"
#include "buildtree/tree_file.h"

namespace buildtree {

std::string language_info_bytes()
{
    const State& s = state();
    const struct {
        const char* key;
        std::uint8_t value;
        const char* comment;
    } lines[] = {
        {"RU_DIALOGS", s.lang_ru_dialogs, "текст ментата"},
        {"RU_NAMES", s.lang_ru_names, "имена юнитов и зданий"},
        {"RU_GFX", s.lang_ru_gfx, "элементы графики"},
        {"RU_PASSWORD", s.lang_ru_password, "пароли"},
        {"RU_SOUND", s.lang_ru_sound, "звуки"},
    };
    TreeFile file = TreeFile::from_bytes({});
    for (const auto& line : lines) {
        file.write_line(std::string(line.key) + " = " + std::to_string(line.value) + "\t; " +
                        line.comment);
    }
    return file.bytes();
}

bool write_language_info()
{
    const std::filesystem::path path = resolve_tree_path(LANGUAGE_INFO_FILE);
    if (path.empty()) {
        return false;
    }
    TreeFile file;
    file.create(path);
    file.write_bytes(language_info_bytes());
    return file.commit();
}

} // namespace buildtree
