// Reading the language flags.
#include "buildtree/language_info.h"

#include "buildtree/asm_layout.h"

namespace buildtree {

std::vector<LanguageSetting> language_settings(const AsmSource& source)
{
    std::vector<LanguageSetting> settings;
    const AsmLayout layout(source);
    for (std::size_t line = 0; line < source.size(); ++line) {
        const AsmStatement& statement = source.statement(line);
        if (statement.label.empty() || statement.operands.size() != 1 ||
            !(statement.is("=") || statement.is("equ"))) {
            continue;
        }
        for (std::size_t flag = 0; flag < LANGUAGE_FLAGS.size(); ++flag) {
            if (statement.label == LANGUAGE_FLAGS[flag].key) {
                settings.push_back({flag, line, layout.number(statement.operands[0].text)});
            }
        }
    }
    return settings;
}

void read_language_info()
{
    const std::optional<AsmSource> source = AsmSource::read(LANGUAGE_INFO_FILE);
    if (!source) {
        return;
    }
    State& s = state();
    for (const LanguageSetting& setting : language_settings(*source)) {
        if (setting.value.value_or(0) != 0) {
            s.*LANGUAGE_FLAGS[setting.flag].flag = 1;
        }
    }
}

} // namespace buildtree
