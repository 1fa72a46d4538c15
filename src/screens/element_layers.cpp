// The element layer table.
#include "screens/element_layers.h"

#include <algorithm>
#include <array>

namespace screens {

namespace {

constexpr unsigned ALL = 0b1111;
constexpr unsigned NOT_0 = 0b1110;
constexpr unsigned ONLY_0 = 0b0001;
constexpr unsigned ONLY_2 = 0b0100;
constexpr unsigned FIRST_3 = 0b0111;

// Codes 9 (a second final-screen layer) and 11 have no element list file, so no list, folder or
// palette: the importer and the editor would have nowhere to put what they make.
constexpr std::array<ElementLayer, 27> LAYERS = {{
    {1, "herbs", 1, ALL, PaletteRule::AS_PASSED},
    {2, "herbs", 2, ALL, PaletteRule::AS_PASSED},
    {4, "title", 1, NOT_0, PaletteRule::ONE_FOR_ZERO},
    {5, "title", 2, NOT_0, PaletteRule::ONE_FOR_ZERO},
    {6, "title", 1, ONLY_0, PaletteRule::ALWAYS_0},
    {7, "title", 2, ONLY_0, PaletteRule::ALWAYS_0},
    {8, "final", 1, ONLY_0, PaletteRule::ALWAYS_0},
    {10, "menu", 1, ONLY_2, PaletteRule::ALWAYS_2},
    {31, "menu", 2, ONLY_2, PaletteRule::ALWAYS_2},
    {32, "menu", 3, ONLY_2, PaletteRule::ALWAYS_2},
    {33, "menu", 4, ONLY_2, PaletteRule::ALWAYS_2},
    {12, "starport", 1, ONLY_2, PaletteRule::ALWAYS_2},
    {34, "starport", 2, ONLY_2, PaletteRule::ALWAYS_2},
    {35, "starport", 3, ONLY_2, PaletteRule::ALWAYS_2},
    {14, "options", 1, ONLY_0, PaletteRule::AS_PASSED},
    {16, "password", 1, ONLY_0, PaletteRule::AS_PASSED},
    {18, "victory", 1, FIRST_3, PaletteRule::AS_PASSED},
    {19, "victory", 2, FIRST_3, PaletteRule::AS_PASSED},
    {20, "victory", 3, FIRST_3, PaletteRule::AS_PASSED},
    {21, "victory", 4, FIRST_3, PaletteRule::AS_PASSED},
    {22, "stats1", 1, ONLY_0, PaletteRule::AS_PASSED},
    {24, "lose", 1, FIRST_3, PaletteRule::AS_PASSED},
    {25, "lose", 2, FIRST_3, PaletteRule::AS_PASSED},
    {26, "lose", 3, FIRST_3, PaletteRule::AS_PASSED},
    {27, "lose", 4, FIRST_3, PaletteRule::AS_PASSED},
    {28, "stats2", 1, ONLY_0, PaletteRule::AS_PASSED},
    {30, "stats3", 1, ONLY_0, PaletteRule::AS_PASSED},
}};

} // namespace

const ElementLayer* find_element_layer(int code)
{
    const auto it = std::find_if(LAYERS.begin(), LAYERS.end(),
                                 [&](const ElementLayer& row) { return row.code == code; });
    return it == LAYERS.end() ? nullptr : &*it;
}

} // namespace screens
