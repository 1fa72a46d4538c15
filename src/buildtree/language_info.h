// The five language flags of language_info.asm: which of the tree's English and Russian files
// (dialogs, names, screen pictures, passwords, sound projects) the program reads and writes.
#pragma once

#include "buildtree/asm_source.h"
#include "buildtree/state.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace buildtree {

constexpr const char* LANGUAGE_INFO_FILE = "language_info.asm";

// A flag, the symbol the file sets it with and the comment the program writes after it.
struct LanguageFlag {
    std::string_view key;
    std::uint8_t State::*flag;
    std::string_view comment;
};

// The flags in the order of the program's own file.
constexpr std::array<LanguageFlag, 5> LANGUAGE_FLAGS = {{
    {"RU_DIALOGS", &State::lang_ru_dialogs, "текст ментата"},
    {"RU_NAMES", &State::lang_ru_names, "имена юнитов и зданий"},
    {"RU_GFX", &State::lang_ru_gfx, "элементы графики"},
    {"RU_PASSWORD", &State::lang_ru_password, "пароли"},
    {"RU_SOUND", &State::lang_ru_sound, "звуки"},
}};

// One line of the file that sets a flag's symbol (`KEY = V`, `KEY equ V`, any case).
struct LanguageSetting {
    std::size_t flag = 0; // index into LANGUAGE_FLAGS
    std::size_t line = 0;
    // The value, a number or a name the file equates to one (AsmLayout::number); empty for
    // anything else.
    std::optional<std::int64_t> value;
};

// Every line of `source` that sets a flag's symbol, in file order.
std::vector<LanguageSetting> language_settings(const AsmSource& source);

// Start-up reading of language_info.asm: a flag is set when a line sets its symbol (exact case)
// to a value other than 0; a flag is never cleared by the file. A missing file leaves every flag
// as it was, silently.
void read_language_info();

} // namespace buildtree
