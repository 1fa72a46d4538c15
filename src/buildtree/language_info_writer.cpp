// language_info.asm as the program writes it: the flags changed in place, one "KEY = V" line
// with its comment for a flag the file lacks.
#include "buildtree/language_info_writer.h"

#include "buildtree/language_info.h"
#include "buildtree/state.h"
#include "buildtree/tree_file.h"
#include "buildtree/tree_text.h"

namespace buildtree {

std::string language_info_bytes()
{
    const State& s = state();
    AsmSource source = AsmSource::read(LANGUAGE_INFO_FILE).value_or(AsmSource::from_bytes({}));
    const std::vector<LanguageSetting> settings = language_settings(source);
    for (std::size_t flag = 0; flag < LANGUAGE_FLAGS.size(); ++flag) {
        const std::uint8_t wanted = s.*LANGUAGE_FLAGS[flag].flag;
        std::vector<LanguageSetting> lines;
        bool on = false;
        for (const LanguageSetting& setting : settings) {
            if (setting.flag == flag) {
                lines.push_back(setting);
                on = on || setting.value.value_or(0) != 0;
            }
        }
        // Lines that read as the flag does keep their text, a symbol among them.
        for (const LanguageSetting& setting : lines) {
            const bool change = wanted == 0 ? setting.value.value_or(0) != 0
                                            : !on && setting.line == lines.front().line;
            if (change) {
                const std::string& text = source.statement(setting.line).operands[0].text;
                source.set_operand(setting.line, 0, format_asm_number_like(text, wanted));
            }
        }
        if (lines.empty()) {
            const LanguageFlag& key = LANGUAGE_FLAGS[flag];
            source.insert_line(source.size(), std::string(key.key) + " = " +
                                                  std::to_string(wanted) + "\t; " +
                                                  std::string(key.comment));
        }
    }
    return source.bytes();
}

bool write_language_info()
{
    const std::filesystem::path path = resolve_tree_path(LANGUAGE_INFO_FILE);
    if (path.empty()) {
        return false;
    }
    const std::string bytes = language_info_bytes();
    if (read_file_bytes(path) == bytes) {
        return true;
    }
    TreeFile file;
    file.create(path);
    file.write_bytes(bytes);
    return file.commit();
}

} // namespace buildtree
