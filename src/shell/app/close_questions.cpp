// The close box's question over the pages' unsaved edits and the files that missed their write.
#include "shell/app/close_questions.h"

#include "buildtree/state.h"
#include "buildtree/waiting_files.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/model.h"
#include "shell/app/main_window.h"
#include "shell/app/problems_view.h"
#include "shell/app/state.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace shell {

namespace {

// The pages holding edits only memory has, the shown page's first.
std::vector<Page*> pages_with_unsaved_edits()
{
    const State& s = state();
    std::vector<Page*> pages;
    const auto add = [&pages](Page& page) {
        if (page.unsaved_at_end())
            pages.push_back(&page);
    };
    s.registry.each_page_shown_as(s.current_page_index, add);
    s.registry.each_page([&add, &s](Page& page) {
        if (page.shown_as() != s.current_page_index)
            add(page);
    });
    return pages;
}

// The page's name as its button's tooltip gives it, in both languages.
std::pair<std::string, std::string> page_names(const Page& page)
{
    const PageButton* button = page_button(page.shown_as());
    const std::string tooltip = button ? button->tooltip : "";
    const std::size_t bar = tooltip.find(" | ");
    if (bar == std::string::npos)
        return {tooltip, tooltip};
    return {tooltip.substr(0, bar), tooltip.substr(bar + 3)};
}

// One question over everything the close would drop: the pages holding edits and the files that
// missed their write.
ui::MessageAnswer ask_before_close(const std::vector<Page*>& pages,
                                   const std::vector<std::string>& files)
{
    std::string english;
    std::string russian;
    if (!pages.empty()) {
        // The tabs of one page button are named once.
        std::vector<std::pair<std::string, std::string>> names;
        for (const Page* page : pages) {
            const std::pair<std::string, std::string> name = page_names(*page);
            if (std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(name);
        }
        std::string names_english;
        std::string names_russian;
        for (const auto& [name_english, name_russian] : names) {
            const std::string comma = names_english.empty() ? "" : ", ";
            names_english += comma + "\"" + name_english + "\"";
            names_russian += comma + "\"" + name_russian + "\"";
        }
        const bool one = names.size() == 1;
        english = (one ? "the page " : "the pages ") + names_english + (one ? " has" : " have") +
                  " unsaved changes. ";
        russian = (one ? "на странице " : "на страницах ") + names_russian +
                  " есть несохраненные изменения. ";
    }
    if (!files.empty()) {
        std::string list;
        for (const std::string& file : files)
            list += file + "\n";
        english += "these files do not hold your last changes, they were not written:\n" + list;
        russian += "эти файлы не содержат последних изменений, они не записаны:\n" + list;
    }
    return ui::message_box("attention | внимание",
                           english + "save them before the program closes? | " + russian +
                               "сохранить их перед закрытием программы?",
                           ui::MessageButtons::YES_NO_CANCEL);
}

// The close's Yes: each page's Save, then the files still waiting. A Save that was refused or did
// not take everything keeps the program with the edit; its own box said why.
bool everything_saved(const std::vector<Page*>& pages)
{
    for (Page* page : pages) {
        page->save_for_end();
        if (page->unsaved_at_end())
            return false;
    }
    if (buildtree::files_awaiting_write().empty())
        return true;
    show_problems(buildtree::write_waiting_files());
    return buildtree::files_awaiting_write().empty();
}

} // namespace

bool close_asks()
{
    return !pages_with_unsaved_edits().empty() || !buildtree::files_awaiting_write().empty();
}

bool close_may_end()
{
    ui::model().use_window(MAIN_WINDOW);
    const std::vector<Page*> pages = pages_with_unsaved_edits();
    const std::vector<std::string> files = buildtree::files_awaiting_write();
    if (pages.empty() && files.empty())
        return true;
    switch (ask_before_close(pages, files)) {
    case ui::MessageAnswer::YES:
        return everything_saved(pages);
    case ui::MessageAnswer::NO:
        return true;
    default:
        return false;
    }
}

} // namespace shell
