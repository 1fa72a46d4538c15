// The Language page (page 6 of the main window): five pairs of option buttons choosing the
// English or Russian files of the tree; Apply rewrites language_info.asm and reads them again.
#pragma once

#include "shell/app/registry.h"
#include "shell/app/worker.h"

#include "platform/ui/events.h"

#include <memory>

namespace shell {

// The Language page in the main window: page 6 and its button.
constexpr int PAGE_LANGUAGE = 6;
constexpr int BUTTON_LANGUAGE = 604;

class Page;
class Registry;

// Picture controls 615 and 616 (shared with the picture-swap threads) show pictures 609 and 613.
constexpr int PICTURE_LANGUAGE_LEFT = 609;
constexpr int PICTURE_LANGUAGE_RIGHT = 613;

// The rows: caption, English option, Russian option.
constexpr int TEXT_LANGUAGE_DIALOGS = 617;
constexpr int OPTION_DIALOGS_ENGLISH = 618;
constexpr int OPTION_DIALOGS_RUSSIAN = 619;
constexpr int TEXT_LANGUAGE_NAMES = 620;
constexpr int OPTION_NAMES_ENGLISH = 621;
constexpr int OPTION_NAMES_RUSSIAN = 622;
constexpr int TEXT_LANGUAGE_GFX = 623;
constexpr int OPTION_GFX_ENGLISH = 624;
constexpr int OPTION_GFX_RUSSIAN = 625;
constexpr int TEXT_LANGUAGE_PASSWORDS = 626;
constexpr int OPTION_PASSWORDS_ENGLISH = 627;
constexpr int OPTION_PASSWORDS_RUSSIAN = 628;
constexpr int TEXT_LANGUAGE_SOUNDS = 629;
constexpr int OPTION_SOUNDS_ENGLISH = 630;
constexpr int OPTION_SOUNDS_RUSSIAN = 631;
constexpr int BUTTON_LANGUAGE_APPLY = 632;

// Creates the page's controls in the main window (they live for the whole run).
void create_language_page();

// Selects in each row the Russian option when the row's flag is set, else the English one.
void init_language_option_pairs();

// Apply: the flags from the Russian options, language_info.asm written, the files that depend
// on the flags read again and the switch announced to the pages that show them.
void on_language_apply(const ui::Event& event);

// Registers the page's Apply button; its face sets the option pairs up as it opens.
void register_language_page(Registry& registry);
// The picture controls whose pictures blink now and then.
constexpr int PICTURE_CONTROL_LANGUAGE_1 = 615;
constexpr int PICTURE_CONTROL_LANGUAGE_2 = 616;

// The page: its button, controls and pictures, the option pairs shown as it opens, and the two
// threads that make its pictures blink while the loop runs.
class LanguagePage : public Page {
public:
    LanguagePage();
    const MainPage* main_page() const override { return &m_main; }
    void register_handlers(Registry& registry) override;
    std::span<const CarriedPicture> carried_pictures() const override;
    void pictures_loaded(CarriedData carried) override;
    void create_controls() override;
    void start_threads() override;
    void end_begins() override;
    void loop_ends() override;
    void opening() override;
    void show_controls(bool visible) override;
    // A choice counts once Apply has written it; the page shows the files' choices whenever it
    // opens.
    bool unsaved_at_end() const override { return HOLDS_NO_EDITS; }
    // Either blink thread runs.
    bool blinking() const;

private:
    MainPage m_main{{PAGE_LANGUAGE, BUTTON_LANGUAGE, 8, 606, 605, "Language | Язык"}};
    Worker m_blink_1;
    Worker m_blink_2;
};

std::unique_ptr<Page> make_language_page();

} // namespace shell
