// The animation settings of the menu and starport animation layers: what the user types is kept
// by layer until the layer's list Save, or the close's, writes it with the list.
#include "shell/screens/screens_tab.h"

#include "buildtree/asm_text.h"
#include "platform/ui/model.h"
#include "screens/screen_settings.h"
#include "shell/app/kit/number_fields.h"
#include "shell/app/problems_view.h"
#include "shell/screens/screen_layer_view.h"
#include "shell/screens/screens_page.h"

#include <algorithm>

namespace shell::screens_tab {

namespace {

constexpr std::array<int, 4> ANIM_FIELDS = {ANIM_FIELD_TLSCNT, ANIM_FIELD_FRMCNT, ANIM_FIELD_TMIN,
                                            ANIM_FIELD_TMAX};

// A layer keeps its tile count in a byte and its times as signed words; the frame count is a
// combo's item.
constexpr NumberField ANIM_NUMBERS[] = {{ANIM_FIELD_TLSCNT, "tiles cnt", 0, UINT8_MAX},
                                        {ANIM_FIELD_TMIN, "time min", INT16_MIN, INT16_MAX},
                                        {ANIM_FIELD_TMAX, "time max", INT16_MIN, INT16_MAX}};

// The animation settings file of a menu or starport animation layer saved from its list's button,
// nullptr for any other.
const char* anim_ini_of(int code, int button)
{
    // The animation settings belong to the list's own animation slot.
    const int slot = int(std::find(ELEMENT_LISTS.begin(), ELEMENT_LISTS.end(), button - SAVE) -
                         ELEMENT_LISTS.begin());
    static const char* const MENU_INIS[] = {nullptr, "ZOQ\\menu\\m_anim_1.ini",
                                            "ZOQ\\menu\\m_anim_2.ini", "ZOQ\\menu\\m_anim_3.ini"};
    static const char* const STARPORT_INIS[] = {nullptr, "ZOQ\\starport\\s_anim_1.ini",
                                                "ZOQ\\starport\\s_anim_2.ini", nullptr};
    if (code >= 31 && code <= 33 && slot >= 1 && slot <= 3)
        return MENU_INIS[slot];
    if ((code == 34 || code == 35) && slot >= 1 && slot <= 2)
        return STARPORT_INIS[slot];
    return nullptr;
}

using AnimTexts = std::array<std::string, 4>;

AnimTexts layer_anim_texts(int code)
{
    const screens::ScreenLayer& layer = screens::state().screen_layers[std::size_t(code)];
    return {std::to_string(layer.tlscnt), std::to_string(layer.frmcnt), std::to_string(layer.tmin),
            std::to_string(layer.tmax)};
}

AnimTexts field_texts()
{
    AnimTexts texts;
    for (std::size_t k = 0; k < ANIM_FIELDS.size(); ++k)
        texts[k] = ui::model().text(ANIM_FIELDS[k]);
    return texts;
}

// The settings `texts` stand for, written to `ini`. False, with the box naming the field, when a
// text is no number.
bool anim_of_texts(const char* ini, const AnimTexts& texts, std::optional<screens::LayerAnim>& anim)
{
    std::int64_t numbers[4] = {};
    for (std::size_t k = 0; k < ANIM_FIELDS.size(); ++k)
        numbers[k] = buildtree::read_number(texts[k]);
    for (const NumberField& field : ANIM_NUMBERS) {
        const std::size_t k = std::size_t(
            std::find(ANIM_FIELDS.begin(), ANIM_FIELDS.end(), field.control) - ANIM_FIELDS.begin());
        const std::optional<std::int64_t> held =
            buildtree::read_typed_number(texts[k], field.low, field.high);
        if (!held) {
            refuse_number_text(field.name, texts[k]);
            return false;
        }
        numbers[k] = *held;
    }
    anim = screens::LayerAnim{ini, std::uint8_t(numbers[0]), std::uint8_t(numbers[1]),
                              std::int16_t(numbers[2]), std::int16_t(numbers[3])};
    return true;
}

} // namespace

bool anim_of_fields(int code, int button, std::optional<screens::LayerAnim>& anim)
{
    const char* ini = anim_ini_of(code, button);
    if (ini == nullptr)
        return true;
    return hold_number_fields(ANIM_NUMBERS) && anim_of_texts(ini, field_texts(), anim);
}

void keep_typed_anim(ScreensPageState& page)
{
    const int code = page.current_layer_code;
    if (anim_ini_of(code, element_list_of_layer(code) + SAVE) == nullptr)
        return;
    const AnimTexts typed = field_texts();
    if (typed == layer_anim_texts(code))
        page.typed_anims.erase(code);
    else
        page.typed_anims[code] = typed;
}

void show_typed_anim(const ScreensPageState& page, int code)
{
    const auto typed = page.typed_anims.find(code);
    const AnimTexts texts =
        typed != page.typed_anims.end() ? typed->second : layer_anim_texts(code);
    for (std::size_t k = 0; k < ANIM_FIELDS.size(); ++k)
        ui::model().set_text(ANIM_FIELDS[k], texts[k]);
}

bool save_typed_anim(ScreensPageState& page, int code)
{
    const auto typed = page.typed_anims.find(code);
    if (typed == page.typed_anims.end())
        return true;
    std::optional<screens::LayerAnim> anim;
    if (!anim_of_texts(anim_ini_of(code, element_list_of_layer(code) + SAVE), typed->second,
                       anim)) {
        refuse();
        return false;
    }
    const buildtree::Problems problems = screens::save_layer(code, &*anim);
    if (!problems.empty()) {
        refuse();
        show_problems(problems);
        return false;
    }
    page.typed_anims.erase(typed);
    page.changed_layers.erase(code);
    return true;
}

} // namespace shell::screens_tab
