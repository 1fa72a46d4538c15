// The close box's questions: the pages' unsaved edits, then the files that missed their write.
#include "shell/app/close_questions.h"

#include "buildtree/state.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/model.h"
#include "shell/app/main_window.h"
#include "shell/app/state.h"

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

ui::MessageAnswer ask_about(const Page& page)
{
    const auto [english, russian] = page_names(page);
    return ui::message_box("attention | внимание",
                           "the page \"" + english +
                               "\" has unsaved changes. save them before the program closes? | "
                               "на странице \"" +
                               russian +
                               "\" есть несохраненные изменения. сохранить их перед закрытием "
                               "программы?",
                           ui::MessageButtons::YES_NO_CANCEL);
}

bool unsaved_edits_may_end()
{
    for (Page* page : pages_with_unsaved_edits()) {
        switch (ask_about(*page)) {
        case ui::MessageAnswer::YES:
            page->save_for_end();
            // A Save that was refused or did not take everything keeps the program with the edit
            // (its own box said why); one whose file missed the write is asked about below.
            if (page->unsaved_at_end())
                return false;
            break;
        case ui::MessageAnswer::NO:
            break;
        default:
            return false;
        }
    }
    return true;
}

// Edits whose files could not be written live only in memory: the close box asks before they go.
bool unwritten_edits_may_be_dropped()
{
    const std::vector<std::string> files = buildtree::files_awaiting_write();
    if (files.empty())
        return true;
    std::string list;
    for (const std::string& file : files)
        list += file + "\n";
    return ui::message_box("attention | внимание",
                           "these files do not hold your last changes, they were not written:\n" +
                               list +
                               "close the program and lose the changes? | эти файлы не содержат "
                               "последних изменений, они не записаны:\n" +
                               list + "закрыть программу и потерять изменения?",
                           ui::MessageButtons::YES_NO) == ui::MessageAnswer::YES;
}

} // namespace

bool close_asks()
{
    return !pages_with_unsaved_edits().empty() || !buildtree::files_awaiting_write().empty();
}

bool close_may_end()
{
    ui::model().use_window(MAIN_WINDOW);
    return unsaved_edits_may_end() && unwritten_edits_may_be_dropped();
}

} // namespace shell
