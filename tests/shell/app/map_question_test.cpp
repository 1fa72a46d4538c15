// The unsaved-map question shared by every page and tool that drops the loaded map: asked with
// its one text when a map could be lost, and the drop that follows a Yes.
#include "shell/app/map_question.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/model.h"
#include "shell/app/state.h"
#include "shell/map_editor/map_page.h"
#include "shell/page_of.h"
#include "shell/recording_page.h"
#include "shell/shell_fixture.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* QUESTION =
    "if you have some changes on map or mission - you need to save it. you sure want to reload "
    "data?\n\nесли у вас есть изменения в редакторе карт или миссий - нужно сохранить их. вы "
    "готовы произвети перезагрузку данных?";

TEST(MapQuestionTest, AsksWhereAMapCouldBeLostAndFollowsTheAnswer)
{
    using shell::MapQuestion;
    const struct {
        MapQuestion when;
        int pages;       // pages in the list, 0..2
        bool map_loaded; // the last one holds a map
        bool answer_yes;
        bool asked;
        bool may_drop;
    } cases[] = {
        {MapQuestion::ONLY_WITH_A_MAP, 1, true, true, true, true},
        {MapQuestion::ONLY_WITH_A_MAP, 2, true, false, true, false},
        {MapQuestion::ONLY_WITH_A_MAP, 2, false, false, false, true},
        {MapQuestion::ONLY_WITH_A_MAP, 0, false, false, false, true},
        {MapQuestion::ALWAYS, 1, false, false, true, false},
        {MapQuestion::ALWAYS, 1, false, true, true, true},
        {MapQuestion::ALWAYS, 2, true, false, true, false},
        {MapQuestion::ALWAYS, 0, false, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.pages << (c.map_loaded ? " map" : " no map")
                                          << (c.answer_yes ? " yes" : " no"));
        shell::state().registry = shell::Registry{};
        for (int page = 1; page <= c.pages; ++page)
            shelltest::add_recording_page().map = page == c.pages && c.map_loaded;
        ui::headless().clear_shown();
        if (c.asked)
            ui::headless().answer_message(c.answer_yes ? ui::MessageAnswer::YES
                                                       : ui::MessageAnswer::NO);
        EXPECT_EQ(shell::map_may_be_dropped(c.when), c.may_drop);
        ASSERT_EQ(ui::headless().shown().size(), c.asked ? 1u : 0u);
        if (c.asked) {
            const ui::DialogRequest& shown = ui::headless().shown().front();
            EXPECT_EQ(shown.title, "attention | внимание");
            EXPECT_EQ(shown.text, QUESTION);
            EXPECT_EQ(shown.buttons, ui::MessageButtons::YES_NO);
        }
    }
}

TEST(MapQuestionTest, DroppingUnloadsThroughTheMapPageAndForgetsTheRow)
{
    // The Map Editor page declares its row forgotten with the map.
    shell::state().registry.add_page(shell::make_map_editor_page());
    shelltest::page_of<shell::MapEditorPage>().state().list_row = 7;
    shell::drop_loaded_map();
    EXPECT_EQ(shelltest::page_of<shell::MapEditorPage>().state().list_row, -1);

    shelltest::page_of<shell::MapEditorPage>().state().list_row = 3;
    shelltest::RecordingPage& page = shelltest::add_recording_page();
    shell::drop_loaded_map();
    EXPECT_EQ(page.calls, std::vector<std::string>{"drop map"});
    EXPECT_EQ(shelltest::page_of<shell::MapEditorPage>().state().list_row, -1);
}

} // namespace
