// The button maker provided through the registry (page_interfaces.h): its pictures are loaded at
// start-up and the Screens tab opens it.
#pragma once

#include "shell/app/builtin_tables.h"
#include "shell/app/page.h"

#include <memory>
#include <vector>

namespace shell {

class Registry;

void register_button_maker(Registry& registry, std::vector<GlyphRecord>& letters);

// The window's face: its pictures loaded from the carried data at start-up, and the letters of
// its last word.
class ButtonMakerPage : public Page {
public:
    // A window of its own over the main window, which it disables: the main window's close
    // never meets its edits.
    bool unsaved_at_end() const override { return HOLDS_NO_EDITS; }
    void register_handlers(Registry& registry) override
    {
        register_button_maker(registry, m_letters);
    }
    void pictures_loaded(CarriedData carried) override;
    std::vector<GlyphRecord>& letters() { return m_letters; }

private:
    std::vector<GlyphRecord> m_letters = std::vector<GlyphRecord>(1);
};

std::unique_ptr<Page> make_button_maker();

} // namespace shell
